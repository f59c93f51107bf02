#pragma once

#include "app/constant/WholeDefine.h"
#include "protocol/proto/MailPB.pb.h"
#include "sandbox/Player.h"

/// The reports of the world: battles, scouting, gathering and warnings, each a mail of its kind.
namespace lantern::sandbox::reports {

/// Sent through the courier; until a family delivers mail, a report is not written at all.
void send(Player& receiver, MessageType kind, tutorial::Mail mail);
/// Puts the attacker or scout on the victim's enemy list, unless it is there already.
void addEnemy(Player& victim, int enemyID);

}  // namespace lantern::sandbox::reports
