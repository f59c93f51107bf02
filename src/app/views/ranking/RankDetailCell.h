#pragma once

#include <string>

#include "app/constant/WholeDefine.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// One row of a ranking, of a player or an alliance. Rows are recycled, so each `setData` draws all of it.
/// A row reads its place from the stored list as it is drawn, so that only the places in view are decoded.
class RankDetailCell : public LayoutView {
public:
    /// A place of the list that the ranking manager keeps of its type.
    struct Place {
        RankingListType type{};
        int index = 0;
    };

    /// What a row shows of its place.
    struct Data {
        RankingListType type{};
        int id = 0;
        int rank = 0;
        std::string kingdom;
        std::string name;
        double power = 0;
        std::string allianceName;
        int badge = 0;
        int flag = 0;
        int icon = 0;
        int x = 0;
        int y = 0;
        int allianceID = 0;
        int headCount = 0;
        int isAutoJoin = 0;
    };

    RankDetailCell();
    void setData(const Place& place);

    static bool isAllianceRow(RankingListType type);
    static bool isPercentRow(RankingListType type);
    static bool isStandingPlayerRow(RankingListType type);
    /// Opens the pop-up of the row's player or alliance.
    static void open(const Place& place);

private:
    /// Empty, of the place's type, for a place that the list no longer holds.
    static Data dataOf(const Place& place);
    void show(const Data& data);

    /// Where the kingdom, name and alliance lines stand when all three show.
    double kingdomY_ = 0;
    double nameY_ = 0;
    double allianceY_ = 0;
};

}  // namespace lantern
