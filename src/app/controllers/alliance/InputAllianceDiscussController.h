#pragma once

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

/// Writing a message for a board, sent as typed. It closes when the post has been answered.
class InputAllianceDiscussController : public SimpleControllerBase {
public:
    explicit InputAllianceDiscussController(int aid) : SimpleControllerBase("input.json"), aid_(aid) {}

private:
    void viewDidLoad() override;
    void onCleanup() override;

    void onField();
    void post();

    int aid_;
};

}  // namespace lantern
