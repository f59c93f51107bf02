#pragma once

#include "framework/ui/LayoutView.h"

namespace lantern {

class Sprite;

/// A player in a list of recruiting or blocks, with the buttons of that list; it follows the player's
/// record. Its requests wait behind the busy blocker, which a local refusal lifts at once.
class AllianceApplicationCell : public LayoutView {
public:
    /// The lists, which are also the tabs of the recruiting screen.
    enum Type { Invite = 0, Application = 1, Invited = 2, AllianceBlock = 4, CommentBlock = 5 };

    struct Data {
        int type = Invite;
        int pid = 0;
    };

    AllianceApplicationCell();
    explicit AllianceApplicationCell(const Data& data) : AllianceApplicationCell() { resetData(data); }

    void resetData(const Data& data);
    void setData(const Data& data) { resetData(data); }

private:
    void showButtons();
    void showPlayer();
    void send(const Node& button, bool accept);

    Data data_;
    Sprite* avatar_ = nullptr;
};

}  // namespace lantern
