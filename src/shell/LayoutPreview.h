#pragma once

#include <string_view>

#include "framework/Catalogue.h"
#include "launcher/AppStage.h"

namespace lantern {

/// A stage that shows one layout on an empty scene, with its captions translated and no game behind it.
class LayoutPreview : public AppStage {
public:
    LayoutPreview(const AppContext& context, std::string_view layoutFile);
    ~LayoutPreview() override;

private:
    Catalogue catalogue_;
};

}  // namespace lantern
