#pragma once
// "ENTER_R": the player snapshot. It fills the player record
// (GeneralInfosProxy::selfGeneral) and the starting state of about twenty
// features, announces the open features to the HUD ("SET_OPEN_LV" with
// true) and tells the channel SDK wrapper the zone and the role.
//
// The HUD is made visible before anything is read. The whole body is then
// read into a Snapshot, so that a short body changes nothing, and written
// out in four steps in wire order: fields 2 to 21; "SET_OPEN_LV" (which
// sees the VIP level, blood, mount and the later fields still holding their
// values from before); fields 22 to 44 and the HUD's combat power; fields
// 45 to 58 with the elite copy ticker and the SDK calls; the hero gifts.
// A snapshot whose accepted flag is false changes nothing else.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameMvc/Command/ReplyCommand.h"

class R_EnterGameCmd : public ReplyCommand {
public:
    struct HeroGift {
        bool taken = false;
        bool claimable = false;  // on the wire only when not taken; a taken gift counts as claimable
    };
    // The fields of the snapshot, numbered as on the wire (1 is the accepted flag).
    struct Snapshot {
        std::string index2;                     // 2: the role key of scenes, teams and the channel
        std::string roleId;                     // 3
        std::string index;                      // 4: the role index
        int32_t exploit = 0;                    // 5
        int32_t lv = 0;                         // 6
        int32_t createId = 0;                   // 7
        int32_t gmType = 0;                     // 8: 2 is a game master
        int8_t talentNum = 0;                   // 9
        int8_t talentNumBuyTime = 0;            // 10
        int32_t armyVotes = 0;                  // 11
        int32_t ticket = 0;                     // 12
        int32_t gold = 0;                       // 13
        int32_t honour = 0;                     // 14
        std::string openStr;                    // 15: the feature-open string
        bool passBtnFlag = false;               // 16
        int8_t curFormationNum = 0;             // 17
        bool corpsBattleStart = false;          // 18
        std::string sever;                      // 19: the server (zone) name
        bool messFightOpen = false;             // 20
        int32_t messFightPoint = 0;             // 21
        int32_t vipLevel = 0;                   // 22
        int32_t goldHasPay = 0;                 // 23
        bool worldBossBtnEnabled = false;       // 24
        bool worldBossHasFight = false;         // 25
        bool resourceBattleStarted = false;     // 26
                                                // 27: a text, read past
        int32_t currentBlood = 0;               // 28
        int32_t maxBlood = 0;                   // 29
        int32_t mountId = 0;                    // 30
        int32_t mountWeaponLv = 0;              // 31
        int32_t mountDefenseLv = 0;             // 32
        bool armyJunkOpen = false;              // 33
        int32_t physicalPower = 0;              // 34
        int32_t physicalPowerBuyTime = 0;       // 35
        int32_t forceValue = 0;                 // 36
        int32_t forceLevel = 0;                 // 37
        int32_t pubUseCount = 0;                // 38
        int32_t pubTotalCount = 0;              // 39
        int32_t junkLeftCount = 0;              // 40
        int32_t resourceBattleNextTime = 0;     // 41
        int32_t experienceTime = 0;             // 42: the VIP trial
        bool battleShowBtn = false;             // 43
        bool jackalHideIcon = false;            // 44
        bool tobeVipPanelHasOpen = false;       // 45
                                                // 46: the bookmark reward, read past (it counts as taken)
                                                // 47-49: three flags, read past
        std::array<int32_t, 3> exchangeLeft{};  // 50-52
        int8_t battleCount = 0;                 // 53
        int32_t battleBuyCost = 0;              // 54
        int32_t battleBuyAward = 0;             // 55
        bool crossFireStarted = false;          // 56
        bool copyTime = false;                  // 57
        int32_t copySeconds = 0;                // 58
        std::array<HeroGift, 3> heroGifts{};    // 59-64
    };

    // Reads the whole body; nothing when the accepted flag is false. A short
    // body throws PacketUnderflow.
    static std::optional<Snapshot> readSnapshot(RecvPacket& packet);

protected:
    void read(RecvPacket& packet) override;

private:
    void fillRole(const Snapshot& s);
    void fillSession(const Snapshot& s);
    void fillFeatures(const Snapshot& s);
    void fillGifts(const Snapshot& s);
    void notifyChannel(const Snapshot& s);
    // Runs `fill` on the registered proxy or mediator named Owner::NAME;
    // without one, a line (once per owner) and the snapshot goes on.
    template <class Owner, class Fill>
    void into(Fill&& fill);

    std::vector<std::string> missing_;
};
