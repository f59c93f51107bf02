#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Log.h"

namespace lantern {

/// A table of transitions between the values of one enum, driven by the values of another.
/// Actions run inside `fire`, after the state has changed, so they may fire further events.
template <class State, class Event>
class StateMachine {
public:
    using Action = std::function<void()>;

    struct Transition {
        Event event;
        /// Empty: every state that has no row of its own for this event.
        std::vector<State> from;
        State to;
    };

    StateMachine(std::string name, State initial, std::vector<Transition> transitions)
        : name_(std::move(name)), state_(initial), transitions_(std::move(transitions)) {}

    /// Runs when the state changes to `state`, not when an event leaves it there.
    void onEnter(State state, Action action) { entryActions_[state] = std::move(action); }
    /// Runs after every accepted `event`, and after the entry action.
    void onAfter(Event event, Action action) { eventActions_[event] = std::move(action); }

    State state() const { return state_; }
    bool is(State state) const { return state_ == state; }
    bool can(Event event) const { return transitionFor(event) != nullptr; }

    /// An event with no row for the current state is logged and changes nothing.
    bool fire(Event event) {
        const Transition* transition = transitionFor(event);
        if (!transition) {
            logInfo("{}: event {} is refused in state {}", name_, static_cast<int>(event),
                    static_cast<int>(state_));
            return false;
        }
        if (transition->to != state_) {
            state_ = transition->to;
            run(entryActions_, transition->to);
        }
        run(eventActions_, event);
        return true;
    }

private:
    const Transition* transitionFor(Event event) const {
        const Transition* fromAnyState = nullptr;
        for (const Transition& row : transitions_) {
            if (row.event != event) continue;
            if (std::ranges::find(row.from, state_) != row.from.end()) return &row;
            if (row.from.empty()) fromAnyState = &row;
        }
        return fromAnyState;
    }

    template <class Key>
    static void run(const std::map<Key, Action>& actions, Key key) {
        if (const auto found = actions.find(key); found != actions.end()) found->second();
    }

    std::string name_;
    State state_;
    std::vector<Transition> transitions_;
    std::map<State, Action> entryActions_;
    std::map<Event, Action> eventActions_;
};

}  // namespace lantern
