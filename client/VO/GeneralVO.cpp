/*
 * Turns general records from the network into figures and gives access to the parts of a figure.
 * Both readers first take the fields the two record forms share into a WireGeneral, then look up
 * the template by its id and write the wire values over it. The full form also carries fight
 * percentages, worn pieces and books, and can fill the player's own record instead of the
 * template's. Values are held in locals until the record has been consumed, so a template in no
 * table still leaves the packet at the next record.
 */
#include "VO/GeneralVO.h"

#include <algorithm>

#include "GameLogic/Network/PacketLists.h"
#include "GameLogic/Network/RecvPacket.h"
#include "VO/CataloguesSeam.h"
#include "VO/ContainerType.h"
#include "VO/EquipVo.h"
#include "VO/GearLimits.h"
#include "VO/IntelligenceVO.h"
#include "VO/PlayerVO.h"
#include "VO/SkillVO.h"
#include "VO/TalentVO.h"
#include "VO/VocationVO.h"
#include "rt/core/Limits.h"
#include "rt/core/Trace.h"
#include "tool/StringTool.h"

// The accessors of the parts live here, where the general is complete: their
// callers know the part they read and nothing of the general.
GeneralCore& coreOf(GeneralVO& general) { return general; }
const GeneralCore& coreOf(const GeneralVO& general) { return general; }
GeneralLook& lookOf(GeneralVO& general) { return general; }
const GeneralLook& lookOf(const GeneralVO& general) { return general; }
GeneralPlace& placeOf(GeneralVO& general) { return general; }
const GeneralPlace& placeOf(const GeneralVO& general) { return general; }
GeneralFight& fightOf(GeneralVO& general) { return general; }
const GeneralFight& fightOf(const GeneralVO& general) { return general; }
GeneralSocial& socialOf(GeneralVO& general) { return general; }
const GeneralSocial& socialOf(const GeneralVO& general) { return general; }
GeneralTip& tipOf(GeneralVO& general) { return general; }
const GeneralTip& tipOf(const GeneralVO& general) { return general; }
GeneralGear& gearOf(GeneralVO& general) { return general; }
const GeneralGear& gearOf(const GeneralVO& general) { return general; }
GeneralRecruit& recruitOf(GeneralVO& general) { return general; }
const GeneralRecruit& recruitOf(const GeneralVO& general) { return general; }
GeneralNpc& npcOf(GeneralVO& general) { return general; }
const GeneralNpc& npcOf(const GeneralVO& general) { return general; }

// List order decides, not the highest minimum. With stored skin 1 and pairs [10, 5], [30, 7],
// level 20 gives 5 and level 40 gives 7; with the pairs swapped, level 40 gives 5.
int32_t GeneralLook::skinIdAt(uint32_t level) const {
    int32_t skin = skinId_;
    for (const auto& [minimumLevel, levelSkinId] : levelSkin) {
        // The level is widened to a signed 64-bit value because comparing int32_t with uint32_t
        // would turn a negative minimum into a huge one, and that pair would not apply.
        if (minimumLevel <= static_cast<int64_t>(level)) skin = levelSkinId;
    }
    return skin;
}

void GeneralLook::copyLook(const GeneralLook& from) {
    quality_ = from.quality_;
    skinId_ = from.skinId_;
    levelSkin = from.levelSkin;
    rImgB = from.rImgB;
    sImg = from.sImg, bImg = from.bImg, aImg = from.aImg, hImg = from.hImg;
}

int32_t skinIdOf(const GeneralVO& general) { return general.skinIdAt(general.lv); }

std::string colorNameOf(const GeneralVO& general) {
    // quality() has already turned a stored 0 into 6, so an unset grade takes the colour of grade
    // 6 and not that of grade 1.
    const std::string open = "<font color='#" + qualityColourText(static_cast<int32_t>(general.quality())) + "'>";
    // Players' names come from the server: shown letter for letter.
    const std::string shown = StringTool::escapeHtml(general.name);
    if (general.isPlayer) return open + "LV:" + std::to_string(general.lv) + "   [ " + shown + " ]</font>";
    return open + shown + "</font>";
}

