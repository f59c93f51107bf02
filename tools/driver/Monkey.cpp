#include "tools/driver/Monkey.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "app/constant/Build_Cate.h"
#include "app/models/guide/GuideMgr.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/InputRouter.h"
#include "engine/Keyboard.h"
#include "framework/ui/UIScrollViewExForMap.h"
#include "tools/driver/Mishaps.h"
#include "tools/driver/Session.h"
#include "tools/driver/Words.h"
#include "tools/driver/gameState.h"
#include "tools/driver/redrawCheck.h"

namespace lantern::driver {
namespace {

constexpr std::array phrases{"7", "0",    "-1",    "99999999999999999999", "Moss",
                             " ", "苔藓", "مدينة", "%s {0} '\"\\",         "a\nb"};
constexpr std::array screenEndings{"Scene", "Controller", "Window"};
/// Lists and maps take the touches for these.
constexpr std::array tappedThroughOthers{"building_", "plot_",   "row_",     "troop_", "prayer_site",
                                         "block_",    "my_city", "my_squad", "squad"};
/// What stands on the world map is named by its tile. The tiles count as one control, or the monkey, always
/// finding one it has not touched, would never leave the map.
constexpr std::string_view worldBlock = "block_";
constexpr int longestDrag = 400;
constexpr double blindShare = 0.05;
constexpr double drawnShare = 0.01;
constexpr double boredShare = 0.08;
constexpr double roamingShare = 0.4;
/// When all that shows has been touched, a list may hide what has not.
constexpr double searchingShare = 0.3;
/// Far enough to bring a long menu's last rows into sight in one or two turns.
constexpr int longestSearch = 16;
constexpr double downwardShare = 0.75;

constexpr int tapsBetweenProofs = 250;
/// Enough to sit out every time limit and to get through the tutorial.
constexpr int mostEscapeAttempts = 200;

/// Something that can be tapped, and how much the monkey wants to.
struct Lure {
    const Sighting* sighting;
    std::size_t identity;
    double urge;
};

bool invitesTap(const Node& node) {
    const auto isNamed = [&](const char* start) { return node.name().starts_with(start); };
    return node.isTouchEnabled() || std::ranges::any_of(tappedThroughOthers, isNamed);
}

std::string_view kindOf(const Node& node) {
    const std::string_view name = node.name();
    return name.starts_with(worldBlock) ? worldBlock : name;
}

/// A map clips what stands on it as well.
bool isInList(const Sighting& sighting) {
    return sighting.clipper && !dynamic_cast<const UIScrollViewExForMap*>(sighting.clipper);
}

/// A recycled row comes back into sight with other words, and leads elsewhere: what a control in a list and
/// its neighbours say is part of it. Not their digits, or a countdown would be new at every tick.
std::size_t wordsBeside(const Node& control) {
    const Node& row = control.parent() ? *control.parent() : control;
    std::size_t words = 0;
    for (const NodePtr& child : row.children()) {
        std::optional<std::string> text = child->shownText();
        if (!text) continue;
        std::erase_if(*text, [](char c) { return c >= '0' && c <= '9'; });
        words = words * 31 + std::hash<std::string>()(*text);
    }
    return words;
}

std::size_t identityOf(const Sighting& sighting) {
    const Node& control = *sighting.node;
    std::size_t identity = isInList(sighting) ? wordsBeside(control) : 0;
    for (const Node* node = &control; node; node = node->parent()) {
        identity = identity * 31 + std::hash<std::string_view>()(kindOf(*node));
        identity = identity * 31 + static_cast<std::size_t>(placeAmongNamesakes(*node));
    }
    return identity;
}

}  // namespace

Monkey::Monkey(Session& session, std::uint64_t seed, Mishaps* mishaps)
    : session_(session), hand_(session), random_(seed), mishaps_(mishaps) {}

void Monkey::play(std::int64_t taps) {
    while (taps > 0) {
        // What a mishap shows may be gone after the next move, such as the scene of logging in again.
        if (mishaps_ && mishaps_->threaten()) noteScreens(session_.survey());
        if (makeMove() && --taps % tapsBetweenProofs == 0 && isInGame()) proveInputIsFree();
    }
    noteScreens(session_.survey());
}

bool Monkey::makeMove() {
    if (engine().keyboard().focusedField()) typeSomething();
    if (random_.fraction() < drawnShare) drawAndCheck(session_);
    moveOn();
    const Survey survey = session_.survey();
    noteScreens(survey);
    const Aim aim = pickPoint(survey);
    const Vec2 point = aim.point;
    if (aim.touchedBefore && isScreenOpen() && random_.fraction() < searchingShare) {
        search(survey, point);
        return false;
    }

    const auto percent = random_.between(1, 100);
    if (percent <= 72) {
        hand_.tapAt(point);
    } else if (percent <= 84) {
        // Too quick for the click to land, so that the next move falls between a tap and its effect.
        engine().input().touchDown(point);
        engine().input().touchUp(point);
        session_.playFrame();
    } else if (percent <= 92) {
        hand_.dragFrom(point, anyOffset());
    } else if (percent <= 95) {
        hand_.wheelAt(point, double(random_.between(-5, 5)));
    } else if (percent <= 98) {
        engine().input().pressKey(Key::Back);
        session_.playFrame();
    } else {
        session_.wait(double(random_.between(1, 5)));
    }
    if (engine().quitRequested()) session_.restart();
    return percent <= 84;
}

/// Or else it would spend its life in the first long list, and in the corner of the city where it began.
void Monkey::moveOn() {
    if (isScreenOpen() && random_.fraction() < boredShare) {
        engine().input().pressKey(Key::Back);
        hand_.awaitEffect();
    }
    if (isInGame() && !isScreenOpen() && random_.fraction() < roamingShare)
        hand_.dragFrom(screenSize().center(), anyOffset());
}

Vec2 Monkey::anyOffset() {
    return {random_.between(-longestDrag, longestDrag), random_.between(-longestDrag, longestDrag)};
}

Monkey::Aim Monkey::pickPoint(const Survey& survey) {
    std::vector<Lure> lures;
    for (const Sighting& sighting : survey.sightings()) {
        if (!invitesTap(*sighting.node)) continue;
        const std::size_t identity = identityOf(sighting);
        lures.push_back({&sighting, identity, random_.fraction() / (1 + timesTouched_[identity])});
    }
    if (random_.fraction() < blindShare) lures.clear();
    std::ranges::stable_sort(lures, std::greater(), &Lure::urge);

    for (const Lure& lure : lures) {
        const Vec2 center = lure.sighting->shownBox().center();
        if (survey.coverOf(*lure.sighting, center)) continue;
        logInfo("monkey: aims at {}", describe(*lure.sighting->node));
        return {center, timesTouched_[lure.identity]++ > 0};
    }
    return {screenSize().at({random_.fraction(), random_.fraction()}), true};
}

void Monkey::search(const Survey& survey, Vec2 aimed) {
    std::vector<Vec2> lists;
    for (const Sighting& sighting : survey.sightings())
        if (isInList(sighting) && invitesTap(*sighting.node)) lists.push_back(sighting.clip.center());
    const Vec2 point = lists.empty() ? aimed : lists[std::size_t(random_.between(0, std::ssize(lists) - 1))];
    // A list opens at its top, so most of what it hides lies below.
    const auto steps = random_.between(1, longestSearch);
    hand_.wheelAt(point, double(random_.fraction() < downwardShare ? -steps : steps));
}

void Monkey::typeSomething() {
    engine().keyboard().type(phrases[std::size_t(random_.between(0, phrases.size() - 1))]);
    engine().keyboard().press(random_.fraction() < 0.5 ? EditKey::Return : EditKey::Backspace);
}

void Monkey::noteScreens(const Survey& survey) {
    for (const Sighting& sighting : survey.sightings()) {
        const Node& node = *sighting.node;
        if (node.children().empty() || !typesSeen_.emplace(typeid(node)).second) continue;
        const std::string type = typeName(node);
        for (const char* ending : screenEndings)
            if (type.ends_with(ending)) screens_.insert(type);
    }
}

void Monkey::proveInputIsFree() {
    std::optional<std::string> obstacle;
    for (int attempt = 0; attempt < mostEscapeAttempts; ++attempt) {
        if (mishaps_) mishaps_->relent();
        obstacle = tryBarAndMap();
        if (!obstacle) return;

        // Only the back key while a screen or the world is open: a tap would as soon lead deeper. A guide
        // holds the player until it is followed, and the back key with it, so there it takes a tap where it
        // points.
        const bool guided = sharedMgr<GuideMgr>().InGuide();
        if (!guided && (isScreenOpen() || isWorldShown())) engine().input().pressKey(Key::Back);
        session_.wait(1);
        if (guided || !isScreenOpen() || attempt % 4 == 3) makeMove();
    }
    throw Failure("input stays blocked: " + *obstacle);
}

std::optional<std::string> Monkey::tryBarAndMap() {
    const Target items("btn_items", {});
    const Target castle(fmt::format("building_{}", Build_Cate::Build_Castle), {});

    const Survey survey = session_.survey();
    const auto button = items.find(survey);
    if (!button || !survey.reachablePoint(*button)) return "there is no way back to the city";
    try {
        openAndClose(items);
        hand_.scrollTo(Target("city", {}), castle);
        openAndClose(castle);
        return std::nullopt;
    } catch (const LoggedProblem&) {
        throw;
    } catch (const Failure& failure) {
        return failure.what();
    }
}

void Monkey::openAndClose(const Target& door) {
    hand_.tap(door);
    if (!session_.waitFor(isScreenOpen, 2)) throw Failure(door.word() + " opens nothing");
    session_.wait(1);
    engine().input().pressKey(Key::Back);
    hand_.awaitEffect();
    if (isScreenOpen()) throw Failure("the back key does not close what " + door.word() + " opened");
}

}  // namespace lantern::driver
