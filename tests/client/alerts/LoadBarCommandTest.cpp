// "LOADBAR_VISIBLE", "LOADBAR_PROGRESS" and "LOADBAR_MIN_PROGRESS" on the
// root's bars through the layer manager, before and after the enter request.
#include "AlertFixture.h"

#include "GameMvc/Command/LoadBarCommand/SetLoadBarProgressCmd.h"
#include "GameMvc/Command/LoadBarCommand/SetLoadBarVisibleCmd.h"
#include "GameMvc/Command/LoadBarCommand/SetLoadMinProgressCmd.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Proxy/SocketProxy.h"
#include "GameMvc/Proxy/login/LoginProxy.h"
#include "Main.h"
#include "rt/render/Png.h"
#include "rt/render/Renderer.h"
#include "view/loadBar/LoadBar.h"
#include "view/loadBar/LoadBarInstaller.h"
#include "view/loadBar/LoadBarMain.h"
#include "view/loadBar/LoadBarRequest.h"
#include "xmlUtils/InfoXmlUtild.h"

using namespace alerttest;

namespace {

// Runs the bar commands against a real Main with both bars installed, so a test sends a note and
// reads the result off the bar objects themselves. Until enter() is called the notes drive the
// start-up bar; afterwards they drive the small bar and its mask.
class LoadBarCommands : public AlertFixture {
protected:
    // The order matters: the bars are installed before MainMediator gets main, and the casts come
    // last because they read what installLoadBars put there. A bar of another class casts to null,
    // and the failed assertion then keeps the test body from running.
    void SetUp() override {
        AlertFixture::SetUp();
        auto& f = rt::Facade::getInstance();
        f.removeMediator("GameUIMediator");
        main = rt::make<Main>();
        installLoadBars(*main);
        f.registerMediator(std::make_shared<MainMediator>(MainMediator::NAME, main));
        login = std::make_shared<LoginProxy>();
        f.registerProxy(login);
        f.registerCommand<SetLoadBarVisibleCmd>(EventConst::LOADBAR_VISIBLE);
        f.registerCommand<SetLoadBarProgressCmd>(EventConst::LOADBAR_PROGRESS);
        f.registerCommand<SetLoadMinProgressCmd>(EventConst::LOADBAR_MIN_PROGRESS);
        bar = std::dynamic_pointer_cast<LoadBar>(main->loadBar);
        startBar = std::dynamic_pointer_cast<LoadBarMain>(main->loadBarMain);
        ASSERT_TRUE(bar && startBar);
    }
    // The body is either a bare bool or a record, and after the enter request the two differ: a
    // bool also takes the start-up bar away, while a record leaves it as it is.
    void visible(std::variant<bool, LoadBarRequest> body) {
        rt::Facade::getInstance().send(EventConst::LOADBAR_VISIBLE, std::move(body));
    }
    void progress(double p) { rt::Facade::getInstance().send(EventConst::LOADBAR_PROGRESS, p); }
    // Arguments left out stay unset in the request, which lets a test tell "absent" from "empty"
    // or "zero": record(true, {}, {}, 0.0) carries a pro of 0 but no description.
    static LoadBarRequest record(std::optional<bool> v, std::optional<std::string> desc = {},
                                 std::optional<uint32_t> id = {}, std::optional<double> pro = {}) {
        LoadBarRequest r;
        r.visible = v;
        r.desc = desc;
        r.descID = id;
        r.pro = pro;
        return r;
    }
    // The enter request, as sent once the player enters the game.
    void enter() {
        // The socket proxy goes in before enterGame runs, so a lookup made during the request can
        // find it.
        rt::Facade::getInstance().registerProxy(std::make_shared<SocketProxy>());
        login->enterGame("0");
    }

