// Reading and rewriting cdlist.idx: records of a disc id, a disc title, a track count and
// track titles, each field ended by 0x00 and each record by 0x01; 0x1A ends the file.
#include "engine/DiscIndexFile.h"

#include "engine/IndexReader.h"
#include "engine/IndexWriter.h"
#include "platform/system/FileDescriptor.h"
#include "platform/system/FileLock.h"
#include "platform/system/FileReplacement.h"
#include "platform/system/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kFieldEnd = 0x00;
constexpr char kRecordEnd = 0x01;
// Only the first 13 bytes of an id field count for its value; the rest of a longer field is
// skipped by the reader and copied unchanged by the rewrite.
constexpr std::size_t kIdTextBytes = 13;
constexpr int kLastSlot = kTitleSlots - 1;
constexpr std::size_t kTitleChars = kTitleSlotBytes - 1;

enum class FieldEnd { Field, Record, File };

FieldEnd endOf(int byte)
{
    if (byte == kFieldEnd)
        return FieldEnd::Field;
    return byte == kRecordEnd ? FieldEnd::Record : FieldEnd::File;
}

bool isTerminator(int byte)
{
    return byte == kFieldEnd || byte == kRecordEnd || byte == IndexReader::kEnd;
}

struct IdField {
    std::int64_t value = 0;
    FieldEnd end = FieldEnd::File;
};

// The decimal value of an id text: leading blanks skipped, an optional sign, then digits to the
// end of the text. Anything else is no valid number and reads as 0, so "4473abc" is not disc
// 4473.
std::int64_t idValue(const char* text, std::size_t length)
{
    const platform::LeadingInt number = platform::parseLeadingInt(std::string_view(text, length));
    return number.hasDigits && number.end == length ? number.value : 0;
}

// An id field ends at its 0x00; a 0x01 or the end of the file inside it ends the record too,
// so that a damaged record never swallows the next one. raw receives every byte of the field.
IdField readIdField(IndexReader& in, std::string* raw)
{
    std::array<char, kIdTextBytes> text {};
    std::size_t length = 0;
    int byte;
    while (!isTerminator(byte = in.next())) {
        if (length < text.size())
            text[length++] = static_cast<char>(byte);
        if (raw)
            raw->push_back(static_cast<char>(byte));
    }
    return { idValue(text.data(), length), endOf(byte) };
}

// Stores a title field into slot, cut to the slot's size; the rest of the field is skipped.
// False when the record or the file ended before the field's 0x00.
bool readTitle(IndexReader& in, TitleSlot& slot)
{
    slot.fill('\0');
    std::size_t length = 0;
    int byte;
    while (!isTerminator(byte = in.next())) {
        if (length < kTitleChars)
            slot[length++] = static_cast<char>(byte);
    }
    return byte == kFieldEnd;
}

bool skipField(IndexReader& in)
{
    int byte;
    while (!isTerminator(byte = in.next())) { }
    return byte == kFieldEnd;
}

// Titles are never read past the record's 0x01 or the end of the file: from the first field
// that is cut short, the slots get the default titles.
void readRecordTitles(IndexReader& in, std::uint8_t trackCount, TitleSlots& titles)
{
    int count = std::min<int>(trackCount, kLastSlot);
    if (!readTitle(in, titles[0])) {
        DiscIndexFile::putDefaultTitles(titles, 0, trackCount);
        return;
    }
    if (!skipField(in)) { // the stored track count is not used
        DiscIndexFile::putDefaultTitles(titles, 1, trackCount);
        return;
    }
    for (int i = 1; i <= count; ++i) {
        if (!readTitle(in, titles[i])) {
            DiscIndexFile::putDefaultTitles(titles, i, trackCount);
            return;
        }
    }
}

// Copies bytes up to and including the next 0x01; false when the file ended first.
bool copyThroughRecordEnd(IndexReader& in, IndexWriter& out)
{
    int byte;
    while ((byte = in.next()) != IndexReader::kEnd) {
        out.put(static_cast<char>(byte));
        if (byte == kRecordEnd)
            return true;
    }
    return false;
}

