#pragma once

#include <memory>

namespace lantern {

/// A callback that something will call later. Its source holds it weakly, so it ends with its Subscription.
struct Registration {
    virtual ~Registration() = default;
    bool active = true;
};

/// Owns a listener, timer or request and ends it when destroyed, also from inside its own callback.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Registration> registration);
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    void cancel();
    /// False once cancelled, and once a one-shot has run.
    bool active() const;

private:
    friend class Ticket;
    std::shared_ptr<Registration> registration_;
};

/// Can end early a subscription that someone else owns. Dropping a ticket changes nothing.
class Ticket {
public:
    Ticket() = default;
    explicit Ticket(const Subscription& subscription);

    void cancel();
    bool active() const;

private:
    std::weak_ptr<Registration> registration_;
};

}  // namespace lantern
