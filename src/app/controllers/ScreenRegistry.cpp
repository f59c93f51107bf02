/*
 * Finds what was registered for a route's type, then runs its action or makes its view and places
 * it. View controllers go onto the navigation stack; other views are laid over the current window.
 * The name taken from the type serves both the log and the key of a pushed screen, which is how
 * `isOpen` finds it again.
 */
#include "app/controllers/ScreenRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "app/controllers/Stage.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/util/view/scene.h"
#include "base/Log.h"
#include "base/Owned.h"

namespace lantern {

namespace {

/// "BarracksRoute".
std::string nameOf(std::type_index type) {
    // `__cxa_demangle` returns memory from `malloc`, hence `std::free`, or null on failure, when
    // the raw name is used.
    const Owned<char, std::free> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
    const std::string name = readable ? readable.get() : type.name();
    // In `lantern::BarracksRoute` the last colon is at 8, so the text from 9 is kept. Without a
    // colon, `npos + 1` wraps to 0 and the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

bool push(std::shared_ptr<UIViewController> screen, std::string key) {
    UINavigationController* navigation = gNavigationController();
    if (!navigation) {
        logWarning("{} cannot be opened outside the main scene", key);
        return false;
    }
    navigation->pushViewController(std::move(screen), {.key = std::move(key)});
    return true;
}

}  // namespace

bool ScreenRegistry::open(std::type_index type, const void* route) const {
    const Entry* entry = find(type);
    if (!entry) return false;
    // An action returns nothing, so the route counts as opened whatever the action did.
    if (entry->act) {
        entry->act(route);
        return true;
    }

    const NodePtr view = entry->make(route);
    if (!view) return false;
    if (auto screen = std::dynamic_pointer_cast<UIViewController>(view))
        return push(std::move(screen), nameOf(type));
    // A z-order of 0 is taken as not chosen and replaced; any other value is kept.
    addWidgetToCurWindow(view, view->zOrder() == 0 ? DrawOrder::windowOverWindow : view->zOrder());
    return true;
}

NodePtr ScreenRegistry::build(std::type_index type, const void* route) const {
    const Entry* entry = find(type);
    // A route added with `addAction` has no maker, and calling an empty `std::function` would
    // throw.
    return entry && entry->make ? entry->make(route) : nullptr;
}

bool ScreenRegistry::isOpen(std::type_index type) {
    return getLayerIsOpend(nameOf(type));
}

void ScreenRegistry::insert(std::type_index type, Entry entry) {
    // `emplace` leaves the first entry in place and reports the clash, which ends in the
    // exception.
    if (!entries_.emplace(type, std::move(entry)).second)
        throw std::logic_error(nameOf(type) + " is added twice");
}

const ScreenRegistry::Entry* ScreenRegistry::find(std::type_index type) const {
    if (const auto found = entries_.find(type); found != entries_.end()) return &found->second;
    logInfo("no screen for {}", nameOf(type));
    return nullptr;
}

ScreenRegistry& screenRegistry() {
    return stage().registry();
}

}  // namespace lantern
