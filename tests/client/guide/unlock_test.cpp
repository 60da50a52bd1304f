// The feature-open string and the rows of GameConst::OPEN_LV_ARR against a
// fake set of screens: one screen per mediator the table names, whose
// member table holds a control for every target path of its rows. The menu
// bar is the real one, bound to the HUD skin's "rightBottom" clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "ClientFixture.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Teams.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameLogic/GameConst/GameConst.boards/Hud.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/Command/DisplayCommand/ShowUICmd.h"
#include "GameMvc/Command/GuideCommand/Net/R_OpenLvCmd.h"
#include "GameMvc/Command/GuideCommand/SelfOpenLvCmd.h"
#include "GameMvc/Command/GuideCommand/SetOpenLvCmd.h"
#include "GameMvc/GameFacade.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Mediator/OpenSystemBoardMediator.h"
#include "GameMvc/Mediator/ScreenTargets.h"
#include "GameMvc/Mediator/forceValue/ForceValueBoardMediator.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/mapGate/MapGateMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/ActiveAwardMediator.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "HudFixture.h"
#include "rt/assets/SkinAssets.h"
#include "rt/core/Runtime.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/tween/Tween.h"
#include "view/GameRoot.h"

namespace hud {
namespace {

// Makes the controls of a path below `owner`: the first segment is a member
// (an ActivityItem, or a container when more segments follow), the others
// named children; "skin." names the view's own children.
struct Controls {
    // First segments already made, by name. Paths with a common start share one member:
    // "menuTabBar.tab1" and "menuTabBar.tab2" on the same screen give one menuTabBar with two
    // children, and a control named by two rows is made once.
    std::map<std::string, std::shared_ptr<rt::DisplayObject>> members;
    // Returns the control of the path's last segment and makes what is not there yet, so a
    // repeated path gives the same object again. `owner` receives the first segment as a member,
    // and `view` is used for paths that begin with "skin".
    std::shared_ptr<rt::DisplayObject> add(rt::Exposable& owner, rt::Sprite& view, const std::string& path) {
        std::vector<std::string> parts;
        for (size_t from = 0;;) {
            const size_t dot = path.find('.', from);
            // For "menuTabBar.tab2" the first dot is at 10, which gives "menuTabBar" and then a
            // start at 11. With no further dot, `dot - from` is a huge count that substr() cuts at
            // the end of the string, so the last segment comes out whole.
            parts.push_back(path.substr(from, dot - from));
            if (dot == std::string::npos) break;
            from = dot + 1;
        }
        rt::DisplayObjectContainer* parent = nullptr;
        if (parts[0] == "skin") {
            parent = &view;
        } else {
            auto& member = members[parts[0]];
            if (!member) {
                // A one-segment path is itself the control and becomes an ActivityItem around a
                // named icon. With more segments the member serves as a parent and a plain sprite
                // will do.
                if (parts.size() == 1) {
                    auto icon = rt::make<rt::Sprite>();
                    icon->setName(parts[0]);
                    member = rt::make<ActivityItem>(icon);
                } else {
                    member = rt::make<rt::Sprite>();
                }
                // Done once, when the member is made. Without this entry in the owner's member
                // table the control would exist, but could not be found by its path.
                owner.expose(parts[0], member);
            }
            if (parts.size() == 1) return member;
            parent = dynamic_cast<rt::DisplayObjectContainer*>(member.get());
        }
        for (size_t i = 1; i < parts.size(); ++i) {
            auto next = parent->getChildByName(parts[i]);
            if (!next) {
                auto made = rt::make<rt::Sprite>();
                made->setName(parts[i]);
                parent->addChild(made);
                next = made;
            }
            parent = dynamic_cast<rt::DisplayObjectContainer*>(next.get());
            if (i + 1 == parts.size()) return next;
        }
        // Reached by the bare path "skin", which names no child. Every longer path returns from
        // the loop at its last segment.
        return nullptr;
    }
};

// Stands in for every mediator of the table other than the bar and the hall. It adds no behaviour
// of its own, so a change in a control's visibility comes from the code under test.
class FakeScreen : public BaseBoardMediator {
public:
    explicit FakeScreen(const std::string& name) : BaseBoardMediator(name) {}
    Controls controls;
    // Has to come before view(), which dereferences the view component.
    void bind() { initUI(rt::make<rt::Sprite>()); }
    rt::Sprite& view() { return static_cast<rt::Sprite&>(*viewComponent()); }
};

// The real hall mediator with its two outward actions replaced by records. Neither override
// touches a button, so visibility on this screen stays as it was made, and the tests read
// shownItems and layouts instead.
class FakeHall : public TopMediator {
public:
    FakeHall() : TopMediator(NAME) {}
    Controls controls;
    std::vector<std::string> shownItems;
    int layouts = 0;
    void showItem(const std::shared_ptr<rt::DisplayObject>& button) override { shownItems.push_back(button->name()); }
    void layout() override { ++layouts; }
};

// Counts the requests to rebuild the task list without building one, so a test can tell a rebuild
// from a mere needUpdata mark.
class FakeAwards : public ActiveAwardMediator {
public:
    int rebuilt = 0;
    void updataTaskList() override { ++rebuilt; }
};

// Counts the page builds and ignores the fields passed in.
class FakeGateMap : public MapGateMediator {
public:
    int pages = 0;
    void createNote(const std::vector<FieldVOPtr>&) override { ++pages; }
};

// Tests write the open string through openStr() or send it as a packet with pushOpenLv(), start a
// run, and read the result from the controls, the log and the effect layer. Runs leave marks on
// the rows of the global table (isOpen, hasDisplayMove), so what a run does depends on the runs
// before it in the same test.
class UnlockTable : public ::testing::Test {
protected:
    // The facade and the row table are global, hence the reset first. The proxy and the main
    // mediator must be registered before a test uses openStr() or effects(), since both
    // dereference what rt::find returns.
    void SetUp() override {
        testsupport::resetClient();
        testsupport::registerLibrary("mainUISwf");
        auto& f = GameFacade::getInstance();
        f.registerProxy(std::make_shared<TaskGuideProxy>());
        root = rt::make<GameRoot>();
        stage = std::make_shared<rt::Stage>(800, 480);
        stage->addChild(root);
        f.registerMediator(std::make_shared<MainMediator>(MainMediator::NAME, root));
        f.registerCommand<SetOpenLvCmd>(EventConst::SET_OPEN_LV);
        f.registerCommand<SelfOpenLvCmd>(EventConst::SELF_OPEN_LV);
        f.registerCommand<R_OpenLvCmd>("OPEN_LV_R");
        f.registerCommand<ShowUICmd>(EventConst::SHOW_UI);
        log = std::make_shared<NoteLog>(std::vector<std::string>{
            EventConst::SET_OPEN_LV, EventConst::UPDATE_CROSS_FIRE_DOOR, EventConst::UPDATE_BATTLE_FIELD_BTN_STATE,
            EventConst::UPDATA_MESS_FIGHT_BTN_STATE, EventConst::UPDATE_WORLD_BOSS_BTN_STATE,
            EventConst::WONDERFUL_ACTIVITY_AWARD_EFFECT_UPDATA, EventConst::SHOW_UI,
            EventConst::UPDATE_GET_AWARD_BTN_STATE});
        f.registerMediator(log);

        // The menu bar over the HUD skin's clip; the hall and every other
        // screen as fakes.
        hudSkin = std::dynamic_pointer_cast<rt::Sprite>(rt::createSkin("mainUISwf", "MainUISkin"));
        ASSERT_TRUE(hudSkin);
        root->addChild(hudSkin);
        bar = std::make_shared<RightBottomMediator>();
        bar->setViewComponent(hudSkin->getChildByName("rightBottom"));
        f.registerMediator(bar);
        hall = std::make_shared<FakeHall>();
        hall->initUI(rt::make<rt::Sprite>());
        hall->layouts = 0;  // the binding's own layout request
        f.registerMediator(hall);
        for (const OpenLvRow& row : GameConst::OPEN_LV_ARR) {
            // Rows without a target have no control to make. The bar's rows are left out because
            // the real bar brings its own buttons from the skin, and fakes would hide a mismatch
            // between the two.
            if (!row.target || *row.mediator == RightBottomMediator::NAME) continue;
            if (*row.mediator == TopMediator::NAME) {
                auto control = hall->controls.add(*hall, static_cast<rt::Sprite&>(*hall->viewComponent()), *row.target);
                auto item = std::dynamic_pointer_cast<ActivityItem>(control);
                // These three are fields of the hall mediator as well as named members. The fields
                // are filled by hand, since add() makes the control reachable by name alone.
                if (*row.target == "resourceFightBtn") hall->resourceFightBtn = item;
                if (*row.target == "messFightBtn") hall->messFightBtn = item;
                if (*row.target == "worldBossBtn") hall->worldBossBtn = item;
                continue;
            }
            // The lookup inserts an empty pointer for a mediator seen for the first time. Later
            // rows of the same mediator find the screen there and add their control to it, so each
            // name is registered once.
            auto& screen = screens[*row.mediator];
            if (!screen) {
                screen = std::make_shared<FakeScreen>(*row.mediator);
                screen->bind();
                f.registerMediator(screen);
            }
            screen->controls.add(*screen, screen->view(), *row.target);
        }
    }
    void TearDown() override { testsupport::resetClient(); }

