// Buffer refills and the fast skip of the disc index reader.
#include "engine/IndexReader.h"

#include <cstring>

// The buffer is allocated once, on the heap; pos_ and end_ start null, so the first next or peek
// calls refill.
IndexReader::IndexReader(ReadFunction read)
    : read_(std::move(read))
    , buffer_(std::make_unique<std::array<unsigned char, kBufferBytes>>())
{
}

// No read function: reaching end_ ends the data, and the bytes must outlive the reader.
IndexReader::IndexReader(std::span<const unsigned char> bytes)
    : pos_(bytes.data())
    , end_(bytes.data() + bytes.size())
{
    findEndOfFile();
}

void IndexReader::findEndOfFile()
{
    // An empty span may have a null data pointer, so memchr runs only on a nonempty range.
    const void* found = pos_ == end_ ? nullptr : std::memchr(pos_, kEndOfFile, end_ - pos_);
    endOfFile_ = found ? static_cast<const unsigned char*>(found) : end_;
}

bool IndexReader::refill()
{
    if (ended_ || !read_) {
        ended_ = true;
        return false;
    }
    long count = read_(buffer_->data(), buffer_->size());
    // 0 is a normal end, and a negative count marks a failure; stop sets pos_ to end_, so every
    // later next or peek returns kEnd.
    if (count <= 0) {
        failed_ = count < 0;
        stop();
        return false;
    }
    pos_ = buffer_->data();
    end_ = pos_ + count;
    findEndOfFile();
    return true;
}

void IndexReader::stop()
{
    ended_ = true;
    pos_ = end_;
}

int IndexReader::skipThrough(unsigned char stopByte)
{
    // memchr rather than a byte loop: a lookup skips nearly every record of a large index.
    for (;;) {
        if (pos_ == end_ && !refill())
            return kEnd;
        // The search stops at endOfFile_. A miss with a 0x1A in this buffer means the data ends
        // there; a miss without one consumes the buffer and refills.
        const void* found = std::memchr(pos_, stopByte, endOfFile_ - pos_);
        if (found) {
            pos_ = static_cast<const unsigned char*>(found) + 1;
            return stopByte;
        }
        if (endOfFile_ != end_) {
            stop();
            return kEnd;
        }
        pos_ = end_;
    }
}
