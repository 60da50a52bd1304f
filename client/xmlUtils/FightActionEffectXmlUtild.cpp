/*
 * Turns the action column of two tables into lists of attack effects. Both single lookups find a
 * row and pass its text to readEffects; the mounted one then scales the positions, and the
 * combined one calls it for two weapon levels and joins the results. A missing row gives an empty
 * list, so a caller needs no null test.
 */
#include "xmlUtils/FightActionEffectXmlUtild.h"

#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "xmlUtils/CatalogueTable.h"
#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/ConfigEntries.h"
#include "xmlUtils/ConfigNotice.h"

namespace {
struct FightEffectState {
    CatalogueTable onFoot{"config/fightactioneffect.txt"};
    CatalogueTable mounted{"config/fightmountactioneffect.txt"};
};

FightEffectState& state() { return ConfigCache::state<FightEffectState>(); }

std::vector<FightAttackEffectVOPtr> readEffects(std::string_view action) {
    std::vector<FightAttackEffectVOPtr> effects;
    // Without this return, an empty text would split into one empty piece and give one effect with
    // an empty id.
    if (action.empty()) return effects;
    for (const std::string& entry : StringTool::split(action, ";")) {
        const auto parts = StringTool::split(entry, ",");
        // A piece past the end reads as empty, so the short entry "hit,10" gives x 10 and y 0
        // without reaching outside the vector.
        auto part = [&](size_t i) {
            return i < parts.size() ? std::string_view(parts[i]) : std::string_view();
        };
        auto effect = std::make_shared<FightAttackEffectVO>();
        effect->id = part(0);
        effect->x = NumberText::toInt(part(1));
        effect->y = NumberText::toInt(part(2));
        effect->frame = NumberText::toUint(part(3));
        effects.push_back(std::move(effect));
    }
    return effects;
}
}  // namespace

std::vector<FightAttackEffectVOPtr> FightActionEffectXmlUtild::createFightAttackEffect(uint32_t skinID) {
    const TxtRow row = state().onFoot.first({{"id", skinID}});
    if (!row) {
        ConfigNotice::missId(skinID, "的b战斗动作特效");
        return {};
    }
    return readEffects(row.view("action"));
}

std::vector<FightAttackEffectVOPtr> FightActionEffectXmlUtild::createMountAttackEffect(uint32_t vocationID,
                                                                                       uint32_t mountID,
                                                                                       uint32_t weaponLevel) {
    const TxtRow row =
        state().mounted.first({{"vocationID", vocationID}, {"weaponID", weaponLevel}, {"mountID", mountID}});
    if (!row) {
        // The vocation and the weapon level written one after the other.
        ConfigNotice::send("在配置文件没有找到id为" + std::to_string(vocationID) +
                           std::to_string(weaponLevel) + "的战斗动作特效");
        return {};
    }
    auto effects = readEffects(row.view("action"));
    for (auto& effect : effects) {
        // The position 15,-7 becomes 13,-5. The effects were just made by readEffects, so scaling
        // them in place does not add up over calls.
        effect->x = ConfigEntries::scaledBy(effect->x, 0.9);
        effect->y = ConfigEntries::scaledBy(effect->y, 0.8);
    }
    return effects;
}

std::vector<FightAttackEffectVOPtr> FightActionEffectXmlUtild::createMountFightAttackEffect(
    uint32_t vocationID, uint32_t mountID, uint32_t weaponLevel) {
    // A miss at one level does not stop the other: its notice goes out and the effects of the
    // other level are still returned.
    auto levelEffects = createMountAttackEffect(vocationID, mountID, weaponLevel);
    // The level-0 effects are already in hand; going on would list them twice.
    if (weaponLevel == 0) return levelEffects;
    auto effects = createMountAttackEffect(vocationID, mountID, 0);
    effects.insert(effects.end(), levelEffects.begin(), levelEffects.end());
    return effects;
}
