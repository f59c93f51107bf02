#pragma once

#include <optional>
#include <string>
#include <string_view>

// The digest and the cipher that the web services speak. They are old and weak, and only keep peers agreed.
namespace lantern {

/// Two upper-case digits a byte.
std::string hex(std::string_view bytes);
std::string lowerHex(std::string_view bytes);
std::optional<std::string> unhex(std::string_view digits);

/// In lower-case hexadecimal.
std::string md5(std::string_view bytes);
/// The digest of a file list: taken over the hexadecimal text of the bytes, never over the bytes themselves.
std::string fileDataMd5(std::string_view bytes);

/// Enciphers texts for the web services, as hexadecimal text. Its key is the setting "cipher_key".
class RC4Encrypt {
public:
    explicit RC4Encrypt(std::string key) : key_(std::move(key)) {}

    std::string Encrypt(std::string_view text) const;
    std::optional<std::string> Decrypt(std::string_view digits) const;

private:
    std::string apply(std::string bytes) const;

    std::string key_;
};

}  // namespace lantern
