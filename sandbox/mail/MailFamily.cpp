#include <google/protobuf/io/coded_stream.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/config/TextRules.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/WholeDefine.h"
#include "protocol/globalcmd/Mail.h"
#include "sandbox/Courier.h"
#include "sandbox/Pace.h"
#include "sandbox/Sandbox.h"
#include "sandbox/alliance/Standings.h"
#include "sandbox/item/Goods.h"
#include "sandbox/mail/Mailbox.pb.h"
#include "sandbox/ranking/Rankings.h"

// Every player's mailbox: the reports and notices that the kingdom writes, and the letters that players send
// one another. A mailbox keeps the kingdom's newest mail; the oldest without goods to claim go first when it
// is full. Letters have a room of their own, which refuses more when it is full, so that nothing another
// player sends pushes out what the owner has.
namespace lantern::sandbox {
namespace {

using tutorial::Mail;
using tutorial::MailList;

/// The kingdom's reports and notices that a box keeps.
constexpr int MailboxRoom = 300;
/// The letters from players that a box takes.
constexpr int LetterRoom = 100;
/// One letter each ten seconds, and no more than thirty in an hour, to however many receivers.
constexpr Pace LetterPace{.spacing = 10, .most = 30, .window = 3600};
/// In bytes.
constexpr std::size_t LongestTitle = 200;
constexpr std::size_t LongestText = 4000;
constexpr int MostReceivers = 50;

bool waitsToBeClaimed(const Mail& mail) {
    return mail.item_size() > 0 && AttachmentStatus{mail.attachmentstatus()} == AttachmentStatus::UNPROCESSOR;
}

bool isLetter(const Mail& mail) {
    return MessageType{mail.messagetype()} == MessageType::MAIL_CHAT;
}

/// A mail that made room, and where it stood as it went.
using Dropped = std::pair<int, Mail>;

/// The oldest of the kingdom's mails that wait for nothing go, or the oldest of them all, until the box
/// holds its room of them. Letters are never dropped.
std::vector<Dropped> makeRoom(Mailbox& mailbox) {
    std::vector<Dropped> dropped;
    auto& mails = *mailbox.mutable_mails();
    const auto kingdoms = [](const Mail& mail) { return !isLetter(mail); };
    while (std::ranges::count_if(mails, kingdoms) > MailboxRoom) {
        auto oldest = std::ranges::find_if(
            mails, [](const Mail& mail) { return !isLetter(mail) && !waitsToBeClaimed(mail); });
        if (oldest == mails.end()) oldest = std::ranges::find_if(mails, kingdoms);
        dropped.emplace_back(static_cast<int>(oldest - mails.begin()), std::move(*oldest));
        mails.erase(oldest);
    }
    return dropped;
}

bool hasRoomForLetter(World& world, int receiver) {
    return std::ranges::count_if(world.read<Mailbox>(receiver).mails(), isLetter) < LetterRoom;
}

constexpr std::uint32_t MailsTag = Mailbox::kMailsFieldNumber << 3 | 2;
constexpr std::uint32_t LastMailIDTag = Mailbox::kLastMailIDFieldNumber << 3;

void appendVarint(std::string& bytes, std::uint64_t value) {
    std::array<std::uint8_t, 10> encoded{};
    const std::uint8_t* end =
        google::protobuf::io::CodedOutputStream::WriteVarint64ToArray(value, encoded.data());
    bytes.append(reinterpret_cast<const char*>(encoded.data()),
                 static_cast<std::size_t>(end - encoded.data()));
}

/// A mail as the box's encoding holds it.
std::string frameOf(const Mail& mail) {
    const std::string body = mail.SerializeAsString();
    std::string frame;
    appendVarint(frame, MailsTag);
    appendVarint(frame, body.size());
    return frame + body;
}

/// The mails of a box's encoding, each with its tag and length, as they lie in it; none if anything but the
/// mails and the last id, which follows them, is in it.
std::optional<std::vector<std::string_view>> framesOf(std::string_view bytes) {
    google::protobuf::io::CodedInputStream input(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                 static_cast<int>(bytes.size()));
    std::vector<std::string_view> frames;
    for (;;) {
        const int start = input.CurrentPosition();
        const std::uint32_t tag = input.ReadTag();
        std::uint32_t length = 0;
        std::uint64_t lastID = 0;
        if (tag == MailsTag && input.ReadVarint32(&length) && input.Skip(static_cast<int>(length))) {
            frames.push_back(bytes.substr(static_cast<std::size_t>(start),
                                          static_cast<std::size_t>(input.CurrentPosition() - start)));
            continue;
        }
        if (tag == LastMailIDTag && input.ReadVarint64(&lastID)) continue;
        if (tag == 0 && static_cast<std::size_t>(input.CurrentPosition()) == bytes.size()) return frames;
        return std::nullopt;
    }
}

/// What undoes a delivery: the new mail goes, those that made room for it come back where they stood, and
/// the last id is as it was. It also edits the box's encoding as the delivery changed it.
struct Undelivery {
    std::optional<std::int64_t> lastMailID;
    std::vector<Dropped> dropped;
    std::string frame;
    std::int64_t newLastMailID = 0;

