#pragma once

/// Builds the requests of the timed events and of the reward for rating the game.
namespace lantern::ActivityCmd {

void registerallpbfiles();

void sendRequestSoloEvent();
void sendRequestAllianceSoleEvent();
void sendRequestCommentStarData();
void sendRequestCommentStarReward();

}  // namespace lantern::ActivityCmd
