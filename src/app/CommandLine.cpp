// "--" ends the options, so that an image whose name starts with a dash can be named.
#include "app/CommandLine.h"

#ifndef QUIBREL_VERSION
// Used only when the build gives no version; it must be a string literal, because versionText
// pastes it next to the other literals.
#define QUIBREL_VERSION "unknown"
#endif

// Reads the arguments in order. The first help, version or unknown option returns at once, so
// nothing after it is checked: "a.cue --help" gives Help, and "-x --help" gives Misused. Arguments
// that are not options are gathered first and judged only at the end.
CommandLine CommandLine::parse(const std::vector<std::string>& arguments)
{
    CommandLine line;
    bool options = true;
    std::vector<std::string> sources;
    for (const std::string& argument : arguments) {
        // Once "--" is seen, every later argument counts as a source, even "--help" or "-x". A
        // second "--" is then a source too.
        if (options && argument == "--") {
            options = false;
        } else if (options && (argument == "--help" || argument == "-h")) {
            line.action = Action::Help;
            return line;
        } else if (options && (argument == "--version" || argument == "-V")) {
            line.action = Action::Version;
            return line;
        } else if (options && argument.size() > 1 && argument.front() == '-') {
            line.action = Action::Misused;
            line.fault = "unknown option " + argument;
            return line;
        } else {
            sources.push_back(argument);
        }
    }
    // Only one source is allowed, and the fault names the second one: "a.cue b.cue" is reported
    // with b.cue as one too many.
    if (sources.size() > 1) {
        line.action = Action::Misused;
        line.fault = "one disc at a time: " + sources[1] + " is one too many";
    } else if (sources.size() == 1 && sources.front().empty()) {
        line.action = Action::Misused;
        line.fault = "an empty name is no disc";
    } else if (sources.size() == 1) {
        line.source = sources.front();
    }
    return line;
}

std::string CommandLine::helpText()
{
    return "Usage: quibrel [IMAGE-OR-DEVICE]\n"
           "Plays audio CDs and disc images through the desktop's sound server.\n"
           "\n"
           "  IMAGE-OR-DEVICE  a disc image (.cue, .toc, .nrg), a CD device such as /dev/sr0,\n"
           "                   or demo for the built-in demo disc; goes before QUIBREL_CDROM\n"
           "  -h, --help       show this help and end\n"
           "  -V, --version    show the version and end\n"
           "\n"
           "One player runs per desktop: a second quibrel hands its disc to the running one,\n"
           "which comes to the front, and ends.\n"
           "\n"
           "Environment: QUIBREL_CDROM (the drive, image or demo to play), QUIBREL_WININI (the\n"
           "event-sound settings file), QUIBREL_AUDIO=null (no sound output).\n"
           "See quibrel(1) for the files it keeps.\n";
}

std::string CommandLine::versionText()
{
    return "quibrel " QUIBREL_VERSION "\n"
           "Copyright (C) 2026 the Quibrel developers\n"
           "License GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}
