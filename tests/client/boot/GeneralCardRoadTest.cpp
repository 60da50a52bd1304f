// The general card, the intelligence books, a talent and another player's
// card end to end against the test server's demo scenario, driven by an
// input script: from the team board's training tab the own row's button
// opens the rank board, where a tap on 隆美尔's portrait (rank 2, above the
// player's) opens the general card with his recruit conditions; 新兵 is
// recruited (op 287); a talent opens (op 374, answered by op 373); on the
// intelligence tab 巴顿's first book is studied (op 299) and its bar grows;
// then 布莱德利's card arrives (op 321). Pictures: general-card-road-card.png
// and general-card-road-books.png in the build folder.

#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameMvc/Mediator/General/MilitaryRankMediator.h"
#include "GameMvc/Mediator/General/PlayGeneralListInfoMediator.h"
#include "GameMvc/Mediator/department/hometown/GeneralHometownMediator.h"
#include "GameMvc/Mediator/department/hometown/HometownIntelligenceMediator.h"
#include "GameMvc/Mediator/department/talent/TalentMediator.h"
#include "GameMvc/Proxy/General/MilitaryRankProxy.h"
#include "GameMvc/Proxy/General/PlayGeneralInfoProxy.h"
#include "GameMvc/Proxy/department/TalentProxy.h"
#include "RoadFixture.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralGear.h"
#include "rt/text/TextField.h"
#include "view/General/GeneralView.h"
#include "view/Tab/TabBar.h"
#include "view/ToolTip/GeneralToolTip.h"
#include "view/department/hometown/TeamListCell.h"
#include "view/department/talent/TalentCell.h"
#include "view/hometown/IntelligenceCell.h"
#include "view/layout/VList.h"
#include "view/militaryRank/MilitaryRankCell.h"
#include "view/militaryRank/MilitaryRankGeneralCell.h"

using namespace boottest;

