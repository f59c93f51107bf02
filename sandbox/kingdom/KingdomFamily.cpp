/*
 * Joins the lords' kingdom to a sandbox: handlers and the public record's description are
 * registered at once, while peopling and the catch-up after an absence wait for the start.
 */
#include "protocol/proto/NotityDataPB.pb.h"
#include "sandbox/Sandbox.h"
#include "sandbox/kingdom/Fellowship.h"
#include "sandbox/kingdom/FirstMailbox.h"
#include "sandbox/kingdom/Lives.h"
#include "sandbox/kingdom/Lords.pb.h"
#include "sandbox/kingdom/Peopling.h"
#include "sandbox/kingdom/Remarks.h"
#include "sandbox/kingdom/Voices.h"
#include "sandbox/player/Profile.h"

namespace lantern::sandbox {
namespace {

/// A lord of the second kingdom says so in its public record.
void describeKingdom(Player& player, tutorial::NotityPlayerPB& record) {
    if (!isLord(player.id())) return;
    if (const auto lord = player.world().ledger<Lord>().find(player.id()))
        record.set_kingdom(lord->record.kingdom());
}

}  // namespace

void addKingdomFamily(Sandbox& sandbox) {
    kingdom::addLives(sandbox);
    kingdom::addRemarks(sandbox);
    kingdom::addFellowship(sandbox);
    profile::onDescribe(sandbox.world(), describeKingdom);
    sandbox.onStarted([&sandbox] {
        kingdom::people(sandbox, kingdom::lordsWanted(sandbox));
        // Follows the peopling, as it returns at once while the kingdom is not marked peopled.
        // After a long absence it credits a lord one turn per 35 minutes overdue, so 7 hours count
        // as 12.
        kingdom::summariseAbsence(sandbox);
    });
    kingdom::addVoices(sandbox);
    kingdom::addFirstMailbox(sandbox);
}

}  // namespace lantern::sandbox
