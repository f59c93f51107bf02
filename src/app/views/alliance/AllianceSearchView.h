#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/ui/LayoutView.h"

namespace lantern {

/// The search row at the head of an alliance list. Its box stays disabled until the list says it may be
/// typed into; the search button runs the search, and in its other state the cancel button goes back.
class AllianceSearchView : public LayoutView {
public:
    using Listener = std::function<void(const std::string& text)>;

    AllianceSearchView();

    /// "view" shows the search button, "cancel" the cancel button, in any case; anything else is ignored.
    void setBtnState(std::string_view state);
    void setCancelCallback(std::function<void()> callback) { cancel_ = std::move(callback); }
    void setViewCallback(Listener callback) { view_ = std::move(callback); }
    void addReturnListener(Listener listener);
    void setEnabled(bool enabled);

private:
    std::function<void()> cancel_;
    Listener view_;
};

}  // namespace lantern
