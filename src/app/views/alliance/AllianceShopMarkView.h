#pragma once

#include <vector>

#include "app/views/WindowView/WindowBase.h"

namespace lantern {

/// A member marks a fund good as wanted, or takes the mark back, and sees who else marked it. The marks come
/// back through the manager, which redraws the catalogue; the panel follows only the names of those who
/// marked it, as their records come.
class AllianceShopMarkView : public WindowBase {
public:
    explicit AllianceShopMarkView(int shopid);

private:
    void updatePlayerList();
    void refreshScrollView();
    void btnMarkCallback();

    int shopid_;
    std::vector<int> playerList_;
};

}  // namespace lantern
