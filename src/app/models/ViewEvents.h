#pragma once

#include <string>

/// The events of the application-wide bus, gViewEvent(). Each feature declares those it sends in its own
/// header.
namespace lantern::ViewEventEnum {

/// A manager's first data has arrived.
struct event_initnotice {
    std::string moduleName;
};

/// The back key. Only the topmost window or screen hears it.
struct event_back {};

/// A phone may end the game from now on without another word.
struct event_enter_background {};

}  // namespace lantern::ViewEventEnum
