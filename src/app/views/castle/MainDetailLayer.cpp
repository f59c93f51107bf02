/*
 * Builds the castle's detail list from cards: the city, the battle figures, food with its army
 * upkeep, four more resources, and a button row for more information. The cards share a base that
 * sets the icon and formats counts, and each reads its figures from the shared managers in its
 * constructor. Afterwards the city card listens for a new name or record and the resource cards
 * follow the owned amount, while the battle card does not listen for anything.
 */
#include "app/views/castle/MainDetailLayer.h"

#include "app/controllers/city/buildingJumps.h"
#include "app/logic/city/BuildingLogic.h"
#include "app/logic/troop/BarracksLogic.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/troop/BarracksMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/groupedText.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"
#include "app/views/general/BtnMoreInfoWidget.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

namespace {

constexpr double cardGap = 8;
constexpr double buttonBandHeight = 64;

/// A card with an icon, a title and a few figures.
class MainDetailCellLayer : public LayoutView {
protected:
    // The layout and icon are chosen by the derived card, which then fills labels that its own
    // layout must contain.
    MainDetailCellLayer(std::string_view layoutFile, std::string_view icon) : LayoutView(layoutFile) {
        image("img_icon").setImage(icon);
    }

    // A template, so that integer amounts, container sizes and floating-point results all pass
    // through the same grouping. The text under textKey receives the number as "count".
    template <class Number>
    void showCount(std::string_view labelName, std::string_view textKey, Number count) {
        label(labelName).setText(i18n(textKey, {{"count", groupedText(static_cast<double>(count))}}));
    }
};

class MainDetailCellCityLayer : public MainDetailCellLayer {
public:
    MainDetailCellCityLayer() : MainDetailCellLayer("castle_city_card.json", "icon_home_hd.png") {
        // The current city is read once and its id pair copied into the listener, so the card
        // stays with this city.
        const IdPair city = sharedMgr<CityMgr>().GetCurrentCityID();
        showRecord(city);

        listen(sharedMgr<CityMgr>(), [this](const CityNameEvent& event) { showName(event.newName); });
        keep(sharedMgr<OtherMgr>().addObjectIDEventListener(
            city.ObjectID, city.PrivateID, [this, city](const OtherCityEvent&) { showRecord(city); }));
    }

private:
    /// The name and the place stay blank until the city's public record has arrived.
    void showRecord(IdPair city) {
        // The player's id is written before the record is looked up, so it shows even while the
        // record is still absent.
        const int playerID = sharedMgr<PlayerMgr>().GetPlayerid();
        label("lab_player").setText(i18n("player_ID", {{"ID", std::to_string(playerID)}}));

        // The record is looked up afresh on each call, and the pointer is not kept between events.
        const OtherMgr::CityRecord* record = sharedMgr<OtherMgr>().GetCityData(playerID, city);
        if (!record) return;
        const tutorial::PointPB& point = record->point();
        showName(record->cityname());
        label("lab_position")
            .setText(i18n("main_position", {{"K", point.kingdom()}, {"X", point.x()}, {"Y", point.y()}}));
    }

