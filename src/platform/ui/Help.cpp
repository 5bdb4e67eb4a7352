// The one viewer is a window of no owner, like the separate help program of old: it stays
// usable while a modal dialog blocks the windows of the program. It deletes itself when closed;
// the program closes it with HELP_QUIT at its end.
#include "platform/ui/Help.h"

#include "platform/profile/AtomicFile.h"
#include "platform/system/Process.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageTarget.h"

#include <QPointer>

namespace platform {

namespace {
    constexpr std::size_t kMaxHelpFileBytes = 1 << 20;

    QPointer<HelpViewer>& viewer()
    {
        static QPointer<HelpViewer> open;
        return open;
    }

    std::string helpPath(const std::string& file)
    {
        if (file.find('/') != std::string::npos)
            return file;
        return programDirectory() + file;
    }
}

bool winHelp(WindowHandle owner, const std::string& file, unsigned command, unsigned long data)
{
    if (command == HELP_QUIT) {
        if (viewer())
            viewer()->close();
        return true;
    }
    if (command != HELP_CONTEXT)
        return false;

    const std::string path = helpPath(file);
    std::string text;
    if (profile::readWholeFile(path, text) != profile::ReadResult::Read
        || text.size() > kMaxHelpFileBytes) {
        messageBox(owner, "The help file " + path + " cannot be read.", "Help", MB_OK);
        return false;
    }
    // A viewer closed a moment ago waits for its deletion: a new one takes its place.
    if (viewer() && !viewer()->isVisible())
        viewer() = nullptr;
    const bool opening = !viewer();
    if (opening) {
        viewer() = new HelpViewer(nullptr); // owned by itself: deleted on close
        viewer()->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Read afresh each time, so that the viewer always shows the file as it is.
    if (!viewer()->load(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())))) {
        viewer()->close();
        messageBox(owner, "The help file " + path + " holds no help.", "Help", MB_OK);
        return false;
    }
    // Where the user has moved an open viewer, it stays.
    if (opening) {
        auto* ownerWindow = dynamic_cast<QWidget*>(MessageTarget::fromHandle(owner));
        viewer()->placeBeside(ownerWindow ? ownerWindow->window()->frameGeometry() : QRect());
    }
    viewer()->show();
    viewer()->raise();
    viewer()->activateWindow();
    viewer()->showTopic(data);
    return true;
}

} // namespace platform
