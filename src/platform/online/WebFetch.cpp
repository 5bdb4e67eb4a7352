// The fetch service over Qt Network's access manager, created at the first request so that a
// run that never asks pays nothing for it.
#include "platform/online/WebFetch.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <deque>

namespace online {

struct WebFetch::State {
    struct Pending {
        std::string url;
        std::function<void(WebAnswer)> done;
    };

    Rules rules;
    std::unique_ptr<QNetworkAccessManager> manager;
    std::deque<Pending> queue;
    QTimer spacing;
    QElapsedTimer sinceLast; // invalid until the first request has left

    void pump();
    void send(Pending pending);
};

WebFetch::WebFetch(Rules rules)
    : m(std::make_unique<State>())
{
    m->rules = std::move(rules);
    m->spacing.setSingleShot(true);
    m->spacing.callOnTimeout([state = m.get()] { state->pump(); });
}

// Unfinished replies go unanswered: an abort on the way out must not call a done whose owner
// is being destroyed.
WebFetch::~WebFetch()
{
    if (m->manager) {
        for (QNetworkReply* reply : m->manager->findChildren<QNetworkReply*>())
            reply->disconnect();
    }
}

void WebFetch::get(const std::string& url, std::function<void(WebAnswer)> done)
{
    m->queue.push_back({ url, std::move(done) });
    if (!m->spacing.isActive())
        m->spacing.start(0); // also when the way is free: done never runs inside get
}

void WebFetch::State::pump()
{
    if (queue.empty())
        return;
    if (sinceLast.isValid() && sinceLast.elapsed() < rules.spacingMs) {
        spacing.start(static_cast<int>(rules.spacingMs - sinceLast.elapsed()));
        return;
    }
    Pending pending = std::move(queue.front());
    queue.pop_front();
    send(std::move(pending));
    if (!queue.empty())
        spacing.start(rules.spacingMs);
}

void WebFetch::State::send(Pending pending)
{
    if (!manager)
        manager = std::make_unique<QNetworkAccessManager>();
    sinceLast.start();
    QNetworkRequest request(QUrl(QString::fromStdString(pending.url)));
    request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromStdString(rules.userAgent));
    request.setRawHeader("Accept", "application/json");
    request.setTransferTimeout(rules.timeoutMs);
    QNetworkReply* reply = manager->get(request); // owned by the manager until deleteLater
    // The transfer timeout restarts with every byte; this one bounds the whole request.
    QTimer::singleShot(rules.timeoutMs, reply, [reply] { reply->abort(); });
    QObject::connect(reply, &QNetworkReply::finished, reply,
        [reply, done = std::move(pending.done), timeoutMs = rules.timeoutMs] {
            reply->deleteLater();
            WebAnswer answer;
            answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            answer.body = reply->readAll();
            const bool timedOut = reply->error() == QNetworkReply::OperationCanceledError
                || reply->error() == QNetworkReply::TimeoutError;
            if (timedOut)
                answer.error = "no answer within " + std::to_string(timeoutMs / 1000) + " s";
            else if (reply->error() != QNetworkReply::NoError)
                answer.error = reply->errorString().toStdString();
            done(std::move(answer));
        });
}

} // namespace online
