#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/models/recharge/RechargeOffer.h"

namespace lantern {

class LayoutView;
class Label;

/// The offer as the latest list has it, or the first-pay offer, which is kept apart from the list.
std::optional<RechargeOffer> findOffer(int offerID);

/// Pays for an offer unless it has been bought as often as it may be; then a tip says so, and the answer is
/// false.
bool buyOffer(const RechargeOffer& offer);

/// An offer of a recharge event, as against one of the standing theme.
bool isEventOffer(const RechargeOffer& offer);
/// An offer that ends with its event and so has a countdown.
bool isTimedOffer(const RechargeOffer& offer);
/// The description whose name titles the offer: its event, or the standing theme.
int themeOf(const RechargeOffer& offer);

/// Writes a bitmap label of the layout. One that is missing is reported as a missing label.
void setDigits(LayoutView& view, std::string_view name, const std::string& text);

/// The bonus badge `img_red` with its number in `bmf_percent`, or neither without a bonus.
void showBonus(LayoutView& view, const RechargeOffer& offer);
/// An object's picture in `icon` and its quality's frame in `frame`. Gold shows large in the frame as it is.
void showRewardIcon(LayoutView& view, const std::string& icon, const std::string& frame, int objectID);

/// How far the player is on the patron ladder: what the next level takes, the points against its threshold
/// and the bar's fill; at the top, the texts of the top.
struct PatronProgress {
    std::string missing;
    std::string points;
    double percent = 0;
};
PatronProgress patronProgress();

/// "12:00:05" until the timed offer ends, with "Ends in " before it if asked. Absent once it is over.
std::optional<std::string> offerCountdown(const RechargeOffer& offer, bool withCaption = false);

}  // namespace lantern
