/*
 * Serialises request bodies into a SendPacket: the overload for a body's type appends that body's
 * fields in the order the receiver reads them. The writers return nothing and keep no state, so
 * the packet's content depends only on the body and the sequence of calls. Field names and tags
 * are not sent, so order, width and the conditions on optional fields are the whole format. Some
 * bodies contain another body and pass it on to that body's own overload.
 */
#include "GameLogic/Event/RequestBodies.h"

#include "GameLogic/Event/CorpsBodies.h"
#include "GameLogic/Event/CorpsListOperation.h"
#include "GameLogic/Event/FriendBodies.h"
#include "GameLogic/Event/GeneralBodies.h"
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/Event/KillActionBodies.h"
#include "GameLogic/Event/MallBodies.h"
#include "GameLogic/Event/RoomBodies.h"
#include "GameLogic/Event/RoomDoorBody.h"
#include "GameLogic/Event/SceneBodies.h"
#include "GameLogic/Event/TaskBodies.h"
#include "GameLogic/Event/TeamBodies.h"
#include "GameLogic/Event/WorldBossBodies.h"

#include "GameLogic/Network/SendPacket.h"

#include <algorithm>
#include <cmath>
#include <limits>

void write(SendPacket& p, const BagSplitRequest& body) {
    p.writeShort(body.index);
    p.writeShort(body.count);
    p.writeInt(body.targetId);
}

void write(SendPacket& p, const TalentOpenRequest& body) {
    p.writeByte(body.vocation);
    p.writeByte(body.position);
}

void write(SendPacket& p, const AutoFightStart& body) {
    p.writeInt(body.count);
    p.writeInt(body.gateId);
    p.writeInt(body.type);
}

void write(SendPacket& p, const FightReportRequest& body) {
    p.writeInt(body.sceneId);
    p.writeStr(body.name);
}

void write(SendPacket& p, const ActivityRewardRequest& body) {
    p.writeInt(body.tierId);
    p.writeInt(body.itemIndex);
}

void write(SendPacket& p, const PokerSuitRequest& body) {
    // Both members are int32_t in the struct, yet one byte each is sent: the call chosen here sets
    // the width, not the member's type.
    p.writeByte(body.deck);
    p.writeByte(body.suit);
}

void write(SendPacket& p, const TrainingFlyOver& body) {
    p.writeByte(body.seatIndex);
    p.writeByte(body.mode);
}

void write(SendPacket& p, const PubPushRequest& body) {
    p.writeInt(body.power);
    p.writeInt(body.count);
}

void write(SendPacket& p, const ZippoFireRequest& body) {
    // The unsigned id goes through the signed writer with its 32 bits unchanged; 4294967295, for
    // example, is passed as -1.
    p.writeInt(int32_t(body.sourceId));
    p.writeBoolean(body.success);
}

void write(SendPacket& p, const LoginRequest& body) {
    p.writeByte(body.serverType);
    p.writeStr(body.paras);
}

void write(SendPacket& p, const RoleCreation& body) {
    p.writeStr(body.name);
    p.writeInt(body.platformId);
    p.writeUint(body.generalId);
    p.writeUint(body.setting);
}

void write(SendPacket& p, const SceneWalk& body) {
    p.writeInt(body.x);
    p.writeInt(body.y);
}

void write(SendPacket& p, const FieldEntry& body) {
    p.writeInt(body.gateId);
    p.writeByte(body.entryType);
}

void write(SendPacket& p, const FormationInRequest& body) {
    // The general goes out before the seat although the struct declares seat first. A body built
    // as {3, 1001} therefore sends 1001, then 3; swapping these lines to match the struct would
    // change the packet.
    p.writeInt(body.generalId);
    p.writeInt(body.seat);
}

void write(SendPacket& p, const MapRewardRequest& body) {
    p.writeInt(body.area);
    p.writeInt(body.pageNo);
}

void write(SendPacket& p, const CapacityOpenRequest& body) {
    p.writeInt(body.type);
    p.writeInt(body.index);
    p.writeInt(body.value);
}

void write(SendPacket& p, const TechLevelUp& body) {
    p.writeByte(body.mode);
    // With mode 2 the packet ends after one byte and id is ignored, whatever it holds.
    if (body.mode != TechLevelUp::CLAIM) p.writeInt(body.id);
}

void write(SendPacket& p, const TrainingMove& body) {
    p.writeByte(body.kind);
    // The seat changes width with the direction: a byte after the general when moving in, a full
    // int when moving out. Any kind other than IN takes the second branch, and generalId is then
    // left out.
    if (body.kind == TrainingMove::IN) {
        p.writeInt(body.generalId);
        p.writeByte(body.seat);
    } else {
        p.writeInt(body.seat);
    }
}

