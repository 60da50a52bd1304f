/*
 * Builds mount levels and mount weapon upgrades from two tables held in one state. A lookup
 * selects rows and hands them to buildMount or buildUpgrade, which copy the columns into a new
 * record and attach the item named by the row's itemId. The builders do not test the row, so
 * lookups by id do that first.
 */
#include "xmlUtils/MountXmlUtild.h"

#include "VO/CataloguesSeam.h"
#include "tool/ConfigCache.h"
#include "tool/ConfigNotice.h"
#include "tool/ConfigTool.h"
#include "xmlUtils/CombatValues.h"
#include "xmlUtils/ItemXmlUtil.h"
#include "xmlUtils/KeyedTable.h"

namespace {
struct MountState {
    KeyedTable mounts{"config/mountcfg.txt"};
    KeyedTable upgrades{"config/mountwaponupgradecfg.txt"};
};

MountState& state() { return ConfigCache::state<MountState>(); }

MountVoPtr buildMount(const TxtRow& row) {
    auto vo = std::make_shared<MountVo>();
    vo->id = row.integer("id");
    vo->name = row.text("name");
    vo->elementNum = row.integer("elementNum");
    vo->modelId = row.integer("modelId");
    vo->nextId = row.integer("nextId");
    vo->itemId = row.integer("itemId");
    // Reads vo->itemId, so that field has to be filled before this call.
    vo->itemVo = ItemXmlUtil::createItemById(vo->itemId, -1, false);
    vo->luckValue = row.integer("luckValue");
    vo->moeny = row.integer("moeny");
    vo->mountSkillId = row.text("mountSkillId");
    // Runs before hp is assigned, so the row's hp column has the last word on that field.
    readCombatValues(*vo, row);
    vo->hp = row.integer("hp");
    vo->itemNum = row.integer("itemNum");
    // Kept as text. This table's column begins with a capital S, while the upgrade table below
    // uses successRate.
    vo->SuccessRate = row.text("SuccessRate");
    vo->lineBg = row.integer("lineBg");
    vo->quality = row.integer("quality");
    return vo;
}

MountWaponupGradeVoPtr buildUpgrade(const TxtRow& row) {
    auto vo = std::make_shared<MountWaponupGradeVo>();
    vo->id = row.integer("id");
    vo->nextId = row.integer("nextId");
    vo->configType = row.integer("configType");
    vo->name = row.text("name");
    vo->picId = row.integer("picId");
    vo->level = row.integer("level");
    vo->mAttack = row.integer("mAttack");
    vo->tAttack = row.integer("tAttack");
    vo->sAttack = row.integer("sAttack");
    vo->moeny = row.integer("moeny");
    vo->itemId = row.integer("itemId");
    vo->itemVo = ItemXmlUtil::createItemById(vo->itemId, -1, false);
    vo->itemNum = row.integer("itemNum");
    vo->luckValue = row.integer("luckValue");
    vo->successRate = row.text("successRate");
    vo->vocationId = row.integer("vocationId");
    return vo;
}
}  // namespace

std::vector<MountVoPtr> MountXmlUtild::getAllMountInfo() {
    std::vector<MountVoPtr> mounts;
    for (TxtRow row : state().mounts.table()) mounts.push_back(buildMount(row));
    return mounts;
}

MountVoPtr MountXmlUtild::getMountInfoById(int32_t id) {
    // The key is unsigned, so a negative id is converted: -1 is searched as 4294967295. A miss
    // stays silent here, whereas getNameById reports it.
    const TxtRow row = state().mounts.find(static_cast<uint32_t>(id));
    return row ? buildMount(row) : nullptr;
}

std::string MountXmlUtild::getNameById(int32_t id) {
    const TxtRow row = state().mounts.find(static_cast<uint32_t>(id));
    if (!row) {
        ConfigNotice::missId(id, "的坐骑");
        return {};
    }
    return row.text("name");
}

std::vector<MountWaponupGradeVoPtr> MountXmlUtild::getMontWaponUpgradesByVocationId(int32_t configType,
                                                                                    int32_t vocationId) {
    std::vector<MountWaponupGradeVoPtr> chain;
    for (TxtRow row :
         ConfigTool::getAllVO(state().upgrades.table(), {{"configType", configType}, {"vocationId", vocationId}})) {
        chain.push_back(buildUpgrade(row));
    }
    return chain;
}

// Implements the Catalogues entry point for mount names by forwarding, so an unknown id sends the
// same notice and gives an empty name.
std::string Catalogues::mountName(int32_t id) { return MountXmlUtild::getNameById(id); }
