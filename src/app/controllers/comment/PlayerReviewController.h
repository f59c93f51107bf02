#pragma once

#include "app/controllers/general/UIViewController.h"
#include "app/views/comment/PlayerReviewCell.h"
#include "framework/ui/RecycledRows.h"

namespace lantern {

/// A player's comment board, newest first, with the line to write in under it; on the own board one cannot
/// write. The board is loaded whole, and its rows are made only as they scroll into view.
class PlayerReviewController : public UIViewController {
public:
    explicit PlayerReviewController(int playerID);

private:
    void viewDidLoad() override;
    void showBoard();

    int playerID_;
    RecycledRows<PlayerReviewCell, PlayerReviewCell::Data> rows_;
};

/// The players whose comments and chat the own player does not see, each with a button that unblocks.
class BlackListController : public UIViewController {
public:
    BlackListController();

private:
    void viewDidLoad() override;
    void showList();

    RecycledRows<BlackListRow, int> rows_;
};

}  // namespace lantern