    std::shared_ptr<Main> main;
    std::shared_ptr<LoginProxy> login;
    std::shared_ptr<LoadBar> bar;
    std::shared_ptr<LoadBarMain> startBar;
};

TEST_F(LoadBarCommands, BeforeTheEnterRequestTheStartUpBarShowsTextsAndProgress) {
    EXPECT_FALSE(startBar->visible()) << "both bars start hidden";
    EXPECT_FALSE(bar->visible());

    visible(record(true, "正在检查更新!"));
    EXPECT_TRUE(startBar->visible());
    EXPECT_FALSE(bar->visible()) << "the small bar is not touched";
    EXPECT_EQ(startBar->text(), "正在检查更新!");
    EXPECT_DOUBLE_EQ(startBar->lineScale(), 0);

    // The percentage is cut, not rounded: 0.456 gives 45.6 and shows as 45.
    progress(0.456);
    EXPECT_EQ(startBar->text(), "已加载45%");
    EXPECT_EQ(bar->countText(), "45/100") << "both bars take the progress, shown or not";

    visible(record(true, "正在加载文件:50.00%", {}, 0.5));
    EXPECT_DOUBLE_EQ(startBar->lineScale(), 0.5);
    EXPECT_EQ(startBar->text(), "正在加载文件:50.00%");
    // Here pro is present with the value 0, so the line drops from the 0.5 set above back to 0.
    visible(record(true, {}, {}, 0.0));
    EXPECT_DOUBLE_EQ(startBar->lineScale(), 0) << "pro 0 leaves the emptied line";
    EXPECT_EQ(startBar->text(), "正在加载...") << "neither desc nor descID: client text 7000";
    visible(record(true, "", 5));
    EXPECT_EQ(startBar->text(), "正在加载界面资源(5)...") << "an empty desc uses 7000 + descID";

    // The minimum progress goes to a line of its own, read through minLineScale(), not to the one
    // lineScale() reports.
    rt::Facade::getInstance().send(EventConst::LOADBAR_MIN_PROGRESS, 0.25);
    EXPECT_DOUBLE_EQ(startBar->minLineScale(), 0.25);

    visible(false);
    EXPECT_FALSE(startBar->visible());
    // The bar is already hidden by the false above, so this shows that a description without a
    // visible value does not bring it back.
    visible(record(std::nullopt, "x"));
    EXPECT_FALSE(startBar->visible()) << "an absent visible hides";
}

TEST_F(LoadBarCommands, AfterTheEnterRequestTheSmallBarWithItsMaskIsUsed) {
    // The start-up bar is put up first so that it is still showing when the enter request switches
    // the notes over to the small bar.
    visible(record(true, "正在进入游戏,请稍候..."));
    ASSERT_TRUE(startBar->visible());
    enter();
    EXPECT_TRUE(login->isEnterGame());

    visible(record(true, "读取场景"));
    EXPECT_TRUE(bar->visible());
    EXPECT_TRUE(main->loadBarMask->visible());
    EXPECT_TRUE(startBar->visible()) << "a record leaves the start-up bar alone";
    EXPECT_EQ(bar->descText(), "读取场景");
    // Moves the small bar off zero; otherwise the "0/100" expected after the next note would prove
    // nothing.
    progress(0.5);
    EXPECT_EQ(bar->countText(), "50/100");

    visible(true);
    EXPECT_EQ(bar->countText(), "0/100") << "showing empties the bar";
    EXPECT_EQ(bar->descText(), "读取场景") << "and keeps the description";
    EXPECT_FALSE(startBar->visible()) << "the first bool after the enter request takes the start-up bar away";

    visible(false);
    EXPECT_FALSE(bar->visible());
    EXPECT_FALSE(main->loadBarMask->visible());
    EXPECT_FALSE(startBar->visible());
}

// A load no tap asked for dims the stage and lets presses through; once a
// load that takes them shows the bar, the mask takes them until it hides.
TEST_F(LoadBarCommands, TheMaskOfALoadNoTapAskedForLetsPressesThrough) {
    enter();
    // mouseEnabled() belongs to InteractiveObject, hence the cast. The raw pointer owns nothing
    // and stays good because main holds the mask for the whole test.
    auto* mask = dynamic_cast<rt::InteractiveObject*>(main->loadBarMask.get());
    ASSERT_TRUE(mask);
    LoadBarRequest background;
    background.visible = true;
    // Has to be switched off by hand: record() leaves this field at its default, and the load it
    // makes further down does take presses.
    background.takesPresses = false;
    visible(background);
    ASSERT_TRUE(main->loadBarMask->visible());
    EXPECT_FALSE(mask->mouseEnabled());
    visible(record(true, "读取场景"));
    EXPECT_TRUE(mask->mouseEnabled()) << "a board's load";
    // Taking presses is sticky while the bar shows: a later background load does not lower it.
    // Only the hide below resets it, after which the same request lets presses through again.
    visible(background);
    EXPECT_TRUE(mask->mouseEnabled()) << "the board's load still takes them";
    visible(false);
    EXPECT_FALSE(main->loadBarMask->visible());
    visible(background);
    EXPECT_FALSE(mask->mouseEnabled()) << "after a hide, the background load alone";
    // A bare true counts as a load that takes presses, even while a background load already has
    // the mask up.
    visible(true);
    EXPECT_TRUE(mask->mouseEnabled());
}

// A picture for people to look at (not compared): the connection-lost alert
// over the start-up bar at 1280 x 720, once on the shipped alert library and
// once on the panel built into the client.
TEST_F(LoadBarCommands, PicturesOfAnAlertOverTheStartUpBar) {
    // At a scale of 1.5 the 853 units come to 1279.5 pixels, which fills the 1280 wide picture.
    // The width has to be set before the bar is built, since the cover takes its size then.
    GameConst::STAGE_WIDTH = 853;
    main->setScale(1.5);
    auto rebuilt = std::make_shared<LoadBarMain>(LoadBarMain::builtInSkin());  // the cover spans 853 units
    // The new bar takes the old one's index before the old one is removed, so it keeps the same
    // place among main's layers. The fixture's startBar still points at the removed bar, so this
    // test does not use it.
    main->addChildAt(rebuilt, main->getChildIndex(main->loadBarMain.get()));
    main->removeChild(main->loadBarMain);
    main->loadBarMain = rebuilt;
    auto& f = rt::Facade::getInstance();
    f.removeMediator(MainMediator::NAME);
    // The mediator is made anew after the swap, so anything it reads from main on registration
    // comes from the rebuilt bar.
    f.registerMediator(std::make_shared<MainMediator>(MainMediator::NAME, main));

    // Shows the bar and an alert, draws main into memory and writes a PNG. A failed ASSERT_TRUE in
    // here leaves only the lambda, and the test goes on with the next picture.
    auto picture = [&](const std::string& file) {
        visible(record(true, InfoXmlUtild::getBeforeClientInfo(5), {}, 0.6));
        rt::Facade::getInstance().send(EventConst::LOADBAR_MIN_PROGRESS, 0.8);
        AlertOptions o;
        o.desc = InfoXmlUtild::getBeforeClientInfo(7);
        o.isMask = true;
        show(o);
        // The alert may not be there as soon as show() returns, so the loop is pumped until the
        // newest alert hangs on main.
        ASSERT_TRUE(pumpUntil([&] { return AlertLayer::last() && AlertLayer::last()->parent() == main.get(); }));
        auto renderer = rt::createCairoRenderer();
        std::vector<uint32_t> pixels(1280u * 720u);
        // The target only points into pixels, which must therefore outlive both the drawing and
        // the writing. The last value is the length of a row in bytes: 1280 pixels of 4 bytes,
        // 5120.
        rt::RenderTarget target{pixels.data(), 1280, 720, 1280 * 4};
        renderer->render(*main, target);
        EXPECT_TRUE(rt::writePng(std::string(GAME_BINARY_DIR) + "/" + file, target));
        // Clears the alert so that the second picture does not show the first one underneath.
        AlertLayer::hideAll(*main);
    };
    // The built-in panel has to be pictured first, because the alert library is in place once
    // shipAlertLibrary() has run.
    picture("alert-fallback-over-startup-bar.png");
    shipAlertLibrary();
    picture("alert-over-startup-bar.png");
}

}  // namespace
