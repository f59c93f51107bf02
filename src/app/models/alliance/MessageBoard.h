#pragma once

#include <optional>
#include <vector>

#include "protocol/proto/AllianceMessageBoardPB.pb.h"

namespace lantern {

/// The pages of one alliance's board that have been read, newest message first. Positions count from 1, and a
/// message that is returned is good until the board changes.
class MessageBoard {
public:
    using Message = tutorial::BoardMessagePB;

    /// A message that is held already stays as it was first received.
    void addMsgList(const google::protobuf::RepeatedPtrField<Message>& page);
    void removeMsgList(int mid);
    bool holdsAnyOf(const google::protobuf::RepeatedPtrField<Message>& page) const;

    /// The ids.
    std::vector<int> msgList() const;
    std::optional<int> getIndexByMID(int mid) const;
    std::optional<int> getMIDByIndex(int index) const;
    const Message* getMsgByIndex(int index) const;
    const Message* getMsgByMID(int mid) const { return neighbour(mid, 0); }
    /// The next newer message, or null.
    const Message* getPreMsg(int mid) const { return neighbour(mid, -1); }
    /// The next older message, or null.
    const Message* getNextMsg(int mid) const { return neighbour(mid, 1); }

private:
    /// Where the message is, or would be.
    std::vector<Message>::const_iterator placeOf(int mid) const;
    const Message* neighbour(int mid, int offset) const;

    std::vector<Message> messages_;
};

}  // namespace lantern
