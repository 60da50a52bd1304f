// Alerts: layout, captions, answers, the do-not-remind box, the recharge
// alert, Enter, HIDE_ALERT and the skin fallback.
#include "AlertFixture.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/GameConst.boards/Mall.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/Command/Recharge/RechargeCmd.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "rt/text/TextField.h"
#include "view/BuiltInSkins.h"

#include <set>
#include "VO/PlayerValues.h"
#include "view/comm/CheckBox.h"

using namespace alerttest;

namespace {

// A button without a label yields a marker text, so the comparison fails with a readable message
// instead of a crash on a null pointer.
std::string caption(const std::shared_ptr<rt::DisplayObject>& button) {
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(button.get());
    auto label = box ? std::dynamic_pointer_cast<rt::TextField>(box->getChildByName("label")) : nullptr;
    return label ? label->text() : "<no label>";
}

// Expects a panel with a child named bg, since neither pointer is checked; the skin test at the
// end makes sure both panels have one.
double bgHeight(const Alert& a) {
    auto* panel = dynamic_cast<rt::DisplayObjectContainer*>(a.panel().get());
    return panel->getChildByName("bg")->height();
}

double lineTop(const Alert& a) {
    auto* panel = dynamic_cast<rt::DisplayObjectContainer*>(a.panel().get());
    return panel->getChildByName("line_mc")->y();
}

using AlertFix = AlertFixture;

// ---------------------------------------------------------------- layout

struct LayoutCase {
    const char* what;
    bool library;   // the shipped alertSwf library, else the built-in panel
    bool checkBox;  // a today key is given
    // Marks texts that must push the panel past its minimum height when the check box is shown.
    bool longText;
    const char* text;
};

constexpr const char* kShort = "确定吗?";
constexpr const char* kLong = "xxxxxx<br>第二行<br>第三行<br>第四行<br>第五行<br>第六行";

class AlertLayout : public AlertFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(AlertLayout, FollowsTheMessageAndKeepsTheMinimum) {
    const LayoutCase& c = GetParam();
    // The library has to be loaded before the alert is shown; otherwise the alert would wait for
    // it and the count below would be 0.
    if (c.library) {
        shipAlertLibrary();
        ASSERT_TRUE(pumpLibrary());
    }
    AlertOptions o = message(c.text);
    // The no button goes together with the check box, so the cases without a box also cover the
    // layout with a single button.
    o.hasNoBtn = c.checkBox;
    if (c.checkBox) o.targetBtn = AlertOptions::TodayKey{int32_t(7)};
    show(o);
    ASSERT_EQ(alerts().size(), 1u) << c.what;
    const Alert& a = *alerts().front();
    // Sizes are read from the alert itself because the two skins may differ; the offsets below
    // must hold for both.
    const double descTop = a.descText()->y();
    const double descHeight = a.descText()->height();
    const double buttonHeight = a.yesBtn->height();
    const double buttonsTop = a.yesBtn->y();

