// libFuzzer target for the profile reader and writer: arbitrary bytes as the file, then reads,
// a write and deletions, checking that only the key's own line changes.
#include "platform/profile/Profile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

// Failing loudly is the point here; libFuzzer records the input that got us to abort().
void require(bool condition, const char* what)
{
    // Called on every check, so the message names which rule the input broke.
    if (!condition) {
        std::fprintf(stderr, "profile_fuzz: %s\n", what);
        std::abort();
    }
}

// A scratch directory on tmpfs where there is one, so that fsync does not slow every run down.
class Scratch {
public:
    // mkdtemp fills in the XXXXXX in place, so the name is a writable array with room for either
    // template and its terminator. After a failed attempt the array is reset to the /tmp template
    // before the second try.
    Scratch()
    {
        std::array<char, 40> name { "/dev/shm/quibrel-fuzz-XXXXXX" };
        if (!::mkdtemp(name.data())) {
            name = { "/tmp/quibrel-fuzz-XXXXXX" };
            require(::mkdtemp(name.data()) != nullptr, "cannot create a scratch directory");
        }
        m_directory = name.data();
        m_file = m_directory + "/QBREL.INI";
    }
    // The file is removed first, because rmdir only removes an empty directory.
    ~Scratch()
    {
        std::remove(m_file.c_str());
        ::rmdir(m_directory.c_str());
    }
    const std::string& file() const { return m_file; }

private:
    std::string m_directory;
    std::string m_file;
};

void writeBytes(const std::string& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    require(bool(out), "cannot write the scratch file");
}

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The newline is not a blank here, since linesOf splits on it.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Folds ASCII letters only; other bytes must match exactly.
bool equalNoCase(std::string_view a, std::string_view b)
{
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// What reading a written value gives back: blanks trimmed, one pair of quotes dropped.
std::string readForm(std::string_view value)
{
    value = trim(value);
    // Only the outer pair is dropped: "\"\"x\"\"" reads back as "\"x\"".
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

// The writes a profile may refuse: a line break in any part, a ']' in the section, an '=' in the
// key, or a trimmed key starting with ';' or '['. Used only to check that a refused write was one
// of these.
bool writable(std::string_view section, std::string_view key, std::string_view value)
{
    auto breaks = [](std::string_view t) { return t.find_first_of("\r\n") != t.npos; };
    std::string_view k = trim(key);
    return !breaks(section) && !breaks(key) && !breaks(value) && section.find(']') == section.npos
        && key.find('=') == key.npos && (k.empty() || (k.front() != ';' && k.front() != '['));
}

// Each line keeps its '\n', and a last line without one is kept too. "a\nb" gives "a\n" and "b";
// empty text gives no lines.
std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        size_t end = text.find('\n');
        end = end == text.npos ? text.size() : end + 1;
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return lines;
}

struct Change {
    size_t removed;
    size_t inserted;
};

// Lines removed and inserted between two texts, once their common first and last lines are
// set aside.
Change changedLines(std::string_view before, std::string_view after)
{
    // Example: x,y,z against x,w,v,z leave prefix 1 and suffix 1, so 1 line was removed and 2
    // inserted. The suffix is bounded by what the prefix left, so no line is counted twice.
    auto a = linesOf(before), b = linesOf(after);
    size_t prefix = 0;
    while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix])
        ++prefix;
    size_t suffix = 0;
    while (suffix < a.size() - prefix && suffix < b.size() - prefix
        && a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix])
        ++suffix;
    return { a.size() - prefix - suffix, b.size() - prefix - suffix };
}

// The first section name and the first key after it, so that the write hits existing lines.
void namesFrom(std::string_view contents, std::string& section, std::string& key)
{
    // Only the first section is taken. Without a ']', find gives npos, and the name runs to the
    // end of the line. If no key follows, the caller's default key stays.
    bool inSection = false;
    for (std::string_view line : linesOf(contents)) {
        std::string_view body = trim(line.substr(0, line.find('\n')));
        if (!inSection && !body.empty() && body.front() == '[') {
            section = trim(body.substr(1, body.find(']') - 1));
            inSection = true;
        } else if (inSection && !body.empty() && body.front() != ';' && body.front() != '['
            && body.find('=') != body.npos) {
            key = trim(body.substr(0, body.find('=')));
            return;
        }
    }
}

