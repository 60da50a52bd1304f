// The main HUD: its build 100 ms after the skin, the enter request and the
// opening cut-scene, what it shows per scene, the top row's placement on
// two screen sizes, the VIP offer and trial button, the progress bar, and
// the skin's parts.
#include <gtest/gtest.h>

#include <algorithm>

#include "ActiveScene.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameLogic/GameConst/GameConst.boards/Hud.h"
#include "GameLogic/GameConst/GameConst.boards/Mall.h"
#include "GameLogic/GameConst/GameConst.boards/Story.h"
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameMvc/Mediator/ScreenTargets.h"
#include "GameMvc/Mediator/Vip/TurnIntoVipMediator.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Vip/VipProxy.h"
#include "GameMvc/Proxy/login/LoginProxy.h"
#include "HudFixture.h"
#include "SkinCheck.h"
#include "VO/PlayerVO.h"
#include "VO/newSence/RoomVO.h"
#include "rt/assets/SkinAssets.h"
#include "rt/display/Sprite.h"
#include "rt/text/TextField.h"
#include "sdk/DevChannelSdk.h"
#include "tool/bitmap/BitmapText.h"
#include "view/main/HBox.h"
#include "view/main/OtherInfoComponent.h"
#include "view/main/ProgressComponent.h"
#include "view/main/SelfInfoComponent.h"

