#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lantern {

/// A body that ends too early or is not what its command says.
class MalformedMessage : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// One request, reply or push. Raw fields are big-endian, and a string is its 32-bit length and its bytes.
/// Readers take the fields in the order they were written, and throw MalformedMessage at the body's end.
class CommandMessage {
public:
    void Reset();

    void PutCmd(int cmd) { cmd_ = cmd; }
    void PutAction(int action) { action_ = action; }
    void SetTargetID(int id) { targetID_ = id; }
    int Cmd() const { return cmd_; }
    int Action() const { return action_; }
    int TargetID() const { return targetID_; }

    void WriteInt(std::int32_t value);
    void WriteByte(std::uint8_t value);
    void WriteString(std::string_view text);
    void WriteBinary(std::string_view bytes);

    std::int32_t ReadInt();
    std::uint8_t ReadByte();
    std::string ReadString();
    /// All that is left of the body.
    std::string_view ReadBinary();

    const std::string& body() const { return body_; }
    std::size_t unread() const { return body_.size() - position_; }

private:
    std::string_view take(std::size_t count);

    int cmd_ = 0;
    int action_ = 0;
    int targetID_ = 0;
    std::string body_;
    std::size_t position_ = 0;
};

}  // namespace lantern
