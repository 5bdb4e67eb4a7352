// The files of a disc image, checked before libcdio opens any of them: the sheet (.cue, .toc)
// and every data file it names, or the .nrg itself, each a regular file we can read, opened
// without blocking. libcdio then reads a copy of the sheet whose data files are those very
// open files (by their /proc/self/fd names), so a file swapped for a FIFO after the check
// cannot hang it either, and a relative name means the file beside the sheet from any working
// directory (libcdio would take a .toc's from the working directory, and changing the
// process's directory would race with every other thread). Not a parser of the sheets beyond
// their file names.
#pragma once

#include "platform/system/FileDescriptor.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cdrom {

enum class SheetKind { Cue, Toc };

// The sheet's text with each data file name replaced by rename(name), and the names as written,
// in order; the track count counts its TRACK lines.
struct SheetFiles {
    std::string text;
    std::vector<std::string> names;
    int trackCount = 0;
};
SheetFiles rewriteSheet(std::string_view sheet, SheetKind kind,
    const std::function<std::string(const std::string& name)>& rename);

class ImageFiles {
public:
    // Checks the image at path (.cue, .toc, .bin with its .cue, .nrg). On success openPath()
    // is what to hand libcdio; otherwise error() says in words what is wrong.
    explicit ImageFiles(const std::string& path);
    // Removes the sheet's copy; the data files stay open as long as this lives.
    ~ImageFiles();
    ImageFiles(const ImageFiles&) = delete;
    ImageFiles& operator=(const ImageFiles&) = delete;

    bool ok() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }
    const std::string& openPath() const { return m_openPath; }
    // libcdio has read the sheet: its copy can go now.
    void removeSheetCopy();

private:
    // named: the sheet is the path the user named (not the .cue of a named .bin).
    bool prepareSheet(const std::string& sheet, SheetKind kind, bool named);
    // Opens a file of the image and keeps it open; false with a reason in m_error, a sentence
    // whose subject is what.
    bool openChecked(const std::string& path, const std::string& what);

    std::vector<platform::FileDescriptor> m_files;
    std::string m_openPath;
    std::string m_copyFolder; // holds the sheet's copy; removed with this
    std::string m_error;
};

// Why a path that names no image is no CD drive either, in words; empty when it may be one
// (a block device).
std::string whyNoDrive(const std::string& path);

} // namespace cdrom
