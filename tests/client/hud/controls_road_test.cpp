// Every control of the city's screen once, in a 1280 x 720 window against
// the demo scenario, as a new player would try them: each button of the HUD
// and of the menu bar, each button of the fold-out (opened first), the
// function icons standing on the NPCs, each NPC's own figure and the
// channel's floating button where the channel shows one. A tap must show
// something (a board, an alert, a tooltip, a floating line, another screen
// part, a walk), open at most one board, and the board it opened goes with
// its close button before the next tap. The controls are found off the
// screen itself: the shown sprites with the hand cursor, each tapped where
// the stage hands it the tap. Pictures: controls-road-<n>-<control>.png in
// the build folder, one per tap.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CityNpcTap.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Network.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Mediator/Popup/FollowMouseSystemMessageMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/main/NextMapSystemMediator.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/NpcBoardMediator.h"
#include "GameMvc/Mediator/task/TaskBustMediator.h"
#include "Main.h"
#include "NoteRecorder.h"
#include "RoadFixture.h"
#include "ScreenLayout.h"
#include "TestServer.h"
#include "TevoSdk.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralTip.h"
#include "VO/GeneralVO.h"
#include "VO/task/TaskVO.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "sdk/DevChannelSdk.h"
#include "view/Alert.h"
#include "view/Tab/TabBar.h"
#include "view/ToolTip/ToolTip.h"
#include "view/main/OtherInfoComponent.h"
#include "view/newScene/NpcRole.h"

using namespace boottest;

namespace {

const std::string kShots = std::string(GAME_BINARY_DIR) + "/controls-road-";

// A control's label for the failure lines: its name path up to the root's
// layer it stands in.
std::string pathOf(const rt::DisplayObject& o) {
    std::string path;
    for (const rt::DisplayObject* at = &o; at && !dynamic_cast<const Main*>(at); at = at->parent()) {
        const std::string name = at->name().empty() ? "?" : at->name();
        path = path.empty() ? name : name + "." + path;
    }
    return path;
}

bool inside(const rt::DisplayObject* at, const rt::DisplayObject& of) {
    for (; at; at = at->parent())
        if (at == &of) return true;
    return false;
}

// The mediator whose view the board holder holds, by the board tables.
std::string boardName(const rt::DisplayObject& holder) {
    for (const BoardDescriptor& d : GameConst::boardDescriptors()) {
        auto m = rt::Facade::getInstance().retrieveMediator(d.mediatorName);
        if (m && m->viewComponent() && inside(m->viewComponent().get(), holder)) return d.mediatorName;
    }
    return pathOf(holder);
}

class ControlsRoad : public RoadFixture {
protected:
    // Pushes drawn at random get their seed drawn here, so that the faults
    // can name it and GAME_TEST_PUSHES=<seed> replays the run.
    void SetUp() override {
        const char* pushes = std::getenv("GAME_TEST_PUSHES");
        if (pushes) pushesBefore_ = pushes;
        if (const uint64_t seed = nettest::pushSeedFromEnvironment()) {
            seed_ = seed;
            setenv("GAME_TEST_PUSHES", std::to_string(seed).c_str(), 1);
        }
        RoadFixture::SetUp();
    }
    void TearDown() override {
        RoadFixture::TearDown();
        if (pushesBefore_) setenv("GAME_TEST_PUSHES", pushesBefore_->c_str(), 1);
    }
    // The faults, one a line, with the pushes' seed when there were any.
    std::string faultLines() const {
        std::string lines;
        for (const auto& f : faults_) lines += "  " + f + "\n";
        if (seed_ && !lines.empty())
            lines += "  (pushes at seeded moments: GAME_TEST_PUSHES=" + std::to_string(seed_) + ")\n";
        return lines;
    }

    std::shared_ptr<MainMediator> layers() const { return rt::find<MainMediator>(); }

    // The boards on the board layer (the dim mask is none).
    std::vector<const rt::DisplayObject*> boards() const {
        std::vector<const rt::DisplayObject*> out;
        auto l = layers();
        if (!l || !l->boardContainer) return out;
        for (const auto& child : l->boardContainer->children())
            if (child->visible() && child != l->dimMask()) out.push_back(child.get());
        return out;
    }
    DevChannelSdk* channel() const {
        auto* wrapper = dynamic_cast<TevoSdk*>(GameConst::skd);
        return wrapper ? dynamic_cast<DevChannelSdk*>(wrapper->sdk()) : nullptr;
    }

