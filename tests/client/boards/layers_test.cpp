// The layer manager: the dim mask under the top masked board, closing every
// board with its keep lists, the Escape and M keys, greying the scene, the
// order of the views it inserts among the layers, and the memory handed
// back after boards close.
#include <map>

#include "BoardsFixture.h"
#include "GameLogic/GameConst/GameConst.boards/Rooms.h"
#include "GameMvc/Mediator/BoardMemory.h"
#include "GameMvc/Mediator/mopup/MopupBoardMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "rt/core/FreeMemory.h"
#include "rt/core/Runtime.h"
#include "rt/display/Shape.h"
#include "rt/text/TextField.h"
#include "tool/FilterEffect.h"

namespace boards {
namespace {

using Strings = std::vector<std::string>;

// Adds to the board fixture a way to open boards by name and to read the board layer back as a
// list of names. The boards opened here never write a kind, so their descriptors alone decide the
// mask.
class LayersTest : public BoardsTest {
public:
    // Opens a board that leaves the mask to its descriptor.
    std::shared_ptr<TestBoard> open(const std::string& name, bool masked) {
        auto b = board(name);
        descriptors.push_back(std::make_unique<BoardDescriptor>(descriptor(name, "SmallBoardSkin", masked)));
        show(*descriptors.back());
        return b;
    }
    // The board layer from the bottom: board names, "mask" for the dim mask.
    Strings boardLayer() const {
        Strings out;
        for (const auto& c : layers->boardContainer->children()) {
            if (c == layers->dimMask()) out.push_back("mask");
            for (const auto& [name, b] : shown)
                if (c == b->boardParent) out.push_back(name);
        }
        return out;
    }
    // Call it once per name: a closed board keeps its entry in shown, and boardLayer lists it
    // again when its frame returns to the layer.
    std::shared_ptr<TestBoard> track(const std::string& name, bool masked) {
        auto b = open(name, masked);
        shown.emplace_back(name, b);
        return b;
    }
    // Held by pointer so that a descriptor keeps its address while the vector grows; keep lists
    // and second showings refer to these same objects. The order is that of opening: with A and B
    // opened, index 1 is B.
    std::vector<std::unique_ptr<BoardDescriptor>> descriptors;
    std::vector<std::pair<std::string, std::shared_ptr<TestBoard>>> shown;
};

// The mask lies directly below the highest board that asked for it. An unmasked board opened above
// leaves it in place, and closing the top masked board moves it down to the next one or, if there
// is none, takes it away.
TEST_F(LayersTest, DimMaskLiesUnderTheTopMaskedBoard) {
    struct Step {
        const char* what;  // "+A" open masked, "~C" open unmasked, "-A" close
        Strings layer;
    };
    // The rows build on each other, so their order matters. In the eleventh row, for instance, A
    // is opened while it still lies under B: it rises to the top and takes the mask with it, which
    // gives B, mask, A.
    const Step steps[] = {
        {"+A", {"mask", "A"}},
        {"+B", {"A", "mask", "B"}},
        {"-B", {"mask", "A"}},
        {"~C", {"mask", "A", "C"}},
        {"-C", {"mask", "A"}},
        {"-A", {}},
        {"~C", {"C"}},
        {"+A", {"C", "mask", "A"}},
        {"-C", {"mask", "A"}},
        {"+B", {"A", "mask", "B"}},
        {"+A", {"B", "mask", "A"}},
        {"-A", {"mask", "B"}},
        {"-B", {}},
    };
    std::map<std::string, std::shared_ptr<TestBoard>> boards;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        // The first character is the action, the rest is the board's name.
        std::string name = s.what + 1;
        if (s.what[0] == '-') {
            // Hiding keeps the board in the map, so a later row shows the same board again instead
            // of registering a second one under its name.
            boards[name]->hide();
        } else if (!boards.count(name)) {
            // The sign counts only at a name's first opening, where it goes into the descriptor;
            // later rows for that name must use the same sign to stay readable.
            boards[name] = track(name, s.what[0] == '+');
        } else {
            // Shown again: its own descriptor, which keeps the first showing's mask.
            for (auto& d : descriptors)
                if (d->mediatorName == name) show(*d);
        }
        EXPECT_EQ(boardLayer(), s.layer);
        EXPECT_EQ(layers->hasMask(), std::find(s.layer.begin(), s.layer.end(), "mask") != s.layer.end());
    }
    EXPECT_TRUE(layers->dimMask()->graphics().empty()) << "the mask's drawing is cleared when it goes";
}

// Closing boards hands the memory freed back to the system once, a while
// after the last of them closed (never inside the close itself), whichever
// way they close; opening one does not.
TEST_F(LayersTest, ClosedBoardsHandTheirMemoryBackOnceAfterTheLastOne) {
    const double after = BoardMemory::RELEASE_AFTER_CLOSE_MS;
    // Counts from the moment the lambda is made, because the counter belongs to the whole process
    // and may have been raised by earlier tests.
    auto released = [base = rt::freeMemoryReleases()] { return int(rt::freeMemoryReleases() - base); };
    auto a = track("A", true);
    auto b = track("B", false);
    track("C", true);
    // Twice the waiting time, so that a release started by opening a board would have come by now.
    rt::Runtime::get().advance(2 * after);
    EXPECT_EQ(released(), 0) << "opened only";
    a->hide();
    EXPECT_EQ(released(), 0) << "not inside the close";
    // A closes at 0 and B at half the wait, so the release is due at one and a half waits: nothing
    // one millisecond before, one release on the millisecond itself.
    rt::Runtime::get().advance(after / 2);
    b->hide();
    rt::Runtime::get().advance(after - 1);
    EXPECT_EQ(released(), 0) << "the second close starts the wait again";
    rt::Runtime::get().advance(1);
    EXPECT_EQ(released(), 1) << "once for both";
    // C is the only board still open. Closing it by notification must start the same wait as hide
    // does.
    sendWithoutBody(EventConst::REMOVE_ALLBOARD);
    EXPECT_EQ(boardLayer(), Strings{});
    rt::Runtime::get().advance(after);
    EXPECT_EQ(released(), 2) << "closing every board";
    // Four more waits without a release show that the timer runs once and doesn't repeat.
    rt::Runtime::get().advance(4 * after);
    EXPECT_EQ(released(), 2);
}

// The mask takes touches meant for what lies below it, while boards above it still get theirs. The
// scene fills the stage, A covers x from 100 to 200 and C from 300 to 400, so the point (5, 5)
// meets nothing but the mask and the scene.
TEST_F(LayersTest, DimMaskCatchesTouchesBelowIt) {
    auto square = [](double x) {
        auto s = rt::make<rt::Sprite>();
        s->graphics().beginFill(0x808080);
        s->graphics().drawRect(0, 0, 100, 100);
        s->setX(x);
        return s;
    };
    auto scene = square(0);
    scene->setWidth(800);
    scene->setHeight(480);
    layers->addScene(scene);
    auto a = square(100), c = square(300);
    layers->addBoard(a, {.isMask = true, .placement = {}});
    // Added without a mask and above A, so the mask stays under A and both boards can be touched.
    layers->addBoard(c);
    // Takes a point in layout units and turns it into the coordinates that hitTarget expects.
    auto at = [&](double x, double y) {
        auto p = toStage(x, y);
        return stage->hitTarget(p.x, p.y);
    };
    EXPECT_EQ(at(5, 5), layers->dimMask().get()) << "the scene is under the mask";
    EXPECT_EQ(at(150, 50), a.get());
    EXPECT_EQ(at(350, 50), c.get());
    // A was the only board with a mask, so the mask goes with it although C is still open, and the
    // touch reaches the scene again.
    layers->removeBoard(a);
    EXPECT_EQ(at(5, 5), scene.get());
}

// Each way to tell REMOVE_ALLBOARD what to keep: a mediator name, several names, a descriptor or a
// view. K stays in each case, since views without a close button aren't closed.
TEST_F(LayersTest, RemoveAllBoardKeepLists) {
    struct Case {
        const char* name;
        // A function rather than a value, because the descriptors and frames it refers to exist
        // only once the pass has opened its boards. An empty result sends the notification without
        // a body.
        std::function<std::optional<BoardKeepList>(LayersTest&)> body;
        Strings left;
        // How many ALLOW_KEY_MOVE_ROLE notifications are expected: one when no mask is left, none
        // when the mask stays.
        int allowKeyMove;
    };
    // Both boards open with a mask, but only the descriptor row keeps it. A board kept by name or
    // by view stays without the mask, and a name that no board has, such as "nobody", changes
    // nothing.
    const std::vector<Case> cases = {
        {"no body", [](LayersTest&) { return std::optional<BoardKeepList>(); }, {"K"}, 1},
        {"mediator name", [](LayersTest&) { return std::optional(BoardKeepList{std::string("A")}); }, {"A", "K"}, 1},
        {"names",
         [](LayersTest&) {
             return std::optional(BoardKeepList{std::string("B"), std::string("nobody")});
         },
         {"B", "K"},
         1},
        {"descriptor with mask",
         [](LayersTest& t) {
             return std::optional(BoardKeepList{static_cast<const BoardDescriptor*>(t.descriptors[1].get())});
         },
         {"mask", "B", "K"},
         0},
        {"view",
         [](LayersTest& t) { return std::optional(BoardKeepList{t.shown[0].second->boardParent}); },
         {"A", "K"},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        // Emptied before the boards are opened, so that index 0 is A and index 1 is B in this pass
        // as well.
        descriptors.clear();
        shown.clear();
        track("A", true);
        track("B", true);
        // K has no close button: a bare view in the board layer.
        auto k = rt::make<rt::Sprite>();
        layers->addBoard(k);
        // Drops what opening the boards sent, so the count below covers the closing alone.
        recorder->clear();
        if (auto keep = c.body(*this)) send(EventConst::REMOVE_ALLBOARD, *keep);
        else sendWithoutBody(EventConst::REMOVE_ALLBOARD);
        // Written out instead of calling boardLayer, which would leave out K.
        Strings left;
        for (const auto& child : layers->boardContainer->children()) {
            if (child == layers->dimMask()) left.push_back("mask");
            else if (child == k) left.push_back("K");
            for (const auto& [name, b] : shown)
                if (child == b->boardParent) left.push_back(name);
        }
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(int(recorder->named(EventConst::ALLOW_KEY_MOVE_ROLE).size()), c.allowKeyMove);
        TearDown();
    }
}

// Three presses on the same open board: the first two are ignored, each for its own reason, and
// the third closes it. Each obstacle is cleared before the next press so that the reasons are
// tested one at a time.
TEST_F(LayersTest, EscapeClosesBoardsButNotWhileTypingOrInATutorial) {
    auto a = track("A", true);
    // While typing into an input field.
    auto input = rt::make<rt::TextField>();
    // Makes the field one that the player can type into; the focus on it is what holds the key
    // back.
    input->setType("input");
    main->addChild(input);
    stage->setFocus(input.get());
    key(MainMediator::KEY_ESCAPE);
    EXPECT_TRUE(a->isStage());
    stage->setFocus(nullptr);
    // While a tutorial runs.
    guide()->setRun(true);
    key(MainMediator::KEY_ESCAPE);
    EXPECT_TRUE(a->isStage());
    guide()->setRun(false);
    key(MainMediator::KEY_ESCAPE);
    EXPECT_FALSE(a->isStage());
    EXPECT_FALSE(layers->hasMask());
}

// Escape closes the other boards but spares the sweep board while its run flag is set. The real
// mediator is registered here in place of a test board, since the flag is its own.
TEST_F(LayersTest, EscapeKeepsTheSweepBoardWhileASweepRuns) {
    auto sweep = std::make_shared<MopupBoardMediator>();
    rt::Facade::getInstance().registerMediator(sweep);
    BoardDescriptor d = descriptor(MopupBoardMediator::NAME, "SmallBoardSkin");
    show(d);
    auto a = track("A", false);
    sweep->setRun(true);
    key(MainMediator::KEY_ESCAPE);
    EXPECT_FALSE(a->isStage());
    EXPECT_TRUE(sweep->isStage());
    EXPECT_EQ(sweep->viewComponent()->parent(), sweep->boardParent.get()) << "kept with its frame";
    // With the flag cleared, the same key closes the board that it spared before.
    sweep->setRun(false);
    key(MainMediator::KEY_ESCAPE);
    EXPECT_FALSE(sweep->isStage());
}

// The M key works only inside a room and outside a fight. The first press there hides the mini map
// and opens the full map; the next closes the full map and brings the mini map back.
TEST_F(LayersTest, MapKeySwitchesBetweenTheMiniMapAndTheFullMap) {
    auto room = std::make_shared<FbSceneMediator>();
    rt::Facade::getInstance().registerMediator(room);
    // A test board under the full map's mediator name, so that the SHOW_UI sent by the key opens
    // it.
    auto full = board("FullNavigationMapMediator");
    auto shows = std::make_shared<Recorder>(Strings{EventConst::SHOW_UI}, "ShowRecorder");
    rt::Facade::getInstance().registerMediator(shows);

    key(MainMediator::KEY_M);  // outside a room
    EXPECT_TRUE(shows->notes.empty());
    room->setInScene(true);
    room->setInFight(true);
    key(MainMediator::KEY_M);  // in a fight
    EXPECT_TRUE(shows->notes.empty());

    room->setInFight(false);
    // The map board's library is the test one here.
    GameConst::FULL_NAVIGATIONMAP.swfLoaderName = "testSwf";
    GameConst::FULL_NAVIGATIONMAP.skinName = "SmallBoardSkin";
    key(MainMediator::KEY_M);
    ASSERT_EQ(shows->notes.size(), 1u);
    auto* w = shows->notes[0].bodyAs<UIConstWrapper>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->uiConst, &GameConst::FULL_NAVIGATIONMAP);
    // The shift halves and drops the remainder: 800 - 687 = 113 gives 56, and 480 - 328 = 152
    // gives 76.
    EXPECT_EQ(*w->x, double((800 - 687) >> 1));
    EXPECT_EQ(*w->y, double((480 - 328) >> 1));
    EXPECT_FALSE(room->navigationMapDisplayObjectVisible());
    EXPECT_TRUE(full->isStage());

    key(MainMediator::KEY_M);
    EXPECT_FALSE(full->isStage());
    EXPECT_TRUE(room->navigationMapDisplayObjectVisible());
    // Still one: the second press closes the map without sending SHOW_UI again.
    EXPECT_EQ(shows->notes.size(), 1u);
    // The constant is global to the process, so its library and skin names are put back for the
    // tests that follow.
    GameConst::FULL_NAVIGATIONMAP.swfLoaderName = "fullNavigationMapSwf";
    GameConst::FULL_NAVIGATIONMAP.skinName = "fullMapSkin";
}

TEST_F(LayersTest, AddToFrontMovesTheWholeFrame) {
    auto a = track("A", false);
    auto b = track("B", false);
    // The body is the inner view, yet the whole frame must rise. Raising the view alone would take
    // it out of its frame, which the parent check below rules out.
    send(EventConst::ADD_TO_FRONT, a->viewComponent());
    EXPECT_EQ(boardLayer(), (Strings{"B", "A"}));
    EXPECT_EQ(a->viewComponent()->parent(), a->boardParent.get());
    // A board is found by its inner view as well, though only its frame lies in the layer; null
    // counts as not there.
    EXPECT_TRUE(layers->hasBoard(a->viewComponent().get()));
    a->hide();
    EXPECT_FALSE(layers->hasBoard(a->viewComponent().get()));
    EXPECT_FALSE(layers->hasBoard(nullptr));
}

// Greying does two things that must be undone together: it puts a filter on the scene container
// and a cover over the scene that stops touches. The hit tests before and after show that the
// scene itself is touchable.
TEST_F(LayersTest, GrayCoversAndGreysTheScene) {
    auto scene = rt::make<rt::Sprite>();
    scene->graphics().beginFill(0xffffff);
    scene->graphics().drawRect(0, 0, 800, 480);
    layers->addScene(scene);
    auto p = toStage(100, 100);
    EXPECT_EQ(stage->hitTarget(p.x, p.y), scene.get());
    send(EventConst::GRAY);
    ASSERT_EQ(layers->sceneContainer->filters().size(), 1u);
    EXPECT_EQ(layers->sceneContainer->filters()[0], FilterEffect::grayFilter2());
    EXPECT_EQ(layers->sceneCover()->parent(), layers->sceneContainer.get());
    EXPECT_NE(stage->hitTarget(p.x, p.y), scene.get()) << "touches stop at the cover";
    send(EventConst::UN_GRAY);
    EXPECT_TRUE(layers->sceneContainer->filters().empty());
    EXPECT_EQ(layers->sceneCover()->parent(), nullptr);
    EXPECT_EQ(stage->hitTarget(p.x, p.y), scene.get());
}

// A HUD view goes directly below the board layer and an over-board view directly above it, so the
// latest one is the nearest on both sides. From the bottom this gives: movie layer, hud1, hud2,
// boards, over2, over1.
TEST_F(LayersTest, InsertedViewsTakeTheirPlacesAroundTheBoardLayer) {
    auto hud1 = rt::make<rt::Sprite>(), hud2 = rt::make<rt::Sprite>();
    auto over1 = rt::make<rt::Sprite>(), over2 = rt::make<rt::Sprite>();
    layers->addMainUI(hud1);
    layers->addMainUI(hud2);
    layers->addOverBoard(over1);
    layers->addOverBoard(over2);
    // Read after the insertions, because each HUD view put below the board layer moves that
    // layer's index up by one.
    int board = main->getChildIndex(layers->boardContainer.get());
    EXPECT_EQ(main->getChildIndex(hud2.get()), board - 1);
    EXPECT_EQ(main->getChildIndex(hud1.get()), board - 2);
    EXPECT_EQ(main->getChildIndex(over2.get()), board + 1);
    EXPECT_EQ(main->getChildIndex(over1.get()), board + 2);
    EXPECT_EQ(main->getChildIndex(main->movieContainer.get()), board - 3);
    // Inserting a HUD view again keeps it below the boards.
    layers->addMainUI(hud1);
    // Read again, since inserting hud1 anew moves it; it now lies above hud2, next to the boards.
    board = main->getChildIndex(layers->boardContainer.get());
    EXPECT_EQ(main->getChildIndex(hud1.get()), board - 1);

    send(EventConst::HIDE_MAINUI);
    EXPECT_FALSE(layers->effectContainer->visible());
    send(EventConst::SHOW_MAINUI);
    EXPECT_TRUE(layers->effectContainer->visible());
    EXPECT_FALSE(layers->effectContainer->mouseEnabled());
    EXPECT_FALSE(layers->effectContainer->mouseChildren());
}

// Removals by call and by notification of things that were never added. None may fail, leave a
// child in the board layer or run a hook.
TEST_F(LayersTest, RemovingWhatIsNotThereChangesNothing) {
    auto v = rt::make<rt::Sprite>();
    layers->removeBoard(nullptr);
    layers->removeScene(v);
    layers->removeEffect(v);
    layers->removeTalk();
    AddOrRemoveBody body;
    body.view = v;
    body.displayType = GameConst::TYPE_REMOVE;
    body.displayObjectType = GameConst::TYPE_SCENE;
    send(EventConst::ADD_OR_REMOVE, body);
    send(EventConst::HIDE_UI, std::string("NeverShown"));
    // Unlike the name before it, this one is registered but was never shown. Hiding it must not
    // run unInit, so the log stays empty.
    auto never = board("Never");
    send(EventConst::HIDE_UI, std::string("Never"));
    EXPECT_EQ(layers->boardContainer->numChildren(), 0);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace boards