namespace hud {
namespace {

// The four buttons of the top row and the two of the prompt row, for checks that do not care which
// row a button is in. This is not their order on screen.
std::vector<ActivityItemPtr> sixButtons(const MainUIMediator& h) {
    return {h.activityAllBtn,   h.wonderfulActivityBtn, h.openWelfareBtn,
            h.firstRechargeBtn, h.onlineAwardBtn,       h.vipExpBtn};
}

// The result can be null, so callers test it before reading the board.
const UIConstWrapper* shown(const rt::Notification& n) { return n.body(EventConst::SHOW_UI); }

// Boards are compared by address, so the argument must be the GameConst object itself; a copy with
// equal contents would count as zero.
int shows(const NoteLog& log, const BoardDescriptor& board) {
    int k = 0;
    for (const auto& n : log.notes)
        if (const auto* w = shown(n); w && w->uiConst == &board) ++k;
    return k;
}

}  // namespace

TEST(HudSkin, TheLibraryHasEveryPartTheHudLooksUp) {
    rt::installSkinAssets();
    auto lib = rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/mainUISwf.xml");
    ASSERT_TRUE(lib);
    // A dot steps into a child, and a suffix after the colon also asks for a kind of object, such
    // as text or clip. The lookup is by exact name, so odd spellings such as seflinfo and giftbtn
    // must stay the same in the skin and in the code.
    EXPECT_TRUE(skincheck::hasChildren(
        *lib, "MainUISkin",
        {"rightBottom:sprite", "top:sprite", "activityAllBtn", "firstRechargeBtn", "openWelfareBtn", "vipExpBtn",
         "wonderfulActivityBtn", "onlineAwardBtn", "herogiftBtn", "warBibleBtn", "selfInfo", "otherInfo",
         "onlineAward_mc", "progressMC", "taskSearchMc", "task_mc", "progressMC.line", "progressMC.msgText:text",
         // the player panels
         "selfInfo.backGround", "selfInfo.gold_label:text", "selfInfo.bindGold_label:text",
         "selfInfo.silver_label:text", "selfInfo.honor_label:text", "selfInfo.phypower_label:text",
         "selfInfo.forceValue_mc", "selfInfo.vip_mc.mc:clip", "selfInfo.recharge_mc", "selfInfo.phypower_mc",
         "otherInfo.nameLabel:text", "otherInfo.lvLabel:text", "otherInfo.infoLabel.label:text",
         "otherInfo.friendLabel", "otherInfo.chatLabel", "otherInfo.teamLabel", "onlineAward_mc.btn1",
         "onlineAward_mc.btn11",
         // the menu bar
         "rightBottom.militaryBtn", "rightBottom.backBtn", "rightBottom.growUpBtn", "rightBottom.teamBtn",
         "rightBottom.talentBtn", "rightBottom.taskBtn", "rightBottom.worldMapBtn", "rightBottom.grenadeBtn",
         "rightBottom.techBtn", "rightBottom.cardBtn", "rightBottom.mountBtn", "rightBottom.zippoBtn",
         "rightBottom.mallBtn", "rightBottom.giftbtn", "rightBottom.armyGroupBtn", "rightBottom.equipmentBtn",
         "rightBottom.emailBtn", "rightBottom.chatPanel.chatBtn", "rightBottom.settingBtn",
         "rightBottom.seflinfo.levelText:text", "rightBottom.seflinfo.expLabel:text", "rightBottom.seflinfo.line",
         "rightBottom.growUpBtnsMc.bg"}));
    EXPECT_TRUE(skincheck::hasChildren(*lib, "TopItemTimeBar", {"timeText:text"}));
    EXPECT_TRUE(skincheck::hasChildren(*lib, "lvEffect", {"ring", "rays"}));
    // These two classes are bare pictures without children, so the check is that a picture comes
    // out of them.
    for (const char* picture : {"MainMenuMsgPrompt11", "forceValueNumClass"})
        EXPECT_TRUE(lib->getClass(picture).picture()) << picture;
}

TEST(HudSkin, TheHallThePromptsTheConfirmPanelTheReviveCounterAndTheNpcBoardHaveTheirParts) {
    rt::installSkinAssets();
    auto lib = rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/mainUISwf.xml");
    ASSERT_TRUE(lib);
    EXPECT_TRUE(skincheck::hasChildren(
        *lib, "TopBtnsSkin", {"selected_mc",        "asstaskBtn",        "junkBtn",           "resourceFightBtn",
                              "challengeBtn",       "killActionBtn",     "luckyWheelBtn",     "copyBtn",
                              "exchangeExploitBtn", "worldBossBtn",      "jackalBtn",         "resourceBattleBtn",
                              "lifeIslandBtn",      "messFightBtn",      "armyJunkBtn",       "armyFightBtn",
                              "barbecueBtn",        "miningBtn",         "openTime_txt:text", "des_txt:text",
                              "award_txt:text",     "enter_btn",         "battleBtn",         "joinBtn",
                              "messFightJoinBtn",   "messFightUnjoinBtn"}));
    EXPECT_TRUE(skincheck::hasChildren(*lib, "promptItemSkin", {"tip:bitmap", "label:text"}));
    // Both buttons need a label of their own inside them, besides the message text.
    EXPECT_TRUE(skincheck::hasChildren(
        *lib, "ConfirmBoardPanel", {"messageTxt:text", "yesBtn", "yesBtn.label:text", "noBtn", "noBtn.label:text"}));
    EXPECT_TRUE(skincheck::hasChildren(*lib, "FreeRebirthCountSkin", {"bg:clip"}));
    EXPECT_TRUE(lib->getClass("FreeRebirthNumBitmapData").picture());

    // The NPC board has a skin file of its own and is checked against a second library.
    auto npc = rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/npcBoardSwf.xml");
    ASSERT_TRUE(npc);
    EXPECT_TRUE(skincheck::hasChildren(*npc, "NpcBoardSkin", {"background", "nameText:text", "talkText:text"}));
    EXPECT_TRUE(skincheck::hasChildren(*npc, "FunItemSkinClass", {"label:text", "arrow:clip"}));
}

TEST_F(HudTest, BuildsAHundredMillisecondsAfterItsSkinAndThenAsksToEnter) {
    // Asking for the HUD creates its component at once, but the parts are built later by a timer.
    // Until built() is true, only the component and its place among the layers can be relied on.
    send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::MAINUI_CONST));
    auto h = hud();
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->hasComponent());
    EXPECT_FALSE(h->built());
    EXPECT_EQ(layers->main()->getChildIndex(h->viewComponent().get()) + 1,
              layers->main()->getChildIndex(layers->boardContainer.get()))
        << "the HUD lies directly below the boards";
    // 99 ms is just short of the delay; the next 35 ms bring the total to 134, which leaves room
    // for a frame of about 33 ms to fall after the 100 ms mark.
    advance(99);
    EXPECT_FALSE(h->built());
    EXPECT_EQ(log->count(PacketConst::ENTER_S), 0u);
    advance(35);
    ASSERT_TRUE(h->built());

    // The load bar first; the HUD's parts hidden; the three updates; then
    // the enter request.
    ASSERT_FALSE(log->notes.empty());
    EXPECT_EQ(log->notes.front().name, EventConst::LOADBAR_VISIBLE.name);
    const auto seq = log->order();
    // Gives the position of the first note with that name, or the end position if it was never
    // sent. A missing note on the left of a comparison therefore fails it as well.
    const auto at = [&](const std::string& name) { return std::find(seq.begin(), seq.end(), name) - seq.begin(); };
    EXPECT_LT(at(EventConst::FREE_REBIRTH_COUNT_SHOW), at(EventConst::UPDATA_ANTIADDICTION_STATE));
    EXPECT_LT(at(EventConst::UPDATA_ANTIADDICTION_STATE), at(EventConst::UPDATA_MAIN_MENU_ARMYGROUP_MSG));
    EXPECT_LT(at(EventConst::WONDERFUL_ACTIVITY_AWARD_EFFECT_UPDATA), at(PacketConst::ENTER_S));
    EXPECT_EQ(log->count(PacketConst::ENTER_S), 1u);
    EXPECT_EQ(shows(*log, GameConst::CG1_CONST), 0) << "no first login";

    // Nothing may show before the server's enter snapshot says which features are open, so the
    // build leaves all these parts hidden.
    for (const auto& item : sixButtons(*h)) EXPECT_FALSE(item->visible()) << item->name();
    EXPECT_FALSE(h->rightBottom()->visible());
    EXPECT_FALSE(h->selfInfoComponent->visible());
    EXPECT_FALSE(h->otherInfoComponent->skin()->visible());
    EXPECT_FALSE(h->hbox->visible());
    EXPECT_FALSE(h->warBibleBtn1->visible());
    EXPECT_FALSE(h->promptList->visible());
    EXPECT_EQ(h->promptList->x(), 450);
    EXPECT_EQ(h->promptList->y(), 330);
    // The top row holds its four buttons in order; the prompt row's two are not in it.
    ASSERT_EQ(h->hbox->numChildren(), 4);
    // The order of the children is the order on screen from left to right, which the placement of
    // the row depends on.
    EXPECT_EQ(h->hbox->getChildAt(0), h->activityAllBtn);
    EXPECT_EQ(h->hbox->getChildAt(1), h->wonderfulActivityBtn);
    EXPECT_EQ(h->hbox->getChildAt(2), h->openWelfareBtn);
    EXPECT_EQ(h->hbox->getChildAt(3), h->firstRechargeBtn);
    EXPECT_EQ(h->hbox->gap(), 4);
    // The parts went to their drivers.
    auto bar = rt::find<RightBottomMediator>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->viewComponent(), h->rightBottom());
    EXPECT_EQ(h->activityAllBtn->dotHolder()->x(), 32);
    EXPECT_TRUE(h->activityAllBtn->dotVisible()) << "the badge stays on until the hall has been shown";
    EXPECT_EQ(h->wonderfulActivityBtn->dotHolder()->x(), 28);
    // Nothing is built twice.
    advance(5000);
    // Five more seconds and still one request: the build timer fires once and does not repeat.
    EXPECT_EQ(log->count(PacketConst::ENTER_S), 1u);
}

