// Sheets are rewritten line by line: only the name of a FILE line (.cue) or of a FILE,
// AUDIOFILE or DATAFILE statement (.toc) changes; every other byte, CD-Text included, stays.
#include "platform/cdrom/ImageFiles.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cdrom {

namespace {
    // The most a sheet may hold: once the text read so far passes 1 MiB (1048576 bytes),
    // prepareSheet stops with an error rather than keep growing the string.
    constexpr std::size_t kLargestSheetBytes = 1 << 20;

    // Compares the path's tail without regard to case, so "Disc.CUE" matches ".cue"; a path
    // shorter than the suffix never matches.
    bool hasSuffix(const std::string& path, const char* suffix)
    {
        const std::size_t n = std::strlen(suffix);
        return path.size() >= n && strcasecmp(path.c_str() + path.size() - n, suffix) == 0;
    }

    // Returns the first index at or after at that is neither space nor tab, or line.size() when
    // only blanks remain; a '\r' or '\n' stops it.
    std::size_t skipBlanks(std::string_view line, std::size_t at)
    {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
            ++at;
        return at;
    }

    // The keyword that opens a line, upper-cased.
    std::string keywordOf(std::string_view line, std::size_t& at)
    {
        // Leaves at just past the keyword's letters, where the caller looks for the name; a line
        // opening with a non-letter gives an empty keyword, with at on its first non-blank.
        at = skipBlanks(line, 0);
        std::string word;
        while (at < line.size() && std::isalpha(static_cast<unsigned char>(line[at])))
            word.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(line[at++]))));
        return word;
    }

    // A .cue names its data only with FILE; a .toc also with AUDIOFILE and DATAFILE.
    bool namesFile(const std::string& keyword, SheetKind kind)
    {
        if (kind == SheetKind::Cue)
            return keyword == "FILE";
        return keyword == "FILE" || keyword == "AUDIOFILE" || keyword == "DATAFILE";
    }

    // The kind of a file that is not a regular one, in words.
    const char* whatItIs(mode_t mode)
    {
        if (S_ISDIR(mode))
            return "a directory";
        if (S_ISFIFO(mode))
            return "a named pipe";
        if (S_ISCHR(mode))
            return "a character device";
        if (S_ISBLK(mode))
            return "a block device";
        if (S_ISSOCK(mode))
            return "a socket";
        return "not a regular file";
    }

    // The first non-empty of XDG_RUNTIME_DIR and TMPDIR, else /tmp; it is asked again for each
    // error message.
    std::string temporaryDirectory()
    {
        for (const char* variable : { "XDG_RUNTIME_DIR", "TMPDIR" }) {
            const char* value = std::getenv(variable);
            if (value && *value)
                return value;
        }
        return "/tmp";
    }
}

// Each line keeps its own '\n' (end is one past it), and a last line without one still counts, so
// the text comes back byte for byte wherever nothing is renamed.
SheetFiles rewriteSheet(std::string_view sheet, SheetKind kind,
    const std::function<std::string(const std::string& name)>& rename)
{
    SheetFiles result;
    std::size_t start = 0;
    while (start < sheet.size()) {
        std::size_t end = sheet.find('\n', start);
        end = end == std::string_view::npos ? sheet.size() : end + 1;
        std::string_view line = sheet.substr(start, end - start);
        start = end;
        std::size_t at = 0;
        const std::string keyword = keywordOf(line, at);
        // Counted before the file-name test, so a TRACK line is never rewritten but always
        // counted.
        if (keyword == "TRACK")
            ++result.trackCount;
        const std::size_t nameStart = skipBlanks(line, at);
        // The line stays as it is when its keyword names no file, when no blank follows the
        // keyword (a name glued to it), or when nothing follows the blanks.
        if (!namesFile(keyword, kind) || nameStart == at || nameStart >= line.size()) {
            result.text.append(line);
            continue;
        }
        // A quoted name runs to its closing quote; a bare one (a .cue allows it) to a blank.
        std::size_t nameEnd;
        std::string name;
        // Example: for FILE "a b.bin" BINARY the name is a b.bin without quotes, and nameEnd steps
        // past the closing quote so " BINARY\n" is kept; a line with no closing quote is kept
        // whole and names nothing.
        if (line[nameStart] == '"') {
            nameEnd = line.find('"', nameStart + 1);
            if (nameEnd == std::string_view::npos) {
                result.text.append(line);
                continue;
            }
            name = line.substr(nameStart + 1, nameEnd - nameStart - 1);
            ++nameEnd;
        } else {
            // A bare name runs to the first whitespace of any kind, so a trailing '\r' or '\n'
            // stays in the rest of the line.
            nameEnd = nameStart;
            while (
                nameEnd < line.size() && !std::isspace(static_cast<unsigned char>(line[nameEnd])))
                ++nameEnd;
            name = line.substr(nameStart, nameEnd - nameStart);
        }
        // names gets the name as written, not what rename made of it; prepareSheet tells a sheet
        // without data files by this list being empty.
        result.names.push_back(name);
        result.text.append(line.substr(0, nameStart));
        // The new name is always quoted, so a bare name comes back in quotes.
        result.text += '"' + rename(name) + '"';
        result.text.append(line.substr(nameEnd));
    }
    return result;
}

