#pragma once

#include <cstdint>
#include <map>

#include "protocol/proto/SingleDataPB.pb.h"

namespace lantern {

/// Id → amount, as messages carry it.
using Pairs = google::protobuf::RepeatedPtrField<tutorial::SingleDataPB>;

inline tutorial::SingleDataPB toPair(int id, std::int64_t amount) {
    tutorial::SingleDataPB pair;
    pair.set_key(id);
    pair.set_value(amount);
    return pair;
}

inline Pairs toPairs(const std::map<int, std::int64_t>& amounts) {
    Pairs pairs;
    for (const auto& [id, amount] : amounts)
        pairs.Add(toPair(id, amount));
    return pairs;
}

/// Of a repeated id the later amount counts.
inline std::map<int, std::int64_t> toAmounts(const Pairs& pairs) {
    std::map<int, std::int64_t> amounts;
    for (const tutorial::SingleDataPB& pair : pairs)
        amounts[pair.key()] = pair.value();
    return amounts;
}

}  // namespace lantern
