#pragma once

#include <optional>
#include <string>
#include "app/controllers/general/UIViewController.h"

#include "app/views/chat/InputFieldLayer.h"
#include "app/views/comment/PlayerReviewCell.h"
#include "framework/ui/RecycledRows.h"

namespace lantern {

/// A player's comment board, newest first, with the line to write in under it; on the own board one cannot
/// write. The board is loaded whole, and its rows are made only as they scroll into view. A comment that the
/// server refuses, or leaves unanswered, comes back into the line, so nothing typed is lost.
class PlayerReviewController : public UIViewController {
public:
    explicit PlayerReviewController(int playerID);

private:
    void viewDidLoad() override;
    void showBoard();
    void post(const std::string& text);
    void givePostBack();

    int playerID_;
    InputFieldLayer* input_ = nullptr;
    std::optional<std::string> posting_;
    Ticket postWait_;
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
