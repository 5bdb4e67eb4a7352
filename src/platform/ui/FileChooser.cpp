// The file chooser over Qt's own dialog, which works the same on every desktop.
#include "platform/ui/FileChooser.h"

#include <QFileDialog>

namespace platform {

namespace {
    // The installed script is a function-local static, so it lives for the whole program and is
    // shared by every chooseFile call.
    std::function<std::optional<std::string>(const FileChoice&)>& script()
    {
        static std::function<std::optional<std::string>(const FileChoice&)> installed;
        return installed;
    }
}

std::optional<std::string> chooseFile(QWidget* owner, const FileChoice& choice)
{
    // An installed script answers instead of the dialog, so tests never block on a modal window.
    if (script())
        return script()(choice);
    // Qt's own widget dialog is used rather than the desktop's. No selected-filter output is
    // wanted.
    const QString path = QFileDialog::getOpenFileName(owner, QString::fromStdString(choice.caption),
        QString::fromStdString(choice.start), QString::fromStdString(choice.filter), nullptr,
        QFileDialog::DontUseNativeDialog);
    // getOpenFileName gives an empty path when the user cancels, which becomes nullopt.
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

void setFileChooserScript(std::function<std::optional<std::string>(const FileChoice&)> installed)
{
    script() = std::move(installed);
}

} // namespace platform
