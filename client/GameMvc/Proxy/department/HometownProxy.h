#pragma once
// The hometown's generals (those the military ranks offer and those in the
// training seats) and the training seat requests. Only what the equipment
// packets and the team board's drops use is here; the training feature
// fills in the seats.
#include <cstdint>
#include <string>

#include "VO/GeneralVO.h"
#include "rt/mvc/Facade.h"

class HometownProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "HometownProxy";
    static constexpr int TRAIN_IN = 1;
    static constexpr int TRAIN_OUT = 2;

    explicit HometownProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // A general of the military ranks' lists with that id, or null.
    virtual GeneralVOPtr getGeneralById(int32_t id) const { return (void)id, nullptr; }
    // The general of that id on a training seat, or null.
    virtual GeneralVOPtr getGeneralFromTrainById(int32_t id) const { return (void)id, nullptr; }

    // TRAINING_IN_OUT (op 396), put in: int8 1, int32 general id, int8 seat
    // index.
    void trainIn(int32_t generalId, int32_t seatIndex);
    // TRAINING_IN_OUT (op 396), take out: int8 2, int32 seat index.
    void trainOut(int32_t seatIndex);
};
