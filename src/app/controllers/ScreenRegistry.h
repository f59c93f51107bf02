#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/Node.h"

namespace lantern {

/// Lets one feature open another's screen, or borrow its widget, without including it.
///
/// A route is a small struct of arguments in "app/controllers/<feature>/<Feature>Screens.h". The feature says
/// where its routes lead in "<Feature>Routes.cpp", which the build finds by its name:
///
///     void addTroopRoutes(ScreenRegistry& registry) {
///         registry.add<BarracksRoute, BarrackViewController>();
///         registry.add<TrainRoute>([](const TrainRoute& route) { return make<TrainWindow>(route.troopID);
///         });
///     }
///
/// A route that leads nowhere is logged by name and changes nothing.
class ScreenRegistry {
public:
    /// The maker may decline by giving null. A route is added once.
    template <class Route>
    void add(std::function<NodePtr(const Route&)> maker) {
        insert(typeid(Route), {.make = untyped(std::move(maker))});
    }

    /// The view is made from the route if it takes one, and from nothing otherwise.
    template <class Route, std::derived_from<Node> View>
    void add() {
        add<Route>([]([[maybe_unused]] const Route& route) {
            if constexpr (std::constructible_from<View, const Route&>)
                return make<View>(route);
            else
                return make<View>();
        });
    }

    /// For a route that decides for itself what to show, such as a jump to a building.
    template <class Route>
    void addAction(std::function<void(const Route&)> action) {
        insert(typeid(Route), {.act = untyped(std::move(action))});
    }

    bool has(std::type_index type) const { return entries_.contains(type); }
    /// These serve `openScreen` and `makeWidget`; `route` points at a struct of that type.
    bool open(std::type_index type, const void* route) const;
    NodePtr build(std::type_index type, const void* route) const;
    /// Whether a screen that was opened by such a route is on the stack.
    static bool isOpen(std::type_index type);

private:
    struct Entry {
        std::function<NodePtr(const void*)> make{};
        std::function<void(const void*)> act{};
    };

    template <class Result, class Route>
    static std::function<Result(const void*)> untyped(std::function<Result(const Route&)> typed) {
        return [typed = std::move(typed)](const void* route) {
            return typed(*static_cast<const Route*>(route));
        };
    }

    void insert(std::type_index type, Entry entry);
    const Entry* find(std::type_index type) const;

    std::unordered_map<std::type_index, Entry> entries_;
};

/// Written by the build: calls every feature's `add<Feature>Routes`.
void addAllRoutes(ScreenRegistry& registry);

/// The registry of the running game.
ScreenRegistry& screenRegistry();

/// Pushes the route's screen, or lays its window over the scene. False when nothing was opened.
template <class Route>
bool openScreen(const Route& route) {
    return screenRegistry().open(typeid(Route), &route);
}

template <class Route>
bool isScreenOpen() {
    return ScreenRegistry::isOpen(typeid(Route));
}

/// Opens nothing while a screen of this route is on the stack.
template <class Route>
bool openScreenOnce(const Route& route) {
    return !isScreenOpen<Route>() && openScreen(route);
}

/// For a caller that must know before it changes anything.
template <class Route>
bool hasRoute() {
    return screenRegistry().has(typeid(Route));
}

/// Makes the route's view for the caller to place; null when there is none.
template <class Route>
NodePtr makeWidget(const Route& route) {
    return screenRegistry().build(typeid(Route), &route);
}

}  // namespace lantern
