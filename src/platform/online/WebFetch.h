// A fetch service for small answers of a web service: asynchronous GET requests that leave at
// most one per interval and give up after a timeout. It knows nothing of what it fetches or
// why; it is not a cache and never repeats a request by itself.
#pragma once

#include <QByteArray>

#include <functional>
#include <memory>
#include <string>

namespace online {

struct WebAnswer {
    int status = 0; // the HTTP status; 0 when no answer came (no network, refused, timed out)
    QByteArray body;
    std::string error; // why there is no usable answer, for a message; empty on success
};

class WebFetch {
public:
    struct Rules {
        std::string userAgent;
        int spacingMs = 1000; // the least time between two requests leaving
        int timeoutMs = 10000; // a request that has not finished by then ends without an answer
    };

    explicit WebFetch(Rules rules);
    ~WebFetch();
    WebFetch(const WebFetch&) = delete;
    WebFetch& operator=(const WebFetch&) = delete;

    // UI thread. Queues a GET of url. done runs later on the UI thread, through its event
    // loop, exactly once per request, never from inside this call, and never after this
    // service has been destroyed. Nothing waits on the network here, not even a name lookup.
    void get(const std::string& url, std::function<void(WebAnswer)> done);

private:
    struct State;
    std::unique_ptr<State> m;
};

} // namespace online
