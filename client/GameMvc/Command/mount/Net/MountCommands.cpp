/*
 * Mirrors the server's mount state in MountProxy: the mount row, the weapon and shield chains, the
 * chip holes and the force values. The info reply fills everything at once, and the later replies
 * build on it: an upgrade needs the current row it set, to compare stats and to follow the chain.
 * Replies are read into locals before the proxy is changed, and the views learn of upgrades,
 * riding and chip changes through notes. Weapon and shield upgrades share one routine that is told
 * which proxy fields to use.
 */
#include "GameMvc/Command/mount/Net/MountCommands.h"

#include <array>
#include <optional>

#include "GameLogic/Event/MountBodies.h"
#include "GameLogic/Event/RequestBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/mount/MountupgradeMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Mount/MountProxy.h"
#include "VO/ContainerType.h"
#include "VO/GeneralFight.h"
#include "VO/VocationVO.h"
#include "rt/core/Trace.h"
#include "tool/WireNumbers.h"
#include "view/fight/FightActionEffectTool.h"
#include "xmlUtils/FightActionEffectXmlUtild.h"
#include "xmlUtils/MountXmlUtild.h"

namespace {

using Stats6 = std::array<int32_t, 6>;
using Stats3 = std::array<int32_t, 3>;

template <size_t N>
std::array<int32_t, N> readInts(RecvPacket& p) {
    std::array<int32_t, N> out{};
    // Reads in index order, so slot 0 holds the first int on the wire.
    for (auto& v : out) v = p.readInt();
    return out;
}

void setStats(MountVo& row, const Stats6& s) {
    // The slot order is that of the wire, and the lines that store the bonus stats in the proxy
    // use the same one; a change must be made in all of them.
    row.mAttack = s[0], row.mDefense = s[1], row.tAttack = s[2], row.tDefense = s[3], row.sAttack = s[4], row.hp = s[5];
}
void setStats(MountWaponupGradeVo& row, const Stats3& s) { row.mAttack = s[0], row.tAttack = s[1], row.sAttack = s[2]; }

template <size_t N>
std::vector<int32_t> gains(const std::array<int32_t, N>& now, const std::array<int32_t, N>& before) {
    std::vector<int32_t> out(N);
    // Works slot by slot, so both arrays must hold the stats in the same order.
    for (size_t i = 0; i < N; ++i) out[i] = WireNumbers::gain(now[i], before[i]);
    return out;
}

int32_t vocationId() {
    auto generals = rt::find<GeneralInfosProxy>();
    const auto& self = generals ? generals->selfGeneral() : nullptr;
    // Gives 0 when the proxy, the player's general or its vocation is missing, and the callers
    // look up their rows with that 0.
    return self && fightOf(*self).vocation ? int32_t(fightOf(*self).vocation->id) : 0;
}

// A count read from the wire; a negative one cannot be read past (one line).
bool count(RecvPacket& p, const char* what, int32_t& n) {
    n = p.readInt();
    if (n >= 0) return true;
    rt::trace("R_MountInfoCmd: the record's", what, "count is", n, "; the mount record is dropped");
    return false;
}

// A chip body after its header; null for an id in no table (the body is read
// past). Throws UnmeasurableRecord for an unknown kind.
ChipItemVoPtr readChip(RecvPacket& p, const char* who) {
    const int32_t kind = p.readByte();
    const int32_t configId = p.readInt();
    auto item = ItemVo::readItem(p, kind, configId);
    // The cast gives null both for an unknown item and for one that is no chip. Only the second is
    // traced here, and its body has been read by then, so the caller can go on with the next
    // entry.
    auto chip = std::dynamic_pointer_cast<ChipItemVo>(item);
    if (item && !chip) rt::trace(who, ": item", configId, "of kind", kind, "is no chip; the hole stays empty");
    return chip;
}

void noteDropped(const char* what, int32_t n) {
    rt::trace("R_MountInfoCmd:", n, what, "entries for", MountProxy::HOLES,
              "holes; those beyond the sixth are dropped");
}

void sendChange(const rt::Note<MountUpgradeChange>& name, bool levelled, std::vector<int32_t> gains) {
    rt::Facade::getInstance().send(name, MountUpgradeChange{levelled, std::move(gains)});
}

}  // namespace

