/*
 * Walks a figure to and fro for as long as its node lives. The constructor picks a kind and joins
 * two legs, there and back, into one endless action. The movement runs on this node and the frames
 * run on the child figure_, so a leg can change the animation without disturbing the walk. The
 * shadow, not the figure, takes the touches.
 */
#include "app/views/city/MainCityAnime.h"

#include <fmt/core.h>

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "app/util/view/effects.h"
#include "app/util/view/sounds.h"
#include "engine/FrameAnimation.h"
#include "engine/Sprite.h"

namespace lantern {

// The name begins the names of the frames, and the one frame count serves every activity of the
// kind.
struct MainCityAnime::Kind {
    std::string_view name;
    int frames;
    std::string_view sound;
    bool isAnimal = false;
    bool grazes = false;
};

namespace {

using Kind = MainCityAnime::Kind;

constexpr Kind soldier{"soldier", 11, Sound::SOLDIER};
constexpr std::array<Kind, 5> people{{{"mana", 7, Sound::FARMER},
                                      {"manb", 10, Sound::MAN},
                                      soldier,
                                      {"womana", 10, Sound::WOMEN},
                                      {"womanb", 10, Sound::WOMEN}}};
constexpr std::array<Kind, 2> animals{
    {{.name = "cow", .frames = 10, .sound = Sound::CATTLE, .isAnimal = true},
     {.name = "sheep", .frames = 16, .sound = Sound::SHEEP, .isAnimal = true, .grazes = true}}};

// Points a second.
constexpr double peopleSpeed = 10;
constexpr double animalSpeed = 5;

constexpr double restSeconds = 3;
constexpr double frameSeconds = 0.2;
constexpr double animalFrameSeconds = 0.15;
/// A figure's feet are in the middle of its frame.
constexpr Vec2 feet{0, 35};

// The reference points into constants that last as long as the program, which is why a figure can
// keep it in kind_.
const Kind& anyOf(std::span<const Kind> kinds) {
    return kinds[randomIndex(int(kinds.size()), 1).front() - 1];
}

const Kind& kindFor(AnimeType type) {
    if (type == AnimeType::duilie) return soldier;
    return type == AnimeType::people ? anyOf(people) : anyOf(animals);
}

// A cow's walk, for example, asks for 10 frames named from "cow_walk_".
std::vector<SpriteFrame> framesOf(const Kind& kind, std::string_view activity) {
    return numberedFrames(fmt::format("{}_{}_", kind.name, activity), kind.frames);
}

// Animals have one walk for both directions, while people have one set of frames for coming down
// the screen and another for going up.
FrameAnimation walking(const Kind& kind, bool towardsViewer) {
    if (kind.isAnimal) return {framesOf(kind, "walk"), animalFrameSeconds};
    return {framesOf(kind, towardsViewer ? "fi" : "bi"), frameSeconds};
}

// A kind that does not graze stands still on the first frame of its walk, so it keeps facing the
// way it came. The sheep's 16 frames at 0.2 seconds take 3.2, so the rest of 3 seconds ends just
// before the first round of eating does.
FrameAnimation resting(const Kind& kind, const FrameAnimation& walk) {
    if (kind.grazes) return {framesOf(kind, "eat"), frameSeconds};
    return {{walk.frames.front()}, restSeconds};
}

}  // namespace

MainCityAnime::MainCityAnime(const WalkerRoute& route, AnimeType type) : kind_(kindFor(type)) {
    setName(std::string(kind_.name));
    setPosition(route.startPos);
    addShadow();
    figure_ = &add<Sprite>();
    figure_->setAnchorPoint(anchor::bottom);
    runAction(forever(sequence(leg(route.startPos, route.endPos), leg(route.endPos, route.startPos))));
}

void MainCityAnime::addShadow() {
    auto& shadow = add<Sprite>("shadow.png");
    shadow.setPosition(feet);
    shadow.setSwallowsTouches(false);
    shadow.setTouchHandler([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Ended) playSoundDeffect(kind_.sound);
        return true;
    });
}

/// The walk from one end to the other, and the rest after it.
Action MainCityAnime::leg(Vec2 from, Vec2 to) {
    // The art faces left.
    const auto showing = [this, mirrored = to.x > from.x](const FrameAnimation& animation) {
        return call([this, mirrored, first = animation.frames.front(), loop = forever(animate(animation))] {
            // The old loop is endless and would go on beside the new one if it were not stopped.
            figure_->stopAllActions();
            figure_->setFlipX(mirrored);
            figure_->setFrame(first);
            figure_->runAction(loop);
        });
    };
    const FrameAnimation walk = walking(kind_, to.y < from.y);
    // A way of 100 points takes a person 10 seconds and an animal 20.
    const double seconds = getPosDistance(from, to) / (kind_.isAnimal ? animalSpeed : peopleSpeed);
    return sequence(showing(walk), moveTo(seconds, to), showing(resting(kind_, walk)), delay(restSeconds));
}

}  // namespace lantern
