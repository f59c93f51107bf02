/*
 * Shows a single layout, centred on a plain ground, and translates its captions through a
 * catalogue that the stage owns. The layout loader is shared, so the stage lends it a translator
 * and takes it back at the end.
 */
#include "shell/LayoutPreview.h"

#include "app/util/rules/i18n.h"
#include "base/Log.h"
#include "base/Runtime.h"
#include "engine/ColorLayer.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "framework/layoutloader/LayoutLoader.h"

namespace lantern {
namespace {

constexpr Color ground = Color::hex(0x1a2128);

}  // namespace

LayoutPreview::LayoutPreview(const AppContext& context, std::string_view layoutFile)
    : catalogue_(localize(context.runtime.files, languageOfCode(context.language).value())) {
    layoutloader().setTranslator([this](std::string_view key) {
        // A missing key is logged and shown as itself.
        const auto text = catalogue_.translate(key);
        if (!text) logProblem("missing text {}", key);
        return text.value_or(std::string(key));
    });

    const auto scene = make<Scene>();
    scene->add<ColorLayer>(ground);
    // If the layout does not load, the scene shows only the ground.
    if (const NodePtr layout = layoutloader().load(layoutFile))
        scene->addChild(layout).align(anchor::center, screenSize().center());
    engine().replaceScene(scene);
}

LayoutPreview::~LayoutPreview() {
    // The translator holds `this`, so it must not outlive the stage.
    layoutloader().setTranslator(nullptr);
}

}  // namespace lantern
