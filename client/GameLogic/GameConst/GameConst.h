#pragma once
// The client's shared constants and global settings: the board descriptors
// that "SHOW_UI" carries, the feature-open rows with their row constants,
// the link gates, the do-not-remind ids, currency item ids, colour tables,
// and the screen and resource settings every subsystem reads.
//
// The board descriptors and the feature-open rows are shared records: every
// sender hands out the same object, receivers keep references to it and
// compare records by address. Some of their fields are written at run time
// (a descriptor's `desc`; a row's `hasDisplayMove`, `isOpen`, `introduceID`).
// The tables themselves live in GameConst.*.tsv beside this file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class Stage;
class DisplayObjectContainer;
}  // namespace rt
class SdkBase;

// A board descriptor: which skin library and skin class make a screen, which
// registered mediator drives it and which layer takes it. Optional fields
// are absent unless the table gives them; the accessors below apply the
// defaults of an absent field.
struct BoardDescriptor {
    std::string constName;  // name of the GameConst member, for diagnostics
    std::string swfLoaderName;
    std::string skinName;
    std::string mediatorName;
    std::string displayObjectType;    // GameConst::TYPE_SCENE / TYPE_BOARD / TYPE_MAIN_UI
    std::optional<uint32_t> descID;   // load-bar text = client text 7000 + descID; 0 = none
    std::optional<std::string> desc;  // literal load-bar text, written by some senders
    std::optional<std::string> macroLoaderName;
    std::optional<bool> isMask;
    std::optional<bool> allowDrag;
    std::optional<bool> isCompleteHandle;

    // The loader (or group) that must be complete before the skin is made.
    const std::string& loaderGroup() const { return macroLoaderName ? *macroLoaderName : swfLoaderName; }
    bool mask() const { return isMask.value_or(false); }
    bool drag() const { return allowDrag.value_or(true); }
    bool completeHandle() const { return isCompleteHandle.value_or(false); }
    // The load-bar text id, 0 when there is none.
    uint32_t textId() const { return descID.value_or(0); }
};

// A row of the feature-open table: ties a position of the feature-open string
// to the control that shows once the feature is open. Empty rows keep their
// place so that row numbers stay fixed.
struct OpenLvRow {
    std::optional<std::string> target;    // dotted property path from the mediator
    std::optional<std::string> mediator;  // registered mediator name; present with target
    std::optional<uint32_t> openIndex;
    std::optional<bool> hasDisplayMove;  // written at run time
    std::optional<bool> isOpen;          // written at run time
    std::optional<int32_t> introduceID;  // written at run time (set to 0 once presented)
    std::optional<std::string> tweenTarget;
    std::optional<std::string> tweenMediator;

    // The open index the open test uses: a missing index counts as 0.
    uint32_t index() const { return openIndex.value_or(0); }
    bool empty() const {
        return !target && !mediator && !openIndex && !hasDisplayMove && !isOpen && !introduceID && !tweenTarget &&
               !tweenMediator;
    }
    bool operator==(const OpenLvRow&) const = default;
};

