// Lets the user drop a file on a window: the window accepts a drag of one local file whose
// name passes a test, and hands the dropped path over. What it is not: a file opener; what
// a dropped file means is the caller's business. The path arrives from the event loop, after
// the drop has finished.
#pragma once

#include <QObject>
#include <functional>
#include <string>

class QWidget;

namespace desktop {

class FileDropTarget : public QObject {
public:
    using Accepts = std::function<bool(const std::string& path)>;
    using Dropped = std::function<void(const std::string& path)>;

    // Lives as long as the window, which owns it.
    FileDropTarget(QWidget* window, Accepts accepts, Dropped dropped);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Accepts m_accepts;
    Dropped m_dropped;
};

} // namespace desktop