// Nothing reaches the proxy until the last int is read, so a negative count, an item of unknown
// kind or a short body leaves the earlier mount state whole.
void R_MountInfoCmd::read(RecvPacket& p) {
    const bool riding = p.readBoolean();
    const int32_t nowId = p.readShort();
    const int32_t luck = p.readShort();
    const Stats6 mountStats = readInts<6>(p);
    const Stats3 weaponStats = readInts<3>(p);
    const Stats3 shieldStats = readInts<3>(p);
    const Stats6 bonus = readInts<6>(p);
    // Declarators in one declaration are evaluated from left to right, so the id is read before
    // the luck.
    const int32_t weaponId = p.readInt(), weaponLuck = p.readInt();
    const int32_t shieldId = p.readInt(), shieldLuck = p.readInt();

    // The optional keeps a hole that was not sent apart from one sent with the value 0; only the
    // holes sent are copied to the proxy.
    std::array<std::optional<int32_t>, MountProxy::HOLES> holes{};
    int32_t holeCount = 0;
    if (!count(p, "hole", holeCount)) return;
    for (int32_t i = 0; i < holeCount; ++i) {
        const int32_t v = p.readInt();
        // Values beyond the last hole are still read, because the chip count comes after them.
        if (size_t(i) < holes.size()) holes[size_t(i)] = v;
    }
    if (size_t(holeCount) > MountProxy::HOLES) noteDropped("hole", holeCount);

    std::array<ChipItemVoPtr, MountProxy::HOLES> chips{};
    int32_t chipCount = 0;
    if (!count(p, "chip", chipCount)) return;
    try {
        for (int32_t i = 0; i < chipCount; ++i) {
            // An empty hole is a single false flag, and i still advances, so it stays the hole
            // number: flags false, true put the chip at index 1.
            if (!p.readBoolean()) continue;
            auto chip = readChip(p, "R_MountInfoCmd");
            if (chip && size_t(i) < chips.size()) {
                chip->index = i;
                chip->containerType = ContainerType::MOUNT_CHIP;
                chips[size_t(i)] = chip;
            }
        }
    } catch (const UnmeasurableRecord&) {
        // The length of such an item is unknown, so the money and force values behind it cannot be
        // found; the whole record has to go.
        rt::trace("R_MountInfoCmd: the mount record is dropped");
        return;
    }
    if (size_t(chipCount) > MountProxy::HOLES) noteDropped("chip", chipCount);
    const int32_t holeMoney = p.readInt();
    const int32_t power = p.readInt(), nextPower = p.readInt();

    auto proxy = rt::find<MountProxy>();
    if (!proxy) return;
    auto& m = *proxy;
    m.state = riding;
    m.nowId = nowId;
    m.luckVaue = mountLuck(luck);
    // These bonus stats belong to the proxy itself; the stats of the mount row are written to the
    // row further down.
    m.mAttack = bonus[0], m.mDefense = bonus[1], m.tAttack = bonus[2], m.tDefense = bonus[3], m.sAttack = bonus[4],
    m.hp = bonus[5];
    m.weaponid = weaponId;
    m.weaponLuckValue = mountLuck(weaponLuck);
    m.shieldid = shieldId;
    m.shieldLuckValue = mountLuck(shieldLuck);

    // The order matters from here: load the rows, find the current one by id, write the server's
    // stats over it, then follow its nextId. The weapon and shield chains below go through the
    // same steps.
    m.mountvos = MountXmlUtild::getAllMountInfo();
    m.currentMountVo = m.getMountVoById(nowId);
    if (m.currentMountVo) setStats(*m.currentMountVo, mountStats);
    else rt::trace("R_MountInfoCmd: mount row", nowId, "is not in config/mountcfg.txt; the mount shows no row");
    // Null when there is no current row; otherwise whatever the lookup of nextId gives.
    m.nextMountVo = m.currentMountVo ? m.getMountVoById(m.currentMountVo->nextId) : nullptr;

    const int32_t vocation = vocationId();
    // The first argument picks the chain: 1 for weapons here, 2 for shields below.
    m.weaponvos = MountXmlUtild::getMontWaponUpgradesByVocationId(1, vocation);
    m.currentWeaponvo = m.getWeaponvoById(weaponId);
    if (m.currentWeaponvo) setStats(*m.currentWeaponvo, weaponStats);
    else rt::trace("R_MountInfoCmd: weapon row", weaponId, "is not in the weapon chain of vocation", vocation);
    m.nextWeaponvo = m.currentWeaponvo ? m.getWeaponvoById(m.currentWeaponvo->nextId) : nullptr;

    m.shieldvos = MountXmlUtild::getMontWaponUpgradesByVocationId(2, vocation);
    m.currentShieldvo = m.getshieldvoById(shieldId);
    if (m.currentShieldvo) setStats(*m.currentShieldvo, shieldStats);
    else rt::trace("R_MountInfoCmd: shield row", shieldId, "is not in the shield chain of vocation", vocation);
    m.nextShieldvo = m.currentShieldvo ? m.getshieldvoById(m.currentShieldvo->nextId) : nullptr;

    for (size_t i = 0; i < holes.size(); ++i)
        if (holes[i]) m.openedHoles[i] = *holes[i];
    for (size_t i = 0; i < chips.size(); ++i)
        if (chips[i]) m.chipHole[i] = chips[i];
    m.openedHoleMoney = holeMoney;
    m.mountTotalForceValue = power;
    m.nextMountTotalForceValue = nextPower;
}