// A title's text up to its terminator, without the bytes that would end a field, a record or
// the file when read back.
void putTitle(IndexWriter& out, const TitleSlot& slot)
{
    for (std::size_t i = 0; i < kTitleChars && slot[i] != kFieldEnd; ++i) {
        if (slot[i] != kRecordEnd && slot[i] != static_cast<char>(IndexReader::kEndOfFile))
            out.put(slot[i]);
    }
}

DiscIndexFile::FaultHook& faultHook()
{
    static DiscIndexFile::FaultHook hook;
    return hook;
}

// 0, or the errno that a test wants this step to fail with.
int injectedFault(IndexStep step) { return faultHook() ? faultHook()(step) : 0; }

IndexReader::ReadFunction readFrom(int fd, int* error, bool faults)
{
    return [fd, error, faults](unsigned char* buffer, std::size_t size) -> long {
        if (int fault = faults ? injectedFault(IndexStep::ReadIndex) : 0) {
            *error = fault;
            return -1;
        }
        ssize_t count;
        do
            count = ::read(fd, buffer, size);
        while (count < 0 && errno == EINTR);
        if (count < 0)
            *error = errno;
        return count;
    };
}

IndexWriter::WriteFunction writeTo(platform::FileReplacement& file, int* error)
{
    return [&file, error](const char* bytes, std::size_t size) {
        *error = injectedFault(IndexStep::WriteTemp);
        if (!*error)
            *error = file.write(std::string_view(bytes, size));
        return *error == 0;
    };
}

// The last lookup's answer, for the same disc in the same unchanged file: a disc's arrival looks
// it up several times, and a large index costs a whole scan each time.
struct CachedLookup {
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified {};
    DiscId id = 0;
    std::uint8_t trackCount = 0;
    bool found = false;
    TitleSlots titles {};

    bool matches(const std::string& p, const struct stat& info, DiscId i, std::uint8_t n) const
    {
        return size >= 0 && path == p && device == info.st_dev && inode == info.st_ino
            && size == info.st_size && modified.tv_sec == info.st_mtim.tv_sec
            && modified.tv_nsec == info.st_mtim.tv_nsec && id == i && trackCount == n;
    }
};

CachedLookup& lastLookup()
{
    static CachedLookup cache;
    return cache;
}

} // namespace

std::string IndexError::message() const
{
    const std::string reason = step == IndexStep::Lock && code == EWOULDBLOCK
        ? "another program is saving titles to it and has not finished"
        : std::strerror(code);
    return "The CD database could not be saved.\n\n" + path + ": " + reason
        + "\n\nThe database on the disk is unchanged.";
}

DiscIndexFile::DiscIndexFile(std::string directory)
    : directory_(std::move(directory))
{
}

void DiscIndexFile::setFaultHook(FaultHook hook) { faultHook() = std::move(hook); }

void DiscIndexFile::putDefaultTitles(TitleSlots& titles, int first, std::uint8_t trackCount)
{
    if (first == 0)
        setTitle(titles[0], "Unknown");
    for (int i = std::max(first, 1); i <= std::min<int>(trackCount, kLastSlot); ++i)
        setTitle(titles[i], "Track " + std::to_string(i));
}

bool DiscIndexFile::findTitles(
    IndexReader& in, DiscId id, std::uint8_t trackCount, TitleSlots& titles)
{
    for (;;) {
        // Runs of 0x00 between records hold no record; skipping them keeps the next one.
        while (in.peek() == kFieldEnd)
            in.next();
        if (in.peek() == IndexReader::kEnd)
            return false;
        IdField field = readIdField(in, nullptr);
        if (field.end == FieldEnd::Field && field.value == id) {
            readRecordTitles(in, trackCount, titles);
            return true;
        }
        if (field.end == FieldEnd::Field)
            in.skipThrough(kRecordEnd);
    }
}

void DiscIndexFile::copyOtherRecords(IndexReader& in, DiscId id, IndexWriter& out)
{
    std::string idText;
    for (;;) {
        while (in.peek() == kFieldEnd)
            out.put(static_cast<char>(in.next()));
        if (in.peek() == IndexReader::kEnd)
            return;
        idText.clear();
        IdField field = readIdField(in, &idText);
        if (field.value == id) {
            if (field.end == FieldEnd::Field)
                in.skipThrough(kRecordEnd);
            continue;
        }
        out.put(idText);
        if (field.end == FieldEnd::Record) {
            out.put(kRecordEnd);
            continue;
        }
        if (field.end == FieldEnd::Field) {
            out.put(kFieldEnd);
            if (copyThroughRecordEnd(in, out))
                continue;
        }
        // The file ended inside this record: it gets its 0x01 here, or the record appended
        // after it would read as part of it.
        out.put(kRecordEnd);
        return;
    }
}

