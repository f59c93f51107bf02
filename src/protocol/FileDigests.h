#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/Files.h"
#include "protocol/FileList.h"

namespace lantern {

/// Checks the files of one folder against their digests, two at a time through the two lanes of one
/// digest, each read through a buffer of its own that is kept for every file, so that reading many touches
/// no fresh memory for each and asks the library for nothing again. Each is opened from the folder, which
/// was opened once, so that the system walks only the file's own name.
class FileDigests {
public:
    enum class Found {
        /// No regular file lies there, or a link does.
        Nothing,
        /// A file whose size or `sha256` differs, or that cannot be read whole.
        Other,
        Same,
    };

    explicit FileDigests(const Path& folder);
    ~FileDigests();
    FileDigests(const FileDigests&) = delete;
    FileDigests& operator=(const FileDigests&) = delete;

    /// What lies under each entry's name, in the entries' order. Each file is opened once, and read once
    /// and only if its size is the entry's.
    std::vector<Found> compare(std::span<const FileList::Entry> files);

private:
    struct Reading;

    int folder_;
    std::unique_ptr<Reading> reading_;
};

}  // namespace lantern
