#pragma once

#include <functional>
#include <vector>

#include "base/Numbers.h"
#include "protocol/globalcmd/Chat.h"
#include "protocol/proto/MailPB.pb.h"
#include "sandbox/Player.h"

namespace lantern::sandbox {

/// How the rings below society send mail, chat lines and alliance gifts: battles, scouting, gathering and the
/// city's notices write reports, purchases of gold become gifts, and the society families fill these in
/// (`world.service<Courier>()`). One with no family behind it throws, so that nothing is written as sent that
/// was not.
struct Courier {
    /// Keeps a mail of its kind in the player's mailbox and tells them. The mailbox gives it its id and time,
    /// and the tab of its kind unless it names one.
    std::function<void(Player& receiver, tutorial::Mail mail)> mail;
    /// Says a line in the channel that its chat type names: the kingdom, or the sender's alliance.
    std::function<void(World& world, ChatLine line)> chat;
    /// Shares a member's purchase of gold with its alliance as gifts; nothing for a player without one.
    std::function<void(Player& buyer, Amount gold)> gift;

    // And how the kingdom above hears what is written, to answer it. Either may be empty.

    /// A line that a player said in a channel, before it goes out.
    std::function<void(World& world, const ChatLine& line)> heard;
    /// A letter that a player sent, once it is in each receiver's mailbox.
    std::function<void(Player& sender, const tutorial::Mail& letter, const std::vector<int>& receivers)>
        written;

    void sendMail(Player& receiver, tutorial::Mail letter) const {
        if (!mail) throw std::logic_error("no family delivers mail");
        mail(receiver, std::move(letter));
    }

    void shareGift(Player& buyer, Amount gold) const {
        if (!gift) throw std::logic_error("no family shares gifts");
        gift(buyer, gold);
    }

    void say(World& world, ChatLine line) const {
        if (!chat) throw std::logic_error("no family delivers chat lines");
        chat(world, std::move(line));
    }
};

}  // namespace lantern::sandbox
