/*
 * Builds a shelf for each category that the classification assigns to a store house, with an
 * unlimited pile where no size is set.
 */
#include "app/models/item/ItemLibrary.h"

#include <utility>

#include "app/config/ItemLibClassify.h"

namespace lantern {

ItemLibrary::ItemLibrary(int index) {
    for (const int cateID : ItemLibClassify::GetCateIDListOfStore(index))
        cate_.emplace(cateID, ItemLibClassify::GetPileNumByCID(cateID).value_or(ItemCate::Unlimited));
}

const ItemCate* ItemLibrary::cate(int cateID) const {
    const auto found = cate_.find(cateID);
    return found == cate_.end() ? nullptr : &found->second;
}

ItemCate* ItemLibrary::cate(int cateID) {
    // Casting const away is legal because this overload is only called on a non-const library.
    return const_cast<ItemCate*>(std::as_const(*this).cate(cateID));
}

}  // namespace lantern
