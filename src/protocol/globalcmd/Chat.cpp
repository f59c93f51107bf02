/*
 * Writes and reads the chat bodies field by field. The wire carries no field names or tags, so
 * each readFrom must mirror its writeTo in order and width; a change to one side alone shifts
 * every field after it. Larger bodies are built from smaller ones: the marks close a request and a
 * line, and lists are a count followed by their entries.
 */
#include "protocol/globalcmd/Chat.h"

namespace lantern {
namespace {

// Shared by ChatRequest and ChatLine, so a change here alters both formats.
void writeMarks(CommandMessage& message, const ChatMarks& marks) {
    message.WriteByte(marks.vipLevel);
    message.WriteInt(marks.messageId);
    message.WriteByte(marks.vipActivation ? 1 : 0);
    message.WriteString(marks.allianceName);
    message.WriteInt(marks.alliancePost);
    message.WriteInt(marks.allianceID);
    message.WriteInt(marks.icon);
}

void readMarks(CommandMessage& message, ChatMarks& marks) {
    marks.vipLevel = message.ReadByte();
    marks.messageId = message.ReadInt();
    // Any byte but 0 reads as true; a 2 would be written back as 1.
    marks.vipActivation = message.ReadByte() != 0;
    marks.allianceName = message.ReadString();
    marks.alliancePost = message.ReadInt();
    marks.allianceID = message.ReadInt();
    marks.icon = message.ReadInt();
}

template <class Entry>
void writeList(CommandMessage& message, const std::vector<Entry>& entries) {
    // The count comes first, as nothing marks the end of a list; an empty one is just a 0.
    message.WriteInt(static_cast<std::int32_t>(entries.size()));
    for (const Entry& entry : entries)
        entry.writeTo(message);
}

/// The count is the sender's word, so no room is set aside for it: a false one runs into the body's end.
template <class Entry>
void readList(CommandMessage& message, std::vector<Entry>& entries) {
    const std::int32_t count = message.ReadInt();
    // Without this check a negative count would skip the loop and pass for an empty list.
    if (count < 0) throw MalformedMessage("a list has a negative length");
    // Entries are appended to those already in the vector, so the target should start out empty.
    // Each is added before it is read, so a throw midway leaves a partly filled one behind.
    for (std::int32_t read = 0; read < count; ++read)
        entries.emplace_back().readFrom(message);
}

}  // namespace

void ChatRequest::writeTo(CommandMessage& message) const {
    message.WriteByte(chatType);
    message.WriteInt(receiver);
    message.WriteString(name);
    message.WriteString(content);
    // The marks are the base class, yet they go last on the wire.
    writeMarks(message, *this);
}

void ChatRequest::readFrom(CommandMessage& message) {
    chatType = message.ReadByte();
    receiver = message.ReadInt();
    name = message.ReadString();
    content = message.ReadString();
    readMarks(message, *this);
}

void ChatLine::writeTo(CommandMessage& message) const {
    message.WriteByte(chatType);
    message.WriteInt(playerID);
    message.WriteString(name);
    message.WriteString(content);
    // The one field that sets this layout apart from ChatRequest's, where the marks follow the
    // content at once.
    message.WriteString(sendTime);
    writeMarks(message, *this);
}

void ChatLine::readFrom(CommandMessage& message) {
    chatType = message.ReadByte();
    playerID = message.ReadInt();
    name = message.ReadString();
    content = message.ReadString();
    sendTime = message.ReadString();
    readMarks(message, *this);
}

void ChatDelivery::writeTo(CommandMessage& message) const {
    // The result comes from the ChatResult base and goes first. The line follows whatever the
    // result is, so a failed delivery still carries all its fields.
    message.WriteByte(result);
    line.writeTo(message);
}

void ChatDelivery::readFrom(CommandMessage& message) {
    result = message.ReadByte();
    line.readFrom(message);
}

void ChatCache::writeTo(CommandMessage& message) const {
    message.WriteByte(result);
    // The result stays ahead of the count; readFrom takes them in the same order.
    writeList(message, cacheList);
}

void ChatCache::readFrom(CommandMessage& message) {
    result = message.ReadByte();
    readList(message, cacheList);
}

void ChatBanNotice::writeTo(CommandMessage& message) const {
    message.WriteByte(result);
    message.WriteByte(chatType);
    message.WriteInt(playerID);
    message.WriteString(name);
    // Both times travel as text, written as they stand.
    message.WriteString(beginTime);
    message.WriteString(endTime);
}

void ChatBanNotice::readFrom(CommandMessage& message) {
    result = message.ReadByte();
    chatType = message.ReadByte();
    playerID = message.ReadInt();
    name = message.ReadString();
    beginTime = message.ReadString();
    endTime = message.ReadString();
}

void ShieldEntry::writeTo(CommandMessage& message) const {
    message.WriteInt(playerID);
    message.WriteString(name);
}

void ShieldEntry::readFrom(CommandMessage& message) {
    playerID = message.ReadInt();
    name = message.ReadString();
}

void ShieldAdded::writeTo(CommandMessage& message) const {
    message.WriteByte(result);
    message.WriteByte(chatType);
    // The entry adds its own two fields, with no length or mark around them.
    entry.writeTo(message);
}

void ShieldAdded::readFrom(CommandMessage& message) {
    result = message.ReadByte();
    chatType = message.ReadByte();
    entry.readFrom(message);
}

void ShieldList::writeTo(CommandMessage& message) const {
    message.WriteByte(result);
    message.WriteByte(chatType);
    // Each entry is written by ShieldEntry::writeTo, so a change there alters this list and
    // ShieldAdded alike.
    writeList(message, shieldList);
}

void ShieldList::readFrom(CommandMessage& message) {
    result = message.ReadByte();
    chatType = message.ReadByte();
    readList(message, shieldList);
}

void ShieldLifted::writeTo(CommandMessage& message) const {
    message.WriteByte(result);
    message.WriteByte(chatType);
    // Only the id is sent here, without the name that ShieldAdded carries.
    message.WriteInt(playerID);
}

void ShieldLifted::readFrom(CommandMessage& message) {
    result = message.ReadByte();
    chatType = message.ReadByte();
    playerID = message.ReadInt();
}

}  // namespace lantern