    // What shows over the scene: every shown object two levels under the
    // root outside the scene layer, the tooltip, the fold-out's place and
    // the channel's screen.
    struct Look {
        std::set<const rt::DisplayObject*> parts;
        bool tip = false;
        double foldY = 0;
        const rt::DisplayObject* channelScreen = nullptr;
        bool inCity = true;
        rt::Point commander;  // where the own figure walks to
    };
    Look look() const {
        Look out;
        auto l = layers();
        if (l && l->sceneContainer)  // a screen of the scene type enters here
            for (const auto& view : l->sceneContainer->children())
                if (view->visible()) out.parts.insert(view.get());
        for (const auto& layer : main->children()) {
            if (!layer->visible() || (l && layer == l->sceneContainer)) continue;
            out.parts.insert(layer.get());
            if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(layer.get()))
                for (const auto& part : box->children())
                    if (part->visible()) out.parts.insert(part.get());
        }
        if (auto* tip = ToolTip::instance()) out.tip = tip->state() != ToolTip::State::Hidden;
        if (auto bar = rt::find<RightBottomMediator>(); bar && bar->growUpBtnsMc) out.foldY = bar->growUpBtnsMc->y();
        if (auto* sdk = channel()) out.channelScreen = sdk->screen().get();
        auto city = rt::find<CityMediator>();
        out.inCity = city && city->inScene();
        if (city && city->myRole) out.commander = {city->myRole->x(), city->myRole->y()};
        return out;
    }
    static bool showsMore(const Look& before, const Look& after) {
        if (after.tip && !before.tip) return true;
        if (after.foldY != before.foldY || after.inCity != before.inCity) return true;
        if (after.commander.x != before.commander.x || after.commander.y != before.commander.y) return true;
        if (after.channelScreen && after.channelScreen != before.channelScreen) return true;
        return std::any_of(after.parts.begin(), after.parts.end(), [&](auto* p) { return !before.parts.count(p); });
    }

    // The shown sprites with the hand cursor under `from` (the outermost of
    // nested ones) that take a tap somewhere, in tree order.
    void collect(const rt::DisplayObject& from, std::vector<std::shared_ptr<rt::DisplayObject>>& out) const {
        const auto* box = dynamic_cast<const rt::DisplayObjectContainer*>(&from);
        if (!box || !box->visible()) return;
        for (const auto& child : box->children()) {
            if (!child->visible()) continue;
            const auto* sprite = dynamic_cast<const rt::Sprite*>(child.get());
            if (sprite && sprite->buttonMode() && layout::shown(child.get())) {
                if (tapPoint(*child)) out.push_back(child);
                continue;
            }
            collect(*child, out);
        }
    }

    void settle(double ms = 1500) { runClock(ms); }

    // The road's opening: the demo scenario up to the city, settled.
    void enterCity(std::shared_ptr<CityMediator>& city) {
        startRoad();
        ASSERT_TRUE(pumpAdvancingUntil([&] { return (city = rt::find<CityMediator>()) && city->inScene(); }, 60));
        settle(3000);
    }

    // Walks the commander right until the part (on a figure of the street)
    // stands inside the window, as the NPC taps do.
    void bringIntoView(const rt::DisplayObject& part) {
        const double right = platform.stage()->stageWidth() - 40;
        for (int walk = 0; walk < 4; ++walk) {
            const rt::Rect box = part.getBounds(nullptr);
            if (box.x + box.width / 2 < right) break;
            runScript("tap " + std::to_string(int(right)) + " 440\nwait 2500\n", shots(), 60);
        }
        standStill();
    }
    // Until the commander stands (a walk that goes on would pass for an
    // answer of the next tap).
    void standStill() {
        auto city = rt::find<CityMediator>();
        pumpAdvancingUntil(
            [&] { return !city || !city->myRole || (city->myRole->state != 1 && city->myRole->state != 2); },
            [this] { return serversBusy(); }, 20);
    }
    // A point of the control that the stage hands to it (its middle when
    // that does), or none when all of it lies under something else.
    std::optional<rt::Point> tapPoint(const rt::DisplayObject& control) const {
        const rt::Rect r = control.getBounds(platform.stage());
        const rt::Point middle{r.x + r.width / 2, r.y + r.height / 2};
        if (inside(platform.stage()->hitTarget(middle.x, middle.y), control)) return middle;
        for (double y = r.y + 2; y < r.y + r.height; y += 4)
            for (double x = r.x + 2; x < r.x + r.width; x += 4)
                if (inside(platform.stage()->hitTarget(x, y), control)) return rt::Point{x, y};
        return std::nullopt;
    }