    void operator()(Mailbox& mailbox) const {
        auto& mails = *mailbox.mutable_mails();
        for (auto back = dropped.rbegin(); back != dropped.rend(); ++back) {
            *mails.Add() = back->second;
            for (int index = mails.size() - 1; index > back->first; --index)
                mails.SwapElements(index, index - 1);
        }
        mails.RemoveLast();
        if (lastMailID)
            mailbox.set_lastmailid(*lastMailID);
        else
            mailbox.clear_lastmailid();
    }

    /// The mails in their order, then the last id, as the box is encoded whole.
    bool encode(std::string& bytes) const {
        std::optional<std::vector<std::string_view>> frames = framesOf(bytes);
        if (!frames) return false;
        frames->push_back(frame);
        for (const auto& [index, mail] : dropped) {
            if (index >= std::ssize(*frames)) return false;
            frames->erase(frames->begin() + index);
        }
        std::string edited;
        for (const std::string_view kept : *frames)
            edited += kept;
        appendVarint(edited, LastMailIDTag);
        appendVarint(edited, static_cast<std::uint64_t>(newLastMailID));
        bytes = std::move(edited);
        return true;
    }
};

/// Reports of marches and battles go to the battle tab, mail from players to theirs, the rest to notices.
MailType tabOf(MessageType kind) {
    using enum MessageType;
    switch (kind) {
        case MAIL_CHAT: return MailType::PERSON_MAIL;
        case MAIL_INVESTIGATE:
        case MAIL_EARLYWARN:
        case MAIL_BATTLE_RESULT:
        case MAIL_INVESTIGATE_EARLYWAPEN:
        case MAIL_GATHER:
        case MAIL_ALLIANCE_HELP:
        case MAIL_TROOP_DEATH:
        case MAIL_SYN_BATTLE:
        case MAIL_CANCEL_ALLIANCE_HELP: return MailType::BATTLE_MAIL;
        default: return MailType::NOTICE_MAIL;
    }
}

/// Gives the mail its id, time and, if it has none, its tab; keeps it and tells the receiver.
void deliver(Player& receiver, Mail mail) {
    mail.set_mailid(receiver.read<Mailbox>().lastmailid() + 1);
    mail.set_sendtime(dateTimeText(receiver.now()));
    if (!mail.has_mailtype()) mail.set_mailtype(static_cast<int>(tabOf(MessageType{mail.messagetype()})));
    mail.set_mailstatus(static_cast<int>(MailStatus::UNREAD_MAIL));
    mail.set_attachmentstatus(
        static_cast<int>(mail.item_size() > 0 ? AttachmentStatus::UNPROCESSOR : AttachmentStatus::PROCESSOR));
    mail.clear_receiver();
    mail.clear_err();
    alliance::countReport(receiver, mail);
    ranking::countBattle(receiver, mail);
    // Only a receiver who is here is told, so only then is the mail copied.
    if (receiver.isHere()) {
        MailList notice;
        *notice.add_mail() = mail;
        receiver.push(STC_NOTICE_NEW_MAIL, notice);
    }
    // A refused transaction undoes only this delivery, not a copy of the whole box.
    receiver.world().amend<Mailbox>(receiver.id(), [&](Mailbox& mailbox) {
        Undelivery undelivery{.frame = frameOf(mail), .newLastMailID = mail.mailid()};
        if (mailbox.has_lastmailid()) undelivery.lastMailID = mailbox.lastmailid();
        mailbox.set_lastmailid(mail.mailid());
        *mailbox.add_mails() = std::move(mail);
        undelivery.dropped = makeRoom(mailbox);
        return undelivery;
    });
}

Mail* findMail(Player& player, std::int64_t mailID) {
    auto& mails = *player.state<Mailbox>().mutable_mails();
    const auto found = std::ranges::find_if(mails, [&](const Mail& mail) { return mail.mailid() == mailID; });
    return found == mails.end() ? nullptr : &*found;
}

MailList listPage(Player& player, const MailList& request) {
    require(request.start() >= 1 && request.size() >= 1, Err_Bad_Request);
    const bool everyTab = MailType{request.type()} == MailType::ALL_MAIL;
    MailList page;
    int position = 0;
    for (const Mail& mail : player.read<Mailbox>().mails()) {
        if (!everyTab && mail.mailtype() != request.type()) continue;
        if (++position >= request.start() && page.mail_size() < request.size()) *page.add_mail() = mail;
    }
    page.set_size(page.mail_size());
    return page;
}

/// A personal mail, from whoever sends the request to every receiver named.
Mail send(Player& sender, const Mail& request) {
    World& world = sender.world();
    require(request.receiver_size() >= 1 && request.receiver_size() <= MostReceivers, Err_Bad_Request);
    require(request.title().size() <= LongestTitle && request.content().size() <= LongestText,
            Err_Bad_Request);
    require(isSoundMessage(request.title()) && isSoundMessage(request.content(), Lines::Many),
            Err_Bad_Request);
    for (const int receiver : request.receiver()) {
        require(!world.accountName(receiver).empty(), Err_Player_Not_Found);
        require(hasRoomForLetter(world, receiver), Err_Mailbox_Full);
    }
    require(keepsPace(*sender.state<MailSending>().mutable_sent(), sender.now(), LetterPace), Err_Too_Often);

    Mail mail;
    mail.set_mailtype(static_cast<int>(MailType::PERSON_MAIL));
    mail.set_messagetype(static_cast<int>(MessageType::MAIL_CHAT));
    mail.set_title(request.title());
    mail.set_content(request.content());
    mail.set_sender(sender.id());
    std::vector<int> receivers(request.receiver().begin(), request.receiver().end());
    std::ranges::sort(receivers);
    const auto [last, end] = std::ranges::unique(receivers);
    receivers.erase(last, end);
    for (const int receiver : receivers) {
        Player reader(world, receiver);
        deliver(reader, mail);
    }
    if (const Courier& courier = world.service<Courier>(); courier.written)
        courier.written(sender, mail, receivers);
    Mail reply;
    reply.set_err(Err_None);
    return reply;
}

/// Replies with the ids of the mails that went.
MailList eraseWhere(Player& player, const std::function<bool(const Mail&)>& chosen) {
    MailList reply;
    reply.set_playerid(player.id());
    auto& mails = *player.state<Mailbox>().mutable_mails();
    for (auto mail = mails.begin(); mail != mails.end();) {
        if (!chosen(*mail)) {
            ++mail;
            continue;
        }
        reply.add_mail()->set_mailid(mail->mailid());
        mail = mails.erase(mail);
    }
    return reply;
}

std::vector<std::int64_t> idsIn(const MailList& request) {
    std::vector<std::int64_t> ids;
    for (const Mail& mail : request.mail())
        ids.push_back(mail.mailid());
    return ids;
}

MailList erase(Player& player, const MailList& request) {
    const std::vector<std::int64_t> ids = idsIn(request);
    return eraseWhere(player, [&](const Mail& mail) { return std::ranges::count(ids, mail.mailid()) > 0; });
}

/// A mail with goods still to claim stays.
MailList eraseTab(Player& player, const MailList& request) {
    const bool everyTab = MailType{request.type()} == MailType::ALL_MAIL;
    return eraseWhere(player, [&](const Mail& mail) {
        return (everyTab || mail.mailtype() == request.type()) && !waitsToBeClaimed(mail);
    });
}

MailList markRead(Player& player, const MailList& request) {
    MailList reply;
    reply.set_playerid(player.id());
    for (const std::int64_t id : idsIn(request)) {
        Mail* mail = findMail(player, id);
        if (!mail) continue;
        mail->set_mailstatus(static_cast<int>(MailStatus::READ_MAIL));
        reply.add_mail()->set_mailid(id);
    }
    return reply;
}

MailList countUnread(Player& player, const MailList&) {
    const auto& mails = player.read<Mailbox>().mails();
    MailList reply;
    reply.set_size(static_cast<int>(std::ranges::count_if(
        mails, [](const Mail& mail) { return MailStatus{mail.mailstatus()} == MailStatus::UNREAD_MAIL; })));
    return reply;
}

Mail claim(Player& player, const Mail& request) {
    Mail* mail = findMail(player, request.mailid());
    require(mail != nullptr, Err_Bad_Request);
    require(waitsToBeClaimed(*mail), Err_Aready_Done);
    Amounts goods;
    for (const tutorial::SingleDataPB& item : mail->item())
        goods[item.key()] += item.value();
    mail->set_attachmentstatus(static_cast<int>(AttachmentStatus::PROCESSOR));
    goods::give(player, goods);
    Mail reply;
    reply.set_mailid(request.mailid());
    reply.set_err(Err_None);
    return reply;
}

}  // namespace

void addMailFamily(Sandbox& sandbox) {
    sandbox.world().service<Courier>().mail = deliver;
    sandbox.on(CTS_MAIL_GET_MAIL_LIST, STC_MAIL_GET_MAIL_LIST_BACK, listPage);
    sandbox.on(CTS_MAIL_SEND_MAIL, STC_MAIL_SEND_MAIL_BACK, send);
    sandbox.on(CTS_MAIL_DEL_MAIL, STC_MAIL_DEL_MAIL_BACK, erase);
    sandbox.on(CTS_MAIL_DEL_ALL_MAIL, STC_MAIL_DEL_ALL_MAIL_BACK, eraseTab);
    sandbox.on(CTS_MAIL_MAKE_MAIL_AS_READ, STC_MAIL_MAKE_MAIL_AS_READ_BACK, markRead);
    sandbox.on(CTS_MAIL_GET_NEW_MAIL_SIZE, STC_MAIL_GET_NEW_MAIL_SIZE_BACK, countUnread);
    sandbox.on(CTS_MAIL_GET_ITEM_MAIL, STC_MAIL_GET_ITEM_MAIL_BACK, claim);
}

}  // namespace lantern::sandbox
