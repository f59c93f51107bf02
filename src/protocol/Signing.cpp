/*
 * Wraps OpenSSL for hashing, keyed hashing, random secrets and Ed25519 signatures, with binary
 * results passed on as hexadecimal text. sign and verify both parse their PEM key afresh on each
 * call through readKey and refuse other key types through isEd25519. No state is kept between
 * calls, and the owning wrappers free OpenSSL's objects on every return.
 */
#include "protocol/Signing.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/pem.h>
#include <openssl/rand.h>

#include <stdexcept>

#include "base/Owned.h"
#include "protocol/Cipher.h"

namespace lantern {
namespace {

using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Context = Owned<EVP_MD_CTX, EVP_MD_CTX_free>;

constexpr std::size_t SecretBytes = 32;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// An empty Key stands for text that does not parse. The BIO reads the caller's memory in place, so
// it must not outlive pem.
Key readKey(std::string_view pem, bool isPrivate) {
    const Owned<BIO, BIO_free> source(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    if (!source) return Key();
    return Key(isPrivate ? PEM_read_bio_PrivateKey(source.get(), nullptr, nullptr, nullptr)
                         : PEM_read_bio_PUBKEY(source.get(), nullptr, nullptr, nullptr));
}

// PEM text may hold another kind of key, such as RSA, which parses well but is refused here. An
// empty key gives false before its type is read.
bool isEd25519(const Key& key) {
    return key && EVP_PKEY_get_id(key.get()) == EVP_PKEY_ED25519;
}

}  // namespace

std::string sha256(std::string_view bytes) {
    // Room for OpenSSL's largest digest; the resize below cuts it to the 32 bytes written, which
    // become 64 hexadecimal digits.
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), reinterpret_cast<unsigned char*>(digest.data()), &size,
               EVP_sha256(), nullptr);
    digest.resize(size);
    return lowerHex(digest);
}

bool sameSecret(std::string_view a, std::string_view b) {
    // The sizes must match first, since CRYPTO_memcmp reads the same number of bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string newSecret() {
    std::string bytes(SecretBytes, '\0');
    // Throws on failure, as the buffer would otherwise pass on as a secret of zeros.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("the system gives no random bytes");
    return lowerHex(bytes);
}

// The key is taken as its raw characters: a secret from newSecret counts as 64 characters, not as
// the 32 bytes they spell.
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
    // Ed25519 hashes internally, so no digest is named, and it takes the message in one call. The
    // first EVP_DigestSign, without a buffer, only reports the size: 64 bytes, hence 128 digits.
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

    // Compared with 1 because OpenSSL may report errors as negative values, which would otherwise
    // count as true.
    return EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), bytesOf(*bytes), bytes->size(), bytesOf(message),
                            message.size()) == 1;
}

}  // namespace lantern
