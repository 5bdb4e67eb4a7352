// The one viewer lives as a child window of the program's top window, so that it goes away
// with the program at the latest; HELP_QUIT closes it earlier.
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

    QWidget* topWindowOf(WindowHandle owner)
    {
        auto* widget = dynamic_cast<QWidget*>(MessageTarget::fromHandle(owner));
        while (widget && widget->parentWidget())
            widget = widget->parentWidget();
        return widget;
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
    if (!viewer()) {
        viewer() = new HelpViewer(topWindowOf(owner)); // a child of the program's top window
        viewer()->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Read afresh each time, so that the viewer always shows the file as it is.
    if (!viewer()->load(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())))) {
        viewer()->close();
        messageBox(owner, "The help file " + path + " holds no help.", "Help", MB_OK);
        return false;
    }
    viewer()->show();
    viewer()->raise();
    viewer()->activateWindow();
    viewer()->showTopic(data);
    return true;
}

} // namespace platform
