#pragma once
// The bodies of ops that proxies send with more than one field (the body
// column of packet_ops.tsv), each with its writer beside it, which
// sendRequest finds by the body's type. Fields are written in the order
// they are declared, each with the width its comment gives.
#include <cstdint>
#include <string>

class SendPacket;

// ITEM_SPLIT2: short index, short count, int target grid.
struct BagSplitRequest {
    int32_t index = 0;
    int32_t count = 0;
    int32_t targetId = 0;
};
void write(SendPacket& p, const BagSplitRequest& body);

// TALENT_OPEN: byte vocation, byte position (both counted from 1).
struct TalentOpenRequest {
    int8_t vocation = 0;
    int8_t position = 0;
};
void write(SendPacket& p, const TalentOpenRequest& body);

// START_AUTOFIGHT: int count, int gate, int type.
struct AutoFightStart {
    int32_t count = 0;
    int32_t gateId = 0;
    int32_t type = 0;
};
void write(SendPacket& p, const AutoFightStart& body);

// FIGHT_REPORT: int scene, UTF report name.
struct FightReportRequest {
    int32_t sceneId = 0;
    std::string name;
};
void write(SendPacket& p, const FightReportRequest& body);

// ACTIVITIE_HAS_GET: int tier, int item index.
struct ActivityRewardRequest {
    int32_t tierId = 0;
    int32_t itemIndex = 0;
};
void write(SendPacket& p, const ActivityRewardRequest& body);

// POKER_GET_REWARD: byte deck, byte suit.
struct PokerSuitRequest {
    int32_t deck = 0;
    int32_t suit = 0;
};
void write(SendPacket& p, const PokerSuitRequest& body);

// TRAINING_FLY_OVER: byte seat, byte mode.
struct TrainingFlyOver {
    int32_t seatIndex = 0;
    int32_t mode = 0;
};
void write(SendPacket& p, const TrainingFlyOver& body);

// PUB_PUSH_ONCE_CUP: int power, int count.
struct PubPushRequest {
    int32_t power = 0;
    int32_t count = 0;
};
void write(SendPacket& p, const PubPushRequest& body);

// ZIPPO_FIRE: int source, boolean success.
struct ZippoFireRequest {
    uint32_t sourceId = 0;
    bool success = false;
};
void write(SendPacket& p, const ZippoFireRequest& body);
