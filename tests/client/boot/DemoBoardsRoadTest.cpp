// Every board the HUD, the menu bar, its fold-out, the activity hall and the
// city's NPCs open, in the default scenario, tapped open as a player would:
// each must show what its feature fills from the server (its list, grid or
// fields), not an empty frame. One row per board: the board, the taps that
// open it, and the part that must be filled. Escape closes the boards
// between the rows. Pictures: demo-board-<row>.png in the build folder.

#include <functional>
#include <string>
#include <vector>

#include "CityNpcTap.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsListMediator.h"
#include "GameMvc/Mediator/Chat/ChatMobileMediator.h"
#include "GameMvc/Mediator/General/MilitaryRankMediator.h"
#include "GameMvc/Mediator/Item/BackpackMediator.h"
#include "GameMvc/Mediator/Mall/MallMediator.h"
#include "GameMvc/Mediator/Poker/CollectionPokerMediator.h"
#include "GameMvc/Mediator/Vip/VipExperienceMediator.h"
#include "GameMvc/Mediator/challenge/ChallengeBoardMediator.h"
#include "GameMvc/Mediator/department/EnergyTransformMediator.h"
#include "GameMvc/Mediator/department/GrenadeDisplayMediator.h"
#include "GameMvc/Mediator/department/GrenadeMediator.h"
#include "GameMvc/Mediator/department/GrenadePowderMediator.h"
#include "GameMvc/Mediator/department/TechnologyMediator.h"
#include "GameMvc/Mediator/department/hometown/GeneralHometownMediator.h"
#include "GameMvc/Mediator/department/talent/TalentMediator.h"
#include "GameMvc/Mediator/email/ReadEmailMediator.h"
#include "GameMvc/Mediator/exchangeExploit/ExchangeExploitBoardMediator.h"
#include "GameMvc/Mediator/exchangeExploit/ExchangeExploitCell.h"
#include "GameMvc/Mediator/gift/ActivitieManagerMeidator.h"
#include "GameMvc/Mediator/gift/ActivitieMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/mount/MountInfoMediator.h"
#include "GameMvc/Mediator/mount/MountManagerMediator.h"
#include "GameMvc/Mediator/rank/RankListBoardMediator.h"
#include "GameMvc/Mediator/social/SocialMobileMediator1.h"
#include "GameMvc/Mediator/task/TaskBoardMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/ActiveAwardMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/ActivityMainBoardMediator.h"
#include "GameMvc/Mediator/zippo/ZippoMediator.h"
#include "GameMvc/Proxy/Mall/MallProxy.h"
#include "GameMvc/Proxy/Mount/MountProxy.h"
#include "GameMvc/Proxy/challenge/ChallengeProxy.h"
#include "GameMvc/Proxy/department/GrenadeProxy.h"
#include "GameMvc/Proxy/department/TechnologyProxy.h"
#include "GameMvc/Proxy/email/EmailProxy.h"
#include "GameMvc/Proxy/social/SocialProxy.h"
#include "GameMvc/Proxy/zippo/ZippoProxy.h"
#include "RoadFixture.h"
#include "VO/Poker/CollectionPokerVO.h"
#include "rt/text/TextField.h"
#include "tool/bitmap/BitmapText.h"
#include "view/Item/ItemView.h"
#include "view/Mall/MallItemView.h"
#include "view/Poker/CollectionPoker.h"
#include "view/Poker/CollectionPokerListCell.h"
#include "view/Tab/TabBar.h"
#include "view/department/hometown/TeamListCell.h"
#include "view/department/talent/TalentCell.h"
#include "view/layout/VList.h"
#include "view/militaryRank/MilitaryRankCell.h"
#include "view/rank/RankListComponent.h"
#include "view/task/TaskBoardItemCell.h"
#include "view/technology/TechnologyItem.h"

using namespace boottest;

