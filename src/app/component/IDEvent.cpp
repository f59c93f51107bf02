/*
 * Takes event categories from the item classification, so both group objects alike.
 */
#include "app/component/IDEvent.h"

#include "app/config/ItemLibClassify.h"

namespace lantern {

int eventCategoryOf(int objectID) {
    return ItemLibClassify::GetCateIDOID(objectID);
}

}  // namespace lantern
