#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/constant/itemID.h"

/// What follows from an object id alone: its category (a member of `objectCateID`), its quality, the store
/// house that holds it and how many make a pile.
namespace lantern::ItemLibClassify {

/// The store indexes, 0 to 8.
std::vector<int> GetLibraryList();
/// The categories that a store holds; none for an unknown store.
std::vector<int> GetCateIDListOfStore(int store);
/// The store that holds a category.
std::optional<int> GetLibraryCID(int category);
/// The store that holds an object; 0 when none does.
int GetLibraryOID(int objectID);

/// The id ranges of a category, ascending.
std::vector<ItemRange> GetObjectIDInfo(int category);
/// The category of an object. A property or a category is its own.
std::optional<int> GetCateTypeOID(int objectID);
/// The category itself when `objectCateID` names it.
std::optional<int> GetCateTypeCID(int category);
/// The category of an object, or its own id when it has none.
int GetCateIDOID(int objectID);

std::optional<int> GetPileNumByCID(int category);
std::vector<int> GetCateIDListByPileNum(int pileSize);

std::optional<Colors> GetPropertyColor(int objectID);
/// The picture that frames an object's icon; the grey one for an object without a quality.
std::string_view getQualityFrame(int objectID);

}  // namespace lantern::ItemLibClassify
