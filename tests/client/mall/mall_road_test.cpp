// The mall and the NPC stores end to end against mall.json, from the input
// script tools/testserver/scenarios/mall.input (the city, a tap on the
// quartermaster) on by taps read off the screen: the quartermaster's mall
// entry opens the board on tab 1; on tab 0 two first aid kits are bought
// (op 324 01 81778E06 02000000 FF 03); the limited tab shows its label and
// the supply crate opens at its 6 units left and sends its goods id with
// the limited byte 00; a search for its name lists one row. The
// quartermaster's store opens on the refresh tab: the bought goods has no
// buy button and another is bought at one tap (origin 03); the armoury's
// first tab (type 3) opens the store dialog, which sends
// 00 8158840C 01000000 01. Pictures: build/play-mall-*.png.
#include <string>
#include <vector>

#include "CityNpcTap.h"
#include "GameMvc/Mediator/Mall/MallBuyMediator.h"
#include "GameMvc/Mediator/Mall/MallMediator.h"
#include "GameMvc/Mediator/Mall/StoreBuyMediator.h"
#include "GameMvc/Mediator/Mall/StoreMediator.h"
#include "GameMvc/Mediator/newScene/NpcBoardMediator.h"
#include "GameMvc/Proxy/Mall/MallProxy.h"
#include "RoadFixture.h"
#include "rt/text/TextField.h"
#include "view/Mall/MallItemView.h"
#include "view/Mall/StoreListCell.h"
#include "view/Tab/TabBar.h"

using namespace boottest;

