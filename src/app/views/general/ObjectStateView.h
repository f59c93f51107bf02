#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Numbers.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// One condition: an icon, a text, and a mark for met or unmet.
class ObjectStateView : public LayoutView {
public:
    ObjectStateView() : LayoutView("object_state.json") {}
    explicit ObjectStateView(int objectID, std::optional<bool> state = {});

    /// Shows an object's icon and name.
    void refreshView(int objectID, std::optional<bool> state = {});
    /// Nothing hides the mark.
    void setState(std::optional<bool> state);
    void loadIconTexture(std::string_view picture);
    void loadIconTexture(NodePtr icon);
    void setDescText(std::string text);
    void setDescText(Amount number);
};

}  // namespace lantern
