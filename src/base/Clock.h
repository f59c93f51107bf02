#pragma once

#include <cstdint>

namespace lantern {

/// The one source of the time of day.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since 1970 in UTC, with their fraction.
    virtual double now() const = 0;
    std::int64_t seconds() const;
};

/// The machine's time.
class SystemClock : public Clock {
public:
    double now() const override;
};

/// A time that passes only when told to, for the tests and the driver.
class ManualClock : public Clock {
public:
    /// 2030-01-07 09:00:00 UTC, a Monday morning.
    static constexpr std::int64_t Start = 1'894'006'800;

    double now() const override { return Start + elapsed_; }
    void advance(double seconds) { elapsed_ += seconds; }

private:
    double elapsed_ = 0;
};

/// The processor time that the calling thread has used, in milliseconds: work done, whatever else the machine
/// runs meanwhile.
double threadMilliseconds();

}  // namespace lantern
