// A buffered byte source for the disc index: the file is walked one byte at a time, and 0x1A
// ends it wherever it stands. Reads from a file through a read function, or from memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

class IndexReader {
public:
    static constexpr int kEnd = -1;
    static constexpr unsigned char kEndOfFile = 0x1A;

    // Fills buffer with up to size bytes; returns the count, 0 at the end, -1 on an error.
    using ReadFunction = std::function<long(unsigned char* buffer, std::size_t size)>;

    explicit IndexReader(ReadFunction read);
    explicit IndexReader(std::span<const unsigned char> bytes);

    // The next byte, or kEnd at the end of the data, at a 0x1A or after a read error; once at
    // the end it stays there.
    int next()
    {
        if (pos_ == end_ && !refill())
            return kEnd;
        unsigned char byte = *pos_++;
        if (byte == kEndOfFile) {
            stop();
            return kEnd;
        }
        return byte;
    }

    int peek()
    {
        if (pos_ == end_ && !refill())
            return kEnd;
        if (*pos_ == kEndOfFile) {
            stop();
            return kEnd;
        }
        return *pos_;
    }

    // Skips bytes up to and including the next byte equal to stop; returns stop, or kEnd when
    // the data ended first.
    int skipThrough(unsigned char stop);

    // A read error ended the data early.
    bool failed() const { return failed_; }

private:
    static constexpr std::size_t kBufferBytes = 64 * 1024;

    bool refill();
    void stop();
    void findEndOfFile();

    ReadFunction read_;
    std::unique_ptr<std::array<unsigned char, kBufferBytes>> buffer_;
    const unsigned char* pos_ = nullptr;
    const unsigned char* end_ = nullptr;
    const unsigned char* endOfFile_ = nullptr; // the buffer's first 0x1A, or end_
    bool ended_ = false;
    bool failed_ = false;
};