void DiscIndexFile::appendRecord(
    IndexWriter& out, DiscId id, std::uint8_t trackCount, const TitleSlots& titles)
{
    int count = std::min<int>(trackCount, kLastSlot);
    out.put(std::to_string(id));
    out.put(kFieldEnd);
    putTitle(out, titles[0]);
    out.put(kFieldEnd);
    out.put(std::to_string(count));
    out.put(kFieldEnd);
    for (int i = 1; i <= count; ++i) {
        putTitle(out, titles[i]);
        out.put(kFieldEnd);
    }
    out.put(kRecordEnd);
}

bool DiscIndexFile::lookup(DiscId id, std::uint8_t trackCount, TitleSlots& titles) const
{
    bool found = false;
    const std::string path = indexPath();
    platform::FileDescriptor index = platform::openRegularFile(path);
    struct stat info { };
    const bool known = index && ::fstat(index.get(), &info) == 0;
    CachedLookup& cache = lastLookup();
    if (known && cache.matches(path, info, id, trackCount)) {
        titles = cache.titles;
        return cache.found;
    }
    if (index) {
        for (auto& slot : titles)
            slot.fill('\0');
        // A read error counts as the end of the file: what was read so far is used.
        int readError = 0;
        IndexReader reader(readFrom(index.get(), &readError, false));
        found = findTitles(reader, id, trackCount, titles);
    }
    if (!found)
        putDefaultTitles(titles, 0, trackCount);
    if (known)
        cache = { path, info.st_dev, info.st_ino, info.st_size, info.st_mtim, id, trackCount, found,
            titles };
    return found;
}

IndexError DiscIndexFile::rewrite(
    DiscId id, std::uint8_t trackCount, const TitleSlots& titles) const
{
    const std::string index = indexPath();
    lastLookup() = {};
    // Held from before the read until after the rename: another player's rewrite in between
    // would otherwise be lost, and both would share the one temporary file. Another writer
    // holds it for the time of one rewrite; a wait longer than that bound fails like any
    // other step, with the index untouched.
    platform::FileLock lock(index);
    if (int error = lock.acquire())
        return { IndexStep::Lock, error, error == EWOULDBLOCK ? index : lock.path() };
    platform::FileReplacement out(index, kTempName);
    const std::string& temp = out.tempPath();

    int error = injectedFault(IndexStep::CreateTemp);
    if (!error)
        error = out.create();
    if (error)
        return { IndexStep::CreateTemp, error, error == EINVAL ? index : temp };

    int writeError = 0;
    IndexWriter writer(writeTo(out, &writeError));

    // Only a missing index means there is nothing to keep; an index that exists but cannot be
    // read must not be replaced by one that has lost its records.
    platform::FileDescriptor in = platform::openRegularFile(index);
    if (!in && errno != ENOENT)
        return { IndexStep::OpenIndex, errno, index };
    if (in) {
        int readError = 0;
        IndexReader reader(readFrom(in.get(), &readError, true));
        copyOtherRecords(reader, id, writer);
        if (reader.failed())
            return { IndexStep::ReadIndex, readError, index };
        in.reset();
    }

    appendRecord(writer, id, trackCount, titles);
    if (!writer.finish())
        return { IndexStep::WriteTemp, writeError, temp };

    error = injectedFault(IndexStep::FlushTemp);
    if (error || (error = out.sync()) != 0)
        return { IndexStep::FlushTemp, error, temp };
    error = injectedFault(IndexStep::CloseTemp);
    if (error || (error = out.close()) != 0)
        return { IndexStep::CloseTemp, error, temp };

    // One step from the old index to the new one: there is no moment without a whole index.
    error = injectedFault(IndexStep::Rename);
    if (error || (error = out.rename()) != 0)
        return { IndexStep::Rename, error, index };
    return {};
}
