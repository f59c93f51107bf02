#pragma once

#include <functional>

#include "base/Subscriptions.h"

namespace lantern {

class Timers;

/// The base of nodes and managers: whatever one listens to or schedules ends with it.
class Subscriber : public Subscriptions {
public:
    virtual ~Subscriber() = default;

    Ticket after(double seconds, std::function<void()> callback);
    Ticket every(double seconds, std::function<void()> callback);
    Ticket everyFrame(std::function<void(double elapsed)> callback);

protected:
    virtual Timers& timers() const = 0;
};

}  // namespace lantern