void write(SendPacket& p, const EquipPiece& body) {
    p.writeByte(body.kind);
    // The kind byte tells the reader how many ints follow: one for 1, two for 2, none otherwise.
    // The default kind 0 thus sends a single byte.
    if (body.kind == 1) {
        p.writeInt(body.first);
    } else if (body.kind == 2) {
        p.writeInt(body.first);
        p.writeInt(body.second);
    }
}

void write(SendPacket& p, const EquipStrengthen& body) {
    p.writeBoolean(body.vip);
    // The piece adds its own kind byte and ints, so the length after the VIP flag varies with
    // piece.kind.
    write(p, body.piece);
}

void write(SendPacket& p, const EquipCompose& body) {
    p.writeInt(body.id);
    p.writeBoolean(body.flag);
    p.writeByte(body.kind);
    // Unlike EquipPiece, both ints are sent for every kind, so this body cannot share that writer.
    p.writeInt(body.first);
    p.writeInt(body.second);
}

void write(SendPacket& p, const ComposeInfoRequest& body) {
    p.writeByte(body.action);
    p.writeByte(body.kind);
    if (body.kind == ComposeInfoRequest::BY_PIECE) {
        p.writeInt(body.first);
        // COMPOSE and BY_PIECE are both 1 but are compared with different members. Action 1 with
        // kind 1 sends two bytes and two ints; action 0 with kind 1 sends two bytes and one int.
        if (body.action == ComposeInfoRequest::COMPOSE) p.writeInt(body.second);
    } else if (body.kind == ComposeInfoRequest::BY_SLOT) {
        p.writeInt(body.first);
        p.writeInt(body.second);
    }
}

void write(SendPacket& p, const ChipRequest& body) {
    p.writeInt(body.containerType);
    p.writeInt(body.piece);
    // No count precedes these ints, so the caller must supply exactly as many as the op expects;
    // one too few or too many shifts the general's id.
    for (int32_t f : body.fields) p.writeInt(f);
    // Presence is decided by the optional, not by its value: a general id of 0 that has been set
    // is still written.
    if (body.generalId) p.writeInt(*body.generalId);
}

void write(SendPacket& p, const ChatLine& body) {
    p.writeStr(body.text);
    p.writeByte(0);
    p.writeByte(0);
    p.writeBoolean(body.mount);
    p.writeBoolean(body.zippo);
}

void write(SendPacket& p, const ChatPrivateLine& body) {
    p.writeStr(body.server);
    p.writeStr(body.toUser);
    // The addressee comes first, then the same five fields as a public line, so a change to the
    // ChatLine writer changes private chat too.
    write(p, body.line);
}

// The writers of request bodies that the other body headers declare.

void write(SendPacket& p, const FormationOutRequest& body) {
    p.writeInt(body.generalId);
    p.writeInt(body.teamIndex);
}

void write(SendPacket& p, const GeneralExchangeRequest& body) {
    p.writeInt(body.kind);
    p.writeInt(body.generalId);
    p.writeInt(body.otherId);
}

void write(SendPacket& p, const CorpsListOperation& body) {
    p.writeByte(body.operation);
    p.writeStr(body.name);
}

void write(SendPacket& p, const GeneralRename& body) {
    p.writeInt(body.generalId);
    p.writeStr(body.name);
}

void write(SendPacket& p, const FriendAddBody& body) {
    p.writeStr(body.name);
    p.writeByte(body.listType);
}

void write(SendPacket& p, const FriendRemoveBody& body) {
    p.writeStr(body.name);
    p.writeByte(body.listType);
    p.writeByte(body.vocation);
}

void write(SendPacket& p, const KillActionJoin& body) {
    p.writeInt(body.type);
    p.writeInt(body.id);
}

void write(SendPacket& p, const CorpsAdoreChoice& body) {
    p.writeInt(body.slot);
    p.writeInt(body.option);
}

void write(SendPacket& p, const CardInfoRequest& body) {
    p.writeStr(body.serverName);
    p.writeStr(body.name);
}

void write(SendPacket& p, const TaskKindBody& body) {
    p.writeByte(body.kind);
    p.writeInt(body.taskId);
}

void write(SendPacket& p, const AutoJoinRequest& body) {
    p.writeBoolean(body.join);
    p.writeInt(body.kind);
    // Other kinds stop after the boolean and the kind. The world boss sends its three ints even
    // when join is false.
    if (body.kind != AutoJoinRequest::WORLD_BOSS) return;
    p.writeInt(body.boss);
    p.writeInt(body.buyBuff);
    p.writeInt(body.rebirth);
}

