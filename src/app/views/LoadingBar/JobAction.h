#pragma once

#include <string_view>
#include "app/models/queue/TimerItem.h"
#include "protocol/IdPair.h"

namespace lantern {

class LoadingBarBase;
class Node;
class UIPushButton;

/// What the button beside a running job does.
enum class JobAction { SpeedUp, Free, Help };

/// The pictures that differ from one kind of job bar to the next.
struct JobLook {
    std::string_view button;
    std::string_view bar;
};

/// To finish for free comes before asking for help, and that before spending items.
JobAction actionFor(const tutorial::TimeInfoPB& job);
void showJobAction(JobAction action, const JobLook& look, UIPushButton& button, LoadingBarBase& bar);

// These two wait for the reply on the button that was tapped.
void finishForFree(IdPair building, const Node& tapped);
void askForHelp(const tutorial::TimeInfoPB& job, const Node& tapped);
/// Opens the speed-up screen with the title and the items that fit the job's queue.
void openSpeedUp(const TimeInfo& job);

}  // namespace lantern