namespace GameConst {
// ---- display types and the alert skin
inline constexpr const char* TYPE_SCENE = "TYPE_SCENE";
inline constexpr const char* TYPE_BOARD = "TYPE_BOARD";
inline constexpr const char* TYPE_MAIN_UI = "TYPE_MAIN_UI";
inline constexpr const char* TYPE_ADD = "TYPE_ADD";
inline constexpr const char* TYPE_REMOVE = "TYPE_REMOVE";
inline constexpr const char* ALERT_LODERNAME = "alertSwf";
inline constexpr const char* ALERT_SKINNAME = "AlertSkin";

// ---- board descriptors
// Each subsystem's descriptors (BoardDescriptor& FIGHT_CONST; ...) are
// declared in its own header, GameLogic/GameConst/GameConst.boards/<Subsystem>.h
// (GameConst.boards/Fight.h), so that editing one board's row rebuilds only
// what uses that subsystem's boards.
// All descriptors in declaration order.
std::span<BoardDescriptor> boardDescriptors();
// The descriptor named `constName` ("FIGHT_CONST"), or nullptr.
BoardDescriptor* findBoardDescriptor(std::string_view constName);

// ---- feature-open rows and their row constants
inline constexpr std::size_t OPEN_LV_COUNT = 87;
extern std::array<OpenLvRow, OPEN_LV_COUNT> OPEN_LV_ARR;
// The rows as declared (OPEN_LV_ARR changes during the run; a reset of
// the game puts every row back to these values, in place).
const std::array<OpenLvRow, OPEN_LV_COUNT>& declaredOpenLvRows();
// Row constants: row numbers of OPEN_LV_ARR, never open indexes.
#include "GameLogic/GameConst/GameConst.openRowConstants/OpenRowConstants.inc"
struct RowConstant {
    const char* name;
    int32_t row;
};
// Every row constant by name, in declaration order.
std::span<const RowConstant> openRowConstants();

// Link gates: entry k - 1 gates link id k; -1 = decided by the router.
extern const std::array<int32_t, 42> openUiIndex;

// Do-not-remind ids of alerts: position k holds k + 1.
extern const std::array<int32_t, 35> ALERT_NOT_POINT_INDEX;

// ---- item ids of currencies
inline constexpr int32_t PROP_ID_CASH = 145402401;
inline constexpr int32_t PROP_ID_GIFT = 145402402;
inline constexpr int32_t PROP_ID_MONEY = 145402403;
inline constexpr int32_t PROP_ID_EXP = 145402404;
inline constexpr int32_t PROP_ID_PERSON_CONTRIBUTE = 145402405;
inline constexpr int32_t PROP_ID_ARMY_WEALTH = 145402406;
inline constexpr int32_t PROP_ID_EXPLOIT = 145402407;
inline constexpr int32_t PROP_ID_HONOR = 145402408;
inline constexpr int32_t PROP_ID_HULL_CRUSH = 145402428;
// Item id of the revive item; set by the initial parameters.
extern int32_t PROP_ID_REBIRTH;

// ---- market value kinds
inline constexpr uint32_t MARKET_VALUE_GRENAL = 1;
inline constexpr uint32_t MARKET_VALUE_GRENADE = 2;
inline constexpr uint32_t MARKET_VALUE_ERGY_TRANSFORM = 3;
inline constexpr uint32_t MARKET_VALUE_GEN_TRANSFORM = 4;
inline constexpr uint32_t MARKET_VALUE_MOUNT = 5;
inline constexpr uint32_t MARKET_VALUE_MOUNT_TRANSFORM = 6;
inline constexpr uint32_t MARKET_VALUE_ZIPPO = 7;
extern const std::vector<uint32_t> MARKET_VALUE_ARR;  // empty

// ---- colour tables
// By quality - 1 (quality 1 to 6).
inline constexpr std::array<uint32_t, 6> QUALITY_COLORS = {0xFFFFFF, 0x00FF00, 0x00CCFF, 0xD100FE, 0xFF7E00, 0xFFE77A};
// By level - 1 of a combat power category.
inline constexpr std::array<uint32_t, 5> QUALITY_COLORS1 = {0xFFFFFF, 0x00C312, 0x0063E1, 0xD500D1, 0xFF8A00};
// By colour kind - 1 of a notice line (1 red, 2 green, 3 white).
inline constexpr std::array<const char*, 3> GAME_SYSTEM_MESSAGE_COLORS = {"#ff0000", "#71fd00", "#ffffff"};

// ---- small numbers
inline constexpr int32_t TIME_12_HOURS = 43200;
extern int32_t GirlLv;  // 5

// ---- stage and screen
extern rt::Stage* stage;                  // set by Main when it reaches the stage
extern rt::DisplayObjectContainer* root;  // the scaled root (Main), not owned
extern uint32_t STAGE_WIDTH;              // logical stage width, set by IosTool::getScreenSize
extern uint32_t STAGE_HEIGHT;             // always 480 once measured
inline constexpr int32_t BASE_STAGE_WIDTH = 800;
inline constexpr int32_t BASE_STAGE_HEIGHT = 480;
inline constexpr uint32_t STAGE_CONST_WIDTH = 800;
inline constexpr uint32_t STAGE_CONST_HEIGHT = 480;

// ---- resource locations and start-up settings
extern bool isConverLoaderList;
extern std::string RES_URL;
extern std::string LOADER_LIST_URL;
extern std::string LOADER_LIST_REV;
extern std::string ASSETS_LIST_URL;
extern std::string latestVersion;
extern std::string IMAGE_URL;
extern std::string SWF_URL;
extern std::string FIELD_URL;
extern std::string CITY_URL;
extern std::string SOUNDEFFECT_URL;
extern std::string MUSICT_URL;
// Sets the resource root and every address derived from it.
void initUrl(const std::string& url);

// ---- channel SDK wrapper (null when the build has none); not owned
extern SdkBase* skd;
}  // namespace GameConst
