#pragma once

#include <optional>
#include <string>

#include "app/views/WindowView/WindowBase.h"

namespace lantern {

/// A window that says one thing, and may name a place on the map under it. A long text shrinks to fit.
class WindowWithALabel : public WindowBase {
public:
    WindowWithALabel(std::optional<std::string> title, std::string content,
                     WindowType wType = WindowType::Small, const std::string& coordinate = {});

    void setLabelText(std::string text) { tipLabel_.setText(std::move(text)); }

protected:
    /// Puts a row of buttons at the foot, keeps the texts clear of it, and gives up the height left over.
    void addButtonRow(NodePtr row);

private:
    void layOutTexts(double floor);

    Label& tipLabel_;
    Label* coordinateLabel_ = nullptr;
};

}  // namespace lantern