namespace {

const std::string kShots = std::string(GAME_BINARY_DIR) + "/play-mall-";

class MallRoad : public RoadFixture {
protected:
    void play(const std::string& script) { runScript(script, shots(), 60); }
    // The goods cell of the mall board that shows this goods.
    static std::shared_ptr<MallItemView> cellOf(const MallMediator& board, bool (*is)(const MallItemVo&)) {
        for (const auto& row : board.rows())
            for (const auto& cell : row->cells())
                if (cell->data() && is(*cell->data())) return cell;
        return nullptr;
    }
    static std::shared_ptr<StoreListCell> storeRow(const StoreMediator& board, int32_t itemId) {
        for (const auto& row : board.rows())
            if (row->goods() && row->goods()->item && row->goods()->item->id == itemId) return row;
        return nullptr;
    }
    static std::shared_ptr<rt::DisplayObject> part(const rt::Mediator& m, const char* name) {
        auto* view = dynamic_cast<rt::DisplayObjectContainer*>(m.viewComponent().get());
        return view ? view->getChildByName(name) : nullptr;
    }
    static std::string functionTap(const NpcBoardMediator& npc, int32_t function) {
        return npcBoardEntryTap(npc.getFunItemById(function), std::to_string(function));
    }
    // Opens the NPC's function board and chooses the function.
    void npcFunction(int32_t npcId, int32_t function) {
        const std::string tap = tapCityNpc(*platform.stage(), npcId, [this](const std::string& s) { play(s); });
        ASSERT_FALSE(tap.empty()) << "no part of NPC " << npcId << " takes a tap";
        auto npc = boardOnStage<NpcBoardMediator>();
        ASSERT_TRUE(npc) << npcId;
        const std::string entry = functionTap(*npc, function);
        ASSERT_FALSE(entry.empty()) << function;
        play(entry + "wait 2500\n");
    }
};

TEST_F(MallRoad, MallAndStoresFromTheNpcs) {
    startRoad("mall.json");
    // The script up to its quit: the test taps the rest off the screen.
    const std::string opening = scenarioScript("mall.input");
    const size_t quit = opening.rfind("\nquit");
    ASSERT_NE(quit, std::string::npos) << "mall.input ends with quit";
    play(opening.substr(0, quit + 1));
    auto npc = boardOnStage<NpcBoardMediator>();
    ASSERT_TRUE(npc) << "the quartermaster's board";

    // The mall entry: tab 1.
    const std::string entry = functionTap(*npc, 5);
    ASSERT_FALSE(entry.empty());
    play(entry + "wait 2500\nshot " + kShots + "board.png\n");
    auto mall = boardOnStage<MallMediator>();
    ASSERT_TRUE(mall && mall->menuTabBar) << entry;
    EXPECT_EQ(mall->menuTabBar->selectItem(), 1);
    EXPECT_EQ(rt::find<MallProxy>()->currentType, 2);

    // Two first aid kits from tab 0.
    play(tapAt(*mall->menuTabBar->getBar(0)) + "wait 500\n");
    auto kit = cellOf(*mall, [](const MallItemVo& g) { return g.itemId == 110000001 && g.currencyType == 3; });
    ASSERT_TRUE(kit && kit->okBtn);
    play(tapAt(*kit->okBtn) + "wait 2000\n");
    auto dialog = boardOnStage<MallBuyMediator>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->count(), 1);
    auto up = part(*dialog, "upBtn");
    ASSERT_TRUE(up && dialog->buyBtn);
    play(tapAt(*up) + "wait 200\nshot " + kShots + "buy.png\n");
    EXPECT_EQ(dialog->count(), 2);
    ASSERT_TRUE(dialog->buyEnabled());
    play(tapAt(*dialog->buyBtn) + "wait 500\n");
    EXPECT_FALSE(boardOnStage<MallBuyMediator>());
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(324).empty(); }, 10));
    EXPECT_EQ(received(324), (std::vector<std::string>{"0181778e0602000000ff03"}));

    // The limited tab: its label, the crate at 6 units left.
    play(tapAt(*mall->menuTabBar->getBar(3)) + "wait 500\nshot " + kShots + "limited.png\n");
    EXPECT_TRUE(mall->xianliangLabel && mall->xianliangLabel->visible());
    EXPECT_FALSE(mall->honourText && mall->honourText->visible());
    auto crate = cellOf(*mall, [](const MallItemVo& g) { return g.Id == 901; });
    ASSERT_TRUE(crate && crate->okBtn);
    play(tapAt(*crate->okBtn) + "wait 800\n");
    ASSERT_TRUE(boardOnStage<MallBuyMediator>());
    EXPECT_EQ(dialog->count(), 6);
    play(tapAt(*dialog->buyBtn) + "wait 500\n");
    ASSERT_TRUE(pumpAdvancingUntil([&] { return received(324).size() == 2; }, 10));
    EXPECT_EQ(received(324)[1], "0185030000060000000003");

    // A search for the crate's name: one row.
    ASSERT_TRUE(mall->searchText);
    play(tapAt(*mall->searchText) + "wait 200\ntext 军需补给箱\nwait 500\nshot " + kShots + "search.png\n");
    ASSERT_EQ(mall->rows().size(), 1u);
    EXPECT_EQ(mall->rows()[0]->cells().size(), 1u);
    ASSERT_TRUE(mall->closeBtn);
    play(tapAt(*mall->closeBtn) + "wait 500\n");

    // The quartermaster's store: the refresh tab.
    npcFunction(1001, 1);
    auto store = boardOnStage<StoreMediator>();
    ASSERT_TRUE(store);
    play("shot " + kShots + "store.png\n");
    EXPECT_EQ(store->currentState(), std::make_optional(std::make_pair(1, 1)));
    ASSERT_EQ(store->rows().size(), 3u);
    auto bought = storeRow(*store, 110000002);
    ASSERT_TRUE(bought);
    EXPECT_FALSE(bought->buyBtn->visible());
    EXPECT_TRUE(bought->hasBuyLogo->visible());
    ASSERT_TRUE(store->timeLabel);
    EXPECT_NE(store->timeLabel->text().find("07:05"), std::string::npos) << store->timeLabel->text();
    auto steel = storeRow(*store, 120000001);
    ASSERT_TRUE(steel && steel->buyBtn->visible());
    play(tapAt(*steel->buyBtn) + "wait 500\n");
    ASSERT_TRUE(pumpAdvancingUntil([&] { return received(324).size() == 3; }, 10));
    EXPECT_EQ(received(324)[2], "03010e27070a00000001") << "at one tap, the whole stack";
    EXPECT_FALSE(boardOnStage<StoreBuyMediator>());
    ASSERT_TRUE(store->closeBtn);
    play(tapAt(*store->closeBtn) + "wait 500\n");

    // The armoury: store 2 on its first tab (type 3), through the dialog.
    npcFunction(1002, 2);
    ASSERT_TRUE(boardOnStage<StoreMediator>());
    EXPECT_EQ(store->currentState(), std::make_optional(std::make_pair(2, 3)));
    auto rifle = storeRow(*store, 210000001);
    ASSERT_TRUE(rifle);
    play(tapAt(*rifle->buyBtn) + "wait 2000\n");
    auto storeDialog = boardOnStage<StoreBuyMediator>();
    ASSERT_TRUE(storeDialog);
    EXPECT_EQ(storeDialog->count(), 1);
    ASSERT_TRUE(storeDialog->buyEnabled());
    play("shot " + kShots + "store-dialog.png\n" + tapAt(*storeDialog->buyBtn) + "wait 500\n");
    ASSERT_TRUE(pumpAdvancingUntil([&] { return received(324).size() == 4; }, 10));
    EXPECT_EQ(received(324)[3], "008158840c0100000001");
    EXPECT_TRUE(game.errors().empty());
    play("quit\n");
    EXPECT_TRUE(platform.exitRequested());
}

}  // namespace
