// Detached start through QProcess, which execs the file itself, so no shell ever reads the
// arguments.
#include "platform/system/ProgramStart.h"

#include <QProcess>
#include <QStringList>

namespace platform {

namespace {
    std::function<bool(const ProgramStartCall&)>& script()
    {
        static std::function<bool(const ProgramStartCall&)> installed;
        return installed;
    }
}

bool startProgram(const ProgramStartCall& call)
{
    if (script())
        return script()(call);
    QStringList arguments;
    for (const std::string& argument : call.arguments)
        arguments << QString::fromStdString(argument);
    return QProcess::startDetached(
        QString::fromStdString(call.program), arguments, QString::fromStdString(call.directory));
}

void setProgramStartScript(std::function<bool(const ProgramStartCall&)> installed)
{
    script() = std::move(installed);
}

} // namespace platform
