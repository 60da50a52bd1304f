/*
 * Runs the battle room from its start countdown to its result. The start packet fills the roster
 * and sets the wait, and the after-ready packet lifts the walking lock and starts the clock
 * display. In between and after, other packets replace the treasure boxes, switch the escape alert
 * and float hit-point changes; the end packet fills the result board and opens it. Bodies are read
 * into locals before shared objects change. Lists with a configured limit go through one helper,
 * which drops surplus entries only after they were read.
 */
#include "GameMvc/Command/FbSceneCommand/net/messFight/MessFightRoomCmds.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Teams.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/InstanceCommand/Net/TeamMemberRecords.h"
#include "GameMvc/Mediator/newScene/MilitaryExploitAndExpAnimationMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/newScene/result/MessFightResultBoardMediator.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "GameMvc/Proxy/GameInstance/TeamProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/newScene/SceneTreasureProxy.h"
#include "VO/GeneralCore.h"
#include "VO/fight/FightResultRankVo.h"
#include "rt/core/Limits.h"
#include "rt/core/Trace.h"
#include "tool/RedHpAlertTool.h"
#include "view/newScene/Role.h"
#include "xmlUtils/TreasureXmlUtil.h"

namespace {

rt::Limit dropBoxLimit{"messFight.maxDropBoxes", 100};
rt::Limit hpFloatLimit{"messFight.maxHpFloats", 20};
rt::Limit resultRowLimit{"messFight.maxResultRows", 50};
// One notice per limit, so reporting one overflow does not affect the state of the others.
rt::LimitNotice dropBoxNotice, hpFloatNotice, resultRowNotice;

// Gives an empty string when the proxy or the own general is missing. Callers must keep an empty
// key from matching, or records without a key would count as the own player's.
std::string ownKey() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).index2 : std::string();
}

// Gives null both for a missing mediator and for a room that is not showing, so callers need one
// test only.
std::shared_ptr<FbSceneMediator> shownRoom() {
    auto scene = rt::find<FbSceneMediator>();
    return scene && scene->inScene() ? scene : nullptr;
}

// Keeps the entry while the list is under its limit; past it, one line.
template <class T>
void keep(std::vector<T>& list, T entry, const rt::Limit& limit, rt::LimitNotice& notice, const char* what) {
    // The caller has already read the entry, so dropping it here does not shift the reads that
    // follow. With a limit of 100 the hundredth entry is kept and the next one is dropped.
    if (list.size() >= limit.unsignedValue()) {
        notice.passed(limit, what);
        return;
    }
    list.push_back(std::move(entry));
}

}  // namespace

void R_BrStartInitCmd::read(RecvPacket& packet) {
    const int32_t kind = packet.readByte();
    const int32_t seconds = packet.readInt();
    // Read as unsigned, so a count from 128 to 255 does not turn negative and skip the members.
    const int n = packet.readUnsignedByte();
    std::vector<TeamMemberVOPtr> members;
    for (int i = 0; i < n; ++i) members.push_back(R_TeamAddMemberCmd::readMemberFromByte(packet));
    const int32_t wait = packet.readByte();
    auto roster = rt::find<TeamMemberProxy>();
    if (!roster) return;
    // The reset comes before the new values and members, so nothing of the previous battle mixes
    // with them.
    roster->uinit();
    roster->isMatch = true;
    roster->gameStart = true;
    roster->fbType = kind;
    roster->setLastTime(seconds);
    const std::string own = ownKey();
    for (auto& m : members) {
        // Worked out before m is moved away on the next line. A null record, one without a general
        // or an unknown own key all give false, which puts the record on the enemy side.
        const bool mine = m && m->selfGeneral && !own.empty() && coreOf(*m->selfGeneral).index2 == own;
        TeamProxy::addBounded(*roster, std::move(m), !mine);
    }
    // Stores a point on the run clock, not a duration, cut to whole seconds: a wait of 5 at clock
    // 120.7 gives 125.
    roster->waitStartTime = int32_t(std::trunc(double(wait) + TeamMemberProxy::runClock()));
    auto scene = rt::find<FbSceneMediator>();
    if (!scene) return;
    // The lock is lifted by R_BrStartAfterReadyCmd. A wait of 0 does not set allowMove to true; it
    // leaves the flag alone.
    if (wait > 0) scene->allowMove = false;
    scene->setWaitStartTime();
}

void R_BrStartAfterReadyCmd::read(RecvPacket&) {
    auto scene = rt::find<FbSceneMediator>();
    if (!scene) return;
    scene->allowMove = true;
    scene->endWaitStratTime();
    // Drawing needs a room that shows, but the repeating refresh below starts either way.
    if (scene->inScene()) scene->resourceUpdata();
    scene->startLastTime();
}

