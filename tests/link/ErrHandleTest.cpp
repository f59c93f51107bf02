/*
 * Feeds six codes to the handler and compares all the tips left on the screen, in their order,
 * with the expected texts.
 */
#include "app/logic/ErrHandle.h"

#include "app/constant/ErrDefine.h"
#include "app/util/rules/i18n.h"
#include "tests/support/ScriptedTest.h"

namespace lantern {
namespace {

using ErrHandleTest = ScriptedTest;

TEST_F(ErrHandleTest, ACodeShowsTheBestTextThereIsOrNothing) {
    ErrHandle::Handle(Err_Gold);
    ErrHandle::Handle(Err_Gold, "own words");
    ErrHandle::Handle(4711);
    ErrHandle::Handle(Err_Buff_Use, "not used");
    ErrHandle::Handle(Task_Status_Error);
    ErrHandle::Handle(Err_Building_Tag_Engaged);

    std::vector<std::string> shown;
    for (const Tip& tip : screen.tips)
        shown.push_back(tip.content.value());
    // Six calls leave four tips, so two of the last three codes add none.
    EXPECT_THAT(shown, testing::ElementsAre(i18n("tip_errdefine_102"), "own words", "errcode=4711",
                                            i18n("tip_err_mianzhan")));
}

}  // namespace
}  // namespace lantern
