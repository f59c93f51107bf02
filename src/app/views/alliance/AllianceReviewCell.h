#pragma once

#include <functional>

#include "framework/ui/LayoutView.h"
#include "protocol/proto/AllianceMessageBoardPB.pb.h"

namespace lantern {

/// A message of a board: the author's badge, tag and name, which follow the author's record, the text, and
/// the age that the page carried. A drag on it scrolls the list. It reads the message from the board that
/// the alliance services keep, so a long board is not copied into its rows.
class AllianceReviewCell : public LayoutView {
public:
    using Message = tutorial::BoardMessagePB;

    /// For the rows of that alliance's board.
    explicit AllianceReviewCell(int aid);

    void setData(int messageID);

private:
    void showAuthor();

    int aid_;
    Message message_;
};

}  // namespace lantern
