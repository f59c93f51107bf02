#include "tools/driver/ButtonSweep.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <map>
#include <ostream>
#include <ranges>
#include <set>
#include <span>
#include <vector>

#include "app/controllers/Stage.h"
#include "app/views/main/MainLayer.h"
#include "engine/Engine.h"
#include "engine/InputRouter.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "framework/ui/UIButton.h"
#include "sandbox/Sandbox.h"
#include "tools/driver/Session.h"
#include "tools/driver/Words.h"
#include "tools/driver/gameState.h"
#include "tools/driver/screenTour.h"

namespace lantern::driver {
namespace {

/// Long enough for a window to slide in and for a request to be answered.
constexpr double settlingSeconds = 1;
/// Long enough for a spin or a flight of rewards that the last tap began.
constexpr double lingeringSeconds = 10;
/// The rows of a long list do one thing each; a few of them show it.
constexpr int mostNamesakes = 2;
constexpr std::size_t changesShown = 3;
/// What a node without a name is called.
constexpr std::string_view unnamed = "unknow node";

/// A button that is meant to change nothing that shows, and why.
struct MeantSilence {
    /// A part of the way to it: the screen's name in the tour, the paths of the buttons tapped on the way,
    /// and its own path, which holds the classes of the screens round it, each followed by " > ".
    std::string_view within;
    std::string_view button;  ///< The end of the button's path.
    std::string_view reason;
};

constexpr std::array meantSilences{
    MeantSilence{"RecipesBaseController", "btn_rate_1",
                 "shows the common quality, which the recipe opens on"},
    MeantSilence{"gold offers > ", "panel_bar/btn_recharge", "opens the gold offers, which are open"},
    MeantSilence{"btn_recharge > ", "panel_bar/btn_recharge", "opens the gold offers, which are open"},
    MeantSilence{"EquipInfoViewController", "btn_card", "chooses the card that is chosen and framed already"},
    MeantSilence{"WorldHeaderLayer", "/btn_my",
                 "brings the player's city to the middle, where the map opens"},
    MeantSilence{"DialogOtherCell", "btn_translate",
                 "a line in the player's own language translates to itself"},
};

const MeantSilence* meantSilence(std::string_view screen, const std::vector<std::string>& way) {
    const std::string context = fmt::format("{} > {} > ", screen, fmt::join(way, " > "));
    for (const MeantSilence& silence : meantSilences)
        if (context.find(silence.within) != std::string::npos && way.back().ends_with(silence.button))
            return &silence;
    return nullptr;
}

/// The way from the scene to the node, by names and places among namesakes: it holds from one opening of a
/// screen to the next.
std::string pathOf(const Node& node) {
    std::vector<std::string> steps;
    for (const Node* step = &node; step->parent(); step = step->parent()) {
        const std::string name = step->name().empty() ? typeName(*step) : step->name();
        const int place = placeAmongNamesakes(*step);
        steps.push_back(place == 0 ? name : fmt::format("{}#{}", name, place + 1));
    }
    std::ranges::reverse(steps);
    return fmt::format("{}", fmt::join(steps, "/"));
}

/// The named steps of the path after the screen's own: what a player would recognise.
std::string shortName(const std::string& path) {
    std::vector<std::string_view> named;
    for (const auto step : std::views::split(std::string_view(path), '/')) {
        const std::string_view name(step.begin(), step.end());
        if (name.starts_with(unnamed) || std::isupper(static_cast<unsigned char>(name.front()))) continue;
        named.push_back(name);
    }
    return fmt::format("{}", fmt::join(named, "/"));
}

bool isMoving(const Node& node) {
    for (const Node* step = &node; step; step = step->parent())
        if (step->hasActions()) return true;
    return false;
}

bool isOnMap(const Node& node) {
    for (const Node* step = &node; step; step = step->parent())
        if (step->name() == "city" || step->name() == "world") return true;
    return false;
}

/// How each visible node looks, by its path.
using Look = std::map<std::string, std::string>;

Look lookOf(const Survey& survey) {
    Look look;
    for (const Sighting& sighting : survey.sightings()) {
        const Node& node = *sighting.node;
        // The city's walkers and the world's marches go their own way, whatever is tapped.
        if (isOnMap(node)) continue;
        std::string seen = node.shownText().value_or("");
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) seen += " [" + sprite->image() + "]";
        if (const auto* button = dynamic_cast<const UIButton*>(&node))
            seen += button->isButtonEnabled() ? " enabled" : " disabled";
        // What moves by itself gives away nothing by its place.
        if (!isMoving(node)) {
            const Rect box = sighting.shownBox();
            seen += fmt::format(" {:.0f},{:.0f} {:.0f}x{:.0f}", box.x, box.y, box.width, box.height);
        }
        look[pathOf(node)] += seen;
    }
    return look;
}

/// The paths whose look differs, not counting `noise`.
std::vector<std::string> changes(const Look& before, const Look& after, const std::set<std::string>& noise) {
    std::set<std::string> changed;
    for (const auto& [path, seen] : before)
        if (const auto now = after.find(path); now == after.end() || now->second != seen)
            changed.insert(path);
    for (const auto& [path, seen] : after)
        if (!before.contains(path)) changed.insert(path);
    std::vector<std::string> result;
    for (const std::string& path : changed)
        if (!noise.contains(path)) result.push_back(path);
    return result;
}

std::set<std::string> changedPaths(const Look& before, const Look& after) {
    const std::vector<std::string> all = changes(before, after, {});
    return {all.begin(), all.end()};
}

/// A tab bar shows its chosen tab under a marker, and the chosen tab has nothing more to show.
bool isChosenTab(const Survey& survey, const Sighting& button) {
    const Node* bar = button.node->parent();
    if (!bar || !bar->parent()) return false;
    bar = bar->parent();
    const Rect box = button.shownBox();
    for (const Sighting& sighting : survey.sightings()) {
        if (sighting.node->name() != "img_select" || !bar->contains(*sighting.node)) continue;
        const double middle = sighting.shownBox().center().x;
        if (middle > box.x && middle < box.x + box.width) return true;
    }
    return false;
}

/// The buttons in sight that a finger can reach.
std::vector<const Sighting*> reachableButtons(const Survey& survey) {
    std::vector<const Sighting*> buttons;
    for (const Sighting& sighting : survey.sightings())
        if (dynamic_cast<const UIButton*>(sighting.node) && survey.reachablePoint(sighting))
            buttons.push_back(&sighting);
    return buttons;
}

std::set<std::string> buttonPaths(const Survey& survey) {
    std::set<std::string> paths;
    for (const Sighting* button : reachableButtons(survey))
        paths.insert(pathOf(*button->node));
    return paths;
}

/// What lies over a button that no finger can reach, if it is there at all.
std::string coverOf(const Survey& survey, const std::string& button) {
    for (const Sighting& sighting : survey.sightings()) {
        if (pathOf(*sighting.node) != button) continue;
        const Node* cover = survey.coverOf(sighting, sighting.shownBox().center());
        return cover ? ", covered by " + describe(*cover) : ", out of reach";
    }
    return "";
}

bool enterWorld() {
    const auto main = stage().mainLayer.lock();
    return main && main->enterWorldMap();
}

const Sighting* findButton(const Survey& survey, const std::string& path) {
    for (const Sighting* button : reachableButtons(survey))
        if (pathOf(*button->node) == path) return button;
    return nullptr;
}

/// The path without the places among namesakes of its last step.
std::string kindOf(const std::string& path) {
    const auto slash = path.rfind('/');
    const auto hash = path.rfind('#');
    return hash != std::string::npos && (slash == std::string::npos || hash > slash) ? path.substr(0, hash)
                                                                                     : path;
}

bool holds(const Screen& screen, std::string_view word) {
    return screen.name.find(word) != std::string::npos;
}

/// Without words, every screen; else those whose names hold one of them.
std::vector<const Screen*> chooseScreens(const std::vector<Screen>& screens,
                                         std::span<const std::string> words) {
    // A misspelt screen would leave its buttons unswept, and the sweep would pass all the same.
    for (const std::string& word : words)
        if (std::ranges::none_of(screens, [&word](const Screen& screen) { return holds(screen, word); }))
            throw Failure(fmt::format("no screen's name holds \"{}\"", word));
    std::vector<const Screen*> chosen;
    for (const Screen& screen : screens)
        if (words.empty() ||
            std::ranges::any_of(words, [&screen](const std::string& word) { return holds(screen, word); }))
            chosen.push_back(&screen);
    return chosen;
}

}  // namespace