    // Taps the control (where it takes the tap, unless `tap` does it) and judges what
    // came; then closes what it opened.
    void tryControl(const std::shared_ptr<rt::DisplayObject>& control, const std::string& label,
                    const std::function<void()>& tap = {}) {
        const std::vector<const rt::DisplayObject*> boardsBefore = boards();
        const Look before = look();
        if (tap) {
            tap();
        } else if (const auto at = tapPoint(*control)) {
            platform.stage()->pointerDown(at->x, at->y);
            platform.stage()->pointerUp(at->x, at->y);
        } else {
            faults_.push_back(label + ": no point of it takes a tap (something covers it)");
            return;
        }
        settle();
        // A tap that walks the commander (the task tracker's trace) is
        // answered where the walk ends, by the board that opens there.
        standStill();
        settle(300);
        const Look after = look();
        const std::vector<const rt::DisplayObject*> opened = boards();
        shot(label);
        tried_.push_back(label);
        if (!showsMore(before, after) && !answersNothingByRule(*control))
            faults_.push_back(label + ": the tap shows nothing");
        if (opened.size() > 1) {
            std::string names;
            for (const auto* b : opened) names += " " + boardName(*b);
            faults_.push_back(label + ": " + std::to_string(opened.size()) + " boards open:" + names);
        }
        for (const auto* b : boardsBefore)
            if (std::count(opened.begin(), opened.end(), b))
                faults_.push_back(label + ": the board " + boardName(*b) + " from before is still open");
        closeAll(label);
    }

    // A control that answers nothing in the state the road finds it in, by
    // its own rule: the task tracker while it shows no task; the menu bar's
    // gift and equipment icons, which carry no tap rule.
    static bool answersNothingByRule(const rt::DisplayObject& control) {
        auto tracker = rt::find<TaskBustMediator>();
        if (tracker && tracker->clip().get() == &control) return !tracker->currentTaskvo;
        auto bar = rt::find<RightBottomMediator>();
        return bar && (&control == bar->giftbtn.get() || &control == bar->equipmentBtn.get());
    }

    // The player's way out: the close button of each board (the top one
    // first), of an alert and of the channel's screen, then Escape.
    void closeAll(const std::string& label) {
        for (int round = 0; round < 6; ++round) {
            std::shared_ptr<rt::DisplayObject> close;
            if (auto* sdk = channel(); sdk && sdk->screen())
                close = rt::resolveDisplay(sdk->screen().get(), "closeBtn");
            auto l = layers();
            if (auto alert = l ? l->alert() : nullptr; !close && alert && layout::shown(alert.get()))
                for (const auto& button : {alert->noBtn(), alert->yesBtn})
                    if (!close && layout::shown(button.get())) close = button;
            const auto shownBoards = boards();
            if (!close && !shownBoards.empty()) close = findShown(*shownBoards.back(), "closeBtn");
            if (!close) break;
            tapOn(*close);
            settle(800);
        }
        if (!boards().empty()) {
            platform.stage()->keyDown(MainMediator::KEY_ESCAPE);
            settle(800);
        }
        if (!boards().empty())
            faults_.push_back(label + ": its board does not close (" + boardName(*boards().back()) + ")");
        if (auto* tip = ToolTip::instance(); tip && tip->state() != ToolTip::State::Hidden) settle(ToolTip::hideTime);
        auto bar = rt::find<RightBottomMediator>();
        if (bar && bar->isShowGrow && layout::shown(bar->growUpBtn.get())) tapOn(*bar->growUpBtn), settle(800);
    }
    // The deepest shown object of that name under `from` (a bare board is
    // itself named "closeBtn"; its button inside is the one to tap).
    std::shared_ptr<rt::DisplayObject> findShown(const rt::DisplayObject& from, const std::string& name) const {
        std::shared_ptr<rt::DisplayObject> found;
        std::vector<const rt::DisplayObject*> open{&from};
        while (!open.empty()) {
            const auto* o = open.front();
            open.erase(open.begin());
            if (o->name() == name && layout::shown(o) && (!found || inside(o, *found)))
                found = std::const_pointer_cast<rt::DisplayObject>(o->shared_from_this());
            if (const auto* box = dynamic_cast<const rt::DisplayObjectContainer*>(o))
                for (const auto& child : box->children())
                    if (child->visible()) open.push_back(child.get());
        }
        return found;
    }
    void shot(const std::string& label) {
        platform.renderNow();
        std::string file = label;
        std::replace(file.begin(), file.end(), '.', '-');
        std::replace(file.begin(), file.end(), ' ', '-');
        char n[8];
        std::snprintf(n, sizeof n, "%02zu-", tried_.size() + 1);
        platform.screen().save(kShots + n + file + ".png");
    }

