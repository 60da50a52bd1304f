/*
 * Looks up generals and training seats, completes the seat list and sends the training requests.
 * The code that fills trainArr must also set blockNum and openNum before it calls addClosedSeat,
 * which reads all three; recountTrainees likewise counts from the list as it stands. The requests
 * change no seat or count here.
 */
#include "GameMvc/Proxy/department/HometownProxy.h"

#include "GameLogic/Event/RequestBodies.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/MilitaryRankProxy.h"
#include "GameMvc/Proxy/Requests.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "xmlUtils/GameConfigUtild.h"

GeneralVOPtr HometownProxy::getGeneralFromTrainById(int32_t id) const {
    for (const auto& seat : trainArr)
        if (seat && seat->general && coreOf(*seat->general).id == id) return seat->general;
    return nullptr;
}

// A failed lookup is not remembered: while the ranks proxy is absent, each call searches again and
// gives null.
GeneralVOPtr HometownProxy::getGeneralById(int32_t id) const {
    auto ranks = ranks_.lock();
    if (!ranks) {
        ranks = rt::find<MilitaryRankProxy>();
        ranks_ = ranks;
    }
    return ranks ? ranks->getMilitaryGeneral(id) : nullptr;
}

// The new seat's index is the list size plus one, so the open seats must already be in place:
// after 4 open seats the closed one gets index 5.
void HometownProxy::addClosedSeat(int32_t vipLevel) {
    if (!trainArr.empty() && trainArr.back() && trainArr.back()->quality == 0) return;
    if (int64_t(trainArr.size()) >= seatLimit.value()) return;  // a seat to open would pass the bound
    auto seat = std::make_shared<TrainVO>();
    seat->seatIndex = int32_t(trainArr.size()) + 1;
    if (openNum < blockNum) {
        trainArr.push_back(std::move(seat));
        return;
    }
    const auto own = GameConfigUtild::getTrainBuyCellData(vipLevel);
    // Both bounds matter. If the player's row allows 6 seats and the top row 10, blockNum 6 adds a
    // locked seat; blockNum 5 adds none, as the player's own level still allows more, and neither
    // does 10, as no level allows more.
    if (blockNum < GameConfigUtild::getTrainBuyCellData(TOP_VIP)[1] && blockNum >= own[1]) {
        seat->isLock = true;
        seat->nextVip = own[0];
        trainArr.push_back(std::move(seat));
    }
}

void HometownProxy::recountTrainees() {
    trainNum = 0;
    for (const auto& seat : trainArr)
        if (seat && seat->general) ++trainNum;
}

TrainVOPtr HometownProxy::getTrainBySeatIndex(int32_t seatIndex) const {
    for (const auto& seat : trainArr)
        if (seat && seat->seatIndex == seatIndex) return seat;
    return nullptr;
}

void HometownProxy::addTrainPosition() { sendRequest<PacketConst::TRAINING_ADD_POSITION>(NAME); }

void HometownProxy::levelUpTrain(int32_t seatIndex) {
    sendRequest<PacketConst::TRAINING_LEVEL_UP>(int8_t(seatIndex), NAME);
}

void HometownProxy::getExp(int32_t seatIndex, int32_t mode) {
    sendRequest<PacketConst::TRAINING_FLY_OVER>(TrainingFlyOver{seatIndex, mode}, NAME);
}

void HometownProxy::trainIn(int32_t generalId, int32_t seatIndex) {
    static_assert(TrainingMove::IN == TRAIN_IN && TrainingMove::OUT == TRAIN_OUT);
    sendRequest<PacketConst::TRAINING_IN_OUT>(TrainingMove{TRAIN_IN, generalId, seatIndex}, NAME);
}

void HometownProxy::trainOut(int32_t seatIndex) {
    // The general id 0 only fills the struct; a take-out names the seat alone.
    sendRequest<PacketConst::TRAINING_IN_OUT>(TrainingMove{TRAIN_OUT, 0, seatIndex}, NAME);
}

GAME_PROXY(HometownProxy)
