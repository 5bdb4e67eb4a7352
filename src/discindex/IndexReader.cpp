// Buffer refills and the fast skip of the disc index reader.
#include "discindex/IndexReader.h"

#include <algorithm>

// Reads come through the function into a heap buffer of kBufferBytes.
IndexReader::IndexReader(ReadFunction read)
    : read_(std::move(read))
    , buffer_(std::make_unique<std::array<unsigned char, kBufferBytes>>())
{
}

// No read function: once these bytes are used up, refill reports the end.
IndexReader::IndexReader(std::span<const unsigned char> bytes)
    : pos_(bytes.data())
    , end_(bytes.data() + bytes.size())
{
}

bool IndexReader::refill()
{
    // Once ended, every later refill returns false without reading.
    if (ended_ || !read_) {
        ended_ = true;
        return false;
    }
    long count = read_(buffer_->data(), buffer_->size());
    if (count <= 0) {
        // A count of 0 is a plain end; only a negative count marks a failure.
        failed_ = count < 0;
        stop();
        return false;
    }
    pos_ = buffer_->data();
    end_ = pos_ + count;
    return true;
}

void IndexReader::stop()
{
    ended_ = true;
    pos_ = end_;
}

int IndexReader::skipThrough(unsigned char stopByte)
{
    for (;;) {
        if (pos_ == end_ && !refill())
            return kEnd;
        auto found = std::find_if(pos_, end_,
            [stopByte](unsigned char byte) { return byte == stopByte || byte == kEndOfFile; });
        // A chunk with neither byte is consumed whole and the next one read.
        if (found == end_) {
            pos_ = end_;
            continue;
        }
        if (*found == kEndOfFile) {
            stop();
            return kEnd;
        }
        // Leaves the position just past the stop byte.
        pos_ = found + 1;
        return stopByte;
    }
}
