#pragma once

#include <functional>
#include <utility>

#include "app/views/TabBar/TabBar.h"

namespace lantern {

/// A left and a right tab. Each may have a listener of its own, which hears before the general one.
class TabBarTwoBtnLayer : public TabBar {
public:
    static constexpr int leftTag = 1;
    static constexpr int rightTag = 2;

    TabBarTwoBtnLayer()
        : TabBar("zhu_chen.json", {{"btn_left", &Titles::title1}, {"btn_right", &Titles::title2}}) {}

    void setLeftBtnListener(std::function<void()> listener) { left_ = std::move(listener); }
    void setRightBtnListener(std::function<void()> listener) { right_ = std::move(listener); }
    void clickLeftBtn() { choose(leftTag); }
    void clickRightBtn() { choose(rightTag); }
    void setNoticeLeft(int count) { setNotice("btn_left", count); }
    void setNoticeRight(int count) { setNotice("btn_right", count); }

protected:
    void announce(int tag) override {
        if (const auto own = tag == leftTag ? left_ : right_) own();
        TabBar::announce(tag);
    }

private:
    std::function<void()> left_;
    std::function<void()> right_;
};

}  // namespace lantern