    std::vector<std::string> tried_;
    std::vector<std::string> faults_;
    uint64_t seed_ = 0;
    std::optional<std::string> pushesBefore_;
};

TEST_F(ControlsRoad, EveryControlOfTheCityAnswersAndOpensOneBoardAtATime) {
    std::shared_ptr<CityMediator> city;
    ASSERT_NO_FATAL_FAILURE(enterCity(city));
    standStill();
    auto bar = rt::find<RightBottomMediator>();
    ASSERT_TRUE(bar && bar->growUpBtn);

    // The HUD's and the menu bar's controls (the fold-out's own button
    // among them: it shows the fold-out).
    std::vector<std::shared_ptr<rt::DisplayObject>> controls;
    auto l = layers();
    for (const auto& layer : main->children())
        if (layer != l->sceneContainer && layer != l->boardContainer) collect(*layer, controls);
    std::erase_if(controls, [&](const auto& c) { return inside(c.get(), *bar->growUpBtnsMc); });
    for (const auto& control : controls) tryControl(control, pathOf(*control));
    auto hint = rt::find<NextMapSystemMediator>();
    ASSERT_TRUE(hint && layout::shown(hint->tipSp().get())) << "the next-feature hint shows";
    tryControl(hint->tipSp(), "next feature");

    if (auto* sdk = channel(); sdk && layout::shown(sdk->floatButton().get()))
        tryControl(sdk->floatButton(), "channel");

    // The fold-out's buttons, each with the fold-out opened first.
    tapOn(*bar->growUpBtn);
    settle(800);
    std::vector<std::shared_ptr<rt::DisplayObject>> foldOut;
    collect(*bar->growUpBtnsMc, foldOut);
    EXPECT_FALSE(foldOut.empty()) << "the fold-out shows its buttons";
    closeAll("fold-out");
    for (const auto& button : foldOut) {
        if (!bar->isShowGrow) tapOn(*bar->growUpBtn), settle(800);
        tryControl(button, "fold-out." + button->name());
    }

    // The scene: the function icons on the NPCs, then each NPC's figure.
    for (const auto& icon : bar->npcBtns)
        if (icon && layout::shown(icon.get())) {
            bringIntoView(*icon);
            tryControl(icon, "npc icon." + icon->name());
        }
    for (const auto& npc : city->npcs) {
        if (!npc->buttonMode()) continue;
        const std::string label = "npc." + std::to_string(npc->role() ? npc->role()->id : 0);
        tryControl(npc, label, [&] {
            const std::string step = tapCityNpc(*platform.stage(), npc->role()->id,
                                                [&](const std::string& text) { runScript(text, shots(), 60); });
            if (step.empty()) faults_.push_back(label + ": no point of its figure takes a tap");
        });
    }

    EXPECT_GE(tried_.size(), 20u);
    EXPECT_TRUE(faults_.empty()) << "of " << tried_.size() << " controls:\n" << faultLines();
    EXPECT_TRUE(game.errors().empty());
}

