#pragma once

#include <string>

#include "framework/ui/LayoutView.h"

namespace lantern {

/// One line of what a chest or gift holds: icon, name and count; 560 by 60.
class SingleCell : public LayoutView {
public:
    struct Data {
        int objID = 0;
        std::string desc{};
        std::string num{};
        /// A darker ground, for every second line.
        bool isBK = false;
    };

    SingleCell() : LayoutView("shang_dian_xiang_mu_tiao.json") {}
    explicit SingleCell(const Data& data) : SingleCell() { resetData(data); }

    void resetData(const Data& data);
};

}  // namespace lantern
