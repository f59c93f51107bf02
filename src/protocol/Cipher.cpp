/*
 * Turns bytes into hex digits and back, takes MD5 digests, and runs RC4 under one key. Encrypted
 * text travels as upper-case hex, digests are written in lower case, and decryption undoes the hex
 * before it applies the same cipher again.
 */
#include "protocol/Cipher.h"

// The peers speak RC4, which OpenSSL keeps only under this flag.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/evp.h>
#include <openssl/md5.h>
#include <openssl/rc4.h>

#include <charconv>

namespace lantern {
namespace {

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// Two of the digits a byte.
std::string hexIn(std::string_view bytes, std::string_view digits) {
    std::string text(bytes.size() * 2, '\0');
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // A plain char may be negative, and its shifted value would then be no index. Byte 0x3C
        // gives "3C", high half first.
        const auto byte = static_cast<unsigned char>(bytes[at]);
        text[2 * at] = digits[byte >> 4];
        text[2 * at + 1] = digits[byte & 0xF];
    }
    return text;
}

}  // namespace

std::string hex(std::string_view bytes) {
    return hexIn(bytes, "0123456789ABCDEF");
}

std::string lowerHex(std::string_view bytes) {
    return hexIn(bytes, "0123456789abcdef");
}

std::optional<std::string> unhex(std::string_view digits) {
    if (digits.size() % 2 != 0) return std::nullopt;

    std::string bytes(digits.size() / 2, '\0');
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        const char* pair = digits.data() + 2 * index;
        // Of "4g" only the 4 is read, so the end pointer falls short and the whole text is
        // refused. Both letter cases pass.
        if (std::from_chars(pair, pair + 2, bytesOf(bytes)[index], 16).ptr != pair + 2) return std::nullopt;
    }
    return bytes;
}

std::string md5(std::string_view bytes) {
    std::string digest(MD5_DIGEST_LENGTH, '\0');
    EVP_Digest(bytes.data(), bytes.size(), bytesOf(digest), nullptr, EVP_md5(), nullptr);
    return lowerHex(digest);
}

std::string fileDataMd5(std::string_view bytes) {
    // The digest covers the upper-case hex text, not the bytes: one byte 0x0A is hashed as the two
    // characters "0A".
    return md5(hex(bytes));
}

std::string RC4Encrypt::Encrypt(std::string_view text) const {
    return hex(apply(std::string(text)));
}

std::optional<std::string> RC4Encrypt::Decrypt(std::string_view digits) const {
    const auto bytes = unhex(digits);
    return bytes ? std::optional(apply(*bytes)) : std::nullopt;
}

std::string RC4Encrypt::apply(std::string bytes) const {
    std::string key = key_;
    // RC4 changes the schedule as it runs; a new one for each call lets Decrypt start at the same
    // point as Encrypt did.
    RC4_KEY schedule;
    RC4_set_key(&schedule, static_cast<int>(key.size()), bytesOf(key));
    RC4(&schedule, bytes.size(), bytesOf(bytes), bytesOf(bytes));
    return bytes;
}

}  // namespace lantern
