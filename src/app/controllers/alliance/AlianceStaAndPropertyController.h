#pragma once

#include <optional>

#include "app/controllers/general/UIViewController.h"

namespace lantern {

/// One alliance's battle record and its places in six rankings. It asks for them once, shows what is held
/// meanwhile (zeros without anything), and draws again whenever statistics arrive.
class AlianceStaAndPropertyController : public UIViewController {
public:
    /// The node's own painting, which the `draw` below, a redraw of its content, leaves in place.
    using Node::draw;
    /// Without an id, the own alliance.
    explicit AlianceStaAndPropertyController(std::optional<int> aid = std::nullopt);

private:
    void viewDidLoad() override;
    void draw();

    int aid_ = 0;
};

}  // namespace lantern