void R_MountUpgradeCmd::read(RecvPacket& p) {
    const bool levelled = p.readBoolean();
    const int32_t luck = p.readShort();
    const int32_t id = p.readShort();
    const Stats6 stats = readInts<6>(p);
    auto proxy = rt::find<MountProxy>();
    if (!proxy) return;
    auto& m = *proxy;
    m.luckVaue = mountLuck(luck);
    // Without a current row there is nothing to measure the gains against and no row to write the
    // stats to.
    if (!m.currentMountVo) {
        rt::trace("R_MountUpgradeCmd: no mount record yet; only the luck is kept");
        return;
    }
    // Taken before the row can change and before setStats overwrites it. With an attack of 100 on
    // the old row and 130 in the reply, the gain is worked out from 130 and 100, even across a
    // level.
    const Stats6 before = mountStats(*m.currentMountVo);
    if (levelled) {
        if (auto row = m.getMountVoById(id)) {
            m.currentMountVo = row;
            m.nextMountVo = m.getMountVoById(row->nextId);
        } else {
            rt::trace("R_MountUpgradeCmd: mount row", id, "is not in the chain; the current row stays");
        }
    }
    // Comes after the possible switch, so the stats land on the new row. A try that brings no
    // level updates the current row in the same way.
    setStats(*m.currentMountVo, stats);
    // Goes out only while riding; a level gained on foot changes the data without this note.
    if (levelled && m.state) send(EventConst::SELF_MOUNT_DATA_UPDATA, m.currentMountVo->id);
    sendChange(EventConst::MOUNT_UPGRADE_CHANGE, levelled, gains(stats, before));
}

void R_MountOnOffCmd::read(RecvPacket& p) {
    const bool riding = p.readBoolean();
    const int32_t id = p.readInt();
    auto proxy = rt::find<MountProxy>();
    if (!proxy) return;
    // Stored before the notes are sent, so their receivers find the new riding state in the proxy.
    proxy->state = riding;
    send(EventConst::MOUNT_FREIGHT_CHANGE);
    send(EventConst::SELF_MOUNT_DATA_UPDATA, id);
}

