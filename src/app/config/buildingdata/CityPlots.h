#pragma once

#include "app/constant/IdRange.h"

/// The 55 building plots of a city. The server knows a plot by its tag; the city layout numbers the same
/// plots by an index from 1, the fields outside the wall first.
namespace lantern::CityPlots {

inline constexpr IdRange outerTags{2001, 2028};  ///< Indices 1 to 28.
inline constexpr IdRange innerTags{1001, 1027};  ///< Indices 29 to 55.

// The plots of the buildings that every city starts with.
inline constexpr int castleTag = 1001;
inline constexpr int watchtowerTag = 1026;
inline constexpr int cityWallTag = 1027;
inline constexpr int goblinShopTag = 2028;

inline constexpr int outerCount = outerTags.ENDID - outerTags.BEGINID + 1;
inline constexpr int innerCount = innerTags.ENDID - innerTags.BEGINID + 1;
inline constexpr int blockNum = outerCount + innerCount;

constexpr bool isInner(int tag) {
    return tag < outerTags.BEGINID;
}

constexpr int tagOfIndex(int index) {
    return index <= outerCount ? outerTags.BEGINID + index - 1 : innerTags.BEGINID + index - outerCount - 1;
}

}  // namespace lantern::CityPlots
