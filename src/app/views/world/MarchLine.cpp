/*
 * Draws one march as a clipped strip of moving arrows with a squad on top. setUp builds the arrows
 * first, then the squad, since walk moves the squad and recolour tints the arrows. The arrows, the
 * halting point and the squad's pace all derive from the two ends and the march's time info. A
 * change to the owner's or target's record, or a new target player, leads back to recolour.
 */
#include "app/views/world/MarchLine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/constant/macros.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/views/world/MapArmyAnimationLayer.h"
#include "app/views/world/mapRelation.h"
#include "engine/ClipNode.h"
#include "engine/SpriteBatch.h"

namespace lantern {
namespace {

constexpr double dotSpacing = 18;
constexpr int leadSteps = 5;
constexpr int extraDots = 10;
constexpr double crawlPace = 15;
constexpr double shortestCrawl = 1;
constexpr double longestCrawl = 5;
constexpr double attackSeconds = 5;
constexpr double thinnest = 10;
constexpr int squadOrder = 999;
/// Near either end, where a city writes its lord's name, the squad's name would say it twice.
constexpr double nameClearance = 100;

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

/// A line narrower than 10 points gets a margin that makes it so.
double margin(double extent) {
    return extent < thinnest ? thinnest - extent : 0;
}

// An alliance ID of 0 is ruled out, or two players without an alliance would count as allies. A
// null record shares nothing.
bool sharesAlliance(const OtherMgr::PlayerRecord* record) {
    const std::optional<int> own = sharedMgr<AllianceBaseMgr>().GetAllianceID();
    return own && *own != 0 && record && record->aid() == *own;
}

}  // namespace

MarchLine::MarchLine(MarchRecord march, Ends ends, bool attacks, std::optional<int> targetPlayer)
    : march_(std::move(march)), ends_(ends), attacks_(attacks), targetPlayer_(targetPlayer) {}

// Rounds down, so 100 points give 5 dots, and ends less than 18 points apart give 0. Callers
// divide by the count and must test for 0 first.
int MarchLine::dotCount(Ends ends) {
    return static_cast<int>(std::floor((ends.target - ends.out).length() / dotSpacing));
}

void MarchLine::setUp() {
    setName("march_line");
    addDots();
    squad_ = &addChild(make<MapArmyAnimationLayer>(ends_.target, ends_.out, march_), squadOrder);
    walk();
    recolour();
    // An empty targetPlayer_ equals no ID, so a march without a target player reacts to its owner
    // alone.
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent& event) {
        if (event.type != OperateType::CHANGE) return;
        if (event.PlayerID == march_.armyInfo.playerID || event.PlayerID == targetPlayer_) recolour();
    });
}

void MarchLine::addDots() {
    const int count = dotCount(ends_);
    if (count == 0) return;
    // Dividing by the rounded count stretches the spacing until the last step lands on the target:
    // 100 points with 5 dots make steps of 20.
    const Vec2 step = (ends_.target - ends_.out) * (1.0 / count);
    const Vec2 lead = step * leadSteps;
    const Vec2 first = ends_.out - lead;
    const Vec2 extent{std::abs(ends_.target.x - ends_.out.x), std::abs(ends_.target.y - ends_.out.y)};
    // A level or upright line has no extent on one axis, and without this room its clip would have
    // no area to show arrows in.
    const Vec2 room{margin(extent.x), margin(extent.y)};
    const Vec2 corner{std::min(ends_.out.x, ends_.target.x) - room.x / 2,
                      std::min(ends_.out.y, ends_.target.y) - room.y / 2};
    auto& clip = add<ClipNode>(Rect(corner, Size{extent.x + 2 * room.x, extent.y + 2 * room.y}));

    dots_ = &clip.add<SpriteBatch>("dispatch_arrow.png");
    // The vertical case is split off because it would divide by zero.
    const double slope =
        ends_.target.x != ends_.out.x
            ? degrees(std::atan((ends_.target.y - ends_.out.y) / (ends_.target.x - ends_.out.x)))
            : (ends_.target.y > ends_.out.y ? 90 : -90);
    // atan covers only half a circle, so a target to the left needs another 180 degrees. Up and
    // right at 45 degrees gives -45, up and left gives 225.
    const double turn = ends_.target.x >= ends_.out.x ? -slope : 180 - slope;
    // The row runs from four steps before the start to five past the target, so arrows can slide
    // in while the clip hides the surplus.
    for (int k = 1; k <= count + extraDots; ++k)
        dots_->addCopy(first + step * k, turn);

    const double speed =
        (ends_.target - ends_.out).length() / std::max<double>(1, march_.timeInfo->interval());
    // The time for one shift of five steps. A march of 300 points in 60 seconds covers 5 a second,
    // so the shift takes 15 / 5 = 3 seconds; faster marches creep faster, down to 1 second.
    const double crawl = std::clamp(crawlPace / speed, shortestCrawl, longestCrawl);
    // The jump back is a whole number of steps, so the arrows land on places others held and the
    // flow looks unbroken.
    dots_->runAction(forever(sequence(moveBy(crawl, lead), moveBy(0, -lead))));
}

