#pragma once
// The bodies of ops that proxies send with more than one field (the body
// column of packet_ops.tsv), each with its writer beside it, which
// sendRequest finds by the body's type. Fields are written in the order
// they are declared, each with the width its comment gives.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// LOGIN: byte server type, UTF login parameters.
struct LoginRequest {
    int8_t serverType = 0;
    std::string paras;
};
void write(SendPacket& p, const LoginRequest& body);

// CREATE_ROLE: UTF name, int platform, uint general template, uint setting.
struct RoleCreation {
    std::string name;
    int32_t platformId = 0;
    uint32_t generalId = 0;
    uint32_t setting = 0;
};
void write(SendPacket& p, const RoleCreation& body);

// WALK_SCENE: int x, int y, in the server's coordinates.
struct SceneWalk {
    int32_t x = 0;
    int32_t y = 0;
};
void write(SendPacket& p, const SceneWalk& body);

// CITY_TO_FIELD: int gate, byte entry type.
struct FieldEntry {
    int32_t gateId = 0;
    uint8_t entryType = 0;
};
void write(SendPacket& p, const FieldEntry& body);

// GET_MAPREWARD: int area, int page.
struct MapRewardRequest {
    int32_t area = 0;
    int32_t pageNo = 0;
};
void write(SendPacket& p, const MapRewardRequest& body);

// CAPACITY_OPEN: int type, int index, int value.
struct CapacityOpenRequest {
    int32_t type = 0;
    int32_t index = 0;
    int32_t value = 0;
};
void write(SendPacket& p, const CapacityOpenRequest& body);

// TECH_LEVEL_UP: byte mode, then int technology unless the mode claims the
// reward.
struct TechLevelUp {
    static constexpr int32_t CLAIM = 2;
    int32_t mode = 0;
    int32_t id = 0;
};
void write(SendPacket& p, const TechLevelUp& body);

// TRAINING_IN_OUT: byte kind; in: int general, byte seat; out: int seat.
struct TrainingMove {
    static constexpr int32_t IN = 1, OUT = 2;
    int32_t kind = IN;
    int32_t generalId = 0;  // in only
    int32_t seat = 0;
};
void write(SendPacket& p, const TrainingMove& body);

// A piece of equipment as ops RESOLVE_EQUIPMENT and STRENTHEN_EQUIPMENT_NEED
// name it: byte kind; a piece (1): int number; a slot (2): int, int; any
// other kind nothing more.
struct EquipPiece {
    int32_t kind = 0;
    int32_t first = 0;
    int32_t second = 0;
};
void write(SendPacket& p, const EquipPiece& body);

// STRENTHEN_EQUIPMENT: boolean VIP, the piece.
struct EquipStrengthen {
    bool vip = false;
    EquipPiece piece;
};
void write(SendPacket& p, const EquipStrengthen& body);

// COMPOSE_EQUIPMENT: int id, boolean, byte kind, int, int.
struct EquipCompose {
    int32_t id = 0;
    bool flag = false;
    int32_t kind = 0;
    int32_t first = 0;
    int32_t second = 0;
};
void write(SendPacket& p, const EquipCompose& body);

// COMPOSE_EQUIPMENT_NEED_INFO: byte action, byte kind; by piece (1): int,
// and a second int for a compose (action 1); by slot (2): int, int.
struct ComposeInfoRequest {
    static constexpr int32_t COMPOSE = 1, BY_PIECE = 1, BY_SLOT = 2;
    int32_t action = 0;
    int32_t kind = 0;
    int32_t first = 0;
    int32_t second = 0;
};
void write(SendPacket& p, const ComposeInfoRequest& body);

// CHIP_HOLE_ADD, INSET_CHIP_EQUIPMENT, PICK_CHIP_EQUIPMENT: int owner kind,
// int piece, the op's own ints, and the general's id for a general's piece
// alone.
struct ChipRequest {
    int32_t containerType = 0;
    int32_t piece = 0;
    std::vector<int32_t> fields;
    std::optional<int32_t> generalId;
};
void write(SendPacket& p, const ChipRequest& body);

