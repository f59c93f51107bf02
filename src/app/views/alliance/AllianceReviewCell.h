#pragma once

#include <functional>

#include "framework/ui/LayoutView.h"
#include "protocol/proto/AllianceMessageBoardPB.pb.h"

namespace lantern {

/// A message of a board: the author's badge, tag and name, which follow the author's record, the text, and
/// the age that the page carried. A drag on it scrolls the list.
class AllianceReviewCell : public LayoutView {
public:
    using Message = tutorial::BoardMessagePB;

    AllianceReviewCell();

    void setData(const Message& message);

private:
    void showAuthor();

    Message message_;
};

}  // namespace lantern
