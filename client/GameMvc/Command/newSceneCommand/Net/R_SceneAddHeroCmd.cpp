/*
 * Brings other players into the city without creating many figures in one go. read() decodes the
 * packet into records, shows the first few at once and queues the rest in CitySceneProxy; tick()
 * then moves up to PER_TIMER_COUNT of them per timer beat into the scene until the queue is empty.
 * The timer and its state are shared by all packets, so a second packet only lengthens the queue
 * of a timer that already runs.
 */
#include "GameMvc/Command/newSceneCommand/Net/R_SceneAddHeroCmd.h"

#include <cmath>
#include <vector>

#include "GameLogic/ClassReset.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Proxy/newScene/CitySceneProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Timers.h"
#include "rt/core/Trace.h"
#include "tool/IosTool.h"
#include "xmlUtils/GeneralXmlUtild.h"

namespace {

rt::TimerScope arrivalTimer;
// 0 before the first start, 1 while the timer runs, -1 after it has stopped.
int arrivalState = 0;

double toScene(int32_t serverValue) { return std::trunc(serverValue * IosTool::WEB_TO_MOBILE_SCALE); }

}  // namespace

// clearTimer() leaves -1 after stopping a running timer, so the state is put back to 0 afterwards.
GAME_CLASS_RESET(R_SceneAddHeroCmd, Game) { R_SceneAddHeroCmd::clearTimer(), arrivalState = 0; }

int R_SceneAddHeroCmd::timerState() { return arrivalState; }

// Stops the timer only; players still queued stay in the proxy, and the next packet handled starts
// the timer again for them.
void R_SceneAddHeroCmd::clearTimer() {
    if (arrivalState > 0) {
        arrivalTimer.stop();
        arrivalState = -1;
    }
}

void R_SceneAddHeroCmd::read(RecvPacket& p) {
    auto proxy = rt::find<CitySceneProxy>();
    if (!proxy) {
        rt::trace("R_SceneAddHeroCmd: no CitySceneProxy; the players are dropped");
        return;
    }
    struct Arrival {
        int position;
        GeneralVOPtr record;
    };
    std::vector<Arrival> arrivals;
    const int32_t n = p.readShort();
    // A running count for this packet, kept apart from totalCount, which grows only when the
    // records are handed over below. The loop tests it before reading, so a player is still read
    // when it equals COUNT_LIMIT.
    int32_t counted = proxy->totalCount;
    for (int32_t i = 0; i < n && counted <= COUNT_LIMIT; ++i) {
        const std::string index = p.readUTF();
        const std::string name = p.readUTF();
        p.readInt();  // the skin id: the template's level skin is shown
        const int32_t templateId = p.readInt();
        const int32_t lv = p.readInt();
        const int32_t vip = p.readByte();
        const int32_t x = p.readInt();
        const int32_t y = p.readInt();
        const int32_t equipEffect = p.readByte();
        const std::string corps = p.readUTF();
        const bool inFight = p.readBoolean();
        const int32_t mountId = p.readInt();
        const bool crossFire = p.readBoolean();
        const int32_t gmType = p.readByte();
        GeneralVOPtr record = GeneralXmlUtild::createGeneralSimplifyById(uint32_t(templateId));
        // Tested only after the whole entry has been read, so skipping an unknown template leaves
        // the packet at the start of the next player.
        if (!record) continue;
        coreOf(*record).index = index;
        coreOf(*record).name = name;
        coreOf(*record).lv = uint32_t(lv);
        coreOf(*record).vipLevel = vip;
        placeOf(*record).x = toScene(x);
        placeOf(*record).y = toScene(y);
        fightOf(*record).equipEffect = equipEffect;
        coreOf(*record).armyGroup = corps;
        fightOf(*record).isFight = inFight;
        gearOf(*record).mountId = mountId;
        coreOf(*record).isCrossfire = crossFire;
        coreOf(*record).isGM = gmType == 2;
        // A player already here is counted once.
        if (!proxy->getRoleByIndex(index)) ++counted;
        arrivals.push_back({int(i), record});
    }

    auto city = scenes::activeCity();
    for (const Arrival& a : arrivals) {
        // A player already here keeps one record and one figure: the new
        // record takes the old one's place, in the queue or in the table.
        const bool known = proxy->getRoleByIndex(coreOf(*a.record).index) != nullptr;
        // A player still waiting in the queue gets the newer record there, and is neither shown
        // early nor counted again.
        if (proxy->replaceQueued(a.record)) continue;
        // The position is the one in the packet, so entries skipped for an unknown template use up
        // places among the first PER_TIMER_COUNT. Without an active city new players all go to the
        // queue, while a known one has its record renewed without a figure.
        if (known || (a.position < PER_TIMER_COUNT && city)) {
            proxy->addRole(a.record);
            if (city) city->addOtherRole(a.record);
        } else {
            proxy->addTempRole(a.record);
        }
        if (!known) ++proxy->totalCount;
    }
    // Starts from both 0 and -1, but not from 1, where the running timer picks up the added
    // players itself.
    if (arrivalState <= 0 && !proxy->tempRoles.empty()) {
        arrivalTimer.every(TIMER_MS, [] { tick(); });
        arrivalState = 1;
    }
}

void R_SceneAddHeroCmd::tick() {
    auto city = scenes::activeCity();
    auto proxy = rt::find<CitySceneProxy>();
    // While the city isn't active the timer keeps beating and the queue stays whole, so the
    // arrivals go on when the city is back.
    if (!city || !proxy) return;
    for (int k = 0; k < PER_TIMER_COUNT; ++k) {
        // Takes the next record out of the queue; null means it is empty and ends this beat early.
        GeneralVOPtr record = proxy->tempConvertToRoles();
        if (!record) break;
        city->addOtherRole(record);
    }
    if (proxy->tempRoles.empty()) {
        arrivalTimer.stop();
        arrivalState = -1;
    }
}

GAME_COMMAND(R_SceneAddHeroCmd)
