#pragma once

#include <string>

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

class AllianceShopTitleView;
class UIListView;

/// What both alliance shops share: the strip with the currency over a list of descriptions, group titles
/// and grids of goods.
class AllianceShopBaseController : public SimpleControllerBase {
public:
    AllianceShopBaseController();

protected:
    void viewDidLoad() override;

    AllianceShopTitleView& titleView() { return *title_; }
    UIListView& listview();
    void addDescriptionWidget(std::string text);
    void addSubTitleWidget(std::string text);

private:
    void btnHelpCheck();

    AllianceShopTitleView* title_ = nullptr;
};

}  // namespace lantern
