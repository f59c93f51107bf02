#pragma once

#include <optional>
#include <string>

#include "app/models/task/TaskItem.h"

namespace lantern {

/// The empire, daily and alliance quests.
struct TaskViewRoute {};
/// The empire tasks.
struct MainTaskRoute {};
/// One empire task in full, with the picture that the opener showed it by, if it has one of its own.
struct TaskInfoRoute {
    TaskItem task;
    std::optional<std::string> picture{};
};
/// The daily or the alliance quests.
struct QuestListRoute {
    int cateid = 0;
};

// Widgets that the main layer lays over the city. They hear from it through "MainEvents.h".

/// The strip of the recommended task.
struct EmpireRecommendTaskRoute {};
/// The chest of the reward for time spent in the game.
struct OnlineButtonRoute {};
/// The button of the limited challenge, and its speech bubble.
struct LimitedChallengeButtonRoute {};
struct LimitedChallengeChatTipRoute {};

}  // namespace lantern
