#pragma once

#include <span>
#include <vector>

#include "app/config/Amounts.h"
#include "app/constant/WholeDefine.h"
#include "sandbox/Player.h"

/// What a player's VIP level is worth. It counts only while the activation buff runs.
namespace lantern::sandbox::vip {

bool isActive(Player& player);
/// The figure of a right, such as the free seconds of a building job.
int right(Player& player, Vip_cate right);
/// What the level adds to each of several properties, in their order.
std::vector<double> additions(Player& player, std::span<const int> propertyIDs);

/// Turns the experience among `changes` into the levels that it completes, with their rewards.
Amounts withLevelUps(Player& player, Amounts changes);

}  // namespace lantern::sandbox::vip
