#pragma once

#include <cstdint>
#include <string>

#include "sandbox/Refusal.h"
#include "sandbox/World.h"

namespace lantern::sandbox {

/// One account, as a request sees it. It is only a handle: cheap to copy, and all its state lies in the
/// world.
class Player {
public:
    Player(World& world, int id) : world_(&world), id_(id) {}

    int id() const { return id_; }
    World& world() const { return *world_; }
    std::int64_t now() const { return world_->now(); }

    /// This player's record of one kind, empty at first. Changes are saved when the request ends.
    template <class State>
    State& state() const {
        return world_->state<State>(id_);
    }

    /// The same, to look at only: it is not saved again, so reading costs nothing when the request ends.
    template <class State>
    const State& read() const {
        return world_->read<State>(id_);
    }

    template <class Lookup>
    const Lookup& lookup() const {
        return world_->tables().get<Lookup>();
    }

    /// Leaves once the state is saved, in the order pushed. A player who is away gets nothing, and nothing
    /// is written for them: most accounts are lords, who are never in the game.
    template <class Body>
    void push(const Command<Body>& command, const std::type_identity_t<Body>& body = {}) const {
        if (isHere()) world_->post(id_, makeMessage(command, body));
    }
    bool isHere() const { return world_->isHere(id_); }

private:
    World* world_;
    int id_;
};

}  // namespace lantern::sandbox
