#pragma once

#include <optional>
#include <string>

#include "protocol/proto/MailPB.pb.h"

namespace lantern {

/// In a report, a smaller id names an object of the world, such as a monster.
constexpr bool isPlayerID(int id) {
    return id > 1'000'000;
}

/// How a mail reads in the game's language.
struct MailTexts {
    /// The heading of its row.
    std::string tabTitle;
    /// The row's second line, and the heading of the mail's own screen.
    std::string tabSubTitle;
    std::string content;
    /// Where a tap on the body leads: a scouted place, or the city of a scout or a captor once it is known.
    std::optional<tutorial::PointPB> point;
};

/// Words a mail from its record. A player who is not cached yet is asked for, and meanwhile reads as a
/// placeholder; so the texts are worth building again whenever they are shown.
MailTexts buildMailTexts(const tutorial::Mail& mail);

}  // namespace lantern
