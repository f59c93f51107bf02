#pragma once

namespace lantern::ViewEventEnum {

/// Any roulette request has been answered. After a refusal the record's `err` is set.
struct event_roulettedata_success {};

}  // namespace lantern::ViewEventEnum
