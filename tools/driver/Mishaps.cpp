/*
 * Rolls dice between a player's moves and plays the outcome on the session and its embedded
 * sandbox. Some mishaps strike at once in threaten(); the others wait in a fault source that the
 * sandbox consults later, until relent() takes it away. All rolls draw on one seeded generator, so
 * adding or reordering a roll changes what a given seed does.
 */
#include "tools/driver/Mishaps.h"

#include <array>

#include "app/config/item/ObjectLT.h"
#include "app/constant/ErrDefine.h"
#include "base/Log.h"
#include "tools/driver/Session.h"
#include "tools/driver/Words.h"

namespace lantern::driver {
namespace {

/// Those that some manager or screen treats apart, and one that nobody knows.
constexpr std::array<int, 7> refusals{Err_Local_Error, Err_Not_Enough,    Err_Gold, Err_Buff_Use,
                                      Err_Bad_Request, Err_Building_Busy, 987'654};
constexpr int longestSleep = 6 * 3600;
constexpr int mostGiven = 20;

template <class Range>
const auto& anyOf(const Range& range, Random& random) {
    // Both ends of between() can come up, hence the - 1. The range must not be empty.
    return range[std::size_t(random.between(0, std::ssize(range) - 1))];
}

}  // namespace

Mishaps::Mishaps(Session& session, std::uint64_t seed) : session_(session), random_(seed) {
    if (!session_.shell().sandbox()) throw Failure("with --server there is no embedded sandbox");
}

sandbox::Sandbox& Mishaps::server() {
    return *session_.shell().sandbox();
}

bool Mishaps::threaten() {
    const int before = befallen_;
    if (happens("restart", 3000)) session_.restart();
    // Set anew at each threat, since relent() clears it and a restart replaces the sandbox. It is
    // bound to this object, so the destructor has to clear it.
    server().setFaultSource(std::bind_front(&Mishaps::faultOf, this));

    // Rolled before "down", so that an outage that begins in this call is not ended by it.
    if (random_.between(1, 15) == 1) server().setReachable(true);
    if (happens("down", 1500)) server().setReachable(false);
    if (happens("drop", 300)) server().drop();
    if (happens("kick", 2000)) server().kick();
    if (happens("sleep", 400)) sleep();
    if (happens("gift", 40)) giveSomething();
    return befallen_ != before;
}

void Mishaps::relent() {
    server().setFaultSource({});
    server().setReachable(true);
}

bool Mishaps::happens(const char* mishap, int onceIn) {
    if (random_.between(1, onceIn) != 1) return false;
    logInfo("mishap: {}", mishap);
    ++tally_[mishap];
    ++befallen_;
    return true;
}

std::optional<sandbox::Fault> Mishaps::faultOf(std::string_view request) {
    logInfo("mishap: {} is at risk", request);
    // Silence is rolled only if there was no refusal: 19/20 of 1/40, or about 2.4 % of requests.
    if (happens("refusal", 20)) return sandbox::Fault{anyOf(refusals, random_)};
    if (happens("silence", 40)) return sandbox::Fault{};
    return std::nullopt;
}

void Mishaps::giveSomething() {
    const Tables& tables = server().world().tables();
    const int itemID = random_.fraction() < 0.7
                           ? anyOf(tables.rows<ObjectRow>("L_Object"), random_).Index
                           : anyOf(tables.rows<BuffObjectRow>("L_BuffObject"), random_).ObjID;
    server().give(itemID, random_.between(1, mostGiven));
}

void Mishaps::sleep() {
    session_.shell().setInBackground(true);
    // The app gets one frame in the background before the clock leaps.
    session_.playFrame();
    if (random_.fraction() < 0.5) server().drop();
    session_.sleep(double(random_.between(1, longestSleep)));
    session_.shell().setInBackground(false);
    // The first frame awake shows what the app made of its link.
    session_.playFrame();
}

}  // namespace lantern::driver
