/*
 * Finds scene NPCs by id and scene and builds their records, names and portrait frames.
 * createNpcById() and getNpcName() share sceneRows(), but only the first insists on a single row.
 * getNpcImgId() ignores the scene.
 */
#include "xmlUtils/SenceNpcXmlUtild.h"

#include "VO/CataloguesSeam.h"
#include "VO/FuncVO.h"
#include "VO/GeneralVO.h"
#include "tool/ConfigCache.h"
#include "tool/ConfigNotice.h"
#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "xmlUtils/CatalogueTable.h"
#include "xmlUtils/NpcFuncXmlUtild.h"

namespace {
struct SenceNpcState {
    CatalogueTable npcs{"config/sencenpccfg.txt"};
};

CatalogueTable& npcs() { return ConfigCache::state<SenceNpcState>().npcs; }

// With rows of one id in cities 5 and 6, asking for 5 gives one row, while asking for 7 finds none
// and falls back to both.
std::vector<TxtRow> sceneRows(int32_t id, int32_t cityId) {
    auto rows = npcs().all({{"id", id}, {"cityId", cityId}});
    if (rows.empty()) rows = npcs().all({{"id", id}});
    return rows;
}

void missNpc(int32_t id) { ConfigNotice::missId(id, "的NPC"); }
}  // namespace

GeneralVOPtr SenceNpcXmlUtild::createNpcById(int32_t id, int32_t cityId) {
    if (id <= 0) return nullptr;
    const auto rows = sceneRows(id, cityId);
    if (rows.empty()) {
        missNpc(id);
        return nullptr;
    }
    // Several rows leave it open which NPC is meant, so no record is built; getNpcName() takes the
    // first row in the same case.
    if (rows.size() > 1) {
        ConfigNotice::send("配置文件id为" + std::to_string(id) + "的NPC标志编号错误");
        return nullptr;
    }
    const TxtRow& row = rows.front();
    auto npc = std::make_shared<GeneralVO>();
    npc->gtype = 1;
    npc->npcFunImgId = row.integer("funImgId");
    npc->id = id;
    npc->name = row.text("name");
    npc->hImg = row.integer("bIcon");
    npc->x = row.real("posX");
    npc->y = row.real("posY");
    npc->setSkinId(row.integer("skinId"));
    npc->desc = row.text("desc");
    npc->talk = row.text("talk");
    npc->gateId = row.integer("gateId");
    // Menu order follows the column. In "4,0,9" the 0 is dropped in silence, and a 9 without a row
    // is dropped after its own notice.
    for (const std::string& func : StringTool::split(row.view("func"), ",")) {
        if (auto entry = NpcFuncXmlUtild::createFuncById(NumberText::toInt(func))) npc->funcs.push_back(entry);
    }
    npc->sceneTalk = StringTool::split(row.view("sTalk"), "|");
    return npc;
}

std::optional<std::string> SenceNpcXmlUtild::getNpcName(int32_t id, int32_t cityId) {
    if (id <= 0) return std::string();
    const auto rows = sceneRows(id, cityId);
    if (rows.empty()) {
        missNpc(id);
        return std::nullopt;
    }
    return rows.front().text("name");
}

int32_t SenceNpcXmlUtild::getNpcImgId(int32_t id) {
    const TxtRow row = npcs().first({{"id", id}});
    if (!row) return -1;
    static constexpr int32_t portraits[] = {3, 10, 7};
    const int32_t icon = row.integer("bIcon");
    // A bIcon of 10 stands at position 1 and gives frame 2.
    for (int32_t frame = 0; frame < 3; ++frame) {
        if (portraits[frame] == icon) return frame + 1;
    }
    return 0;
}

// Asks with the default scene 0 and turns a missing name into the empty text.
std::string Catalogues::npcName(int32_t npcId) { return SenceNpcXmlUtild::getNpcName(npcId).value_or(""); }
