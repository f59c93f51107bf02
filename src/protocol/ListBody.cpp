/*
 * Walks the top level of a message's wire form once and sorts its fields: entries of the chosen
 * list are noted by offset and size, and the bytes of other fields are copied to `head`, which is
 * then a smaller message of the same type. After a false result the split may be partly filled and
 * must be dropped.
 */
#include "protocol/ListBody.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <limits>

namespace lantern {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::internal::WireFormatLite;

// The stream borrows the bytes and counts from their start, so its positions serve as indexes into
// them.
google::protobuf::io::CodedInputStream streamOf(std::string_view bytes) {
    return google::protobuf::io::CodedInputStream(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                  static_cast<int>(bytes.size()));
}

/// Reads whole fields up to `end`, and no further.
bool skipFields(google::protobuf::io::CodedInputStream& input, int end) {
    while (input.CurrentPosition() < end) {
        const std::uint32_t tag = input.ReadTag();
        // A zero tag means the input ended or the tag is invalid.
        if (tag == 0 || !WireFormatLite::SkipField(&input, tag)) return false;
    }
    // A last field that claims more than the entry holds carries the position past `end`, and is
    // refused here.
    return input.CurrentPosition() == end;
}

/// Reads the length of an entry and the entry, checks it, and notes where it lies.
bool takeEntry(google::protobuf::io::CodedInputStream& input, std::string_view bytes,
               const EntryDecoder& decode, ListSplit& split) {
    std::uint32_t length = 0;
    if (!input.ReadVarint32(&length)) return false;
    const int offset = input.CurrentPosition();
    // Compared with what is left, not added to the offset, so a length near 2^32 cannot wrap
    // around.
    if (length > bytes.size() - static_cast<std::size_t>(offset)) return false;
    const int size = static_cast<int>(length);
    const bool checked =
        decode ? decode(bytes.substr(offset, length)) && input.Skip(size) : skipFields(input, offset + size);
    if (checked) split.entries.push_back({static_cast<std::uint32_t>(offset), length});
    return checked;
}

}  // namespace

bool hasOnlyPlainFields(const google::protobuf::Descriptor& type) {
    for (int index = 0; index < type.field_count(); ++index) {
        const FieldDescriptor& field = *type.field(index);
        if (field.is_required() || field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) return false;
    }
    return true;
}

bool splitList(std::string_view bytes, int listField, ListSplit& split, const EntryDecoder& decode) {
    // The stream counts in int.
    if (bytes.size() > std::numeric_limits<int>::max()) return false;
    const int size = static_cast<int>(bytes.size());
    google::protobuf::io::CodedInputStream input = streamOf(bytes);
    while (input.CurrentPosition() < size) {
        // Taken before the tag, so that `head` receives the tag along with its value.
        const int fieldStart = input.CurrentPosition();
        const std::uint32_t tag = input.ReadTag();
        if (tag == 0) return false;
        const bool isListEntry =
            WireFormatLite::GetTagFieldNumber(tag) == listField &&
            WireFormatLite::GetTagWireType(tag) == WireFormatLite::WIRETYPE_LENGTH_DELIMITED;
        if (!isListEntry) {
            if (!WireFormatLite::SkipField(&input, tag)) return false;
            split.head.append(bytes.substr(fieldStart, input.CurrentPosition() - fieldStart));
            continue;
        }
        if (!takeEntry(input, bytes, decode, split)) return false;
    }
    return true;
}

}  // namespace lantern