void ButtonSweep::returnToCity() {
    closeAll();
    for (int attempt = 0; attempt < 5 && isWorldShown(); ++attempt) {
        engine().input().pressKey(Key::Back);
        session_.wait(settlingSeconds);
    }
    const Scene* scene = engine().runningScene();
    if (scene && scene->name() == "MainScene") return;

    session_.restart();
    const Target enter("btn_enter_game", {});
    if (!session_.waitFor([&] { return enter.find(session_.survey()).has_value(); }, 60))
        throw Failure("the game does not come back after a restart");
    hand_.tap(enter);
    session_.waitFor([] { return engine().runningScene() && engine().runningScene()->name() == "MainScene"; },
                     60);
    // The offers that greet a returning player.
    session_.wait(5);
    closeAll();
}

bool ButtonSweep::reopen(const Screen& screen, std::span<const std::string> leadIn) {
    returnToCity();
    session_.wait(settlingSeconds);
    if (!screen.open()) return false;
    session_.wait(settlingSeconds);
    for (const std::string& step : leadIn) {
        const Survey survey = session_.survey();
        const Sighting* button = findButton(survey, step);
        if (!button) return false;
        hand_.tapAt(*survey.reachablePoint(*button));
        session_.wait(settlingSeconds);
    }
    return true;
}

