#pragma once

#include <string>
#include <vector>

#include "app/views/general/LabelProperty.h"
#include "engine/Node.h"

namespace lantern {

class UIListView;

/// A scrolling list of texts, each behind a star.
class StarTextWidget : public Node {
public:
    struct Options {
        Size viewSize{};
        std::vector<std::string> textList{};
        LabelProperty labProperty{};
    };

    explicit StarTextWidget(const Options& options);

    void refreshView(const std::vector<std::string>& textList);

private:
    UIListView& list_;
    LabelProperty labProperty_;
};

}  // namespace lantern
