/*
 * Lists the current city's buildings in two sections, each a title followed by rows with icon,
 * name and level. Both sections go through the same building list and pick their share by whether
 * a building belongs to the inner city. The rows are made once, in the constructor, and nothing
 * here listens for later changes.
 */
#include "app/views/castle/MainOverviewLayer.h"

#include "app/models/city/CityMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

namespace {

class MainOverviewTitleLayer : public LayoutView {
public:
    explicit MainOverviewTitleLayer(std::string title) : LayoutView("zhu_cheng_zonglan_huadong.json") {
        label("lab_title").setText(std::move(title));
    }
};

/// A light row has no background.
class MainOverviewCellLayer : public LayoutView {
public:
    MainOverviewCellLayer(const BuildingItem& building, bool isLight)
        : LayoutView("zhu_chen_zonglan_huadong_1.json") {
        image("img_bk").setVisible(!isLight);
        image("img_icon").setImage(objectIcon(building.id().ObjectID));
        label("lab_name").setText(objectName(building.id().ObjectID));
        label("lab_level").setText(std::to_string(building.lv()));
    }
};

}  // namespace

MainOverviewLayer::MainOverviewLayer(Size size) : UIListView(Rect({}, size)) {
    setName("list_overview");
    addSection(i18n("main_rurban_buildings"), false);
    addSection(i18n("main_city_buildings"), true);
}

void MainOverviewLayer::addSection(std::string title, bool isInner) {
    // The title is added before the city is looked up, so without a city both headings still
    // stand, with no rows under them.
    addRow<MainOverviewTitleLayer>(std::move(title));
    const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem();
    if (!city) return;

    // The stripes start over in each section, and its first row has the background.
    bool isLight = false;
    for (const auto& [id, building] : city->BuildingList()) {
        if (isInnerCity(building.onlyOne()) != isInner) continue;
        addRow<MainOverviewCellLayer>(building, isLight);
        // The shade flips only after a row is added. Buildings skipped by the test above do not
        // count, so neighbouring rows always differ.
        isLight = !isLight;
    }
}

}  // namespace lantern
