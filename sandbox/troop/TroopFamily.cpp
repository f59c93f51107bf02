/*
 * Answers the client's requests to train, dismiss and heal troops, and ties the troops to the
 * goods, research, power and city families. A request is checked by troopsOf, priced from the
 * troop table and handed to production::order, which either returns a running job or leaves the
 * batch to be delivered at once. Both ways end in troops::addIdle and a told deed, the job's way
 * through the handlers that joinOtherFamilies defines for each queue. Patients leave the wounded
 * when their cure is ordered, not when it ends, and the cancel handler relies on that.
 */
#include "app/config/ItemLibClassify.h"
#include "app/config/troop/TroopLT.h"
#include "app/constant/ErrDefine.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/Troop.h"
#include "protocol/proto/StoreHouse.pb.h"
#include "sandbox/Deeds.h"
#include "sandbox/Lessons.h"
#include "sandbox/Sandbox.h"
#include "sandbox/city/City.h"
#include "sandbox/city/Production.h"
#include "sandbox/item/Goods.h"
#include "sandbox/player/Power.h"
#include "sandbox/research/Research.h"
#include "sandbox/troop/Famine.h"
#include "sandbox/troop/Troops.h"

namespace lantern::sandbox {
namespace {

/// Enough for a first gathering march, and few enough for a first farm to feed.
const Amounts firstGarrison{{80000, 20}};
const Amounts establishedGarrison{{80000, 1000}, {80001, 1000}, {80002, 800}, {80003, 600},
                                  {81000, 400},  {81001, 400},  {81002, 300}, {81003, 200},
                                  {86000, 500},  {86001, 500},  {86002, 500}};
const Amounts establishedWounded{{80000, 300}, {80001, 120}, {81002, 80}};

/// The kinds and counts that a request names: at least one, each unlocked and above 0, in the player's city.
template <class Request>
Amounts troopsOf(Player& player, const Request& request) {
    require(idPair(request.city()) == city::id(player), Err_Bad_Request);
    const Amounts named = toAmounts(request.troop());
    // A kind named twice shares one entry in the map: two records of 80000 leave 1 against a
    // troop_size of 2, and the request is refused.
    require(!named.empty() && std::ssize(named) == request.troop_size(), Err_Bad_Request);
    for (const auto& [kind, count] : named) {
        // Callers such as dismiss negate these counts, so a negative one would turn a loss into a
        // gain.
        require(count > 0, Err_Bad_Request);
        require(troops::isUnlocked(player, kind), Err_Train_Cond);
    }
    return named;
}

// Works on its own copy, so the caller's counts keep their sign and can still be used for the
// goods of a job or for deeds.
Amounts asLosses(Amounts counts) {
    for (auto& [kind, count] : counts)
        count = -count;
    return counts;
}

/// The record of a training job or of a healing job.
template <class Record>
Record recordOf(Player& player, const Job& job) {
    Record record;
    *record.mutable_troop() = toPairs(job.goods);
    *record.mutable_city() = toMessage(city::id(player));
    *record.mutable_timeinfo() = jobs::timeInfo(player, job);
    // Of the two record types, the one for training carries the job's time ID; the check at
    // compile time lets both share the rest.
    if constexpr (std::is_same_v<Record, tutorial::TroopProductPB>) record.set_timeid(job.timeID);
    return record;
}

// Training and traps.

tutorial::TroopProductDataPB trainingJobs(Player& player) {
    // Troops and traps run in separate queues, but the client gets them in one list.
    tutorial::TroopProductDataPB list;
    for (const QueueType queue : {QueueType::ArmyProQue, QueueType::TrapProQue})
        for (const Job& job : jobs::running(player, queue))
            *list.add_troopproductlist() = recordOf<tutorial::TroopProductPB>(player, job);
    return list;
}

// Sends the one job that is new or changed, where the answer to a query lists them all. It also
// serves as the handler for a shortened job.
void pushTrainingJob(Player& player, const Job& job) {
    tutorial::TroopProductDataPB list;
    *list.add_troopproductlist() = recordOf<tutorial::TroopProductPB>(player, job);
    player.push(STC_TROOP_PRODUCT_DATA_BACK, list);
}

// Traps being built take up room as much as those that stand. A wall for 1000 with 600 standing
// and 300 in the queue has room for 100 more. The result can fall to 0 or below, and then every
// count is refused.
Amount roomOnWall(Player& player) {
    Amount room = city::marchSize(player, Build_Cate::Build_Wall);
    for (const auto& [kind, count] : troops::idle(player))
        if (isTrap(kind)) room -= count;
    for (const Job& job : jobs::running(player, QueueType::TrapProQue))
        for (const auto& [kind, count] : job.goods)
            room -= count;
    return room;
}

/// Troops and traps count as trained once they stand in the city.
void tellTrained(Player& player, const Amounts& batch) {
    // A batch may mix kinds, and the deed carries one subject, so each kind is told by itself with
    // its own count.
    for (const auto& [kind, count] : batch)
        tellDeed(player, {.kind = isTrap(kind) ? TaskClass::PRODUCE_TRAP : TaskClass::PRODUCE_ARMY,
                          .subject = kind,
                          .amount = count});
}

void trainAtOnce(Player& player, const Amounts& batch) {
    troops::addIdle(player, batch);
    tellTrained(player, batch);
}

tutorial::TroopProductPB train(Player& player, const tutorial::TroopProductPB& request) {
    const Amounts batch = troopsOf(player, request);
    // The queue, the room and the speed addition all follow from the kind, so a batch holds just
    // one.
    require(batch.size() == 1, Err_Bad_Request);
    const auto [kind, count] = *batch.begin();
    // Traps are measured against what the wall still holds in total, troops against the size of a
    // single batch, whatever already stands in the city.
    const Amount room =
        isTrap(kind) ? roomOnWall(player) : city::marchSize(player, Build_Cate::Build_Barrack);
    require(count <= room, Err_Train_Max);

    const TroopCond cond = player.lookup<TroopLT>().condOf(batch);
    const Production production{
        .queueType = isTrap(kind) ? QueueType::TrapProQue : QueueType::ArmyProQue,
        .mode = request.productionmode(),
        .cost = cond.RecruitCond,
        .seconds = production::hastened(player, cond.RecruitTime, speedAdditionOf(kind)),
        .goods = batch};
    // No job means that nothing is left to wait for, so the batch joins the garrison within this
    // request.
    if (const std::optional<Job> job = production::order(player, production))
        pushTrainingJob(player, *job);
    else
        trainAtOnce(player, batch);
    if (!isTrap(kind)) tellLesson(player, guideID::op_ProductTroop);
    return request;
}

// The troops join the idle before the finish is pushed, so a client that hears of it has been sent
// the new counts already.
void endTraining(Player& player, const Job& job) {
    troops::addIdle(player, job.goods);
    tellTrained(player, job.goods);
    player.push(STC_TROOP_PRODUCT_FINISH, recordOf<tutorial::TroopProductPB>(player, job));
}

// Needs no check of its own that the troops are there: addIdle refuses a loss greater than the
// idle count. Nothing is paid back.
tutorial::TroopProductPB dismiss(Player& player, const tutorial::TroopProductPB& request) {
    troops::addIdle(player, asLosses(troopsOf(player, request)));
    return request;
}

// Healing.

/// Kind by kind, as events score the healing of each tier apart.
void tellHealed(Player& player, const Amounts& patients) {
    for (const auto& [kind, count] : patients)
        tellDeed(player, {.kind = TaskClass::CURE_ARMY, .subject = kind, .amount = count});
}

// The patients were taken from the wounded by cure, so here they are added to the idle alone.
void healAtOnce(Player& player, const Amounts& patients) {
    troops::addIdle(player, patients);
    tellHealed(player, patients);
}

tutorial::CureTroopListPB cureJobs(Player& player) {
    tutorial::CureTroopListPB list;
    for (const Job& job : jobs::running(player, QueueType::CureProQue))
        *list.add_curetrooplist() = recordOf<tutorial::CureTroopPB>(player, job);
    return list;
}

// Sends the whole list whichever job changed; the job is a parameter because the handler for
// shortened jobs is called with one.
void pushCureJobs(Player& player, const Job& /*changed*/) {
    player.push(STC_REQUEST_CURE_TROOP_LIST_BACK, cureJobs(player));
}

tutorial::CureTroopPB cure(Player& player, const tutorial::CureTroopPB& request) {
    const Amounts patients = troopsOf(player, request);
    require(city::buildingLevel(player, Build_Cate::Build_Hospital) > 0, Err_COND_NOT_ENOUGH);
    // A local copy, so looking up a kind without wounded adds a 0 here and leaves the garrison as
    // it was; any count of that kind is then refused.
    Amounts injured = troops::injured(player);
    for (const auto& [kind, count] : patients)
        require(count <= injured[kind], Err_Troop_Not_Enough);

    const TroopCond cond = player.lookup<TroopLT>().condOf(patients);
    const Production production{.queueType = QueueType::CureProQue,
                                .mode = request.productionmode(),
                                .cost = cond.CureCond,
                                .seconds = ceilToAmount(cond.cureTime()),
                                .goods = patients};
    // The order comes before the patients leave the wounded, because addInjured pushes the city's
    // record, and that reads the running cures. With 300 wounded and 100 ordered, 200 stay wounded
    // while the 100 belong to the job.
    const std::optional<Job> job = production::order(player, production);
    troops::addInjured(player, asLosses(patients));
    if (job)
        pushCureJobs(player, *job);
    else
        healAtOnce(player, patients);
    return request;
}

// Leaves the wounded alone, as the patients were subtracted when the cure was ordered; subtracting
// again would count them twice.
void endCure(Player& player, const Job& job) {
    troops::addIdle(player, job.goods);
    tellHealed(player, job.goods);
    player.push(STC_CURE_TROOP_FINISH, recordOf<tutorial::CureTroopPB>(player, job));
}

// Undoes both halves of the order: the cost goes back, and the patients return to the wounded they
// were taken from.
void cancelCure(Player& player, const Job& job) {
    production::refund(player, job);
    troops::addInjured(player, job.goods);
}

// Unlocks and the store house.

void unlockWhatIsDue(Player& player) {
    // Asked at every level of research that a city gains, when most kinds are open already.
    for (const auto& [kind, row] : player.lookup<TroopLT>().Troops())
        if (!troops::isUnlocked(player, kind) && research::meets(player, row->Cond))
            troops::unlock(player, kind);
}

void listUnlocked(Player& player, tutorial::StoreHouseMsg& store) {
    // Goes by the table's list of IDs, not by the garrison's map, so the order of the items does
    // not hang on how the map is stored.
    for (const int kind : player.lookup<TroopLT>().TroopIDList())
        if (troops::isUnlocked(player, kind) && ItemLibClassify::GetLibraryOID(kind) == store.cate())
            *store.add_item()->mutable_objectid() = toMessage({kind});
}

void furnish(Player& player, Start start) {
    // Opens what the player's conditions already meet. The grants below unlock their own kinds as
    // well, whether or not those conditions are met.
    unlockWhatIsDue(player);
    troops::addIdle(player, start == Start::New ? firstGarrison : establishedGarrison);
    if (start == Start::Established) troops::addInjured(player, establishedWounded);
}

void joinOtherFamilies(World& world) {
    // A cancelled training needs the refund alone, since its batch has not yet been added to any
    // count.
    for (const QueueType queue : {QueueType::ArmyProQue, QueueType::TrapProQue})
        jobs::define(world, queue,
                     {.onEnd = endTraining, .onCancel = production::refund, .onShorten = pushTrainingJob});
    // Healing has its own cancel handler, because a plain refund would lose the patients held by
    // the job.
    jobs::define(world, QueueType::CureProQue,
                 {.onEnd = endCure, .onCancel = cancelCure, .onShorten = pushCureJobs});

    // Goods of these two categories are read from and written to the idle counts, so wounded
    // troops cannot be spent as goods. A kind that is absent counts as 0.
    goods::setKeeper(world, {objectCateID::ARMY, objectCateID::TRAP_ARMY},
                     {.count = [](Player& player, int kind) { return troops::idle(player)[kind]; },
                      .add = troops::addIdle,
                      .list = listUnlocked});
    // Which research rose and to what level is ignored: a kind's condition may name several
    // things, so every locked kind is tested again.
    research::onLevelReached(world, [](Player& player, int, int) { unlockWhatIsDue(player); });
    // Wounded troops add no power, at home or with an army; healing them brings it back.
    power::addSource(world, [](Player& player) {
        return player.lookup<TroopLT>().total(troops::fit(player), &TroopRow::Power);
    });
    // Descriptions are a list that families append to, while the upkeep below is a single
    // function, and a later assignment would replace it.
    city::hooks(world).describe.push_back(troops::describe);
    city::hooks(world).upkeep = [](Player& player, double reduction) {
        return troops::upkeep(player, reduction);
    };
}

}  // namespace

void addTroopFamily(Sandbox& sandbox) {
    // Hunger is settled as time passes, apart from the requests below, so it goes on without any
    // troop request.
    sandbox.onTimePassed(famine::catchUp);
    sandbox.on(CTS_TROOP_PRODUCT_DATA, STC_TROOP_PRODUCT_DATA_BACK,
               [](Player& player, const tutorial::TroopProductDataPB&) { return trainingJobs(player); });
    sandbox.on(CTS_REQUEST_CURE_TROOP_LIST, STC_REQUEST_CURE_TROOP_LIST_BACK,
               [](Player& player, const tutorial::CureTroopListPB&) { return cureJobs(player); });
    sandbox.on(CTS_REQUEST_TROOP_PRODUCT, STC_REQUEST_TROOP_PRODUCT_BACK, train);
    sandbox.on(CTS_DISMISS_TROOP, STC_DISMISS_TROOP_BACK, dismiss);
    sandbox.on(CTS_CURE_TROOP, STC_CURE_TROOP_BACK, cure);
    sandbox.onNewPlayer(Stage::Features, furnish);
    joinOtherFamilies(sandbox.world());
}

}  // namespace lantern::sandbox