// The NPCs of the city as the commander walks from his start to the
// street's end: wherever the camera stands, every line over an NPC's head
// (name, description, title) of which some part shows in the window stands
// whole inside it, its text as the record gives it.
TEST_F(ControlsRoad, EveryNpcLineThatShowsStandsWholeInsideTheWindow) {
    std::shared_ptr<CityMediator> city;
    ASSERT_NO_FATAL_FAILURE(enterCity(city));
    standStill();
    const rt::Rect window{0, 0, double(platform.stage()->stageWidth()), double(platform.stage()->stageHeight())};
    size_t shown = 0;
    auto check = [&](const std::string& where) {
        SCOPED_TRACE(where);
        shot("npc-lines-" + where);
        tried_.push_back(where);
        for (const auto& npc : city->npcs) {
            ASSERT_TRUE(npc->role());
            const std::string id = "npc " + std::to_string(coreOf(*npc->role()).id) + ": ";
            EXPECT_EQ(npc->descLine()->text(), tipOf(*npc->role()).desc) << id << "the record's description";
            for (const auto& line : {npc->nameLine(), npc->descLine(), npc->titleBlock()}) {
                if (!line || line->text().empty() || !layout::shown(line.get())) continue;
                const rt::Rect box = line->getBounds(platform.stage());
                if (box.x + box.width <= window.x || box.x >= window.width) continue;  // all of it beyond an edge
                ++shown;
                EXPECT_GE(box.x, window.x) << id << line->text();
                EXPECT_LE(box.x + box.width, window.width) << id << line->text();
                EXPECT_GE(box.y, window.y) << id << line->text();
                EXPECT_LE(line->textWidth(), line->boxWidth()) << id << line->text() << ": the box holds the line";
            }
        }
    };
    check("start");
    // Walks right a step at a time (the right arrow held: a tap could fall
    // on a passer-by) to the street's end, where the camera stops.
    for (int walk = 0; walk < 6; ++walk) {
        runScript("key 39 1200\nwait 300\n", shots(), 60);
        standStill();
        settle(300);
        check("walk-" + std::to_string(walk + 1));
    }
    EXPECT_GT(shown, 0u) << "some NPC line showed on the way";
}

// A passer-by tapped in the city opens the other player's panel (at y 125
// of the design, centred) while a floating line rises through the middle of
// the screen (from y 220 to 125 on the interactive layer, above the HUD):
// the line may stand over the panel's buttons, but it takes no touches, so
// each button still takes its tap. Picture: controls-road-NN-other-panel.png.
TEST_F(ControlsRoad, TheOtherPlayersPanelTakesItsTapsUnderAFloatingLine) {
    std::shared_ptr<CityMediator> city;
    ASSERT_NO_FATAL_FAILURE(enterCity(city));
    auto hud = rt::find<MainUIMediator>();
    ASSERT_TRUE(hud && hud->otherInfoComponent);
    auto other = rt::make<GeneralVO>();
    other->name = "路人";
    other->lv = 20;
    rt::Facade::getInstance().send(EventConst::OTHER_INFO, other);
    auto* panel = dynamic_cast<rt::DisplayObjectContainer*>(hud->otherInfoComponent->skin().get());
    ASSERT_TRUE(panel && layout::shown(panel));
    const std::vector<std::string> buttons = {"infoLabel", "friendLabel", "chatLabel", "teamLabel"};
    bool covered = false;
    // The line as it rises: while it rests at 170 it stands over the
    // buttons' row, and at 300 ms into the fade it passes the panel's top.
    rt::Facade::getInstance().send(EventConst::SYSTEM_MESSAGE_ADD, std::string("获得荣誉:15"));
    double clock = 0;
    for (double at : {150.0, 600.0, 2500.0}) {
        runClock(at - clock);
        clock = at;
        SCOPED_TRACE(at);
        auto lines = rt::find<FollowMouseSystemMessageMediator>();
        ASSERT_TRUE(lines && lines->stack());
        const rt::Rect line = lines->stack()->getBounds(platform.stage());
        for (const auto& name : buttons) {
            auto button = panel->getChildByName(name);
            ASSERT_TRUE(button) << name;
            const rt::Rect box = button->getBounds(platform.stage());
            const double cx = box.x + box.width / 2, cy = box.y + box.height / 2;
            covered = covered || (layout::shown(lines->stack().get()) && line.contains(cx, cy));
            EXPECT_TRUE(inside(platform.stage()->hitTarget(cx, cy), *button)) << name << " takes its tap";
        }
        if (at == 600) shot("other-panel");
    }
    EXPECT_TRUE(covered) << "the line passed over the buttons (else this test shows nothing)";
}

