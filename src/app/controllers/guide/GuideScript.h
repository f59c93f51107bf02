#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/constant/WholeDefine.h"
#include "engine/Geometry.h"

namespace lantern {

/// What a step of a guide can be.
namespace GuideStepType {

/// The advisor speaks the text "guide_dialogue_step_ID_STEP" until the player taps.
struct type_dialogue {};

/// Only the control that a screen has registered for this step can be tapped.
struct type_shade {
    /// Of the pictures that loop over the control: the stem of their names, the first number and the count.
    std::string aname{};
    int begin = 0;
    int anum = 0;
    bool nobackground = false;
    /// In place of the control's own box, measured from that box's bottom left corner.
    std::optional<Rect> hole{};
};

struct type_delay {
    double time = 0.1;
};

/// Lasts until the guide's `GuideFinishEvent`.
struct type_wait {};

/// Reports the guide to the server as finished.
struct type_sendCmd {};

/// A hero speaks the text "guide_hero_dialogue_ID" until the player taps.
struct type_showhero {
    int heroid = 0;
};

}  // namespace GuideStepType

struct GuideStepRecord {
    using Kind =
        std::variant<GuideStepType::type_dialogue, GuideStepType::type_shade, GuideStepType::type_delay,
                     GuideStepType::type_wait, GuideStepType::type_sendCmd, GuideStepType::type_showhero>;
    Kind type;
    /// Reported to the analytics when the player leaves the step.
    std::string event_tokenID{};
};

struct GuideRecord {
    std::vector<GuideStepRecord> steps;
    std::optional<guideID> nextGuide{};
};

/// The steps of every guide that has any.
using GuideScript = std::map<guideID, GuideRecord>;

class GuideLT;

/// The tutorial that the game ships.
GuideScript readGuideScript(const GuideLT& table);

}  // namespace lantern
