/*
 * Binds three buttons to their titles and opens the selection and the badges of TabBar to callers
 * through public methods.
 */
#pragma once

#include "app/views/TabBar/TabBar.h"

namespace lantern {

/// Three tabs, tagged 0, 1 and 2.
class TabBarThreeBtnLayer : public TabBar {
public:
    TabBarThreeBtnLayer()
        : TabBar("zhu_chen_shen_ji_li_bao_1.json",
                 {{"btn_1", &Titles::title1}, {"btn_2", &Titles::title2}, {"btn_3", &Titles::title3}}) {}

    // A quiet switch moves the selection without calling the listener; otherwise it acts as a tap.
    void switchTab(int tag, bool quiet = false) { quiet ? showSelected(tag) : choose(tag); }
    void setNotice1(int count) { setNotice("btn_1", count); }
    void setNotice2(int count) { setNotice("btn_2", count); }
    void setNotice3(int count) { setNotice("btn_3", count); }
};

}  // namespace lantern
