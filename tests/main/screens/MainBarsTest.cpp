/*
 * Tests the bars around the main screen: header figures, countdowns, badges, the chat strip, the
 * buttons and the reminders. State reaches the client in two ways: a test changes the sandbox's
 * records and lets the update travel, or pushes a server message straight to the client. Routes
 * are often met by a recorder instead of the real screen, so that a test can say what would have
 * opened. The last group enters the game in Arabic and compares positions on the screen to prove
 * that the bars are mirrored.
 */
#include <fmt/format.h>

#include <set>

#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/controllers/chat/ChatScreens.h"
#include "app/controllers/hero/HeroScreens.h"
#include "app/controllers/item/ItemScreens.h"
#include "app/controllers/todo/TodoScreens.h"
#include "app/logic/mail/MailLogic.h"
#include "app/logic/task/TaskLogic.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/views/world/WorldHeaderLayer.h"
#include "engine/Engine.h"
#include "engine/InputRouter.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "protocol/globalcmd/Alliance.h"
#include "protocol/globalcmd/Chat.h"
#include "protocol/globalcmd/Comments.h"
#include "protocol/globalcmd/GameTask.h"
#include "protocol/globalcmd/Mail.h"
#include "protocol/globalcmd/StoreHouse.h"
#include "sandbox/buff/Buffs.h"
#include "sandbox/hero/Heroes.h"
#include "sandbox/item/Goods.h"
#include "sandbox/shop/Shops.h"
#include "tests/main/screens/MainScreenTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

class MainBarsTest : public MainScreenTest {
protected:
    MainBarsTest() {
        enterGame();
        showMainScreen();
    }

    // Makes the change in the sandbox and then runs the client for 2 seconds, so that callers can
    // check the screen directly afterwards.
    void onServer(const std::function<void(sandbox::Player&)>& change) {
        server->withPlayers(change);
        play(2);
    }

    // Pushes a line of country chat to the client. The name is Rowan whatever the id, so it is the
    // id that makes a line the player's own, a stranger's or a blocked player's. A vipLevel of 0
    // also turns the VIP mark off.
    void hear(int playerID, const std::string& words, int vipLevel = 0) {
        ChatDelivery delivery;
        delivery.line.chatType = static_cast<std::uint8_t>(ChatType::COUNTRY_CHAT);
        delivery.line.playerID = playerID;
        delivery.line.name = "Rowan";
        delivery.line.content = words;
        delivery.line.vipActivation = vipLevel > 0;
        delivery.line.vipLevel = static_cast<std::uint8_t>(vipLevel);
        push(STC_USER_CHAT_BACK, delivery);
        play(1);
    }
};

