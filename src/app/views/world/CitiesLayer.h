#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/constant/WholeDefine.h"
#include "app/views/world/WorldMapViewEvents.h"
#include "base/Subscriptions.h"
#include "engine/Color.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

class BlockData;
class Label;
class ParticleSystem;
class Sprite;

/// What stands on one tile of the world map: a city, a camp, the throne or a barracks, a resource tile or a
/// monster, drawn from its layout. The objects layer keeps a pool of these per layout and hands each the
/// block it is to show; it then follows the owner's and the city's records as they arrive.
///
/// Its node is named `block_<block id>`, and `my_city` while it shows the player's own city.
class CitiesLayer : public LayoutView {
public:
    /// Without an object id for cities, camps, the throne and its barracks.
    CitiesLayer(std::string layoutName, std::optional<int> objectID);

    const std::string& layoutName() const { return layoutName_; }
    /// With none it empties itself for the pool.
    void refreshLayer(std::shared_ptr<const BlockData> block);
    const std::shared_ptr<const BlockData>& block() const { return block_; }

    const std::string& shownName() const { return name_; }
    Color nameColor() const { return color_; }
    /// The label under the object, which the object keeps up to date.
    void setNameLabel(Label* label);

    void removeDestroyed();
    /// The scouts at work, once.
    void playZhencha();

private:
    void setUp() override;

    void listenToBlock();
    void makeMonsterSprite();
    void showStatus();
    void showCityState();
    void showLevel();
    void showName();
    void showFlag();
    void showOwnCity();
    void removeShield();
    void onMonsterStatus(const ViewEventEnum::event_change_monster_status& change);

    std::string layoutName_;
    std::optional<int> objectID_;
    std::shared_ptr<const BlockData> block_;
    std::optional<MapBlockCate> kind_;
    std::string name_;
    Color color_;
    Label* nameLabel_ = nullptr;
    Sprite* monster_ = nullptr;
    std::optional<std::pair<int, int>> monsterTile_;
    ParticleSystem* statusStrip_ = nullptr;
    ParticleSystem* crown_ = nullptr;
    Sprite* shield_ = nullptr;
    Sprite* scouts_ = nullptr;
    bool burning_ = false;
    Subscriptions blockListeners_;
};

}  // namespace lantern
