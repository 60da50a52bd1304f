/*
 * Decodes one fight script from the packet in strict wire order: side blocks with their fighters,
 * then the actions with their effects, buffs and talents, and the background id last. The two
 * variants differ only in the side blocks and in one flag per fighter. Every field is consumed
 * even when its record is dropped, because the format has no markers to find the next record by.
 * Counts are checked against the bytes left before their loops begin.
 */
#include "GameMvc/Command/FightCommand/Net/FightScriptReader.h"

#include "GameLogic/Network/RecvPacket.h"
#include "VO/PlayerVO.h"
#include "xmlUtils/BuffXmlUtild.h"
#include "xmlUtils/GeneralXmlUtild.h"
#include "xmlUtils/SkillXmlUtild.h"

namespace {

using Variant = FightScriptReader::Variant;

// The fewest bytes one record takes on the wire.
constexpr size_t FIGHTER_BYTES = 30;  // two empty texts, seven ints, two bytes, two shorts
constexpr size_t ACTION_BYTES = 15;   // two empty texts, an int and seven bytes
constexpr size_t EFFECT_BYTES = 3;    // a miss: an empty text and the hit flag
constexpr size_t BUFF_BYTES = 5;
constexpr size_t TALENT_BYTES = 4;

// Throws when `count` records of at least `size` bytes cannot follow.
void needRecords(const RecvPacket& p, uint64_t count, size_t size) {
    // The product is taken in 64 bits because counts come from the wire: 2,000,000,000 actions of
    // 15 bytes make 30,000,000,000, more than 32 bits hold. It is a lower bound, so a body that
    // passes can still run out in a later read.
    const uint64_t wanted = count * size;
    if (wanted > p.bytesAvailable()) throw PacketUnderflow(size_t(wanted), p.bytesAvailable(), p.position());
}

// What a side block gives its fighters.
struct SideBlock {
    std::string dir;
    int32_t zippoID = 0;
    int32_t mountId = 0, mountWeaponLv = 0, mountDefenseLv = 0;
};

void setMount(GeneralVO& f, const SideBlock& side) {
    f.mountId = side.mountId;
    f.mountWeaponLv = side.mountWeaponLv;
    f.mountDefenseLv = side.mountDefenseLv;
}

// The fighter records of one side block. In the monster variant the
// fighters whose instance id is `selfId` take the block's mount values, in
// the player variant those whose has-mount flag is set.
void readFighters(RecvPacket& p, Variant variant, const SideBlock& side, const int32_t* selfId,
                  std::vector<GeneralVOPtr>& out) {
    const uint32_t count = p.readUnsignedByte();
    // Player records carry one more byte, the has-mount flag. Two fighters therefore need at least
    // 62 bytes in that variant and 60 in the monster variant.
    needRecords(p, count, FIGHTER_BYTES + (variant == Variant::Players ? 1 : 0));
    for (uint32_t i = 0; i < count; ++i) {
        const std::string key = p.readStr();
        const int32_t id = p.readInt();
        const auto templateId = static_cast<uint32_t>(p.readInt());
        GeneralVOPtr f = GeneralXmlUtild::createGeneralById(templateId);
        if (!f) {
            f = std::make_shared<GeneralVO>();
            f->xmlId = static_cast<int32_t>(templateId);
            f->setSkinId(0);
        }
        // Set after the catalogue lookup, so the name from the wire replaces the one the catalogue
        // gave.
        f->name = p.readStr();
        f->id = id;
        f->index = key;
        // The order of the operands matters: in the monster variant the && stops before the read,
        // so no byte is taken for a flag that variant does not send.
        const bool hasMount = variant == Variant::Players && p.readBoolean();
        f->lv = static_cast<uint32_t>(p.readInt());
        f->currentHP = p.readInt();
        f->maxHP = p.readInt();
        // Seats count from 1 on the wire and from 0 here, so wire seat 1 becomes seatID 0.
        f->seatID = static_cast<uint32_t>(p.readByte() - 1);
        // The byte must still be taken, or the two shorts after it would be read one byte off.
        p.readBoolean();  // not used
        f->currentAngry = p.readShort();
        f->maxAngry = p.readShort();
        f->dir = side.dir;
        // selfId is null in the player variant and when there is no own general; then the flag
        // alone decides.
        if (hasMount || (selfId && id == *selfId)) setMount(*f, side);
        f->zippoID = side.zippoID;
        out.push_back(std::move(f));
    }
}

FightEffectVO readEffect(RecvPacket& p) {
    FightEffectVO e;
    e.index = p.readStr();
    e.isHit = p.readBoolean();
    // A miss ends after its flag. Reading further would eat into the next effect.
    if (e.isHit) {
        e.effectType = p.readUnsignedByte();
        e.effectPoint = p.readInt();
        e.isLive = p.readBoolean();
        e.displayTime = p.readByte();
    }
    return e;
}

FightAttackVO readAction(RecvPacket& p) {
    FightAttackVO a;
    a.index = p.readStr();
    const int32_t skillId = p.readInt();
    // With -1 the action keeps the skill it was default-constructed with, and the catalogue is not
    // asked.
    if (skillId != -1) a.skill = SkillXmlUtild::createSkillById(static_cast<uint32_t>(skillId));
    a.grenadeID = p.readByte();
    a.isFightBack = p.readBoolean();
    a.isBomb = p.readBoolean();
    a.skillTarget = p.readStr();

    const uint32_t effects = p.readUnsignedByte();
    needRecords(p, effects, EFFECT_BYTES);
    for (uint32_t i = 0; i < effects; ++i) {
        FightEffectVO e = readEffect(p);
        // The miss is tested first because its displayTime was never read. Hits are sorted by
        // phase: 1 goes to the attack list, 2 to the hit list and 3 to the round-over list.
        if (!e.isHit) a.hitEffectArr.push_back(std::move(e));
        else if (e.displayTime == 1) a.attackEffectArr.push_back(std::move(e));
        else if (e.displayTime == 2) a.hitEffectArr.push_back(std::move(e));
        else if (e.displayTime == 3) a.roundOverEffectArr.push_back(std::move(e));
    }

    const int32_t buffs = p.readByte();
    // The count is a signed byte. Without this guard a count of -1 would become an enormous
    // unsigned number and throw; with it, a negative count means no buffs, as the loop does not
    // run either.
    if (buffs > 0) needRecords(p, uint64_t(buffs), BUFF_BYTES);
    for (int32_t i = 0; i < buffs; ++i) {
        std::string key = p.readStr();
        const int32_t displayType = p.readByte();
        const uint32_t id = p.readUnsignedByte();
        const uint32_t displayTime = p.readUnsignedByte();
        const BuffVOPtr row = BuffXmlUtild::createBuffById(id);
        // Skipping is possible only here, after all four fields have been taken from the packet.
        if (!row) continue;
        // A copy, so that the key and display values of this fight are not written into the record
        // the lookup returned.
        BuffVO buff = *row;
        buff.index = std::move(key);
        buff.displayType = displayType;
        buff.displayTime = displayTime;
        a.buffArr.push_back(std::move(buff));
    }

    a.step = p.readUnsignedByte();

    const int32_t talents = p.readByte();
    if (talents > 0) needRecords(p, uint64_t(talents), TALENT_BYTES);
    for (int32_t i = 0; i < talents; ++i) {
        FightTalentVO t;
        t.index = p.readStr();
        t.type = p.readByte();
        t.displayTime = p.readByte();
        a.talentArr.push_back(std::move(t));
    }
    return a;
}

}  // namespace

