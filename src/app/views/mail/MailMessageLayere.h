#pragma once

#include <optional>
#include <string>

#include "app/constant/WholeDefine.h"
#include "framework/ui/LayoutView.h"
#include "protocol/WorldPoint.h"

namespace lantern {

/// The message block of a notice or report: the sender's portrait, a title and the text, for which the block
/// grows as tall as it needs. A capture or a scouting tells where it happened, and a tap on its text
/// offers to go there.
class MailMessageLayere : public LayoutView {
public:
    struct Message {
        std::string title{};
        std::string content{};
        std::optional<MessageType> messageType{};
        std::optional<WorldPoint> point{};
    };

    explicit MailMessageLayere(const Message& message);

private:
    void growWithText();
    void offerJump(WorldPoint point);
};

}  // namespace lantern
