// Scene NPCs: where a tap leads, the task mark, the function icon, talk.
#include "ActorsFixture.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/SceneBodies.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.boards/Scenes.h"
#include "GameLogic/GameConst/GameConst.boards/Story.h"
#include "NoteRecorder.h"
#include "VO/GeneralVO.h"
#include "VO/task/TaskVO.h"
#include "rt/assets/AssetLoader.h"
#include "rt/assets/SkinAssets.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Stage.h"
#include "rt/mvc/Facade.h"
#include "rt/text/TextField.h"
#include "view/newScene/NpcLinks.h"
#include "view/newScene/NpcRole.h"
#include "view/newScene/TalkComponent.h"

namespace actors {
namespace {

// A task source that a test fills by hand. It registers under the name the removeProxy call
// further down uses, so taking away the proxy of that name leaves the NPC with no task source at
// all.
class FakeTaskStore : public rt::Proxy, public NpcTaskSource {
public:
    FakeTaskStore() : rt::Proxy(NAME) {}
    // Gives back the same list whichever NPC is asked about. The id goes into the log first, so a
    // test can prove that the NPC asked with its own id.
    std::vector<std::shared_ptr<TaskVO>> tasksAtNpc(int32_t npcId) const override {
        asked.push_back(npcId);
        return tasks;
    }
    std::vector<std::shared_ptr<TaskVO>> tasks;
    // Mutable because the interface's query is const, yet the fake has to log its calls.
    mutable std::vector<int32_t> asked;
};

// Five bare sprites in place of the HUD's icons. The index counts from 0 while a record's
// npcFunImgId counts from 1: id 1 takes buttons[0] and id 3 takes buttons[2].
class FakeMenuBar : public rt::Mediator, public NpcIconSource {
public:
    FakeMenuBar() : rt::Mediator(NAME) {
        for (int i = 0; i < 5; ++i) buttons.push_back(rt::make<rt::Sprite>());
    }
    std::shared_ptr<rt::DisplayObject> npcBtn(size_t index) const override {
        // An index past the end gives null instead of reading outside the vector.
        return index < buttons.size() ? buttons[index] : nullptr;
    }
    std::vector<std::shared_ptr<rt::Sprite>> buttons;
};

// The menu bar's five NPC icons as the shipped HUD skin draws them.
class ShippedMenuBar : public rt::Mediator, public NpcIconSource {
public:
    ShippedMenuBar() : rt::Mediator(NAME) {}
    std::shared_ptr<rt::DisplayObject> npcBtn(size_t index) const override {
        return index < buttons.size() ? buttons[index] : nullptr;
    }
    // Filled by the test from the skin. The order must follow the icon numbers, since the position
    // in this list is the icon number minus one.
    std::vector<std::shared_ptr<rt::DisplayObject>> buttons;
};

// Frame 1 is empty and frames 2 to 4 carry a sign, so task state n appears on frame n + 1: state 2
// is frame 3. Without autoPlay the clip rests on the frame it was last sent to, which the frame
// checks depend on.
const char* kMarkLibrary = R"(<skins><clip class="NpcTaskStateSkin" autoPlay="false" totalFrames="4">
    <frame index="1"/>
    <frame index="2"><clip name="sign" totalFrames="2"><rect width="8" height="20" fill="#ffd000"/></clip></frame>
    <frame index="3"><clip name="sign" totalFrames="2"><rect width="8" height="20" fill="#ffd000"/></clip></frame>
    <frame index="4"><clip name="sign" totalFrames="2"><rect width="8" height="20" fill="#a0a0a0"/></clip></frame>
  </clip></skins>)";

// hImg decides whether the NPC answers taps: the tests pass 3 for one that does and 0 for one that
// ignores them. An empty desc leaves the NPC without its description line, which lowers whatever
// rides above the name.
GeneralVOPtr npcRecord(int32_t id, int32_t hImg, std::string desc = "负责补给") {
    auto vo = std::make_shared<GeneralVO>();
    vo->id = id;
    vo->name = "军需官";
    vo->hImg = hImg;
    vo->desc = std::move(desc);
    vo->gtype = 1;
    vo->setSkinId(30001);
    return vo;
}

// Just the id is filled in, as the tests tell tasks apart by nothing else.
std::shared_ptr<TaskVO> task(int32_t id) {
    auto t = std::make_shared<TaskVO>();
    t->id = id;
    return t;
}

// Adds to the actor fixture what a tap needs: a stage that turns pointer input into clicks, a
// recorder for the two board notes, and a counter on the camera for clicks that the NPC lets
// through.
class NpcTest : public ActorsTest {
protected:
    void SetUp() override {
        // The base goes first because the camera used below is its member.
        ActorsTest::SetUp();
        auto& f = rt::Facade::getInstance();
        // Listening to just these two notes keeps the counts exact: opening a board leaves two
        // entries, the hide at index 0 and the show at index 1.
        recorder = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{EventConst::SHOW_UI.name, EventConst::HIDE_UI.name});
        f.registerMediator(recorder);
        stage = rt::make<rt::Stage>(800, 480);
        stage->addChild(camera);
        // A click on an actor bubbles up to the camera unless the actor stops it, so the count
        // stays 0 when the NPC took the tap and rises to 1 when the tap was left to the scene.
        camera->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { ++sceneTaps; });
    }
    // Press and release at the same point make one click on whatever lies there.
    void tapAt(double x, double y) {
        stage->pointerDown(x, y);
        stage->pointerUp(x, y);
    }
    std::shared_ptr<testsupport::NoteRecorder> recorder;
    std::shared_ptr<rt::Stage> stage;
    int sceneTaps = 0;
};

