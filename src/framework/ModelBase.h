#pragma once

#include "base/EventSource.h"
#include "base/Subscriber.h"

namespace lantern {

/// An object of the game's state: it announces events and listens to those of others.
class ModelBase : public EventSource, public Subscriber {
public:
    ModelBase() = default;
    ModelBase(const ModelBase&) = delete;
    ModelBase& operator=(const ModelBase&) = delete;
};

}  // namespace lantern
