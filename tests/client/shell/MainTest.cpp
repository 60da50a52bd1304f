// The root on a headless stage: child order, start-up side effects, device
// keys, the mute while in the background, the focus rule and the three
// application commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Command/InitCmd.h"
#include "GameMvc/Command/MemoryDebugCmd.h"
#include "GameMvc/GameFacade.h"
#include "Main.h"
#include "ShellFixture.h"
#include "rt/core/Settings.h"
#include "rt/display/Bitmap.h"
#include "sdk/SdkBase.h"

namespace {

// Answers just the one question that the focus rule asks, which is enough to pass for a text
// field.
class TextInput : public rt::InteractiveObject {
public:
    bool isTextInput() const override { return true; }
};

class MainOnStage : public ShellFixture {
protected:
    // The stage is attached to the platform before the root is added, because adding it starts the
    // root at once. The recorder joins afterwards and hears only alerts sent after start-up.
    void SetUp() override {
        ShellFixture::SetUp();
        stage = rt::make<rt::Stage>(1280, 720);
        platform().attachStage(stage);
        main = rt::make<Main>();
        stage->addChild(main);
        heard = std::make_shared<testsupport::NoteRecorder>(std::vector<std::string>{EventConst::SHOW_ALERT.name},
                                                            "AlertRecorder");
        GameFacade::getInstance().registerMediator(heard);
    }
    // The hooks and skd are static and outlive the test. skd in particular may point to an object
    // local to a test body and must not be left for the next one.
    void TearDown() override {
        Main::installLoadBars = nullptr;
        Main::installTooltips = nullptr;
        GameConst::skd = nullptr;
        ShellFixture::TearDown();
    }
    std::vector<std::string> childNames(const rt::DisplayObjectContainer& c) const {
        std::vector<std::string> names;
        for (const auto& child : c.children()) names.push_back(child->name());
        return names;
    }
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<Main> main;
    // Every "SHOW_ALERT" body, in order.
    std::vector<AlertOptions> alerts() const { return heard->bodies(EventConst::SHOW_ALERT); }
    std::shared_ptr<testsupport::NoteRecorder> heard;
};

}  // namespace

TEST_F(MainOnStage, LayersAndChildOrder) {
    const auto names = childNames(*main);
    // 7 layers, at least 3 load-bar children and 5 tips make 15. Stopping here on fewer also keeps
    // the iterators below, begin + 7 and end - 5, inside the list.
    ASSERT_GE(names.size(), 15u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 7),
              (std::vector<std::string>{"sceneContainer", "movieContainer", "boardContainer", "interActiveContainer",
                                        "effectContainer", "guideContainer", "talkContainer"}));
    EXPECT_EQ(std::vector<std::string>(names.end() - 5, names.end()),
              (std::vector<std::string>{"ToolTip", "TimeTip", "ItemTip", "GeneralToolTip", "HelpToolTip"}));
    // The load-bar children lie between: the small bar first, its mask above
    // it, the start-up bar last.
    const int bar = main->getChildIndex(main->loadBar.get());
    const int mask = main->getChildIndex(main->loadBarMask.get());
    const int startUp = main->getChildIndex(main->loadBarMain.get());
    // The layers take positions 0 to 6, so the first child after them is at 7.
    EXPECT_EQ(bar, 7);
    EXPECT_LT(bar, mask);
    EXPECT_LT(mask, startUp);
    // The five tips hold the last five positions, so the child just below them is at numChildren()
    // - 6. With 15 children that would be position 9.
    EXPECT_EQ(startUp, main->numChildren() - 6);
    const std::vector<std::shared_ptr<rt::Sprite>> layers = {
        main->sceneContainer,  main->movieContainer, main->boardContainer, main->interActiveContainer,
        main->effectContainer, main->guideContainer, main->talkContainer};
    for (std::size_t i = 0; i < layers.size(); ++i) {
        EXPECT_EQ(main->getChildAt(static_cast<int>(i)), layers[i]);
        // The interactive layer holds the two stacks of the system messages.
        if (layers[i] == main->interActiveContainer) {
            ASSERT_EQ(layers[i]->numChildren(), 2);
            EXPECT_EQ(layers[i]->getChildAt(0)->name(), "normalSystemMessages");
            EXPECT_EQ(layers[i]->getChildAt(1)->name(), "systemMessages");
        } else {
            EXPECT_EQ(layers[i]->numChildren(), 0);
        }
    }
    // Other parts reach the layers by property path from the root.
    EXPECT_EQ(rt::resolvePath(main.get(), "boardContainer"), main->boardContainer.get());
}

