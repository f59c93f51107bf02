/*
 * Schedules callbacks on the timers that the derived class supplies and keeps each resulting
 * Subscription in the base list, so the caller holds only a Ticket.
 */
#include "base/Subscriber.h"

#include "base/Timers.h"

namespace lantern {

Ticket Subscriber::after(double seconds, std::function<void()> callback) {
    return keep(timers().after(seconds, std::move(callback)));
}

Ticket Subscriber::every(double seconds, std::function<void()> callback) {
    return keep(timers().every(seconds, std::move(callback)));
}

Ticket Subscriber::everyFrame(std::function<void(double)> callback) {
    return keep(timers().everyFrame(std::move(callback)));
}

}  // namespace lantern
