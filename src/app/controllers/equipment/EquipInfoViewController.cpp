/*
 * Refreshes run one way: showCards reads the slot's cards and settles which one is chosen, select
 * writes the name, level, post and buttons for it, and showProperties fills the rows. A tap on a
 * card enters at select, while an equipment or bag change enters at showCards, so both end in the
 * same drawing. The shared state is selected_, which may be empty; worn_ keeps the value the
 * constructor got, as the screen closes right after equip asks for a change.
 */
#include "app/controllers/equipment/EquipInfoViewController.h"

#include <algorithm>
#include <vector>

#include "app/config/ItemLibClassify.h"
#include "app/config/equipment/EquipGemLT.h"
#include "app/config/hero/HeroLT.h"
#include "app/constant/Sound.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/equipment/EquipmentScreens.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/logic/hero/HeroLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/item/BagMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/rules/postNames.h"
#include "app/util/view/input.h"
#include "app/util/view/palette.h"
#include "app/util/view/scene.h"
#include "app/util/view/sounds.h"
#include "app/views/WindowView/WindowWithALabel.h"
#include "app/views/equipment/EquipCompareCellLayer.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

/// The tutorial's step that puts on the first necklace.
constexpr int equipGuideStep = 3;

/// The bonuses of a card, or their differences from the base card's.
Rates comparedProperty(const EquipCardItem& shown, const EquipCardItem* base) {
    // A copy, so the subtraction below leaves the card's own bonuses alone.
    Rates values = shown.GetProperty();
    if (!base) return values;
    // The loop runs over the base's ids, so a bonus that only the worn card has counts too, as a
    // loss. With 30 on the shown card and 20 on the base the result is 10; the other way round it
    // is -10.
    for (const auto& [id, value] : base->GetProperty())
        values[id] -= value;
    return values;
}

}  // namespace

EquipInfoViewController::EquipInfoViewController(IdPair hero, std::optional<IdPair> worn, int slot)
    : UIViewController("wu_qi.json"), hero_(hero), worn_(worn), slot_(slot) {
    setTitle(i18n("equip_info"));
}

void EquipInfoViewController::viewDidLoad() {
    onClick(button("btn_equip"), [this] { equip(); });
    // selected_ is read at the tap, not when the handler is bound, so the route gets the card
    // chosen at that moment.
    onClick(button("btn_insert"), [this] {
        if (selected_) openScreen(SettingGemsRoute{*selected_});
    });
    onClick(button("btn_gem"), [] { openScreen(ObjListRoute{objectCateID::GEM}); });
    onClick(button("btn_help"), [] {
        openWindow<WindowWithALabel>(i18n("equip_detail_title"), i18n("equip_detail_desc"),
                                     WindowType::Medium);
    });
    // Bound before the first showCards, which fills the grid and marks a card in it.
    cards_.bind(recycler("list_cards"), [this](IdPair card) { select(card); });
    // A card that changes, comes or goes.
    listen(sharedMgr<EquipCardMgr>(), [this](const EquipEvent&) { showCards(); });
    // Bag events of gems or materials leave the list and the choice as they are.
    listen(sharedMgr<BagMgr>(), [this](const BagEvent& event) {
        if (ItemLibClassify::GetCateIDOID(event.ObjectID) == objectCateID::EQUIPMENT) showCards();
    });
    // Runs before the guide is opened, so that a choice is already made when the guide's callback
    // calls equip, which does nothing without one.
    showCards();
    openScreen(GuideTargetRoute{guideID::op_EquipCard, equipGuideStep, weak(button("btn_equip")),
                                [this] { equip(); }});
}

/// The player's choice stays while its card is among them; otherwise it falls to the worn card, or the first.
void EquipInfoViewController::showCards() {
    std::vector<IdPair> cards = HeroLogic::GetEquipList(slot_);
    const bool stays = selected_ && std::ranges::find(cards, *selected_) != cards.end();
    const std::optional<IdPair> first = cards.empty() ? std::nullopt : std::optional{cards.front()};
    // With cards A, B and C, B worn and C chosen, C stays while it is listed and B follows once C
    // is gone. With nothing worn the choice falls to A, and to none at all when the list is empty
    // too.
    const std::optional<IdPair> choice = stays ? selected_ : worn_ ? worn_ : first;
    // The vector is moved away here, so everything that reads cards has to stand above. select
    // comes after, so that the mark is set against the new list.
    cards_.show(std::move(cards));
    select(choice);
}