namespace {

// Ops 510 and 511: the same layout on the weapon or the shield chain.
struct ChainReply {
    // Pointers to members name the proxy fields of one chain, so readChain works on either without
    // knowing which it has.
    double MountProxy::*luck;
    MountWaponupGradeVoPtr MountProxy::*current;
    MountWaponupGradeVoPtr MountProxy::*next;
    MountWaponupGradeVoPtr (MountProxy::*find)(int32_t) const;
    // Held by reference, so the note must outlive the ChainReply, which is built for a single
    // readChain call.
    const rt::Note<MountUpgradeChange>& change;
    const char* who;
};

void readChain(RecvPacket& p, const ChainReply& chain, void (*preload)(int32_t mountId, int32_t level)) {
    const bool levelled = p.readBoolean();
    // Here the id comes before the luck; R_MountUpgradeCmd reads the luck first. The two layouts
    // must not be merged.
    const int32_t id = p.readShort();
    const int32_t luck = p.readShort();
    const Stats3 stats = readInts<3>(p);
    auto proxy = rt::find<MountProxy>();
    if (!proxy) return;
    auto& m = *proxy;
    m.*chain.luck = mountLuck(luck);
    // A reference to the proxy's own pointer: assigning a row to it below switches the row in the
    // proxy.
    auto& current = m.*chain.current;
    if (!current) {
        rt::trace(chain.who, ": no current row yet; only the luck is kept");
        return;
    }
    // Copied out first, because the row may be replaced and its stats are overwritten before the
    // gains are worked out.
    const Stats3 before = chainStats(*current);
    if (levelled) {
        if (auto row = (m.*chain.find)(id)) {
            current = row;
            m.*chain.next = (m.*chain.find)(row->nextId);
        } else {
            rt::trace(chain.who, ": row", id, "is not in the chain; the current row stays");
        }
    }
    setStats(*current, stats);
    // Runs after the switch, so the level is that of the row now in use. A mount id of 0 stands
    // for no current mount row.
    if (levelled) preload(m.currentMountVo ? m.currentMountVo->id : 0, current->level);
    sendChange(chain.change, levelled, gains(stats, before));
}

}  // namespace

void R_MountWeaponUpgradeCmd::read(RecvPacket& p) {
    readChain(p,
              {&MountProxy::weaponLuckValue, &MountProxy::currentWeaponvo, &MountProxy::nextWeaponvo,
               &MountProxy::getWeaponvoById, EventConst::MOUNT_WEAPON_UPGRADE_CHANGE, "R_MountWeaponUpgradeCmd"},
              [](int32_t mountId, int32_t level) {
                  // Vocation, mount and weapon level together select the effects, which are loaded
                  // in the background. The lambda captures nothing, as readChain takes a plain
                  // function pointer.
                  for (const auto& effect : FightActionEffectXmlUtild::createMountAttackEffect(
                           uint32_t(vocationId()), uint32_t(mountId), uint32_t(level)))
                      if (effect) FightActionEffectTool::loadWeaponEffectAtBackground(effect->id);
              });
}

// Differs from the weapon reply in the fields it names and in its preload, which depends on the
// level alone and ignores the mount id.
void R_MountShieldUpgradeCmd::read(RecvPacket& p) {
    readChain(p,
              {&MountProxy::shieldLuckValue, &MountProxy::currentShieldvo, &MountProxy::nextShieldvo,
               &MountProxy::getshieldvoById, EventConst::MOUNT_SHIELD_UPGRADE_CHANGE, "R_MountShieldUpgradeCmd"},
              [](int32_t, int32_t level) { FightActionEffectTool::loadDefenseEffectAtBackground(level); });
}

void R_MountExtPropertyCmd::read(RecvPacket& p) {
    const Stats6 bonus = readInts<6>(p);
    auto proxy = rt::find<MountProxy>();
    if (!proxy) return;
    auto& m = *proxy;
    // Replaces the bonus stats only; the stats on the current mount row stay as they are.
    m.mAttack = bonus[0], m.mDefense = bonus[1], m.tAttack = bonus[2], m.tDefense = bonus[3], m.sAttack = bonus[4],
    m.hp = bonus[5];
}