TEST_F(MainOnStage, StartsOnceWithItsSideEffects) {
    EXPECT_TRUE(main->started());
    EXPECT_TRUE(platform().keepingAwake());
    // The facade ran the boot command: the application commands are bound.
    for (const char* n : {"GAME_RESTART", "MEMORYDEBUG", "ADD_FAVORITE_EVENT"})
        EXPECT_TRUE(GameFacade::getInstance().hasCommand(n)) << n;
    EXPECT_TRUE(GameFacade::getInstance().hasCommand(EventConst::GAME_INIT));
    // Taken off the stage and put back, the root builds nothing again.
    const int children = main->numChildren();
    // Adding the root a second time must not run its start-up again; a repeat would show as more
    // children than before.
    stage->removeChild(main);
    stage->addChild(main);
    EXPECT_EQ(main->numChildren(), children);
}

using MainStartUp = ShellFixture;

TEST_F(MainStartUp, InstallersAndSplash) {
    auto stage = rt::make<rt::Stage>(800, 480);
    LogoTool& splash = LogoTool::instance();
    splash.init({}, 1000, nullptr, {});  // no colour: done at once, nothing loaded
    stage->addChild(splash.self());
    // Gives the splash pixels to free, as its own init loaded none. The test keeps a reference, so
    // it can still ask whether they were disposed of after the splash let go.
    auto data = std::make_shared<rt::BitmapData>(4, 4, true, 0xFF000000u);
    splash.bitmap()->setBitmapData(data);

    std::vector<std::string> order;
    // Takes the place of the usual bars and adds a single sprite. The lambdas refer to a local
    // vector, so both hooks have to be cleared before the test returns.
    Main::installLoadBars = [&](Main& m) {
        order.push_back("loadBars " + std::to_string(m.numChildren()));
        m.loadBar = m.addChild(rt::make<rt::Sprite>());
    };
    Main::installTooltips = [&](Main& m) { order.push_back("tooltips " + std::to_string(m.numChildren())); };
    auto main = rt::make<Main>();
    EXPECT_FALSE(main->started());  // nothing before the stage
    stage->addChild(main);
    // The numbers are the child counts seen by each hook. The layers are already there, 7 of them,
    // when the bars are built, and the tips come after the one bar, at 7 + 1 = 8.
    EXPECT_EQ(order, (std::vector<std::string>{"loadBars 7", "tooltips 8"}));
    EXPECT_EQ(main->getChildAt(7), main->loadBar);
    // The splash went last: off the display, its pixels freed.
    EXPECT_EQ(splash.parent(), nullptr);
    EXPECT_TRUE(data->disposed());
    EXPECT_EQ(splash.bitmap()->bitmapData(), nullptr);
    splash.hide();  // a second time: nothing happens

    Main::installLoadBars = nullptr;
    Main::installTooltips = nullptr;
}

TEST_F(MainOnStage, BackAsksToQuitEachTime) {
    // False means that the key's default action was prevented, so the system does not close the
    // program by itself.
    EXPECT_FALSE(platform().deliverKeyDown(rt::Platform::KEY_BACK));
    EXPECT_FALSE(platform().deliverKeyDown(rt::Platform::KEY_BACK));
    // Two presses give two questions; nothing suppresses the second while the first is open. The
    // check is fatal because the next line takes element 0.
    ASSERT_EQ(alerts().size(), 2u);
    const AlertOptions a = alerts()[0];
    EXPECT_EQ(a.desc, "是否需要退出游戏!");
    EXPECT_TRUE(a.isMask);
    EXPECT_TRUE(a.hasNoBtn);
    EXPECT_EQ(a.id, 0u);
    // The callback for "No" is empty, so whoever shows the alert has to test it before calling.
    EXPECT_FALSE(a.noFun);
    EXPECT_FALSE(platform().exitRequested());

    // Yes without a channel wrapper only leaves.
    a.yesFun();
    EXPECT_TRUE(platform().exitRequested());
    EXPECT_TRUE(openedUrls().empty());
}