// The suffix decides, without regard to case; a path with none of .nrg, .toc and .bin is taken for
// a cue sheet. On failure m_openPath stays empty and m_error says why.
ImageFiles::ImageFiles(const std::string& path)
{
    if (hasSuffix(path, ".nrg")) {
        // A Nero image is its own data; libcdio takes it by a name that ends in .nrg.
        if (openChecked(path, "it"))
            m_openPath = path;
    } else if (hasSuffix(path, ".toc")) {
        // named is true: messages call the sheet "it".
        prepareSheet(path, SheetKind::Toc, true);
    } else if (hasSuffix(path, ".bin")) {
        // A .bin alone stands for the .cue beside it.
        if (openChecked(path, "it"))
            prepareSheet(path.substr(0, path.size() - 4) + ".cue", SheetKind::Cue, false);
    } else {
        // named is true here as well; for the .cue found beside a .bin the sheet is named in its
        // messages instead.
        prepareSheet(path, SheetKind::Cue, true);
    }
}

ImageFiles::~ImageFiles() { removeSheetCopy(); }

// All three names are removed whichever kind was made, and a failed unlink of one never made is
// ignored; clearing m_copyFolder makes a later call, such as the destructor's, do nothing.
void ImageFiles::removeSheetCopy()
{
    if (m_copyFolder.empty())
        return;
    for (const char* name : { "/image.cue", "/image.toc", "/image.bin" })
        ::unlink((m_copyFolder + name).c_str());
    ::rmdir(m_copyFolder.c_str());
    m_copyFolder.clear();
}

// Example message: "its data file /discs/a.bin does not exist". The file goes into m_files only on
// success, where callers find it as m_files.back().
bool ImageFiles::openChecked(const std::string& path, const std::string& what)
{
    // Without O_NONBLOCK the open of a FIFO waits for a writer, for good.
    platform::FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file) {
        m_error = what
            + (errno == ENOENT ? std::string(" does not exist")
                               : std::string(" cannot be opened: ") + std::strerror(errno));
        return false;
    }
    struct stat info;
    if (::fstat(file.get(), &info) != 0) {
        m_error = what + " cannot be read: " + std::strerror(errno);
        return false;
    }
    // The check works on the opened descriptor itself, so the file checked is the file kept.
    if (!S_ISREG(info.st_mode)) {
        m_error = what + " is " + whatItIs(info.st_mode) + ", not a file";
        return false;
    }
    ::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
    m_files.push_back(std::move(file));
    return true;
}

