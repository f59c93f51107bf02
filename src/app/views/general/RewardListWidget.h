#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/LayoutView.h"

namespace lantern {

/// A box of reward lines, as high as they need, with an optional title and an optional claim button.
///
/// A click shows the reward as claimed at once. When the server refuses, the owner gives the button back with
/// `setStatus(Status::Claimable)`.
class RewardListWidget : public LayoutView {
public:
    enum class Status { Locked = 0, Claimable = 1, Claimed = 2 };
    using Listener = std::function<void(UIPushButton& button, RewardListWidget& widget)>;

    struct Options {
        std::optional<std::string> title{};
        /// Without one there is no button.
        Listener listener{};
        std::vector<std::string> list{};
        int id = 0;
        Status status = Status::Locked;
    };

    explicit RewardListWidget(const Options& options);

    int id() const { return id_; }
    void setTitle(std::string title);
    void setGetRewardListener(Listener listener);
    void refreshRewardList(const std::vector<std::string>& lines);
    void setStatus(Status status);

private:
    void layOut();
    void claim();

    int id_;
    Listener listener_;
    Label& title_;
    Node& lines_;
    UIPushButton& claimButton_;
};

}  // namespace lantern
