// Profile file contents as text: line classification, key lookup and single-key edits done by
// splicing byte ranges, so that untouched lines are copied exactly as they were.
#include "platform/profile/ProfileText.h"

#include "platform/system/Text.h"

namespace profile {

namespace {
    std::string_view trim(std::string_view text) { return platform::trimBlanks(text); }

    char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

    bool equalNoCase(std::string_view a, std::string_view b)
    {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (lowerAscii(a[i]) != lowerAscii(b[i]))
                return false;
        }
        return true;
    }

    // One line of the file. text leaves out the line break ("\n" or "\r\n").
    struct Line {
        std::string_view text;
        size_t begin = 0;
        size_t next = 0; // where the following line starts
        bool terminated = false;
    };

    class LineReader {
    public:
        explicit LineReader(std::string_view contents)
            : m_contents(contents)
        {
        }

        bool next(Line& line)
        {
            if (m_pos >= m_contents.size())
                return false;
            line.begin = m_pos;
            size_t newline = m_contents.find('\n', m_pos);
            if (newline == std::string_view::npos) {
                line.text = m_contents.substr(m_pos);
                line.terminated = false;
                m_pos = m_contents.size();
            } else {
                size_t end = newline;
                if (end > m_pos && m_contents[end - 1] == '\r')
                    --end;
                line.text = m_contents.substr(m_pos, end - m_pos);
                line.terminated = true;
                m_pos = newline + 1;
            }
            line.next = m_pos;
            return true;
        }

    private:
        std::string_view m_contents;
        size_t m_pos = 0;
    };

    enum class Kind { Blank, Comment, Section, Key, Other };

    struct Classified {
        Kind kind = Kind::Other;
        std::string_view name; // section or key name, trimmed
        std::string_view value; // text after '=', trimmed
    };

    Classified classify(std::string_view text)
    {
        std::string_view body = trim(text);
        if (body.empty())
            return { Kind::Blank, {}, {} };
        if (body.front() == ';')
            return { Kind::Comment, {}, {} };
        if (body.front() == '[') {
            // A header without its ']' still opens a section; hand edits must not make the
            // lines below it count as part of the previous section.
            std::string_view inner = body.substr(1);
            size_t close = inner.find(']');
            if (close != std::string_view::npos)
                inner = inner.substr(0, close);
            return { Kind::Section, trim(inner), {} };
        }
        size_t equals = body.find('=');
        if (equals == std::string_view::npos)
            return { Kind::Other, {}, {} };
        return { Kind::Key, trim(body.substr(0, equals)), trim(body.substr(equals + 1)) };
    }

    struct Location {
        bool sectionFound = false;
        size_t insertAt = 0; // just after the last non-blank line of the section
        bool insertNeedsBreak = false; // that line is the file's last and has no line break
        bool keyFound = false;
        Line keyLine;
        std::string_view keyName; // as spelled in the file
        std::string_view value;
    };

    // Walks the first section named section: onHeader gets its header line, then onLine each
    // line in it, until the section ends or onLine returns false.
    template <typename Header, typename Body>
    void walkSection(
        std::string_view contents, std::string_view section, Header onHeader, Body onLine)
    {
        LineReader reader(contents);
        Line line;
        bool inside = false;
        while (reader.next(line)) {
            Classified c = classify(line.text);
            if (c.kind == Kind::Section) {
                if (inside)
                    return;
                if (equalNoCase(c.name, section)) {
                    inside = true;
                    onHeader(line);
                }
                continue;
            }
            if (inside && !onLine(line, c))
                return;
        }
    }

    // Only the first matching section counts, and in it the first matching key.
    Location locate(std::string_view contents, std::string_view section, std::string_view key)
    {
        Location where;
        walkSection(
            contents, section,
            [&](const Line& header) {
                where.sectionFound = true;
                where.insertAt = header.next;
                where.insertNeedsBreak = !header.terminated;
            },
            [&](const Line& line, const Classified& c) {
                if (c.kind != Kind::Blank) {
                    where.insertAt = line.next;
                    where.insertNeedsBreak = !line.terminated;
                }
                if (c.kind == Kind::Key && equalNoCase(c.name, key)) {
                    where.keyFound = true;
                    where.keyLine = line;
                    where.keyName = c.name;
                    where.value = c.value;
                    return false;
                }
                return true;
            });
        return where;
    }