    void showName(const std::string& name) {
        label("lab_title").setText(i18n("city_name", {{"name", name}}));
    }
};

/// What a running buff adds to the size of a march. Research, heroes and VIP are not counted here.
double marchBuff() {
    // No running buff gives 0, which leaves the march size unchanged where the result is used as 1
    // + buff.
    const Buff* buff = sharedMgr<BuffMgr>().GetBuff(PropertyAdditionID::MarchAmountAdd);
    if (!buff) return 0;
    for (const tutorial::AddPropertyPB& entry : buff->addProperty) {
        // The first entry with the matching id is returned; further ones are not added to it. The
        // value is a fraction, not a percentage: 0.1 stands for a tenth more.
        if (entry.addpropertyid() == PropertyAdditionID::MarchAmountAdd) return entry.value();
    }
    return 0;
}

class MainDetailCellBattleLayer : public MainDetailCellLayer {
public:
    MainDetailCellBattleLayer() : MainDetailCellLayer("castle_battle_card.json", "icon_power_hd.png") {
        const auto& barracks = sharedMgr<BarracksMgr>();
        const auto& cities = sharedMgr<CityMgr>();
        // Idle troops are counted under two categories, army and trap army, and shown as one sum.
        const Amount idle = barracks.GetIdleTroopTotalCount(objectCateID::ARMY) +
                            barracks.GetIdleTroopTotalCount(objectCateID::TRAP_ARMY);
        // The base march size follows from the castle's present level, and both figures on march
        // and load start from it.
        const Amount marchSize = lookup<BuildLT>().GetMarchSize(
            Build_Cate::Build_Castle, cities.buildingLevel(Build_Cate::Build_Castle));

        showCount("lab_army", "main_army_total_count", idle);
        showCount("lab_commanders", "main_troops_count", cities.heroesAt(City_Position::Commander).size());
        // The buff multiplies the base size: 5000 with a buff of 0.1 shows as 5500. The load in
        // the next line is worked out from the base size without the buff.
        showCount("lab_march", "main_per_troops_max", static_cast<double>(marchSize) * (1 + marchBuff()));
        showCount("lab_load", "main_max_res_carry", BarracksLogic::GetTroopLoad(marchSize));
    }
};

class MainDetailCellResourceLayer : public MainDetailCellLayer {
public:
    explicit MainDetailCellResourceLayer(int resourceID)
        : MainDetailCellLayer("zhu_chen_huadong.json", objectIcon(resourceID, {.isBig = true})) {
        // The resource id makes the card's name distinct within the list.
        setName("card_" + std::to_string(resourceID));
        label("lab_title").setText(i18n("main_production", {{"mtype", objectName(resourceID)}}));

        // One lookup supplies all three figures. Income and capacity keep these values, while the
        // owned amount is written again by the follower below.
        const BuildingLogic::ResourceInfo resource = BuildingLogic::GetResourceInfo(resourceID);
        showCount("lab_income", "main_total_income", resource.TotalOutPut);
        showCount("lab_own", "main_own", resource.TotalOwn);
        showCount("lab_capacity", "main_capacity", resource.TotalCapacity);

        // The callback reads the amount anew and rewrites only the owned label, with the same text
        // key as the first showing.
        keep(followAmount(resourceID,
                          [this, resourceID] { showCount("lab_own", "main_own", ownedAmount(resourceID)); }));
    }
};

class MainDetailCellFarmLayer : public MainDetailCellResourceLayer {
public:
    // The food card is an ordinary resource card with two more labels filled, the caption and
    // figure of the army's upkeep.
    MainDetailCellFarmLayer() : MainDetailCellResourceLayer(objectCateID::FOOD) {
        Label& caption = label("lab_upkeep_title");
        caption.setText(i18n("main_army_cost"));

        Label& upkeep = label("lab_upkeep");
        upkeep.setText(groupedText(static_cast<double>(sharedMgr<BarracksMgr>().GetTroopUpKeep())));
        // The figure follows the caption's words, on the side they read toward.
        const double words = caption.textSize().width;
        const bool fromRight = caption.runsRightToLeft();
        upkeep.setAlignment(fromRight ? TextAlign::Right : TextAlign::Left);
        // The caption's width depends on the language, so it is measured after the text is set.
        // With the caption at x 100 and words 60 wide, the figure starts at 160 when reading left
        // to right, or ends at 40 when reading right to left.
        upkeep.setX(caption.position().x + (fromRight ? -words : words));
    }
};

}  // namespace

// The castle's id serves the button row alone; the cards find the current city and its figures
// through the managers.
MainDetailLayer::MainDetailLayer(IdPair castle, Size size) : UIListView(Rect({}, size)) {
    setName("list_details");
    setItemGap(cardGap);

    addRow<MainDetailCellCityLayer>();
    addRow<MainDetailCellBattleLayer>();
    addRow<MainDetailCellFarmLayer>();
    // Food is left out here because the farm card above already shows it.
    for (const int resourceID :
         {objectCateID::ORE, objectCateID::STONE, objectCateID::WOOD, objectCateID::SILVER})
        addRow<MainDetailCellResourceLayer>(resourceID);
    // The id is copied into the callback, so it outlives this constructor. The row takes the
    // list's full width.
    addRow<BtnMoreInfoWidget>([castle] { openBuildingInfo(castle); }, Size{size.width, buttonBandHeight});
}

}  // namespace lantern
