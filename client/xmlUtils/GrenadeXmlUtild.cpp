/*
 * Reads the powder and shell tables of the grenade, and finds rows in two different ways. The two
 * create methods search for the row whose `lv` column equals the level, while the picture and
 * sound getters take the shell row by its position. A miss raises the same notice on either path,
 * but the create methods then return null and the getters a usable default.
 */
#include "xmlUtils/GrenadeXmlUtild.h"

#include <algorithm>

#include "tool/ConfigTool.h"
#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/ConfigNotice.h"
#include "xmlUtils/KeyedTable.h"

namespace {
struct GrenadeState {
    KeyedTable powders{"config/grenadecfg.txt"};
    KeyedTable shells{"config/grenadeshellcfg.txt"};
};

GrenadeState& state() { return ConfigCache::state<GrenadeState>(); }

constexpr std::string_view kWord = "的手雷";

// "desc,img,desc2,isOpen:desc,img,desc2,isOpen"; missing parts are empty.
std::vector<GrenadeEffectVO> parseEffects(std::string_view column) {
    std::vector<GrenadeEffectVO> effects;
    if (column.empty()) return effects;
    for (const std::string& entry : StringTool::split(column, ":")) {
        auto parts = StringTool::split(entry, ",");
        // Pads short entries so that parts[1] to parts[3] can be read: "a,b" becomes "a", "b", "",
        // "". Taking the maximum keeps a longer entry from being cut.
        parts.resize(std::max<size_t>(parts.size(), 4));
        GrenadeEffectVO& effect = effects.emplace_back();
        effect.desc = StringTool::convertToHTML(parts[0]);
        effect.img = parts[1];
        effect.desc2 = StringTool::convertToHTML(parts[2]);
        effect.isOpen = parts[3];
    }
    return effects;
}

// The shell row at position level - 1, or none (with the miss notice).
TxtRow shellAt(uint32_t level) {
    // Level 0 is handled before the subtraction because the level is unsigned and 0 - 1 would wrap
    // to 4294967295. Level 1 reads row 0, so this agrees with createShellByIndex only while the
    // file lists the levels in order from 1 without gaps.
    const TxtRow row = level == 0 ? TxtRow() : state().shells.table().row(level - 1);
    if (!row) ConfigNotice::missLevel(level, kWord);
    return row;
}
}  // namespace

GrenadeVOPtr GrenadeXmlUtild::createPowderByIndex(uint32_t level) {
    const TxtRow row = ConfigTool::getOneVO(state().powders.table(), {{"lv", level}});
    if (!row) {
        ConfigNotice::missLevel(level, kWord);
        return nullptr;
    }
    auto vo = std::make_shared<GrenadeVO>();
    vo->lv = row.uinteger("lv");
    vo->img = row.text("img");
    vo->maxExp = row.uinteger("maxExp");
    const std::string_view hurt = row.view("hurt");
    // Takes the part before the first colon: "120:5" gives 120. Without a colon find returns npos,
    // and substr then keeps the whole text.
    vo->hurt = NumberText::toUint(hurt.substr(0, hurt.find(':')));
    vo->effectID = row.uinteger("effectID");
    vo->probability = row.uinteger("probability");
    vo->addEffectArr = parseEffects(row.view("addEffect"));
    return vo;
}

GrenadeShellVOPtr GrenadeXmlUtild::createShellByIndex(uint32_t level) {
    const TxtRow row = ConfigTool::getOneVO(state().shells.table(), {{"lv", level}});
    if (!row) {
        ConfigNotice::missLevel(level, kWord);
        return nullptr;
    }
    auto vo = std::make_shared<GrenadeShellVO>();
    vo->lv = row.uinteger("lv");
    vo->img = row.text("img");
    vo->maxExp = row.uinteger("maxExp");
    vo->probability = row.uinteger("probability");
    return vo;
}

// An unknown level, 0 included, still raises the notice but answers picture 1; getGrenadeSound
// falls back to "grenade1" in the same way.
uint32_t GrenadeXmlUtild::getGrenadeImg(uint32_t level) {
    const TxtRow row = shellAt(level);
    return row ? row.uinteger("img") : 1;
}

std::string GrenadeXmlUtild::getGrenadeSound(uint32_t level) {
    const TxtRow row = shellAt(level);
    return row ? row.text("sound") : "grenade1";
}

// Counts rows, which equals the highest level only if the levels run from 1 without gaps or
// repeats.
size_t GrenadeXmlUtild::getPowderLength() { return state().powders.table().size(); }

size_t GrenadeXmlUtild::getShellLength() { return state().shells.table().size(); }
