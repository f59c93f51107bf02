#include "protocol/FileDigests.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <new>
#include <optional>
#include <string_view>
#include <utility>

#include "protocol/Cipher.h"
#include "protocol/Sha256Lanes.h"

namespace lantern {
namespace {

/// A piece stays in the processor's cache while it is hashed. Only a file's last piece ends within a block.
constexpr std::size_t BufferBytes = 1 << 18;
static_assert(BufferBytes % Sha256Lanes::BlockBytes == 0);
constexpr std::align_val_t PageBytes{4096};

struct PageFree {
    void operator()(char* bytes) const { ::operator delete[](bytes, PageBytes); }
};

/// Starts where a page of memory does. The system copies each page of a file to the same place within a
/// page of this: a few bytes on from it, each store lands where a load of the same page was just made and
/// waits for it, which took twice as long.
using Buffer = std::unique_ptr<char[], PageFree>;

Buffer pageBuffer() {
    return Buffer(static_cast<char*>(::operator new[](BufferBytes, PageBytes)));
}

/// Closes a file that the system opened.
class OpenFile {
public:
    OpenFile() = default;
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    OpenFile(OpenFile&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    OpenFile& operator=(OpenFile&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    explicit operator bool() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }

private:
    int descriptor_ = -1;
};

/// A file being read into one lane of the digests.
struct Lane {
    Buffer buffer = pageBuffer();
    /// The entry being read, if any.
    std::optional<std::size_t> file;
    OpenFile descriptor;
    /// Of the file, not yet read.
    Amount left = 0;
    /// Of the buffer, what is hashed and what is read.
    std::size_t at = 0;
    std::size_t end = 0;
    bool readAll = false;

    std::size_t blocksReady() const { return (end - at) / Sha256Lanes::BlockBytes; }
    bool needsPiece() const { return file && at == end && !readAll; }
    bool isAtTail() const { return file && readAll && blocksReady() == 0; }
    const char* unhashed() const { return buffer.get() + at; }
    void hashed(std::size_t blocks) { at += blocks * Sha256Lanes::BlockBytes; }
};

using Lanes = std::array<Lane, Sha256Lanes::Count>;

/// One call's files: two are read at once, each into its lane, and their whole blocks hashed side by side;
/// a lane whose file ends takes the next.
class Walk {
public:
    Walk(int folder, Sha256Lanes& digests, Lanes& lanes, std::span<const FileList::Entry> files)
        : folder_(folder),
          digests_(digests),
          lanes_(lanes),
          files_(files),
          found_(files.size(), FileDigests::Found::Nothing) {}

    std::vector<FileDigests::Found> run() {
        for (int lane = 0; lane < Sha256Lanes::Count; ++lane)
            take(lane);
        while (step()) {
        }
        return std::move(found_);
    }

private:
    /// Reads, finishes or hashes what it can. False once every file is settled.
    bool step() {
        for (int lane = 0; lane < Sha256Lanes::Count; ++lane)
            if (lanes_[lane].needsPiece() && !readPiece(lanes_[lane]))
                settle(lane, FileDigests::Found::Other);
        for (int lane = 0; lane < Sha256Lanes::Count; ++lane)
            if (lanes_[lane].isAtTail()) settle(lane, finish(lane));
        Lane& first = lanes_[0];
        Lane& second = lanes_[1];
        if (first.file && second.file) {
            const std::size_t blocks = std::min(first.blocksReady(), second.blocksReady());
            digests_.addToBoth(first.unhashed(), second.unhashed(), blocks);
            first.hashed(blocks);
            second.hashed(blocks);
            return true;
        }
        if (!first.file && !second.file) return false;
        const int lane = first.file ? 0 : 1;
        const std::size_t blocks = lanes_[lane].blocksReady();
        digests_.add(lane, lanes_[lane].unhashed(), blocks);
        lanes_[lane].hashed(blocks);
        return true;
    }

    /// Opens the next file that must be read into the lane, settling those that need not be.
    void take(int lane) {
        Lane& reading = lanes_[lane];
        reading.file.reset();
        reading.descriptor = OpenFile();
        while (next_ < files_.size()) {
            const std::size_t file = next_++;
            const FileList::Entry& entry = files_[file];
            // A pipe would wait for a writer as it opens, and is not a file anyway.
            OpenFile opened(
                openat(folder_, entry.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            struct stat status {};
            if (!opened || fstat(opened.get(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
            if (status.st_size != entry.size) {
                found_[file] = FileDigests::Found::Other;
                continue;
            }
            reading.file = file;
            reading.descriptor = std::move(opened);
            reading.left = entry.size;
            reading.at = 0;
            reading.end = 0;
            reading.readAll = false;
            digests_.start(lane);
            return;
        }
    }

    /// Each read asks for one byte beyond what is left, so that a short one ends the file without a read of
    /// nothing after it; a file that has grown past its size is not read whole.
    static bool readPiece(Lane& lane) {
        const std::size_t asked = std::min<std::size_t>(BufferBytes, static_cast<std::size_t>(lane.left) + 1);
        ssize_t read = 0;
        do {
            read = ::read(lane.descriptor.get(), lane.buffer.get(), asked);
        } while (read < 0 && errno == EINTR);
        if (read < 0 || read > lane.left) return false;
        lane.left -= read;
        lane.at = 0;
        lane.end = static_cast<std::size_t>(read);
        lane.readAll = lane.end < asked;
        return true;
    }

    /// A file that ended before its size is not the one listed.
    FileDigests::Found finish(int lane) {
        const Lane& reading = lanes_[lane];
        const FileList::Entry& entry = files_[*reading.file];
        if (reading.left != 0) return FileDigests::Found::Other;
        const Sha256Lanes::Digest digest = digests_.finish(lane, reading.unhashed(), reading.end - reading.at,
                                                           static_cast<std::uint64_t>(entry.size));
        const std::string_view bytes(reinterpret_cast<const char*>(digest.data()), digest.size());
        return lowerHex(bytes) == entry.digest ? FileDigests::Found::Same : FileDigests::Found::Other;
    }

    void settle(int lane, FileDigests::Found found) {
        found_[*lanes_[lane].file] = found;
        take(lane);
    }

    int folder_;
    Sha256Lanes& digests_;
    Lanes& lanes_;
    std::span<const FileList::Entry> files_;
    std::vector<FileDigests::Found> found_;
    std::size_t next_ = 0;
};

}  // namespace

struct FileDigests::Reading {
    Sha256Lanes digests;
    Lanes lanes;
};

FileDigests::FileDigests(const Path& folder)
    : folder_(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)),
      reading_(std::make_unique<Reading>()) {}

FileDigests::~FileDigests() {
    if (folder_ >= 0) close(folder_);
}

std::vector<FileDigests::Found> FileDigests::compare(std::span<const FileList::Entry> files) {
    if (folder_ < 0) return std::vector<Found>(files.size(), Found::Nothing);
    return Walk(folder_, reading_->digests, reading_->lanes, files).run();
}

}  // namespace lantern