TEST_F(HudTest, AFirstLoginPreparesTheOpeningCutSceneAfterTheEnterRequest) {
    auto login = rt::find<LoginProxy>();
    ASSERT_TRUE(login);
    // Both values must be set before the HUD is shown, because the build reads them to decide on
    // the cut-scene.
    login->setFirstLogin(true);
    login->setCreateId(10101);  // a commander template of res/config/npccfg.txt
    showHud();
    const auto seq = log->order();
    const auto enter = std::find(seq.begin(), seq.end(), std::string(PacketConst::ENTER_S));
    ASSERT_NE(enter, seq.end());
    int cutScenes = 0;
    // The list of names runs parallel to the notes, so the position of the enter request in one is
    // its position in the other. One cut-scene from there on, and one in the whole log, together
    // prove that none came earlier.
    for (auto it = log->notes.begin() + (enter - seq.begin()); it != log->notes.end(); ++it)
        if (const auto* w = shown(*it); w && w->uiConst == &GameConst::CG1_CONST) ++cutScenes;
    EXPECT_EQ(cutScenes, 1);
    EXPECT_EQ(shows(*log, GameConst::CG1_CONST), 1) << "and not before it";
    auto self = rt::find<GeneralInfosProxy>()->selfGeneral();
    // Creation id 10101 selects a template whose picture number is 101, and the player's own
    // general takes it over before the cut-scene.
    EXPECT_EQ(self->rImgB, 101u) << "the looks of the template";
    EXPECT_EQ(skinIdOf(*self), 101);

    // A template that does not exist skips the cut-scene.
    start(800, 480);
    // start() sets up a new game, so the login proxy has to be looked up again, and the log counts
    // from zero: the single enter request below belongs to this run.
    login = rt::find<LoginProxy>();
    login->setFirstLogin(true);
    login->setCreateId(999);
    showHud();
    // Only the cut-scene depends on the template; the enter request goes out in either case.
    EXPECT_EQ(log->count(PacketConst::ENTER_S), 1u);
    EXPECT_EQ(shows(*log, GameConst::CG1_CONST), 0);
}

