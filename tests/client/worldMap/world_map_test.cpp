// The world map on the display tree: the cells by progress, the drag window
// kept inside the map and a moved drag that is no tap, the walk (its time,
// its facing, the skin's input off until the board leaves) and the town
// request on arrival, task tracing's enterCity and the gate map button.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameMvc/Mediator/mapGate/WorldMapMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "StageInput.h"
#include "VO/GeneralLook.h"
#include "WireFixture.h"
#include "rt/assets/AssetQueue.h"
#include "rt/display/Stage.h"
#include "rt/render/Renderer.h"
#include "rt/skin/SkinRegistry.h"

namespace hud {
namespace {

constexpr uint32_t TOWN_OP = 0x0127;

class WorldMap : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        rt::registerSkinLibrary(WorldMapMediator::LIBRARY,
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/worldMapSwf.xml"));
        gates = rt::find<MapGateProxy>();
        gates->maxArea = 2;
        gates->currentArea = 1;
        notes = std::make_shared<NoteLog>(
            std::vector<std::string>{EventConst::TASK_SEARCH_FOR_STOP, EventConst::HIDE_UI}, "WorldMapNotes");
        rt::Facade::getInstance().registerMediator(notes);
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::WORLD_MAP_CONST));
        advance(1000);
        board = rt::find<WorldMapMediator>();
        ASSERT_TRUE(board && board->isStage() && board->map());
        requests();
    }
    bool skinInput() const {
        auto* box = dynamic_cast<rt::DisplayObjectContainer*>(board->viewComp().get());
        return box && box->mouseChildren();
    }
    std::shared_ptr<MapGateProxy> gates;
    std::shared_ptr<WorldMapMediator> board;
    std::shared_ptr<NoteLog> notes;
};

TEST_F(WorldMap, CellsFollowTheProgress) {
    EXPECT_TRUE(board->cell(0)->visible());
    EXPECT_TRUE(board->cell(1)->visible());
    for (int i = 2; i < WorldMapMediator::CELLS; ++i) EXPECT_FALSE(board->cell(i)->visible()) << i;
    board->updateMap(1);
    EXPECT_FALSE(board->cell(1)->visible()) << "one table city up to area 1";
    // The furthest gate moving into area 2 shows its cell.
    gates->maxArea = 1;
    gates->maxPage = 1;
    reply(515, Fields().byte(2).byte(1).intv(8));
    EXPECT_EQ(gates->maxArea, 2);
    EXPECT_TRUE(board->cell(1)->visible());
    EXPECT_EQ(board->logo()->x(), 517);
    EXPECT_EQ(board->logo()->y(), 471);
}

TEST_F(WorldMap, TheDragWindowStaysInsideTheMapAndAMovedDragIsNoTap) {
    const double w = board->windowWidth(), h = board->windowHeight();
    struct Case {
        double x, y, wantX, wantY;
    };
    for (const Case& c : {Case{10000, 10000, 945 - w, 604 - h}, Case{-5, -5, 0, 0}, Case{40, 30, 40, 30}}) {
        board->setMapScrollXY(int32_t(c.x), int32_t(c.y));
        EXPECT_EQ(board->scrollX(), c.wantX);
        EXPECT_EQ(board->scrollY(), c.wantY);
    }
    // A drag released over cell 1 scrolls only.
    const rt::Rect r = board->cell(1)->getBounds(stage.get());
    const double x = r.x + r.width / 2, y = r.y + r.height / 2;
    stage->pointerDown(x, y);
    stage->pointerMove(x - 20, y - 10);
    EXPECT_EQ(board->scrollX(), 60);
    EXPECT_EQ(board->scrollY(), 40);
    stage->pointerUp(x - 20, y - 10);
    EXPECT_FALSE(board->walking()) << "a drag that moved is no tap";
    EXPECT_EQ(board->scrollX(), 60);
}

TEST_F(WorldMap, ATapWalksThereAndAsksForTheTownOnArrival) {
    board->setMapScrollXY(0, 100);  // area 2 lies low on the map
    tapAt(*board->cell(0));
    EXPECT_FALSE(board->walking()) << "the area the commander stands in";
    tapAt(*board->cell(1));
    ASSERT_TRUE(board->walking() && board->figure());
    EXPECT_LT(board->figure()->scaleX(), 0) << "the target lies to the left";
    EXPECT_NEAR(WorldMapMediator::walkSeconds({517, 471}, {275, 452}), 2.427, 0.001);
    EXPECT_FALSE(skinInput()) << "the skin takes no input from the walk on";
    advance(2300);
    EXPECT_TRUE(testsupport::writeStagePicture(*stage, std::string(GAME_BINARY_DIR) + "/world_map_800x480.png"));
    EXPECT_TRUE(requests().empty()) << "not arrived yet";
    advance(300);
    EXPECT_FALSE(board->walking());
    EXPECT_EQ(requests(), (std::vector<Sent>{{TOWN_OP, Fields().intv(102011101)}}));
    EXPECT_EQ(board->logo()->x(), 275);
    EXPECT_FALSE(skinInput()) << "still off after the arrival";

    // Task tracing: its own city id; the close button stops tracing.
    gates->currentArea = 2;
    board->enterCity(2, 77);
    EXPECT_FALSE(board->walking());
    board->enterCity(1, 77);
    advance(3000);
    EXPECT_EQ(requests(), (std::vector<Sent>{{TOWN_OP, Fields().intv(77)}}));
    tapAt(*board->closeBtn);
    EXPECT_EQ(notes->count(EventConst::TASK_SEARCH_FOR_STOP), 1u);
    EXPECT_FALSE(board->isStage());
    EXPECT_TRUE(skinInput()) << "leaving turns the input back on";
}