void write(SendPacket& p, const CorpsGatherRequest& body) {
    p.writeBoolean(body.start);
    if (body.start) p.writeInt(body.index);
}

void write(SendPacket& p, const ItemBuyRequest& body) {
    p.writeByte(body.fromType);
    p.writeInt(body.itemId);
    p.writeInt(body.itmenum);
    // This byte sits in the middle of the packet, so sellType comes one byte later for a mall
    // purchase than for other sources.
    if (body.fromType == ItemBuyRequest::MALL) p.writeByte(body.limitedType);
    p.writeByte(body.sellType);
}

void write(SendPacket& p, const CorpsApplyToAdd& body) {
    p.writeByte(body.subOp);
    // The sub-op alone selects the argument; members belonging to other sub-ops are ignored even
    // when filled.
    switch (body.subOp) {
    case 0:
    case 1:
    case 2:
        // The count tells the reader how many strings follow; an empty list sends 0 and no
        // strings.
        p.writeShort(int(body.names.size()));
        for (const auto& name : body.names) p.writeStr(name);
        break;
    case 8:
    case 9:
    case 13: break;
    case 10:
    case 11: p.writeInt(body.number); break;
    // A sub-op without a case above sends its text, even an empty one, so a new sub-op that takes
    // no argument or a number needs its own case.
    default: p.writeStr(body.text); break;
    }
}

void write(SendPacket& p, const GridPurchase& body) {
    p.writeByte(int8_t(body.container));
    p.writeInt(body.index);
}

void write(SendPacket& p, const ConfirmAnswer& body) {
    p.writeInt(body.id);
    p.writeBoolean(body.answer);
    // The type itself is not sent; it only decides whether the extra byte follows the answer.
    if (body.type == 4) p.writeByte(body.choice.value_or(0));
}

void write(SendPacket& p, const RoomDoor& body) {
    p.writeInt(body.roomId);
    p.writeByte(body.door);
}

void write(SendPacket& p, const RankRecruit& body) {
    p.writeInt(body.rankId);
    p.writeInt(body.generalId);
}

void write(SendPacket& p, const SweepStart& body) {
    p.writeInt(body.type);
    p.writeInt(body.id);
    p.writeInt(body.count);
}

void write(SendPacket& p, const EquipRemoveAll& body) {
    p.writeByte(body.first);
    p.writeInt(body.second);
}

void write(SendPacket& p, const MailIds& body) {
    // The same n is used for the count and the loop, so the two agree. With 40000 ids, n is 32767
    // and the last 7233 are not sent.
    const size_t n = std::min(body.ids.size(), size_t(std::numeric_limits<int16_t>::max()));
    p.writeShort(int16_t(n));
    for (size_t i = 0; i < n; ++i) p.writeInt(body.ids[i]);
}

void write(SendPacket& p, const MailLetter& body) {
    p.writeStr(body.to);
    p.writeStr(body.title);
    p.writeStr(body.content);
}

void write(SendPacket& p, const AptitudeBookStudy& body) {
    p.writeByte(body.mode);
    p.writeInt(body.generalId);
    p.writeInt(body.bookId);
}

void write(SendPacket& p, const ItemMoveFrame& body) {
    p.writeByte(body.sourceContainer);
    p.writeShort(body.sourcePos);
    p.writeByte(body.destContainer);
    p.writeShort(body.destPos);
    // ownerKind is sent only together with a general; without one its default of 1 never reaches
    // the packet.
    if (body.generalId) {
        p.writeByte(body.ownerKind);
        p.writeInt(*body.generalId);
    }
    // Independent of the general: with only an equipment set, its int directly follows the
    // destination grid.
    if (body.equipId) p.writeInt(*body.equipId);
}

void write(SendPacket& p, const ChipCompoundAction& body) {
    p.writeShort(body.action);
    // The numbers go out without a count, so the action must imply how many there are.
    for (int32_t n : body.numbers) p.writeInt(n);
}

void write(SendPacket& p, const MountChipAction& body) {
    p.writeShort(body.action);
    p.writeInt(body.hole);
    if (body.action == MountChipAction::INSERT) p.writeInt(body.chip);
}

// A room walk: the target, then the start, each coordinate cut toward zero
// (a coordinate that is not a number goes as 0).
void write(SendPacket& p, const RoomWalk& walk) {
    // The finite test must come before the cast, because converting NaN or an infinity to int32_t
    // is undefined in C++. Examples: 123.9 gives 123, -7.9 gives -7, infinity gives 0.
    const auto cut = [](double v) { return std::isfinite(v) ? int32_t(std::trunc(v)) : 0; };
    for (double v : {walk.target.x, walk.target.y, walk.start.x, walk.start.y}) p.writeInt(cut(v));
}
