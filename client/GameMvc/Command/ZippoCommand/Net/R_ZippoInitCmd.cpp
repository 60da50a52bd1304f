/*
 * Installs the server's zippo state: the row found by id becomes the current zippo in ZippoProxy,
 * and the row after it the next. The proxy is filled before the event and the page updates, since
 * the level-up page is handed its data from there. The packet is read to its end before any early
 * return.
 */
#include "GameMvc/Command/ZippoCommand/Net/R_ZippoInitCmd.h"

#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/zippo/ZippoFireMediator.h"
#include "GameMvc/Mediator/zippo/ZippoLevelUpMediator.h"
#include "GameMvc/Proxy/zippo/ZippoProxy.h"
#include "rt/core/Trace.h"
#include "view/main/ActivityItem.h"
#include "xmlUtils/ZippoUtild.h"

void R_ZippoInitCmd::hallDot(int32_t fireTime) {
    auto hall = rt::find<TopMediator>();
    // The button is checked apart from the hall's component, as it may be absent; a count of 0 or
    // less turns the dot off.
    if (hall && hall->hasComponent() && hall->barbecueBtn) hall->barbecueBtn->setWarn(fireTime > 0);
}

void R_ZippoInitCmd::read(RecvPacket& packet) {
    const int32_t luck = packet.readInt();
    const int32_t id = packet.readInt();
    const int16_t count = packet.readShort();
    const int32_t power = packet.readInt();
    auto proxy = rt::find<ZippoProxy>();
    if (!proxy) return;
    ZippoVOPtr row = ZippoUtild::getZippoByID(id);
    // Checked before the proxy is touched, so an unknown id leaves the former zippo, its luck and
    // the fire count in place.
    if (!row) {
        rt::trace("R_ZippoInitCmd: zippo id", id, "is not in the zippo table; the init reply is dropped");
        return;
    }
    proxy->currentZippo = row;
    proxy->nextZippo = ZippoProxy::nextOf(id);
    // Luck arrives in hundredths: 1250 becomes 12.5. The proxy already points to this same object,
    // so luck and power written through row reach currentZippo as well.
    row->currentLuckNum = luck / 100.0;
    proxy->fireTime = count;
    row->totalPoint = power;
    send(EventConst::ACTIVITY_COUNT_CHANGE);
    if (auto fire = rt::find<ZippoFireMediator>(); fire && fire->hasComponent()) {
        fire->setFireTime(count);
        fire->initFire();
    }
    if (auto levelUp = rt::find<ZippoLevelUpMediator>(); levelUp && levelUp->hasComponent())
        levelUp->setData(proxy->currentZippo, proxy->nextZippo);
    hallDot(count);
}

GAME_COMMAND(R_ZippoInitCmd)