    // A reference to the proxy's live string: assigning to it changes what is open, but updates no
    // control until run() is called.
    std::string& openStr() { return rt::find<TaskGuideProxy>()->openStr; }
    static void advance(int64_t ms) { rt::Runtime::get().advance(ms); }
    // Clips on the effect layer.
    int effects() const { return rt::find<MainMediator>()->effectContainer->numChildren(); }
    // The string with these open indexes open.
    static std::string with(std::set<uint32_t> open) {
        // Room for indexes 0 to 59, and a larger one would write past the end. with({1}) is "01"
        // followed by 58 zeros.
        std::string s(60, '0');
        for (uint32_t i : open) s[i] = '1';
        return s;
    }
    // The body is the silent flag: true settles all controls without effects, false presents those
    // that open for the first time.
    void run(bool silent) { GameFacade::getInstance().send(EventConst::SET_OPEN_LV, silent); }
    // Looks the control up by its path through ScreenTargets, not in the fakes' own maps, so the
    // bar's real buttons are found too. The result can be null. The row must have a mediator and a
    // target, as both are dereferenced.
    std::shared_ptr<rt::DisplayObject> control(std::size_t row) const {
        const OpenLvRow& r = GameConst::OPEN_LV_ARR[row];
        return ScreenTargets::find(*r.mediator, *r.target).object;
    }
    // Builds the frame by hand: four bytes of length, 279 with its low byte first (23, 1), the
    // string's size in two bytes, then the string. All later effects come through the command, as
    // with a real packet.
    void pushOpenLv(const std::string& s) {
        std::vector<uint8_t> frame = {0, 0, 0, 0, 279 & 0xFF, 279 >> 8, uint8_t(s.size()), uint8_t(s.size() >> 8)};
        frame.insert(frame.end(), s.begin(), s.end());
        // The length leaves out its own four bytes: 60 characters make a frame of 68 and a length
        // of 64. One byte is written, so this holds for strings of up to 251 characters.
        frame[0] = uint8_t(frame.size() - 4);
        GameFacade::getInstance().sendByName("OPEN_LV_R", std::make_shared<RecvPacket>(frame.data(), frame.size()));
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<GameRoot> root;
    std::shared_ptr<rt::Sprite> hudSkin;
    std::shared_ptr<NoteLog> log;
    std::shared_ptr<RightBottomMediator> bar;
    std::shared_ptr<FakeHall> hall;
    std::map<std::string, std::shared_ptr<FakeScreen>> screens;
};

// The open indexes of the menu bar's rows.
constexpr uint32_t TEAM = 1, BAG = 2, GRENADE = 3, TASKBAR = 6, TECH = 7, MOUNT = 10, MILITARY = 13, TALENT = 14;

// The initial string is the single character "0", so nearly all indexes lie past its end. Those
// must read as closed, as must a row number beyond the table.
TEST_F(UnlockTable, BeforeTheSnapshotEveryFeatureIsClosed) {
    EXPECT_EQ(openStr(), "0");
    for (std::size_t row = 0; row < GameConst::OPEN_LV_ARR.size(); ++row)
        EXPECT_FALSE(TaskGuideProxy::rowOpen(row)) << row;
    EXPECT_FALSE(TaskGuideProxy::rowOpen(GameConst::OPEN_LV_ARR.size())) << "past the table";
}

TEST_F(UnlockTable, ASilentRunShowsOpenControlsAndHidesClosedOnesWithoutEffects) {
    // Every third index open.
    std::set<uint32_t> open;
    // Opens 0, 3, 6 and so on up to 57, a mix of open and closed rows.
    for (uint32_t i = 0; i < 60; i += 3) open.insert(i);
    openStr() = with(open);
    run(true);
    bool hallRowOpen = false;
    for (std::size_t i = 0; i < GameConst::OPEN_LV_ARR.size(); ++i) {
        const OpenLvRow& row = GameConst::OPEN_LV_ARR[i];
        if (row.empty()) continue;
        const bool isOpen = open.count(row.index()) > 0;
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(row.isOpen.value_or(false), isOpen);
        if (!row.target) continue;
        // The mark is set in a silent run too. Without it the next run that is not silent would
        // present features the player already had.
        if (isOpen) {
            EXPECT_TRUE(row.hasDisplayMove.value_or(false)) << "marked as shown";
        }
        auto c = control(i);
        if (!c) {
            // Only the two bar rows whose members the bar never fills.
            EXPECT_TRUE(*row.target == "socialBtn" || *row.target == "restBtn") << *row.target;
            continue;
        }
        // Index 12 is among the multiples of three and 13 is not, so the two rows disagree about
        // one button. Its visibility cannot be checked row by row and has a test of its own.
        const bool shared = *row.target == "firstRechargeBtn";  // rows 19 and 82 (open indexes 12, 13)
        if (*row.mediator == TopMediator::NAME) {
            EXPECT_TRUE(c->visible()) << "closed hall buttons are left to the hall";
            hallRowOpen |= isOpen;
        } else if (!shared) {
            EXPECT_EQ(c->visible(), isOpen) << *row.target;
        }
    }
    // Guards the check on shownItems below: an empty list proves something only if at least one
    // hall row was open.
    EXPECT_TRUE(hallRowOpen);
    EXPECT_EQ(hall->layouts, 1) << "the hall is laid out once";
    EXPECT_TRUE(hall->shownItems.empty());
    EXPECT_EQ(SetOpenLvCmd::pendingCount(), 0u);
    EXPECT_EQ(rt::Tween::activeCount(), 0) << "no slides";
    EXPECT_EQ(log->count(EventConst::UPDATE_CROSS_FIRE_DOOR), 0u);
    EXPECT_EQ(log->count(EventConst::UPDATE_BATTLE_FIELD_BTN_STATE), 0u);
    EXPECT_EQ(log->count(EventConst::WONDERFUL_ACTIVITY_AWARD_EFFECT_UPDATA), 1u);
    EXPECT_EQ(effects(), 0);
}

TEST_F(UnlockTable, FirstOpeningsDuringPlayArePresentedByTheirOwners) {
    // The silent run marks these four as shown. The six indexes added afterwards are then the only
    // first openings, and the log holds nothing from the four.
    openStr() = with({TEAM, BAG, TASKBAR, MILITARY});
    run(true);
    openStr() = with({TEAM, BAG, TASKBAR, MILITARY, 12, 20, 24, 33, 38, 59});
    run(false);
    // Hall buttons: three by their state notifications (body true), the
    // others by the hall.
    EXPECT_EQ(log->bodiesAs<bool>(EventConst::UPDATE_BATTLE_FIELD_BTN_STATE), std::vector<bool>{true});
    EXPECT_EQ(log->bodiesAs<bool>(EventConst::UPDATA_MESS_FIGHT_BTN_STATE), std::vector<bool>{true});
    EXPECT_EQ(log->bodiesAs<bool>(EventConst::UPDATE_WORLD_BOSS_BTN_STATE), std::vector<bool>{true});
    EXPECT_EQ(hall->shownItems, std::vector<std::string>{"pubBtn"});
    // The cross-fire door once, at its first opening.
    EXPECT_EQ(log->count(EventConst::UPDATE_CROSS_FIRE_DOOR), 1u);
    // The same string again. The rows are marked by now, so the counts must not move.
    run(false);
    EXPECT_EQ(log->count(EventConst::UPDATE_CROSS_FIRE_DOOR), 1u);
    EXPECT_EQ(log->count(EventConst::UPDATE_BATTLE_FIELD_BTN_STATE), 1u) << "presented once";
    // Another screen's control shows at once: the first recharge button.
    EXPECT_TRUE(control(19)->visible());
    EXPECT_EQ(log->count(EventConst::UPDATE_GET_AWARD_BTN_STATE), 0u);
}

TEST_F(UnlockTable, ThePendingRewardEntryIsLeftToItsStateCommandAtItsFirstOpening) {
    const auto& row = GameConst::OPEN_LV_ARR[7];
    ASSERT_EQ(*row.target, "onlineAwardBtn");
    auto button = control(7);
    ASSERT_TRUE(button);
    openStr() = with({});
    run(true);
    EXPECT_FALSE(button->visible());
    // The index is taken from the row, so the test follows row 7 if its open index changes. The
    // silent run before it had the row closed, which makes this its first opening.
    openStr() = with({row.index()});
    run(false);
    EXPECT_EQ(log->count(EventConst::UPDATE_GET_AWARD_BTN_STATE), 1u);
    EXPECT_FALSE(button->visible()) << "no reward waits: the state command decides, not the unlock";
    run(false);
    EXPECT_EQ(log->count(EventConst::UPDATE_GET_AWARD_BTN_STATE), 1u) << "presented once";
}

TEST_F(UnlockTable, TheFirstRechargeButtonOfTwoRowsShowsWhileEitherIsOpen) {
    openStr() = with({13});
    run(true);
    auto button = std::dynamic_pointer_cast<ActivityItem>(control(82));
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->visible());
    // A run goes through both rows. If each row set visibility from its own bit alone, the closed
    // row 19 would conflict with the open row 82, so the button has to depend on both.
    run(false);
    EXPECT_TRUE(button->visible()) << "row 19 (index 12) is closed, row 82 (index 13) open";
    // With both bits closed the button goes. The next run opens row 82 alone again, and the button
    // must come back although that row was presented before.
    openStr() = with({});
    run(false);
    EXPECT_FALSE(button->visible());
    openStr() = with({13});
    run(false);
    EXPECT_TRUE(button->visible());
    EXPECT_FALSE(button->isOpen) << "shown, not marked open: the first recharge state command marks it";
}

// A bit the server closes hides its control; when it opens again in the
// same game, the control shows again.
TEST_F(UnlockTable, AControlWhoseBitOpensAgainShowsAgain) {
    openStr() = with({TEAM, BAG, 16});
    run(true);
    auto tab = control(23);  // ActivityMainBoardMediator menuTabBar.tab2, open index 16
    ASSERT_TRUE(tab);
    EXPECT_TRUE(tab->visible());
    EXPECT_TRUE(bar->teamBtn->visible());
    // BAG stays open, while TEAM and 16 are dropped. The packet's run must hide controls as well
    // as show them.
    pushOpenLv(with({BAG}));  // the server closes two bits
    EXPECT_FALSE(tab->visible());
    EXPECT_FALSE(bar->teamBtn->visible());
    // TEAM was dealt with in the first silent run, so its return is no first opening: the button
    // is there at once and nothing is left pending.
    pushOpenLv(with({TEAM, BAG, 16}));
    EXPECT_TRUE(tab->visible());
    EXPECT_TRUE(bar->teamBtn->visible()) << "a bar button dealt with before shows without an effect";
    EXPECT_EQ(SetOpenLvCmd::pendingCount(), 0u);
}

// Buttons stand 60 apart, counted leftwards from startX: world map 0, task 60, team 120, backBtn
// 180, military 240. The talent button takes the place at 120, so team, backBtn and military each
// move on by 60, to 180, 240 and 300.
TEST_F(UnlockTable, ANewBarButtonWaitsForItsEffectWhileTheBarMakesRoom) {
    openStr() = with({TEAM, BAG, TASKBAR, MILITARY});
    run(true);
    const int right = bar->startX;
    // military, bag, team, task, world map.
    EXPECT_EQ(bar->worldMapBtn->x(), right);
    EXPECT_EQ(bar->teamBtn->x(), right - 120);
    EXPECT_EQ(bar->militaryBtn->x(), right - 240);
    EXPECT_FALSE(bar->talentBtn->visible());

    openStr() = with({TEAM, BAG, TASKBAR, MILITARY, TALENT});
    run(false);
    EXPECT_FALSE(bar->talentBtn->visible());
    EXPECT_TRUE(SetOpenLvCmd::isPending(bar->talentBtn.get()));
    // The new button has its final place while still hidden. The team button is at the same x for
    // the moment, because its slide has just begun.
    EXPECT_EQ(bar->talentBtn->x(), right - 120);
    EXPECT_EQ(bar->taskBtn->x(), right - 60) << "right of it: no move";
    EXPECT_EQ(bar->teamBtn->x(), right - 120) << "left of it: sliding";
    ASSERT_EQ(effects(), 1);

    // A second run while the effect plays keeps the button's place.
    run(false);
    // A pending button is not visible yet, but has to count as open in the layout. Otherwise this
    // run would give its place away or start a second effect.
    EXPECT_EQ(bar->talentBtn->x(), right - 120);
    EXPECT_EQ(effects(), 1);

    advance(750);  // half-way through the slide, past the effect's 16th frame
    EXPECT_TRUE(bar->talentBtn->visible());
    EXPECT_FALSE(SetOpenLvCmd::isPending(bar->talentBtn.get()));
    // 750 + 800 = 1550 ms in all, past the end of the slide and of the effect, so final positions
    // can be compared exactly.
    advance(800);
    EXPECT_EQ(bar->teamBtn->x(), right - 180);
    EXPECT_EQ(bar->backBtn->x(), right - 240);
    EXPECT_EQ(bar->militaryBtn->x(), right - 300);
    EXPECT_EQ(effects(), 0) << "gone after its 42nd frame";
}

// Two levels are involved: the grow-up buttons sit in their own row, and one entry on the bar
// leads to them. The first grow-up feature brings up the entry with an effect, and later ones just
// join the row.
TEST_F(UnlockTable, AGrowUpButtonShowsAtOnceInTheGrowUpRow) {
    openStr() = with({TEAM, TASKBAR});
    run(true);
    EXPECT_FALSE(bar->growUpBtn->visible()) << "no grow-up button yet";
    EXPECT_EQ(bar->growUpBtnsView->numChildren(), 0);
    openStr() = with({TEAM, TASKBAR, GRENADE});
    run(false);
    ASSERT_EQ(bar->growUpBtnsView->numChildren(), 1);
    EXPECT_EQ(bar->growUpBtnsView->getChildAt(0), bar->grenadeBtn);
    EXPECT_TRUE(bar->grenadeBtn->visible()) << "at once, without an effect of its own";
    // The grow-up entry appears on the bar with the unlock effect.
    EXPECT_TRUE(SetOpenLvCmd::isPending(bar->growUpBtn.get()));
    EXPECT_EQ(effects(), 1);
    advance(700);
    EXPECT_TRUE(bar->growUpBtn->visible());

    // Two more join the grenade button. The background is sized by the number of buttons, 54 * 3 +
    // 20 = 182 for three.
    openStr() = with({TEAM, TASKBAR, GRENADE, TECH, MOUNT});
    run(false);
    ASSERT_EQ(bar->growUpBtnsView->numChildren(), 3);
    EXPECT_EQ(bar->growUpBtnsView->getChildAt(1), bar->techBtn);
    EXPECT_EQ(bar->growUpBtnsView->getChildAt(2)->x(), 110);
    EXPECT_EQ(bar->growUpBtnsView->getChildAt(2)->y(), 6);
    EXPECT_NEAR(bar->growUpBtnsMc->getChildByName("bg")->width(), 54 * 3 + 20, 0.01);
    EXPECT_FALSE(SetOpenLvCmd::isPending(bar->growUpBtn.get())) << "the entry is presented once";
}

TEST_F(UnlockTable, TheListsOfFeaturesAreToldEveryRun) {
    auto awards = std::make_shared<FakeAwards>();
    GameFacade::getInstance().registerMediator(awards);
    awards->init(rt::make<rt::Sprite>());
    // Building the tab already counts a rebuild, so later checks are relative to this value.
    const int atBuild = awards->rebuilt;  // the tab's build lists its tasks itself
    run(false);
    EXPECT_TRUE(awards->needUpdata);
    EXPECT_EQ(awards->rebuilt, atBuild) << "off the stage";
    // Puts the tab on the stage, since root is a child of it. From here a run rebuilds the list at
    // once instead of just setting needUpdata.
    root->addChild(awards->viewSkin());
    run(false);
    EXPECT_EQ(awards->rebuilt, atBuild + 1);
    // One for each of the two runs, whether the tab was on the stage or not.
    EXPECT_EQ(log->count(EventConst::WONDERFUL_ACTIVITY_AWARD_EFFECT_UPDATA), 2u);
}

TEST_F(UnlockTable, LocalOpeningsSetTheBitAndPresentOrGoOn) {
    // Past the end: padded with "0", then set; no presentation for index 5.
    int called = 0;
    // The string starts as "0". It is padded to the five characters "00000", and the bit for index
    // 5 is appended, giving "000001".
    GameFacade::getInstance().send(EventConst::SELF_OPEN_LV, SelfOpenLvBody{5, [&] { ++called; }});
    EXPECT_EQ(openStr(), "000001");
    EXPECT_EQ(log->bodiesAs<bool>(EventConst::SET_OPEN_LV), std::vector<bool>{false});
    EXPECT_EQ(called, 1);

    // Index 7 has a row to present (technology, introduceID 1): without the
    // presentation registered the step goes on.
    GameFacade::getInstance().send(EventConst::SELF_OPEN_LV, SelfOpenLvBody{7, [&] { ++called; }});
    EXPECT_EQ(called, 2);
    EXPECT_TRUE(rt::find<TaskGuideProxy>()->hasOpen(7));

    auto board = std::make_shared<OpenSystemBoardMediator>();
    GameFacade::getInstance().registerMediator(board);
    // Clears the runs logged so far, so the counts below belong to the presentation alone.
    log->notes.clear();
    GameFacade::getInstance().send(EventConst::SELF_OPEN_LV, SelfOpenLvBody{7, [&] { ++called; }});
    EXPECT_EQ(called, 2) << "the presentation calls back";
    ASSERT_EQ(board->introduces.size(), 1u);
    // The pointer must be to the table's own row. The board marks a row as presented by changing
    // it, and a change to a copy would be lost.
    EXPECT_EQ(board->introduces[0], &GameConst::OPEN_LV_ARR[10]);
    ASSERT_TRUE(board->backFun);
    // Plays the part of the board at the end of its presentation. Until then the step is held back
    // and `called` stays at 2.
    board->backFun();
    EXPECT_EQ(called, 3);
    ASSERT_EQ(log->count(EventConst::SHOW_UI), 1u);
    const UIConstWrapper* show = log->notes.back().body(EventConst::SHOW_UI);
    ASSERT_TRUE(show);
    EXPECT_EQ(show->uiConst, &GameConst::OPEN_SYSTEM_BOARD_CONST);
    EXPECT_EQ(show->autoRemove, false);
    EXPECT_EQ(show->isTween, false);
    EXPECT_EQ(show->x, 0);
    EXPECT_EQ(show->y, 0);
    // With a presentation under way the command sends no run itself. That is left to the board's
    // end actions, so the control does not appear ahead of its presentation.
    EXPECT_EQ(log->count(EventConst::SET_OPEN_LV), 0u);
}

TEST_F(UnlockTable, TheServersStringReplacesTheOldOneWhole) {
    openStr() = with({TEAM, BAG, 40});
    pushOpenLv("0001");
    EXPECT_EQ(openStr(), "0001") << "no merge: bits the server leaves out are closed";
    EXPECT_EQ(log->bodiesAs<bool>(EventConst::SET_OPEN_LV), std::vector<bool>{false});
    EXPECT_FALSE(TaskGuideProxy::rowOpen(0));
    // rowOpen() takes a row number, not an open index: row 10, for example, has index 7. Of the
    // four characters sent, the last is the one set.
    EXPECT_TRUE(TaskGuideProxy::rowOpen(3));

    // With the auto-fight row (open index 56) open only the gate map follows.
    auto map = std::make_shared<FakeGateMap>();
    GameFacade::getInstance().registerMediator(map);
    GameFacade::getInstance().registerProxy(std::make_shared<MapGateProxy>());
    log->notes.clear();
    // With bit 56 set the packet no longer leads to a run of the table. The gate map has no view
    // at this point, so its page must not be built either.
    pushOpenLv(with({56}));
    EXPECT_EQ(log->count(EventConst::SET_OPEN_LV), 0u);
    EXPECT_EQ(map->pages, 0) << "the board has no view yet";
    map->initUI(rt::make<rt::Sprite>());
    // The view exists now, so the page is built. The added bit 1 belongs to a bar button, yet
    // still no run is sent: bit 56 decides for the whole packet.
    pushOpenLv(with({56, 1}));
    EXPECT_EQ(map->pages, 1);
    EXPECT_EQ(log->count(EventConst::SET_OPEN_LV), 0u);
}

}  // namespace
}  // namespace hud
