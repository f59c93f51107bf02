#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/config/Tables.h"

namespace lantern {

/// One step of a guide. `Type` is the number of its kind; what the other fields mean depends on it.
struct GuideStepRow {
    int GuideID = 0;
    int Step = 0;
    int Type = 0;
    std::optional<double> Time;
    std::optional<std::string> AName;
    std::optional<int> Begin;
    std::optional<int> ANum;
    /// x, y, width and height from the bottom left corner of the control's box.
    std::vector<double> Hole;
    std::optional<int> HeroID;
    std::optional<std::string> Token;

    LANTERN_COLUMNS(GuideID, Step, Type, Time, AName, Begin, ANum, Hole, HeroID, Token)
};

struct GuideChainRow {
    int GuideID = 0;
    int NextGuide = 0;

    LANTERN_COLUMNS(GuideID, NextGuide)
};

struct GuideSoundRow {
    int GuideID = 0;
    int Step = 0;
    std::string Sound;

    LANTERN_COLUMNS(GuideID, Step, Sound)
};

/// The tutorial as content: the steps of each guide, which guide follows which, and the advisor's voice.
class GuideLT {
public:
    explicit GuideLT(const Tables& tables)
        : steps_(
              indexBy(tables.rows<GuideStepRow>("L_GuideStep"), &GuideStepRow::GuideID, &GuideStepRow::Step)),
          chains_(indexBy(tables.rows<GuideChainRow>("L_Guide"), &GuideChainRow::GuideID)),
          sounds_(indexBy(tables.rows<GuideSoundRow>("L_GuideSound"), &GuideSoundRow::GuideID,
                          &GuideSoundRow::Step)) {}

    /// Guide id → step → row, the steps in order.
    const NestedIndex<GuideStepRow>& Steps() const { return steps_; }
    std::optional<int> GetNextGuide(int guideID) const {
        return columnOf(findRow(chains_, guideID), &GuideChainRow::NextGuide);
    }
    /// Empty when the dialogue has no voice.
    std::string GetSound(int guideID, int step) const {
        return columnOf(findRow(sounds_, guideID, step), &GuideSoundRow::Sound).value_or("");
    }

private:
    NestedIndex<GuideStepRow> steps_;
    KeyIndex<GuideChainRow> chains_;
    NestedIndex<GuideSoundRow> sounds_;
};

}  // namespace lantern
