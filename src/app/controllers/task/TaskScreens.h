#pragma once

namespace lantern {

/// The empire, daily and alliance quests.
struct TaskViewRoute {};

// Widgets that the main layer lays over the city. They hear from it through "MainEvents.h".

/// The strip of the recommended task.
struct EmpireRecommendTaskRoute {};
/// The chest of the reward for time spent in the game.
struct OnlineButtonRoute {};
/// The button of the limited challenge, and its speech bubble.
struct LimitedChallengeButtonRoute {};
struct LimitedChallengeChatTipRoute {};

}  // namespace lantern
