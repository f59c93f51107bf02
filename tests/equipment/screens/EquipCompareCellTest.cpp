/*
 * Builds a comparison cell for sample bonuses and checks the text and colour of its value label.
 */
#include "app/views/equipment/EquipCompareCellLayer.h"

#include "app/util/view/palette.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

using EquipCompareCellTest = ScreenTest;

TEST_F(EquipCompareCellTest, ABonusIsGreenAndALossAgainstTheWornCardRed) {
    struct Case {
        double value;
        bool havebase;
        const char* text;
        Color colour;
    };
    // Values are fractions, so 0.011 reads 1.1%. With havebase set a gain gets a plus sign, and
    // zero counts as a gain; 0.0055 + 0.02 must still print as 2.55%, without a binary remainder.
    const Case cases[] = {
        {0.011, false, "1.1%", palette::green},  {0.0055 + 0.02, false, "2.55%", palette::green},
        {0.06, true, "+6%", palette::green},     {0, true, "+0%", palette::green},
        {-0.0225, true, "-2.25%", palette::red},
    };
    for (const Case& each : cases) {
        auto& cell = currentScene().add<EquipCompareCellLayer>(414, each.value, each.havebase);
        const Label& value = cell.label("lab_value");
        EXPECT_EQ(value.text(), each.text);
        EXPECT_TRUE(value.color() == each.colour) << each.text;
        cell.removeSelf();
    }
}

}  // namespace
}  // namespace lantern