EquipVoPtr GeneralGear::getEquipByType(int32_t equipType) const {
    for (const auto& equip : equips) {
        // Empty entries are skipped, and the first piece of the type wins when several share it.
        if (equip && equip->equipType == equipType) return equip;
    }
    return nullptr;
}

// Takes out only the first match and hands it to the caller, or null when there is none; the
// pieces behind it move down one place, so positions in the list do not stay valid.
EquipVoPtr GeneralGear::removeEquipByType(int32_t equipType) {
    auto it =
        std::find_if(equips.begin(), equips.end(), [&](const EquipVoPtr& e) { return e && e->equipType == equipType; });
    if (it == equips.end()) return nullptr;
    // Copied before the erase, which destroys the list's own pointer.
    EquipVoPtr equip = *it;
    equips.erase(it);
    return equip;
}

namespace {

// The book records a general carries (its aptitude books: a few), and one
// line for a flood of them or of worn pieces (gearlimits::equipLimit)
// across the generals of a reply and the next.
rt::Limit bookLimit{"general.maxBooks", 32};
packetlists::Flood bookFlood;

// One book record; null for a book the table lacks.
IntelligenceVOPtr readBook(RecvPacket& r) {
    // All six fields are read before the lookup, so a book the table lacks is still consumed whole
    // and the next one starts at the right byte.
    const int32_t bookId = r.readInt();
    const int32_t currentExp = r.readInt();
    const int32_t maxExp = r.readInt();
    const int32_t stepUp = r.readInt();
    const int32_t openLevel = r.readInt();
    const bool isActive = r.readBoolean();
    auto book = Catalogues::createIntelligence(bookId);
    if (!book) return nullptr;
    book->currentExp = currentExp;
    book->maxExp = maxExp;
    book->stepUp = stepUp;
    book->openLevel = openLevel;
    book->isActive = isActive;
    return book;
}

// Fields 1 to 19 of the general record, shared by the full and the tip form.
struct WireGeneral {
    int32_t id = 0, templateId = 0;
    std::string name;
    int32_t lv = 0, currentExp = 0, maxExp = 0, currentHP = 0, maxHP = 0;
    int32_t power = 0, constitution = 0, will = 0, tenacity = 0;
    int32_t vocation = 0, skill = 0;
    int32_t mAttack = 0, mDefense = 0, tAttack = 0, tDefense = 0, sAttack = 0;

    // The order and width of these reads are the wire layout: vocation is a byte among ints, and a
    // changed read would shift every field after it.
    void readHead(RecvPacket& body) {
        id = body.readInt();
        templateId = body.readInt();
        name = body.readUTF();
        lv = body.readInt();
        currentExp = body.readInt();
        maxExp = body.readInt();
        currentHP = body.readInt();
        maxHP = body.readInt();
        power = body.readInt();
        constitution = body.readInt();
        will = body.readInt();
        tenacity = body.readInt();
        vocation = body.readByte();
        skill = body.readInt();
        mAttack = body.readInt();
        mDefense = body.readInt();
        tAttack = body.readInt();
        tDefense = body.readInt();
        sAttack = body.readInt();
    }

    // Overwrites the template's own id and name with those of the record. templateId is not
    // written here; the caller uses it for the lookup.
    void writeHead(GeneralVO& vo) const {
        vo.id = id;
        vo.name = name;
        vo.lv = static_cast<uint32_t>(lv);
        vo.currentExp = static_cast<uint32_t>(currentExp);
        vo.maxExp = static_cast<uint32_t>(maxExp);
        vo.currentHP = currentHP;
        vo.maxHP = maxHP;
        vo.power = power;
        vo.constitution = constitution;
        vo.will = will;
        vo.tenacity = tenacity;
        vo.vocation = Catalogues::createVocation(static_cast<uint32_t>(vocation));
        vo.skill = Catalogues::createSkill(static_cast<uint32_t>(skill));
        vo.mAttack = mAttack;
        vo.mDefense = mDefense;
        vo.tAttack = tAttack;
        vo.tDefense = tDefense;
        vo.sAttack = sAttack;
    }
};
}  // namespace

