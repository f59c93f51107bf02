#include "tools/driver/Monkey.h"

#include <array>
#include <vector>

#include "engine/Engine.h"
#include "engine/InputRouter.h"
#include "engine/Keyboard.h"
#include "tools/driver/Session.h"

namespace lantern::driver {
namespace {

constexpr std::array phrases{"7", "0",    "-1",    "99999999999999999999", "Moss",
                             " ", "苔藓", "مدينة", "%s {0} '\"\\",         "a\nb"};
constexpr std::array screenEndings{"Scene", "Controller", "Window"};
constexpr int longestDrag = 400;
constexpr double blindShare = 0.1;

}  // namespace

void Monkey::play(std::int64_t taps) {
    while (taps > 0) {
        if (makeMove()) --taps;
        if (engine().quitRequested()) session_.restart();
    }
    noteScreens(session_.survey());
}

bool Monkey::makeMove() {
    if (engine().keyboard().focusedField()) typeSomething();
    const Survey survey = session_.survey();
    noteScreens(survey);
    const Vec2 point = pickPoint(survey);

    const auto percent = random_.between(1, 100);
    if (percent <= 70) {
        hand_.tapAt(point);
    } else if (percent <= 78) {
        // Too quick for the click to land, so that the next move falls between a tap and its effect.
        engine().input().touchDown(point);
        engine().input().touchUp(point);
        session_.playFrame();
    } else if (percent <= 88) {
        hand_.dragFrom(
            point, {random_.between(-longestDrag, longestDrag), random_.between(-longestDrag, longestDrag)});
    } else if (percent <= 91) {
        hand_.wheelAt(point, double(random_.between(-5, 5)));
    } else if (percent <= 95) {
        engine().input().pressKey(Key::Back);
        session_.playFrame();
    } else {
        session_.wait(double(random_.between(1, 5)));
    }
    return percent <= 78;
}

Vec2 Monkey::pickPoint(const Survey& survey) {
    std::vector<Vec2> inviting;
    for (const Sighting& sighting : survey.sightings()) {
        const Vec2 center = sighting.shownBox().center();
        if (sighting.node->isTouchEnabled() && !survey.coverOf(sighting, center)) inviting.push_back(center);
    }
    if (inviting.empty() || random_.fraction() < blindShare)
        return screenSize().at({random_.fraction(), random_.fraction()});
    return inviting[std::size_t(random_.between(0, std::ssize(inviting) - 1))];
}

void Monkey::typeSomething() {
    engine().keyboard().type(phrases[std::size_t(random_.between(0, phrases.size() - 1))]);
    engine().keyboard().press(random_.fraction() < 0.5 ? EditKey::Return : EditKey::Backspace);
}

void Monkey::noteScreens(const Survey& survey) {
    for (const Sighting& sighting : survey.sightings()) {
        if (sighting.node->children().empty()) continue;
        const std::string type = typeName(*sighting.node);
        for (const char* ending : screenEndings)
            if (type.ends_with(ending)) screens_.insert(type);
    }
}

}  // namespace lantern::driver
