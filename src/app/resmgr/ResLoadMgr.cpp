#include "app/resmgr/ResLoadMgr.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "app/models/ModuleMgr.h"
#include "base/Runtime.h"
#include "engine/Engine.h"
#include "engine/PictureCache.h"

namespace lantern {

namespace {

using Names = std::vector<std::string>;

constexpr int cityGroundSheets = 13;

std::string groundSheet(int number) {
    return "maincity" + std::to_string(number);
}

Names citySheets() {
    Names sheets{"jianzao", "jitan", "qizi", "shengji", "penquan"};
    for (int number = 1; number <= cityGroundSheets; ++number)
        sheets.push_back(groundSheet(number));
    sheets.emplace_back("maincitybuildings3");
    return sheets;
}

/// The sheets of the groups above that the city does not draw as it opens on the castle: the ground beyond
/// the castle's four tiles, the building sites, the upgrade and fire effects, the fountain's spray. A load
/// counts them as done at once and leaves them to be decoded when something first draws from them: decoded
/// ahead, most would hold their memory for nothing, and the start would pay for them.
bool drawnLater(std::string_view sheet) {
    static constexpr std::array<int, 4> castleGround{1, 2, 5, 6};
    for (int number = 1; number <= cityGroundSheets; ++number)
        if (sheet == groundSheet(number))
            return std::ranges::find(castleGround, number) == castleGround.end();
    static constexpr std::array<std::string_view, 7> later{
        "jianzao", "jitan", "shengji", "penquan", "maincitybuildings3", "ranshao", "shop_items_2"};
    return std::ranges::find(later, sheet) != later.end();
}

std::string captionSheet() {
    const Language language = gModuleMgr().services().language;
    return std::string(language == Language::Chinese ? "zn" : languageInfo(language).code);
}

Names sheetsOfGroup(TextureGroup group) {
    switch (group) {
        case TextureGroup::general:
            return {"ranshao",      "touxiangtixing", "moxingdonghua",      "ui_res_1",          "ui_res_2",
                    "shop_items_2", "shop_items",     "maincitybuildings1", "maincitybuildings2"};
        case TextureGroup::login: return {"shandian1", "shandian2"};
        case TextureGroup::main: return citySheets();
        case TextureGroup::map:
            return {"citys",          "mianzhan",         "zhencha",          "minimap", "world_map_creature",
                    "world_map_lake", "worldmap_monster", "worldmap_citywall"};
        case TextureGroup::language: return {captionSheet()};
    }
    return {};
}

}  // namespace

/// One run over a list of sheets.
class ResLoadMgr::Load {
public:
    Load(Names sheets, Callbacks callbacks, Pace pace)
        : sheets_(std::move(sheets)), callbacks_(std::move(callbacks)), pace_(pace) {}

    /// Plays one frame; false once the load is over. The progress callback may abandon it.
    bool step(Ticket running) {
        if (completed_ == total()) return false;
        while (completed_ < arrived_ && running.active())
            complete();
        while (requested_ < total() && (pace_ == Pace::AllAtOnce || requested_ == completed_))
            request(sheets_[requested_++]);
        return true;
    }

    void finish() const {
        if (callbacks_.finished) callbacks_.finished();
    }

private:
    int total() const { return static_cast<int>(sheets_.size()); }

    void request(const std::string& sheet) {
        // The content decides how pictures are packed, and need not fill every sheet of a group.
        if (!engine().pictures().hasSheet(sheet)) {
            ++arrived_;
        } else if (drawnLater(sheet)) {
            ++arrived_;
        } else {
            requests_.keep(engine().pictures().loadSheetInBackground(sheet, [this] { ++arrived_; }));
        }
    }

    void complete() {
        ++completed_;
        if (callbacks_.progress) callbacks_.progress(completed_, total());
    }

    Names sheets_;
    Callbacks callbacks_;
    Pace pace_;
    Subscriptions requests_;
    int requested_ = 0;
    int arrived_ = 0;
    int completed_ = 0;
};

Subscription ResLoadMgr::setTexture(const std::vector<TextureGroup>& groups, Callbacks callbacks, Pace pace) {
    Refresh();
    const auto load = std::make_shared<Load>(sheetsOf(groups), std::move(callbacks), pace);
    Subscription steps = runtime().timers.everyFrame([this, load](double) {
        if (load->step(running_)) return;
        Refresh();
        load->finish();
    });
    running_ = Ticket(steps);
    return steps;
}

void ResLoadMgr::unloadTexture(const std::vector<TextureGroup>& groups) {
    PictureCache& pictures = engine().pictures();
    for (const std::string& sheet : sheetsOf(groups))
        pictures.unloadSheet(sheet);
    if (std::ranges::find(groups, TextureGroup::map) == groups.end()) return;
    for (const auto* animation : {"mianzhan", "zhencha", "monstera", "monsterc", "monsterd", "monsterb"})
        pictures.removeAnimation(animation);
}

std::string ResLoadMgr::LoadMonster(int monsterID) {
    std::string sheet = std::to_string(monsterID);
    if (cateMonsterCache_.insert(sheet).second) engine().pictures().loadSheet(sheet);
    return sheet;
}

void ResLoadMgr::DeleteMonsterCache() {
    for (const std::string& sheet : std::exchange(cateMonsterCache_, {}))
        engine().pictures().unloadSheet(sheet);
}

void ResLoadMgr::Refresh() {
    running_.cancel();
}

std::vector<std::string> ResLoadMgr::sheetsOf(const std::vector<TextureGroup>& groups) {
    Names sheets;
    for (const TextureGroup group : groups)
        std::ranges::copy(sheetsOfGroup(group), std::back_inserter(sheets));
    return sheets;
}

}  // namespace lantern
