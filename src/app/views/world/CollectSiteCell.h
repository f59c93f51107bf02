#pragma once

#include "app/models/world/CollectSiteMgr.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// A favourite site: go there, or remove it.
class CollectSiteCell : public LayoutView {
public:
    explicit CollectSiteCell(const Site& site);
};

}  // namespace lantern
