/*
 * Builds one ranking row from a packet, with readRow picking the row type by list number. The read
 * methods take their fields from the packet one after another, so the order of the statements is
 * the wire format: swapping two of them would misread that row and whatever follows it. They leave
 * rank and isSelf at their defaults for the caller to fill.
 */
#include "VO/rank/RankVo.h"

#include "GameLogic/Network/RecvPacket.h"
#include "VO/CataloguesSeam.h"

std::shared_ptr<RankVo0> RankVo0::read(RecvPacket& packet) {
    auto row = std::make_shared<RankVo0>();
    row->power = packet.readInt();
    row->player = packet.readStr();
    row->army = packet.readStr();
    return row;
}

std::shared_ptr<RankVo1> RankVo1::read(RecvPacket& packet) {
    auto row = std::make_shared<RankVo1>();
    row->level = packet.readStr();
    row->player = packet.readStr();
    row->army = packet.readStr();
    return row;
}

const std::string& RankVo2::name() const {
    // The name is kept after the first lookup, so a level changed later would still give the old
    // name; read sets level before anyone can ask.
    if (!name_) name_ = Catalogues::mountName(level);
    return *name_;
}

std::shared_ptr<RankVo2> RankVo2::read(RecvPacket& packet) {
    auto row = std::make_shared<RankVo2>();
    row->level = packet.readInt();
    row->player = packet.readStr();
    row->army = packet.readStr();
    return row;
}

std::shared_ptr<RankVo3> RankVo3::read(RecvPacket& packet) {
    auto row = std::make_shared<RankVo3>();
    row->gate = packet.readStr();
    // This list sends no corps, so army stays empty.
    row->player = packet.readStr();
    return row;
}

std::shared_ptr<RankVo4> RankVo4::read(RecvPacket& packet) {
    auto row = std::make_shared<RankVo4>();
    row->army = packet.readStr();
    // The level is a short here, unlike the int levels of the mount and zippo lists; a wider read
    // would shift the fields after it.
    row->level = packet.readShort();
    row->tec = packet.readInt();
    row->lastArmyFightRank = packet.readInt();
    return row;
}

std::shared_ptr<RankVo5> RankVo5::read(RecvPacket& packet) {
    auto row = std::make_shared<RankVo5>();
    row->point = packet.readInt();
    row->player = packet.readStr();
    row->army = packet.readStr();
    return row;
}

const std::string& RankVo6::name() const {
    if (!name_) name_ = Catalogues::zippoName(level);
    return *name_;
}

std::shared_ptr<RankVo6> RankVo6::read(RecvPacket& packet) {
    auto row = std::make_shared<RankVo6>();
    row->level = packet.readInt();
    row->player = packet.readStr();
    row->army = packet.readStr();
    return row;
}

RankVoPtr rankvo::readRow(int list, RecvPacket& packet) {
    switch (list) {
    case 0: return RankVo0::read(packet);
    case 1: return RankVo1::read(packet);
    case 2: return RankVo2::read(packet);
    case 3: return RankVo3::read(packet);
    case 4: return RankVo4::read(packet);
    case 5: return RankVo5::read(packet);
    case 6: return RankVo6::read(packet);
    // An unknown list gives null and reads nothing from the packet.
    default: return nullptr;
    }
}
