/*
 * Turns the VIP tables into lines of text for one level and shows them, with arrows to step
 * through the levels. vipLevelLines gathers the bonuses and then the rights, and rightLine words
 * each right or leaves it out. Both arrow handlers change viplv_ and call setLayerData, which
 * creates the text widget on its first call and refills it afterwards.
 */
#include "app/controllers/vip/VIPLVDetailController.h"

#include "app/config/vip/VIPLT.h"
#include "app/models/ModuleMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/views/general/StarTextWidget.h"
#include "base/Numbers.h"

namespace lantern {
namespace {

constexpr double SecondsPerMinute = 60;
constexpr double Percent = 100;

std::optional<std::string> rightLine(Vip_cate right, int value) {
    const std::string name = objectName(static_cast<int>(right));
    switch (right) {
        case Vip_cate::DailyQuestsCount:
        case Vip_cate::AllianceQuestCount: return i18n("vip_task_num", {{"right", name}, {"num", value}});
        case Vip_cate::DailyQuestAutoComplete:
        case Vip_cate::AllianceQuestAutoComplete:
            // This kind of right is either on or off: the line is the bare name, and a value of 0
            // gives no line. The quest counts above get a line even at 0.
            if (value > 0) return name;
            return std::nullopt;
        case Vip_cate::BuildingSpeedUp:
            // The divisor is a double, so fractions survive: 90 seconds become 1.5 minutes, not 1.
            return i18n("vip_construct_speedup", {{"right", name}, {"count", value / SecondsPerMinute}});
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> vipLevelLines(int level) {
    const VIPLT& vip = lookup<VIPLT>();
    std::vector<std::string> lines;
    // A level without benefits falls back to an empty set and adds no lines. Rates are fractions,
    // so 0.25 is shown as 25.
    for (const auto& [additionID, rate] : vip.GetBenefits(level).value_or(Rates{}))
        lines.push_back(
            i18n("vip_right", {{"right", objectName(additionID)}, {"num", numberText(rate * Percent)}}));
    for (const auto& [right, row] : vip.VIPData())
        if (auto line = rightLine(right, row->counts.at(level))) lines.push_back(std::move(*line));
    return lines;
}

void VIPLVDetailController::viewDidLoad() {
    setTitle(i18n("vip_title"));
    onClick(button("btn_left"), [this] { btnLeftCallBack(); });
    onClick(button("btn_right"), [this] { btnRightCallBack(); });
    setLayerData();
}

void VIPLVDetailController::setLayerData() {
    const std::string level = std::to_string(viplv_);
    image("img_vip").setImage("vip_lv" + level + ".png");
    label("lab_level").setText(i18n("vip_level_caption", {{"lv", viplv_}}));
    if (lines_) {
        lines_->refreshView(vipLevelLines(viplv_));
        return;
    }
    Node& room = widget("panel_lines");
    // Leaves a margin of 14 on every side: a panel 300 wide gets a view 272 wide, placed at 14.
    lines_ = &room.add<StarTextWidget>(StarTextWidget::Options{
        .viewSize = {room.size().width - 28, room.size().height - 28}, .textList = vipLevelLines(viplv_)});
    lines_->setPosition({14, 14});
}

void VIPLVDetailController::btnLeftCallBack() {
    // Level 1 steps back to VipMaxLv, and a level below 1 would land there too.
    viplv_ = viplv_ <= 1 ? VipMaxLv : viplv_ - 1;
    setLayerData();
}

void VIPLVDetailController::btnRightCallBack() {
    viplv_ = viplv_ >= VipMaxLv ? 1 : viplv_ + 1;
    setLayerData();
}

}  // namespace lantern