void R_MountUpdateForceCmd::read(RecvPacket& p) {
    const int32_t power = p.readInt(), nextPower = p.readInt();
    auto proxy = rt::find<MountProxy>();
    if (!proxy) return;
    proxy->mountTotalForceValue = power;
    proxy->nextMountTotalForceValue = nextPower;
    // Called after both values are stored, so the view does not refresh between the old and the
    // new one.
    if (auto upgrade = rt::find<MountupgradeMediator>()) upgrade->updateFightingValue();
}

void S_MountChipActionCmd::run(const std::vector<int32_t>& body) {
    const int32_t action = body.size() > 0 ? body[0] : 0;
    // The body is [action, hole, chip]. Action 1 needs all three numbers, the others only the
    // first two; an empty body counts as action 0 and stops here.
    if (body.size() < 2 || (action == 1 && body.size() < 3)) {
        rt::trace("S_MountChipActionCmd: the body lacks the", body.size() < 2 ? "hole" : "chip", "; nothing is sent");
        return;
    }
    // Holes are counted from 0 in the client and from 1 on the wire, so hole 0 goes out as 1. An
    // action without a chip sends 0 in its place.
    request(MountChipAction{action, body[1] + 1, action == MountChipAction::INSERT ? body[2] : 0});
}

void R_MountChipActionCmd::read(RecvPacket& p) {
    const int32_t action = p.readShort();
    if (action < 1 || action > 3) return;
    // Turns the wire's 1 to 6 into the index 0 to 5; a 0 on the wire becomes -1 and is turned away
    // below.
    const int32_t hole = p.readShort() - 1;
    ChipItemVoPtr chip;
    if (action == 1) {
        try {
            chip = readChip(p, "R_MountChipActionCmd");
        } catch (const UnmeasurableRecord&) {
            return;
        }
        // An insert that yields no chip leaves the hole's content alone and sends no note.
        if (!chip) return;
    }
    if (hole < 0 || size_t(hole) >= MountProxy::HOLES) {
        rt::trace("R_MountChipActionCmd: hole", hole + 1, "is none of the six; the reply changes nothing");
        return;
    }
    auto proxy = rt::find<MountProxy>();
    if (!proxy) return;
    if (action == 1) {
        chip->index = hole;
        chip->containerType = ContainerType::MOUNT_CHIP;
        proxy->chipHole[size_t(hole)] = chip;
    } else if (action == 2) {
        // Action 2 empties the hole, while action 3 below marks it as opened and does not touch
        // its chip.
        proxy->chipHole[size_t(hole)] = nullptr;
    } else {
        proxy->openedHoles[size_t(hole)] = MountProxy::HOLE_OPENED;
    }
    // Sent after the proxy is changed, with the hole as an index from 0; the chip is null for
    // actions 2 and 3.
    send(EventConst::MOUNT_CHIP_CHNAGE, MountChipChange{action, hole, chip});
}

GAME_COMMAND(S_MountInfoCmd)
GAME_COMMAND(S_MountUpgradeCmd)
GAME_COMMAND(S_MountOnOffCmd)
GAME_COMMAND(S_MountWeaponUpgradeCmd)
GAME_COMMAND(S_MountShieldUpgradeCmd)
GAME_COMMAND(R_MountInfoCmd)
GAME_COMMAND(R_MountUpgradeCmd)
GAME_COMMAND(R_MountOnOffCmd)
GAME_COMMAND(R_MountWeaponUpgradeCmd)
GAME_COMMAND(R_MountShieldUpgradeCmd)
GAME_COMMAND(R_MountExtPropertyCmd)
GAME_COMMAND(R_MountUpdateForceCmd)
GAME_COMMAND(S_MountChipActionCmd)
GAME_COMMAND(R_MountChipActionCmd)