    // With a box, a message at 40 that is 120 high puts the buttons at 40 + 120 + 56 = 216, and a
    // button height of 30 makes the panel 216 + 30 + 18 = 264 high. Without a box the same message
    // gives 90 and 138.
    double expectTop = c.checkBox ? descTop + descHeight + 56 : descTop + 50;
    double expectHeight = std::floor(expectTop + buttonHeight + 18);
    // The comparison is strict: a panel that comes out at exactly the minimum keeps the computed
    // positions.
    const bool atMinimum = expectHeight < Alert::MIN_HEIGHT;
    if (atMinimum) {
        expectHeight = Alert::MIN_HEIGHT;
        // At the minimum height the buttons are placed from the bottom edge up, which keeps the
        // same 18 below them.
        expectTop = Alert::MIN_HEIGHT - buttonHeight - 18;
    }
    EXPECT_DOUBLE_EQ(a.panelHeight(), expectHeight) << c.what;
    EXPECT_DOUBLE_EQ(buttonsTop, expectTop) << c.what;
    // The no button gets the same height as the yes button even when it is hidden.
    EXPECT_DOUBLE_EQ(a.noBtn()->y(), expectTop) << c.what;
    EXPECT_NEAR(bgHeight(a), expectHeight, 1e-9) << c.what;
    // Only the check-box layout follows the message's height; without the box
    // the buttons sit 50 below the message's top whatever its length.
    if (c.longText && c.checkBox) {
        EXPECT_GT(a.panelHeight(), Alert::MIN_HEIGHT) << c.what;
    }
    // An empty message ends at the minimum even with the check box, as it adds too little height.
    if (!c.checkBox || std::string(c.text).empty()) {
        EXPECT_TRUE(atMinimum) << c.what;
        EXPECT_EQ(a.panelHeight(), Alert::MIN_HEIGHT) << c.what;
    }
    if (c.checkBox) {
        EXPECT_TRUE(a.checkBox()->visible());
        // At the minimum height the box has a fixed place at 70; otherwise it starts right where
        // the message ends.
        EXPECT_DOUBLE_EQ(a.checkBox()->skin()->y(), atMinimum ? 70 : descTop + descHeight) << c.what;
        EXPECT_DOUBLE_EQ(lineTop(a), expectTop - 5) << c.what;
    } else {
        EXPECT_FALSE(a.checkBox()->visible());
        // Without the no button the yes button is centred in the panel.
        EXPECT_FALSE(a.noBtn()->visible());
        const double panelWidth = a.panel()->width();
        // A panel 400 wide with a button of 91 gives 154.5, floored to 154. The tolerance of one
        // pixel leaves room for rounding.
        EXPECT_NEAR(a.yesBtn->x(), std::floor((panelWidth - a.yesBtn->width()) / 2), 1.0) << c.what;
    }
    // Centred on the stage, in whole pixels.
    EXPECT_EQ(a.panel()->y(), std::floor((480 - a.panelHeight()) / 2)) << c.what;
    EXPECT_EQ(a.panel()->x(), std::floor(a.panel()->x()));
}

INSTANTIATE_TEST_SUITE_P(Cases, AlertLayout,
                         ::testing::Values(LayoutCase{"short, built-in", false, false, false, kShort},
                                           LayoutCase{"long with box, built-in", false, true, true, kLong},
                                           LayoutCase{"short with box, library", true, true, false, kShort},
                                           LayoutCase{"long, library", true, false, true, kLong},
                                           LayoutCase{"empty with box, built-in", false, true, false, ""}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// ---------------------------------------------------------------- captions and answers

TEST_F(AlertFix, CaptionsComeFromTheTextTablesOrTheIdsGiven) {
    AlertOptions plain = message("a");
    plain.hasNoBtn = true;
    show(plain);
    AlertOptions custom = message("b");
    custom.hasNoBtn = true;
    custom.yesLableId = ShowRechargeAlertCmd::RECHARGE_CAPTION_ID;
    custom.noLableId = 2703;
    show(custom);
    // Both alerts are up before any caption is read, so the ids given to the second must leave the
    // first one's captions alone.
    ASSERT_EQ(alerts().size(), 2u);
    EXPECT_EQ(rt::resolvePath(alerts()[0].get(), "yesBtn"), alerts()[0]->yesBtn.get()) << "the tutorial's path";
    EXPECT_EQ(caption(alerts()[0]->yesBtn), "确定");   // start-up text 12
    EXPECT_EQ(caption(alerts()[0]->noBtn()), "取消");  // client text 221
    EXPECT_EQ(caption(alerts()[1]->yesBtn), "充值");
    EXPECT_EQ(caption(alerts()[1]->noBtn()), "充值");
}

TEST_F(AlertFix, AnIdReplacesTheDescAndZeroCountsAsNone) {
    AlertOptions o = message("ignored");
    // Text 221 is the entry that also captions the no button, so the description must read the
    // same as that caption.
    o.id = 221;
    show(o);
    show(message("kept"));
    ASSERT_EQ(alerts().size(), 2u);
    EXPECT_EQ(alerts()[0]->descText()->text(), "取消");
    EXPECT_EQ(alerts()[1]->descText()->text(), "kept");
}

TEST_F(AlertFix, YesAndNoRunTheirActionWhileShownThenClose) {
    std::vector<std::string> log;
    AlertOptions o = message("?");
    o.hasNoBtn = true;
    // The action counts the alerts at the moment it runs. A count of 1 shows that it runs before
    // its alert is removed, an order an action may depend on.
    o.yesFun = [&] { log.push_back("yes, shown=" + std::to_string(alerts().size())); };
    o.noFun = [&] { log.push_back("no, shown=" + std::to_string(alerts().size())); };
    show(o);
    tap(*alerts().front()->yesBtn);
    show(o);
    tap(*alerts().front()->noBtn());
    EXPECT_EQ(log, (std::vector<std::string>{"yes, shown=1", "no, shown=1"}));
    EXPECT_TRUE(alerts().empty());
    // No today key was given, so neither answer has a reminder to switch off.
    EXPECT_EQ(count(PacketConst::TODAY_NOTICE_SWITCH_ADD_S), 0u);
}

TEST_F(AlertFix, TheMaskBlocksTheGameBelowOnlyWhenAsked) {
    auto below = rt::make<rt::Sprite>();
    below->graphics().beginFill(0xff0000);
    below->graphics().drawRect(0, 0, 800, 480);
    // Index 0 puts the sprite under the alerts added later, where the game's own display would be.
    root->addChildAt(below, 0);
    int taps = 0;
    below->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++taps; });
    show(message("no mask"));
    // The point (5, 5) lies outside the centred panel, so the mask alone decides whether the press
    // reaches the sprite.
    stage->pointerDown(5, 5);
    stage->pointerUp(5, 5);
    EXPECT_EQ(taps, 1) << "outside the panel the game stays usable";
    AlertOptions masked = message("mask");
    masked.isMask = true;
    show(masked);
    stage->pointerDown(5, 5);
    stage->pointerUp(5, 5);
    EXPECT_EQ(taps, 1) << "the mask takes every press";
}

// ---------------------------------------------------------------- today keys

TEST_F(AlertFix, TickedBoxSwitchesTheReminderOffOnceAndLaterAlertsAreSkipped) {
    // The same options are shown four times: unticked yes, no, ticked yes, and a last time when
    // the alert is skipped. The yes action must run in all but the second, giving 3 in the end.
    int yes = 0;
    AlertOptions o = message("remind?");
    o.hasNoBtn = true;
    o.targetBtn = AlertOptions::TodayKey{int32_t(12)};
    o.yesFun = [&] { ++yes; };

    show(o);  // unticked yes: nothing switched off
    tap(*alerts().front()->yesBtn);
    show(o);  // no: nothing switched off
    tap(*alerts().front()->noBtn());
    EXPECT_EQ(count(PacketConst::TODAY_NOTICE_SWITCH_ADD_S), 0u);
    EXPECT_TRUE(Alert::notPointArr.empty());

    show(o);
    Alert& a = *alerts().front();
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(a.checkBox()->skin().get());
    // The tap goes to the unticked picture inside the box's skin, which is the part showing while
    // the box is off.
    tap(*box->getChildByName("unSelected"));
    EXPECT_TRUE(a.checkBox()->selected());
    tap(*a.yesBtn);
    ASSERT_EQ(count(PacketConst::TODAY_NOTICE_SWITCH_ADD_S), 1u);
    // The notification's body is the key itself, so it must equal the one given in the options.
    EXPECT_EQ(*sent().back().body.as<AlertOptions::TodayKey>(), AlertOptions::TodayKey{int32_t(12)});
    EXPECT_TRUE(Alert::checkPoint(AlertOptions::TodayKey{int32_t(12)}));
    // The two runs come from the unticked and the ticked yes; the no between them added none.
    EXPECT_EQ(yes, 2);

    show(o);  // switched off: no panel, yes at once
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(yes, 3);
    // Skipping the alert runs its action but must not send the switch-off a second time.
    EXPECT_EQ(count(PacketConst::TODAY_NOTICE_SWITCH_ADD_S), 1u);
}

TEST_F(AlertFix, TodayKeysCompareLoosely) {
    using Key = AlertOptions::TodayKey;
    // The list mixes a number, a text that reads as a number and a plain text, so that each kind
    // of comparison is met below.
    Alert::notPointArr = {Key{int32_t(5)}, Key{std::string("12")}, Key{std::string("text key")}};
    EXPECT_TRUE(Alert::checkPoint(Key{std::string("5")})) << "a text that reads as the number";
    EXPECT_TRUE(Alert::checkPoint(Key{std::string(" 5")}));
    EXPECT_TRUE(Alert::checkPoint(Key{int32_t(12)}));
    EXPECT_TRUE(Alert::checkPoint(Key{std::string("text key")}));
    // Against the number 5 this text reads as 12 and differs; against the text "12" no conversion
    // takes place, and the leading zero makes them unequal.
    EXPECT_FALSE(Alert::checkPoint(Key{std::string("012")})) << "two texts compare as they are";
    // A text that is not a number as a whole matches no number, even if it starts with the right
    // digit.
    EXPECT_FALSE(Alert::checkPoint(Key{std::string("5a")}));
    EXPECT_FALSE(Alert::checkPoint(Key{int32_t(6)}));
}

TEST_F(AlertFix, ServerFlagsReplaceTheSwitchedOffList) {
    // The old entry must be gone afterwards, which shows that the server's flags replace the list
    // and are not added to it.
    Alert::notPointArr = {AlertOptions::TodayKey{std::string("text key")}};
    // The place of a flag, counted from 0, is the key and a 1 means switched off, so "0101" gives
    // the keys 1 and 3.
    const std::string flags = "0101";
    // length, op, then the text: unsigned 16-bit count and the bytes
    std::vector<uint8_t> bytes = {0, 0, 0, 0, 0x08, 0x01, uint8_t(flags.size()), 0};
    bytes.insert(bytes.end(), flags.begin(), flags.end());
    // The length leaves out its own four bytes: eight header bytes and four flags make 12, so 8 is
    // written.
    const uint32_t len = uint32_t(bytes.size() - 4);
    // The length goes in low byte first, here as 8, 0, 0, 0, over the four zeros left at the
    // front.
    for (int i = 0; i < 4; ++i) bytes[i] = uint8_t(len >> (8 * i));
    auto packet = std::make_shared<RecvPacket>(bytes.data(), bytes.size());
    rt::Facade::getInstance().registerCommand<R_TodayNoticeSwitchAddCmd>(PacketConst::TODAY_NOTICE_SWITCH_ADD_R);
    rt::Facade::getInstance().send(PacketConst::TODAY_NOTICE_SWITCH_ADD_R, RecvPacketPtr(packet));
    EXPECT_EQ(Alert::notPointArr, (std::vector<AlertOptions::TodayKey>{AlertOptions::TodayKey{int32_t(1)},
                                                                       AlertOptions::TodayKey{int32_t(3)}}));
}

// ---------------------------------------------------------------- recharge alert

TEST_F(AlertFix, RechargeAlertRunsTheActionWithEnoughGoldElseOffersTheRechargeBoard) {
    auto generals = std::make_shared<GeneralInfosProxy>();
    // The proxy has to be registered before the first request, because the command compares the
    // need with the gold held there.
    rt::Facade::getInstance().registerProxy(generals);
    valuesOf(*generals->selfGeneral()).gold = 50;
    int paid = 0;
    auto request = [&](int32_t needed) {
        // The text holds the placeholder twice to show how many of them are filled in.
        RechargeAlertRequest r{needed, "需要{x}金条,还差{x}", [&] { ++paid; }};
        rt::Facade::getInstance().send(EventConst::SHOW_RECHARGE_ALERT, r);
    };
    request(50);
    EXPECT_EQ(paid, 1) << "gold equal to the need suffices";
    EXPECT_TRUE(alerts().empty());

    request(51);
    EXPECT_EQ(paid, 1);
    ASSERT_EQ(alerts().size(), 1u);
    Alert& a = *alerts().front();
    // The amount filled in is the whole need, 51, not the 1 that is missing.
    EXPECT_EQ(a.descText()->text(), "需要51金条,还差{x}") << "only the first {x} takes the amount";
    EXPECT_EQ(caption(a.yesBtn), "充值");
    EXPECT_TRUE(a.noBtn()->visible());
    EXPECT_EQ(caption(a.noBtn()), "取消");
    tap(*a.yesBtn);
    EXPECT_EQ(count(EventConst::RECHARGE_EVENT), 1u);
    // Accepting the offer opens the way to recharging but does not run the paid action, which
    // would otherwise go ahead without enough gold.
    EXPECT_EQ(paid, 1);
}

TEST_F(AlertFix, RechargeCommandOpensTheRechargeBoard) {
    rt::Facade::getInstance().registerCommand<Recorder>(EventConst::SHOW_UI);
    // The real command is bound here in place of the fixture's recorder, and its result is caught
    // one step later, at SHOW_UI.
    rt::Facade::getInstance().registerCommand<RechargeCmd>(EventConst::RECHARGE_EVENT);
    rt::Facade::getInstance().send(EventConst::RECHARGE_EVENT);
    ASSERT_EQ(count(EventConst::SHOW_UI), 1u);
    // The board is compared by address, so it must be the shared constant and not an equal copy.
    EXPECT_EQ(sent().back().body.as<UIConstWrapper>()->uiConst, &GameConst::RECHARGE_CONST);
}

// ---------------------------------------------------------------- Enter and HIDE_ALERT

TEST_F(AlertFix, EnterAnswersTheTopAlertOnlyWhileItHoldsTheFocus) {
    std::vector<int> answered;
    for (int i = 1; i <= 2; ++i) {
        AlertOptions o = message("alert " + std::to_string(i));
        // The loop variable is captured by value because the action runs after the loop has ended;
        // the log is captured by reference so that the test sees the entries.
        o.yesFun = [&answered, i] { answered.push_back(i); };
        show(o);
    }
    ASSERT_EQ(alerts().size(), 2u);
    EXPECT_EQ(stage->focus(), alerts().back().get()) << "the newest alert takes the focus";
    // Enter counts on release, and the key goes to whatever holds the focus, so alert 2 answers
    // first.
    stage->keyUp(Alert::KEY_ENTER);
    EXPECT_EQ(answered, std::vector<int>{2});
    EXPECT_EQ(alerts().size(), 1u);
    // The focus does not pass on to alert 1, so a second Enter cannot confirm a question the
    // player may not have read.
    stage->keyUp(Alert::KEY_ENTER);
    EXPECT_EQ(answered, std::vector<int>{2}) << "after the top alert went, Enter answers none";
    EXPECT_EQ(alerts().size(), 1u);
}

TEST_F(AlertFix, HideAllRemovesEveryAlertWithoutActionsAndALaterCloseIsHarmless) {
    int actions = 0;
    AlertOptions o = message("x");
    o.hasNoBtn = true;
    o.yesFun = [&] { ++actions; };
    o.noFun = [&] { ++actions; };
    show(o);
    show(o);
    // This pointer keeps the alert alive after the root lets go of it, so it can still be answered
    // below.
    auto kept = AlertLayer::last();
    auto other = rt::make<rt::Sprite>();
    root->addChild(other);
    // Neither answer may run here: hiding is not a reply, so the counter has to stay at 0.
    AlertLayer::hideAll(*root);
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(other->parent(), root.get()) << "only alerts go";
    EXPECT_EQ(actions, 0);
    ASSERT_TRUE(kept);
    EXPECT_EQ(AlertLayer::last(), kept) << "the last alert is still known";
    // The late answer still runs its action, hence the 1, but it must not take another child off
    // the root.
    kept->answerYes();  // closing an alert that is no longer on the root
    EXPECT_EQ(other->parent(), root.get());
    EXPECT_EQ(actions, 1);
}

// ---------------------------------------------------------------- the skin library

TEST_F(AlertFix, WithoutTheLibraryInTheListTheBuiltInPanelShowsAtOnce) {
    int yes = 0;
    AlertOptions o = message("连接已断开");
    o.isMask = true;
    o.yesFun = [&] { ++yes; };
    show(o);
    ASSERT_EQ(alerts().size(), 1u);
    // The panel's width tells which skin was used. This works because the shipped panel has a
    // different width, which the library test below checks.
    EXPECT_EQ(alerts().front()->panel()->width(), BuiltInSkins::create(BuiltInSkins::ALERT_SKIN)->width());
    tap(*alerts().front()->yesBtn);
    EXPECT_EQ(yes, 1);
}

TEST_F(AlertFix, AlertsWaitForTheLibraryInOrderAndFallBackWhenItFails) {
    // The file does not exist, so the loader is in the list but is bound to fail.
    shipAlertLibrary("skins/no-such-library.xml");
    show(message("first"));
    show(message("second"));
    EXPECT_TRUE(alerts().empty()) << "built once the library is done";
    auto loader = rt::AssetQueue::get().findLoader(GameConst::ALERT_LODERNAME);
    ASSERT_TRUE(pumpUntil([&] { return loader->failed(); }));
    ASSERT_EQ(alerts().size(), 2u);
    // Alerts that had to wait appear in the order they were sent, so the later one still ends up
    // on top.
    EXPECT_EQ(alerts()[0]->descText()->text(), "first");
    EXPECT_EQ(alerts()[1]->descText()->text(), "second");
    // No pumping follows, so the third alert has to be built at once on the built-in panel.
    show(message("third"));
    EXPECT_EQ(alerts().size(), 3u) << "a failed library is not waited for again";
}

TEST_F(AlertFix, TheShippedLibraryIsUsedOnceLoaded) {
    shipAlertLibrary();
    // The alert is sent while the library is still unloaded, and the test itself never calls
    // load(), unlike pumpLibrary().
    show(message("from the library"));
    ASSERT_TRUE(pumpUntil([&] { return !alerts().empty(); }));
    auto lib = rt::AssetQueue::get().skin(GameConst::ALERT_LODERNAME);
    ASSERT_TRUE(lib);
    EXPECT_EQ(alerts().front()->panel()->width(), lib->create(GameConst::ALERT_SKINNAME)->width());
    // If both panels were equally wide, the check above could not tell them apart.
    EXPECT_NE(alerts().front()->panel()->width(), BuiltInSkins::create(BuiltInSkins::ALERT_SKIN)->width());
}

}  // namespace

