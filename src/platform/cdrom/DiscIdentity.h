// A disc's identity in the online title database: the hash of its table of contents that the
// database files releases under. It is not the index's DiscId (the disc's length in seconds).
#pragma once

#include "platform/cdrom/Drive.h"

#include <string>

namespace cdrom {

struct DiscIdentity {
    std::string id; // 28 characters; empty when the table of contents cannot be hashed
    int trackCount = 0; // the tracks the id covers: a trailing data session is left out
};

// The identity of a disc with this table of contents, as the database's own tools compute it
// from a drive. Pure: touches no drive.
DiscIdentity discIdentityOf(const TableOfContents& toc);

} // namespace cdrom
