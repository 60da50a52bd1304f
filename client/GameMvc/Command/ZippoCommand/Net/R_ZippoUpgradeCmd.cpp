/*
 * Applies the answer to an upgrade attempt. It picks the zippo the attempt ended on, works out the
 * stat gains against the earlier one, overwrites stats, power and luck, and then updates the pages
 * that are built. The gains have to be taken before the overwrite, because both zippos can be the
 * same object.
 */
#include "GameMvc/Command/ZippoCommand/Net/R_ZippoUpgradeCmd.h"

#include <array>
#include <vector>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/zippo/ZippoDisplayMediator.h"
#include "GameMvc/Mediator/zippo/ZippoFireMediator.h"
#include "GameMvc/Mediator/zippo/ZippoLevelUpMediator.h"
#include "GameMvc/Proxy/zippo/ZippoProxy.h"
#include "rt/core/Trace.h"
#include "tool/WireNumbers.h"
#include "view/fight/FightBuffTool.h"
#include "xmlUtils/ZippoUtild.h"

namespace {

// The order must match the six ints on the wire, since values are paired with these pointers by
// index. The pointers refer into z and are valid no longer than z is.
std::array<int32_t*, 6> stats(ZippoVO& z) {
    return {&z.mAttack, &z.mDefense, &z.tAttack, &z.tDefense, &z.sAttack, &z.hp};
}

}  // namespace

void R_ZippoUpgradeCmd::read(RecvPacket& packet) {
    const bool levelled = packet.readBoolean();
    const int32_t luck = packet.readInt();
    const int32_t id = packet.readInt();
    const int32_t power = packet.readInt();
    std::array<int32_t, 6> values{};
    for (auto& v : values) v = packet.readInt();
    auto proxy = rt::find<ZippoProxy>();
    if (!proxy) return;

    // Holds the zippo the gains are measured against, even after the proxy moves to another row.
    ZippoVOPtr before = proxy->currentZippo;
    ZippoVOPtr current = before;
    // Without a level-up the zippo already held is kept and the id from the packet is not looked
    // at. The table is asked only after a level-up or when there is no current zippo yet.
    if (levelled || !current) {
        current = ZippoUtild::getZippoByID(id);
        if (!current) {
            rt::trace("R_ZippoUpgradeCmd: zippo id", id, "is not in the zippo table; the upgrade reply is dropped");
            return;
        }
        if (!before) before = current;
    }
    std::vector<int32_t> gains(6);
    // These are pointers to the live stats, not copies. After an attempt without a level-up they
    // are the fields overwritten below, and gains taken later would all come out as zero.
    const auto old = stats(*before);
    // An old attack of 120 and a new one of 135 give a gain of 15.
    for (size_t i = 0; i < 6; ++i) gains[i] = WireNumbers::gain(values[i], *old[i]);
    // Skipped when the zippo is unchanged, so the next zippo stays too.
    if (current != proxy->currentZippo) {
        proxy->currentZippo = current;
        proxy->nextZippo = ZippoProxy::nextOf(current->id);
    }
    const auto now = stats(*current);
    for (size_t i = 0; i < 6; ++i) *now[i] = values[i];
    current->totalPoint = power;
    current->currentLuckNum = luck / 100.0;

    if (auto display = rt::find<ZippoDisplayMediator>(); display && display->hasComponent()) {
        if (levelled) display->setData(current);
        else {
            display->updateProperty(current);
            display->updateForceValue();
        }
    }
    if (levelled) {
        if (auto fire = rt::find<ZippoFireMediator>(); fire && fire->hasComponent()) fire->setData(current);
        FightBuffTool::loadZippoMC(current->id);
    }
    if (auto levelUp = rt::find<ZippoLevelUpMediator>(); levelUp && levelUp->hasComponent()) {
        levelUp->playEffect();
        // A level-up changes both zippos the page shows and ends its automatic mode; a plain
        // attempt changes just the luck and the text colours.
        if (levelled) {
            levelUp->levelUpEffect();
            levelUp->upGrade(proxy->currentZippo, proxy->nextZippo);
            levelUp->clear();
        } else {
            levelUp->setLuckValue();
            levelUp->textColorcheck();
        }
        levelUp->upPropertyEffect(gains);
        levelUp->updateForceValue();
    }
}

GAME_COMMAND(R_ZippoUpgradeCmd)
