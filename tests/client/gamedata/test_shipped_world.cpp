/*
 * Follows ids through the sample tables: a test takes ids from raw rows or fixed lists, lets a
 * reader build the object, then looks up the ids that object names with the fixture's helpers or
 * another reader. Where a reader turns a column into a list, the filled entries of the raw column
 * are counted and compared with the length of that list. Notices collected on the way are checked
 * after the test body, so a lookup can fail a test even when its result is not looked at.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "GameDataFixture.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "VO/FuncVO.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralNpc.h"
#include "VO/GeneralTip.h"
#include "VO/GeneralVOPtr.h"
#include "tool/ConfigTool.h"
#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "xmlUtils/ActiveOnlineGiftXmlUtild.h"
#include "xmlUtils/ActiveTaskXmlUtild.h"
#include "xmlUtils/BattleXmlUtild.h"
#include "xmlUtils/BuffInfoXmlUtild.h"
#include "xmlUtils/BuffXmlUtild.h"
#include "xmlUtils/CGXmlUtil.h"
#include "xmlUtils/CityXmlUtild.h"
#include "xmlUtils/CorpsBoosInfoXmlUtild.h"
#include "xmlUtils/EnergyTransformCfgUtild.h"
#include "xmlUtils/FieldXmlUtild.h"
#include "xmlUtils/FightActionEffectXmlUtild.h"
#include "xmlUtils/GateRoomXmlUtild.h"
#include "xmlUtils/InfoXmlUtild.h"
#include "xmlUtils/ItemXmlUtil.h"
#include "xmlUtils/MapPageXmlUtild.h"
#include "xmlUtils/MapSystemXmlUtil.h"
#include "xmlUtils/MeetMorvaneXmlUtild.h"
#include "xmlUtils/MovieActionXmlUtild.h"
#include "xmlUtils/NpcFuncXmlUtild.h"
#include "xmlUtils/SenceNpcXmlUtild.h"
#include "xmlUtils/TaskAramGroupDataXmlUtild.h"
#include "xmlUtils/TaskDataLoopXmlUtild.h"
#include "xmlUtils/TaskDataXmlUtild.h"
#include "xmlUtils/TreasureXmlUtil.h"
#include "xmlUtils/YoungGuideXMLUtil.h"

// The sample world of res/config is coherent: every id one table or script
// names exists where it points, and reading all of it sends no miss notice.
class ShippedWorld : public ShippedRoot {
protected:
    // Runs after a test body even when an ASSERT has ended it early.
    void TearDown() override { EXPECT_EQ(notices.texts(), std::vector<std::string>{}); }

    // The shared pointer from getContent is gone when this returns, so the reference is good only
    // as long as TxtDataToArray itself keeps the table.
    static const TxtTable& rows(const char* file) { return *TxtDataToArray::getContent(file); }
    static bool has(const char* file, int64_t id) {
        // The id is passed as a number, so fields match by value: "012" and " 12" both count as
        // 12, and an empty id field counts as 0.
        return static_cast<bool>(ConfigTool::getOneVO(rows(file), {{"id", id}}));
    }
    static bool isGate(int64_t id) { return has("config/mapgatecfg.txt", id); }
    static bool isCity(int64_t id) { return has("config/citycfg.txt", id); }
    static bool isRoom(int64_t id) { return has("config/gateroomcfg.txt", id); }
    static bool isNpc(int64_t id) { return has("config/sencenpccfg.txt", id); }
    static bool isTask(int64_t id) { return has("config/taskdatacfg.txt", id); }
    // Entries of a compound column that are not empty.
    static size_t entries(std::string_view text, std::string_view separator) {
        if (text.empty()) return 0;
        const auto pieces = StringTool::split(text, separator);
        // "3,,5," counts as 2, so doubled or trailing separators do not make a reader's list look
        // too short.
        return static_cast<size_t>(std::count_if(pieces.begin(), pieces.end(), [](auto& p) { return !p.empty(); }));
    }

    // A new fixture object, and with it a new collector, is made for each test.
    MissNotices notices;
};

TEST_F(ShippedWorld, CitiesAndTheirNpcs) {
    const auto cities = CityXmlUtild::getAllCity();
    ASSERT_EQ(cities.size(), 2u);
    for (const auto& city : cities) {
        EXPECT_FALSE(FieldXmlUtild::createAreaById(city.get()->areaID).empty()) << city->name << " has no fields";
        for (int32_t npc : city->npcId) {
            // The second argument is the scene the NPC stands in, here the city; the gate and room
            // tests pass their own ids.
            auto vo = SenceNpcXmlUtild::createNpcById(npc, city->id);
            ASSERT_TRUE(vo) << city->name << " NPC " << npc;
            EXPECT_GE(tipOf(*vo).sceneTalk.size(), 1u);
        }
    }
    // The tutorial's door on field 3 leads to this city.
    EXPECT_TRUE(CityXmlUtild::createCityById(101011101));
}

TEST_F(ShippedWorld, GateChainHeroGatesAndPages) {
    // Highest page seen in each area. It is complete only after the loop over all gates, so the
    // page checks come after that loop.
    std::map<int32_t, int32_t> lastPage;
    for (TxtRow row : rows("config/mapgatecfg.txt")) {
        auto gate = FieldXmlUtild::createFieldById(row.uinteger("id"));
        ASSERT_TRUE(gate);
        // "-1" stands for no father. Otherwise the note is a comma list: "4,5" needs both gate 4
        // and gate 5 to exist.
        if (gate->fatherNote != "-1") {
            for (const std::string& father : StringTool::split(gate->fatherNote, ","))
                EXPECT_TRUE(isGate(NumberText::toInt(father))) << gate->name << " after " << father;
        }
        // A gate of difficulty 5 is the hero gate of its father. The whole note is read as one
        // number here, so such a gate names a single father.
        if (gate->diffcult == 5) {
            auto normal = FieldXmlUtild::createFieldById(NumberText::toUint(gate->fatherNote));
            ASSERT_TRUE(normal) << gate->name;
            EXPECT_TRUE(normal->hasHero) << normal->name;
            // Looking up the child of that father must lead back here. If two gates of difficulty
            // 5 named the same father, the lookup could return just one of them and the other
            // would fail.
            EXPECT_EQ(FieldXmlUtild::createFieldByFatherID(normal->id)->id, gate->id);
        } else if (gate->hasHero) {
            // The reverse direction: a gate marked hasHero needs a child of difficulty 5. Together
            // with the branch above, adding one side of the pair to the table without the other
            // fails.
            EXPECT_EQ(FieldXmlUtild::createFieldByFatherID(gate->id)->diffcult, 5) << gate->name;
        }
        EXPECT_EQ(gate->item.size(), entries(row.view("item"), ",")) << gate->name << ": an unknown item";
        for (int32_t npc : gate->npcId) EXPECT_TRUE(SenceNpcXmlUtild::createNpcById(npc, gate->id)) << npc;
        // The literal means "no name found", the answer for a page without a name.
        EXPECT_NE(MapPageXmlUtild::getMapPageName(gate->area, gate->page), "没有找到名字") << gate->name;
        // An area starts at 0 in the map, so gates on pages 1, 3 and 2 leave 3 here.
        lastPage[gate->area] = std::max(lastPage[gate->area], gate->page);
    }
    for (const auto& [area, page] : lastPage) {
        EXPECT_EQ(MapPageXmlUtild::getMaxPageByArea(area), static_cast<uint32_t>(page)) << area;
        // No page up to the last may be empty: an area with gates on pages 1 and 3 alone fails at
        // page 2.
        for (int32_t p = 1; p <= page; ++p) EXPECT_FALSE(FieldXmlUtild::createPage(area, p).empty());
    }
    // The tutorial walks fields 1, 2 and 3; the movie's "toNote" leaves for gate 2.
    for (uint32_t id : {1u, 2u, 3u}) EXPECT_EQ(FieldXmlUtild::createFieldById(id)->fatherNote, "-1");
    for (TxtRow row : rows("config/mappage.txt")) {
        EXPECT_EQ(MapPageXmlUtild::getMapPageReward(row.integer("id"), row.integer("page")).size(),
                  entries(row.view("reward"), ","));
    }
    for (const auto& marker : MapSystemXmlUtil::getAllSystem()) EXPECT_TRUE(isGate(marker->nGate)) << marker->id;
    for (TxtRow row : rows("config/treasurecfg.txt")) {
        auto chest = TreasureXmlUtil::createTreasureById(row.uinteger("id"));
        // A box without an item shows its animated look.
        if (chest->propId > 0) {
            EXPECT_TRUE(ItemXmlUtil::createItemById(chest->propId, -1)) << chest->id;
        }
        // A chest needs a prop or a skin from 1 to 17; propId 0 with skinID 18 fails.
        EXPECT_TRUE(chest->propId > 0 || (chest->skinID >= 1 && chest->skinID <= 17)) << chest->id;
    }
}

TEST_F(ShippedWorld, NpcRowsAndFunctions) {
    std::set<std::string> mallTypes;
    // Function arguments are text, so the numeric mall types are turned into text to be compared
    // with them below.
    for (int32_t type : ItemXmlUtil::getMallTitle().second) mallTypes.insert(std::to_string(type));
    for (TxtRow row : rows("config/sencenpccfg.txt")) {
        const int32_t id = row.integer("id");
        const int32_t scene = row.integer("cityId");
        // The cityId column can hold the id of a city, a gate or a room, so the three tables are
        // tried in turn.
        EXPECT_TRUE(isCity(scene) || isGate(scene) || isRoom(scene)) << "NPC " << id << " in scene " << scene;
        auto npc = SenceNpcXmlUtild::createNpcById(id, scene);
        ASSERT_TRUE(npc) << id;
        EXPECT_EQ(npcOf(*npc).funcs.size(), entries(row.view("func"), ",")) << id;
        for (const auto& func : npcOf(*npc).funcs) {
            // The type decides what the first argument means: a store id for 1 and 4, a mall type
            // for 8. at() throws on an empty argument list, which fails the test too.
            if (func->type == 1 || func->type == 4) {
                EXPECT_TRUE(ItemXmlUtil::getStoreDataById(NumberText::toInt(func->args.at(0)))) << func->id;
            }
            if (func->type == 8) {
                EXPECT_TRUE(mallTypes.count(func->args.at(0))) << func->id;
            }
        }
    }
    // Pins the size of the table: adding or removing a function row needs a change here.
    EXPECT_EQ(rows("config/npcfunccfg.txt").size(), 9u);
}

TEST_F(ShippedWorld, TasksPointAtWhatExists) {
    for (TxtRow row : rows("config/taskdatacfg.txt")) {
        auto task = TaskDataXmlUtild::getTaskById(row.integer("id"));
        ASSERT_TRUE(task);
        for (int32_t npc : {task->startNpc, task->endNpc}) {
            // Zero or less stands for none, as it does for nGate and lastTask below.
            if (npc > 0) {
                EXPECT_TRUE(isNpc(npc)) << task->name << " NPC " << npc;
            }
        }
        if (task->nGate > 0) {
            EXPECT_TRUE(isGate(task->nGate)) << task->name;
        }
        if (task->lastTask > 0) {
            EXPECT_TRUE(isTask(task->lastTask)) << task->name;
        }
        EXPECT_FALSE(task->targets.empty()) << task->name;
        for (const auto& target : task->targets) {
            // searchType decides which table searchId points into: 1 for NPCs, 2 for gates, 3 for
            // rooms. For other types the id is not checked.
            switch (target->searchType) {
            case 1: EXPECT_TRUE(isNpc(target->searchId)) << target->name; break;
            case 2: {
                auto gate = FieldXmlUtild::createFieldById(static_cast<uint32_t>(target->searchId));
                ASSERT_TRUE(gate) << target->name;
                // A target with searchGateType 1 needs the hero side of its gate, so the gate has
                // to be marked hasHero.
                if (target->searchGateType == 1) {
                    EXPECT_TRUE(gate->hasHero) << target->name;
                }
                break;
            }
            case 3: EXPECT_TRUE(isRoom(target->searchId)) << target->name; break;
            default: break;
            }
        }
        size_t rewards = 0;
        // With rd1 and rd3 filled, rewards is 2 and the task must hold two awards.
        for (const char* column : {"rd1", "rd2", "rd3", "rd4"}) rewards += row.view(column).empty() ? 0 : 1;
        EXPECT_EQ(task->awards.size(), rewards) << task->name << ": an unknown reward item";
    }
    EXPECT_TRUE(isTask(160100000)) << "the bookmark task";
    EXPECT_TRUE(isTask(160101000)) << "the Morvane event task";
    for (TxtRow row : rows("config/looptaskdatacfg.txt")) {
        // A fresh task is passed in for each row, so awards left over from another row cannot
        // satisfy the check.
        auto task = TaskDataLoopXmlUtild::getLoopTaskAwardById(row.integer("id"), std::make_shared<TaskVO>());
        EXPECT_FALSE(task->awards.empty());
    }
    for (TxtRow row : rows("config/armygrouptaskdatacfg.txt")) {
        // The name must match the header exactly, since integer() gives 0 for a column that is not
        // there.
        const int32_t quality = row.integer("armayGroupQuality");
        auto task = TaskAramGroupDataXmlUtild::getTaskByIdAndQ(row.integer("id"), quality);
        ASSERT_TRUE(task);
        EXPECT_EQ(task->awards.size(), 1u) << task->name;
        EXPECT_GT(TaskAramGroupDataXmlUtild::getMoney(1, quality), 0) << quality;
        EXPECT_GT(TaskAramGroupDataXmlUtild::getMoney(2, quality), 0) << quality;
    }
    for (TxtRow row : rows("config/activetaskcfg.txt")) EXPECT_TRUE(ActiveTaskXmlUtild::getTaskById(row.integer("id")));
    for (TxtRow row : rows("config/activeonlinegiftcfg.txt")) {
        EXPECT_TRUE(ActiveOnlineGiftXmlUtild::getGiftOnlineById(row.integer("id"))->itemVo) << row.view("id");
    }
    // The task dialogs name the ten amounts and show them as currency items.
    for (uint32_t text = 1000; text <= 1009; ++text) EXPECT_NE(InfoXmlUtild::getClientInfo(text), "") << text;
    for (int32_t item = 145402401; item <= 145402408; ++item) EXPECT_TRUE(ItemXmlUtil::createItemById(item, 1));
    EXPECT_NE(InfoXmlUtild::getClientInfo(454), "");
}

TEST_F(ShippedWorld, RoomsAndEventModes) {
    std::set<int32_t> roomIds;
    for (TxtRow row : rows("config/gateroomcfg.txt")) {
        // A lookup by id gives one room, so a second row with the same id could not be reached
        // through it.
        EXPECT_TRUE(roomIds.insert(row.integer("id")).second) << "room " << row.view("id") << " is listed twice";
        auto room = GateRoomXmlUtild::getRoomDataById(row.integer("id"));
        ASSERT_TRUE(room);
        auto gate = FieldXmlUtild::createFieldById(static_cast<uint32_t>(room->gateId));
        ASSERT_TRUE(gate) << room->name;
        EXPECT_FALSE(room->doors.empty()) << room->name;
        for (int32_t npc : room->npcIds) EXPECT_TRUE(SenceNpcXmlUtild::createNpcById(npc, room->id)) << npc;
    }
    // A treasure that holds a prop shows the prop's ground picture.
    for (TxtRow row : rows("config/treasurecfg.txt")) {
        const int32_t prop = row.integer("propId");
        if (prop <= 0) continue;
        // The file is named after the prop's id, so a new prop in this column needs its picture
        // added as well.
        const std::string picture = "/res/assets/image/collect/" + std::to_string(prop) + ".p";
        EXPECT_TRUE(std::filesystem::is_regular_file(std::string(GAME_SOURCE_DIR) + picture)) << row.view("id");
    }
    // The questions the rooms ask before a player leaves a mode early.
    for (uint32_t text : {862u, 865u, 874u, 8125u, 8238u, 10009u})
        EXPECT_NE(InfoXmlUtild::getClientInfo(text), "") << text;
    for (int32_t id : {1, 2, 3}) EXPECT_TRUE(CorpsBoosInfoXmlUtild::createVoById(id));
    std::map<int32_t, BattlefieldItemInfoVoPtr> battles;
    // All battles are entered before any link is followed, since a battle may name one that is
    // listed after it.
    for (const auto& battle : BattleXmlUtild::getBattleInfos()) battles[battle->id] = battle;
    for (const auto& [id, battle] : battles) {
        // 0 stands for no next battle. If battle 1 names 2 as next, 2 must name 1 as previous;
        // at() throws for an id not in the map, which also fails the test.
        if (battle->nextId) {
            EXPECT_EQ(battles.at(battle->nextId)->previousId, id);
        }
        // The same check from the other end finds a battle whose previous one points elsewhere or
        // nowhere.
        if (battle->previousId) {
            EXPECT_EQ(battles.at(battle->previousId)->nextId, id);
        }
    }
    for (TxtRow row : rows("config/energytransform.txt")) {
        // Id and level together pick the row, so both are passed.
        auto step = EnergyTransformCfgUtild::createTechnologyVO(row.integer("id"), row.integer("level"));
        ASSERT_TRUE(step);
        EXPECT_TRUE(isGate(step->gateID)) << step->name;
    }
}

TEST_F(ShippedWorld, TutorialMovieAndDialogues) {
    for (uint32_t id : {2u, 3u, 15u, 18u}) {
        EXPECT_FALSE(YoungGuideXMLUtil::getStudyGuideByID(id).empty()) << "guide " << id;
        // The figures a guide brings in have their sheets.
        TaskGuideProxy sequencer;
        // The sequencer is new for each guide, so its urls belong to this guide alone.
        sequencer.startStudyGuide(int32_t(id));
        // The urls come without an extension, so ".p" is added before looking for the file.
        for (const auto& url : sequencer.getUrls()) EXPECT_TRUE(std::filesystem::exists(url + ".p")) << url;
    }
    const auto guide = YoungGuideXMLUtil::getStudyGuideByID(1);
    ASSERT_FALSE(guide.empty());
    // Holds the NPC of the latest step that named one, because a function step may refer to it
    // without repeating the id.
    GeneralVOPtr pointedNpc;
    // Guides 1, 2 and 18 are checked as one run in this order, so a function step early in guide 2
    // can refer to an NPC from guide 1.
    std::vector<YoungGuideVOPtr> steps = guide;
    for (uint32_t id : {2u, 18u})
        for (const auto& step : YoungGuideXMLUtil::getStudyGuideByID(id)) steps.push_back(step);
    for (const auto& step : steps) {
        // The NPC is taken before the function is checked, so a step with both is tested against
        // its own NPC.
        if (step->npcID) {
            pointedNpc = SenceNpcXmlUtild::createNpcById(static_cast<int32_t>(step->npcID), 101011101);
            EXPECT_TRUE(pointedNpc) << step->npcID;
        }
        if (step->funID) {
            ASSERT_TRUE(pointedNpc) << "a function step before any NPC step";
            EXPECT_TRUE(std::any_of(npcOf(*pointedNpc).funcs.begin(), npcOf(*pointedNpc).funcs.end(),
                                    [&](const FuncVOPtr& f) { return f->id == static_cast<int32_t>(step->funID); }))
                << "function " << step->funID << " is not on NPC " << coreOf(*pointedNpc).id;
        }
        if (step->noteID) {
            EXPECT_TRUE(isCity(step->noteID) || isGate(step->noteID)) << step->noteID;
        }
        // front() needs a list with at least one entry; an empty first entry stands for no task.
        if (!step->taskID.front().empty()) {
            EXPECT_TRUE(isTask(NumberText::toInt(step->taskID.front())));
        }
        if (step->movieID > 0) {
            EXPECT_FALSE(MovieActionXmlUtild::getActionById(step->movieID).empty());
        }
    }
    EXPECT_TRUE(guide.back()->funID) << "the guide ends at the quartermaster's store";

    // Ids of the figures in the movie. Steps of type move, talk and frame use index as one of
    // these ids; for other types it is not compared.
    std::set<int32_t> roles;
    for (const auto& role : MovieActionXmlUtild::getRolesById(1)) roles.insert(coreOf(*role).id);
    for (const auto& step : MovieActionXmlUtild::getActionById(1)) {
        if (step->type == "move" || step->type == "talk" || step->type == "frame") {
            EXPECT_TRUE(roles.count(step->index)) << step->type << " of role " << step->index;
        }
    }
    EXPECT_EQ(MovieActionXmlUtild::getSenceById(1), -1) << "played on the city's background";

    EXPECT_FALSE(CGXmlUtil::getCgTalkByID(1).empty());
    EXPECT_TRUE(CGXmlUtil::getCgDescByID(2));
    EXPECT_TRUE(CGXmlUtil::getCgDescByID(21)) << "the movie player's arrow caption";
    EXPECT_EQ(MeetMorvaneXmlUtild::getTotalSay().size(), 4u);
    // The set drops the order, so the choices may be listed in any order as long as their indexes
    // are 1 to 4.
    std::set<int32_t> choices;
    for (const auto& choice : MeetMorvaneXmlUtild::getChooseInfo()) choices.insert(choice->index);
    EXPECT_EQ(choices, (std::set<int32_t>{1, 2, 3, 4}));
    EXPECT_TRUE(MeetMorvaneXmlUtild::getTalkObj());
}

TEST_F(ShippedWorld, FightDisplay) {
    for (TxtRow row : rows("config/npccfg.txt")) {
        const uint32_t skin = row.uinteger("skinID");
        // Has to come before the effect lookup, since the skin of a template need not have an
        // attack effect.
        if (row.integer("id") >= 30000) continue;  // NPC templates do not fight
        EXPECT_FALSE(FightActionEffectXmlUtild::createFightAttackEffect(skin).empty()) << skin;
    }
    for (uint32_t vocation = 1; vocation <= 5; ++vocation) {
        EXPECT_EQ(FightActionEffectXmlUtild::createMountFightAttackEffect(vocation, 1, 1).size(), 2u) << vocation;
    }
    for (uint32_t buff = 1; buff <= 6; ++buff) EXPECT_TRUE(BuffXmlUtild::createBuffById(buff)) << buff;
    const auto attributes = StringTool::split(InfoXmlUtild::getClientInfo(4001), ",");
    for (TxtRow row : rows("config/worldbuffcfg.txt")) {
        auto buff = BuffInfoXmlUtild::createBuffById(row.uinteger("id"));
        ASSERT_TRUE(buff);
        // The bound includes the size of the list: with five attributes in text 4001, 5 passes and
        // 6 fails.
        EXPECT_LE(buff->affectAttri, static_cast<int32_t>(attributes.size())) << buff->name;
    }
}
