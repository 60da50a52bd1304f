#pragma once
// A root (Main) on a stage of a chosen screen size with the layer manager,
// the display commands and the tutorial state registered, the frame
// library loaded, a small board library, and a recorder of the
// notifications the screens send.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "Main.h"
#include "NoteRecorder.h"
#include "rt/display/Stage.h"
#include "rt/mvc/Facade.h"

namespace boards {

using Recorder = testsupport::NoteRecorder;
// The "LOADBAR_VISIBLE" bodies a recorder heard, as text: "true", "false",
// "desc:..", "id:5".
std::vector<std::string> bars(const Recorder& recorder);

// A board that logs its hooks ("init", "unInit", ...) into a shared log.
class TestBoard : public BaseBoardMediator {
public:
    using Wire = std::function<void(TestBoard&)>;
    TestBoard(const std::string& name, std::vector<std::string>& log, Wire wire = {})
        : BaseBoardMediator(name), log_(log), wire_(std::move(wire)) {}

    void initBeforeShow() override { note("initBeforeShow"); }
    void init() override {
        BaseBoardMediator::init();
        note("init");
    }
    void initAfterShow() override { note("initAfterShow"); }
    void tabBarSelectHandler(rt::Event& e) override;

    // Protected operations for the tests.
    using BaseBoardMediator::menuTabBarInit;
    using BaseBoardMediator::setHelpID;
    using BaseBoardMediator::setTitle;
    void tapClose() { closeHandle(nullptr); }

protected:
    void initBoardUI() override {
        note("initBoardUI");
        if (wire_) wire_(*this);
    }
    void boardAddToStageHandle(rt::Event*) override { note("boardAddToStageHandle"); }
    void resizeHandle(rt::Event* e) override { note(e ? "resize:event" : "resize:none"); }
    void unInit() override {
        BaseBoardMediator::unInit();
        note("unInit");
    }
    void setPosition() override { note("setPosition"); }

    void note(const std::string& s) { log_.push_back(getMediatorName() + ":" + s); }
    std::vector<std::string>& log_;
    Wire wire_;
};

// A descriptor of a board in the test library.
BoardDescriptor descriptor(const std::string& mediator, const std::string& skin = "TestBoardSkin", bool isMask = false);

class BoardsTest : public ::testing::Test {
protected:
    // Screen size in device pixels.
    void start(int width = 800, int height = 480);
    void SetUp() override { start(); }
    void TearDown() override;

    // Registers a test board and returns it.
    std::shared_ptr<TestBoard> board(const std::string& name, TestBoard::Wire wire = {});
    // "SHOW_UI" with the descriptor (its address is the body).
    void show(BoardDescriptor& d) { send(EventConst::SHOW_UI, &d); }
    template <class B>
    requires(!std::is_void_v<B> && !std::is_same_v<B, rt::UndeclaredBody>) void send(const rt::Note<B>& note,
                                                                                     std::type_identity_t<B> body) {
        rt::Facade::getInstance().send(note, std::move(body));
    }
    void send(const rt::Note<void>& note) { rt::Facade::getInstance().send(note); }
    void sendWithoutBody(rt::AnyNote note) { rt::Facade::getInstance().sendWithoutBody(note); }
    // By text, as names chosen at run time travel.
    void send(const rt::RuntimeName& name, rt::NoteBody body = {}) {
        rt::Facade::getInstance().sendByName(name, std::move(body));
    }
    void key(uint32_t code);
    // Device pixels of a point of the root's space.
    rt::Point toStage(double x, double y) const;
    std::shared_ptr<TaskGuideProxy> guide() const;
    int indexInBoards(const rt::DisplayObject* o) const;

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<Main> main;
    std::shared_ptr<MainMediator> layers;
    std::shared_ptr<Recorder> recorder;
    std::vector<std::string> log;
};

}  // namespace boards
