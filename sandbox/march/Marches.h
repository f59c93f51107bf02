#pragma once

#include <functional>
#include <optional>

#include "protocol/proto/MarchPB.pb.h"
#include "sandbox/march/Armies.h"

/// The rules that every march order meets, whoever sends it, and what happens where a march arrives.
namespace lantern::sandbox::marches {

/// Brings an account up to the moment of the event that is served, as the sandbox does for a request.
struct CatchUp {
    std::function<void(Player)> bringUp;
};

/// Refuses troops that are not the player's to send, and more soldiers than one march may take.
Amounts checkedTroops(Player& player, const google::protobuf::RepeatedPtrField<tutorial::SingleDataPB>& troop,
                      std::optional<IdPair> hero);
std::optional<IdPair> heroNamed(const tutorial::ObjectID& heroID);
/// The player and the owner of the target share an alliance.
bool areAllies(World& world, int playerID, int otherID);
/// Before what an event gives or takes of a city's goods and troops.
void bringUpToDate(World& world, Player player);
/// The soldiers that the war hall lets a rally of this declarer gather.
Amount rallyCapacity(Player& declarer);
/// A city whose peace shield is up.
bool isShielded(Player& player);
/// Tells the owner of a city that a march of `army` is on its way to it, as `kind` of mail; a rally's
/// warning also lists the armies that march `alongside` its declarer's.
void warn(World& world, const armies::Entry& army, int targetID, MessageType kind,
          const std::vector<armies::Entry>& alongside = {});

/// Serves the end of a leg or a gathering, unless the army has moved on since it was put on the timeline.
void onDue(World& world, const ArmyDue& due);

}  // namespace lantern::sandbox::marches

namespace lantern::sandbox::rallies {

/// The rally's army has reached its target: every army in it fights there, and then each goes home.
void onArrival(World& world, armies::Entry& army);
/// The gathering time is over: the armies that have arrived set out as one.
void depart(World& world, std::int64_t declareID);
/// An army that joined is called back before the rally leaves.
void leave(World& world, const armies::Entry& army);
/// Its declarer's army and everyone who joined go home, and the rally is no more.
void dissolve(World& world, std::int64_t declareID);
/// The soldiers of the declarer's army and of every army that has joined, arrived or on its way.
Amount soldiers(World& world, const Rally& rally);

}  // namespace lantern::sandbox::rallies

namespace lantern::sandbox::scouting {

/// Writes the scout's report and the target's notice.
void onArrival(World& world, armies::Entry& scout);

}  // namespace lantern::sandbox::scouting
