/*
 * Passes each question about an object ID on to the DescriptionLT table, so that callers need not
 * look it up themselves.
 */
#include "app/util/rules/descriptions.h"

#include "app/models/ModuleMgr.h"

namespace lantern {

std::string objectName(int objectID) {
    return lookup<DescriptionLT>().GetName(objectID);
}

std::string objectDescription(int objectID) {
    return lookup<DescriptionLT>().GetDes(objectID);
}

std::string objectIcon(int objectID, const IconOptions& options) {
    return lookup<DescriptionLT>().GetIcon(objectID, options);
}

}  // namespace lantern
