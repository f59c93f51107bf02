#include "protocol/Signing.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/pem.h>
#include <openssl/rand.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <stdexcept>

#include "base/Owned.h"
#include "protocol/Cipher.h"

namespace lantern {
namespace {

using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Context = Owned<EVP_MD_CTX, EVP_MD_CTX_free>;

constexpr std::size_t SecretBytes = 32;
constexpr std::size_t BufferBytes = 1 << 18;
constexpr std::align_val_t PageBytes{4096};

/// Closes a file that the system opened.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    explicit operator bool() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

Key readKey(std::string_view pem, bool isPrivate) {
    const Owned<BIO, BIO_free> source(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    if (!source) return Key();
    return Key(isPrivate ? PEM_read_bio_PrivateKey(source.get(), nullptr, nullptr, nullptr)
                         : PEM_read_bio_PUBKEY(source.get(), nullptr, nullptr, nullptr));
}

bool isEd25519(const Key& key) {
    return key && EVP_PKEY_get_id(key.get()) == EVP_PKEY_ED25519;
}

}  // namespace

std::string sha256(std::string_view bytes) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), reinterpret_cast<unsigned char*>(digest.data()), &size,
               EVP_sha256(), nullptr);
    digest.resize(size);
    return lowerHex(digest);
}

struct FileDigests::Library {
    Owned<EVP_MD, EVP_MD_free> sha256{EVP_MD_fetch(nullptr, "SHA256", nullptr)};
    Context context{EVP_MD_CTX_new()};
};

void FileDigests::PageFree::operator()(char* bytes) const {
    ::operator delete[](bytes, PageBytes);
}

FileDigests::FileDigests(const Path& folder)
    : folder_(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)),
      buffer_(static_cast<char*>(::operator new[](BufferBytes, PageBytes))),
      library_(std::make_unique<Library>()) {}

FileDigests::~FileDigests() {
    if (folder_ >= 0) close(folder_);
}

FileDigests::Found FileDigests::compare(const std::string& name, Amount size, std::string_view sha256) {
    if (folder_ < 0) return Found::Nothing;
    // A pipe would wait for a writer as it opens, and is not a file anyway.
    const OpenFile file(openat(folder_, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return Found::Nothing;
    if (status.st_size != size || !digestOf(file.get(), size)) return Found::Other;
    return lowerHex(digest_) == sha256 ? Found::Same : Found::Other;
}

/// Reads the file's bytes, in pieces that stay in the processor's cache while they are hashed. Each read asks
/// for one byte beyond what is left, so that a short one ends the file without a read of nothing after it; a
/// file that has grown past its size is not read whole.
bool FileDigests::digestOf(int file, Amount size) {
    EVP_MD_CTX* context = library_->context.get();
    if (!library_->sha256 || !context || EVP_DigestInit_ex(context, library_->sha256.get(), nullptr) != 1)
        return false;
    Amount left = size;
    for (;;) {
        const std::size_t asked = std::min<std::size_t>(BufferBytes, static_cast<std::size_t>(left) + 1);
        const ssize_t read = ::read(file, buffer_.get(), asked);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0 || read > left) return false;
        EVP_DigestUpdate(context, buffer_.get(), static_cast<std::size_t>(read));
        left -= read;
        if (static_cast<std::size_t>(read) < asked) break;
    }
    if (left != 0) return false;
    digest_.resize(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    EVP_DigestFinal_ex(context, reinterpret_cast<unsigned char*>(digest_.data()), &length);
    digest_.resize(length);
    return true;
}

bool sameSecret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string newSecret() {
    std::string bytes(SecretBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("the system gives no random bytes");
    return lowerHex(bytes);
}

std::string hmacSha256(std::string_view key, std::string_view message) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int size = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), bytesOf(message), message.size(),
         reinterpret_cast<unsigned char*>(digest.data()), &size);
    digest.resize(size);
    return lowerHex(digest);
}

std::optional<std::string> sign(std::string_view privateKey, std::string_view message) {
    const Key key = readKey(privateKey, true);
    const Context context(EVP_MD_CTX_new());
    if (!isEd25519(key) || !context) return std::nullopt;

    std::size_t size = 0;
    if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), nullptr, &size, bytesOf(message), message.size()) != 1)
        return std::nullopt;
    std::string signature(size, '\0');
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                       bytesOf(message), message.size()) != 1)
        return std::nullopt;
    signature.resize(size);
    return lowerHex(signature);
}

bool verify(std::string_view publicKey, std::string_view message, std::string_view signature) {
    const Key key = readKey(publicKey, false);
    const Context context(EVP_MD_CTX_new());
    const std::optional<std::string> bytes = unhex(signature);
    if (!isEd25519(key) || !context || !bytes) return false;

    return EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), bytesOf(*bytes), bytes->size(), bytesOf(message),
                            message.size()) == 1;
}

}  // namespace lantern