void MarchLine::walk() {
    const double interval = std::max(0.0, static_cast<double>(march_.timeInfo->interval()));
    // interval is raised to 0 beforehand because clamp needs its upper bound no lower than its
    // lower one.
    const double remaining = std::clamp(static_cast<double>(march_.timeInfo->remaining()), 0.0, interval);
    // The part of the way still ahead: 15 of 60 seconds left puts the squad three quarters along.
    const double share = interval > 0 ? remaining / interval : 0;
    squad_->setPosition(ends_.target - (ends_.target - ends_.out) * share);
    const double walking = std::max(0.0, remaining - attackSeconds);

    const auto end = call([this] {
        // The handler is moved out first, so it lives through its own call even if it sets
        // another. It runs before removeSelf, while the line still exists.
        if (auto ended = std::move(ended_)) ended();
        removeSelf();
    });
    const int count = dotCount(ends_);
    if (attacks_ && count > 0) {
        const Vec2 step = (ends_.target - ends_.out) * (1.0 / count);
        // The squad halts one and a quarter steps before the target, 25 points when a step is 20.
        const Vec2 halt = ends_.target - step * (leadSteps / 4.0);
        showNameAwayFromEnds(halt, walking);
        squad_->runAction(sequence(moveTo(walking, halt), call([this] { squad_->playAttack(); })));
        runAction(sequence(delay(walking + attackSeconds), end));
    } else {
        showNameAwayFromEnds(ends_.target, walking + attackSeconds);
        squad_->runAction(moveTo(walking + attackSeconds, ends_.target));
        runAction(sequence(delay(walking + attackSeconds), end));
    }
}

// Must run after the squad is placed, as it measures from its present position. On a 400 point
// line walked from the start in 40 seconds, the name appears after 10 seconds and goes after 30. A
// line under 200 points never shows it.
void MarchLine::showNameAwayFromEnds(Vec2 stop, double seconds) {
    const double length = (ends_.target - ends_.out).length();
    const double from = (squad_->position() - ends_.out).length();
    const double to = (stop - ends_.out).length();
    const double first = nameClearance;
    const double last = length - nameClearance;
    squad_->showName(from >= first && from <= last);
    // Past this test the distance and the time are both positive, so the pace can be divided by.
    if (seconds <= 0 || to <= from || last < first) return;
    const double pace = (to - from) / seconds;
    const auto showAt = [&](double distance, bool shown) {
        squad_->runAction(
            sequence(delay((distance - from) / pace), call([this, shown] { squad_->showName(shown); })));
    };
    if (from < first && first <= to) showAt(first, true);
    if (from <= last && last < to) showAt(last, false);
}

void MarchLine::setTargetPlayerID(int playerID) {
    targetPlayer_ = playerID;
    recolour();
}

// The first match wins: the player's own march is green, an ally's blue, one aimed at the player
// or an ally red, the rest white. Without arrows there is nothing to tint.
void MarchLine::recolour() {
    if (!dots_) return;
    auto& others = sharedMgr<OtherMgr>();
    const int owner = march_.armyInfo.playerID;
    Color colour = macros::COLOR_WHITE;
    if (isOwn(owner)) {
        colour = macros::COLOR_ARROW_GREEN;
    } else if (sharesAlliance(owner > 0 ? others.GetPlayerData(owner) : nullptr)) {
        colour = macros::COLOR_ARROW_BLUE;
    } else if (targetPlayer_ && *targetPlayer_ > 0 &&
               (isOwn(*targetPlayer_) || sharesAlliance(others.GetPlayerData(*targetPlayer_)))) {
        colour = macros::COLOR_ARROW_RED;
    }
    dots_->setColor(colour);
}

}  // namespace lantern
