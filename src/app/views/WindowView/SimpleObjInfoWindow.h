/*
 * Puts the view of one object id in the middle of a window of a given size class. The base is
 * built first, so the content view that it is centred in already exists.
 */
#pragma once

#include <optional>
#include <string>

#include "app/views/WindowView/WindowBase.h"
#include "app/views/general/ObjectInfoSimpleView.h"

namespace lantern {

/// Shows one object's icon, name and description.
class SimpleObjInfoWindow : public WindowBase {
public:
    struct Options {
        std::optional<std::string> title{};
        WindowType wType = WindowType::MostSmall;
        int oid = 0;
    };

    explicit SimpleObjInfoWindow(const Options& options)
        : WindowBase({.title = options.title, .wType = options.wType}) {
        addToWindowCenter(make<ObjectInfoSimpleView>(options.oid));
    }
};

}  // namespace lantern