bool ImageFiles::prepareSheet(const std::string& sheetPath, SheetKind kind, bool named)
{
    const std::string sheetName = kind == SheetKind::Cue ? "the cue sheet" : "the TOC file";
    // For a named .bin the subject reads "its cue sheet /path/x.cue".
    if (!openChecked(sheetPath, named ? "it" : "its cue sheet " + sheetPath))
        return false;
    std::string sheet;
    char buffer[65536];
    // Reads in 64 KiB chunks, retrying on EINTR; the size is checked after each chunk.
    for (;;) {
        const ssize_t got = ::read(m_files.back().get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            m_error = sheetName + " cannot be read: " + std::strerror(errno);
            return false;
        }
        if (got == 0)
            break;
        sheet.append(buffer, static_cast<std::size_t>(got));
        if (sheet.size() > kLargestSheetBytes) {
            m_error = "it is too large for a "
                + std::string(kind == SheetKind::Cue ? "cue sheet" : "TOC file");
            return false;
        }
    }
    // The sheet's own descriptor is closed: from here m_files holds only data files, with a named
    // .bin first.
    m_files.pop_back();

    // Relative data file names are resolved against the sheet's folder, made absolute once from
    // the current directory here.
    const std::filesystem::path directory = std::filesystem::absolute(sheetPath).parent_path();
    std::string failure;
    // After the first failure later names pass through unopened, so m_error keeps the first
    // reason.
    SheetFiles files = rewriteSheet(sheet, kind, [&](const std::string& name) -> std::string {
        if (!failure.empty())
            return name;
        const std::filesystem::path file = std::filesystem::path(name).is_absolute()
            ? std::filesystem::path(name)
            : directory / name;
        if (!openChecked(file.string(), "its data file " + file.string())) {
            failure = m_error;
            return name;
        }
        // The open file itself, whatever happens to the name from now on.
        return "/proc/self/fd/" + std::to_string(m_files.back().get());
    });
    if (!failure.empty())
        return false;
    // An empty or blank-only sheet is told apart from one with text but no data file line.
    if (files.names.empty()) {
        m_error = sheetName
            + (sheet.find_first_not_of(" \t\r\n") == std::string::npos ? " is empty"
                                                                       : " names no data file");
        return false;
    }
    if (files.trackCount == 0) {
        m_error = sheetName + " holds no tracks";
        return false;
    }

    // libcdio takes a sheet only by a name that ends in .cue or .toc, and opens a .cue's
    // namesake .bin whatever the sheet says: both names lie in a private folder, the .bin one
    // leading to the first data file.
    std::string folder = temporaryDirectory() + "/quibrel-image-XXXXXX";
    // mkdtemp fills in the XXXXXX of folder in place and makes the folder only this user may
    // enter.
    if (!::mkdtemp(folder.data())) {
        m_error = "no copy of " + sheetName + " could be made in " + temporaryDirectory() + ": "
            + std::strerror(errno);
        return false;
    }
    // Recorded at once, so removeSheetCopy removes the folder even when a later step fails.
    m_copyFolder = folder;
    const std::string copy = folder + (kind == SheetKind::Cue ? "/image.cue" : "/image.toc");
    // O_EXCL and O_NOFOLLOW: the copy must be a new file, never one already there or a symbolic
    // link.
    platform::FileDescriptor out(
        ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    std::string_view rest = files.text;
    // Writes until all is written, retrying on EINTR; an error or a zero write leaves rest
    // non-empty, which the check below reports.
    while (out && !rest.empty()) {
        const ssize_t written = ::write(out.get(), rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    // For a .cue, image.bin leads to m_files.front(): the first data file of a named sheet, or the
    // named .bin itself. A .toc needs no link.
    const bool linked = kind == SheetKind::Toc
        || ::symlink(("/proc/self/fd/" + std::to_string(m_files.front().get())).c_str(),
               (folder + "/image.bin").c_str())
            == 0;
    if (!out || !rest.empty() || out.reset() != 0 || !linked) {
        // When errno is 0 the message still gets a reason, EIO's.
        m_error = "no copy of " + sheetName + " could be written in " + temporaryDirectory() + ": "
            + std::strerror(errno ? errno : EIO);
        return false;
    }
    m_openPath = copy;
    return true;
}

// Empty only for a block device; a regular file here is one whose name marks no image.
std::string whyNoDrive(const std::string& path)
{
    // Opened without blocking, and only looked at: the drive layer opens it itself.
    platform::FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info;
    if (!file)
        return errno == ENOENT ? "it does not exist" : std::strerror(errno);
    if (::fstat(file.get(), &info) != 0)
        return std::strerror(errno);
    if (S_ISBLK(info.st_mode))
        return {};
    if (S_ISREG(info.st_mode))
        return "it is a file but no disc image (.cue, .toc, .nrg)";
    return std::string("it is ") + whatItIs(info.st_mode) + ", not a CD drive";
}

} // namespace cdrom
