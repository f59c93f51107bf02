#pragma once

#include <functional>
#include <vector>

#include "base/Numbers.h"
#include "framework/ui/LayoutView.h"
#include "protocol/IdPair.h"

namespace lantern {

/// A gem or a material of a grid: picture in its frame, count, grade and name. Without a tap it only shows.
class ObjectCell : public LayoutView {
public:
    ObjectCell(int cateID, IdPair id, Amount count, std::function<void()> tapped = {});
    void setNameCountEnabled(bool enabled);
    /// Shows the picture alone, with its grade and its tap, filling a box of the parent such as a socket.
    void fillWithPicture(const Rect& box);
};

/// A card of a grid, the player's or another's: picture, level, its gems and whether a hero wears it. It
/// follows the card's changes by itself. Without a tap it only shows.
class EquipCell : public LayoutView {
public:
    explicit EquipCell(IdPair card, std::function<void()> tapped = {});
    /// Shows another card; the tap stays as it was.
    void resetData(IdPair card);
    void setGemViewEnabled(bool enabled);
    void setLevelEquipedEnabled(bool enabled);

private:
    /// The card's level, whether a hero wears it, and its gems.
    void showState();
    void showGems(const std::vector<int>& gems);

    IdPair card_;
    /// The band of gems as the layout has it, for three, and how far apart its gems stand.
    Rect bandBox_;
    double gemStep_ = 0;
    bool showsLevelAndWear_ = true;
    bool showsGems_ = true;
};

}  // namespace lantern