// The activity hall of the same window: each entry of its two tabs once. An
// entry whose tap acts by itself (the tavern, the exploit exchange) must
// answer; any other is selected, and then its enter button either looks
// disabled (grey, taking no tap) or answers its tap: with a board (one, over
// the hall, which stays open under it), a floating line of the check that
// failed, or, for the entries whose rule is a request alone, the request
// (their board comes with the server's answer).
TEST_F(ControlsRoad, EveryEntryOfTheActivityHallAnswersOrLooksDisabled) {
    // The entries whose rule only asks the server, with the op they send.
    const std::vector<std::pair<std::string, int>> requestOnly = {
        {"junkBtn", 728}, {"luckyWheelBtn", 465}, {"jackalBtn", 759}, {"killActionBtn", 716}, {"armyJunkBtn", 679}};
    std::shared_ptr<CityMediator> city;
    ASSERT_NO_FATAL_FAILURE(enterCity(city));
    auto hud = rt::find<MainUIMediator>();
    ASSERT_TRUE(hud && hud->activityAllBtn);
    auto hall = rt::find<TopMediator>();
    ASSERT_TRUE(hall);
    auto openHall = [&] {
        if (!hall->isStage()) tapOn(*hud->activityAllBtn), settle();
        return hall->isStage();
    };
    // The floating lines said (a pooled line's sprite may be one already on
    // screen, so the parts alone miss it).
    auto floating = std::make_shared<testsupport::NoteRecorder>(
        std::vector<std::string>{EventConst::SYSTEM_MESSAGE_ADD.name}, "ControlsRoadFloats");
    rt::Facade::getInstance().registerMediator(floating);
    std::vector<std::string> waiting;
    for (int tab = 0; tab < 2; ++tab) {
        ASSERT_TRUE(openHall());
        const auto entries = tab == 0 ? hall->tabBtn1 : hall->tabBtn2;
        for (const auto& entry : entries) {
            if (!openHall()) break;
            if (auto bar = hall->menuTabBar) bar->selectItemByIndex(tab), settle(300);
            if (!entry || !layout::shown(entry.get())) continue;
            const std::string name = entry->name(), label = "hall." + name;
            const rt::DisplayObject* hallHolder = boards().empty() ? nullptr : boards().back();
            Look before = look();
            size_t framesBefore = game.frames().size();
            size_t floatsBefore = floating->notes.size();
            tapOn(*entry);
            settle();
            std::shared_ptr<rt::DisplayObject> tapped = entry;
            if (hall->isStage() && hall->selectedName == name) {
                auto* enter = dynamic_cast<rt::InteractiveObject*>(hall->enterBtn.get());
                ASSERT_TRUE(enter);
                const bool grey = !hall->enterBtn->filters().empty();
                if (grey != !enter->mouseEnabled())
                    faults_.push_back(label + ": the enter button " +
                                      (grey ? "looks disabled and takes taps" : "takes no tap and looks enabled"));
                if (grey) {
                    shot(label);
                    tried_.push_back(label + " (disabled)");
                    continue;
                }
                before = look();
                framesBefore = game.frames().size();
                floatsBefore = floating->notes.size();
                tapOn(*hall->enterBtn);
                settle();
                tapped = hall->enterBtn;
            }
            const std::string what = tapped == entry ? label : label + ".enter";
            shot(what);
            tried_.push_back(what);
            std::vector<const rt::DisplayObject*> opened = boards();
            std::erase(opened, hallHolder);
            if (opened.size() > 1) faults_.push_back(what + ": " + std::to_string(opened.size()) + " boards open");
            if (auto l = layers();
                hallHolder && !opened.empty() && hall->isStage() &&
                l->boardContainer->getChildIndex(hallHolder) > l->boardContainer->getChildIndex(opened.back()))
                faults_.push_back(what + ": the hall stays over " + boardName(*opened.back()));
            if (!showsMore(before, look()) && floating->notes.size() == floatsBefore) {
                const auto rule = std::find_if(requestOnly.begin(), requestOnly.end(),
                                               [&](const auto& r) { return r.first == name; });
                // Any other request the tap sent (the state the server's
                // pushes left may pass a gate the demo's own state fails).
                int asked = rule != requestOnly.end() && !received(rule->second).empty() ? rule->second : 0;
                const auto frames = game.frames();
                for (size_t i = framesBefore; !asked && i < frames.size(); ++i)
                    if (const int op = frames[i].value("op", 0); op != PacketConst::HEART) asked = op;
                if (asked) waiting.push_back(what + " (op " + std::to_string(asked) + ")");
                else faults_.push_back(what + ": the tap shows nothing");
            }
            closeAll(what);
        }
    }
    rt::Facade::getInstance().removeMediator("ControlsRoadFloats");
    EXPECT_TRUE(faults_.empty()) << "of " << tried_.size() << " entries:\n" << faultLines();
    std::string asked;
    for (const auto& w : waiting) asked += " " + w;
    if (!asked.empty()) std::printf("asked the server, no answer in this scenario:%s\n", asked.c_str());
}

}  // namespace