TEST_F(NpcTest, ATapOpensTheTaskDialogAtTheFirstTaskOrElseTheFunctionBoard) {
    auto store = std::make_shared<FakeTaskStore>();
    rt::Facade::getInstance().registerProxy(store);
    auto vo = npcRecord(1001, 3);
    auto npc = place<NpcRole>(400, 350, "NPC_30001", vo);
    EXPECT_TRUE(npc->buttonMode());

    // The higher id stands first on purpose. Were the NPC to sort tasks or pick the lowest id, the
    // check for 100002 below would fail.
    store->tasks = {task(100002), task(100001)};
    tapAt(400, 350);
    EXPECT_EQ(store->asked, std::vector<int32_t>{1001});
    ASSERT_EQ(recorder->notes.size(), 2u);
    // The hide note names the other kind of board, and it comes before the show note, so the
    // function board and the task dialog do not stand open together.
    EXPECT_EQ(*recorder->notes[0].body(EventConst::HIDE_UI), "NpcBoardMediator");
    const auto* show = recorder->notes[1].body(EventConst::SHOW_UI);
    ASSERT_TRUE(show);
    EXPECT_EQ(show->uiConst, &GameConst::TASK_NPC_BOARD_CONST);
    EXPECT_EQ(show->event, EventConst::INIT_TASK_NPC_BOARD.name);
    // The parameter may be null; the guard turns that into a failed assertion instead of a crash.
    const auto* body = show->param ? show->param->as<NpcTaskBoardBody>() : nullptr;
    ASSERT_TRUE(body);
    EXPECT_EQ(body->npc, vo);
    EXPECT_EQ(body->task->id, 100002);  // the store's first
    EXPECT_EQ(sceneTaps, 0);            // the scene does not walk there

    // Emptied so that the size and the indexes 0 and 1 speak of the next tap alone.
    recorder->notes.clear();
    store->tasks.clear();
    tapAt(400, 350);
    ASSERT_EQ(recorder->notes.size(), 2u);
    EXPECT_EQ(*recorder->notes[0].body(EventConst::HIDE_UI), "NpcTaskMediator");
    show = recorder->notes[1].body(EventConst::SHOW_UI);
    ASSERT_TRUE(show);
    EXPECT_EQ(show->uiConst, &GameConst::NPC_BOARD_CONST);
    EXPECT_EQ(show->event, EventConst::NPC_BOARD_INIT.name);
    const auto* record = show->param ? show->param->as<GeneralVOPtr>() : nullptr;
    ASSERT_TRUE(record);
    // Compares pointers: the board receives the NPC's own shared record and not a copy.
    EXPECT_EQ(*record, vo);

    // Without a task store the function board opens.
    rt::Facade::getInstance().removeProxy(NpcTaskSource::NAME);
    recorder->notes.clear();
    tapAt(400, 350);
    ASSERT_EQ(recorder->notes.size(), 2u);
    EXPECT_EQ(recorder->notes[1].body(EventConst::SHOW_UI)->uiConst, &GameConst::NPC_BOARD_CONST);
}

// With hImg 0 the NPC neither shows itself as a button nor stops the click, so the tap reaches the
// camera's listener.
TEST_F(NpcTest, AnNpcWithoutPortraitIgnoresTaps) {
    auto npc = place<NpcRole>(400, 350, "NPC_30001", npcRecord(1004, 0));
    EXPECT_FALSE(npc->buttonMode());
    tapAt(400, 350);
    EXPECT_TRUE(recorder->notes.empty());
    EXPECT_EQ(sceneTaps, 1);  // the tap walks the scene's own role
}

