#pragma once

#include <vector>

#include "app/config/Amounts.h"
#include "app/config/Tables.h"

namespace lantern {

struct PrayRow {
    int Index = 0;
    Amounts Cond;
    int NeedTime = 0;
    Amounts Reward;

    LANTERN_COLUMNS(Index, Cond, NeedTime, Reward)
};

/// The kinds of prayer. Only the server reads them; the client shows what it is offered.
class PrayLT {
public:
    explicit PrayLT(const Tables& tables) : kinds_(tables.rows<PrayRow>("L_Pray")) {}

    /// In the order they are offered.
    const std::vector<PrayRow>& kinds() const { return kinds_; }

private:
    const std::vector<PrayRow>& kinds_;
};

}  // namespace lantern
