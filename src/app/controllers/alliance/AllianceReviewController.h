#pragma once

#include <optional>

#include "app/controllers/general/SimpleControllerBase.h"
#include "app/views/alliance/AllianceReviewCell.h"
#include "base/Subscription.h"
#include "framework/ui/RecycledRows.h"

namespace lantern {

/// One alliance's board, newest first, read ten messages a page: pulling past the top asks for the newest
/// page again, past the bottom for the next older one. Writing is refused to a player whom the alliance
/// blocks.
class AllianceReviewController : public SimpleControllerBase {
public:
    explicit AllianceReviewController(std::optional<int> aid = std::nullopt);

private:
    void viewDidLoad() override;

    void onBoard(const std::optional<std::vector<int>>& deleted);
    void loadNextPage();
    void openAuthor(int messageID);
    void checkBlockAndWrite();

    int aid_;
    bool needReload_ = true;
    /// The one check of the block list that waits before writing.
    Ticket blockCheck_;
    /// The ids of the messages, which the rows read from the board.
    RecycledRows<AllianceReviewCell, int> rows_;
};

}  // namespace lantern
