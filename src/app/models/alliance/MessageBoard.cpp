/*
 * Keeps a board's messages sorted by falling id, each id once, so that a binary search finds any
 * place. Insertion, removal and lookup all go through `placeOf` and depend on that order. Indexes
 * handed out start at 1.
 */
#include "app/models/alliance/MessageBoard.h"

#include <algorithm>
#include <functional>

namespace lantern {

void MessageBoard::addMsgList(const google::protobuf::RepeatedPtrField<Message>& page) {
    // A message already held is skipped, not updated. Adding 8 to 9, 7, 4 puts it before the 7,
    // whatever the order of the page.
    for (const Message& message : page)
        if (!getIndexByMID(message.messageid())) messages_.insert(placeOf(message.messageid()), message);
}

void MessageBoard::removeMsgList(int mid) {
    if (getIndexByMID(mid)) messages_.erase(placeOf(mid));
}

bool MessageBoard::holdsAnyOf(const google::protobuf::RepeatedPtrField<Message>& page) const {
    return std::ranges::any_of(
        page, [this](const Message& message) { return getIndexByMID(message.messageid()).has_value(); });
}

std::vector<int> MessageBoard::msgList() const {
    std::vector<int> ids;
    ids.reserve(messages_.size());
    for (const Message& message : messages_)
        ids.push_back(message.messageid());
    return ids;
}

std::optional<int> MessageBoard::getIndexByMID(int mid) const {
    const auto place = placeOf(mid);
    // For an id that is not held, the search stops at the next lower one or at the end, hence both
    // checks.
    if (place == messages_.end() || place->messageid() != mid) return std::nullopt;
    return static_cast<int>(place - messages_.begin()) + 1;
}

std::optional<int> MessageBoard::getMIDByIndex(int index) const {
    const Message* message = getMsgByIndex(index);
    return message ? std::optional(message->messageid()) : std::nullopt;
}

const MessageBoard::Message* MessageBoard::getMsgByIndex(int index) const {
    return index >= 1 && index <= std::ssize(messages_) ? &messages_[index - 1] : nullptr;
}

std::vector<MessageBoard::Message>::const_iterator MessageBoard::placeOf(int mid) const {
    return std::ranges::lower_bound(messages_, mid, std::greater{}, &Message::messageid);
}

// In 9, 7, 4 the neighbour of 7 at offset 1 is 4 and at -1 it is 9; going past either end gives
// null.
const MessageBoard::Message* MessageBoard::neighbour(int mid, int offset) const {
    const std::optional<int> index = getIndexByMID(mid);
    return index ? getMsgByIndex(*index + offset) : nullptr;
}

}  // namespace lantern
