// The ranking board end to end, driven by the input script
// tools/testserver/scenarios/rank.input against rank.json: NPC 1004's
// function 114 opens the board, which asks for the lists once (op 504,
// empty); list 0 shows rows 1 to 6 with the medals and the own rank 3 in
// green; page 3 shows row 13 alone and stays across the tabs; "Tom" on the
// level tab finds his row; its menu's friend entry sends op 313 with
// 03 00 54 6F 6D 00, the whisper opens the chat window on its private tab
// with "/Tom "; a reopening asks nothing and the own row opens no menu.
// Pictures: build/play-rank-*.png.
#include <map>

#include "GameMvc/Mediator/Chat/ChatMobileMediator.h"
#include "GameMvc/Mediator/newScene/NpcBoardMediator.h"
#include "GameMvc/Mediator/rank/RankListBoardMediator.h"
#include "RoadFixture.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "view/comm/HPageBar.h"
#include "view/rank/RankListCells.h"
#include "view/rank/RankListComponent.h"

using namespace boottest;

namespace {

// What the player could see at the moment of one picture. The defaults stand for "not there", so a
// picture the script never took reads as a closed board with no rows and fails the checks on it.
struct Seen {
    bool npcBoard = false, board = false, menu = false, chat = false, ownGreen = false;
    int tab = -1, page = 0, pages = 0, chatTab = -1, requests = 0;
    std::vector<std::string> ranks, players, frames;
    std::string selfRank, chatInput;
};

// Without a slash find_last_of gives npos, and npos + 1 is 0, so a bare file name comes back
// whole.
std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

class RankRoad : public RoadFixture {
protected:
    Seen look() const {
        Seen s;
        if (auto npc = rt::find<NpcBoardMediator>()) s.npcBoard = npc->isStage();
        // Counted before the board is looked at, so the number is right for pictures without the
        // board too. It covers the whole run up to now, not just the current opening.
        s.requests = int(received(504).size());
        auto board = rt::find<RankListBoardMediator>();
        s.board = board && board->isStage();
        if (s.board) {
            s.tab = board->selectedTab();
            s.page = board->pageBar()->currentPage();
            s.pages = board->pageBar()->maxPage();
            s.menu = board->menuShown();
            s.selfRank = board->field("selfRankMc.selfRankText")->text();
            for (const auto& cell : board->list(s.tab)->cells()) {
                if (!cell->visible()) {
                    // A hidden row leaves its mark in ranks only. On page 3 ranks therefore has
                    // six entries while players and frames have one each.
                    s.ranks.push_back("-");
                    continue;
                }
                auto rank = std::dynamic_pointer_cast<rt::TextField>(cell->skin()->getChildByName("rankText"));
                auto player = std::dynamic_pointer_cast<rt::TextField>(cell->skin()->getChildByName("playerText"));
                auto bg = std::dynamic_pointer_cast<rt::MovieClip>(cell->skin()->getChildByName("bg"));
                s.ranks.push_back(rank->text());
                s.players.push_back(player ? player->text() : "");
                s.frames.push_back(bg ? std::to_string(bg->currentFrame()) : "");
                // Set only when the own row is on the shown page. On any other page ownGreen stays
                // false, which then says nothing about the colour.
                if (cell->data() && cell->data()->isSelf)
                    s.ownGreen = rank->getTextFormat(0, 1).color.value_or(0) == 0x1ec31a;
            }
        }
        // Looked up apart from the board, since the whisper's picture is about the chat window.
        if (auto chat = rt::find<ChatMobileMediator>(); chat && chat->isStage()) {
            s.chat = true;
            s.chatTab = chat->currentChannel();
            if (chat->input()) s.chatInput = chat->input()->text();
        }
        return s;
    }
};

TEST_F(RankRoad, TheBoardOpensFromTheMessengerPagesSearchesAndWhispers) {
    startRoad("rank.json");
    std::map<std::string, Seen> seen;
    runScript(
        scenarioScript("rank.input"),
        [&](const std::string& file) {
            // The state is taken at the very step that saves the picture, and the checks read it
            // only after the script has ended. The key is the bare file name, so the folder the
            // script writes to does not matter.
            seen[fileOf(file)] = look();
            platform.renderNow();
            return platform.screen().save(file);
        },
        300);
    // Checked first: if the script stopped early, the later pictures are missing and the checks
    // below would fail only as a result of that.
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";

    EXPECT_TRUE(seen["play-rank-npc.png"].npcBoard) << "NPC 1004's board";
    // The references stay valid while later lookups add entries, because a std::map does not move
    // its elements.
    const Seen& opened = seen["play-rank-board.png"];
    EXPECT_TRUE(opened.board);
    EXPECT_EQ(opened.requests, 1);
    EXPECT_EQ(opened.tab, 0);
    EXPECT_EQ(opened.ranks, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    // Frames 2, 3 and 4 are the medals of the first three ranks, and 1 is the plain row. The own
    // rank 3 thus has both a medal and the green text.
    EXPECT_EQ(opened.frames, (std::vector<std::string>{"2", "3", "4", "1", "1", "1"}));
    EXPECT_TRUE(opened.ownGreen);
    EXPECT_EQ(opened.selfRank, "3");
    const Seen& third = seen["play-rank-page3.png"];
    EXPECT_EQ(third.page, 3);
    EXPECT_EQ(third.pages, 3);
    EXPECT_EQ(third.ranks, (std::vector<std::string>{"13", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(third.players, std::vector<std::string>{"<i>Max</i>"}) << "a name shows as typed";
    const Seen& search = seen["play-rank-search.png"];
    EXPECT_EQ(search.tab, 1);
    EXPECT_EQ(search.players, std::vector<std::string>{"Tom"});
    EXPECT_TRUE(seen["play-rank-menu.png"].menu);
    const Seen& back = seen["play-rank-back.png"];
    EXPECT_EQ(back.tab, 0);
    EXPECT_EQ(back.page, 3) << "the page stays across the tabs";
    const Seen& whisper = seen["play-rank-whisper.png"];
    EXPECT_TRUE(whisper.chat);
    EXPECT_EQ(whisper.chatTab, ChatMobileMediator::PRIVATE_TAB);
    EXPECT_EQ(whisper.chatInput, "/Tom ");
    const Seen& own = seen["play-rank-own.png"];
    EXPECT_TRUE(own.board);
    EXPECT_FALSE(own.menu) << "the own row opens nothing";
    // Still the one request of the first opening, as the count runs over the whole script.
    EXPECT_EQ(own.requests, 1) << "a reopening asks nothing";

    // Bodies are compared as hex text, so one empty string means exactly one request without a
    // body.
    EXPECT_EQ(received(504), std::vector<std::string>{""});
    // The length 3 as a short with its low byte first (0300), the letters of Tom (546f6d) and the
    // closing zero byte.
    EXPECT_EQ(received(313), std::vector<std::string>{"0300546f6d00"});
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
