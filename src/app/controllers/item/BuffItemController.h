#pragma once

#include "app/constant/buffKinds.h"
#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

/// The buff shop's items for one kind of buff. It closes as soon as one is used or bought, without waiting
/// for the reply.
class BuffItemController : public SimpleControllerBase {
public:
    explicit BuffItemController(const BuffKind& kind)
        : SimpleControllerBase("buff_item_view.json"), kind_(kind) {}

private:
    void viewDidLoad() override;

    BuffKind kind_;
};

}  // namespace lantern
