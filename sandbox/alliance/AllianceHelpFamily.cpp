#include <algorithm>

#include "app/constant/Build_Cate.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "protocol/globalcmd/Alliance.h"
#include "protocol/globalcmd/TimeUpdate.h"
#include "sandbox/Sandbox.h"
#include "sandbox/alliance/Alliances.h"
#include "sandbox/alliance/Loyalty.h"
#include "sandbox/city/City.h"
#include "sandbox/item/Goods.h"
#include "sandbox/player/Profile.h"
#include "sandbox/queue/Jobs.h"

// Members ask the alliance to help with a building, research or healing job, and each other member may help
// it once. A help cuts the job by a hundredth of its length, a minute at least, and earns the helper loyalty
// and the alliance its fund. A job takes as many helps as its city's embassy has levels, and five more, but
// ten at the most.
namespace lantern::sandbox {
namespace {

using tutorial::AllianceHelpListPB;
using tutorial::AllianceHelpPB;

constexpr Amount ShortestHelp = 60;
constexpr int HelpsWithoutEmbassy = 5;
constexpr int MostHelps = 10;
constexpr Amount LoyaltyPerHelp = 100;
constexpr Amount FundPerHelp = 100;

bool isHelpable(QueueType type) {
    return type == QueueType::BuildingProQue || type == QueueType::TechProQue ||
           type == QueueType::CureProQue;
}

Ledger<HelpCall> calls(World& world) {
    return world.ledger<HelpCall>();
}

/// The asker's job; none once it has ended, even if the asker has not been brought up to now.
std::optional<Job> jobOf(World& world, const Ledger<HelpCall>::Entry& call) {
    Player asker(world, static_cast<int>(call.place));
    std::optional<Job> job = jobs::find(asker, static_cast<int>(call.id));
    if (job && job->endTime <= world.now()) return std::nullopt;
    return job;
}

AllianceHelpPB entryOf(const Ledger<HelpCall>::Entry& call) {
    AllianceHelpPB entry;
    entry.set_playerid(static_cast<int>(call.place));
    entry.set_timeid(static_cast<int>(call.id));
    entry.set_type(call.record.type());
    entry.set_helptime(call.record.helpers_size());
    entry.set_maxtime(call.record.maxtime());
    return entry;
}

/// The calls of the helper's alliance that the helper may still answer. Calls whose job has ended go, from
/// the ledger too unless `forget` is false.
AllianceHelpListPB openCalls(Player& helper, bool forget = true) {
    AllianceHelpListPB list;
    const std::optional<alliance::Member> member = alliance::membershipOf(helper.world(), helper.id());
    if (!member) return list;
    Ledger<HelpCall> ledger = calls(helper.world());
    for (const auto& call : ledger.ownedBy(member->aid)) {
        if (!jobOf(helper.world(), call)) {
            if (forget) ledger.erase(call.id);
            continue;
        }
        const bool helped = std::ranges::count(call.record.helpers(), helper.id()) > 0;
        if (call.place != helper.id() && !helped) *list.add_helplist() = entryOf(call);
    }
    return list;
}

AllianceHelpListPB ownCalls(Player& asker) {
    AllianceHelpListPB list;
    for (const auto& call : calls(asker.world()).at(asker.id())) {
        if (jobs::find(asker, static_cast<int>(call.id))) *list.add_helplist() = entryOf(call);
    }
    return list;
}

/// Sends each member but one the calls that it may answer.
void tellTheOthers(World& world, int aid, int but) {
    for (const int pid : alliance::membersBut(world, aid, but)) {
        Player member(world, pid);
        member.push(STC_GET_ALLIANCE_HELP_LIST_BACK, openCalls(member));
    }
}

/// A call goes from the others' lists as soon as its job has ended, been finished or been cancelled. The
/// ledger forgets it when next read, as the lords find it.
void closeCall(Player& asker, const Job& job) {
    World& world = asker.world();
    const std::optional<Ledger<HelpCall>::Entry> call = calls(world).find(job.timeID);
    if (!call) return;
    for (const int pid : alliance::membersBut(world, static_cast<int>(call->owner), asker.id())) {
        Player member(world, pid);
        if (member.isHere()) member.push(STC_GET_ALLIANCE_HELP_LIST_BACK, openCalls(member, false));
    }
}

/// The other members see it at once.
tutorial::AllianceRequestHelpPB askForHelp(Player& asker, const tutorial::AllianceRequestHelpPB& request) {
    World& world = asker.world();
    const alliance::Member member = alliance::requireMember(asker);
    const std::optional<Job> job = jobs::find(asker, request.timeid());
    require(job && isHelpable(job->queueType) && static_cast<int>(job->queueType) == request.type(),
            Err_Queue_Not_Found);
    Ledger<HelpCall> ledger = calls(world);
    require(!ledger.find(request.timeid()), Err_Aready_Done);
    HelpCall call;
    call.set_type(request.type());
    call.set_maxtime(
        std::min(MostHelps, HelpsWithoutEmbassy + city::buildingLevel(asker, Build_Cate::Build_Embassy)));
    ledger.put({request.timeid(), member.aid, asker.id(), call});

    asker.push(STC_ALLIANCE_REQUEST_HELP_LIST_BACK, ownCalls(asker));
    tellTheOthers(world, member.aid, asker.id());
    tutorial::AllianceRequestHelpPB reply = request;
    reply.set_playerid(asker.id());
    reply.set_err(Err_None);
    return reply;
}

/// Helps whatever of the list can still be helped, and answers with what is left to help.
void help(Player& helper, const AllianceHelpListPB& request) {
    World& world = helper.world();
    const alliance::Member member = alliance::requireMember(helper);
    Ledger<HelpCall> ledger = calls(world);
    int helps = 0;
    for (const AllianceHelpPB& wanted : request.helplist()) {
        std::optional<Ledger<HelpCall>::Entry> call = ledger.find(wanted.timeid());
        if (!call || call->owner != member.aid || call->place == helper.id()) continue;
        if (std::ranges::count(call->record.helpers(), helper.id()) > 0) continue;
        const std::optional<Job> job = jobOf(world, *call);
        if (!job) continue;

        call->record.add_helpers(helper.id());
        if (call->record.helpers_size() >= call->record.maxtime())
            ledger.erase(call->id);
        else
            ledger.put(*call);
        Player asker(world, static_cast<int>(call->place));
        jobs::shorten(asker, job->timeID, std::max(ShortestHelp, job->interval / 100));
        tutorial::AllianceHelpFeedbackPB feedback;
        feedback.set_icon(static_cast<int>(goods::count(helper, objectCateID::ICON)));
        feedback.set_helpername(profile::name(helper));
        asker.push(STC_ALLIANCE_HELP_FEEDBACK, feedback);
        ++helps;
    }
    if (helps > 0) {
        loyalty::earn(helper, LoyaltyPerHelp * helps);
        loyalty::addFund(world, member.aid, FundPerHelp * helps);
    }
    helper.push(STC_GET_ALLIANCE_HELP_LIST_BACK, openCalls(helper));
}

}  // namespace

void addAllianceHelpFamily(Sandbox& sandbox) {
    jobs::onGone(sandbox.world(), closeCall);
    sandbox.on(CTS_GET_ALLIANCE_REQUEST_HELP, STC_GET_ALLIANCE_REQUEST_HELP_BACK, askForHelp);
    sandbox.on(CTS_GET_ALLIANCE_HELP_LIST, STC_GET_ALLIANCE_HELP_LIST_BACK,
               [](Player& helper, const NoBody&) { return openCalls(helper); });
    sandbox.on(CTS_ALLIANCE_REQUEST_HELP_LIST, STC_ALLIANCE_REQUEST_HELP_LIST_BACK,
               [](Player& asker, const NoBody&) { return ownCalls(asker); });
    sandbox.on(CTS_GET_ALLIANCE_ACCEPT_HELP, help);
}

}  // namespace lantern::sandbox
