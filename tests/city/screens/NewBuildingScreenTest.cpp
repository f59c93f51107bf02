#include <gtest/gtest.h>

#include "app/config/buildingdata/CityPlots.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/WholeDefine.h"
#include "app/models/city/CityMgr.h"
#include "app/views/city/CityCamera.h"
#include "app/views/city/MainCityLayer.h"
#include "app/views/main/MainLayer.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

/// The drum of new buildings over the real main screen, while a job runs: in a game read from the left and
/// in one read from the right, where the drum lies at the left.
class NewBuildingScreenTest : public SandboxScreenTest, public testing::WithParamInterface<Language> {
protected:
    void gameStarted() override {}

    NewBuildingScreenTest() {
        enterGame(sandbox::Start::New, DevicePlatform::Desktop, GetParam());
        main_ = &currentScene().add<MainLayer>();
        play(2);
        // The daily bonus greets the player; it is left for later.
        navigation().popToRootViewControllerAnimated();
        play(0.5);
        sharedMgr<CityMgr>().CreateBuilding(Build_Cate::Build_Farm, CityPlots::tagOfIndex(9),
                                            ProductionMode::PM_Resources);
        play(1);
    }

    void openDrum(const std::string& plotName) {
        MainCityLayer& city = main_->layerMainCity();
        city.camera().mapMoveTo(city.find(plotName)->position());
        play(0.5);
        tap(plotName);
        play(1);
    }

    /// The type that the drum has turned to, standing on the plot.
    static const Node* previewBelow(const Node& node) {
        for (const NodePtr& child : node.children()) {
            if (child->name().starts_with("preview_")) return child.get();
            if (const Node* found = previewBelow(*child)) return found;
        }
        return nullptr;
    }

    MainLayer* main_ = nullptr;
};

TEST_P(NewBuildingScreenTest, ThePreviewStandsBesideTheDrumAndNothingOverTheCityIsCutInHalf) {
    const Node* jobs = currentScene().find("AllTimeQueueView");
    ASSERT_TRUE(jobs && jobs->isShown());
    ASSERT_TRUE(shows("btn_buff"));
    const Rect buff = currentScene().find("btn_buff")->screenBox();
    openDrum("plot_30");
    ASSERT_TRUE(shows("drum"));
    const Node* preview = previewBelow(*currentScene().find("plot_30"));
    ASSERT_TRUE(preview);
    const Rect drum = currentScene().find("panel_drum")->screenBox();
    const Rect standing = preview->screenBox();
    EXPECT_FALSE(drum.intersects(standing));
    EXPECT_TRUE(currentScene().find<CityCamera>("city")->screenBox().containsPoint(standing.center()));
    EXPECT_FALSE(jobs->isShown());
    for (const char* overCity : {"btn_buff", "btn_gold", "btn_activity"})
        EXPECT_FALSE(shows(overCity)) << overCity;
    tapAt(buff.center());
    EXPECT_EQ(navigation().depth(), 1U) << "a faded medallion takes no tap";
    shot("drum_" + std::string(languageInfo(GetParam()).code));

    pressBack();
    play(1);
    EXPECT_TRUE(jobs->isShown());
    EXPECT_TRUE(shows("btn_buff"));
}

INSTANTIATE_TEST_SUITE_P(Languages, NewBuildingScreenTest,
                         testing::Values(Language::English, Language::Arabic));

}  // namespace
}  // namespace lantern
