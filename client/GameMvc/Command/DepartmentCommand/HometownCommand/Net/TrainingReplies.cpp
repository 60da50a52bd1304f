/*
 * Keeps the training seats in HometownProxy in step with the server. Each handler reads its
 * packet, fetches the proxy through hometown() and gives up if there is none, then edits the seats
 * and, except for the initial list, calls redrawTab. A seat of quality 0 is the closed one, so an
 * opening reply looks for that value and a level-up refuses it. Where a seat's occupant may have
 * changed, recountTrainees follows, and addClosedSeat comes after it when a new closed seat is
 * due.
 */
#include "GameMvc/Command/DepartmentCommand/HometownCommand/Net/TrainingReplies.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "GameMvc/ClassFactoryTable.h"
#include "GameMvc/Mediator/department/hometown/GeneralHometownMediator.h"
#include "GameMvc/Mediator/department/hometown/HometownTrainMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/department/HometownProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Trace.h"
#include "xmlUtils/TrainXmlUtild.h"

namespace {

// One seat as the wire gives it.
struct SeatRecord {
    uint32_t quality = 0;
    // Empty when the record's occupied flag is false; no id follows on the wire then.
    std::optional<int32_t> generalId;
    int32_t price = 0;
};

SeatRecord readSeat(RecvPacket& p) {
    SeatRecord s;
    s.quality = uint32_t(p.readInt());
    if (p.readBoolean()) s.generalId = p.readInt();
    s.price = p.readInt();
    return s;
}

// Gives null for an absent id, a missing proxy or an id outside the roster, so callers can assign
// the result straight to a seat and have it emptied.
GeneralVOPtr rosterGeneral(const std::optional<int32_t>& id) {
    if (!id) return nullptr;
    auto generals = rt::find<GeneralInfosProxy>();
    return generals ? generals->getTeamGeneralById(*id) : nullptr;
}

// Falls back to 0 while the player's own record is not there yet; the result goes to
// addClosedSeat.
int32_t playerVip() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).vipLevel : 0;
}

// Fills an open seat from its record: table values of its quality, the
// general, the raise price.
void fillSeat(TrainVO& seat, const SeatRecord& s) {
    // The quality must be set before updateTrainByQuality, which is given nothing but the seat to
    // find its table values by. totalTime is assigned after that call, so TOTAL_TIME is the value
    // that stays.
    seat.quality = s.quality;
    seat.isLock = false;
    seat.nextVip = 0;
    TrainXmlUtild::updateTrainByQuality(seat);
    seat.totalTime = TrainVO::TOTAL_TIME;
    seat.general = rosterGeneral(s.generalId);
    // itemID carries the raise price here, as it does after a level-up.
    seat.itemID = s.price;
}

std::shared_ptr<HometownProxy> hometown(const char* who) {
    auto proxy = rt::find<HometownProxy>();
    if (!proxy) rt::trace(who, ": no HometownProxy; the training seats are dropped");
    return proxy;
}

// Redraws the training tab once it has its page.
void redrawTab(bool rows) {
    // The tab can be registered before it has its page, so hasComponent is tested before any
    // drawing. With rows false only the tips are refreshed.
    auto tab = rt::find<HometownTrainMediator>();
    if (!tab || !tab->hasComponent()) return;
    if (rows) tab->updataTrainList();
    tab->setFlyOverTip();
}

}  // namespace

void R_TrainingInitCmd::read(RecvPacket& p) {
    const int32_t blockNum = p.readInt();
    const int32_t openNum = p.readInt();
    // Bounds the server's count before it drives the loop: with a limit of 10, a count of 12 keeps
    // 10 and is traced, while -3 keeps 0 without a trace. Records beyond the limit are left
    // unread, which is possible because they end the body.
    const int64_t kept = std::clamp<int64_t>(openNum, 0, HometownProxy::seatLimit.value());
    if (openNum > kept)
        rt::trace("R_TrainingInitCmd: the server names", openNum, "open training seats; the first", kept,
                  "are kept (setting", std::string(HometownProxy::seatLimit.key()) + ")");
    std::vector<SeatRecord> records;
    for (int64_t i = 0; i < kept; ++i) records.push_back(readSeat(p));
    auto proxy = hometown("R_TrainingInitCmd");
    if (!proxy) return;
    proxy->blockNum = blockNum;
    // Stores the kept count, not the server's, so openNum matches the number of open seats built
    // below.
    proxy->openNum = int32_t(kept);
    proxy->trainArr.clear();
    for (const auto& record : records) {
        auto seat = TrainXmlUtild::createTrainByQuality(record.quality);
        // A quality the table lacks still gets a blank seat, so later seats keep their positions
        // and indexes.
        if (!seat) seat = std::make_shared<TrainVO>();
        fillSeat(*seat, record);
        // Taken before the push, so the first seat gets 0 + 1 = 1; the in-out and level-up replies
        // find seats by this index.
        seat->seatIndex = int32_t(proxy->trainArr.size()) + 1;
        proxy->trainArr.push_back(std::move(seat));
    }
    proxy->recountTrainees();
    proxy->addClosedSeat(playerVip());
}