// The top row grows leftwards from a fixed right edge: x = W - 105 - 62 n.
TEST_F(HudTest, TheTopRowStandsAtStageWidthLess105Less62PerButton) {
    struct Screen {
        int width, height, stageWidth;
    };
    // The stage is 480 units high and its width follows the screen's shape: 1280 x 480 / 720 =
    // 853.3, cut to 853, and 2160 x 480 / 1080 = 960.
    for (Screen screen : {Screen{800, 480, 800}, Screen{1280, 720, 853}, Screen{2160, 1080, 960}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        start(screen.width, screen.height);
        showHud();
        ASSERT_EQ(int(GameConst::STAGE_WIDTH), screen.stageWidth);
        auto h = hud();
        const std::vector<ActivityItemPtr> row = {h->activityAllBtn, h->wonderfulActivityBtn, h->openWelfareBtn,
                                                  h->firstRechargeBtn};
        for (const auto& item : row) item->setVisible(false);
        // With no button showing the row has no width, so its x is the fixed right edge itself:
        // 695 on a stage 800 wide.
        EXPECT_EQ(h->hbox->x(), screen.stageWidth - 105);
        for (std::size_t n = 1; n <= row.size(); ++n) {
            // Each change of visibility must place the row again at once, with no frame run in
            // between. On the 800 stage x goes 633, 571, 509, 447.
            row[n - 1]->setVisible(true);
            EXPECT_EQ(h->hbox->x(), screen.stageWidth - 105 - 62 * int(n));
            EXPECT_EQ(h->hbox->y(), 4);
        }
        // Inside the row the buttons stand their own width (58) plus 4 apart.
        for (std::size_t i = 0; i < row.size(); ++i) EXPECT_EQ(row[i]->x(), 62.0 * double(i));
        // Hiding a button in the middle closes the gap: the welfare button moves from 124 to 62,
        // and the row as a whole moves 62 to the right to keep its right edge.
        h->wonderfulActivityBtn->setVisible(false);
        EXPECT_EQ(h->openWelfareBtn->x(), 62);
        EXPECT_EQ(h->hbox->x(), screen.stageWidth - 105 - 62 * 3);
        // The menu bar's rightmost place and the level panel follow the width too.
        auto bar = rt::find<RightBottomMediator>();
        // 56 is the bar's right margin: 853 - 56 = 797 on the 1280 x 720 screen.
        EXPECT_EQ(bar->startX, screen.stageWidth - 56);
        EXPECT_EQ(bar->selfinfoview->x() + bar->selfinfoview->width(), screen.stageWidth);
    }
}

TEST_F(HudTest, ShowingTheHudOutsideTheCityShowsOnlyTheBarAndTheBuffRow) {
    showHud();
    enterGame("0111111111111111111111111111111111111111111111111111111111111");
    auto h = hud();
    // The features are open, the trial button is on and every flag is set, so when buttons stay
    // hidden below, the only cause left is that the player is not in the city.
    h->vipExpBtn->setVisible(true);
    for (const auto& item : sixButtons(*h)) item->isOpen = true;
    log->notes.clear();
    send(EventConst::SHOW_MAINUI);
    EXPECT_TRUE(h->rightBottom()->visible());
    EXPECT_TRUE(h->buffContainer->visible());
    EXPECT_FALSE(h->selfInfoComponent->visible());
    EXPECT_FALSE(h->promptList->visible());
    for (const auto& item :
         {h->activityAllBtn, h->openWelfareBtn, h->firstRechargeBtn, h->onlineAwardBtn, h->wonderfulActivityBtn})
        EXPECT_FALSE(item->visible()) << item->name();
    EXPECT_TRUE(h->vipExpBtn->visible()) << "the trial button keeps its visibility";
    // The log was cleared just before, so one entry means that this single show sent the note
    // once.
    EXPECT_EQ(log->bodiesAs<bool>(EventConst::GIRL_SHOW), std::vector<bool>{true});
    EXPECT_EQ(log->bodiesAs<bool>(EventConst::TASK_BUST_SHOW), std::vector<bool>{false});
    EXPECT_EQ(log->count(EventConst::FREE_REBIRTH_COUNT_SHOW), 0u);

    // A dungeon room of type 1 shows the free-revive counter; any hide hides it.
    auto room = std::make_shared<FbSceneMediator>();
    // The counter needs both an active dungeon scene and a room of type 1; the earlier show had
    // neither and sent no counter note.
    room->setInScene(true);
    room->roomVo = std::make_shared<RoomVO>();
    room->roomVo->roomType = 1;
    rt::Facade::getInstance().removeMediator(FbSceneMediator::NAME);  // the one the start-up registered
    rt::Facade::getInstance().registerMediator(room);
    send(EventConst::SHOW_MAINUI);
    // The log has not been cleared since the first show, so the single entry also confirms that
    // the first one sent nothing.
    EXPECT_EQ(log->bodiesAs<bool>(EventConst::FREE_REBIRTH_COUNT_SHOW), std::vector<bool>{true});
    log->notes.clear();
    send(EventConst::HIDE_MAINUI);
    // The whole list is compared, so a change in the order, or one more recorded note, fails here.
    EXPECT_EQ(log->order(), (std::vector<std::string>{EventConst::TASK_BUST_SHOW, EventConst::TASK_TRACE_SHOW_STATE,
                                                      EventConst::GIRL_SHOW, EventConst::FREE_REBIRTH_COUNT_SHOW}));
    for (const std::string name : {EventConst::TASK_BUST_SHOW.name, EventConst::FREE_REBIRTH_COUNT_SHOW.name})
        EXPECT_EQ(log->bodiesAs<bool>(name), std::vector<bool>{false});
    EXPECT_FALSE(h->rightBottom()->visible());
    EXPECT_TRUE(h->buffContainer->visible()) << "the buff row keeps its visibility";
}

TEST_F(HudTest, InTheCityTheButtonsFollowTheirOwnFlagsAndTheAllActivitiesRow) {
    showHud();
    // All features open except index 0 and index 57, so that the all-activities button is the one
    // held back by the string while the others depend on their flags.
    std::string openStr(60, '1');
    openStr[0] = openStr[57] = '0';  // index 57 (the all-activities row) closed
    enterGame(openStr);
    auto h = hud();
    // Set before entering the city, because arriving there is what shows the HUD and reads the
    // flags.
    h->wonderfulActivityBtn->isOpen = true;
    h->onlineAwardBtn->isOpen = false;
    enterCity();
    EXPECT_TRUE(h->selfInfoComponent->visible());
    EXPECT_TRUE(h->promptList->visible());
    EXPECT_FALSE(h->activityAllBtn->visible()) << "open index 57 is closed";
    EXPECT_TRUE(h->wonderfulActivityBtn->visible());
    EXPECT_FALSE(h->onlineAwardBtn->visible());
    EXPECT_FALSE(h->openWelfareBtn->visible());
    // Only the last value counts: an earlier showing of the HUD may have sent the same note.
    EXPECT_EQ(log->bodiesAs<bool>(EventConst::TASK_BUST_SHOW).back(), true);

    // The open string is changed directly, and the note is then sent with false. The button shows
    // all the same, so its state comes from index 57 and not from the note's body.
    guide()->openStr[57] = '1';
    send(EventConst::MAIN_ACTIVITYALLBTN_VISIBLE, false);
    EXPECT_TRUE(h->activityAllBtn->visible());
    h->openWelfareBtn->isOpen = true;
    // With true, the note also makes the other buttons take up their flags, and the welfare button
    // appears.
    send(EventConst::MAIN_ACTIVITYALLBTN_VISIBLE, true);
    EXPECT_TRUE(h->openWelfareBtn->visible());
}

TEST_F(HudTest, TheTrialButtonShowsOnlyWhileTheTrialIsReady) {
    showHud();
    auto h = hud();
    // Zero means that the trial is ready, a positive number that it is running and a negative one
    // that it is over. Returning to 0 after 30 checks that the button comes back as well as goes.
    for (int32_t seconds : {0, 30, 0, -1, 1}) {
        send(EventConst::UPDATE_VIP_EXP_TIME, seconds);
        EXPECT_EQ(h->vipExpBtn->visible(), seconds == 0) << seconds;
    }
}

TEST_F(HudTest, TheBecomeVipOfferOpensByItselfOnceAfterTheTrialInTheCity) {
    showHud();
    auto vip = std::make_shared<VipProxy>();
    rt::Facade::getInstance().registerProxy(vip);
    auto offers = [&] { return shows(*log, GameConst::TURN_INTO_VIP_CONST); };
    vip->setExperienceTime(-1);
    send(EventConst::SHOW_MAINUI);
    EXPECT_EQ(offers(), 0) << "not outside the city";
    // This city counts as active as soon as it is registered, which makes it possible to test the
    // offer without a real change of scene.
    auto city = std::make_shared<ActiveScene<CityMediator>>();
    rt::Facade::getInstance().removeMediator(CityMediator::NAME);  // the registered, inactive city
    rt::Facade::getInstance().registerMediator(city);
    // With 20 seconds of trial left, the place is right but the time is not, so this step tests
    // the second condition alone.
    vip->setExperienceTime(20);
    send(EventConst::SHOW_MAINUI);
    EXPECT_EQ(offers(), 0) << "not before the trial is over";
    vip->tobeVipPanelHasOpen = true;
    vip->setExperienceTime(-1);
    send(EventConst::SHOW_MAINUI);
    EXPECT_EQ(offers(), 0) << "never when the server says it was shown";
    vip->tobeVipPanelHasOpen = false;
    // Two shows with every condition met. The first one opens the offer and sets hasAutoOpen; the
    // second finds it set. That flag is static, so it belongs to the class and not to one
    // mediator.
    send(EventConst::SHOW_MAINUI);
    send(EventConst::SHOW_MAINUI);
    EXPECT_EQ(offers(), 1) << "once";
    EXPECT_TRUE(TurnIntoVipMediator::hasAutoOpen);

    // The trial button: paid players see the VIP board, others the offer
    // after the trial, the trial board before it.
    auto tap = [&] {
        // The click starts at the icon inside the button, and bubbling is on so that it can climb
        // to a listener on the button.
        rt::MouseEvent click(rt::MouseEvent::CLICK, true);
        hud()->vipExpBtn->icon()->dispatchEvent(click);
    };
    log->notes.clear();
    // The rule of one offer holds only for opening by itself: a tap opens it again although
    // hasAutoOpen is set.
    tap();
    EXPECT_EQ(shows(*log, GameConst::TURN_INTO_VIP_CONST), 1);
    vip->setExperienceTime(10);
    tap();
    ASSERT_EQ(shows(*log, GameConst::VIP_EXPERIENCE_CONST), 1);
    EXPECT_EQ(shown(log->notes.back())->autoRemove, false);
    // Having paid comes first: the trial time is still 10, yet the tap now opens the VIP board
    // instead of the trial board.
    rt::find<GeneralInfosProxy>()->selfGeneral()->goldHasPay = 100;
    tap();
    EXPECT_EQ(shows(*log, GameConst::IS_VIP_CONST), 1);
}

TEST_F(HudTest, TheProgressBarCountsDownAndCallsTheNewestEndOnly) {
    showHud();
    auto bar = hud()->progress;
    auto* layer = main->interActiveContainer.get();
    int first = 0, second = 0;
    send(EventConst::START_PROGRESS, ProgressBody{3000, [&] { ++first; }});
    // The bar is on its layer only while a run lasts: a start puts it there, and the end or a stop
    // takes it off.
    EXPECT_EQ(bar->parent(), layer);
    EXPECT_EQ(bar->secondsText(), "3");
    std::vector<std::string> seen;
    // 94 steps of 33 ms make 3102 ms, just past the end of the run. Only changes of the text are
    // kept, so the list shows that each second appears once, in falling order, and that "0" is not
    // seen.
    for (int t = 0; t < 3100; t += 33) {
        advance(33);
        if (seen.empty() || seen.back() != bar->secondsText()) seen.push_back(bar->secondsText());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(bar->parent(), nullptr);

    send(EventConst::START_PROGRESS, ProgressBody{3000, [&] { ++first; }});
    advance(1000);
    send(EventConst::START_PROGRESS, ProgressBody{3000, [&] { ++second; }});
    // The second run started 1 s after the first. At this point the first would have ended 0.9 s
    // ago, while the second has 0.1 s left, so neither function may have been called. The next 200
    // ms end the second run alone.
    advance(2900);
    EXPECT_EQ(second, 0);
    advance(200);
    EXPECT_EQ(first, 1) << "a replaced run never ends";
    EXPECT_EQ(second, 1);

    send(EventConst::START_PROGRESS, ProgressBody{3000, [&] { ++second; }});
    advance(500);
    send(EventConst::STOP_PROGRESS);
    EXPECT_EQ(bar->parent(), nullptr);
    advance(5000);
    // The count is still the 1 from the run before; the 5 s wait goes well past the time at which
    // the stopped run would have ended.
    EXPECT_EQ(second, 1) << "a stop calls nothing";
    // A run may come without an end function, so the bar has to check for one before calling it.
    send(EventConst::START_PROGRESS, ProgressBody{200, nullptr});
    advance(300);
    EXPECT_FALSE(bar->running()) << "a run without an end function ends silently";
}

TEST_F(HudTest, ThePlayerPanelShowsTheRecordAndTheCombatPower) {
    showHud();
    auto player = std::make_shared<PlayerVO>();
    // The amounts lie on both sides of the point where the display shortens: 9999 is written out,
    // while 10000 becomes "1w", a count of whole ten thousands. 123456 gives "12w" in the same
    // way.
    player->gold = 123456;
    player->ticket = 9999;
    player->armyVotes = 10000;
    player->physicalPower = 320;
    player->honour = 100000;
    player->vipLevel = 3;
    player->lv = 12;
    player->currentExp = 1;
    player->maxExp = 3;
    hud()->setSelfInfo(player);
    hud()->setForceValue(1234567, 2);
    auto panel = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(hud()->selfInfoComponent->skin());
    // A missing child or one that is not a text field gives "?", so a wrong skin shows up as a
    // failed comparison and not as a crash.
    auto text = [&](const char* name) {
        auto* field = dynamic_cast<rt::TextField*>(panel->getChildByName(name).get());
        return field ? field->text() : "?";
    };
    EXPECT_EQ(text("gold_label"), "12w");
    EXPECT_EQ(text("bindGold_label"), "9999");
    EXPECT_EQ(text("silver_label"), "1w");
    // The energy may stand above its full mark: 320 is shown as it is, over 300, and is not cut
    // down. The 300 does not come from the record set here.
    EXPECT_EQ(text("phypower_label"), "320/300");
    EXPECT_EQ(text("honor_label"), "10w");
    EXPECT_EQ(hud()->selfInfoComponent->forceValueText()->text(), "123w");
    EXPECT_EQ(hud()->getSelfXY().x, 0);
    // The menu bar's level panel.
    auto bar = rt::find<RightBottomMediator>();
    auto* level = dynamic_cast<rt::TextField*>(bar->selfinfoview->getChildByName("levelText").get());
    auto* share = dynamic_cast<rt::TextField*>(bar->selfinfoview->getChildByName("expLabel").get());
    ASSERT_TRUE(level && share);
    EXPECT_EQ(level->text(), "LV12");
    // The share has two decimals at most, and trailing zeros are dropped: 1 of 3 gives 33.33%, 1
    // of 8 gives 12.5% and 1 of 2 gives 50%.
    EXPECT_EQ(share->text(), "33.33%");
    EXPECT_EQ(RightBottomMediator::expText(1, 2), "50%");
    EXPECT_EQ(RightBottomMediator::expText(3, 3), "100%");
    EXPECT_EQ(RightBottomMediator::expText(1, 8), "12.5%");
    // A maximum of zero must give "0%" and not a division by zero, since a record may be shown
    // before its experience limit is filled in.
    EXPECT_EQ(RightBottomMediator::expText(1, 0), "0%");
}

TEST_F(HudTest, EveryRowOfTheHudAndTheMenuBarNamesAControl) {
    showHud();
    for (std::size_t i = 0; i < GameConst::OPEN_LV_ARR.size(); ++i) {
        const OpenLvRow& row = GameConst::OPEN_LV_ARR[i];
        // Only rows that name a control of the HUD or of the menu bar are looked up. A row without
        // a mediator is unequal to both names and drops out too, so both values are present when
        // they are read below.
        if (!row.target || (row.mediator != MainUIMediator::NAME && row.mediator != RightBottomMediator::NAME))
            continue;
        const bool unfilled = *row.target == "socialBtn" || *row.target == "restBtn";  // never filled by the bar
        const auto found = ScreenTargets::find(*row.mediator, *row.target);
        // Works both ways: each ordinary row must find its control, and the two unfilled names
        // must find nothing. A new row with a mistyped name fails here, with its number in the
        // message.
        EXPECT_EQ(bool(found), !unfilled) << "row " << i << " " << *row.target;
    }
    // The paths of the tutorial reach the same objects.
    EXPECT_EQ(ScreenTargets::find(MainUIMediator::NAME, "selfInfoComponent.forceValueMc").object,
              hud()->selfInfoComponent->forceValueMc);
    // The lookup must give the very object that the HUD holds, not merely some object with the
    // same name, so the pointers are compared.
    EXPECT_EQ(ScreenTargets::find(MainUIMediator::NAME, "hbox").object, hud()->hbox);
    EXPECT_FALSE(ScreenTargets::find(MainUIMediator::NAME, "antiBtn")) << "always nothing";
    EXPECT_FALSE(ScreenTargets::find(MainUIMediator::NAME, "enterResBattleBtn"));
    // The hall's buttons stand in the HUD's "top" and are the hall's rows.
    EXPECT_TRUE(ScreenTargets::find(TopMediator::NAME, "worldBossBtn"));
}

// The development channel's floating button covers nothing of the HUD at
// any screen size, every feature open: no part of the HUD that shows lies
// under it, and a tap on it reaches the button.
TEST_F(HudTest, TheChannelButtonCoversNoPartOfTheHud) {
    for (auto [width, height] : {std::pair{800, 480}, {1280, 720}, {1920, 1080}, {2400, 1080}, {1024, 768}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        start(width, height);
        showHud();
        // Every feature is open, and the string runs ten characters past the table, so the HUD
        // stands here with as many controls as it can show.
        enterGame(std::string(GameConst::OPEN_LV_COUNT + 10, '1'));
        enterCity();
        advance(2000);  // the unlock slides
        auto host = rt::make<rt::Sprite>();
        stage->addChild(host);
        // The SDK object gets only a raw pointer to its host. The host is declared first and is
        // therefore destroyed last, and this order has to stay.
        DevChannelSdk sdk(host.get());
        sdk.showFloatButton(90, 20);
        ASSERT_TRUE(sdk.floatButton());
        // Taken in stage coordinates, as are the bounds of the HUD's parts below, so the two can
        // be compared whatever containers they sit in.
        const rt::Rect button = sdk.floatButton()->getBounds(stage.get());

        std::vector<std::string> covered;
        // A std::function and not a plain lambda, because the check calls itself for the children.
        std::function<void(const rt::DisplayObject&)> check = [&](const rt::DisplayObject& d) {
            // A hidden or fully transparent parent hides its children too, so the whole branch is
            // left out.
            if (!d.visible() || d.alpha() <= 0) return;
            const auto* box = dynamic_cast<const rt::DisplayObjectContainer*>(&d);
            const auto* sprite = dynamic_cast<const rt::Sprite*>(&d);
            // The bounds of a plain container span its children and the empty space between them,
            // so testing it would report parts that are not there. It is tested only if it draws
            // something itself; objects that are not containers always are.
            if (!box || (sprite && !sprite->graphics().items().empty())) {
                const rt::Rect r = d.getBounds(stage.get());
                // The comparisons are strict: a part whose right edge lies exactly on the button's
                // left edge does not count as covered. Empty bounds cover nothing and are dropped
                // first.
                const bool overlaps = r.width > 0 && r.height > 0 && r.x < button.right() && button.x < r.right() &&
                                      r.y < button.bottom() && button.y < r.bottom();
                if (overlaps) covered.push_back(d.name());
            }
            if (box)
                for (const auto& child : box->children())
                    if (child) check(*child);
        };
        check(*hud()->viewComponent());
        EXPECT_TRUE(covered.empty()) << ::testing::PrintToString(covered);
        // The overlap check looks only at what is drawn. This asks the stage who gets a tap at the
        // button's centre, which also catches an invisible touch area lying on top.
        EXPECT_EQ(stage->hitTarget(button.x + button.width / 2, button.y + button.height / 2), sdk.floatButton().get());
        stage->removeChild(host);
    }
}

}  // namespace hud