TEST_F(NpcTest, TheTaskMarkShowsTheStateSetBeforeItLoaded) {
    ASSERT_TRUE(rt::writeTextFile(dir.path() + "/npcTaskStateSwf.xml", kMarkLibrary));
    rt::AssetLoader::setSkinParser(
        [](const std::string& xml, const std::string& base) { return rt::SkinLibrary::parse(xml, base); });
    // The library starts loading before the NPC exists and is still unfinished when the NPC is
    // built. The state set meanwhile has to be kept and applied when the clip arrives.
    auto loader =
        rt::AssetQueue::get().create(rt::AssetKind::Skin, NpcRole::MARK_LIBRARY, dir.path() + "/npcTaskStateSwf.xml");
    auto npc = place<NpcRole>(400, 350, "NPC_30001", npcRecord(1001, 3));
    EXPECT_FALSE(npc->taskStateMc());
    npc->setTaskState(2);
    // The cap of 200 rounds makes a load that does not finish fail at the assertion below instead
    // of hanging the run.
    for (int i = 0; i < 200 && !loader->completed(); ++i) rt::Runtime::get().pump();
    // The parser is a global setting. It is put back before the assertions, as a failing ASSERT
    // leaves the test at once and would skip a later reset.
    rt::AssetLoader::setSkinParser(nullptr);
    ASSERT_TRUE(npc->taskStateMc());
    EXPECT_EQ(npc->taskStateMc()->currentFrame(), 3);
    EXPECT_DOUBLE_EQ(npc->taskStateMc()->y(), -125);
    // The last child index is the front, so nothing of the NPC covers the mark.
    EXPECT_EQ(npc->getChildIndex(npc->taskStateMc().get()), npc->numChildren() - 1);
    npc->setTaskState(1);
    EXPECT_EQ(npc->taskStateMc()->currentFrame(), 2);
    // Pausing stops the sign; resuming shows the state again.
    npc->pausedAnimation(true);
    // Moves the clip off the state's frame by hand; frame 2 afterwards can then come from nothing
    // but the resume.
    npc->taskStateMc()->gotoAndStop(1);
    npc->pausedAnimation(false);
    EXPECT_EQ(npc->taskStateMc()->currentFrame(), 2);
}

// The menu bar owns one button per icon number and a display object has one parent, so a second
// NPC with the same number takes the button away from the first.
TEST_F(NpcTest, AFunctionButtonStandsOnTheNpcBuiltLast) {
    auto menu = std::make_shared<FakeMenuBar>();
    rt::Facade::getInstance().registerMediator(menu);
    auto vo = npcRecord(1001, 3);
    vo->npcFunImgId = 1;
    auto first = place<NpcRole>(300, 350, "NPC_30001", vo);
    EXPECT_EQ(menu->buttons[0]->parent(), first.get());
    EXPECT_DOUBLE_EQ(menu->buttons[0]->y(), -120);
    auto plain = npcRecord(1002, 3, "");
    plain->npcFunImgId = 1;
    auto second = place<NpcRole>(500, 350, "NPC_30002", plain);
    EXPECT_EQ(menu->buttons[0]->parent(), second.get());
    // Without a description line the button sits 20 lower, at -100 instead of -120.
    EXPECT_DOUBLE_EQ(menu->buttons[0]->y(), -100);
    EXPECT_DOUBLE_EQ(menu->buttons[0]->x(), 0);
}

TEST_F(NpcTest, ATapOnTheCarriedFunctionButtonIsTheButtonsAlone) {
    auto menu = std::make_shared<FakeMenuBar>();
    rt::Facade::getInstance().registerMediator(menu);
    auto& button = *menu->buttons[2];
    // The fake's sprites are empty and could not be hit, so this one gets a filled square to tap.
    button.graphics().beginFill(0x3060c0);
    button.graphics().drawRect(0, 0, 40, 40);
    button.graphics().endFill();
    button.setButtonMode(true);
    int buttonTaps = 0;
    button.addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++buttonTaps; });
    auto vo = npcRecord(1001, 3);
    vo->npcFunImgId = 3;
    auto npc = place<NpcRole>(400, 350, "NPC_30001", vo);
    ASSERT_EQ(button.parent(), npc.get());

    tapAt(420, 250);  // on the button above the head
    EXPECT_EQ(buttonTaps, 1);
    EXPECT_TRUE(recorder->notes.empty());  // no NPC board under the button's own

    tapAt(400, 350);  // the figure itself still opens its board
    EXPECT_EQ(buttonTaps, 1);
    ASSERT_EQ(recorder->notes.size(), 2u);
    EXPECT_EQ(recorder->notes[1].body(EventConst::SHOW_UI)->uiConst, &GameConst::NPC_BOARD_CONST);
}