void R_TrainingAddPositionCmd::read(RecvPacket& p) {
    const int32_t nextPrice = p.readInt();
    const SeatRecord record = readSeat(p);
    auto proxy = hometown("R_TrainingAddPositionCmd");
    if (!proxy) return;
    proxy->nextTrainLableGold = nextPrice;
    // The closed seat is turned into the open one in place, keeping its position in the list.
    // Without a closed seat the reply stops here, with only the next price stored.
    auto closed = std::find_if(proxy->trainArr.begin(), proxy->trainArr.end(),
                               [](const TrainVOPtr& seat) { return seat && seat->quality == 0; });
    if (closed == proxy->trainArr.end()) {
        rt::trace("R_TrainingAddPositionCmd: no closed training seat to open");
        return;
    }
    fillSeat(**closed, record);
    ++proxy->openNum;
    proxy->recountTrainees();
    proxy->addClosedSeat(playerVip());
    redrawTab(true);
}

void R_TrainingPositionInfoUpdateCmd::read(RecvPacket& p) {
    const int32_t blockNum = p.readInt();
    const int32_t nextPrice = p.readInt();
    auto proxy = hometown("R_TrainingPositionInfoUpdateCmd");
    if (!proxy) return;
    proxy->blockNum = blockNum;
    proxy->nextTrainLableGold = nextPrice;
    // Only the last seat is examined. An empty list counts as having no closed seat, so one is
    // added; a closed seat already at the end is unlocked instead, which avoids a second one.
    const TrainVOPtr last = proxy->trainArr.empty() ? nullptr : proxy->trainArr.back();
    if (!last || last->quality > 0) {
        proxy->addClosedSeat(playerVip());
    } else {
        last->isLock = false;
        last->nextVip = 0;
    }
    redrawTab(true);
}

void R_TrainingFlyOverNextTimeInfoCmd::read(RecvPacket& p) {
    const int32_t left = p.readInt();
    std::array<int32_t, 2> need{0, 0};
    if (p.readBoolean()) {
        need[0] = p.readInt();
        need[1] = p.readInt();
    }
    auto proxy = hometown("R_TrainingFlyOverNextTimeInfoCmd");
    if (!proxy) return;
    // A negative count is stored as 0, so -1 shows as none left.
    proxy->remainFOT = std::max(left, 0);
    proxy->FOTneed = need;
    redrawTab(false);
}

void R_TrainInOutCmd::read(RecvPacket& p) {
    const int32_t kind = p.readByte();
    const int32_t seatIndex = p.readUnsignedByte();
    std::optional<int32_t> generalId;
    // For any other kind the id stays empty, rosterGeneral then returns null, and the same
    // assignment below clears the seat.
    if (kind == HometownProxy::TRAIN_IN) generalId = p.readInt();
    auto proxy = hometown("R_TrainInOutCmd");
    if (!proxy) return;
    // A seat not in the list changes no seat; the tab and badges redraw all
    // the same.
    if (auto seat = proxy->getTrainBySeatIndex(seatIndex)) {
        seat->general = rosterGeneral(generalId);
        proxy->recountTrainees();
    } else {
        rt::trace("R_TrainInOutCmd: no training seat", seatIndex);
    }
    redrawTab(true);
    if (auto board = rt::find<GeneralHometownMediator>()) board->updataTeamMemberState();  // no rows before its skin
}

void R_TrainLevelUpCmd::read(RecvPacket& p) {
    const int32_t seatIndex = p.readUnsignedByte();
    const uint32_t quality = uint32_t(p.readInt());
    const int32_t price = p.readInt();
    auto proxy = hometown("R_TrainLevelUpCmd");
    if (!proxy) return;
    auto seat = proxy->getTrainBySeatIndex(seatIndex);
    if (!seat || seat->quality == 0) {
        rt::trace("R_TrainLevelUpCmd: no open training seat", seatIndex);
        return;
    }
    // Only the quality, its table values and the raise price are assigned here; unlike fillSeat,
    // this leaves the general and the time alone.
    seat->quality = quality;
    TrainXmlUtild::updateTrainByQuality(*seat);
    seat->itemID = price;
    redrawTab(true);
}

GAME_COMMAND(R_TrainingInitCmd)
GAME_COMMAND(R_TrainingAddPositionCmd)
GAME_COMMAND(R_TrainingPositionInfoUpdateCmd)
GAME_COMMAND(R_TrainingFlyOverNextTimeInfoCmd)
GAME_COMMAND(R_TrainInOutCmd)
GAME_COMMAND(R_TrainLevelUpCmd)