void R_BrDropBoxRefreshCmd::read(RecvPacket& packet) {
    struct Entry {
        int32_t index, id, x, y;
    };
    const int32_t n = packet.readInt();
    // The raw entries are collected first, so the records are created only after the whole body
    // has been read.
    std::vector<Entry> entries;
    dropBoxNotice.reset();
    for (int32_t i = 0; i < n; ++i) {
        Entry e{};
        // The comma operator works from left to right, which keeps the four reads in wire order.
        e.index = packet.readInt(), e.id = packet.readInt(), e.x = packet.readInt(), e.y = packet.readInt();
        keep(entries, e, dropBoxLimit, dropBoxNotice,
             "R_BrDropBoxRefreshCmd: the drop boxes are full; a box is left out");
    }
    auto proxy = rt::find<SceneTreasureProxy>();
    if (!proxy) return;
    std::vector<TreasureVOPtr> boxes;
    for (const Entry& e : entries) {
        // The table reader names a missing id; that box is left out.
        auto record = TreasureXmlUtil::createTreasureById(uint32_t(e.id));
        if (!record) continue;
        record->index = e.index;
        record->openType = 1;
        // Server positions are scaled to the room's drawing: 333 x 0.74 is 246.42, which becomes
        // 246.
        record->x = int32_t(std::trunc(e.x * SCALE));
        record->y = int32_t(std::trunc(e.y * SCALE));
        boxes.push_back(std::move(record));
    }
    // Replaces the list instead of adding to it, and also when no room shows, so a room that opens
    // later can use it. An empty refresh clears the boxes.
    proxy->treasures = std::move(boxes);
    if (auto scene = shownRoom()) scene->createTreasure();
}

void R_Br_DropBoxRemoveCmd::read(RecvPacket& packet) {
    const int32_t index = packet.readInt();
    // When no room shows, the index is read and nothing else happens.
    if (auto scene = shownRoom()) scene->openTreasure(index);
}

void R_BrAlertStartCmd::read(RecvPacket& packet) {
    const bool on = packet.readBoolean();
    // Comes before the scene lookup, so the pulse is switched even without a room mediator.
    if (on) RedHpAlertTool::show();
    else RedHpAlertTool::hide();
    auto scene = rt::find<FbSceneMediator>();
    if (!scene) return;
    if (on) scene->startEscape();
    else scene->clearEscape();
    // Walks a copy of the role list, so a change to the scene's own list during the loop cannot
    // invalidate the iteration.
    for (const auto& entry : std::vector(scene->allRoles())) {
        // The list also holds figures that are not roles, such as boxes; the cast gives null for
        // them.
        auto* role = dynamic_cast<Role*>(entry.get());
        if (!role) continue;
        // A second "on" leaves one effect, not two.
        role->clearEffectById(ESCAPE_EFFECT);
        if (on) role->setEffect(ESCAPE_EFFECT, ESCAPE_PLACE, true);
    }
}

void R_BrAlertHpCmd::read(RecvPacket& packet) {
    const std::string key = packet.readUTF();
    // For the own key the single value is not used: the pairs carry the numbers.
    const int32_t value = packet.readInt();
    // The key decides the shape of the rest of the body: the count and pairs are read only for the
    // own key. An empty key is treated as another player's even if the own key is empty too.
    const bool own = !key.empty() && key == ownKey();
    std::vector<std::pair<int32_t, int32_t>> pairs;
    if (own) {
        const int32_t n = packet.readInt();
        hpFloatNotice.reset();
        for (int32_t i = 0; i < n; ++i) {
            const int32_t general = packet.readInt();
            const int32_t change = packet.readInt();
            // With a limit of 20 and n at 25, the first 20 pairs are kept and the last 5 are read
            // and dropped.
            keep(pairs, std::make_pair(general, change), hpFloatLimit, hpFloatNotice,
                 "R_BrAlertHpCmd: too many hit-point numbers at once; the rest are not shown");
        }
    }
    auto effects = rt::find<MilitaryExploitAndExpAnimationMediator>();
    if (!effects) return;
    if (!own) {
        // Another player's figure is found by its text key, while the own changes below are placed
        // by general id.
        effects->displayBloodEffectByIndex(value, key);
        return;
    }
    for (const auto& [general, change] : pairs) effects->displayBloodEffect(change, general);
}

void R_BrEndInfoBoardCmd::read(RecvPacket& packet) {
    packet.readInt();  // the result kind
    const int32_t n = packet.readInt();
    std::vector<MessFightRankVo> rows;
    resultRowNotice.reset();
    for (int32_t i = 0; i < n; ++i) {
        MessFightRankVo row;
        // The rank is taken from the packet, not from the row's position.
        row.rank = packet.readInt();
        const int32_t templateId = packet.readInt();
        const std::string name = packet.readUTF();
        row.player = FightResultRankVo::playerOf(uint32_t(templateId), name);
        row.kill = packet.readInt();
        row.point = packet.readInt();
        keep(rows, std::move(row), resultRowLimit, resultRowNotice,
             "R_BrEndInfoBoardCmd: the result comes with too many rows; the rest are left out");
    }
    auto board = rt::find<MessFightResultBoardMediator>();
    if (!board) {
        rt::trace("R_BrEndInfoBoardCmd: the board", MessFightResultBoardMediator::NAME,
                  "is not registered; the result is not shown");
        return;
    }
    // The rows must be in place before SHOW_UI asks for the board to open.
    board->rankDatas = std::move(rows);
    send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::MESS_FIGHT_RESULT_BOARD_CONST));
}

GAME_COMMAND(R_BrStartInitCmd)
GAME_COMMAND(R_BrStartAfterReadyCmd)
GAME_COMMAND(R_BrDropBoxRefreshCmd)
GAME_COMMAND(S_BrDropBoxGetCmd)
GAME_COMMAND(R_Br_DropBoxRemoveCmd)
GAME_COMMAND(R_BrAlertStartCmd)
GAME_COMMAND(R_BrAlertHpCmd)
GAME_COMMAND(R_BrEndInfoBoardCmd)
