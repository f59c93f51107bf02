#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/Roulette.h"
#include "sandbox/Sandbox.h"
#include "sandbox/item/Goods.h"
#include "sandbox/roulette/RouletteState.pb.h"

// A base spin wins what its slot shows, and an extra spin a multiple of it. Each claim deals a new wheel.
namespace lantern::sandbox {
namespace {

constexpr Amount ChipsForBaseSpin = 100;
constexpr Amount GoldForExtraSpin = 200;

/// One slot of the wheel, with the chance of each entry of the prize list to be dealt there.
struct SlotRow {
    int Index = 0;
    Rates BaseReward;
    int Rank = 0;

    LANTERN_COLUMNS(Index, BaseReward, Rank)
};

/// `Count` is what a plain slot shows. Each rank doubles it, and halves the chance of stopping there.
struct PrizeRow {
    int Entry = 0;
    int ObjID = 0;
    Amount Count = 0;

    LANTERN_COLUMNS(Entry, ObjID, Count)
};

/// The four cards of an extra spin: the factor on each, and its weight.
Rates cardFactors() {
    return {{2, 55}, {3, 30}, {5, 12}, {10, 3}};
}

/// One of the keys, each as likely as its weight.
int draw(Player& player, const Rates& weights) {
    double total = 0;
    for (const auto& [key, weight] : weights)
        total += weight;
    Yields lot;
    for (const auto& [key, weight] : weights)
        lot.push_back({.key = key, .rate = weight / total});
    return goods::drawFrom(player, lot).key;
}

void dealWheel(Player& player, tutorial::RoulettePB& record) {
    const Tables& tables = player.world().tables();
    const auto prizes = indexBy(tables.rows<PrizeRow>("L_RoulettePrize"), &PrizeRow::Entry);
    record.clear_roulettelist();
    for (const SlotRow& row : tables.rows<SlotRow>("L_Roulette")) {
        const PrizeRow& prize = *prizes.at(draw(player, row.BaseReward));
        tutorial::RouletteSlotPB& slot = *record.add_roulettelist();
        slot.set_index(row.Index);
        slot.set_rank(row.Rank);
        *slot.mutable_reward() = toPair(prize.ObjID, prize.Count << row.Rank);
    }
}

tutorial::RoulettePB& recordOf(Player& player) {
    tutorial::RoulettePB& record = *player.state<RouletteState>().mutable_record();
    if (record.roulettelist().empty()) dealWheel(player, record);
    record.set_err(Err_None);
    *record.mutable_basecost() = toPair(objectCateID::CHIP_COIN, ChipsForBaseSpin);
    *record.mutable_excost() = toPair(objectCateID::GOLD, GoldForExtraSpin);
    return record;
}

void stopWheel(Player& player, tutorial::RoulettePB& record) {
    Rates chances;
    for (int place = 0; place < record.roulettelist_size(); ++place)
        chances[place] = 1.0 / (1 << record.roulettelist(place).rank());
    const tutorial::RouletteSlotPB& slot = record.roulettelist(draw(player, chances));
    record.set_index(slot.index());
    *record.mutable_reward() = slot.reward();
    record.set_rewardflag(true);
}

void dealCards(Player& player, tutorial::RoulettePB& record) {
    const tutorial::SingleDataPB shown = record.reward();
    const int won = draw(player, cardFactors());
    for (const auto& [factor, weight] : cardFactors()) {
        tutorial::SingleDataPB& card = factor == won ? *record.mutable_reward() : *record.add_exrewardlist();
        card = toPair(shown.key(), shown.value() * factor);
    }
}

tutorial::RoulettePB spin(Player& player, const tutorial::RoulettePB& request) {
    const bool isExtra = RouletteType{request.rewardtype()} == RouletteType::RouletteEx;
    require(isExtra || RouletteType{request.rewardtype()} == RouletteType::RouletteBase, Err_Bad_Request);
    tutorial::RoulettePB& record = recordOf(player);
    require(!record.rewardflag(), Err_Not_Claimed_Reward);

    const tutorial::SingleDataPB& cost = isExtra ? record.excost() : record.basecost();
    goods::take(player, {{cost.key(), cost.value()}}, isExtra ? Err_Shop_Cond : Err_Not_Enough);
    record.set_rewardtype(request.rewardtype());
    stopWheel(player, record);
    if (isExtra) dealCards(player, record);
    return record;
}

tutorial::RoulettePB claim(Player& player, const NoBody&) {
    tutorial::RoulettePB& record = recordOf(player);
    require(record.rewardflag(), Err_CanNot_Receive);
    goods::give(player, {{record.reward().key(), record.reward().value()}});
    record.set_rewardflag(false);
    record.clear_reward();
    record.clear_exrewardlist();
    dealWheel(player, record);
    return record;
}

}  // namespace

void addRouletteFamily(Sandbox& sandbox) {
    sandbox.on(CTS_REQUEST_ROULETTE_LIST, STC_REQUEST_ROULETTE_LIST_BACK,
               [](Player& player, const NoBody&) { return recordOf(player); });
    sandbox.on(CTS_BEGIN_RAND_ROULETTE, STC_BEGIN_RAND_ROULETTE_BACK, spin);
    sandbox.on(CTS_GET_ROULETTE_REWARD, STC_GET_ROULETTE_REWARD_BACK, claim);
}

}  // namespace lantern::sandbox
