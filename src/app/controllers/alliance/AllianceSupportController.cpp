/*
 * Lists the alliance's member cities by their distance from home. A city list starts the wait for
 * the city records, and refreshView goes on only when both flags, list and records, are set. It
 * then sorts a fresh copy of the data and lets a repeating action add the rows in small batches,
 * which share index_ as their place in dataList_. A refreshed member list asks for the cities
 * again and so starts the same round anew.
 */
#include "app/controllers/alliance/AllianceSupportController.h"

#include <cmath>
#include <limits>

#include "app/logic/alliance/AllianceLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/alliance/AllianceEvents.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerEvents.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/world/WorldMapMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/alliance/AllianceSupportCell.h"
#include "framework/ui/CustomerListView.h"
#include "protocol/IdPair.h"

namespace lantern {
namespace {

// Spreads the making of rows over time: 20 members take four ticks, with 6, 6, 6 and 2 rows.
constexpr double addTick = 0.02;
constexpr std::size_t rowsPerTick = 6;

std::optional<WorldPoint> cityPointOf(const tutorial::MemberCityPB& member) {
    const auto* city = sharedMgr<OtherMgr>().GetCityData(member.playerid(), idPair(member.city()));
    if (!city) return std::nullopt;
    return worldPoint(city->point());
}

/// As the crow flies, rounded down; the kingdom takes no part.
int distanceBetween(WorldPoint from, WorldPoint to) {
    // From (0, 0) to (5, 5) is about 7.07, which gives 7.
    return static_cast<int>(std::floor(std::hypot(to.x - from.x, to.y - from.y)));
}

std::string rowID(int playerID) {
    return std::to_string(playerID);
}

}  // namespace

AllianceSupportController::AllianceSupportController() : UIViewController("lian_meng_zeng_yuan.json") {}

void AllianceSupportController::viewDidLoad() {
    setName("AllianceSupportController");
    setTitle(i18n("alliance_reinfoce"));
    Node& holder = widget("panel_list");
    rows_ = &holder.add<CustomerListView>(Rect{0, 0, holder.size().width, holder.size().height});
    rows_->setName("list_members");
    rows_->setItemGap(6);
    listen(sharedMgr<AllianceExtMgr>(), [this](const MemberCityListEvent&) { onCityList(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_other_city_data_receive&) { onCityRecords(); });
    listen(gViewEvent(), [](const ViewEventEnum::event_refresh_alliancemember_list&) {
        sharedMgr<AllianceExtMgr>().AllianceSupportList();
    });
    sharedMgr<AllianceExtMgr>().AllianceSupportList();
}

void AllianceSupportController::onCityList() {
    supportListBack_ = true;
    // A true result lets the refreshView below build at once. Otherwise that call returns early,
    // and the flag is set later by this callback or by onCityRecords, whichever comes first.
    dataListenerBack_ = cities_.start([this] {
        dataListenerBack_ = true;
        refreshView();
    });
    refreshView();
}

/// The records may come in several pushes; those that came before the list do not count.
void AllianceSupportController::onCityRecords() {
    // The order of the tests matters: cross() is not called until a list has come.
    if (!supportListBack_ || !cities_.cross()) return;
    dataListenerBack_ = true;
    refreshView();
}

/// The rows of members who have left go first; the others are moved into order, and new ones made, a few
/// at a time.
void AllianceSupportController::refreshView() {
    if (!supportListBack_ || !dataListenerBack_) return;
    // Both flags are used up here, so one list leads to one build; records that come later change
    // nothing until the next list.
    supportListBack_ = false;
    dataListenerBack_ = false;
    dataList_ = initData();
    std::vector<std::string> kept;
    for (const Entry& entry : dataList_)
        kept.push_back(rowID(entry.member.playerid()));
    rows_->RemoveItems(kept);
    index_ = 0;
    // An action that is still running is kept, not doubled. As index_ is back at 0, its next tick
    // starts at the top of the new list.
    if (!adding_) adding_ = static_cast<int>(schedule(addTick, [this] { addItemCell(); }));
}

/// Measured from the own city, which the list names; without it, from the city that the map knows. A city
/// whose record has not come is put last.
std::vector<AllianceSupportController::Entry> AllianceSupportController::initData() const {
    const auto& members = sharedMgr<AllianceExtMgr>().GetAllMemberCityList();
    const int own = sharedMgr<PlayerMgr>().GetPlayerid();
    // Only the starting value: the loop below replaces it when the own city is listed and its
    // record is there.
    std::optional<WorldPoint> home = WorldMapMgr::GetCurrentCityPoint();
    for (const auto& member : members)
        if (member.playerid() == own)
            if (const auto point = cityPointOf(member)) home = point;
    std::vector<Entry> entries;
    for (const auto& member : members) {
        const std::optional<WorldPoint> point = cityPointOf(member);
        // If either end is unknown the distance is the largest int. With no home at all that holds
        // for every other member, while the own city still gets 0.
        const int distance = point && home ? distanceBetween(*home, *point) : std::numeric_limits<int>::max();
        entries.push_back({member, member.playerid() == own ? 0 : distance});
    }
    AllianceLogic::GetMemberSortByDistance(entries);
    return entries;
}

void AllianceSupportController::addItemCell() {
    for (std::size_t count = 0; count < rowsPerTick && index_ < dataList_.size(); ++count, ++index_) {
        const tutorial::MemberCityPB& member = dataList_[index_].member;
        const std::string id = rowID(member.playerid());
        if (rows_->CheckItemNeedCreate(id, index_))
            rows_->appendRowView(make<AllianceSupportCell>(member), id, index_);
    }
    // An empty list passes here on the first tick, so the action ends and the container is still
    // finished.
    if (index_ < dataList_.size()) return;
    rows_->finishLoadIfNeedModifContainerSize();
    // adding_ is emptied as its value is taken, so the next refreshView sees no running action and
    // schedules a new one.
    stopAction(static_cast<ActionId>(*std::exchange(adding_, std::nullopt)));
}

}  // namespace lantern
