#include "sandbox/item/ItemUse.h"

#include "app/config/item/ObjectLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "sandbox/buff/Buffs.h"
#include "sandbox/item/Goods.h"

namespace lantern::sandbox::items {

void apply(Player& player, int itemID, int count) {
    require(count > 0, Err_Bad_Request);
    const ObjectLT& objects = player.lookup<ObjectLT>();
    if (objects.findBuff(itemID)) return buffs::grant(player, itemID, count);

    // What is used on some screen or on a job has no condition, or one that names that screen.
    const ObjectRow* item = objects.find(itemID);
    require(item && item->Cond && !item->Cond->contains(objectCateID::PAGE_JUMP), Err_NOT_USE);
    require(!item->Result.empty(), Err_NOT_USE);
    goods::give(player, goods::roll(player, item->Result, count));
}

}  // namespace lantern::sandbox::items
