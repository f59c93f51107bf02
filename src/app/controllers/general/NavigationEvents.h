#pragma once

namespace lantern::ViewEventEnum {

/// The last screen has closed, and the city or the world map is in front again.
struct event_navigation_controller_pop_to_root {};

/// A flying reward of gold has reached the counter.
struct event_huodejinbi_tiaodong {};

}  // namespace lantern::ViewEventEnum
