// Drags are looked at on the window itself: its child controls take no drops, so Qt offers
// every drag over them to the window.
#include "platform/desktop/FileDropTarget.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace desktop {

namespace {
    // The one local file a drag carries, or empty.
    std::string fileOf(const QMimeData* data)
    {
        if (!data || !data->hasUrls() || data->urls().size() != 1)
            return {};
        const QUrl url = data->urls().front();
        return url.isLocalFile() ? url.toLocalFile().toStdString() : std::string();
    }
}

FileDropTarget::FileDropTarget(QWidget* window, Accepts accepts, Dropped dropped)
    : QObject(window)
    , m_accepts(std::move(accepts))
    , m_dropped(std::move(dropped))
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool FileDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        const std::string path = fileOf(drag->mimeData());
        if (!path.empty() && m_accepts(path))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const std::string path = fileOf(drop->mimeData());
        if (path.empty() || !m_accepts(path))
            return true;
        drop->acceptProposedAction();
        // After the drop has finished: what the file starts may run a dialog of its own.
        QMetaObject::invokeMethod(
            this, [this, path] { m_dropped(path); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace desktop