// Drawn at 1.5 (the phone's 1280x720) the map's window starts within a
// pixel, so its large vector backdrop cannot be drawn in part: the figure
// walking over it must not draw the whole window again in every frame, and
// each frame drawn where it changed holds what a whole drawing gives.
TEST_F(WorldMap, TheFigureWalkingDrawsOnlyWhereItGoes) {
    const int width = stage->stageWidth() * 3 / 2, height = stage->stageHeight() * 3 / 2;
    auto renderer = rt::createCairoRenderer(), whole = rt::createCairoRenderer();
    std::vector<uint32_t> pixels(size_t(width) * size_t(height)), fresh = pixels;
    const rt::RenderTarget target{pixels.data(), width, height, width * 4};
    const rt::Matrix view{1.5, 0, 0, 1.5, 0, 0};
    std::vector<rt::DamageRect> changed;
    board->setMapScrollXY(0, 100);  // area 2 in view
    tapAt(*board->cell(1));
    ASSERT_TRUE(board->walking());
    // Once the board has held still for a frame, a frame of the walk draws
    // the tiles around the figure (a frame now and then all over, as a kept
    // run moves to where the walk leaves it).
    int large = 0;
    std::string areas;
    for (int f = 0; f < 20; ++f) {
        advance(40);
        renderer->renderUpdate(*stage, target, changed, 0xff000000, view);
        whole->render(*stage, rt::RenderTarget{fresh.data(), width, height, width * 4}, 0xff000000, view);
        EXPECT_TRUE(pixels == fresh) << "frame " << f << " differs from a whole drawing";
        size_t area = 0;
        for (const rt::DamageRect& r : changed) area += size_t(r.w) * size_t(r.h);
        if (f < 3) continue;
        if (area > size_t(width) * size_t(height) / 10) ++large;
        areas += " " + std::to_string(area);
    }
    EXPECT_TRUE(board->walking());
    EXPECT_LE(large, 2) << "pixels drawn in the frames of the walk:" << areas;
}

TEST_F(WorldMap, TheGateMapButtonTakesTheGateMapAwayAndOpensItLater) {
    tapAt(*board->mapGateBtn);
    const auto hidden = notes->bodies(EventConst::HIDE_UI);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0], "MapGateMediator");
    screens->clear();
    advance(400);
    EXPECT_EQ(screens->count(EventConst::SHOW_UI), 0u);
    advance(200);
    auto shown = screens->last(EventConst::SHOW_UI);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->uiConst, &GameConst::MAP_GATE_CONST);
    EXPECT_EQ(shown->autoRemove, std::optional<bool>(false));
    EXPECT_TRUE(board->isStage()) << "the world map stays underneath";
}

TEST_F(WorldMap, AWalkWaitsForTheFigureLibraryWhileItLoads) {
    auto generals = rt::find<GeneralInfosProxy>();
    ASSERT_TRUE(generals && generals->selfGeneral());
    const std::string library = "s_" + std::to_string(skinIdOf(*generals->selfGeneral()));
    // Any skin file stands for the figure's library here: once it is there
    // the board uses it (the drawn figure walks when the class is missing).
    auto loader = rt::AssetQueue::get().create(rt::AssetKind::Skin, library,
                                               std::string(GAME_SOURCE_DIR) + "/res/skins/worldMapSwf.xml");
    board->setMapScrollXY(0, 100);
    tapAt(*board->cell(1));
    EXPECT_FALSE(board->walking()) << "waiting for the library";
    EXPECT_FALSE(board->figure());
    for (int i = 0; i < 50 && !loader->completed(); ++i) advance(20);
    ASSERT_TRUE(loader->completed());
    EXPECT_TRUE(board->walking()) << "the walk starts once it is there";
    advance(3000);
    EXPECT_EQ(requests(), (std::vector<Sent>{{TOWN_OP, Fields().intv(102011101)}}));
}

}  // namespace
}  // namespace hud