// The chat ops but CHAT_PRIVATE: UTF text, byte 0 (no items), byte 0 (no
// generals), boolean mount shown, boolean lighter shown.
struct ChatLine {
    std::string text;
    bool mount = false;
    bool zippo = false;
};
void write(SendPacket& p, const ChatLine& body);

// CHAT_PRIVATE: UTF server, UTF addressee, then the line.
struct ChatPrivateLine {
    std::string server;
    std::string toUser;
    ChatLine line;
};
void write(SendPacket& p, const ChatPrivateLine& body);

// GENERALLIST_ADD: int rank, int general.
struct RankRecruit {
    int32_t rankId = 0;
    int32_t generalId = 0;
};
void write(SendPacket& p, const RankRecruit& body);

// AUTOHANGUP_START: int type, int id (a gate or a fortress map), int count.
struct SweepStart {
    int32_t type = 0;
    int32_t id = 0;
    int32_t count = 0;
};
void write(SendPacket& p, const SweepStart& body);

// EQUIPMENT_REMOVE_ALL: byte, int.
struct EquipRemoveAll {
    int32_t first = 0;
    int32_t second = 0;
};
void write(SendPacket& p, const EquipRemoveAll& body);

// MAIL_DELETE: short n, then the n ids as ints; a list longer than a short
// counts writes its first 32767 ids.
struct MailIds {
    std::vector<int32_t> ids;
};
void write(SendPacket& p, const MailIds& body);

// MAIL_SEND: UTF recipient, UTF title, UTF content.
struct MailLetter {
    std::string to;
    std::string title;
    std::string content;
};
void write(SendPacket& p, const MailLetter& body);

// GENERAL_LEARN_APTITUDEBOOK: byte mode (2 batch study, 1 one book), int
// general, int book.
struct AptitudeBookStudy {
    int8_t mode = 1;
    int32_t generalId = 0;
    int32_t bookId = 0;
};
void write(SendPacket& p, const AptitudeBookStudy& body);

// ITEM_MOVE: byte source container, short source grid, byte destination
// container, short destination grid (of the whole container); with a
// general byte owner kind and int general; with an equipment int equipment.
struct ItemMoveFrame {
    int32_t sourceContainer = 0;
    int32_t sourcePos = 0;
    int32_t destContainer = 0;
    int32_t destPos = 0;
    std::optional<int32_t> generalId;
    int32_t ownerKind = 1;
    std::optional<int32_t> equipId;
};
void write(SendPacket& p, const ItemMoveFrame& body);

// CHIP_COMPOUND: short action, then the action's chip numbers as ints.
struct ChipCompoundAction {
    int32_t action = 0;
    std::vector<int32_t> numbers;
};
void write(SendPacket& p, const ChipCompoundAction& body);

// MOUNT_CHIP_ACTION: short action, int hole (counted from 1), and for an
// insert int chip.
struct MountChipAction {
    static constexpr int32_t INSERT = 1;
    int32_t action = 0;
    int32_t hole = 1;
    int32_t chip = 0;
};
void write(SendPacket& p, const MountChipAction& body);

// The bodies below are declared in their own headers, which many files
// include; their writers live here so that those headers stay as they are.

// CORPS_APPLY_TO_ADD: byte sub-op, then its argument (CorpsApplyToAdd).
struct CorpsApplyToAdd;
void write(SendPacket& p, const CorpsApplyToAdd& body);

// CONTAINER_ADDPOSITION: byte container, int grid index.
struct GridPurchase;
void write(SendPacket& p, const GridPurchase& body);

// CONFIRM_CONFIRM: int question, boolean answer, and for kind 4 the choice
// as one more byte (0 when none is given).
struct ConfirmAnswer;
void write(SendPacket& p, const ConfirmAnswer& body);

// DB_PORT, COPY_TRANSMIT: int room, byte door slot.
struct RoomDoor;
void write(SendPacket& p, const RoomDoor& body);

// WALK_SCENE5 and the other room walks with a start: int target x, int
// target y, int start x, int start y, each cut toward zero.
struct RoomWalk;
void write(SendPacket& p, const RoomWalk& body);
