// The war bible and the world buffs as a player meets them in the city:
// the HUD's war bible button opens the board; its first tab shows open rows
// as links and a closed row without one; taps on the links of types 5 and
// 20 open the gate map and the copy board (tab 0, y 9); a tap on the closed
// row does nothing. The server's buff list (op 418) fills the strip; a
// pointer over an icon shows its tooltip; a fight leaves only the type-1
// buffs. Pictures of the board and of the strip go to the build folder.
#include <gtest/gtest.h>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/WorldMap.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameMvc/Mediator/copy/CopyMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/mapGate/MapGateMediator.h"
#include "GameMvc/Mediator/warbible/BibleTabMediators.h"
#include "GameMvc/Mediator/warbible/WarBibleMediator.h"
#include "GameMvc/Mediator/worldbuff/WorldBuffMediator.h"
#include "GameMvc/Proxy/warbible/WarBibleProxy.h"
#include "NetTestUtil.h"
#include "StageInput.h"
#include "WireFixture.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "view/ToolTip/ToolTip.h"
#include "view/worldbuff/WorldBuffComponent.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace hud {
namespace {

void i32(nettest::Bytes& b, int32_t v) { nettest::appendLe(b, uint32_t(v), 4); }

class WarBibleRoad : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        for (const char* lib : {"warbibleSwf", "mapGateSwf", "copySwf"})
            rt::registerSkinLibrary(lib,
                                    rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/" + lib + ".xml"));
        showHud();
        enterGame(openString({1, 2, 3, 6, 7, 8, 10, 13, 57, 58}));
        enterCity();
    }
    // A tap on the first point of a text field that carries a link (an
    // empty optional when it carries none).
    bool tapLink(const rt::TextField& field) {
        for (double x = 1; x < field.width(); x += 2) {
            const double y = field.height() / 2;
            if (field.linkAt(x, y).empty()) continue;
            const rt::Point p = field.localToGlobal({x, y});
            testsupport::tapAt(*stage, p.x, p.y);
            return true;
        }
        return false;
    }
    const BibleTabMediator::Row* rowOfType(std::size_t tab, int32_t type) const {
        auto proxy = rt::find<WarBibleProxy>();
        auto mediator = rt::find<BibleTabMediator>(WarBibleMediator::TAB_MEDIATORS[tab]);
        for (std::size_t i = 0; i < proxy->list[tab].size() && i < mediator->rows().size(); ++i)
            if (proxy->list[tab][i].type == type) return &mediator->rows()[i];
        return nullptr;
    }
    std::vector<UIConstWrapper> shown() const { return screens->bodies(EventConst::SHOW_UI); }
};

TEST_F(WarBibleRoad, TheBoardItsLinksAndTheBuffStrip) {
    auto h = hud();
    ASSERT_TRUE(h->warBibleBtn1 && h->warBibleBtn1->visible()) << "open index 58, in the city";

    // The buff list of the server: a fight buff for good, a timed one, a
    // timed fight buff.
    nettest::Bytes list{3};
    for (auto [id, seconds, value] : {std::tuple{1, 0, 500}, {2, 7200, 100}, {3, 1800, 250}})
        i32(list, id), i32(list, seconds), i32(list, value);
    reply(418, list);
    advance(500);
    auto strip = rt::find<WorldBuffMediator>();
    ASSERT_EQ(strip->buffList().size(), 3u);

    testsupport::tapOn(*stage, *h->warBibleBtn1);
    advance(1000);
    auto board = rt::find<WarBibleMediator>();
    ASSERT_TRUE(board && board->isStage());
    EXPECT_EQ(board->selectedTab(), 0);
    EXPECT_TRUE(testsupport::writeStagePicture(*stage, std::string(GAME_BINARY_DIR) + "/war_bible_board.png"));

    // Type 3 waits for its gate; types 1, 2 and 5 are always open.
    const auto* closed = rowOfType(0, 3);
    const auto* gateMap = rowOfType(0, 5);
    ASSERT_TRUE(closed && gateMap);
    EXPECT_NE(closed->link->htmlText().find(InfoXmlUtild::getClientInfo(BibleTabMediator::TEXT_CLOSED)),
              std::string::npos);
    screens->notes.clear();
    EXPECT_FALSE(tapLink(*closed->link)) << "a closed row carries no link";
    EXPECT_TRUE(shown().empty());

    ASSERT_TRUE(tapLink(*gateMap->link));
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown().back().uiConst, &GameConst::MAP_GATE_CONST);
    advance(1000);
    auto map = rt::find<MapGateMediator>();
    EXPECT_TRUE(map && map->isStage()) << "the gate map opens";
    send(EventConst::HIDE_UI, std::string(MapGateMediator::NAME));

    // Tab 2 holds the elite copies (type 20).
    testsupport::tapOn(*stage, *board->viewContainer()->getChildByName("tab2"));
    EXPECT_EQ(board->selectedTab(), 1);
    const auto* copyRow = rowOfType(1, 20);
    ASSERT_TRUE(copyRow);
    screens->notes.clear();
    ASSERT_TRUE(tapLink(*copyRow->link));
    ASSERT_FALSE(shown().empty());
    const UIConstWrapper w = shown().back();
    EXPECT_EQ(w.uiConst, &GameConst::COPY_CONST);
    ASSERT_TRUE(w.param && w.param->as<int32_t>());
    EXPECT_EQ(*w.param->as<int32_t>(), 0);
    EXPECT_EQ(w.y, 9.0);
    advance(1000);
    auto copies = rt::find<CopyMediator>();
    ASSERT_TRUE(copies && copies->isStage());
    EXPECT_EQ(copies->tab(), 0);
    send(EventConst::HIDE_UI, std::string(CopyMediator::NAME));
    board->hide();
    advance(100);

    // A pointer over the timed buff shows its tooltip.
    auto icon = strip->buffList()[1];
    const rt::Rect r = icon->getBounds(stage.get());
    stage->pointerMove(r.x + r.width / 2, r.y + std::max(1.0, r.height / 2));
    auto* tip = ToolTip::instance();
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->visible());
    EXPECT_EQ(tip->label->htmlText(), icon->tipText());
    EXPECT_TRUE(testsupport::writeStagePicture(*stage, std::string(GAME_BINARY_DIR) + "/world_buff_strip.png"));
    stage->pointerMove(700, 400);
    EXPECT_FALSE(tip->visible());

    // A fight: only the type-1 buffs stay.
    send(EventConst::HIDE_MAINUI);
    EXPECT_TRUE(strip->inFight());
    std::vector<bool> visible;
    for (const auto& b : strip->buffList()) visible.push_back(b->visible());
    EXPECT_EQ(visible, (std::vector<bool>{true, false, true}));
    send(EventConst::SHOW_MAINUI);
    EXPECT_FALSE(strip->inFight());
}

}  // namespace
}  // namespace hud