    std::string_view lineBreakOf(std::string_view contents)
    {
        size_t newline = contents.find('\n');
        if (newline != std::string_view::npos && newline > 0 && contents[newline - 1] == '\r')
            return "\r\n";
        return "\n";
    }

    bool hasLineBreak(std::string_view text)
    {
        return text.find_first_of("\r\n") != std::string_view::npos;
    }

    // Names that would read back as something else, or split the line, are refused rather
    // than written into the file.
    bool isWritableSection(std::string_view section)
    {
        return !hasLineBreak(section) && section.find(']') == std::string_view::npos;
    }

    bool isWritableKey(std::string_view key)
    {
        if (hasLineBreak(key) || key.find('=') != std::string_view::npos)
            return false;
        return key.empty() || (key.front() != ';' && key.front() != '[');
    }

    bool lastLineIsBlank(std::string_view contents)
    {
        // contents ends in a line break here; look at the line before it.
        std::string_view body = contents.substr(0, contents.size() - 1);
        size_t newline = body.rfind('\n');
        std::string_view last = newline == std::string_view::npos ? body : body.substr(newline + 1);
        return trim(last).empty();
    }
}

std::optional<std::string> findValue(
    std::string_view contents, std::string_view section, std::string_view key)
{
    Location where = locate(contents, trim(section), trim(key));
    if (!where.keyFound)
        return std::nullopt;
    std::string_view value = where.value;
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

std::vector<std::string> sectionKeys(std::string_view contents, std::string_view section)
{
    std::vector<std::string> keys;
    walkSection(
        contents, trim(section), [](const Line&) {},
        [&](const Line&, const Classified& c) {
            if (c.kind != Kind::Key)
                return true;
            for (const std::string& key : keys)
                if (equalNoCase(key, c.name))
                    return true;
            keys.emplace_back(c.name);
            return true;
        });
    return keys;
}

EditResult editValue(std::string_view contents, std::string_view section, std::string_view key,
    const char* value, std::string& newContents)
{
    section = trim(section);
    key = trim(key);
    if (!isWritableSection(section) || !isWritableKey(key) || (value && hasLineBreak(value)))
        return EditResult::Refused;

    Location where = locate(contents, section, key);
    if (!value) {
        if (!where.keyFound)
            return EditResult::Unchanged;
        newContents.assign(contents.substr(0, where.keyLine.begin));
        newContents.append(contents.substr(where.keyLine.next));
        return EditResult::Changed;
    }

    std::string_view lineBreak = lineBreakOf(contents);
    if (where.keyFound) {
        std::string line(where.keyName);
        line += '=';
        line += value;
        if (line == where.keyLine.text)
            return EditResult::Unchanged;
        const Line& old = where.keyLine;
        newContents.assign(contents.substr(0, old.begin));
        newContents += line;
        newContents.append(contents.substr(old.begin + old.text.size()));
        return EditResult::Changed;
    }

    std::string line(key);
    line += '=';
    line += value;
    line += lineBreak;
    if (where.sectionFound) {
        newContents.assign(contents.substr(0, where.insertAt));
        if (where.insertNeedsBreak)
            newContents += lineBreak;
        newContents += line;
        newContents.append(contents.substr(where.insertAt));
        return EditResult::Changed;
    }

    newContents.assign(contents);
    if (!newContents.empty()) {
        if (newContents.back() != '\n')
            newContents += lineBreak;
        if (!lastLineIsBlank(newContents))
            newContents += lineBreak;
    }
    newContents += '[';
    newContents += section;
    newContents += ']';
    newContents += lineBreak;
    newContents += line;
    return EditResult::Changed;
}

} // namespace profile