ButtonSweep::Verdict ButtonSweep::probe(const Screen& screen, const Way& way) {
    const std::string& button = way.back();
    const std::span<const std::string> leadIn(way.begin(), way.end() - 1);
    Look first;
    Look before;
    std::optional<Sighting> found;
    std::optional<Survey> survey;
    // What the last tap began, such as a spin or a reward, may still cover the screen: the second try waits
    // it out.
    for (int attempt = 0; attempt < 2 && !found; ++attempt) {
        if (attempt > 0) session_.wait(lingeringSeconds);
        if (!reopen(screen, leadIn)) return {"the way there is gone"};
        first = lookOf(session_.survey());
        // What changes by itself in the time a tap takes does not count.
        session_.wait(settlingSeconds);
        survey.emplace(session_.survey());
        before = lookOf(*survey);
        if (const Sighting* sighting = findButton(*survey, button)) found = *sighting;
    }
    if (!found) return {"gone after a fresh opening" + coverOf(*survey, button)};
    const std::set<std::string> noise = changedPaths(first, before);
    const std::set<std::string> buttonsBefore = buttonPaths(*survey);
    Verdict verdict{.enabled = dynamic_cast<const UIButton&>(*found->node).isButtonEnabled(),
                    .chosenTab = isChosenTab(*survey, *found)};

    std::vector<std::string> asked;
    sandbox::Sandbox* server = session_.shell().sandbox();
    if (server)
        server->setFaultSource([&](std::string_view request) -> std::optional<sandbox::Fault> {
            asked.emplace_back(request);
            return std::nullopt;
        });
    hand_.tapAt(*survey->reachablePoint(*found));
    session_.wait(settlingSeconds);
    if (server) server->setFaultSource({});

    const Survey after = session_.survey();
    std::ranges::set_difference(buttonPaths(after), buttonsBefore, std::back_inserter(verdict.revealed));
    const std::vector<std::string> changed = changes(before, lookOf(after), noise);
    if (!asked.empty()) {
        verdict.text = fmt::format("asks {}, changes {} nodes", fmt::join(asked, ", "), changed.size());
    } else if (!changed.empty()) {
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < std::min(changesShown, changed.size()); ++i)
            shown.push_back(shortName(changed[i]));
        verdict.text = fmt::format("changes {} nodes: {}", changed.size(), fmt::join(shown, ", "));
    } else {
        verdict.silent = true;
        verdict.text = "silent";
    }
    if (!verdict.enabled) verdict.text = "disabled, " + verdict.text;
    return verdict;
}

void ButtonSweep::sweep(std::span<const std::string> screenWords, bool deep) {
    returnToCity();
    session_.wait(settlingSeconds);
    ofTheCity_ = buttonPaths(session_.survey());

    // The city comes first, with its bars; on every other screen they are the city's.
    std::vector<Screen> screens{{"city", [] { return true; }}, {"world map", enterWorld}};
    std::ranges::copy(screenTour(), std::back_inserter(screens));
    for (const Screen* chosen : chooseScreens(screens, screenWords)) {
        const Screen& screen = *chosen;
        if (!reopen(screen, {})) {
            out_ << fmt::format("{}: does not open\n", screen.name);
            continue;
        }
        const bool isCity = &screen == &screens.front();
        for (const std::string& button : chooseButtons(buttonPaths(session_.survey()), isCity)) {
            const Verdict verdict = judge(screen, {button});
            if (!deep || verdict.silent) continue;
            // What the tap opened, such as a window, has buttons of its own.
            for (const std::string& next : chooseButtons(verdict.revealed, isCity))
                judge(screen, {button, next});
        }
    }
    returnToCity();
    if (!faults_.empty())
        throw Failure(fmt::format("{} buttons do nothing:\n{}", faults_.size(), fmt::join(faults_, "\n")));
}

std::vector<std::string> ButtonSweep::chooseButtons(const std::set<std::string>& paths, bool cityToo) const {
    std::vector<std::string> chosen;
    std::map<std::string, int> namesakes;
    for (const std::string& path : paths)
        if ((cityToo || !ofTheCity_.contains(path)) && ++namesakes[kindOf(path)] <= mostNamesakes)
            chosen.push_back(path);
    return chosen;
}

std::vector<std::string> ButtonSweep::chooseButtons(const std::vector<std::string>& paths,
                                                    bool cityToo) const {
    return chooseButtons(std::set<std::string>(paths.begin(), paths.end()), cityToo);
}

ButtonSweep::Verdict ButtonSweep::judge(const Screen& screen, const Way& way) {
    Verdict verdict = probe(screen, way);
    const MeantSilence* meant = verdict.silent ? meantSilence(screen.name, way) : nullptr;
    if (meant) verdict.text += fmt::format(" (meant: {})", meant->reason);
    if (verdict.chosenTab) verdict.text += " (the chosen tab)";
    std::vector<std::string> steps;
    for (const std::string& step : way)
        steps.push_back(shortName(step));
    const std::string name = fmt::format("{}: {}", screen.name, fmt::join(steps, " > "));
    if (verdict.silent && verdict.enabled && !verdict.chosenTab && !meant) {
        verdict.text = "SILENT";
        faults_.push_back(fmt::format("{} ({})", name, way.back()));
    }
    out_ << fmt::format("{}: {}\n", name, verdict.text) << std::flush;
    return verdict;
}

}  // namespace lantern::driver
