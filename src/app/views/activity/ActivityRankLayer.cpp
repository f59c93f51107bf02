/*
 * Builds a block that lists an event's prizes by place, or the members who take part, under a head
 * with texts and a button. The constructor copies the reply and sizes the panel from its entry
 * count, so the layout is settled before a row exists. addNextRow then adds the rows and books
 * itself again until the entries run out. Its counter also sets the range that the button asks
 * for.
 */
#include "app/views/activity/ActivityRankLayer.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/player/PlayerScreens.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/ranking/RankingMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/views/activity/ActivityCell.h"
#include "engine/NineSlice.h"
#include "framework/ui/LayoutView.h"

namespace lantern {
namespace {

constexpr double PanelFoot = 10;
constexpr double LineShift = 25;

struct RankTexts {
    const char* title;
    const char* desc;
    const char* button;
    const char* listTitle;
};

// A type outside the two named cases gets the member wording. seeAllReward takes the title of the
// ranking screen from the same choice.
RankTexts textsOf(RankingListType type) {
    switch (type) {
        case RankingListType::RL_SOLO_EVENT:
            return {"activity_personal_rank_title", "activity_personal_rank_desc",
                    "ranking_alliance_btn_seecurrank", "alliance_sp_rank_title"};
        case RankingListType::RL_ALLIANCE_EVENT:
            return {"activity_personal_rank_title", "ranking_alliance_topten_desc",
                    "ranking_alliance_btn_seecurrank", "alliance_sp_rank_title"};
        default:
            return {"activity_alliance_menber_title", "activity_alliance_menber_desc",
                    "activity_btn_joined_member", "activity_window_title_member"};
    }
}

}  // namespace

// A null reply becomes an empty list. The row height has to be settled before the body runs, since
// the panel's height is worked out from it.
ActivityRankLayer::ActivityRankLayer(RankingListType type, const RankingList* reply, bool isMember, int sign)
    : type_(type),
      reply_(reply ? *reply : RankingList()),
      isMember_(isMember),
      sign_(sign),
      rowHeight_(isMember ? ActivityCell::MemberHeight : ActivityCell::PrizeHeight) {
    panel_ = &add<Node>();
    panel_->setSize({612, rowHeight_ * entryCount() + PanelFoot});
    NineSlice& ground = panel_->add<NineSlice>("panel_well.png");
    ground.setSize({596, panel_->size().height});
    ground.align(anchor::bottomLeft, {8, 0});
    LayoutView& head = add<LayoutView>("activity_rank.json");
    head.setPosition({0, panel_->size().height});
    setSize({head.size().width, head.size().height + panel_->size().height});
    showTexts(head);
    onClick(head.button("btn_seeall_reward"), [this] { seeAllReward(); });
    addNextRow();
}

void ActivityRankLayer::showTexts(Node& head) {
    // The cast holds because the constructor, the one caller, passes the LayoutView it has just
    // made.
    auto& view = static_cast<LayoutView&>(head);
    const RankTexts texts = textsOf(type_);
    view.label("lab_title").setText(i18n(texts.title));
    view.label("lab_desc").setText(i18n(texts.desc));
    view.button("btn_seeall_reward").setButtonLabelString(i18n(texts.button));
}

int ActivityRankLayer::entryCount() const {
    return isMember_ ? reply_.size() : reply_.head().rankingrewardinfo_size();
}

void ActivityRankLayer::addNextRow() {
    ++counter_;
    if (counter_ > entryCount()) return;
    const int at = counter_ - 1;
    ActivityCell& row = isMember_ ? panel_->add<ActivityCell>(reply_.at(at))
                                  : panel_->add<ActivityCell>(reply_.head().rankingrewardinfo(at));
    // With 3 entries of height h the panel is 3h + 10 high, so the rows lie at 2h, h and 0.
    row.setPosition({16, panel_->size().height - PanelFoot - rowHeight_ * counter_});
    Node& line = row.image("img_line");
    line.setX(line.position().x + LineShift);
    if (isMember_) row.setLabRankUnVisible();
    after(0, [this] { addNextRow(); });
}

void ActivityRankLayer::seeAllReward() {
    const std::optional<int> eventID = sharedMgr<ActivityMgr>().getSoloID(type_, sign_);
    // The counter ends one past the entries, so after 10 rows it is 11 and stop is 10. Pressed
    // while only 3 rows are in, it gives 2.
    const int stop = std::max(counter_ - 1, 0);
    sharedMgr<RankingMgr>().ReqActivityRankingList(type_, {0, stop}, eventID.value_or(0));
    openScreen(RankDetailRoute{.rType = static_cast<int>(type_), .title = i18n(textsOf(type_).listTitle)});
}

}  // namespace lantern