// The shipped function icons on NPCs of the demo city's kind: an icon stands
// clear of the name and description lines it rides over and of the task
// mark, with and without a description.
TEST_F(NpcTest, TheShippedFunctionIconsLeaveTheNameLinesAndTheTaskMarkClear) {
    rt::installSkinAssets();
    // Both libraries are registered before any NPC is built, so the mark is there from the start,
    // unlike in the late-loading test above.
    for (const char* lib : {"mainUISwf", "npcTaskStateSwf"})
        testsupport::registerLibrary(lib, testsupport::shippedRoot());
    auto hud = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin("mainUISwf", "MainUISkin"));
    ASSERT_TRUE(hud);
    auto bar = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(hud->getChildByName("rightBottom"));
    ASSERT_TRUE(bar);
    auto menu = std::make_shared<ShippedMenuBar>();
    // The order sets the icon numbers: mallBtn is 1 and equipmentBtn is 4. The fifth is looked up
    // but not placed on an NPC by the cases below.
    for (const char* name : {"mallBtn", "giftbtn", "armyGroupBtn", "equipmentBtn", "emailBtn"}) {
        menu->buttons.push_back(bar->getChildByName(name));
        ASSERT_TRUE(menu->buttons.back()) << name;
    }
    rt::Facade::getInstance().registerMediator(menu);
    struct Case {
        int icon;
        const char* name;
        const char* desc;
    };
    for (const Case c : {Case{1, "军需官", "负责补给"}, Case{2, "铁匠", "打造装备"}, Case{3, "情报官", "发布任务"},
                         Case{4, "军需官", ""}}) {
        SCOPED_TRACE(std::string(c.name) + " " + c.desc);
        auto vo = npcRecord(1001, 3, c.desc);
        vo->name = c.name;
        vo->npcFunImgId = c.icon;
        auto npc = place<NpcRole>(400, 350, "NPC_30001", vo);
        npc->setTaskState(2);
        const auto& icon = menu->buttons[size_t(c.icon - 1)];
        ASSERT_EQ(icon->parent(), npc.get());
        // This box and those of the parts are measured in the NPC's own coordinates; otherwise the
        // intersection test would compare unrelated numbers.
        const rt::Rect box = icon->getBounds(npc.get());
        // An empty box intersects nothing, so without this check an undrawn icon would pass.
        ASSERT_GT(box.width * box.height, 0) << "the icon's picture is drawn";
        std::vector<std::pair<const char*, rt::DisplayObject*>> clear{{"name", npc->nameLine().get()},
                                                                      {"task mark", npc->taskStateMc().get()}};
        // The description joins the list just for cases that have one.
        if (*c.desc) clear.emplace_back("description", npc->descLine().get());
        for (const auto& [what, part] : clear) {
            ASSERT_TRUE(part) << what;
            EXPECT_FALSE(box.intersects(part->getBounds(npc.get()))) << "the icon covers the " << what;
        }
        npc->removeSelf();
    }
}

TEST_F(NpcTest, NpcsTalkAtOnceAndShowTheirDescription) {
    // The talk bubble is built from this skin class, so the library has to be registered before
    // the NPC, which speaks as soon as it is placed.
    registerLibrary("citySwf", R"(<skins><sprite class="RoleTalkBoardSkin">
        <sprite name="backGroud_L"><rect width="40" height="40" fill="#ffffff"/></sprite>
        <sprite name="backGroud_R"><rect width="40" height="40" fill="#ffffff"/></sprite>
        <text name="_labelText" width="40" height="20"/></sprite></skins>)");
    auto vo = npcRecord(1001, 3);
    vo->sceneTalk = {"弹药管够!"};
    auto npc = place<NpcRole>(400, 350, "NPC_30001", vo);
    EXPECT_EQ(npc->descText(), npc->descLine()->htmlText());
    EXPECT_EQ(npc->descLine()->text(), "负责补给");
    ASSERT_TRUE(npc->talkComponent());
    EXPECT_EQ(npc->talkComponent()->parent(), npc.get());
    EXPECT_EQ(npc->hideTalkDelay(), NpcRole::TALK_DELAY);
    // One millisecond past the delay, so the hiding timer is surely due.
    rt::Runtime::get().advance(NpcRole::TALK_DELAY + 1);
    EXPECT_EQ(npc->talkComponent()->parent(), nullptr);
    vo->name.clear();
    EXPECT_DOUBLE_EQ(npc->talkCompY(), -150);
}

}  // namespace
}  // namespace actors
