#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Command.h"

namespace google::protobuf {
class Descriptor;
}

namespace lantern {

/// Where each entry of a message's long list lies in its bytes. Every other field is gathered into `head`.
struct ListSplit {
    struct Span {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
    };

    std::string head;
    std::vector<Span> entries;
};

/// Whether a decoder could refuse nothing in a message of this type but its wire form: none of its fields is
/// required or a message.
bool hasOnlyPlainFields(const google::protobuf::Descriptor& type);

using EntryDecoder = std::function<bool(std::string_view entry)>;

/// Splits a message's bytes without decoding them. False for bytes that are not a message, and for an entry
/// that `decode` refuses; without `decode`, for an entry that is not a run of whole fields.
bool splitList(std::string_view bytes, int listField, ListSplit& split, const EntryDecoder& decode);

/// A message whose one long repeated field stays in its wire form: each entry is checked as it arrives but
/// decoded only when it is read, so that a list of thousands costs one copy of its bytes, not a message and
/// its texts for every entry. Every other field is decoded at once, into `head`, where the list is empty.
/// Copies are cheap: bytes and places.
template <ProtoBody Body, ProtoBody Entry, int ListField>
class ListBody {
public:
    using Message = Body;
    static constexpr int listField = ListField;

    ListBody() = default;

    /// Throws MalformedMessage.
    explicit ListBody(std::string_view bytes) {
        ListSplit split;
        // An entry of plain fields is checked by its wire form. Any other is decoded, into one scratch entry
        // whose texts keep their room from one entry to the next.
        static const bool isPlain = hasOnlyPlainFields(*Entry::descriptor());
        Entry scratch;
        EntryDecoder decode;
        if (!isPlain)
            decode = [&scratch](std::string_view entry) {
                return scratch.ParseFromArray(entry.data(), static_cast<int>(entry.size()));
            };
        if (!splitList(bytes, ListField, split, decode) || !head_.ParseFromString(split.head))
            throw MalformedMessage("the body is not a " + head_.GetTypeName());
        bytes_ = bytes;
        entries_ = std::move(split.entries);
    }

    const Body& head() const { return head_; }
    int size() const { return static_cast<int>(entries_.size()); }

    /// Decoded anew at each call.
    Entry at(int index) const {
        const ListSplit::Span& span = entries_.at(static_cast<std::size_t>(index));
        Entry entry;
        // Checked as it arrived.
        static_cast<void>(entry.ParseFromArray(bytes_.data() + span.offset, static_cast<int>(span.size)));
        return entry;
    }

    void add(const Entry& entry) {
        const auto offset = static_cast<std::uint32_t>(bytes_.size());
        entry.AppendToString(&bytes_);
        entries_.push_back({offset, static_cast<std::uint32_t>(bytes_.size() - offset)});
    }

private:
    std::string bytes_;
    std::vector<ListSplit::Span> entries_;
    Body head_;
};

/// Throws MalformedMessage.
template <class List>
List readListBody(CommandMessage& message) {
    return List(message.ReadBinary());
}

}  // namespace lantern
