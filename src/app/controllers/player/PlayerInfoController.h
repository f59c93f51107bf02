#pragma once

#include "app/controllers/general/UIViewController.h"

namespace tutorial {
class NotityPlayerPB;
}

namespace lantern {

/// One player's profile: alliance, figures and twelve statistics of battle, with four buttons that mean one
/// thing on the own profile and another on someone else's. It draws when the player's record has come, and
/// again whenever it changes.
class PlayerInfoController : public UIViewController {
public:
    explicit PlayerInfoController(int playerID);

private:
    void viewDidLoad() override;

    bool isOwn() const;
    void bindButtons();
    void refreshView();
    void showAlliance(const tutorial::NotityPlayerPB& record);
    void showStatistics(const tutorial::NotityPlayerPB& record);
    void showNewComments();
    void giveUp(int err);

    int playerID_;
};

}  // namespace lantern
