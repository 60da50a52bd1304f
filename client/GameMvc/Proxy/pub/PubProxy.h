#pragma once
// The tavern: the server's push counts and reward range, and the tavern's two
// requests. The enter snapshot fills useCount and totalCount so that the
// hall's tavern button shows before the tavern was ever opened; the tavern
// info (op 464) and the info after a VIP rise (op 467) fill everything. The
// counts are the server's alone: nothing here changes them, not even a push.
#include <cstdint>
#include <string>

#include "rt/mvc/Facade.h"

class RecvPacket;

class PubProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "PubProxy";

    explicit PubProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // The tavern info body, in wire order: int total, int used, int free,
    // int paid, int paid so far, bool several-at-once, int least and most
    // reward of one push.
    struct Info {
        int32_t totalCount = 0, useCount = 0, freeCount = 0, chargeCount = 0, currentChargeCount = 0;
        bool isOpenPushMore = false;
        int32_t awardMin = 0, awardMax = 0;
    };
    // Reads the whole body (a short one throws PacketUnderflow).
    static Info read(RecvPacket& packet);
    void apply(const Info& info);

    int32_t totalCount = 0;          // pushes allowed
    int32_t useCount = 0;            // pushes of that allowance used
    int32_t freeCount = 0;           // free pushes left
    int32_t chargeCount = 0;         // paid pushes left
    int32_t currentChargeCount = 0;  // paid pushes taken so far (kept only)
    bool isOpenPushMore = false;     // the server's several-at-once flag (kept only)
    int32_t awardMin = 0;            // reward of a push at the weakest charge
    int32_t awardMax = 0;            // reward at the best charge
    // A paid push waits for the price reply to ask the player.
    bool needShowAlert = false;
    // The first-play hint is still due (until the first press in this run).
    bool isFirst = true;

    // The price of `count` pushes: op 354 with the count as an int.
    void getCost(int32_t count);
    // A push: op 466 with the power and the count as ints.
    void push(int32_t power, int32_t count = 1);
};
