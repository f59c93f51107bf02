#include <algorithm>
#include <vector>

#include "app/config/ItemLibClassify.h"
#include "app/config/research/TechnologyLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/StateDefine.h"
#include "protocol/globalcmd/Technology.h"
#include "protocol/proto/StoreHouse.pb.h"
#include "sandbox/Deeds.h"
#include "sandbox/Lessons.h"
#include "sandbox/Sandbox.h"
#include "sandbox/buff/Additions.h"
#include "sandbox/city/City.h"
#include "sandbox/city/Production.h"
#include "sandbox/item/Goods.h"
#include "sandbox/queue/Jobs.h"
#include "sandbox/research/Research.h"
#include "sandbox/research/ResearchState.pb.h"

namespace lantern::sandbox {
namespace {

constexpr QueueType researchQueue = QueueType::TechProQue;

/// An established city has researched all that an academy of this level allows, which opens the second tier
/// of troops and traps and leaves the third within reach.
constexpr int establishedAcademyLevel = 10;
/// Scouting asks for no academy level, so it is held back apart.
constexpr int establishedScoutingLevel = 5;

struct LevelHooks {
    std::vector<std::function<void(Player&, int, int)>> all;
};

auto& levels(Player& player) {
    return *player.state<ResearchState>().mutable_levels();
}

/// A player has one instance of each research.
IdPair instanceOf(int researchID) {
    return {researchID, 1};
}

tutorial::StoreItemPB recordOf(Player& player, int researchID) {
    tutorial::StoreItemPB record;
    *record.mutable_objectid() = toMessage(instanceOf(researchID));
    record.set_count(1);

    const std::optional<Job> job = jobs::find(player, researchQueue, instanceOf(researchID));
    tutorial::TechnologyDataPB& data = *record.mutable_technologydata();
    data.set_lv(research::level(player, researchID));
    data.set_state(static_cast<int>(job ? TechnologyState::Researching : TechnologyState::TechIdle));
    if (job) *data.mutable_timeinfo() = jobs::timeInfo(player, *job);
    return record;
}

void announce(Player& player, int researchID) {
    goods::announceUpdated(player, recordOf(player, researchID));
}

void unlockWhatIsDue(Player& player) {
    const auto& table = player.lookup<TechnologyLT>();
    // Found once: furnishing an established city calls this after each level that it raises.
    auto& held = levels(player);
    for (const int id : table.TechnologyIDList()) {
        if (held.contains(id)) continue;
        const TechnologyRow* terms = table.find(id, 0);
        if (!terms || !research::meets(player, terms->UnlockCond)) continue;
        held[id] = 0;
        goods::announceAdded(player, recordOf(player, id));
    }
}

void raise(Player& player, int researchID) {
    const int level = ++levels(player)[researchID];
    // Only an update makes the client redraw its tree, so what has been unlocked goes first.
    unlockWhatIsDue(player);
    announce(player, researchID);

    tutorial::TechnologyPB notice;
    *notice.mutable_technologyid() = toMessage(instanceOf(researchID));
    player.push(STC_TECHNOLOGY_RESEARCH_FINISH, notice);
    for (const auto& hook : player.world().service<LevelHooks>().all)
        hook(player, researchID, level);
    tellDeed(player, {.kind = TaskClass::EVENT_LEVEL, .subject = researchID, .amount = level});
    tellDeed(player,
             {.kind = TaskClass::FINISH_COUNT, .subject = objectCateID::TIME_TECH_RESEARCH, .amount = 1});
}

const TechnologyRow& nextLevel(Player& player, IdPair subject) {
    const int id = subject.ObjectID;
    require(subject == instanceOf(id) && levels(player).contains(id), Err_COND_NOT_ENOUGH);
    const TechnologyRow* next = player.lookup<TechnologyLT>().find(id, research::level(player, id) + 1);
    require(next != nullptr, Err_MaxLv);
    require(city::buildingLevel(player, Build_Cate::Build_Institute) > 0, Err_COND_NOT_ENOUGH);
    require(research::meets(player, next->UnlockCond), Err_COND_NOT_ENOUGH);
    return *next;
}

tutorial::TechnologyPB startResearch(Player& player, const tutorial::TechnologyPB& request) {
    const IdPair subject = idPair(request.technologyid());
    const TechnologyRow& next = nextLevel(player, subject);
    // Even for gold: the running job would then end on a level that was never paid for.
    require(!jobs::find(player, researchQueue, subject), Err_Queue_Full);

    const Production production{
        .queueType = researchQueue,
        .mode = request.researchway(),
        .cost = next.ResearchCond,
        .seconds = production::hastened(player, next.ResearchTime, PropertyAdditionID::ResearchSpeed),
        .subject = subject};
    if (production::order(player, production))
        announce(player, subject.ObjectID);
    else
        raise(player, subject.ObjectID);
    tellLesson(player, guideID::op_ResearchTechnology);
    return request;
}

void bonusOf(Player& player, std::span<const int> propertyIDs, const std::vector<IdPair>& /*heroes*/,
             std::span<double> shares) {
    const auto& table = player.lookup<TechnologyLT>();
    const auto& held = player.read<ResearchState>().levels();
    // In table order, as the client sums, so that both round a time alike. One not begun adds nothing, nor
    // does one that adds to none of these.
    for (const int id : table.TechnologyIDList()) {
        if (!table.mayAdd(id, propertyIDs)) continue;
        const auto level = held.find(id);
        if (level == held.end() || level->second <= 0) continue;
        const TechnologyRow* row = table.find(id, level->second);
        if (!row) continue;
        for (std::size_t index = 0; index < propertyIDs.size(); ++index)
            shares[index] += valueOf(row->Result, propertyIDs[index]);
    }
}

void listResearch(Player& player, tutorial::StoreHouseMsg& store) {
    for (const int id : player.lookup<TechnologyLT>().TechnologyIDList())
        if (player.read<ResearchState>().levels().contains(id) &&
            ItemLibClassify::GetLibraryOID(id) == store.cate())
            *store.add_item() = recordOf(player, id);
}

bool isEstablishedLevel(const TechnologyRow* row) {
    if (!row) return false;
    if (row->Index == WholeDefine::InvestigateTec) return row->Lv <= establishedScoutingLevel;
    const auto academy = row->UnlockCond.find(Build_Cate::Build_Institute);
    return academy == row->UnlockCond.end() || academy->second <= establishedAcademyLevel;
}

void furnish(Player& player, Start start) {
    unlockWhatIsDue(player);
    if (start == Start::New) return;

    // The table lists each research after those that unlock it.
    const auto& table = player.lookup<TechnologyLT>();
    for (const int id : table.TechnologyIDList())
        while (levels(player).contains(id) &&
               isEstablishedLevel(table.find(id, research::level(player, id) + 1)))
            raise(player, id);
}

}  // namespace

int research::level(Player& player, int researchID) {
    const auto& held = player.read<ResearchState>().levels();
    return held.contains(researchID) ? held.at(researchID) : 0;
}

bool research::meets(Player& player, const Amounts& conditions) {
    return std::ranges::all_of(conditions, [&](const auto& condition) {
        const auto& [id, needed] = condition;
        const bool isBuilding = ItemLibClassify::GetCateIDOID(id) == objectCateID::BUILDING;
        return (isBuilding ? city::buildingLevel(player, id) : level(player, id)) >= needed;
    });
}

void research::onLevelReached(World& world, std::function<void(Player&, int, int)> hook) {
    world.service<LevelHooks>().all.push_back(std::move(hook));
}

void addResearchFamily(Sandbox& sandbox) {
    World& world = sandbox.world();
    sandbox.on(CTS_RESEARCH_TECHNOLOGY, STC_RESEARCH_TECHNOLOGY_BACK, startResearch);
    sandbox.onNewPlayer(Stage::Features, furnish);

    jobs::define(
        world, researchQueue,
        {.onEnd = [](Player& player, const Job& job) { raise(player, job.subject.ObjectID); },
         .onCancel =
             [](Player& player, const Job& job) {
                 production::refund(player, job);
                 announce(player, job.subject.ObjectID);
             },
         .onShorten = [](Player& player, const Job& job) { announce(player, job.subject.ObjectID); }});
    goods::setKeeper(world,
                     {objectCateID::ARMY_TECH, objectCateID::FORTIFICATION_TECH, objectCateID::ECONOMY_TECH},
                     {.count = research::level, .add = nullptr, .list = listResearch});
    additions::addSource(world, bonusOf);
}

}  // namespace lantern::sandbox
