#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Runtime.h"
#include "engine/Engine.h"
#include "engine/Node.h"

namespace lantern {

/// A node's callback, which may replace or drop itself while it runs.
template <class Event>
class NodeHandler {
public:
    void set(std::function<bool(Event)> handler) {
        handler_ = handler ? std::make_shared<std::function<bool(Event)>>(std::move(handler)) : nullptr;
    }

    explicit operator bool() const { return handler_ != nullptr; }

    /// False when there is no callback or it throws.
    bool operator()(Event event) const {
        bool answer = false;
        if (const auto handler = handler_) engine().runtime().guard([&] { answer = (*handler)(event); });
        return answer;
    }

private:
    std::shared_ptr<std::function<bool(Event)>> handler_;
};

/// The part of a node that only those with actions or handlers need. Private to the engine.
struct Node::Behaviour {
    struct RunningAction {
        ActionId id;
        Action action;
        ActionRun run;
        Action::Player player;  ///< Made in the first frame, from the state the node has then.
        double elapsed = 0;
    };

    std::vector<std::shared_ptr<RunningAction>> actions;
    std::uint64_t actionsStarted = 0;
    NodeHandler<double> update;
    NodeHandler<const TouchEvent&> touch;
    NodeHandler<const TouchEvent&> capture;
    NodeHandler<const WheelEvent&> wheel;
    NodeHandler<Key> key;
    Signal<NodeEvent> nodeEvent;
};

}  // namespace lantern