TEST_F(MainBarsTest, TheHeaderFollowsGoldAndBuffs) {
    EXPECT_TRUE(shows("lab_time")) << "the newcomer's shield";
    onServer([](sandbox::Player& player) {
        sandbox::goods::set(player, objectCateID::GOLD, 1'234'567'890);
        sandbox::buffs::end(player, PropertyAdditionID::WarFreeBuff);
    });
    EXPECT_EQ(textOf("lab_gold"), "1,234,567,890");
    // Ten digits and three commas must still fit the panel; the 1 allows for rounding.
    EXPECT_LE(mainLayer->find("lab_gold")->screenBox().size().width,
              mainLayer->find("panel_gold")->size().width + 1);
    EXPECT_FALSE(shows("lab_time"));
}

TEST_F(MainBarsTest, TheEventsCountdownPassesOverAnEventThatHasEnded) {
    tutorial::ActivityEventListPB events;
    // The ended event comes first, so a countdown that simply took the first entry would stand at
    // zero.
    events.add_activityeventlist()->set_remainingtime(0);
    events.add_activityeventlist()->set_remainingtime(3600);
    push(STC_TASK_GET_SOLO_LIST_BACK, events);
    play(3);
    ASSERT_TRUE(shows("lab_solo_time"));
    // Of 3600 seconds about 3 have passed, which reads about 00:59:57; leaving out the last digit
    // allows for some seconds more or less.
    EXPECT_THAT(textOf("lab_solo_time"), testing::StartsWith("00:59:5"));
}

TEST_F(MainBarsTest, TheEventsCountdownGoesOnToTheNewDaysEvents) {
    ASSERT_TRUE(shows("lab_solo_time"));
    // Stops 2 seconds before the countdown's end, so that the 4 seconds played next cross it. The
    // new day's 24 hours have then run for about 2 seconds and read about 23:59:58.
    pass(static_cast<double>(sharedMgr<ActivityMgr>().GetShortTime()) - 2);
    play(4);
    ASSERT_TRUE(shows("lab_solo_time"));
    EXPECT_THAT(textOf("lab_solo_time"), testing::StartsWith("23:59:5"));
}

TEST_F(MainBarsTest, OnlyTheLastResourceTappedOpens) {
    const auto& opened = leadToScreen<ResourceGetRoute>();
    for (const char* name : {"Button_food", "Button_wood"}) {
        const Vec2 point = mainLayer->find(name)->screenBox().center();
        // The touches go straight to the input with 0.2 seconds between them, so the second tap
        // comes soon after the first. The food screen must then not open at all, not even before
        // the other.
        engine().input().touchDown(point);
        engine().input().touchUp(point);
        play(0.2);
    }
    play(1);
    EXPECT_THAT(opened, ElementsAre(FieldsAre(objectCateID::WOOD)));
}

TEST_F(MainBarsTest, AButtonReplacesOtherScreensButNotItsOwn) {
    const auto& bags = leadToScreen<ShopBagRoute>();
    const auto& joinings = leadToScreen<AllianceCreateRoute>();
    tap("btn_items");
    pushScreen<SimpleControllerBase>();
    tap("btn_items");
    tap("btn_mail");
    // The button was tapped twice but its screen was asked for once.
    EXPECT_THAT(bags, SizeIs(1));
    // No route to the mailbox is registered in this test, and a button that leads nowhere must
    // leave the open screens alone.
    EXPECT_EQ(navigation().depth(), 2) << "the absent mailbox closes nothing";

    tap("btn_alliance");
    tap("btn_alliance");
    EXPECT_THAT(joinings, SizeIs(1));
    // The controller pushed above has been closed by the alliance button.
    EXPECT_EQ(navigation().depth(), 1);
}

TEST_F(MainBarsTest, TheAllianceBadgeLeavesOutThePlayersOwnRequest) {
    tutorial::ResourceHelpListPB needs;
    for (const int playerID : {global().playerid, 77, 78}) {
        auto& need = *needs.add_resourcehelplist();
        need.set_playerid(playerID);
        need.set_remaining(600);
    }
    push(STC_GET_RESOURCEHELP_LIST_BACK, needs);
    // Three requests less the player's own make 2.
    EXPECT_EQ(textOf("btn_alliance/badge/lab_count"), "2");

    // An empty list must hide the badge, not leave it showing 0.
    push(STC_GET_RESOURCEHELP_LIST_BACK);
    EXPECT_FALSE(shows("btn_alliance/badge"));
}

TEST_F(MainBarsTest, TheChatStripShowsTheNewestLineOfAnUnblockedPlayer) {
    tutorial::AllianceMessageBoardPB blocked;
    blocked.add_blacklist(66);
    // The blocked list has to be known before player 66 speaks.
    push(STC_REQUEST_COMMENTS_BLACKLIST_BACK, blocked);

    hear(global().playerid, "Rally at the north gate");
    // The player's own line reaches the strip but raises no mark for something new.
    EXPECT_FALSE(shows("img_point1"));
    hear(66, "Cheap gold here");
    EXPECT_EQ(textOf("lab_content"), "Rally at the north gate");

    // The line break and the length both have to be dealt with for the text to fit the strip, and
    // level 10 brings the VIP mark.
    hear(77, "A long tale\nof two lines, and of far more words than the strip has room for", 10);
    EXPECT_THAT(textOf("lab_content"), EndsWith(" ..."));
    EXPECT_TRUE(shows("img_vip"));
    EXPECT_TRUE(shows("img_point1"));
    EXPECT_THAT(untidyLabels(), IsEmpty());
    shot("chat_strip");

    const auto& chats = leadToScreen<ChatRoute>();
    tap("img_chat");
    tap("img_chat");
    EXPECT_THAT(chats, ElementsAre(FieldsAre(ChatType::COUNTRY_CHAT)));
}

TEST_F(MainBarsTest, RemindersComeEverMoreSeldomAndOnlyInTheBareCity) {
    int reminders = 0;
    // A counter takes the place of the dialogue, so no dialogue covers the city and disturbs the
    // timing.
    screenRegistry().addAction<ToDoPopRoute>([&](const ToDoPopRoute&) { ++reminders; });
    // The first reminder comes within 19 seconds. After 35 more there is still one, and after 6
    // more, at 60 in all, there are two, so the second wait is clearly longer than the first.
    pass(19);
    EXPECT_EQ(reminders, 1);
    pass(35);
    EXPECT_EQ(reminders, 1);
    pass(6);
    EXPECT_EQ(reminders, 2);

    pushScreen<SimpleControllerBase>();
    // 110 seconds under another screen bring no reminder and do not count towards the next. After
    // the return 58 seconds are still too few and 61 are enough.
    pass(110);
    popToMain();
    pass(58);
    EXPECT_EQ(reminders, 2) << "the idle time counts from the return";
    pass(3);
    EXPECT_EQ(reminders, 3);
}

TEST_F(MainBarsTest, TheVipButtonGlowsWhileVipIsActive) {
    // Being constexpr, it can be used in the lambda below without a capture. It names what is
    // granted, while the end of VIP is named by the property VipActiveBuff.
    constexpr int dayOfVip = 41004;
    const Node& vip = *mainLayer->find("btn_vip");
    const std::size_t plain = vip.children().size();
    onServer([](sandbox::Player& player) { sandbox::buffs::grant(player, dayOfVip); });
    // The glow is one more child on the button, so counting the children shows it come and go.
    EXPECT_EQ(vip.children().size(), plain + 1);
    onServer([](sandbox::Player& player) { sandbox::buffs::end(player, PropertyAdditionID::VipActiveBuff); });
    EXPECT_EQ(vip.children().size(), plain);
}

TEST_F(MainBarsTest, TheAvatarLeadsToTheFirstHeroWithPointsToSpend) {
    const auto& opened = leadToScreen<HeroViewRoute>();
    const IdPair first = sharedMgr<HeroMgr>().GetSelfHeroItemList().front()->id();
    // Takes the skill points from the first hero, so that the avatar must pass over him. The saved
    // record is changed in place and then announced, as the client keeps a copy of its own that
    // would otherwise still show the points.
    onServer([first](sandbox::Player& player) {
        sandbox::SavedHero& hero = *sandbox::heroes::find(player, first);
        hero.mutable_data()->mutable_skilllist()->set_skillpoint(0);
        sandbox::goods::announceUpdated(player, sandbox::heroes::record(hero));
    });
    tap("btn_avatar");
    EXPECT_THAT(opened, ElementsAre(FieldsAre(2, std::nullopt)));
}

TEST_F(MainBarsTest, AChestSitsOnTheAllianceButtonWhileAGiftWaits) {
    tutorial::AllianceGiftListPB gifts;
    gifts.add_giftlist()->mutable_timeinfo()->set_remaining(600);
    push(STC_ALLIANCE_GIFT_DATA_BACK, gifts);
    EXPECT_TRUE(shows("img_gift"));
    push(STC_ALLIANCE_GIFT_DATA_BACK);
    EXPECT_FALSE(shows("img_gift"));
}

TEST_F(MainBarsTest, ARevengeShopThatOpensIsAnnouncedByItsCategory) {
    // A set, so the same category announced twice counts once, while a second category would fail
    // the test.
    std::set<RevengeCate> announced;
    screenRegistry().addAction<RevengePopRoute>(
        [&](const RevengePopRoute& pop) { announced.insert(pop.cate); });
    onServer([](sandbox::Player& player) {
        sandbox::shops::openRevenge(player, ShopMgr::getRevengeShopidList()[1]);
    });
    EXPECT_THAT(announced, ElementsAre(RevengeCate::hero_death));
}

TEST_F(MainBarsTest, AGoblinSentAwayIsNotBroughtBackByTheShopsNextReply) {
    // The dialogue itself has to appear and be tapped away here, so the real routes are registered
    // and not a recorder.
    addAllRoutes(screenRegistry());
    const int shop = ShopMgr::getRevengeShopidList()[0];
    onServer([shop](sandbox::Player& player) { sandbox::shops::openRevenge(player, shop); });
    ASSERT_TRUE(shows("@todo_pvplost_title"));
    tap("ToDoDialogue");
    EXPECT_FALSE(shows("@todo_pvplost_title"));

    // Asks for the shop again while it is still open on the server; the 2 seconds let the reply
    // come, and it must not bring the dialogue back.
    sharedMgr<ShopMgr>().ReqShopInfo(shop);
    play(2);
    EXPECT_FALSE(shows("@todo_pvplost_title"));
}

TEST_F(MainBarsTest, BadgesCountUnreadMailAndFinishedQuests) {
    // Read before the new mail is pushed, as the game may start with unread mail; the badge is
    // then expected at one more.
    const int unread = MailLogic::GetNewSize(MailType::ALL_MAIL);
    tutorial::MailList mails;
    auto& mail = *mails.add_mail();
    mail.set_mailid(9001);
    mail.set_mailtype(static_cast<int>(MailType::PERSON_MAIL));
    push(STC_NOTICE_NEW_MAIL, mails);
    EXPECT_EQ(textOf("btn_mail/badge/lab_count"), std::to_string(unread + 1));

    tutorial::GroupTaskPB tasks;
    auto& task = *tasks.add_taskgroup();
    // Finishes the quest that the client itself recommends, so the id belongs to a quest it knows.
    // Without a recommended quest, value() would throw and the test would fail.
    task.set_taskid(TaskLogic::GetRecommendTask().value().ObjectID);
    task.set_status(static_cast<int>(EmpireTaskStates::FinishQuest));
    push(STC_TASK_GET_TASK_LIST_BACK, tasks);
    EXPECT_EQ(textOf("btn_quest/badge/lab_count"), "1");
}

class MainBarsInArabicTest : public MainScreenTest {
protected:
    MainBarsInArabicTest() {
        enterGame(sandbox::Start::Established, DevicePlatform::Desktop, Language::Arabic);
        showMainScreen();
    }
};

TEST_F(MainBarsInArabicTest, AResourceFigureStandsAgainstItsIconOnTheIconsLeft) {
    for (const char* resource : {"food", "wood", "stone", "ore", "silver"}) {
        const Rect icon = mainLayer->find(fmt::format("ImageView_{}", resource))->screenBox();
        const auto* figure = mainLayer->find<Label>(fmt::format("lab_{}", resource));
        ASSERT_NE(figure, nullptr);
        // Measures the letters and not the label's box, which may be wider and would hide a gap
        // between the figure and its icon.
        const Rect letters = figure->textBounds();
        const double lettersEnd = figure->toScreen({letters.right(), 0}).x;
        EXPECT_LE(lettersEnd, icon.x) << resource;
        // With an icon starting at 100, the letters must end above 90 and at 100 at the latest:
        // close to it, but not over it.
        EXPECT_GT(lettersEnd, icon.x - 10) << resource << " reads " << figure->text();
    }
}

TEST_F(MainBarsInArabicTest, TheHeaderReadsFromTheRightWithThePortraitFirstAndTheGoldLast) {
    // Pictures are measured by their boxes and texts by their letters, brought to screen
    // coordinates so that the two can be compared. From right to left the order is portrait, name
    // or power, VIP, gold icon, gold figure, recharge button.
    const auto box = [this](const char* name) { return mainLayer->find(name)->screenBox(); };
    const auto letters = [this](const char* name) {
        const auto* label = mainLayer->find<TextNode>(name);
        const Rect bounds = label->textBounds();
        return Rect(label->toScreen(bounds.origin()), bounds.size());
    };
    EXPECT_GT(box("btn_avatar").x, letters("lab_name").right());
    EXPECT_GT(letters("lab_name").right(), box("btn_avatar").x - 30)
        << "the name stands against the portrait";
    EXPECT_GT(box("btn_avatar").x, box("img_power").right());
    // The figure may reach over the left half of the sword's box but not past its middle, and may
    // end no more than 15 before it.
    EXPECT_LT(letters("lab_power_value").right(), box("img_power").center().x);
    EXPECT_GT(letters("lab_power_value").right(), box("img_power").x - 15)
        << "the power stands against its sword";
    EXPECT_GT(box("img_power").x, box("btn_vip").right());
    EXPECT_GT(box("btn_vip").x, box("img_gold").right());
    EXPECT_GT(box("img_gold").x, letters("lab_gold").right());
    EXPECT_GT(letters("lab_gold").x, box("btn_recharge").right());
}

TEST_F(MainBarsInArabicTest, AScreensBarHasItsBackArrowAtTheRightPointingThereAndTheGoldAtTheLeft) {
    tap("btn_items");
    play(1);
    const Node& scene = currentScene();
    const Node& back = *scene.find("btn_return");
    const Rect title = scene.find("lab_title")->screenBox();
    EXPECT_GT(back.screenBox().x, title.right());
    // Being right of the title is not enough: the button must also end within 30 of the screen's
    // right edge.
    EXPECT_GT(back.screenBox().right(), screenSize().width - 30);
    EXPECT_GT(title.x, scene.find("panel_gold")->screenBox().right());
    // The arrow is taken to be the button's first child; the cast gives null if that is no sprite,
    // which the assertion catches before the flip is read.
    const auto* face = dynamic_cast<const Sprite*>(back.children().front().get());
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->isFlippedX());
}

TEST_F(MainBarsInArabicTest, TheWorldMapsBandReadsFromTheRightAndItsToolsKeepTheirSide) {
    // The header is added to the current scene by itself, so the band can be measured without
    // opening the world map.
    const Node& header = currentScene().add<WorldHeaderLayer>();
    const auto box = [&header](const char* name) { return header.find(name)->screenBox(); };
    EXPECT_GT(box("btn_army").x, box("btn_collect").right());
    EXPECT_GT(box("btn_collect").x, box("btn_minimap").right());
    EXPECT_GT(box("btn_minimap").x, box("img_gold").right());
    EXPECT_GT(box("img_gold").x, box("lab_gold").x);
    // The tools are checked apart from the mirrored band, because they keep their side in Arabic
    // too.
    EXPECT_GT(box("panel_tools").x, box("btn_minimap").right()) << "the tools beside the queue bars stay";
}

}  // namespace
}  // namespace lantern
