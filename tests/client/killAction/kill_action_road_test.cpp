// The kill action end to end, driven by the input script
// tools/testserver/scenarios/killjunk.input against killjunk.json: the hunt
// list asked by the activity hall (op 716), the hunt board with a
// closed and an open target, the instant kill's price (op 565) and its
// yes (op 715 type 1), go (op 715 type 0) into a kill action room and the
// respawn tip. Pictures: build/play-killjunk-*.png.
#include <map>
#include <string>
#include <vector>

#include "GameMvc/Mediator/killAction/KillActionBossUpdateTipMediator.h"
#include "GameMvc/Mediator/killAction/KillActionMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/killAction/KillActionProxy.h"
#include "RoadFixture.h"
#include "VO/newSence/RoomVO.h"
#include "tool/bitmap/BitmapText.h"
#include "view/killAction/KillActionListCell.h"
#include "view/layout/VList.h"

using namespace boottest;

namespace {

// What one saved picture showed, stored under its file name. The defaults describe a screen
// without board, tip or room, so a picture the script never took reads as all false and zero.
struct Seen {
    bool board = false, tip = false, tipOnTop = false, tomorrow = false;
    size_t rows = 0;
    bool closedShowsInfo = false, openKillUsable = false;
    int32_t roomType = 0;
    std::string time;
};

// Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole string comes
// back.
std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

class KillActionRoad : public RoadFixture {};

TEST_F(KillActionRoad, ListsPaysJoinsAndEntersTheRoom) {
    startRoad("killjunk.json");
    std::map<std::string, Seen> seen;
    runScript(
        scenarioScript("killjunk.input"),
        [&](const std::string& file) {
            Seen s;
            if (auto board = rt::find<KillActionMediator>(); board && board->hasComponent()) {
                s.board = board->isStage();
                // Cells without a value are left out, so the row count covers targets only.
                const auto cells = board->list()->cellsFromTop<KillActionListCell>(
                    [](const KillActionListCell& c) { return bool(c.getCellValue()); });
                s.rows = cells.size();
                // Each closed cell overwrites closedShowsInfo and each open one openKillUsable.
                // The flags are exact for one target of each kind; with more, the last cell would
                // win.
                for (const auto& cell : cells) {
                    if (!cell->getCellValue()->isOpen) s.closedShowsInfo = cell->part("openInfo_mc")->visible();
                    else s.openKillUsable = cell->moneyKillGate() == KillActionListCell::Gate::Usable;
                }
            }
            if (auto tip = rt::find<KillActionBossUpdateTipMediator>(); tip && tip->isStage() && tip->number()) {
                s.tip = true;
                s.time = tip->number()->text();
                s.tomorrow = tip->tomorrow() && tip->tomorrow()->visible();
                auto* layer = tip->viewComponent()->parent();
                // The child with the highest index is drawn last, so being on top means standing
                // at numChildren - 1.
                s.tipOnTop = layer->getChildIndex(tip->viewComponent().get()) == layer->numChildren() - 1;
            }
            if (auto rooms = rt::find<FbSceneProxy>(); rooms && rooms->room) s.roomType = rooms->room->roomType;
            const std::string name = fileOf(file);
            seen[name] = s;
            // The state above is read first and the screen drawn in the same callback, so the
            // picture and its entry describe the same moment.
            platform.renderNow();
            return platform.screen().save(file);
        },
        300);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";
    EXPECT_EQ(received(716), std::vector<std::string>{""}) << "the list is asked with an empty body";

    const Seen& board = seen["play-killjunk-board.png"];
    EXPECT_TRUE(board.board);
    EXPECT_EQ(board.rows, 2u);
    EXPECT_TRUE(board.closedShowsInfo);
    EXPECT_TRUE(board.openKillUsable);
    // Bodies are compared as hex text. Integers are little-endian, so 0c000000 is target id 12.
    EXPECT_EQ(received(565), std::vector<std::string>{"0c000000"});
    EXPECT_TRUE(seen["play-killjunk-price.png"].board) << "the board stays open while the price is asked";
    // The type comes before the id: first type 1 with id 12 for the paid kill, then type 0 with id
    // 12 for go. The vector's order also proves that the kill was sent first.
    EXPECT_EQ(received(715), (std::vector<std::string>{"010000000c000000", "000000000c000000"}));

    const Seen& room = seen["play-killjunk-room.png"];
    EXPECT_FALSE(room.board) << "go closes the board";
    EXPECT_EQ(room.roomType, RoomVO::KILL_ACTION);
    EXPECT_TRUE(room.tip);
    EXPECT_EQ(room.time, "07:05:00");
    EXPECT_TRUE(room.tomorrow);
    EXPECT_TRUE(room.tipOnTop) << "above the room that came after it";
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
