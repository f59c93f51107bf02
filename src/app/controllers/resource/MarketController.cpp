/*
 * Lists the alliance's members from three separate answers: the city list, the city records and
 * the needs. Each answer sets a flag, and refreshListView() goes on when the three are set, then
 * clears them so that the next round waits afresh. A player outside an alliance gets a single row
 * without member data and an offer to join, and nothing is requested.
 */
#include "app/controllers/resource/MarketController.h"

#include <algorithm>

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/logic/alliance/AllianceLogic.h"
#include "app/logic/march/BattleLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/alliance/AllianceEvents.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/SimpleTipWindow.h"
#include "app/views/resource/MarketLayer.h"
#include "framework/ui/UIListViewEx.h"

namespace lantern {
namespace {

AllianceExtMgr& services() {
    return sharedMgr<AllianceExtMgr>();
}

}  // namespace

void MarketController::viewDidLoad() {
    BuildingBaseController::viewDidLoad();
    setName("MarketController");
    rows_.bind(recycler("list_market"));
    // Listening starts before the two requests at the end of this method, so no answer to them can
    // pass unheard.
    listen(services(), [this](const MemberCityListEvent&) { onCityList(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_other_city_data_receive&) { onCityRecords(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_alliance_res_need_receive& event) {
        // The flag is stored before onNeeds() is called, because that call may build the rows at
        // once and shuaxuan() reads the flag.
        needsRefused_ = event.refused;
        onNeeds();
    });
    if (!AllianceLogic::CheckCurrPlayerInAlliance()) {
        rows_.show({MarketRow{.building = buildingID()}});
        return offerToJoin();
    }
    services().AllianceSupportList();
    services().AllianceResList();
}

void MarketController::offerToJoin() const {
    openWindow<SimpleTipWindow>(SimpleTipWindow::Options{
        .title = i18n("tip_default_title"), .content = i18n("tip_no_alliance_join"), .callback = [] {
            openScreen(AllianceCreateRoute{});
            openScreen(NotJoinAllianceRoute{});
        }});
}

void MarketController::onCityList() {
    supportListBack_ = true;
    // dataListenerBack_ takes the result of start() at once. If that is false, the flag is set
    // later, by this callback or by onCityRecords(), and the build is tried again.
    dataListenerBack_ = cities_.start([this] {
        dataListenerBack_ = true;
        refreshListView();
    });
    refreshListView();
}

/// Only the records that come after the list count, however many pushes they take.
void MarketController::onCityRecords() {
    // A build clears supportListBack_, so pushes of records that come after it are ignored until
    // the next city list.
    if (!supportListBack_ || !cities_.cross()) return;
    dataListenerBack_ = true;
    refreshListView();
}

/// A list of needs that comes on its own, fetched elsewhere, starts the whole wait again.
void MarketController::onNeeds() {
    resListBack_ = true;
    // After a build both flags are false and no city list need be on its way. Without this request
    // the new needs would be left waiting. resListBack_ stays set, so the list and its records
    // complete the round.
    if (!supportListBack_ && !dataListenerBack_) return services().AllianceSupportList();
    refreshListView();
}

void MarketController::refreshListView() {
    if (!supportListBack_ || !dataListenerBack_ || !resListBack_) return;
    supportListBack_ = false;
    dataListenerBack_ = false;
    resListBack_ = false;
    std::vector<MarketMember> members;
    for (const auto& entry : services().GetAllMemberCityList()) {
        MarketMember member{.playerID = entry.playerid(), .city = idPair(entry.city())};
        // A member without city data keeps an empty point and is still listed. The sorting in
        // shuaxuan() relies on that emptiness.
        if (const auto* city = sharedMgr<OtherMgr>().GetCityData(member.playerID, member.city)) {
            member.point = worldPoint(city->point());
            member.moveTime =
                BattleLogic::GetMoveTime(std::nullopt, *member.point, BattleQueue_Cate::BattleQueue_Business);
        }
        members.push_back(member);
    }
    std::vector<MarketRow> rows = shuaxuan(std::move(members));
    // This row is added after the sorting and carries the building alone, so it stands at the very
    // end.
    rows.push_back({.building = buildingID()});
    rows_.update(std::move(rows));
}

/// The own row and those who ask come first, then the rest; each group the nearest first. A member whose
/// city is not known stands last in its group.
std::vector<MarketRow> MarketController::shuaxuan(std::vector<MarketMember> members) const {
    static const std::vector<tutorial::ResourceHelpPB> none;
    const auto& needs = needsRefused_ ? none : services().GetAllMemberResList();
    const int own = sharedMgr<PlayerMgr>().GetPlayerid();
    const auto needOf = [&needs](int playerID) -> std::optional<tutorial::ResourceHelpPB> {
        const auto found = std::ranges::find(needs, playerID, &tutorial::ResourceHelpPB::playerid);
        return found == needs.end() ? std::nullopt : std::optional(*found);
    };
    std::vector<MarketMember> asking;
    // Moves the first member with this id from one group to the other, so that no entry lands in
    // both. An id that is not among the members is passed over. The copy is made before erase()
    // invalidates the iterator.
    const auto take = [&](int playerID) {
        const auto found = std::ranges::find(members, playerID, &MarketMember::playerID);
        if (found == members.end()) return;
        asking.push_back(*found);
        members.erase(found);
    };
    // With no needs at all, the own member stays among the rest and is sorted with them. Otherwise
    // it joins the asking group even without a need of its own, and its resdata is then empty.
    if (!needs.empty()) {
        take(own);
        for (const auto& need : needs)
            take(need.playerid());
    }
    // Times of 300, unknown and 120 come out as 120, 300, unknown. Equal times keep the order in
    // which the members were gathered.
    const auto byTime = [](std::vector<MarketMember>& group) {
        std::ranges::stable_sort(group, [](const MarketMember& a, const MarketMember& b) {
            if (a.point.has_value() != b.point.has_value()) return a.point.has_value();
            return a.moveTime < b.moveTime;
        });
    };
    byTime(asking);
    byTime(members);
    std::vector<MarketRow> rows;
    for (auto* group : {&asking, &members})
        for (const MarketMember& member : *group)
            rows.push_back({.data = member, .resdata = needOf(member.playerID), .building = buildingID()});
    return rows;
}

}  // namespace lantern