TEST_F(MainOnStage, QuitOpensTheChannelForum) {
    // The setting is cleared again right after the wrapper is built, yet the forum still opens. So
    // the address is read during construction, and a later change of the setting does not reach an
    // existing wrapper.
    rt::Settings::get().set(SdkBase::FORUM_URL_KEY, "http://forum.example/");
    SdkBase sdk;
    rt::Settings::get().set(SdkBase::FORUM_URL_KEY, "");
    GameConst::skd = &sdk;
    platform().deliverKeyDown(rt::Platform::KEY_BACK);
    ASSERT_EQ(alerts().size(), 1u);
    alerts()[0].yesFun();
    EXPECT_TRUE(platform().exitRequested());
    EXPECT_EQ(openedUrls(), std::vector<std::string>{"http://forum.example/"});

    SdkBase silent;  // no forum configured
    GameConst::skd = &silent;
    // Calls the quit path without the question. The count stays at 1, the page opened earlier, so
    // a wrapper without a forum adds none.
    GameKeyTool::quit();
    EXPECT_EQ(openedUrls().size(), 1u);
}

TEST_F(MainOnStage, DeviceKeysAreSuppressedOthersPass) {
    EXPECT_FALSE(platform().deliverKeyDown(rt::Platform::KEY_MENU));
    EXPECT_FALSE(platform().deliverKeyDown(GameKeyTool::KEY_ESCAPE));
    // An ordinary key returns true, so its default action goes ahead. The menu and escape keys are
    // held back like the back key but raise no question.
    EXPECT_TRUE(platform().deliverKeyDown(13));
    EXPECT_TRUE(alerts().empty());
    EXPECT_FALSE(platform().exitRequested());
}

TEST_F(MainOnStage, KeysAreRegisteredOnceForAnyNumberOfRoots) {
    auto second = rt::make<Main>();  // the server list made another root
    // Registers once more on top of what the roots have done. If listeners piled up, a single
    // press would produce several alerts.
    GameKeyTool::getInstance().registerKeyDown();
    platform().deliverKeyDown(rt::Platform::KEY_BACK);
    EXPECT_EQ(alerts().size(), 1u);
}

TEST_F(MainOnStage, MuteWhileInTheBackground) {
    struct Case {
        bool musicOn;
        const char* music;
        double volumeBack;
        int playsBack;  // track starts after return (from its beginning)
    };
    // In the first case the volume goes from 0 back to 1 and the track starts once more. In the
    // second the music was off before, so the return restores that: volume 0 and no start.
    const Case cases[] = {
        {true, "city", 1, 1},
        {false, "city", 0, 0},  // off before: stays off
        {true, "", 1, 0},
    };
    // Counts the starts recorded since the last clearCalls(), so it matters where the list is
    // cleared.
    auto plays = [] {
        int n = 0;
        for (const auto& c : sound().calls())
            if (c.op == "play") ++n;
        return n;
    };
    // Lets every track pass as existing, so the test needs no sound files.
    sound().setFileCheck([](const std::string&) { return true; });
    for (const Case& c : cases) {
        // The sound state is static and would carry over from the case before. After the reset the
        // music is on, which is why only the off case has to set it.
        SoundTool::reset();
        if (!c.musicOn) SoundTool::setPlayMusic(false);
        SoundTool::playMusic(c.music);
        sound().clearCalls();
        platform().setActive(false);
        EXPECT_FALSE(SoundTool::isPlayMusic());
        EXPECT_EQ(sound().globalVolume(), 0);
        EXPECT_FALSE(SoundTool::playing());
        EXPECT_TRUE(GameKeyTool::getInstance().deactivated());
        // By now the music reads as off because of the mute itself. A repeated event must not
        // replace what it was before, since the return below still expects musicOn.
        platform().dispatchEvent(rt::Event::DEACTIVATE);  // not heard again while away
        // Cleared while away, so that plays() counts only what the return starts.
        sound().clearCalls();
        platform().setActive(true);
        EXPECT_EQ(SoundTool::isPlayMusic(), c.musicOn);
        EXPECT_EQ(sound().globalVolume(), c.volumeBack);
        EXPECT_EQ(plays(), c.playsBack);
        EXPECT_FALSE(GameKeyTool::getInstance().deactivated());
        // A repeated return must not start the track again, so the count from above has to stay
        // the same.
        platform().dispatchEvent(rt::Event::ACTIVATE);  // not heard again while running
        EXPECT_EQ(plays(), c.playsBack);
    }
}

