#include "protocol/ListBody.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <limits>

namespace lantern {

bool splitList(std::string_view bytes, int listField, ListSplit& split,
               const std::function<bool(std::string_view entry)>& isEntry) {
    using google::protobuf::internal::WireFormatLite;
    if (bytes.size() > std::numeric_limits<int>::max()) return false;
    const int size = static_cast<int>(bytes.size());
    google::protobuf::io::CodedInputStream input(reinterpret_cast<const std::uint8_t*>(bytes.data()), size);
    while (input.CurrentPosition() < size) {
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
        std::uint32_t length = 0;
        if (!input.ReadVarint32(&length)) return false;
        const int offset = input.CurrentPosition();
        if (length > static_cast<std::uint32_t>(size - offset)) return false;
        if (!isEntry(bytes.substr(offset, length))) return false;
        input.Skip(static_cast<int>(length));
        split.entries.push_back({static_cast<std::uint32_t>(offset), length});
    }
    return true;
}

}  // namespace lantern
