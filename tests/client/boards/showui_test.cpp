// "SHOW_UI" and the other display commands: the load behind the load bar
// and its texts, the tutorial gate, binding on the first showing, the
// follow-up notification, loads that fail or stall, the fly-over tween and
// moving a view above the boards or onto the HUD.
#include <chrono>

#include "BoardsFixture.h"
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/Command/DisplayCommand/ChangeCompParentContainerCmd.h"
#include "GameMvc/Command/DisplayCommand/ShowUICmd.h"
#include "TraceCapture.h"
#include "rt/assets/AssetQueue.h"
#include "rt/assets/SkinAssets.h"
#include "rt/core/Runtime.h"
#include "view/loadBar/LoadBarRequest.h"

namespace boards {
namespace {

using Strings = std::vector<std::string>;

// Tests drive the command by notifications and read the outcome from three places: the recorder
// for bars, alerts and follow-ups, the trace for diagnostic lines, and the board itself for
// whether it opened.
class ShowUITest : public BoardsTest {
protected:
    void SetUp() override {
        BoardsTest::SetUp();
        trace.restart();
    }
    // A loader of a real file, for screens that wait for it.
    std::shared_ptr<rt::AssetLoader> fileLoader(const std::string& name, const std::string& file) {
        // The queue files the loader under this name, and a descriptor's macroLoaderName or
        // swfLoaderName has to be the same string for the request to wait on it.
        return rt::AssetQueue::get().create(rt::AssetKind::Data, name, std::string(GAME_SOURCE_DIR) + "/" + file);
    }
    // Pumps the runtime until the item has finished (bounded in real time).
    void finishLoad(const std::shared_ptr<rt::AssetItem>& item) {
        // The real file is read in real time while the runtime's clock is advanced by hand, so the
        // bound uses a steady clock, which changes of the system time don't move.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!item->completed() && !item->failed() && std::chrono::steady_clock::now() < deadline)
            rt::Runtime::get().advance(1);
        // A fatal assertion returns from this helper alone, not from the test that called it, so
        // the caller's lines after it still run.
        ASSERT_TRUE(item->completed() || item->failed()) << "the load did not end";
    }
    // The texts of the alerts asked for.
    Strings alerts() const {
        // A body of another type is passed over, so the result holds texts of real alert bodies in
        // the order they were sent.
        Strings out;
        for (const auto* n : recorder->named(EventConst::SHOW_ALERT))
            if (auto* a = n->bodyAs<AlertOptions>()) out.push_back(a->desc);
        return out;
    }
    // Turns each follow-up into a word so that three states stay apart: no body at all gives
    // "none", a body holding a null pointer gives "null", and a number such as 7 gives "7".
    Strings followUps() const {
        Strings out;
        for (const auto* n : recorder->named("FOLLOW_UP")) {
            // Asked first, because a note without a body would otherwise fall through to "?".
            if (!n->hasBody()) out.push_back("none");
            else if (auto* i = n->bodyAs<int>()) out.push_back(std::to_string(*i));
            else if (n->bodyAs<std::nullptr_t>()) out.push_back("null");
            else out.push_back("?");
        }
        return out;
    }
    testsupport::TraceCapture trace;
};

// Walks one board through a first request that has to wait and a second that doesn't, for each way
// a descriptor can name the text of the bar.
TEST_F(ShowUITest, LoadsTheLibraryBehindTheLoadBar) {
    struct Case {
        std::optional<uint32_t> descID;
        std::optional<std::string> desc;
        std::string bar;
    };
    // The id wins over the text, so 5 with "ignored" gives "id:5". An id of 0 counts as none and
    // lets the text through, and with neither the bar is asked for with a plain true.
    const Case cases[] = {{5, "ignored", "id:5"}, {0, "正在打开", "desc:正在打开"}, {{}, {}, "true"}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bar);
        start();
        // Each case has its own board name, L0 to L2, so no case can find the board of an earlier
        // one.
        std::string name = "L" + std::to_string(n++);
        auto b = board(name);
        auto loader = fileLoader("boardFiles", "res/skins/mainUISwf.xml");
        auto d = descriptor(name);
        d.macroLoaderName = "boardFiles";
        d.descID = c.descID;
        d.desc = c.desc;
        show(d);
        EXPECT_FALSE(b->hasComponent()) << "waits for the load";
        EXPECT_EQ(bars(*recorder), (Strings{c.bar}));
        finishLoad(loader);
        EXPECT_TRUE(b->isStage());
        EXPECT_EQ(bars(*recorder), (Strings{c.bar, "false"}));
        auto progress = recorder->named(EventConst::LOADBAR_PROGRESS);
        // Guards the call to back(), which is undefined on an empty vector.
        ASSERT_FALSE(progress.empty());
        EXPECT_DOUBLE_EQ(*progress.back()->bodyAs<double>(), 1.0);

        // Loaded now: the next request opens at once and shows no bar.
        recorder->clear();
        // The loader has completed and stays known under its name, so the same descriptor now
        // finds nothing to wait for.
        b->hide();
        show(d);
        EXPECT_TRUE(b->isStage());
        EXPECT_TRUE(bars(*recorder).empty());
        TearDown();
    }
}

TEST_F(ShowUITest, SkinLoaderBuildsTheScreenFromTheLoadedLibrary) {
    // Installed before the Skin loader is created, so that the queue can handle this kind of
    // asset.
    rt::installSkinAssets();
    auto loader = rt::AssetQueue::get().create(rt::AssetKind::Skin, "realSwf",
                                               std::string(GAME_SOURCE_DIR) + "/res/skins/mainUISwf.xml");
    auto b = board("R", [](TestBoard& t) { t.setBgType(BoardFrame::Bare); });
    auto d = descriptor("R", "MinWindowBorderSkin");
    d.swfLoaderName = "realSwf";
    show(d);
    EXPECT_FALSE(b->hasComponent());
    finishLoad(loader);
    // finishLoad is also content with a failed load, so success has to be asserted apart from it.
    ASSERT_TRUE(loader->completed());
    EXPECT_TRUE(b->isStage());
    EXPECT_EQ(bars(*recorder), (Strings{"true", "false"}));
}

TEST_F(ShowUITest, FollowUpNotification) {
    auto b = board("F");
    auto d = descriptor("F");
    // Sends one request with or without a follow-up event. The wrapper holds a pointer to the
    // descriptor, not a copy, so d must outlive the request.
    auto wrap = [&](std::optional<rt::NoteBody> param, bool withEvent = true) {
        UIConstWrapper w;
        w.uiConst = &d;
        if (withEvent) w.event = "FOLLOW_UP";
        w.param = std::move(param);
        send(EventConst::SHOW_UI, w);
    };
    wrap(rt::NoteBody(7));
    wrap(rt::NoteBody(nullptr));
    wrap(std::nullopt);
    wrap(rt::NoteBody(8), false);
    show(d);
    // Five requests give three notes: the one without an event and the bare descriptor add none.
    // The second and third find the board already on the stage, and their notes are still sent.
    EXPECT_EQ(followUps(), (Strings{"7", "null", "none"}));
    EXPECT_TRUE(b->isStage());
}

TEST_F(ShowUITest, WrapperValuesReachTheScreen) {
    auto b = board("W");
    auto d = descriptor("W");
    UIConstWrapper w;
    w.uiConst = &d;
    // Zero is a real position here. The board must not take it for "unset", which is NaN as the
    // bare descriptor shows below.
    w.x = 0;
    w.y = 17;
    w.isTween = false;
    send(EventConst::SHOW_UI, w);
    EXPECT_EQ(b->x(), 0);
    EXPECT_EQ(b->y(), 17);
    EXPECT_FALSE(b->isTween());
    show(d);
    EXPECT_TRUE(std::isnan(b->x())) << "a bare descriptor leaves the position unset";
    EXPECT_TRUE(b->isTween());
}

TEST_F(ShowUITest, TutorialDialogueLetsOnlyItsScreensOpen) {
    auto blocked = board("Blocked");
    auto allowed = board("Allowed");
    // Both parts count: isTalk closes the gate, and the list names the boards that may pass it all
    // the same.
    guide()->isTalk = true;
    guide()->excludesCloseMediator = Strings{"Allowed"};

    // Loaded library: nothing opens, no follow-up, no bar.
    auto d = descriptor("Blocked");
    UIConstWrapper w;
    w.uiConst = &d;
    w.event = "FOLLOW_UP";
    send(EventConst::SHOW_UI, w);
    EXPECT_FALSE(blocked->hasComponent());
    EXPECT_TRUE(followUps().empty());
    EXPECT_TRUE(bars(*recorder).empty());

    // After a load the bar that this request showed goes away.
    auto loader = fileLoader("gateFiles", "res/skins/mainUISwf.xml");
    // w still points at d, so these changes reach the next request without building a new wrapper.
    d.macroLoaderName = "gateFiles";
    d.descID = 9;
    send(EventConst::SHOW_UI, w);
    finishLoad(loader);
    EXPECT_FALSE(blocked->hasComponent());
    // The bar comes up although the gate is closed, so the gate is applied when the load has
    // ended. It then has to take the bar down as well, or the bar would stay over the game.
    EXPECT_EQ(bars(*recorder), (Strings{"id:9", "false"}));
    EXPECT_TRUE(followUps().empty());

    auto a = descriptor("Allowed");
    show(a);
    EXPECT_TRUE(allowed->isStage());
    guide()->isTalk = false;
    // The loader has finished by now, so the request opens at once. The only thing that has
    // changed since the refusal is isTalk.
    show(d);
    EXPECT_TRUE(blocked->isStage()) << "dropped requests do not come back, new ones open";
}

// The board first opens with a masking descriptor and then with a plain one of the same name. The
// mask of the first showing must last.
TEST_F(ShowUITest, MaskAndTypeAreFixedAtTheFirstShowing) {
    auto b = board("M");
    auto masked = descriptor("M", "TestBoardSkin", true);
    show(masked);
    EXPECT_TRUE(layers->hasMask());
    b->hide();
    auto plain = descriptor("M");
    show(plain);
    EXPECT_TRUE(layers->hasMask()) << "later descriptors do not change the mask";
}

TEST_F(ShowUITest, TwoRequestsDuringOneLoadBothComplete) {
    auto b = board("T");
    auto loader = fileLoader("twoFiles", "res/skins/mainUISwf.xml");
    auto d = descriptor("T");
    d.macroLoaderName = "twoFiles";
    // The two requests differ only in their parameter, so the list of follow-ups shows that both
    // arrived and in which order.
    UIConstWrapper first(&d, "FOLLOW_UP", rt::NoteBody(1)), second(&d, "FOLLOW_UP", rt::NoteBody(2));
    send(EventConst::SHOW_UI, first);
    send(EventConst::SHOW_UI, second);
    finishLoad(loader);
    EXPECT_EQ(followUps(), (Strings{"1", "2"}));
    // The board's interface is built once, while init runs for each of the two showings. Work that
    // must not be doubled belongs in initBoardUI.
    EXPECT_EQ(std::count(log.begin(), log.end(), "T:initBoardUI"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "T:init"), 2);
}

// A follow-up that reads a received body once the board has loaded (the
// other player's card) runs outside the frame walk of the socket: a short
// body ends that command with one diagnostic line, not the frame loop.
TEST_F(ShowUITest, FollowUpThatFailsAfterTheLoadIsContained) {
    // Stands for a command that reads its packet without checking the length first, so the failure
    // comes out of readInt itself.
    struct ReadsTheBody : rt::Command {
        void execute(const rt::Notification& note) override {
            if (auto* p = note.bodyAs<RecvPacketPtr>()) (*p)->readInt();
        }
    };
    rt::Facade::getInstance().registerCommand<ReadsTheBody>("READS_THE_BODY");
    auto b = board("C");
    auto loader = fileLoader("cardFiles", "res/skins/mainUISwf.xml");
    auto d = descriptor("C");
    d.macroLoaderName = "cardFiles";
    const uint8_t shortFrame[] = {0x04, 0x00, 0x00, 0x00, 0x11, 0x01, 0x07, 0x00};  // op, then 2 of 4 bytes
    auto packet = std::make_shared<RecvPacket>(shortFrame, sizeof shortFrame);
    UIConstWrapper w(&d, "READS_THE_BODY", rt::NoteBody(packet));
    send(EventConst::SHOW_UI, w);
    // The follow-up runs inside finishLoad, when the load ends, so a failure that got out would
    // surface from this call.
    EXPECT_NO_THROW(finishLoad(loader));
    EXPECT_TRUE(b->isStage());
    EXPECT_TRUE(trace.contains("packet body ends early")) << "one diagnostic line";

    // Opened at once, the same failure is contained the same way.
    trace.clear();
    // A new packet, because reading has already been tried on the first one and the second run
    // should start from the same state.
    auto again = std::make_shared<RecvPacket>(shortFrame, sizeof shortFrame);
    // The loader is complete, so the command runs within send and an uncontained failure would
    // surface right here.
    EXPECT_NO_THROW(send(EventConst::SHOW_UI, UIConstWrapper(&d, "READS_THE_BODY", rt::NoteBody(again))));
    EXPECT_TRUE(trace.contains("packet body ends early"));
}

TEST_F(ShowUITest, FailedLoadHidesTheBarAndOpensNothing) {
    auto b = board("X");
    auto loader = fileLoader("missingFiles", "res/skins/no-such-library.xml");
    auto d = descriptor("X");
    d.macroLoaderName = "missingFiles";
    // No loader of this name is created, so the board's library can't be there once the load has
    // failed. This is what turns the failure into a refusal; the group test below leaves the name
    // out and still opens.
    d.swfLoaderName = "notLoadedSwf";
    UIConstWrapper w(&d, "FOLLOW_UP");
    send(EventConst::SHOW_UI, w);
    finishLoad(loader);
    EXPECT_TRUE(loader->failed());
    EXPECT_FALSE(b->hasComponent());
    EXPECT_EQ(bars(*recorder), (Strings{"true", "false"}));
    EXPECT_TRUE(followUps().empty());
    EXPECT_TRUE(trace.contains("could not be loaded")) << "one diagnostic line";
    EXPECT_EQ(alerts(), Strings{ShowUICmd::TEXT_SCREEN_REFUSED}) << "the player is told";
}

TEST_F(ShowUITest, FailedGroupStillOpensWhenTheLibraryIsThere) {
    auto b = board("G");
    auto& q = rt::AssetQueue::get();
    // The descriptor can name a group just like a single loader. One good and one missing file
    // make the group end as failed while part of it has loaded.
    auto group = q.group("boardGroup");
    group->add(fileLoader("goodFile", "res/skins/mainUISwf.xml"));
    group->add(fileLoader("badFile", "res/skins/no-such-picture.png"));
    auto d = descriptor("G");
    d.macroLoaderName = "boardGroup";
    show(d);
    finishLoad(group);
    // A failed load alone doesn't refuse the board: the bar goes, a diagnostic line is written,
    // and the board still opens.
    EXPECT_TRUE(group->failed());
    EXPECT_TRUE(b->isStage());
    EXPECT_EQ(bars(*recorder), (Strings{"true", "false"}));
    EXPECT_TRUE(trace.contains("did not load completely"));
}

TEST_F(ShowUITest, StalledLoadEndsTheWait) {
    auto b = board("S");
    auto loader = fileLoader("stuckFile", "res/skins/mainUISwf.xml");
    auto d = descriptor("S");
    d.macroLoaderName = "stuckFile";
    d.swfLoaderName = "notLoadedSwf";
    show(d);
    // The load stops without ever finishing (no event is sent on pause).
    loader->pause();
    // Stops 100 ms short of the limit, where the bar must still be up. The 200 ms that follow end
    // 100 ms past it, so the pair pins the limit from both sides.
    rt::Runtime::get().advance(ShowUICmd::DEFAULT_STALL_MS - 100);
    EXPECT_EQ(bars(*recorder), (Strings{"true"})) << "still waiting";
    rt::Runtime::get().advance(200);
    EXPECT_EQ(bars(*recorder), (Strings{"true", "false"}));
    EXPECT_FALSE(b->hasComponent());
    EXPECT_TRUE(trace.contains("no progress"));
}

TEST_F(ShowUITest, ScreensThatCannotOpen) {
    auto d = descriptor("Nobody");
    show(d);
    EXPECT_TRUE(trace.contains("Nobody is not registered"));
    // An unregistered name is dropped before the bar is touched. A missing skin, below, gets as
    // far as hiding a bar that was never shown, hence the single "false" there.
    EXPECT_TRUE(bars(*recorder).empty());

    auto b = board("NoSkin");
    auto ns = descriptor("NoSkin", "MissingSkin");
    show(ns);
    EXPECT_FALSE(b->hasComponent());
    EXPECT_EQ(bars(*recorder), (Strings{"false"}));
    // One alert in all up to this point, so the unregistered board before it gave a diagnostic
    // line and no alert.
    EXPECT_EQ(alerts(), Strings{ShowUICmd::TEXT_SCREEN_REFUSED}) << "a refused board skin tells the player";

    // Only constName is filled, so that is what the diagnostic line has to name the descriptor by.
    BoardDescriptor broken;
    broken.constName = "BROKEN";
    show(broken);
    EXPECT_TRUE(trace.contains("BROKEN"));

    // An empty wrapper has no descriptor to name, so this case has a message of its own.
    send(EventConst::SHOW_UI, UIConstWrapper());
    EXPECT_TRUE(trace.contains("no board descriptor"));
}

TEST_F(ShowUITest, TweenFliesAViewOverTheEffectLayer) {
    auto icon = rt::make<rt::Sprite>();
    icon->setPosition(10, 10);
    bool done = false;
    bool removedFirst = false;
    // The two times are in seconds while the runtime advances in milliseconds: 500 ms of waiting
    // and 1000 ms of flight end at 1500 ms.
    TweenDisplayBody body;
    body.target = icon;
    body.sDelay = 0.5;
    body.startX = 100;
    body.delay = 1;
    body.x = 300;
    body.scaleX = 0.1;
    body.alpha = 0.2;
    // Records the parent at the moment of the call, since after the test's last advance it would
    // be too late to tell whether the view left the layer before or after.
    body.onComplete = [&] {
        done = true;
        removedFirst = icon->parent() == nullptr;
    };
    send(EventConst::TWEEN_DISPLAY_OBJECTT, body);
    EXPECT_EQ(icon->parent(), layers->effectContainer.get());
    // startX is applied with the request, before the wait begins.
    EXPECT_EQ(icon->x(), 100);
    rt::Runtime::get().advance(450);
    EXPECT_EQ(icon->x(), 100) << "waits for the start delay";
    // Now at 1050 ms, which is 550 ms into the flight, so x must be strictly between 100 and 300.
    // The next 500 ms pass the end at 1500.
    rt::Runtime::get().advance(600);
    EXPECT_GT(icon->x(), 100);
    EXPECT_LT(icon->x(), 300);
    rt::Runtime::get().advance(500);
    EXPECT_TRUE(done);
    EXPECT_TRUE(removedFirst) << "taken off the layer before onComplete";
    EXPECT_EQ(icon->x(), 300);
    EXPECT_DOUBLE_EQ(icon->scaleX(), 0.1);
    // Only scaleX was given an end value, so the other axis must keep its own.
    EXPECT_DOUBLE_EQ(icon->scaleY(), 1);
    EXPECT_DOUBLE_EQ(icon->alpha(), 0.2);

    // Without end values nothing moves; the view goes after the 2 s.
    auto still = rt::make<rt::Sprite>();
    TweenDisplayBody plain;
    plain.target = still;
    send(EventConst::TWEEN_DISPLAY_OBJECTT, plain);
    // 1900 ms is just short of the 2 s and the next step reaches 2100, so the removal is pinned
    // between them.
    rt::Runtime::get().advance(1900);
    EXPECT_EQ(still->parent(), layers->effectContainer.get());
    rt::Runtime::get().advance(200);
    EXPECT_EQ(still->parent(), nullptr);
    EXPECT_EQ(still->x(), 0);
}

TEST_F(ShowUITest, ViewsMoveAboveTheBoardsOrOntoTheHud) {
    // NORMAL puts the view on the HUD, which is found by this registered name, so a mediator with
    // a view must stand in for it here.
    auto hud = std::make_shared<rt::Mediator>("MainUIMediator", rt::make<rt::Sprite>());
    rt::Facade::getInstance().registerMediator(hud);
    auto v = rt::make<rt::Sprite>();
    send(EventConst::CHANGE_COMP_PARENT_CONTAINER,
         ChangeCompParentBody{v, ChangeCompParentContainerCmd::OVER_BOARDER_CONTAINER});
    // Exactly one place higher, not just somewhere above: anything that lies over the boards'
    // container must stay over the moved view too.
    EXPECT_EQ(main->getChildIndex(v.get()), main->getChildIndex(layers->boardContainer.get()) + 1);
    send(EventConst::CHANGE_COMP_PARENT_CONTAINER, ChangeCompParentBody{v, ChangeCompParentContainerCmd::NORMAL});
    EXPECT_EQ(v->parent(), hud->viewComponent().get());
}

}  // namespace
}  // namespace boards
