// The corps board of a deputy end to end, driven by the input script
// tools/testserver/scenarios/armygroup-member.input against
// armygroup-member.json: the officer's corps entry opens the board on the
// members page under the header, the applications tab, the menu on a plain
// member and its request (op 2056 04), an applicant's refusal (op 2056 02)
// answered with the player's demotion, which moves the board off the
// applications page, the leave request (op 2056 08), and the
// activity hall's corps battle entry: the board's requests answered, the
// sign-up countdown 3, 2, 1, 0 and the sign-up request (op 693).
// Pictures: build/play-armygroup-member-*.png.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsFightListMediator.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsInfoMediator.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsManagerMediator.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsMemberInfoMediator.h"
#include "NoteRecorder.h"
#include "RoadFixture.h"
#include "rt/text/TextField.h"
#include "view/Corps/CorpsMemberCell.h"
#include "view/comm/ComboList.h"
#include "view/layout/VList.h"

using namespace boottest;

namespace {

struct Seen {
    bool board = false, header = false, menu = false, fightBoard = false;
    int tab = -1, menuEntries = 0;
    std::vector<bool> tabs;
    std::vector<std::string> rows;
};

std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

class ArmyGroupMemberRoad : public RoadFixture {};

TEST_F(ArmyGroupMemberRoad, ADeputyManagesTheCorpsAndSignsUpForTheBattle) {
    startRoad("armygroup-member.json");
    std::map<std::string, Seen> seen;
    std::shared_ptr<testsupport::NoteRecorder> times;
    runScript(
        scenarioScript("armygroup-member.input"),
        [&](const std::string& file) {
            if (!times) {
                times = std::make_shared<testsupport::NoteRecorder>(
                    std::vector<std::string>{EventConst::UPDATE_CORPS_BATTLE_TIME}, "RoadCorpsBattleTimes");
                rt::Facade::getInstance().registerMediator(times);
            }
            Seen s;
            auto board = rt::find<CorpsManagerMediator>();
            s.board = board && board->isStage();
            s.tab = board ? board->selectedTab() : -1;
            for (int i = 0; board && i < 4; ++i) s.tabs.push_back(board->tabShown(i));
            auto header = rt::find<CorpsInfoMediator>();
            s.header = header && header->viewComponent() && header->viewComponent()->visible();
            auto page = rt::find<CorpsMemberInfoMediator>();
            if (page && page->_leftList)
                for (const auto& cell :
                     page->_leftList->cellsFromTop<CorpsMemberCell>([](const auto& c) { return c.visible(); }))
                    s.rows.push_back(cell->nameText ? cell->nameText->text() : "");
            if (page && page->menu.isOpen()) {
                s.menu = true;
                s.menuEntries = int(page->menu.menu->data() ? page->menu.menu->data()->size() : 0);
            }
            auto fight = rt::find<CorpsFightListMediator>();
            s.fightBoard = fight && fight->isStage();
            seen[fileOf(file)] = s;
            platform.renderNow();
            return platform.screen().save(file);
        },
        300);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";

    const Seen& board = seen["play-armygroup-member-board.png"];
    EXPECT_TRUE(board.board);
    EXPECT_EQ(board.tab, CorpsManagerMediator::MEMBERS);
    EXPECT_TRUE(board.header);
    EXPECT_EQ(board.tabs, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(board.rows, (std::vector<std::string>{"铁壁指挥官", "王副官", "李参谋", "", "", "", ""}));
    EXPECT_EQ(seen["play-armygroup-member-recruits.png"].tab, CorpsManagerMediator::RECRUITS);
    const Seen& menu = seen["play-armygroup-member-menu.png"];
    EXPECT_TRUE(menu.menu);
    EXPECT_EQ(menu.menuEntries, 5);
    EXPECT_EQ(seen["play-armygroup-member-recruits2.png"].tab, CorpsManagerMediator::RECRUITS);
    const Seen& demoted = seen["play-armygroup-member-demoted.png"];
    EXPECT_EQ(demoted.tab, CorpsManagerMediator::MEMBERS);
    EXPECT_EQ(demoted.tabs, (std::vector<bool>{true, true, false, true}));
    EXPECT_TRUE(seen["play-armygroup-member-battle.png"].fightBoard);

    // 04 and the name 李参谋; 02 with one name, 赵新兵; 08 alone.
    EXPECT_EQ(received(2056),
              (std::vector<std::string>{"040900e69d8ee58f82e8b08b", "0201000900e8b5b5e696b0e585b5", "08"}));
    EXPECT_EQ(received(696), std::vector<std::string>{""});
    EXPECT_EQ(received(562), std::vector<std::string>{""});
    EXPECT_EQ(received(561), std::vector<std::string>{""});
    EXPECT_EQ(received(693), std::vector<std::string>{""});
    ASSERT_TRUE(times);
    std::vector<int32_t> ticks;
    for (const auto* n : times->named(EventConst::UPDATE_CORPS_BATTLE_TIME))
        if (const int32_t* v = n->body(EventConst::UPDATE_CORPS_BATTLE_TIME)) ticks.push_back(*v);
    EXPECT_EQ(ticks, (std::vector<int32_t>{3, 2, 1, 0}));
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
