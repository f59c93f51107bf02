/*
 * Stamps a report with its type and kind before the courier takes it, and keeps a player's list of
 * enemies free of repeats.
 */
#include "sandbox/march/Reports.h"

#include <algorithm>

#include "sandbox/Courier.h"
#include "sandbox/world/MapState.pb.h"

namespace lantern::sandbox::reports {

void send(Player& receiver, MessageType kind, tutorial::Mail mail) {
    const Courier& courier = receiver.world().service<Courier>();
    if (!courier.mail) return;
    mail.set_mailtype(static_cast<int>(MailType::BATTLE_MAIL));
    mail.set_messagetype(static_cast<int>(kind));
    courier.sendMail(receiver, std::move(mail));
}

void addEnemy(Player& victim, int enemyID) {
    auto& enemies = *victim.state<SitesState>().mutable_enemies();
    // A player does not become their own enemy, and a second attack by the same enemy adds
    // nothing.
    if (enemyID == victim.id() || std::ranges::find(enemies, enemyID) != enemies.end()) return;
    enemies.Add(enemyID);
}

}  // namespace lantern::sandbox::reports
