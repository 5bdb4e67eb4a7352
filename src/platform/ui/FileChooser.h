// The desktop's dialog for choosing one existing file to open. Tests script the answer
// instead of showing it.
#pragma once

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace platform {

struct FileChoice {
    std::string caption;
    std::string start; // a file or directory to start from
    std::string filter; // as "Wave files (*.wav)"
};

// Runs modally over owner (null for none); the chosen file's path, or nullopt when cancelled.
std::optional<std::string> chooseFile(QWidget* owner, const FileChoice& choice);

// While a script is installed, chooseFile shows nothing and returns the script's answer. Pass
// an empty function to remove it.
void setFileChooserScript(std::function<std::optional<std::string>(const FileChoice&)> script);

} // namespace platform
