/*
 * Decides from the times of earlier sends whether another may go, trimming the list as it does.
 */
#include "sandbox/Pace.h"

#include <algorithm>

namespace lantern::sandbox {

bool keepsPace(google::protobuf::RepeatedField<std::int64_t>& sent, std::int64_t now, const Pace& pace) {
    const auto stale = std::ranges::find_if(sent, [&](std::int64_t at) { return at > now - pace.window; });
    sent.erase(sent.begin(), stale);
    if (!sent.empty() && now < sent[sent.size() - 1] + pace.spacing) return false;
    if (sent.size() >= pace.most) return false;
    // A refused attempt is not recorded, so it delays nothing.
    sent.Add(now);
    return true;
}

}  // namespace lantern::sandbox
