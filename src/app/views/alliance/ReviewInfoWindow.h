#pragma once

#include "app/views/WindowView/WindowBase.h"
#include "protocol/proto/AllianceMessageBoardPB.pb.h"

namespace lantern {

/// What may be done about the author of a board's message: the profile, a mail, and, on the own alliance's
/// board for an officer, the block list.
class ReviewInfoWindow : public WindowBase {
public:
    ReviewInfoWindow(int aid, const tutorial::BoardMessagePB& message);

private:
    void showBlockButton();

    int aid_;
    int author_;
};

}  // namespace lantern