namespace {

const std::string kCardShot = std::string(GAME_BINARY_DIR) + "/general-card-road-card.png";
const std::string kBooksShot = std::string(GAME_BINARY_DIR) + "/general-card-road-books.png";

class GeneralCardRoad : public RoadFixture {};

TEST_F(GeneralCardRoad, RankCardRecruitTalentBooksAndAnotherPlayersCard) {
    startRoad("demo.json");

    runScript("waitfor 60000 entered the city\nwait 3000\ntap name teamBtn\nwait 2500\n", shots(), 90);
    auto team = rt::find<GeneralHometownMediator>();
    ASSERT_TRUE(team && team->isStage());
    ASSERT_TRUE(team->menuTabBar);
    runScript(tapAt(*team->menuTabBar->getBar(GeneralHometownMediator::TAB_TRAIN)) + "wait 800\n", shots(), 20);
    const auto roster = team->rows();
    ASSERT_FALSE(roster.empty());
    ASSERT_TRUE(roster[0]->btn() && roster[0]->btn()->visible()) << "the own row's button";

    // The rank board; 隆美尔 is offered at rank 2, above the player's rank 1.
    runScript(tapAt(*roster[0]->btn()) + "wait 2500\n", shots(), 30);
    auto board = rt::find<MilitaryRankMediator>();
    ASSERT_TRUE(board && board->isStage());
    std::shared_ptr<MilitaryRankCell> second;
    for (const auto& cell : board->cells())
        if (cell->rank()->id == 2) second = cell;
    ASSERT_TRUE(second && !second->slots().empty());
    const auto rommel = second->slots()[0];
    ASSERT_TRUE(rommel->data());
    EXPECT_FALSE(rommel->recruitBtn()->visible()) << "no button above the player's rank";

    // Its portrait opens the card: gold, army votes, the rank (red), the item.
    runScript(tapAt(*rommel->portrait()) + "wait 3000\nshot " + kCardShot + "\n", shots(), 30);
    auto* card = GeneralToolTip::instance();
    ASSERT_TRUE(card && card->visible());
    EXPECT_EQ(GeneralToolTip::shownGeneral(), rommel->data());
    const auto conditions = card->text("conditionText");
    ASSERT_TRUE(conditions && conditions->visible());
    const std::string html = conditions->htmlText();
    const std::string text = conditions->text();
    const auto gold = text.find("金条:9000"), votes = text.find("军票:40"), rank = text.find("下士"),
               item = text.find("军令状");
    ASSERT_NE(gold, std::string::npos) << text;
    ASSERT_NE(item, std::string::npos) << text;
    EXPECT_NE(html.find("ff0000"), std::string::npos) << "the rank line is red";
    EXPECT_LT(gold, votes);
    EXPECT_LT(votes, rank);
    EXPECT_LT(rank, item);

    // The next press closes it; 新兵 of rank 1 is recruited at once (op 287).
    auto lowest = board->firstCell();
    ASSERT_TRUE(lowest && !lowest->slots().empty());
    const size_t before = team->rows().size();
    runScript(tapAt(*lowest->slots()[0]->recruitBtn()) + "waitfor 10000 消息头:1d7\nwait 500\n", shots(), 30);
    EXPECT_FALSE(card->visible()) << "the press closed the card";
    EXPECT_EQ(received(287), (std::vector<std::string>{"010000004d040000"}));
    EXPECT_EQ(team->rows().size(), before + 1);

    // A talent: the logo of rank 2 opens the talent board, the guide cell opens (op 374).
    ASSERT_TRUE(second->part("talentLogo")->visible());
    runScript(tapAt(*second->part("talentLogo")) + "wait 2500\n", shots(), 30);
    auto talents = rt::find<TalentMediator>();
    ASSERT_TRUE(talents && talents->isStage());
    auto guide = talents->guideCell();
    ASSERT_TRUE(guide && guide->data());
    runScript(tapAt(*guide->skin()) + "waitfor 10000 消息头:175\nwait 800\n", shots(), 30);
    EXPECT_EQ(received(374), (std::vector<std::string>{"0201"}));
    EXPECT_EQ(guide->data()->status, TalentProxy::OPENED);

    // Back on the team board: the intelligence tab with 巴顿's books.
    rt::Facade::getInstance().send(EventConst::HIDE_UI, std::string(TalentMediator::NAME));
    rt::Facade::getInstance().send(EventConst::HIDE_UI, std::string(MilitaryRankMediator::NAME));
    runScript("wait 800\n", shots(), 10);
    ASSERT_TRUE(team->isStage());
    auto bar = team->menuTabBar->getBar(GeneralHometownMediator::TAB_INTELLIGENCE);
    ASSERT_TRUE(bar && bar->visible()) << "the intelligence feature is open in the demo";
    runScript(tapAt(*bar) + "wait 800\n", shots(), 20);
    std::shared_ptr<TeamListCell> patton;
    for (const auto& row : team->rows())
        if (row->general() && coreOf(*row->general()).id == 1002) patton = row;
    ASSERT_TRUE(patton);
    runScript(tapAt(*patton->skin()) + "wait 800\n", shots(), 20);
    auto books = rt::find<HometownIntelligenceMediator>();
    ASSERT_TRUE(books && books->general() && coreOf(*books->general()).id == 1002);
    const auto first = books->cells()[0];
    ASSERT_TRUE(first->skin()->visible());
    EXPECT_DOUBLE_EQ(first->fraction(), 0.4);
    EXPECT_FALSE(books->cells()[4]->skin()->visible()) << "four books";
    runScript(tapAt(*first->picture()) + "waitfor 10000 消息头:12b\nwait 600\nshot " + kBooksShot + "\n", shots(), 30);
    EXPECT_EQ(received(299), (std::vector<std::string>{"01ea03000071170000"}));
    EXPECT_DOUBLE_EQ(first->fraction(), 0.7) << "the bar grows";
    EXPECT_EQ(gearOf(*books->general()).bookNum, 2);

    // Another player's card (op 321 after the board shows).
    rt::Facade::getInstance().send(PacketConst::CARD_INFO_S, std::string("布莱德利"));
    runScript("waitfor 10000 消息头:141\nwait 2500\n", shots(), 30);
    auto cardBoard = rt::find<PlayGeneralListInfoMediator>();
    ASSERT_TRUE(cardBoard && cardBoard->isStage());
    auto viewed = rt::find<PlayGeneralInfoProxy>();
    ASSERT_TRUE(viewed);
    ASSERT_EQ(viewed->generalArr.size(), 2u);
    EXPECT_TRUE(coreOf(*viewed->generalArr[0]).isPlayer);
    EXPECT_EQ(coreOf(*viewed->generalArr[0]).serverName, "华东二区");
    EXPECT_EQ(cardBoard->currentGvo, viewed->generalArr[0]);
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
