/*
 * Changes a member's loyalty points or an alliance's fund and then tells whoever is concerned.
 * Loyalty is kept among the member's goods, so both directions go through the goods functions and
 * then push the fresh total; the fund lives in the alliance's ledger record.
 */
#include "sandbox/alliance/Loyalty.h"

#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "protocol/globalcmd/Alliance.h"
#include "sandbox/alliance/Alliances.h"
#include "sandbox/item/Goods.h"

namespace lantern::sandbox::loyalty {
namespace {

void tellTotal(Player& member) {
    tutorial::LoyaltyDataPB data;
    data.set_err(Err_None);
    data.mutable_loyaltydata()->set_key(objectCateID::LOYAL_POINT);
    data.mutable_loyaltydata()->set_value(goods::count(member, objectCateID::LOYAL_POINT));
    member.push(STC_ADD_ALLIANCE_LOYALTY_BACK, data);
}

}  // namespace

void earn(Player& member, Amount points) {
    goods::give(member, {{objectCateID::LOYAL_POINT, points}});
    tellTotal(member);
}

void spend(Player& member, Amount points) {
    goods::take(member, {{objectCateID::LOYAL_POINT, points}}, Err_Alliance_Loyalty);
    tellTotal(member);
}

void addFund(World& world, int aid, Amount change) {
    alliance::Entry entry = alliance::get(world, aid);
    // A negative change spends: with a fund of 50, -50 passes and leaves 0, while -51 is refused
    // before the record is touched.
    require(entry.record.fund() + change >= 0, Err_Alliance_Fund);
    entry.record.set_fund(entry.record.fund() + change);
    // Stored before the notice, because clients answer it by asking again.
    alliance::alliances(world).put(entry);
    alliance::notifyAlliance(world, aid, AllianceNotifyEnum::Notify_Fund);
}

}  // namespace lantern::sandbox::loyalty
