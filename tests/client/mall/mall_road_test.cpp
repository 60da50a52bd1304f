// The mall and the NPC stores end to end against mall.json, played by the
// input script tools/testserver/scenarios/mall.input in parts, with the
// screen looked at between them (the city, a tap on the quartermaster on):
// the quartermaster's mall entry opens the board on tab 1; on tab 0 two first
// aid kits are bought (op 324 01 81778E06 02000000 FF 03); the limited tab
// shows its label and the supply crate opens at its 6 units left and sends
// its goods id with the limited byte 00; a search for its name lists one row.
// The quartermaster's store opens on the refresh tab: the bought goods has no
// buy button and another is bought at one tap (origin 03); the armoury's
// first tab (type 3) opens the store dialog, which sends 00 8158840C 01000000
// 01. Pictures: build/play-mall-*.png.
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
    // The road's taps on an NPC, up to its function board (`board`), then
    // on its entry of `function`, up to `entered`.
    void npcFunction(ScriptParts& road, const std::string& board, int32_t function, const std::string& entered) {
        play(road.upTo(board));
        auto npc = boardOnStage<NpcBoardMediator>();
        ASSERT_TRUE(npc) << board;
        ASSERT_FALSE(functionTap(*npc, function).empty()) << function;
        play(road.upTo(entered));
    }
};

TEST_F(MallRoad, MallAndStoresFromTheNpcs) {
    startRoad("mall.json");
    ScriptParts road(scenarioScript("mall.input"));
    play(road.upTo("play-mall-npc.png"));
    auto npc = boardOnStage<NpcBoardMediator>();
    ASSERT_TRUE(npc) << "the quartermaster's board";

    // The mall entry: tab 1.
    ASSERT_FALSE(functionTap(*npc, 5).empty());
    play(road.upTo("play-mall-board.png"));
    auto mall = boardOnStage<MallMediator>();
    ASSERT_TRUE(mall && mall->menuTabBar);
    EXPECT_EQ(mall->menuTabBar->selectItem(), 1);
    EXPECT_EQ(rt::find<MallProxy>()->currentType, 2);

    // Two first aid kits from tab 0.
    play(road.upTo("# tab 0"));
    auto kit = cellOf(*mall, [](const MallItemVo& g) { return g.itemId == 110000001 && g.currencyType == 3; });
    ASSERT_TRUE(kit && kit->okBtn);
    play(road.upTo("the buy dialog"));
    auto dialog = boardOnStage<MallBuyMediator>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->count(), 1);
    auto up = part(*dialog, "upBtn");
    ASSERT_TRUE(up && dialog->buyBtn);
    play(road.upTo("play-mall-buy.png"));
    EXPECT_EQ(dialog->count(), 2);
    ASSERT_TRUE(dialog->buyEnabled());
    play(road.upTo("the kits bought"));
    EXPECT_FALSE(boardOnStage<MallBuyMediator>());
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(324).empty(); }, 10));
    EXPECT_EQ(received(324), (std::vector<std::string>{"0181778e0602000000ff03"}));

    // The limited tab: its label, the crate at 6 units left.
    play(road.upTo("play-mall-limited.png"));
    EXPECT_TRUE(mall->xianliangLabel && mall->xianliangLabel->visible());
    EXPECT_FALSE(mall->honourText && mall->honourText->visible());
    auto crate = cellOf(*mall, [](const MallItemVo& g) { return g.Id == 901; });
    ASSERT_TRUE(crate && crate->okBtn);
    play(road.upTo("the crate's dialog"));
    ASSERT_TRUE(boardOnStage<MallBuyMediator>());
    EXPECT_EQ(dialog->count(), 6);
    play(road.upTo("tap name buyBtn"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return received(324).size() == 2; }, 10));
    EXPECT_EQ(received(324)[1], "0185030000060000000003");

    // A search for the crate's name: one row.
    ASSERT_TRUE(mall->searchText);
    play(road.upTo("play-mall-search.png"));
    ASSERT_EQ(mall->rows().size(), 1u);
    EXPECT_EQ(mall->rows()[0]->cells().size(), 1u);
    ASSERT_TRUE(mall->closeBtn);
    play(road.upTo("the mall closed"));

    // The quartermaster's store: the refresh tab.
    npcFunction(road, "the quartermaster's board", 1, "play-mall-store.png");
    auto store = boardOnStage<StoreMediator>();
    ASSERT_TRUE(store);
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
    play(road.upTo("tap 537 409"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return received(324).size() == 3; }, 10));
    EXPECT_EQ(received(324)[2], "03010e27070a00000001") << "at one tap, the whole stack";
    EXPECT_FALSE(boardOnStage<StoreBuyMediator>());
    ASSERT_TRUE(store->closeBtn);
    play(road.upTo("the store closed"));

    // The armoury: store 2 on its first tab (type 3), through the dialog.
    npcFunction(road, "the armoury's board", 2, "the armoury's store");
    ASSERT_TRUE(boardOnStage<StoreMediator>());
    EXPECT_EQ(store->currentState(), std::make_optional(std::make_pair(2, 3)));
    auto rifle = storeRow(*store, 210000001);
    ASSERT_TRUE(rifle);
    play(road.upTo("the store's dialog"));
    auto storeDialog = boardOnStage<StoreBuyMediator>();
    ASSERT_TRUE(storeDialog);
    EXPECT_EQ(storeDialog->count(), 1);
    ASSERT_TRUE(storeDialog->buyEnabled());
    play(road.upTo("play-mall-store-dialog.png"));
    play(road.upTo("tap name buyBtn"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return received(324).size() == 4; }, 10));
    EXPECT_EQ(received(324)[3], "008158840c0100000001");
    EXPECT_TRUE(game.errors().empty());
    play(road.rest());
    EXPECT_TRUE(platform.exitRequested());
}

}  // namespace
