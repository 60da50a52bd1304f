#include "GameLogic/GameConst/GameConst.h"

// kBoardDescriptors and the GameConst::XXX_CONST references.
#include "GameLogic/GameConst/GameConst.boards/BoardDescriptorTable.inc"

namespace {
// kDeclaredOpenRows: the feature-open rows as declared.
#include "GameLogic/GameConst/GameConst.openRows/OpenRowTable.inc"
}  // namespace

std::span<BoardDescriptor> GameConst::boardDescriptors() { return kBoardDescriptors; }

BoardDescriptor* GameConst::findBoardDescriptor(std::string_view constName) {
    for (BoardDescriptor& d : kBoardDescriptors)
        if (d.constName == constName) return &d;
    return nullptr;
}

std::array<OpenLvRow, GameConst::OPEN_LV_COUNT> GameConst::OPEN_LV_ARR = kDeclaredOpenRows;

const std::array<OpenLvRow, GameConst::OPEN_LV_COUNT>& GameConst::declaredOpenLvRows() { return kDeclaredOpenRows; }

void GameConst::resetOpenLvRows() {
    // Element-wise assignment keeps every row at its address.
    for (std::size_t i = 0; i < OPEN_LV_COUNT; ++i) OPEN_LV_ARR[i] = kDeclaredOpenRows[i];
}

std::span<const GameConst::RowConstant> GameConst::openRowConstants() {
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
    RES_URL = url;
    IMAGE_URL = RES_URL + "assets/image/";
    SWF_URL = RES_URL + "assets/swf/";
    FIELD_URL = IMAGE_URL + "fieldscene/";
    CITY_URL = IMAGE_URL + "scene/";
    SOUNDEFFECT_URL = RES_URL + "assets/sound/soundeffect/";
    LOADER_LIST_URL = RES_URL + "config/loaderlist.xml";
}

void GameConst::resetSettings() {
    stage = nullptr;
    root = nullptr;
    STAGE_WIDTH = STAGE_CONST_WIDTH;
    STAGE_HEIGHT = STAGE_CONST_HEIGHT;
    isConverLoaderList = true;
    RES_URL.clear();
    LOADER_LIST_URL = "loaderlist.xml";
    LOADER_LIST_REV.clear();
    ASSETS_LIST_URL = "downConfig.txt";
    latestVersion = "1.1.0";
    IMAGE_URL.clear();
    SWF_URL.clear();
    FIELD_URL.clear();
    CITY_URL.clear();
    SOUNDEFFECT_URL.clear();
    MUSICT_URL = "assets/sound/music/";
    PROP_ID_REBIRTH = 0;
    skd = nullptr;
    for (BoardDescriptor& d : kBoardDescriptors) d.desc.reset();
}