// The default for every read, so that an absent key can be told from an empty value.
const char kMissing[] = "\x01missing";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // Bits 0-1 pick the section, bits 2-3 the key and bits 4-5 the value. For example, 0x27 picks
    // section 3 (""), key 1 ("x1") and value 2.
    const uint8_t choice = data[0];
    const std::string contents(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Static, so the directory is made once per process; each input overwrites the file.
    static const Scratch scratch;
    const std::string& path = scratch.file();
    writeBytes(path, contents);

    // Kept when the contents have no section, or no key in their first section.
    std::string fileSection = "player", fileKey = "ontop";
    namesFrom(contents, fileSection, fileKey);
    const std::string sections[] = { fileSection, "player", "Position", "" };
    const std::string keys[] = { fileKey, "x1", "ONTOP", " k " };
    // Without a newline, find gives npos and the minimum caps the line at 24 bytes.
    std::string firstLine = contents.substr(0, std::min<size_t>(contents.find('\n'), 24));
    const std::string values[] = { "1", firstLine, "  \"quoted\" ", "" };
    const std::string& section = sections[choice & 3];
    const std::string& key = keys[(choice >> 2) & 3];
    // The value goes through a C string, so it ends at the first NUL byte.
    const std::string value = values[(choice >> 4) & 3].c_str();

    // Reads of other sections, to be compared after the edits.
    struct Probe {
        const std::string& section;
        const std::string& key;
        std::string value;
    };
    // Sections that match the target case-blind after trimming are skipped, since the edits may
    // touch them. The probes refer to the arrays above, which live until the function returns.
    std::vector<Probe> others;
    for (const auto& s : sections) {
        if (equalNoCase(trim(s), trim(section)))
            continue;
        for (const auto& k : keys)
            others.push_back({ s, k, profile::getPrivateProfileString(s, k, kMissing, path) });
    }
    // The result is not checked; the call only runs the integer read over the same file.
    profile::getPrivateProfileInt(section, key, -1, path);

    bool written = profile::writePrivateProfileString(section, key, value.c_str(), path);
    std::string afterWrite = readBytes(path);
    // A refused write must be one the writable rules allow to be refused, and must leave the file
    // byte for byte.
    if (!written) {
        require(!writable(section, key, value), "a valid write failed");
        require(afterWrite == contents, "a refused write changed the file");
        return 0;
    }
    require(profile::getPrivateProfileString(section, key, kMissing, path) == readForm(value),
        "the written value does not read back");
    Change change = changedLines(contents, afterWrite);
    // At most one old line may go, and up to four new lines may come in.
    require(change.removed <= 1 && change.inserted <= 4, "a write changed other lines");

    // A second identical write must succeed and leave every byte as the first write left it.
    require(profile::writePrivateProfileString(section, key, value.c_str(), path),
        "writing the same value again failed");
    require(readBytes(path) == afterWrite, "writing the same value again changed the file");

    // Deletes until the key reads as missing, each delete removing exactly one line. The bound
    // stops a delete that never removes the key from looping for ever.
    for (size_t n = 0;; ++n) {
        require(n <= linesOf(afterWrite).size(), "deleting does not remove the key");
        if (profile::getPrivateProfileString(section, key, kMissing, path) == kMissing)
            break;
        std::string before = readBytes(path);
        require(profile::writePrivateProfileString(section, key, nullptr, path), "delete failed");
        Change deleted = changedLines(before, readBytes(path));
        require(deleted.removed == 1 && deleted.inserted == 0, "a delete changed other lines");
    }
    // Checked after the deletes too, so neither the write nor any delete may reach another
    // section.
    for (const auto& probe : others) {
        require(profile::getPrivateProfileString(probe.section, probe.key, kMissing, path)
                == probe.value,
            "another section's key changed");
    }
    return 0;
}
