/*
 * Both handles end a callback by clearing the active flag of a shared Registration: Subscription
 * owns it, while Ticket reaches it through a weak pointer and does not keep it alive.
 */
#include "base/Subscription.h"

#include <utility>

namespace lantern {

Subscription::Subscription(std::shared_ptr<Registration> registration)
    : registration_(std::move(registration)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        cancel();
        registration_ = std::move(other.registration_);
    }
    return *this;
}

Subscription::~Subscription() {
    cancel();
}

void Subscription::cancel() {
    // The member is emptied before the registration can be destroyed, so captures that lead back
    // here find nothing left to cancel.
    if (const auto registration = std::exchange(registration_, nullptr)) registration->active = false;
}

bool Subscription::active() const {
    return registration_ && registration_->active;
}

Ticket::Ticket(const Subscription& subscription) : registration_(subscription.registration_) {}

void Ticket::cancel() {
    if (const auto registration = registration_.lock()) registration->active = false;
}

bool Ticket::active() const {
    const auto registration = registration_.lock();
    return registration && registration->active;
}

}  // namespace lantern
