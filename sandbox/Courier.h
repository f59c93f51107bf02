#pragma once

#include <functional>

#include "protocol/globalcmd/Chat.h"
#include "protocol/proto/MailPB.pb.h"
#include "sandbox/Player.h"

namespace lantern::sandbox {

/// How the rings below society send mail and chat lines: battles, scouting, gathering and the city's notices
/// write reports, and the mailbox and chat families fill these in (`world.service<Courier>()`). One with no
/// family behind it throws, so that nothing is written as sent that was not.
struct Courier {
    /// Keeps a mail of its kind in the player's mailbox and tells them. The mailbox gives it its id and time.
    std::function<void(Player& receiver, tutorial::Mail mail)> mail;
    /// Says a line in the channel that its chat type names: the kingdom, or the sender's alliance.
    std::function<void(World& world, ChatLine line)> chat;

    void sendMail(Player& receiver, tutorial::Mail letter) const {
        if (!mail) throw std::logic_error("no family delivers mail");
        mail(receiver, std::move(letter));
    }

    void say(World& world, ChatLine line) const {
        if (!chat) throw std::logic_error("no family delivers chat lines");
        chat(world, std::move(line));
    }
};

}  // namespace lantern::sandbox
