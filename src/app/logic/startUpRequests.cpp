/*
 * Makes three player reports at once, then spreads the collected requests over time. Each request
 * is stored under a group number, and send() gives it to the owner's timer with a delay of group
 * times groupSeconds: group 12 waits 1.2 s.
 */
#include "app/logic/startUpRequests.h"

#include <utility>

#include "app/models/player/PlayerMgr.h"
#include "base/Subscriber.h"

namespace lantern {
namespace {

constexpr double groupSeconds = 0.1;

}  // namespace

void StartUpRequests::add(int group, std::function<void()> request) {
    requests_.emplace(group, std::move(request));
}

void StartUpRequests::send(Subscriber& owner) const {
    for (const auto& [group, request] : requests_)
        owner.after(group * groupSeconds, request);
}

void sendStartUpRequests(Subscriber& owner) {
    auto& player = sharedMgr<PlayerMgr>();
    player.sendDeviceType();
    player.SetToken();
    player.sendExtendData();

    StartUpRequests requests;
    addAllStartUps(requests);
    requests.send(owner);
}

}  // namespace lantern