// An empty card is a valid argument: it unmarks the grid, disables both buttons and blanks the
// texts. Every path ends in showProperties, which reads selected_, hence the assignment at the
// top.
void EquipInfoViewController::select(std::optional<IdPair> card) {
    selected_ = card;
    cards_.choose(card);
    // Both optionals are tested before they are compared, so an empty choice never counts as the
    // worn card, even when the slot is empty.
    const bool isWorn = card && worn_ && *card == *worn_;
    button("btn_equip").setButtonLabelString(i18n(isWorn ? "btn_unequip" : "btn_equip"));
    // Without a card there is nothing to put on or to set gems in.
    button("btn_equip").setButtonEnabled(card.has_value());
    button("btn_insert").setButtonEnabled(card.has_value());
    // Null without a choice, and also when the manager has no card under this id; both cases take
    // the blank path below.
    const EquipCardItem* item = card ? sharedMgr<EquipCardMgr>().GetEquipInfo(*card) : nullptr;
    if (!item) {
        // The last card of the place is gone: nothing of it stays written.
        for (const char* written : {"lab_name", "lab_level", "lab_cate"})
            label(written).setText("");
        return showProperties();
    }

    const int equipID = card->ObjectID;
    label("lab_name").setText(objectName(equipID));
    const HeroItem* hero = sharedMgr<HeroMgr>().GetHeroItemByID(hero_);
    label("lab_level").setText(i18n("level_short", {{"level", item->lv()}}));
    // Red means the hero's level is too low: a level 10 hero sees a level 12 card in red and a
    // level 10 card in green. When the hero isn't found the level is green as well.
    label("lab_level").setColor(hero && hero->lv() < item->lv() ? palette::red : palette::green);
    // The post is reached in two steps, from the card to its hero category and from there to the
    // posts, of which only the first is named.
    const auto category = lookup<EquipGemLT>().GetHeroCate(equipID);
    const auto posts = category ? lookup<HeroLT>().GetPostByCate(*category) : std::vector<City_Position>{};
    const City_Position post = posts.empty() ? City_Position::Civilian : posts.front();
    label("lab_cate").setText(i18n("equip_cate", {{"cate", i18n(postNameKey(post))}}));
    showProperties();
}

void EquipInfoViewController::showProperties() {
    UIListView& rows = list("list_properties");
    // Emptied before the early return, so that no rows of an earlier card are left when nothing is
    // chosen.
    rows.removeAllItems();
    EquipCardMgr& cards = sharedMgr<EquipCardMgr>();
    const EquipCardItem* shown = selected_ ? cards.GetEquipInfo(*selected_) : nullptr;
    if (!shown) return;
    // Dereferencing selected_ is allowed here because shown is null without it. The worn card is
    // not compared with itself: that would give zeros, so it shows its plain bonuses instead.
    const bool hasBase = worn_ && *worn_ != *selected_;
    const EquipCardItem* base = hasBase ? cards.GetEquipInfo(*worn_) : nullptr;
    for (const auto& [id, value] : comparedProperty(*shown, base))
        rows.addRow<EquipCompareCellLayer>(id, value, base != nullptr);
}

void EquipInfoViewController::equip() {
    if (!selected_) return;
    playSoundDeffect(Sound::PUT_BAG);
    EquipCardMgr& cards = sharedMgr<EquipCardMgr>();
    // The same test as isWorn in select, so the action matches the label on the button.
    if (worn_ && *worn_ == *selected_)
        cards.UnloadEquip(hero_, *selected_, slot_);
    else
        cards.WearEquip(hero_, *selected_, slot_);
    close();
}

}  // namespace lantern
