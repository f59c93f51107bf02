/*
 * Loads the layout of a building's model and turns the placeholders in it into looping animations.
 * The constructor reads each layer's placeholders into a list of effects, and show later creates
 * the sprites from that list or removes them. The lasting layer is started at once, while people,
 * scaffold and fire stay hidden until the owner asks for them. The level-up burst is separate: it
 * plays once and clears itself away.
 */
#include "app/views/city/BuildingModel.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "app/config/buildingdata/BuildLT.h"
#include "app/constant/Build_Cate.h"
#include "app/models/ModuleMgr.h"
#include "app/util/view/sounds.h"
#include "app/views/city/placeholders.h"
#include "engine/Armature.h"
#include "engine/FrameAnimation.h"

namespace lantern {
namespace {

// These are names of nodes in the layouts, so they have to match the layout files exactly.
constexpr std::string_view lastingLayer = "chijiu";
constexpr std::string_view peopleLayer = "renwu";
constexpr std::string_view scaffoldLayer = "jianzao";
constexpr std::string_view fireLayer = "cuihui";
constexpr std::string_view levelUpLayer = "shengji";
constexpr std::string_view statusLayer = "zhuangtai";

constexpr int levelUpFrames = 10;
constexpr Vec2 dummyOffset{0, -20};

/// The loop that plays at the placeholder of this name, and at those that add a number to it.
struct Loop {
    std::string_view layer;
    std::string_view placeholder;
    std::string_view frames;
    int frameCount;
};

// A row takes effect through its layer name alone, so order does not matter. The size has to
// follow the rows: one row too many does not compile, and a missing one leaves an empty entry that
// matches no layer.
constexpr std::array<Loop, 12> loops{{
    {lastingLayer, "img_qizhilana", "qizilana", 12},
    {lastingLayer, "img_qizhilanb", "qizilanb", 12},
    {lastingLayer, "img_qizhilanc", "qizilanc", 13},
    {lastingLayer, "img_qizired", "qizired", 12},
    {lastingLayer, "img_yan", "tiejiangpu", 20},
    {lastingLayer, "img_jitan", "jitan", 15},
    {peopleLayer, "img_soldiera", "soldier_rest_", 10},
    {peopleLayer, "img_soldierb", "soldier_rest_", 10},
    {peopleLayer, "img_soldierc", "soldier_attack_bi_", 12},
    {peopleLayer, "img_minera", "miner_bi_", 10},
    {scaffoldLayer, "img_jianzao", "building", 10},
    {fireLayer, "img_huo", "ranshao", 16},
}};

/// Where a type's layout lies in its building's node.
Vec2 offsetOf(int buildID) {
    switch (buildID) {
        case Build_Cate::Build_Castle: return {-352, -152};
        case Build_Cate::Build_HeroCemetery: return {-215, -85};
        case Build_Cate::Build_Wall: return {0, 0};
        default: return {-90, -55};
    }
}

}  // namespace

// Level 0 borrows the model of level 1, but lv_ keeps the 0, which is what hides the plate.
BuildingModel::BuildingModel(int buildID, int lv)
    : lv_(lv), modelID_(lookup<BuildLT>().GetModelID(buildID, std::max(lv, 1)).value_or("")) {
    loadLayout(modelID_ + ".json");
    setPosition(offsetOf(buildID));
    widget(levelUpLayer).setVisible(false);
    widget(statusLayer).setVisible(false);
    people_ = readOverlay(peopleLayer);
    scaffold_ = readOverlay(scaffoldLayer);
    fire_ = readOverlay(fireLayer);

    // Nothing hides this layer again, so its overlay is not kept as a member.
    Overlay lasting = readOverlay(lastingLayer);
    show(lasting, true);
    showLevelPlate();
    // Has to follow the reading of people_, whose layer becomes the dummy's parent.
    addTrainingDummy();
}

void BuildingModel::addLevelUpEffect() {
    const Node& place = widget("img_shengji");
    Node& layer = widget(levelUpLayer);
    auto& burst = layer.add<Sprite>();
    burst.setPosition(place.position());
    burst.setScale(place.scale().x, place.scale().y);
    layer.setVisible(true);
    // The frames run once, then the layer is hidden and the sprite removes itself. The layer is
    // the sprite's parent, so the captured reference holds while the action runs.
    burst.runAction(sequence(animate({numberedFrames("levelup", levelUpFrames)}),
                             call([&layer] { layer.setVisible(false); }), removeNode()));
    playSoundDeffect(Sound::BUILDING_UPGRADE);
}

BuildingModel::Overlay BuildingModel::readOverlay(std::string_view layer) {
    Overlay overlay{&widget(layer)};
    // Hidden from the start, so that the first call to show it counts as a change and creates the
    // effects.
    overlay.layer->setVisible(false);
    for (const Loop& loop : loops) {
        if (loop.layer != layer) continue;
        std::vector<Placeholder> places = takePlaceholders(*overlay.layer, loop.placeholder);
        // The call before finds the numbered placeholders and this one the bare name; a layout may
        // use either or both.
        if (const auto single = takePlaceholder(*overlay.layer, loop.placeholder)) places.push_back(*single);
        for (const Placeholder& place : places)
            overlay.effects.push_back({loop.frames, loop.frameCount, place.position, place.scale});
    }
    return overlay;
}

void BuildingModel::showLevelPlate() {
    Sprite& plate = image("img_mupai");
    // The new name carries the level, such as "level_3". The plate can no longer be found as
    // "img_mupai" afterwards, so this runs once per model.
    plate.setName(fmt::format("level_{}", lv_));
    plate.setVisible(lv_ > 0);
    if (lv_ > 0) plate.setImage(fmt::format("b_lv{}.png", lv_));
}

void BuildingModel::addTrainingDummy() {
    const auto place = takePlaceholder(*this, "img_muren");
    // A layout without this placeholder gets no dummy.
    if (!place) return;
    auto& dummy = people_.layer->add<Armature>("mutouren.json");
    dummy.setPosition(place->position + dummyOffset);
    dummy.play("Animation2");
}

void BuildingModel::show(Overlay& overlay, bool shown) {
    // The layer's visibility is the record of whether its effects run. Without this check a
    // repeated request would add a second set of sprites.
    if (overlay.layer->isVisible() == shown) return;
    if (!shown) return removeEffect(*overlay.layer, overlay.running);

    overlay.layer->setVisible(true);
    for (const Effect& effect : overlay.effects)
        addEffect(*overlay.layer, effect, &overlay.running);
}

}  // namespace lantern
