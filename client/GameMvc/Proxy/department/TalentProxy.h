#pragma once
// The talent state ("TalentProxy"): the 5 x 5 grid of the talent board
// (position v - 1 holds vocation v's talents of "config/talentcfg.txt", in
// table order), their statuses, and the talent requests.
//
// Status rule, for a vocation with k talents opened: talents 1 to k are
// opened (2); every other talent can be opened (1) when its needGift is at
// most the player's talent points and it is the first or the talent before
// it is opened, else it is locked (0).
#include <cstdint>
#include <string>
#include <vector>

#include "VO/TalentVO.h"
#include "rt/mvc/Facade.h"

class TalentProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "TalentProxy";
    static constexpr uint32_t VOCATIONS = 5;
    static constexpr size_t PLACES = 5;  // talents per vocation
    static constexpr uint32_t LOCKED = TalentVO::LOCKED, CAN_OPEN = TalentVO::CAN_OPEN, OPENED = TalentVO::OPENED;

    explicit TalentProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // The grid; empty until the talent init reply builds it.
    std::vector<std::vector<TalentVOPtr>> talentArr;

    // Builds the grid from the talent table (vocations 1 to 5).
    void buildGrid();
    // Vocation position 0 to 4 with k talents opened, at the player's points.
    void setTalentStatusByStep(uint32_t vocationPosition, int32_t opened);
    void setTalentStatusByStep(uint32_t vocationPosition, int32_t opened, int32_t points);
    // The rule again for every talent not opened, at these points.
    void setTalentStatusByTalentNum(int32_t points);
    // Some talent is opened.
    bool isUpdate() const;
    // Army votes a reset costs (gameconfig "resetPrice").
    static int32_t resetPrice();
    // The player's talent points (0 without the generals' state).
    static int32_t playerPoints();

    // Op 374: byte vocation id, byte (position of the talent in its
    // vocation's list + 1). A talent the grid does not hold sends nothing.
    bool openTalent(const TalentVO& talent);
    // Op 375, empty.
    void resetTalent();
    // Op 376, empty.
    void buyTalentNum();

private:
    static void applyRule(std::vector<TalentVOPtr>& list, int32_t points);
};
