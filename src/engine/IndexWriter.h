// A buffered byte sink for the disc index rewrite: collects bytes and hands them on in large
// blocks to a write function, or keeps them all in memory when there is none.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class IndexWriter {
public:
    // Writes all size bytes; false on an error.
    using WriteFunction = std::function<bool(const char* bytes, std::size_t size)>;

    IndexWriter() = default; // in memory: bytes() holds everything written
    explicit IndexWriter(WriteFunction write);

    void put(char byte)
    {
        buffer_.push_back(byte);
        if (write_ && buffer_.size() >= kBlockBytes)
            flush();
    }
    void put(std::string_view bytes);

    // Hands on what is still buffered; false when any write failed. Later puts are dropped
    // after a failure.
    bool finish();
    bool failed() const { return failed_; }

    const std::string& bytes() const { return buffer_; }

private:
    static constexpr std::size_t kBlockBytes = 64 * 1024;

    void flush();

    WriteFunction write_;
    std::string buffer_;
    bool failed_ = false;
};
