// Block writes of the disc index rewrite.
#include "engine/IndexWriter.h"

IndexWriter::IndexWriter(WriteFunction write)
    : write_(std::move(write))
{
    // The spare room lets a put that crosses the block size usually fit without reallocating.
    buffer_.reserve(kBlockBytes + 256);
}

void IndexWriter::put(std::string_view bytes)
{
    buffer_.append(bytes);
    if (write_ && buffer_.size() >= kBlockBytes)
        flush();
}

void IndexWriter::flush()
{
    // The buffer is cleared even after a failure, so later puts are dropped instead of piling up.
    if (!failed_ && !buffer_.empty() && !write_(buffer_.data(), buffer_.size()))
        failed_ = true;
    buffer_.clear();
}

bool IndexWriter::finish()
{
    if (write_)
        flush();
    return !failed_;
}