TEST_F(MainOnStage, FocusReturnsToTheStageUnlessTyping) {
    auto button = main->boardContainer->addChild(rt::make<rt::Sprite>());
    auto input = main->boardContainer->addChild(rt::make<TextInput>());
    stage->setFocus(static_cast<rt::InteractiveObject*>(button.get()));
    // Clearing the focus gives it to the stage instead of to nobody, so key events still have a
    // receiver.
    stage->setFocus(nullptr);
    EXPECT_EQ(stage->focus(), stage.get());
    stage->setFocus(static_cast<rt::InteractiveObject*>(input.get()));
    EXPECT_EQ(stage->focus(), input.get());
    // Moves from the text field to a plain sprite: the rule looks at the new target, not at what
    // had the focus before.
    stage->setFocus(static_cast<rt::InteractiveObject*>(button.get()));
    EXPECT_EQ(stage->focus(), stage.get());
}

TEST_F(MainOnStage, MemoryDebugToggles) {
    auto& facade = GameFacade::getInstance();
    // The stage travels as the body, and the command puts its overlay there. The three sends in
    // this test show, hide and show it again.
    facade.send(EventConst::MEMORYDEBUG, stage.get());
    auto overlay = stage->getChildByName(MemoryDebugCmd::OVERLAY_NAME);
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->visible());
    // Highest position on the stage, so above the root and all it contains.
    EXPECT_EQ(stage->getChildIndex(overlay.get()), stage->numChildren() - 1);
    EXPECT_GT(stage->getChildIndex(overlay.get()), stage->getChildIndex(main.get()));

    stage->addChild(rt::make<rt::Sprite>());  // something else went on top
    facade.send(EventConst::MEMORYDEBUG, stage.get());
    EXPECT_FALSE(overlay->visible());
    // Even the call that hides the overlay first brings it to the top, past the sprite added in
    // between.
    EXPECT_EQ(stage->getChildIndex(overlay.get()), stage->numChildren() - 1);
    facade.send(EventConst::MEMORYDEBUG, stage.get());
    EXPECT_TRUE(overlay->visible());
    // Comparing pointers shows that the first overlay is used again; a new one under the same name
    // would otherwise go unnoticed.
    EXPECT_EQ(stage->getChildByName(MemoryDebugCmd::OVERLAY_NAME), overlay);  // still the one overlay
    rt::Runtime::get().advance(1100);  // the overlay runs on frames without trouble
}

TEST_F(MainOnStage, RestartLeavesAndFavoriteFailsHarmlessly) {
    auto& facade = GameFacade::getInstance();
    // The failure ends in a trace line and nothing more: the program goes on running, as the next
    // check shows.
    facade.send(EventConst::ADD_FAVORITE_EVENT);
    EXPECT_EQ(trace.count("addFavorite failed"), 1u);
    EXPECT_FALSE(platform().exitRequested());
    facade.send(EventConst::GAME_RESTART);
    // A restart is answered by a request to exit. Nothing is rebuilt within the same process here.
    EXPECT_TRUE(platform().exitRequested());
}
