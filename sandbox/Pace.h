#pragma once

#include <google/protobuf/repeated_field.h>

#include <cstdint>

namespace lantern::sandbox {

/// How often a player may send what other players receive: no sooner than `spacing` seconds after the one
/// before, and no more than `most` within any `window` seconds.
struct Pace {
    std::int64_t spacing = 0;
    int most = 0;
    std::int64_t window = 0;
};

/// Whether one more may go at `now`, given when those before went, the oldest first. Forgets the times that
/// have left the window, and keeps `now` among them when it may.
bool keepsPace(google::protobuf::RepeatedField<std::int64_t>& sent, std::int64_t now, const Pace& pace);

}  // namespace lantern::sandbox
