#pragma once

#include <string>

#include "engine/Node.h"

namespace lantern {

class Sprite;

/// An object's picture over its quality colour and a frame, all of one size; anchored at its centre.
class ItemIcon : public Node {
public:
    /// Each in place of the usual one.
    struct Images {
        std::string frame{};
        std::string quality{};
        std::string item{};
    };

    explicit ItemIcon(int objectID, bool showBG = false, bool showFrame = false, Size size = {132, 132})
        : ItemIcon(objectID, showBG, showFrame, size, Images{}) {}
    ItemIcon(int objectID, bool showBG, bool showFrame, Size size, const Images& images);

    int GetObjID() const { return objectID_; }
    /// Null for a layer that is not shown.
    Sprite* GetFrameIcon() const { return frame_; }
    Sprite* GetColorBG() const { return quality_; }
    Sprite* GetItemIcon() const { return item_; }
    bool GetIsShowBG() const { return quality_ != nullptr; }
    bool GetIsShowFrame() const { return frame_ != nullptr; }

private:
    int objectID_;
    Sprite* frame_ = nullptr;
    Sprite* quality_ = nullptr;
    Sprite* item_ = nullptr;
};

}  // namespace lantern