// Works in two stages: everything is read into locals, then the target is chosen and filled. A
// throw from an item or a missing template therefore leaves the player's record as it was.
GeneralVOPtr GeneralVO::read(RecvPacket& body, const std::shared_ptr<PlayerVO>& player) {
    WireGeneral wire;
    wire.readHead(body);
    int32_t secondary[8];
    for (int32_t& value : secondary) value = body.readInt();
    const int32_t equipEffectType = body.readByte();
    const int32_t equipEffect = body.readByte();

    std::vector<EquipVoPtr> equips;
    const int32_t equipCount = body.readByte();
    for (int32_t i = 0; i < equipCount; ++i) {
        const int32_t slot = body.readByte();
        const int32_t configId = body.readInt();
        // The record carries no kind for worn pieces, so -1 is passed and the id alone must find
        // the item; an id that finds none throws out of this function.
        ItemVoPtr item = ItemVo::readItem(body, -1, configId);
        if (!item) continue;
        // Checked after the item is read, since its body has to leave the packet even when the
        // piece is not kept. With the limit at 32, a record of 40 pieces keeps the first 32 and
        // reads past 8.
        if (equips.size() >= gearlimits::equipLimit.unsignedValue()) {
            bookFlood.passed(body, gearlimits::equipLimit,
                             "a general's record wears more pieces; the rest are left out");
            continue;
        }
        item->containerType = ContainerType::GENERAL;
        item->index = slot;
        // The id may name an item of another class, which the cast answers with null; such an item
        // is traced and dropped, so the list holds equipment only.
        if (auto equip = std::dynamic_pointer_cast<EquipVo>(item)) {
            equips.push_back(std::move(equip));
        } else {
            rt::trace("general", wire.id, "wears item", configId, "which is not equipment; left out");
        }
    }

    // At most general.maxBooks book records are read into books (of the
    // book table); the rest are read past, one line a flood.
    std::vector<IntelligenceVOPtr> intelligences;
    for (auto& book : readList(body, ListCount::Int, bookLimit, "a general's books", bookFlood, &readBook))
        if (book) intelligences.push_back(std::move(book));
    // Stored as sent and not derived from the list, so it can differ from the number of books
    // kept.
    const int32_t bookNum = body.readInt();

    // Looked up only now, with the whole record behind the read position, so returning null does
    // not disturb the records that follow.
    GeneralVOPtr templ = Catalogues::createGeneral(static_cast<uint32_t>(wire.templateId));
    if (!templ) return nullptr;

    GeneralVOPtr result = templ;
    // The player's object stays the same and takes over what the wire does not send, such as sex,
    // pictures and talents; others that hold a pointer to it see the new values.
    if (player) {
        player->sex = templ->sex;
        player->copyLook(*templ);
        // Needs its own line because copyLook leaves rImgS alone.
        player->rImgS = templ->rImgS;
        player->vocation = templ->vocation;
        player->giftInfos = templ->giftInfos;
        player->createId = wire.templateId;
        result = player;
    }

    // Must follow the template copy above, so that the record's values, vocation among them,
    // replace the template's.
    wire.writeHead(*result);
    result->berserkPercent = secondary[0];
    result->kanBerserk = secondary[1];
    result->withstand = secondary[2];
    result->kanWithstand = secondary[3];
    result->dodge = secondary[4];
    result->kanDodge = secondary[5];
    result->fightBackPercent = secondary[6];
    result->kanFightBack = secondary[7];
    result->equipEffectType = equipEffectType;
    result->equipEffect = equipEffect;
    // The lists are replaced, not merged: a piece the player wore before and the record does not
    // name is gone from the gear.
    result->equips = std::move(equips);
    result->intelligences = std::move(intelligences);
    result->bookNum = bookNum;
    return result;
}

// The short form has bookNum directly after the shared head and no gear or percentages, so those
// stay as the template gives them. The player's record is not involved.
GeneralVOPtr GeneralTip::read(RecvPacket& body) {
    WireGeneral wire;
    wire.readHead(body);
    const int32_t bookNum = body.readInt();
    GeneralVOPtr result = Catalogues::createGeneral(static_cast<uint32_t>(wire.templateId));
    if (!result) return nullptr;
    wire.writeHead(*result);
    result->bookNum = bookNum;
    return result;
}
