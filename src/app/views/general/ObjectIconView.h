#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/ui/LayoutView.h"

namespace lantern {

/// An object's picture in the frame of its quality, 106 points square. Resources and gold show their large
/// picture, and a gem has no quality frame.
class ObjectIconView : public LayoutView {
public:
    struct Options {
        std::optional<int> oid{};
        /// Each in place of the usual picture.
        std::string obj_frame{};
        std::string obj_bk{};
        std::string obj_icon{};
        bool bkVisible = true;
    };

    explicit ObjectIconView(int objectID) : ObjectIconView(Options{.oid = objectID}) {}
    explicit ObjectIconView(const Options& options);

    /// The picture that this view shows for an object.
    static std::string pictureOf(int objectID);

    /// An empty name changes nothing.
    void setFrameTexture(std::string_view picture) { setPicture("img_frame", picture); }
    void setObjectBkTexture(std::string_view picture) { setPicture("img_obj_bk", picture); }
    void setObjectTexture(std::string_view picture) { setPicture("img_object", picture); }
    void setBkVisible(bool visible) { image("img_obj_bk").setVisible(visible); }

private:
    void setPicture(std::string_view layer, std::string_view picture);
};

}  // namespace lantern
