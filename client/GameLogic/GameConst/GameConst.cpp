/*
 * Holds the game's global settings and tables, and returns them to their starting values. The
 * lookup functions hand out pointers, spans and references into tables stored here, so callers
 * share the rows instead of owning copies. initUrl derives the resource addresses from one root.
 * Two reset blocks divide the fields by lifetime: one for the game proper, one for what is set
 * before it starts. A new mutable field needs its starting value both in its definition and in one
 * of those blocks.
 */
#include "GameLogic/GameConst/GameConst.h"

#include "GameLogic/ClassReset.h"
#include "rt/io/Files.h"

// kBoardDescriptors and the GameConst::XXX_CONST references.
#include "GameLogic/GameConst/GameConst.boards/BoardDescriptorTable.inc"

namespace {
// kDeclaredOpenRows: the feature-open rows as declared.
#include "GameLogic/GameConst/GameConst.openRows/OpenRowTable.inc"
}  // namespace

std::span<BoardDescriptor> GameConst::boardDescriptors() { return kBoardDescriptors; }

BoardDescriptor* GameConst::findBoardDescriptor(std::string_view constName) {
    // Iterating by reference matters: the returned pointer must lead to the shared row, not to a
    // copy that dies with the loop.
    for (BoardDescriptor& d : kBoardDescriptors)
        if (d.constName == constName) return &d;
    return nullptr;
}

// A working copy: changes to it leave the declared rows intact, which the reset later copies back.
std::array<OpenLvRow, GameConst::OPEN_LV_COUNT> GameConst::OPEN_LV_ARR = kDeclaredOpenRows;

const std::array<OpenLvRow, GameConst::OPEN_LV_COUNT>& GameConst::declaredOpenLvRows() { return kDeclaredOpenRows; }

std::span<const GameConst::RowConstant> GameConst::openRowConstants() {
    // Static storage keeps the rows alive after the return; the span only points at them.
    static constexpr RowConstant kConstants[] = {
#include "GameLogic/GameConst/GameConst.openRowConstants/OpenRowConstantTable.inc"
    };
    return kConstants;
}

const std::array<int32_t, 42> GameConst::openUiIndex = {
#include "GameLogic/GameConst/GameConst.openUiIndex/OpenUiIndexTable.inc"
};

const std::array<int32_t, 35> GameConst::ALERT_NOT_POINT_INDEX = [] {
    std::array<int32_t, 35> ids{};
    // Fills the ids 1 to 35 in order: index 0 holds 1, index 34 holds 35.
    for (int32_t i = 0; i < 35; ++i) ids[static_cast<std::size_t>(i)] = i + 1;
    return ids;
}();

int32_t GameConst::PROP_ID_REBIRTH = 0;
const std::vector<uint32_t> GameConst::MARKET_VALUE_ARR{};
int32_t GameConst::GirlLv = 5;

rt::Stage* GameConst::stage = nullptr;
rt::DisplayObjectContainer* GameConst::root = nullptr;
uint32_t GameConst::STAGE_WIDTH = GameConst::STAGE_CONST_WIDTH;
uint32_t GameConst::STAGE_HEIGHT = GameConst::STAGE_CONST_HEIGHT;

bool GameConst::isConverLoaderList = true;
std::string GameConst::RES_URL;
std::string GameConst::LOADER_LIST_URL = "loaderlist.xml";
std::string GameConst::LOADER_LIST_REV;
std::string GameConst::ASSETS_LIST_URL = "downConfig.txt";
std::string GameConst::latestVersion = "1.1.0";
std::string GameConst::IMAGE_URL;
std::string GameConst::SWF_URL;
std::string GameConst::FIELD_URL;
std::string GameConst::CITY_URL;
std::string GameConst::SOUNDEFFECT_URL;
std::string GameConst::MUSICT_URL = "assets/sound/music/";

SdkBase* GameConst::skd = nullptr;

void GameConst::initUrl(const std::string& url) {
    // The url must end with a slash, since the parts are simply joined: "res/" gives
    // "res/assets/image/", while "res" would give "resassets/image/".
    RES_URL = url;
    rt::setShownRoots({url});  // diagnostics name the game's files from here
    IMAGE_URL = RES_URL + "assets/image/";
    SWF_URL = RES_URL + "assets/swf/";
    // Built from IMAGE_URL, so that must already be set; "res/" leads to
    // "res/assets/image/fieldscene/".
    FIELD_URL = IMAGE_URL + "fieldscene/";
    CITY_URL = IMAGE_URL + "scene/";
    SOUNDEFFECT_URL = RES_URL + "assets/sound/soundeffect/";
    LOADER_LIST_URL = RES_URL + "config/loaderlist.xml";
}

// The game proper's values: the root, the resource addresses, the run-time
// fields of the board descriptors and feature rows.
GAME_CLASS_RESET(GameConst, Game) {
    GameConst::stage = nullptr;
    GameConst::root = nullptr;
    GameConst::RES_URL.clear();
    // Undoes the registration made in initUrl, so diagnostics do not keep the old root.
    rt::setShownRoots({});
    GameConst::LOADER_LIST_URL = "loaderlist.xml";
    GameConst::LOADER_LIST_REV.clear();
    GameConst::ASSETS_LIST_URL = "downConfig.txt";
    GameConst::IMAGE_URL.clear();
    GameConst::SWF_URL.clear();
    GameConst::FIELD_URL.clear();
    GameConst::CITY_URL.clear();
    GameConst::SOUNDEFFECT_URL.clear();
    GameConst::MUSICT_URL = "assets/sound/music/";
    GameConst::PROP_ID_REBIRTH = 0;
    GameConst::GirlLv = 5;
    // Clears only the desc member of each row; the rows themselves stay, so pointers from
    // findBoardDescriptor remain valid.
    for (BoardDescriptor& d : kBoardDescriptors) d.desc.reset();
    // Element-wise assignment keeps every row at its address.
    for (std::size_t i = 0; i < GameConst::OPEN_LV_COUNT; ++i) GameConst::OPEN_LV_ARR[i] = kDeclaredOpenRows[i];
}

// What the launcher sets before the game proper starts: the screen metrics,
// the version of the version check, the channel wrapper; and the build switch.
GAME_CLASS_RESET(GameConstLaunch, Program) {
    GameConst::STAGE_WIDTH = GameConst::STAGE_CONST_WIDTH;
    GameConst::STAGE_HEIGHT = GameConst::STAGE_CONST_HEIGHT;
    GameConst::isConverLoaderList = true;
    GameConst::latestVersion = "1.1.0";
    GameConst::skd = nullptr;
}
