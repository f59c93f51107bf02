#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lantern {

/// Plays effects as the player's settings allow. One that is asked for again within the same second of the
/// clock is dropped, so that a burst of rewards rings once.
class SoundPlayer {
public:
    void playEffect(std::string_view key, bool loops = false);

private:
    std::string lastKey_;
    std::int64_t lastSecond_ = 0;
};

}  // namespace lantern
