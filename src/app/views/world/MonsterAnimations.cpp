/*
 * Builds monster animations from numbered pictures and plays them on sprites. load stores a
 * finished animation in the picture cache under a name made from ID and state, and play looks up
 * that same name, so load has to come first.
 */
#include "app/views/world/MonsterAnimations.h"

#include <fmt/core.h>

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "app/config/world/WorldMapLT.h"
#include "app/models/ModuleMgr.h"
#include "engine/Engine.h"
#include "engine/PictureCache.h"
#include "engine/Sprite.h"

namespace lantern::MonsterAnimations {
namespace {

constexpr double frameSeconds = 0.1;

std::string cacheName(std::string_view monsterID, Status status) {
    return fmt::format("{}animation{}", monsterID, status == Status::attack ? "_attack" : "");
}

std::string frameName(std::string_view monsterID, Status status, int number) {
    return fmt::format("{}_{:02d}{}.png", monsterID, number, status == Status::attack ? "_attack" : "");
}

// Empty when the ID does not start with a number, the table has no row, or the state has no
// frames.
std::optional<std::pair<int, int>> framesOf(std::string_view monsterID, Status status) {
    int id = 0;
    if (std::from_chars(monsterID.data(), monsterID.data() + monsterID.size(), id).ec != std::errc())
        return {};
    const MonsterAnimationRow* row = lookup<WorldMapLT>().findAnimation(id);
    if (!row) return {};
    const auto [begin, number] = status == Status::attack ? std::pair{row->AttackBegin, row->AttackNumber}
                                                          : std::pair{row->IdleBegin, row->IdleNumber};
    if (number <= 0) return {};
    return std::pair{begin, number};
}

}  // namespace

void load(std::string_view monsterID, Status status) {
    PictureCache& pictures = engine().pictures();
    const std::string name = cacheName(monsterID, status);
    if (pictures.animation(name)) return;
    const auto frames = framesOf(monsterID, status);
    if (!frames) return;
    const auto [begin, number] = *frames;
    FrameAnimation animation{.secondsPerFrame = frameSeconds};
    for (int step = 0; step < number; ++step) {
        int frame = begin + step;
        // Frames count from 1 and wrap past the last: beginning at 6 with 8 frames gives 6, 7, 8,
        // then 1 to 5.
        if (frame > number) frame -= number;
        const std::string picture = frameName(monsterID, status, frame);
        // One missing picture drops the whole animation. Nothing is cached, so a later load tries
        // again.
        if (!pictures.hasPicture(picture)) return;
        animation.frames.push_back(pictures.picture(picture));
    }
    pictures.addAnimation(name, std::move(animation));
}

void play(Sprite& sprite, std::string_view monsterID, Status status, bool flipped) {
    const FrameAnimation* animation = engine().pictures().animation(cacheName(monsterID, status));
    if (!animation) return;
    // Ends the loop already running, which would otherwise go on changing frames alongside the new
    // one. It stops the sprite's other actions too.
    sprite.stopAllActions();
    if (status == Status::attack) sprite.setFlipX(flipped);
    sprite.runAction(forever(animate(*animation)));
}

}  // namespace lantern::MonsterAnimations