FightScript FightScriptReader::read(RecvPacket& p, Variant variant, const PlayerVO* self) {
    FightScript script;
    if (variant == Variant::Monsters) {
        // One SideBlock serves both sides: the mount values are read once and stay, while dir and
        // zippoID are overwritten for each side before its fighters are read.
        SideBlock side;
        side.mountId = p.readInt();
        side.mountWeaponLv = p.readInt();
        side.mountDefenseLv = p.readInt();
        for (const char* dir : {"L", "R"}) {
            side.dir = dir;
            script.forceValueDic[dir] = p.readUint();
            side.zippoID = p.readInt();
            readFighters(p, variant, side, self ? &self->id : nullptr, script.fighterArr);
        }
    } else {
        for (int block = 0; block < 2; ++block) {
            SideBlock side;
            const std::string player = p.readStr();
            // The side follows from the player's key and not from the block's position, so the own
            // block may come second and still be "L". Without an own general both blocks are "R".
            side.dir = self && player == self->index2 ? "L" : "R";
            side.mountId = p.readInt();
            side.mountWeaponLv = p.readInt();
            side.mountDefenseLv = p.readInt();
            side.zippoID = p.readInt();
            // Keyed by side, so a second block on the same side overwrites the first value.
            script.forceValueDic[side.dir] = p.readUint();
            readFighters(p, variant, side, nullptr, script.fighterArr);
        }
    }

    const int32_t actions = p.readInt();
    if (actions > 0) needRecords(p, uint64_t(actions), ACTION_BYTES);
    // Actions are appended in wire order, and a count of zero or below leaves the list empty.
    for (int32_t i = 0; i < actions; ++i) script.fightAttackArr.push_back(readAction(p));

    script.backGroundId = p.readInt();
    return script;
}
