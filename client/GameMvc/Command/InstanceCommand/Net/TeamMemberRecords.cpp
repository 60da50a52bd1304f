/*
 * Decodes the three roster record layouts into new TeamMemberVO entries. The player's own fields
 * are collected in PlayerFields first, because the template id that decides which general to
 * create comes near the end of the record; readTail takes the shared ending and playerGeneral then
 * builds the general. The order of the reads is the record format, so moving one shifts everything
 * after it.
 */
#include "GameMvc/Command/InstanceCommand/Net/TeamMemberRecords.h"

#include "VO/GeneralVO.h"
#include "xmlUtils/GeneralXmlUtild.h"

namespace {

// The fields every record carries after the player's name and level.
struct PlayerFields {
    std::string key, name, corps;
    int32_t lv = 0, vip = 0, id = 0, templateId = 0, effect = 0;
};

// The tail every record ends with: corps, general id, template, effect.
void readTail(RecvPacket& p, PlayerFields& f) {
    f.corps = p.readUTF();
    f.id = p.readInt();
    f.templateId = p.readInt();
    f.effect = p.readByte();
}

// Looks the template up in its full or light form, then writes the player's values over the
// result.
GeneralVOPtr playerGeneral(const PlayerFields& f, bool light) {
    GeneralVOPtr g = light ? GeneralXmlUtild::createGeneralSimplifyById(uint32_t(f.templateId))
                           : GeneralXmlUtild::createGeneralById(uint32_t(f.templateId));
    // The blank general keeps selfGeneral non-null, so the key below still has a place and the
    // roster can find the player by it.
    if (!g) g = std::make_shared<GeneralVO>();
    g->index2 = f.key;
    g->name = f.name;
    g->lv = uint32_t(f.lv);
    g->id = f.id;
    g->vipLevel = f.vip;
    g->equipEffect = f.effect;
    g->armyGroup = f.corps;
    return g;
}

}  // namespace

TeamMemberVOPtr R_TeamAddMemberCmd::readMemberFromByte(RecvPacket& p) {
    auto m = std::make_shared<TeamMemberVO>();
    PlayerFields f;
    m->isLeader = p.readBoolean();
    f.key = p.readUTF();
    m->sever = p.readUTF();
    f.name = p.readUTF();
    f.lv = p.readShort();
    m->isReady = p.readBoolean();
    m->honour = p.readInt();
    f.vip = p.readByte();
    readTail(p, f);
    m->selfGeneral = playerGeneral(f, false);
    const int heroes = p.readUnsignedByte();
    for (int i = 0; i < heroes; ++i) {
        const int32_t id = p.readInt();
        const int32_t templateId = p.readInt();
        const int32_t effect = p.readByte();
        auto hero = GeneralXmlUtild::createGeneralById(uint32_t(templateId));
        // Skips only after all three fields are read, so the next hero starts at the right byte.
        if (!hero) continue;
        hero->id = id;
        hero->equipEffect = effect;
        // Key "ab" with id 37 gives "ab37".
        hero->index2 = f.key + std::to_string(id);
        m->heros.push_back(std::move(hero));
    }
    const int seats = p.readUnsignedByte();
    for (int i = 0; i < seats; ++i) {
        const int32_t seat = p.readByte();
        const int32_t id = p.readInt();
        // Seat 3 on the wire is stored as 2. Seats follow the heroes because they refer to
        // generals by id; an id that finds none, such as that of a dropped hero, is read and
        // ignored.
        if (auto g = m->getGeneralById(id)) g->seatID = uint32_t(seat - 1);
    }
    return m;
}

TeamMemberVOPtr R_TeamInit1Cmd::readMember(RecvPacket& p) {
    auto m = std::make_shared<TeamMemberVO>();
    PlayerFields f;
    f.key = p.readUTF();
    f.name = p.readUTF();
    f.lv = p.readShort();
    // The match scores go on the member itself, while name, level and VIP end up on its general.
    m->die = p.readShort();
    m->kill = p.readShort();
    m->honour = p.readInt();
    m->resource = p.readShort();
    f.vip = p.readByte();
    readTail(p, f);
    m->selfGeneral = playerGeneral(f, false);
    return m;
}

TeamMemberVOPtr R_TeamCorpsgatherInitCmd::readMember(RecvPacket& p) {
    auto m = std::make_shared<TeamMemberVO>();
    PlayerFields f;
    f.key = p.readUTF();
    f.name = p.readUTF();
    f.lv = p.readShort();
    f.vip = p.readByte();
    readTail(p, f);
    m->selfGeneral = playerGeneral(f, true);
    return m;
}
