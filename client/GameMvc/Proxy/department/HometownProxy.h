#pragma once
// The hometown's generals (those the military ranks offer and those in the
// training seats), the training seats and their requests. The seat replies
// (ops 284, 285, 362, 396, 397, 399) fill the state; the training tab draws
// it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/GeneralVOPtr.h"
#include "VO/TrainVO.h"
#include "rt/core/Limits.h"
#include "rt/mvc/Facade.h"

class MilitaryRankProxy;

class HometownProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "HometownProxy";
    static constexpr int TRAIN_IN = 1;
    static constexpr int TRAIN_OUT = 2;
    static constexpr int32_t TOP_VIP = 10;
    // The most open seats a reply may describe; the rest are neither read nor
    // kept.
    static inline rt::Limit seatLimit{"train.maxSeats", 32};

    explicit HometownProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // The seats in seat order: the open seats 1 to openNum, then at most one
    // closed seat (quality 0), locked when only a higher VIP level allows it.
    std::vector<TrainVOPtr> trainArr;
    int32_t blockNum = 0;                  // seats allowed
    int32_t openNum = 0;                   // seats open
    int32_t trainNum = 0;                  // seats occupied
    int32_t nextTrainLableGold = 0;        // gold price of the next seat
    int32_t remainFOT = 0;                 // quick trainings left, never below 0
    std::array<int32_t, 2> FOTneed{0, 0};  // [ticket price, gold price] of the next quick training

    // A general of the military ranks' recruit lists with that id, or null
    // (MilitaryRankProxy is looked up on first use and kept while it lives).
    virtual GeneralVOPtr getGeneralById(int32_t id) const;
    // The general of that id on a training seat, or null.
    virtual GeneralVOPtr getGeneralFromTrainById(int32_t id) const;

    // Appends the closed seat after the open ones: a plain one while fewer
    // seats are open than allowed; else a locked one when a higher VIP level
    // than the player's allows more seats. Does nothing when the last seat is
    // already closed.
    void addClosedSeat(int32_t vipLevel);
    // Counts the occupied seats into trainNum.
    void recountTrainees();
    // The first seat with that seatIndex, or null.
    TrainVOPtr getTrainBySeatIndex(int32_t seatIndex) const;

    // TRAINING_ADD_POSITION (op 285): an empty body.
    void addTrainPosition();
    // TRAINING_LEVEL_UP (op 397): int8 seat index.
    void levelUpTrain(int32_t seatIndex);
    // TRAINING_FLY_OVER (op 398): int8 seat index, int8 mode (1, or 2 with
    // the option box ticked).
    void getExp(int32_t seatIndex, int32_t mode);
    // TRAINING_IN_OUT (op 396), put in: int8 1, int32 general id, int8 seat
    // index.
    void trainIn(int32_t generalId, int32_t seatIndex);
    // TRAINING_IN_OUT (op 396), take out: int8 2, int32 seat index.
    void trainOut(int32_t seatIndex);

private:
    mutable std::weak_ptr<MilitaryRankProxy> ranks_;
};
