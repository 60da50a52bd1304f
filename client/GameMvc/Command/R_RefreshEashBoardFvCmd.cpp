/*
 * Spreads one packet of power figures over the proxies and tabs of several boards. read works as a
 * strict sequence: an int is taken from the packet, stored, and shown before the next is taken.
 * Each readInt stands outside the checks for its board, so an absent proxy or closed tab never
 * shifts the figures that follow.
 */
#include "GameMvc/Command/R_RefreshEashBoardFvCmd.h"

#include <cstdint>

#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/department/EnergyTransformMediator.h"
#include "GameMvc/Mediator/department/GenTransformMediator.h"
#include "GameMvc/Mediator/department/GrenadeDisplayMediator.h"
#include "GameMvc/Mediator/mount/MountInfoMediator.h"
#include "GameMvc/Mediator/zippo/ZippoDisplayMediator.h"
#include "GameMvc/Mediator/zippo/ZippoLevelUpMediator.h"
#include "GameMvc/Proxy/Mount/MountProxy.h"
#include "GameMvc/Proxy/department/GrenadeProxy.h"
#include "GameMvc/Proxy/department/TechnologyProxy.h"
#include "GameMvc/Proxy/potential/PotentialProxy.h"
#include "GameMvc/Proxy/zippo/ZippoProxy.h"

void R_RefreshEashBoardFvCmd::read(RecvPacket& p) {
    const int32_t energy = p.readInt();
    if (auto tab = rt::find<EnergyTransformMediator>(); tab && tab->hasComponent()) {
        // Stored before handleBattle, which gets no argument and so is not handed the figure.
        if (auto proxy = rt::find<TechnologyProxy>()) proxy->battlePower = energy;
        tab->handleBattle();
    }
    const int32_t gene = p.readInt();
    if (auto tab = rt::find<GenTransformMediator>(); tab && tab->hasComponent()) {
        if (auto proxy = rt::find<PotentialProxy>()) proxy->battlePower = gene;
        tab->handleBattle();
    }
    // These reads only move the packet forward; without them the mount would receive the third int
    // instead of the sixth.
    for (int unused = 0; unused < 3; ++unused) p.readInt();
    const int32_t mount = p.readInt();
    // Looked up once and used for both mount figures.
    auto mounts = rt::find<MountProxy>();
    if (mounts) mounts->mountTotalForceValue = mount;
    if (auto info = rt::find<MountInfoMediator>(); info && info->hasComponent()) info->updateFightingValue();
    const int32_t nextMount = p.readInt();
    if (mounts) mounts->nextMountTotalForceValue = nextMount;
    send(EventConst::MOUNT_FORCE_CHANGE);
    const int32_t grenade = p.readInt();
    if (auto proxy = rt::find<GrenadeProxy>(); proxy && proxy->powder) {
        // A negative figure becomes 0 before the unsigned cast; -5 would otherwise turn into
        // 4294967291.
        proxy->powder->totalPoint = grenade < 0 ? 0u : uint32_t(grenade);
        if (auto tab = rt::find<GrenadeDisplayMediator>(); tab && tab->hasComponent()) tab->updateForceValue();
    }
    const int32_t zippo = p.readInt();
    if (auto proxy = rt::find<ZippoProxy>(); proxy && proxy->currentZippo) {
        proxy->currentZippo->totalPoint = zippo;
        if (auto tab = rt::find<ZippoDisplayMediator>(); tab && tab->hasComponent()) tab->updateForceValue();
        if (auto tab = rt::find<ZippoLevelUpMediator>(); tab && tab->hasComponent()) tab->updateForceValue();
    }
}

GAME_COMMAND(R_RefreshEashBoardFvCmd)
