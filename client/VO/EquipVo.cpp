/*
 * Reads an equipment piece from its item body and derives its fighting value, the vocations that
 * may wear it and its number of open chip holes. The base item part comes first on the wire, then
 * the holes, each of which may nest a whole item record, then the strengthening values.
 */
#include "VO/EquipVo.h"

#include <cmath>

#include "GameLogic/Network/RecvPacket.h"
#include "VO/CataloguesSeam.h"
#include "tool/ClientTextSeam.h"
#include "tool/NumberText.h"

void EquipVo::read(RecvPacket& body) {
    ItemVo::read(body);
    const int32_t holes = body.readByte();
    chipList.clear();
    for (int32_t i = 0; i < holes; ++i) {
        auto hole = std::make_shared<EquipChipVo>();
        hole->index = body.readByte();
        hole->isOpen = body.readBoolean();
        // Read before the test below so that the flag is consumed for closed holes too; a nested
        // record is read only for an open hole with a chip.
        const bool hasChip = body.readBoolean();
        if (hole->isOpen && hasChip) hole->item = ItemVo::readRecord(body);
        chipList.push_back(std::move(hole));
    }
    level = body.readInt();
    starCount = body.readInt();
    nextStarProgress = body.readInt();
    const int32_t superType = body.readInt();
    strengthenValue = body.readInt();
    superAttrActivate = body.readBoolean();
    const int32_t superValue = body.readInt();
    superAttr = {superType, superValue};  // a record read again replaces its pair
}

int32_t EquipVo::FightingValue() const {
    // Each term is rounded on its own: two values of 1 give 2 + 2 = 4, while 2 at once would give
    // 5.
    auto times24 = [](int32_t v) { return static_cast<int32_t>(std::lround(v * 2.4)); };
    int32_t value = soldierMaxNum + 2 * mAttack + 2 * mDefense + tAttack + tDefense + times24(sAttack);
    if (superAttr.size() >= 2) {
        const int32_t t = superAttr[0];
        // An inactive super attribute adds nothing itself, yet its type still selects the weight
        // of strengthenValue. With fewer than two entries in superAttr, neither counts.
        const int32_t v = superAttrActivate ? superAttr[1] : 0;
        if (t == 6) value += times24(strengthenValue) + times24(v);
        else if (t == 1 || t == 2) value += 2 * strengthenValue + 2 * v;
        else value += strengthenValue + v;
    }
    return value;
}

int32_t EquipVo::containProfession(int32_t vocationId) const {
    if (profession.empty()) return 0;
    if (profession.size() == 1 && profession[0] == "6") return 1;
    const std::string wanted = std::to_string(vocationId);
    for (const std::string& entry : profession) {
        // A match returns the list's length, not a position: vocation 3 in {"1", "3"} gives 2. Ids
        // are compared as text, so "03" would not match 3.
        if (entry == wanted) return static_cast<int32_t>(profession.size());
    }
    return 0;
}

std::string EquipVo::getProfessionStr() const {
    if (profession.empty()) return "";
    // Five entries give one fixed text whichever ids they are; other lists are joined with commas,
    // and an id without a name leaves an empty place between them.
    if (profession.size() == 5) return ClientText::get(3533);
    if (profession.size() == 1 && profession[0] == "6") return ClientText::get(3536);
    std::string out;
    for (size_t i = 0; i < profession.size(); ++i) {
        if (i) out += ",";
        out += Catalogues::professionName(NumberText::toUint(profession[i])).value_or("");
    }
    return out;
}

int32_t EquipVo::getChipHasOpenHoleCount() const {
    int32_t open = 0;
    // Null holes are skipped, and an open hole counts with or without a chip.
    for (const auto& hole : chipList) open += hole && hole->isOpen ? 1 : 0;
    return open;
}
