/*
 * Finds the shelf for an object id through the classification, by store house and then by
 * category, and reads or changes the count there. The lookups rely on the constructor having
 * created all listed store houses. A reset puts a new, empty library in place of the old, so
 * pointers to its shelves must not be kept across it.
 */
#include "app/models/item/ItemMgr.h"

#include "app/config/ItemLibClassify.h"
#include "app/constant/cityResources.h"
#include "base/Log.h"

namespace lantern {

ItemMgr::ItemMgr() {
    ItemMgr::Refresh();
}

void ItemMgr::Refresh() {
    for (const int index : ItemLibClassify::GetLibraryList())
        resetLibrary(index);
}

void ItemMgr::resetLibrary(int index) {
    library_.insert_or_assign(index, ItemLibrary(index));
}

std::optional<double> ItemMgr::GetItem(IdPair id) const {
    // Resources are answered first, or the silver held in a store house would be returned. Until a
    // stock is set they are absent.
    if (isCityResource(id.ObjectID)) return stock_ ? stock_->resourceCount(id.ObjectID) : std::nullopt;
    const ItemCate* cate = library_.at(ItemLibClassify::GetLibraryOID(id.ObjectID))
                               .cate(ItemLibClassify::GetCateIDOID(id.ObjectID));
    return cate ? cate->GetItem(id) : std::nullopt;
}

std::vector<ItemHolder> ItemMgr::GetItemsByCateID(int cateID) const {
    const std::optional<int> index = ItemLibClassify::GetLibraryCID(cateID);
    if (!index) return {};
    // Needs the store house that the classification names for a category to have a shelf for it.
    return library_.at(*index).cate(cateID)->GetAllItems();
}

void ItemMgr::SetItem(IdPair id, Amount count) {
    if (ItemCate* cate = cateToChange(id)) cate->SetItem(id, count);
}

void ItemMgr::AddItem(IdPair id, Amount change) {
    ItemCate* cate = cateToChange(id);
    if (cate && !cate->AddItem(id, change))
        logWarning("item should be created, ObjectID={},PrivateID={},count={}", id.ObjectID, id.PrivateID,
                   change);
}

ItemCate* ItemMgr::cateToChange(IdPair id) {
    ItemLibrary& library = library_.at(ItemLibClassify::GetLibraryOID(id.ObjectID));
    ItemCate* cate = library.cate(ItemLibClassify::GetCateIDOID(id.ObjectID));
    if (!cate) logInfo("The item can not add to the itemcate. ObjectID={}", id.ObjectID);
    return cate;
}

}  // namespace lantern
