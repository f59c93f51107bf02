#pragma once

#include <optional>
#include <string>
#include <string_view>

// Digests, secrets and signatures that nobody can forge: for what the client must be able to trust.
namespace lantern {

/// In lower-case hexadecimal.
std::string sha256(std::string_view bytes);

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