namespace {

// Both alert panels, the shipped library's and the built-in one, have every
// part the alert looks for.
TEST(AlertSkins, ShippedAndBuiltInPanelsHaveThePartsTheAlertUses) {
    // A dot leads to a child within a part, so "yesBtn.label" is the caption inside the yes
    // button.
    const std::vector<std::string> parts = {"yesBtn",
                                            "yesBtn.label",
                                            "noBtn",
                                            "noBtn.label",
                                            "checkBox",
                                            "checkBox.unSelected",
                                            "checkBox.selected",
                                            "checkBox.label",
                                            "descText",
                                            "bg",
                                            "line_mc"};
    // The file is read directly, without the asset queue, so this test needs no fixture.
    auto shipped = rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/alertSwf.xml");
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->problems(), 0);
    EXPECT_EQ(BuiltInSkins::library()->problems(), 0);
    // Both entries need the same type for the braced list to compile, which is why the shipped
    // library is converted to a pointer to const.
    for (auto lib : {std::shared_ptr<const rt::SkinLibrary>(shipped), BuiltInSkins::library()}) {
        std::set<std::string> have;
        for (const auto& c : lib->children(GameConst::ALERT_SKINNAME)) have.insert(c.path);
        // The check does not stop at the first gap, so one run names each missing part together
        // with its library.
        for (const auto& p : parts) EXPECT_TRUE(have.count(p)) << lib->name() << " lacks " << p;
    }
    // Both load bars must have these two parts; the checks after the loop cover a part required of
    // one bar alone.
    for (const char* bar : {BuiltInSkins::LOADER_BAR_SKIN, BuiltInSkins::LOADER_BAR_SKIN2}) {
        std::set<std::string> have;
        for (const auto& c : BuiltInSkins::library()->children(bar)) have.insert(c.path);
        EXPECT_TRUE(have.count("line") && have.count("msgText")) << bar;
    }
    std::set<std::string> small;
    for (const auto& c : BuiltInSkins::library()->children(BuiltInSkins::LOADER_BAR_SKIN)) small.insert(c.path);
    EXPECT_TRUE(small.count("descText"));
    std::set<std::string> start;
    for (const auto& c : BuiltInSkins::library()->children(BuiltInSkins::LOADER_BAR_SKIN2)) start.insert(c.path);
    EXPECT_TRUE(start.count("minline"));
}

}  // namespace
