#pragma once

#include <string>
#include <utility>

#include "app/util/view/palette.h"
#include "app/views/info/LabelsView.h"

namespace lantern {

/// One centred title on a dark band, to stand above label rows.
class LabelsTitleView : public LabelsView {
public:
    explicit LabelsTitleView(std::string title)
        : LabelsView({.list = {{.text = std::move(title), .color = palette::blue, .scale = 0.5}},
                      .bkVisible = true,
                      .customBkImg = "text_bk_dark.png",
                      .size = {600, 40}}) {}
};

}  // namespace lantern
