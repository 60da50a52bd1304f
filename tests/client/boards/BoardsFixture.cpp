/*
 * Sets up and clears away the client each board test runs in. start registers the skins and a
 * startup command, then puts the root on a stage; that startup registers the layer manager and the
 * display commands, so a descriptor sent with SHOW_UI goes through the real command. What happens
 * is read back from two places: test boards write their hooks into the fixture's shared log, and
 * the recorder keeps the notifications sent. The order in start matters, because the startup
 * command must be registered before the root goes on the stage.
 */
#include "BoardsFixture.h"
#include "ClientFixture.h"

#include "GameLogic/Event/GameEvent.h"
#include "GameMvc/Command/DisplayCommand/ChangeCompParentContainerCmd.h"
#include "GameMvc/Command/DisplayCommand/ChangeDisplayListCmd.h"
#include "GameMvc/Command/DisplayCommand/HideUICmd.h"
#include "GameMvc/Command/DisplayCommand/ShowUICmd.h"
#include "GameMvc/Command/DisplayCommand/TweenDisplayObjecetCmd.h"
#include "GameMvc/GameFacade.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Runtime.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/tween/Tween.h"
#include "tool/IosTool.h"
#include "view/ToolTip/ToolTips.h"
#include "view/loadBar/LoadBarRequest.h"

namespace boards {

namespace {

// The boards of the tests: a plain board, a board with pages, a panel.
const char* kTestLibrary = R"(<?xml version="1.0" encoding="utf-8"?>
<skins name="testSwf" version="1">
  <sprite class="TestBoardSkin" x="20" y="60">
    <rect width="700" height="380" fill="#303030"/>
  </sprite>
  <sprite class="SmallBoardSkin" x="10" y="80">
    <rect width="300" height="200" fill="#303030"/>
  </sprite>
  <sprite class="PagedBoardSkin">
    <rect width="600" height="360" fill="#303030"/>
    <sprite name="page0"><rect width="10" height="10" fill="#ff0000"/></sprite>
    <sprite name="page1"><rect width="10" height="10" fill="#00ff00"/></sprite>
    <sprite name="page2"><rect width="10" height="10" fill="#0000ff"/></sprite>
  </sprite>
</skins>
)";

class TestInit : public rt::Command {
public:
    void execute(const rt::Notification& n) override {
        // The body is dereferenced unchecked, so GAME_INIT has to carry the root as a shared
        // pointer to GameRoot.
        auto root = *n.bodyAs<std::shared_ptr<GameRoot>>();
        auto& f = facade();
        f.registerProxy(std::make_shared<TaskGuideProxy>());
        f.registerMediator(std::make_shared<MainMediator>(MainMediator::NAME, root));
        f.registerCommand<ShowUICmd>(EventConst::SHOW_UI);
        f.registerCommand<HideUICmd>(EventConst::HIDE_UI);
        f.registerCommand<ChangeDisplayListCmd>(EventConst::ADD_OR_REMOVE);
        f.registerCommand<ChangeCompParentContainerCmd>(EventConst::CHANGE_COMP_PARENT_CONTAINER);
        f.registerCommand<TweenDisplayObjecetCmd>(EventConst::TWEEN_DISPLAY_OBJECTT);
    }
};

}  // namespace

// Gives one entry per notification in the order heard, so a test can compare the whole sequence. A
// missing body or one of another type becomes "?" rather than being dropped.
std::vector<std::string> bars(const Recorder& recorder) {
    std::vector<std::string> out;
    for (const auto* n : recorder.named(EventConst::LOADBAR_VISIBLE)) {
        const auto* body = n->body(EventConst::LOADBAR_VISIBLE);
        if (!body) out.push_back("?");
        else if (auto* b = std::get_if<bool>(body)) out.push_back(*b ? "true" : "false");
        else if (auto* r = std::get_if<LoadBarRequest>(body)) {
            // The id wins when a request has both an id and a text; with neither, the entry is
            // just "desc:".
            if (r->descID) out.push_back("id:" + std::to_string(*r->descID));
            else out.push_back("desc:" + r->desc.value_or(""));
        } else out.push_back("?");
    }
    return out;
}

void TestBoard::tabBarSelectHandler(rt::Event& e) {
    auto* ge = e.as<GameEvent>();
    // The pointer form of any_cast gives null on another type instead of throwing. An event that
    // is no GameEvent, or whose data is no int, is logged as "tab:-99".
    const int* i = ge ? std::any_cast<int>(&ge->data) : nullptr;
    note("tab:" + std::to_string(i ? *i : -99));
}

BoardDescriptor descriptor(const std::string& mediator, const std::string& skin, bool isMask) {
    BoardDescriptor d;
    d.constName = mediator + "_CONST";
    d.swfLoaderName = "testSwf";
    d.skinName = skin;
    d.mediatorName = mediator;
    d.displayObjectType = GameConst::TYPE_BOARD;
    // Set only when asked for, so otherwise the descriptor keeps its own default.
    if (isMask) d.isMask = true;
    return d;
}

void BoardsTest::start(int width, int height) {
    testsupport::resetClient();
    testsupport::registerLibrary("mainUISwf");
    // Registered under the name that descriptor writes into swfLoaderName, which ties the test
    // boards to their skins.
    rt::registerSkinLibrary("testSwf",
                            rt::SkinLibrary::parse(kTestLibrary, std::string(GAME_SOURCE_DIR) + "/res/skins"));

    auto& facade = GameFacade::getInstance();
    facade.registerCommand<TestInit>(EventConst::GAME_INIT);
    recorder = std::make_shared<Recorder>(std::vector<std::string>{
        EventConst::LOADBAR_VISIBLE, EventConst::LOADBAR_PROGRESS, EventConst::PAUSED_ANIMATION_MOBILE,
        EventConst::TASK_SEARCH_FOR_STOP, EventConst::ALLOW_KEY_MOVE_ROLE, EventConst::SHOW_ALERT, "FOLLOW_UP"});

    std::tie(stage, main) = testsupport::mainOnStage(width, height);
    // Found only if TestInit has run by now, which the assertion below checks.
    layers = rt::find<MainMediator>();
    ASSERT_TRUE(layers);
    // Registered after the startup, and the log is emptied with it, so a test sees only what it
    // causes itself.
    facade.registerMediator(recorder);
    log.clear();
}

void BoardsTest::TearDown() {
    // Either pointer is still null if start stopped early.
    if (stage && main) stage->removeChild(main);
    testsupport::resetClient();
}

std::shared_ptr<TestBoard> BoardsTest::board(const std::string& name, TestBoard::Wire wire) {
    // The board keeps a reference to log, not a copy, so several boards interleave their hooks in
    // one list, in call order.
    auto b = std::make_shared<TestBoard>(name, log, std::move(wire));
    rt::Facade::getInstance().registerMediator(b);
    return b;
}

// Sends the release alone, with no press before it.
void BoardsTest::key(uint32_t code) { stage->keyUp(code); }

rt::Point BoardsTest::toStage(double x, double y) const { return main->localToGlobal({x, y}); }

std::shared_ptr<TaskGuideProxy> BoardsTest::guide() const { return rt::find<TaskGuideProxy>(); }

int BoardsTest::indexInBoards(const rt::DisplayObject* o) const { return layers->boardContainer->getChildIndex(o); }

}  // namespace boards
