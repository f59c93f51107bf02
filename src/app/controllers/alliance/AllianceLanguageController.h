#pragma once

#include <cstddef>

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

/// Steps through the languages an alliance may choose and sends the one shown. An alliance whose language
/// is not among them shows its own until an arrow is pressed.
class AllianceLanguageController : public SimpleControllerBase {
public:
    AllianceLanguageController() : SimpleControllerBase("lian_meng_language.json") {}

private:
    void translateWidget() override;
    void viewDidLoad() override;

    void step(int by);
    void update();

    /// Into the languages on offer.
    std::size_t selected_ = 0;
    /// The number of the language that the label shows.
    int shown_ = 0;
};

}  // namespace lantern