namespace {

// Walks one running client through a table of boards: for each row of cases() the test runs the
// taps, takes a picture and asks the row's check what is missing. A check answers with a text,
// empty when the board is filled, so a failure can name the parts that are not. Checks look boards
// up on the stage and also read the proxies, which separates data that has not come from a board
// that has not opened. The rows share the same session, so each starts from what the close steps
// at the loop's end leave on the stage.
const std::string kShots = std::string(GAME_BINARY_DIR) + "/demo-board-";

// What a board leaves empty: "" when every part the server fills shows.
class DemoBoardsRoad;
using Empty = std::function<std::string(DemoBoardsRoad&)>;

// The text ends in "; " so that answers can be joined with +: a missing board and a present mount
// give "the board; ", and two filled parts give "", which is what the test compares with.
std::string unless(bool filled, const std::string& what) { return filled ? "" : what + "; "; }

// A null list counts as zero rows, so a caller can compare with > 0 directly. The object that owns
// the list must still be checked before its list is asked for.
size_t rowsOf(const VList* list) { return list ? list->dataProvider().size() : 0; }

// The test calls open, takes the picture, then calls empty. open returns void because gtest's
// ASSERT macros need that; empty returns its text and therefore reports through it instead of
// asserting.
struct BoardCase {
    // Names the file, so it must be unique in the table: "mall" gives demo-board-mall.png, and a
    // second row with that key would write over it.
    const char* key;   // the picture's name
    const char* path;  // the taps that open the board, as the player makes them
    std::function<void(DemoBoardsRoad&)> open;
    // Runs even when an ASSERT in open failed, because the loop does not stop there. A check must
    // therefore cope with a board that is not on the stage.
    Empty empty;
};

class DemoBoardsRoad : public RoadFixture {
protected:
    // Scripts are joined from pieces, so each command in a piece ends with its own newline; a
    // missing one would run two commands together.
    void play(const std::string& script) { runScript(script, shots(), 60); }
    // A tap on a menu bar button, through the fold-out while it is folded.
    void foldOut(const std::shared_ptr<rt::DisplayObject>& button) {
        // The mediator is looked up to prove that the menu bar exists before the script taps
        // growUpBtn by name.
        auto bar = rt::find<RightBottomMediator>();
        ASSERT_TRUE(bar && button);
        // A button that is hidden or off the stage counts as folded away. One that already shows
        // is tapped directly, without touching the fold-out.
        if (!button->visible() || !button->stage()) play("tap name growUpBtn\nwait 1000\n");
        // Asked again after the unfolding, so a fold-out that did not open is reported here and
        // not later as an empty board.
        ASSERT_TRUE(button->visible() && button->stage()) << "the fold-out shows the button";
        // tapAt is called after the unfolding script has run, so it works on the button as it now
        // stands.
        play(tapAt(*button) + "wait 2500\n");
    }
    // A tap on an activity hall button, through the all-activities button.
    void hall(ActivityItemPtr TopMediator::*button) {
        // The button comes as a pointer to member because the TopMediator it belongs to is looked
        // up after the hall has been opened; the caller can name the button without having the
        // object yet.
        auto hud = rt::find<MainUIMediator>();
        ASSERT_TRUE(hud && hud->activityAllBtn && hud->activityAllBtn->visible());
        play(tapAt(*hud->activityAllBtn) + "wait 1500\n");
        auto top = rt::find<TopMediator>();
        // Gives null both when the hall did not open and when it has no such button; the next
        // check reports either case.
        const ActivityItemPtr shown = top ? (*top).*button : nullptr;
        ASSERT_TRUE(shown && shown->visible()) << "the hall shows the button";
        play(tapAt(*shown) + "wait 2500\n");
    }
    // The NPC's function board, then the function's entry.
    void npcFunction(int32_t npcId, int32_t function) {
        // The fixture's play is handed over as a callback, so the taps that openNpcFunction makes
        // run through the same script runner as the others.
        openNpcFunction(*platform.stage(), npcId, function, [this](const std::string& s) { play(s); });
    }
    // The bar at the index is dereferenced unchecked, so the caller must pass a tab that exists.
    void tapTab(const TabBar& tabs, int index) { play(tapAt(*tabs.getBar(index)) + "wait 800\n"); }
    // The boards, each with its taps and the parts that must be filled.
    std::vector<BoardCase> cases();
};

std::vector<BoardCase> DemoBoardsRoad::cases() {
    auto bar = [] { return rt::find<RightBottomMediator>(); };
    auto hud = [] { return rt::find<MainUIMediator>(); };
    return {
        {"team", "menu bar > team", [&](DemoBoardsRoad&) { play(tapAt(*bar()->teamBtn) + "wait 2500\n"); },
         [](DemoBoardsRoad&) {
             // At least four rows, the commander and three generals; a longer team passes too.
             auto team = boardOnStage<GeneralHometownMediator>();
             return unless(team && team->rows().size() >= 4, "the commander and his three generals");
         }},
        {"ranks", "menu bar > military ranks",
         [&](DemoBoardsRoad&) { play(tapAt(*bar()->militaryBtn) + "wait 2500\n"); },
         [](DemoBoardsRoad&) {
             auto ranks = boardOnStage<MilitaryRankMediator>();
             return unless(ranks && !ranks->cells().empty(), "the rank ladder");
         }},
        {"talents", "menu bar > talents", [&](DemoBoardsRoad&) { play(tapAt(*bar()->talentBtn) + "wait 2500\n"); },
         [](DemoBoardsRoad&) {
             auto talents = boardOnStage<TalentMediator>();
             // One cell stands for the page: the guide cell must exist and carry data. The other
             // talents are not looked at.
             return unless(talents && talents->guideCell() && talents->guideCell()->data(), "the talents");
         }},
        {"bag", "menu bar > bag", [&](DemoBoardsRoad&) { play(tapAt(*bar()->backBtn) + "wait 2500\n"); },
         [](DemoBoardsRoad&) {
             auto bag = boardOnStage<BackpackMediator>();
             size_t items = 0;
             // Counts cells that hold an item, not cells: a grid of many slots with four stacks in
             // it gives 4 and fails the check for 5.
             if (bag)
                 for (const auto& cell : bag->itemCells()) items += cell && cell->itemVo() ? 1 : 0;
             return unless(items >= 5, "the five stacks of the bag");
         }},
        {"technology", "fold-out > technology", [&](DemoBoardsRoad&) { foldOut(bar()->techBtn); },
         [](DemoBoardsRoad&) {
             auto tab = rt::find<EnergyTransformMediator>();
             auto techs = rt::find<TechnologyProxy>();
             // The proxy shows whether the data arrived and the tab whether it was drawn, so the
             // answer tells these two failures apart. hasComponent() is asked before the items are
             // read, and the first item and the first text stand for the rest.
             return unless(boardOnStage<TechnologyMediator>() != nullptr, "the board") +
                    unless(techs && !techs->technologies().empty(), "the studied technologies") +
                    unless(tab && tab->hasComponent() && tab->techItems()[0] && tab->techItems()[0]->visible(),
                           "the study items") +
                    unless(tab && tab->texts[0] && !tab->texts[0]->text().empty(), "the progress");
         }},
        {"tasks-accepted", "menu bar > tasks, each type",
         [&](DemoBoardsRoad&) { play(tapAt(*bar()->taskBtn) + "wait 2500\n"); },
         [](DemoBoardsRoad& road) {
             auto board = boardOnStage<TaskBoardMediator>();
             if (!board) return std::string("the board");
             std::string out;
             // Each slot's tab is tapped and the rows are read again after it. The answers add up,
             // so empty slots 1 and 3 are both named in one failure.
             for (const int slot : {0, 1, 3}) {
                 road.play(tapAt(*board->part("typeTab" + std::to_string(slot))) + "wait 500\n");
                 out += unless(!board->rows().empty(), "accepted tasks of slot " + std::to_string(slot));
             }
             return out;
         }},
        {"tasks-acceptable", "menu bar > tasks > acceptable",
         [&](DemoBoardsRoad&) {
             play(tapAt(*bar()->taskBtn) + "wait 2500\n");
             // The board is looked up after the tap that opens it; the assert leaves this lambda
             // before a missing tab bar would be used.
             auto board = boardOnStage<TaskBoardMediator>();
             ASSERT_TRUE(board && board->menuTabBar);
             tapTab(*board->menuTabBar, 1);
         },
         [](DemoBoardsRoad&) {
             auto board = boardOnStage<TaskBoardMediator>();
             // The type is checked along with the rows, so that tasks listed under another type
             // cannot pass for acceptable ones when the tab did not switch.
             return unless(board && board->showTaskType() == 1 && !board->rows().empty(), "acceptable tasks");
         }},
        {"corps", "intelligence officer (NPC 1003) > corps", [&](DemoBoardsRoad&) { npcFunction(1003, 8); },
         [](DemoBoardsRoad&) {
             auto list = rt::find<CorpsListMediator>();
             size_t shown = 0;
             if (list && list->hasComponent())
                 for (const auto& row : list->rows()) shown += row.clip && row.clip->visible() ? 1 : 0;
             return unless(shown > 0, "the corps rows");
         }},
        {"chat-friends", "chat panel > friends",
         [&](DemoBoardsRoad&) { play("tap name chatPanel/chatBtn\nwait 2000\ntap name sociaPanel/tab0\nwait 800\n"); },
         [](DemoBoardsRoad&) {
             auto docked = rt::find<SocialMobileMediator1>();
             // The friends are judged by the docked list on screen, which must be unfolded as well
             // as filled; the recent contacts are judged by the proxy's list.
             auto social = rt::find<SocialProxy>();
             return unless(boardOnStage<ChatMobileMediator>() != nullptr, "the chat window") +
                    unless(docked && !docked->folded() && rowsOf(docked->list()) > 0, "the friend rows") +
                    unless(social && !social->getList(SocialProxy::RECENT)->items().empty(), "the recent contacts");
         }},
        {"mall", "the mall icon over the quartermaster, each tab",
         [&](DemoBoardsRoad&) { play(tapAt(*bar()->mallBtn) + "wait 2500\n"); },
         [](DemoBoardsRoad& road) {
             auto mall = boardOnStage<MallMediator>();
             if (!mall || !mall->menuTabBar) return std::string("the board");
             std::string out;
             for (int tab = 0; tab < mall->menuTabBar->tabCount(); ++tab) {
                 // A hidden tab cannot be tapped by a player, so it gets no tap, no picture and no
                 // complaint.
                 if (!mall->menuTabBar->getBar(tab)->visible()) continue;
                 road.tapTab(*mall->menuTabBar, tab);
                 // Each tab has its own picture, such as demo-board-mall-0.png, besides the one
                 // the test takes of the board as it opened.
                 road.play("shot " + kShots + "mall-" + std::to_string(tab) + ".png\n");
                 // The count starts again for each tab and takes cells with data, so rows made of
                 // empty cells count as no goods.
                 size_t goods = 0;
                 for (const auto& row : mall->rows())
                     for (const auto& cell : row->cells()) goods += cell->data() ? 1 : 0;
                 out += unless(goods > 0, "the goods of tab " + std::to_string(tab));
             }
             return out;
         }},
        {"rankings", "messenger (NPC 1004) > rankings, each tab", [&](DemoBoardsRoad&) { npcFunction(1004, 9); },
         [](DemoBoardsRoad& road) {
             auto board = boardOnStage<RankListBoardMediator>();
             if (!board) return std::string("the board");
             std::string out;
             for (int tab = 0; tab < 7; ++tab) {
                 road.play("tap name tabBar/tab" + std::to_string(tab) + "\nwait 800\nshot " + kShots + "rankings-" +
                           std::to_string(tab) + ".png\n");
                 size_t shown = 0;
                 // When the tap did not switch the tab, the list is not read and shown stays 0, so
                 // the tab is reported missing instead of being judged by a list that is not
                 // selected.
                 if (board->selectedTab() == tab)
                     for (const auto& cell : board->list(tab)->cells()) shown += cell->visible() ? 1 : 0;
                 out += unless(shown > 0, "ranking tab " + std::to_string(tab));
             }
             return out;
         }},
        {"grenade", "fold-out > grenade > powder", [&](DemoBoardsRoad&) { foldOut(bar()->grenadeBtn); },
         [](DemoBoardsRoad& road) {
             auto board = boardOnStage<GrenadeMediator>();
             auto display = rt::find<GrenadeDisplayMediator>();
             if (!board) return std::string("the board");
             // Read before the tap below leaves for the powder page. A text of "0" counts as
             // unfilled, just like an empty one.
             std::string out = unless(display && display->hasComponent() && !display->powerDigits->text().empty() &&
                                          display->powerDigits->text() != "0",
                                      "the power");
             road.play("tap name tab1\nwait 1500\nshot " + kShots + "grenade-powder.png\n");
             // Looked up after the tap on tab1, so the page has had its chance to open.
             auto powder = rt::find<GrenadePowderMediator>();
             auto store = rt::find<GrenadeProxy>();
             return out + unless(store && store->powder && store->shell, "the powder and shell rows") +
                    unless(powder && powder->hasComponent() && powder->shownRow(), "the powder page");
         }},
        {"mount", "fold-out > mount", [&](DemoBoardsRoad&) { foldOut(bar()->mountBtn); },
         [](DemoBoardsRoad&) {
             auto mount = rt::find<MountProxy>();
             auto info = rt::find<MountInfoMediator>();
             // Three separate parts: the board on the stage, the mount in the proxy and the label
             // drawn from it. built() is asked before the label is read.
             return unless(boardOnStage<MountManagerMediator>() != nullptr, "the board") +
                    unless(mount && mount->currentMountVo, "the mount") +
                    unless(info && info->built() && info->upLabel && !info->upLabel->text().empty(), "the ride label");
         }},
        {"zippo", "fold-out > zippo", [&](DemoBoardsRoad&) { foldOut(bar()->zippoBtn); },
         [](DemoBoardsRoad&) {
             auto zippo = rt::find<ZippoProxy>();
             return unless(boardOnStage<ZippoMediator>() != nullptr, "the board") +
                    unless(zippo && zippo->currentZippo, "the zippo");
         }},
        {"album", "fold-out > cards", [&](DemoBoardsRoad&) { foldOut(bar()->cardBtn); },
         [](DemoBoardsRoad&) {
             auto album = boardOnStage<CollectionPokerMediator>();
             // A card is owned when it is visible, has data and its number is above zero. A card
             // shown with currentNum 0 belongs to the album but does not count, and rows out of
             // view are left out by the filter.
             size_t owned = 0;
             if (album && album->list)
                 for (const auto& row :
                      album->list->cellsFromTop<CollectionPokerListCell>([](const auto& c) { return c.visible(); }))
                     for (const auto& card : row->cards())
                         owned += card->visible() && card->data() && card->data()->currentNum > 0 ? 1 : 0;
             return unless(album != nullptr, "the board") + unless(owned > 0, "an owned card");
         }},
        {"arena", "activity hall > arena > enter",
         [&](DemoBoardsRoad&) {
             hall(&TopMediator::challengeBtn);
             // The hall's button leads to a page with an enter button of its own; the board the
             // check looks for comes after this second tap.
             play("tap name enter_btn\nwait 2500\n");
         },
         [](DemoBoardsRoad&) {
             auto arena = rt::find<ChallengeProxy>();
             return unless(boardOnStage<ChallengeBoardMediator>() != nullptr, "the board") +
                    unless(arena && !arena->players.empty(), "the challengers") +
                    unless(arena && !arena->reports.empty(), "the reports");
         }},
        {"exchange", "activity hall > exploit exchange",
         [&](DemoBoardsRoad&) { hall(&TopMediator::exchangeExploitBtn); },
         [](DemoBoardsRoad&) {
             auto board = boardOnStage<ExchangeExploitBoardMediator>();
             // Options may be disabled, so the cells are counted by enabled(): a board with all
             // its options closed fails on "an open option" alone.
             size_t open = 0;
             if (board)
                 for (const auto& cell : board->cells) open += cell->enabled() ? 1 : 0;
             return unless(board && board->hasComponent(), "the options") + unless(open > 0, "an open option");
         }},
        {"activity", "HUD > wonderful activity",
         [&](DemoBoardsRoad&) { play(tapAt(*hud()->wonderfulActivityBtn) + "wait 2500\n"); },
         [](DemoBoardsRoad&) {
             auto degree = rt::find<ActiveAwardMediator>();
             return unless(boardOnStage<ActivityMainBoardMediator>() != nullptr, "the board") +
                    unless(degree && !degree->badges().empty(), "the degree tiers");
         }},
        {"welfare", "HUD > welfare", [&](DemoBoardsRoad&) { play(tapAt(*hud()->openWelfareBtn) + "wait 2500\n"); },
         [](DemoBoardsRoad&) {
             auto page = rt::find<ActivitieMediator>();
             return unless(boardOnStage<ActivitieManagerMeidator>() != nullptr, "the board") +
                    unless(page && rowsOf(page->giftList().get()) > 0, "the tiers");
         }},
        {"vip-trial", "HUD > VIP trial", [&](DemoBoardsRoad&) { play(tapAt(*hud()->vipExpBtn) + "wait 2500\n"); },
         [](DemoBoardsRoad&) {
             auto trial = boardOnStage<VipExperienceMediator>();
             // Searches for the digits anywhere in the text, so the wording around them may change
             // but the number may not.
             return unless(trial != nullptr, "the board") +
                    unless(trial && trial->desc && trial->desc->text().find("1800") != std::string::npos,
                           "the trial's length") +
                    unless(trial && trial->yes_btn && trial->yes_btn->visible(), "the take button");
         }},
        {"mail", "prompt row > mail", [&](DemoBoardsRoad&) { play("tap name promptMail\nwait 2500\n"); },
         [](DemoBoardsRoad&) {
             auto board = boardOnStage<ReadEmailMediator>();
             auto mail = rt::find<EmailProxy>();
             return unless(board != nullptr, "the board") + unless(mail && !mail->allEmails.empty(), "the mails");
         }},
    };
}

TEST_F(DemoBoardsRoad, EveryBoardShowsTheDemoAccountsGame) {
    startRoad("demo.json");
    // The rows tap the HUD and the city, so nothing starts until the city has been entered; the
    // further wait gives the screen time to settle.
    play("waitfor 60000 entered the city\nwait 3000\n");
    for (const BoardCase& c : cases()) {
        // Adds the row to each failure raised in this pass, including those from shared helpers
        // such as foldOut() and hall(), which do not know which board they open.
        SCOPED_TRACE(std::string(c.key) + ": " + c.path);
        c.open(*this);
        // Taken before the check, because some checks tap on to other tabs; the picture shows the
        // board as it opened.
        play("wait 500\nshot " + kShots + c.key + ".png\n");
        const std::string empty = c.empty(*this);
        // An EXPECT, so one empty board does not keep the rows after it from being tried.
        EXPECT_EQ(empty, "") << c.key << " (" << c.path << ") shows no " << empty;
        play("key 27 100\nwait 800\n");
        // The chat window is asked for separately after Escape and closed by its own button if it
        // still stands, so that it does not cover the next row's taps.
        if (boardOnStage<ChatMobileMediator>()) play("tap name closeBtn/closeBtn\nwait 800\n");
    }
    // Checked once for the whole walk, so an error in any row fails the test even when the boards
    // were filled.
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
