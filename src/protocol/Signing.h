#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Files.h"
#include "base/Numbers.h"

// Digests, secrets and signatures that nobody can forge: for what the client must be able to trust.
namespace lantern {

/// In lower-case hexadecimal.
std::string sha256(std::string_view bytes);

/// Checks the files of one folder against their digests one after another, through one buffer and one
/// digest, so that reading many touches no fresh memory for each and asks the library for nothing again.
/// Each is opened from the folder, which was opened once, so that the system walks only the file's own name.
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

    /// Opens the file named below the folder once and reads it once, and only if its size is the one given.
    Found compare(const std::string& name, Amount size, std::string_view sha256);

private:
    bool digestOf(int file, Amount size);

    struct PageFree {
        void operator()(char* bytes) const;
    };

    int folder_;
    /// Starts where a page of memory does. The system copies each page of a file to the same place within
    /// a page of this: a few bytes on from it, each store lands where a load of the same page was just made
    /// and waits for it, which took twice as long.
    std::unique_ptr<char[], PageFree> buffer_;
    struct Library;
    std::unique_ptr<Library> library_;
    std::string digest_;
};
/// Equal texts, compared in a time that does not tell how much of them agrees.
bool sameSecret(std::string_view a, std::string_view b);
/// 32 random bytes from the system, in hexadecimal.
std::string newSecret();

/// HMAC-SHA256, in lower-case hexadecimal: what only the holder of the key can make or check.
std::string hmacSha256(std::string_view key, std::string_view message);

/// Ed25519, with keys in PEM text. Nothing if the key cannot be read.
std::optional<std::string> sign(std::string_view privateKey, std::string_view message);
/// False for a key or a signature that cannot be read, as for a wrong one.
bool verify(std::string_view publicKey, std::string_view message, std::string_view signature);

}  // namespace lantern
