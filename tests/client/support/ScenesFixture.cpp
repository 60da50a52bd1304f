/*
 * Puts the city and field scenes on a headless stage with generated pictures and masks, and builds
 * the arrival packets tests feed them. SetUp works from the clock and globals through the
 * connection, proxies and player record to the stage, the mediators and last the recorder. It
 * shows no scene picture and does not call bindSceneCommands(), so a test picks its scene with
 * enterCity() or enterField() and binds the commands when it needs them. settle() then moves the
 * shared clock on.
 */
#include "ScenesFixture.h"
#include "ClientFixture.h"
#include "ConnectedSocket.h"

#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameMvc/Command/newSceneCommand/CreateOtherRoleCmd.h"
#include "GameMvc/Command/newSceneCommand/FieldInitCmd.h"
#include "GameMvc/Command/newSceneCommand/FollowerCommands.h"
#include "GameMvc/Command/newSceneCommand/Net/R_CheckGotoTownAbleCmd.h"
#include "GameMvc/Command/newSceneCommand/Net/R_CityToFieldCmd.h"
#include "GameMvc/Command/newSceneCommand/Net/R_FieldToCityCmd.h"
#include "GameMvc/Command/newSceneCommand/Net/R_SceneAddHeroCmd.h"
#include "GameMvc/Command/newSceneCommand/Net/R_SceneRemoveHeroCmd.h"
#include "GameMvc/Command/newSceneCommand/Net/R_TownQcStateCmd.h"
#include "GameMvc/Command/newSceneCommand/Net/R_UpdataPartOtherCmd.h"
#include "GameMvc/Command/newSceneCommand/Net/R_WalkSceneCmd.h"
#include "GameMvc/Command/newSceneCommand/Net/S_CheckGotoTownAbleCmd.h"
#include "GameMvc/Command/newSceneCommand/Net/S_CityToFieldCmd.h"
#include "GameMvc/Command/newSceneCommand/Net/S_FieldToCityCmd.h"
#include "GameMvc/Command/newSceneCommand/Net/S_FightGateAgain.h"
#include "GameMvc/Command/newSceneCommand/Net/S_MountBlackAddBuffCmd.h"
#include "GameMvc/Command/newSceneCommand/Net/S_WalkSceneCmd.h"
#include "GameMvc/Proxy/SocketProxy.h"
#include "VO/GeneralCore.h"
#include "rt/assets/AssetQueue.h"
#include "rt/assets/SkinAssets.h"
#include "rt/core/Runtime.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/IosTool.h"
#include "tool/SceneTool.h"
#include "tool/XmlConvertTool.h"
#include "tool/bitmap/BitmapClipCacher.h"

namespace testsupport {

// citySwf has to be among the libraries, since SetUp makes both scene skins from it. The reset
// runs at construction, before any SetUp registers proxies or mediators.
ScenesFixture::ScenesFixture()
    : ClientFixture(
          {.addresses = ClientOptions::Addresses::Path, .libraries = {"citySwf", "mapGateSwf", "mainUISwf"}}) {
    resetClient();
}

// The names from EventConst::ALL are joined by request names written out by hand, so a further
// request that tests want recorded has to be added to this list.
std::vector<std::string> ScenesFixture::recordedNames() {
    std::vector<std::string> names;
    for (const auto& n : EventConst::ALL) names.push_back(n.value);
    for (const char* n : {"WALK_SCENE_S", "CITY_TO_FIELD_S", "FIELD_TO_CITY_S", "CHECK_GOTO_TOWN_ABLE_S",
                          "MOUNT_BLACK_ADD_BUFF_S", "START_GUIDE_S", "FIGHT_GATE_AGAIN_S", "FIGHT_S",
                          "WALK_CORPS_BATTLE_S", "CORPS_RESOURCE_COLLECT_S", "CORPS_RESOURCE_HAND_IN_S"})
        names.push_back(n);
    return names;
}

void ScenesFixture::SetUp() {
    ClientFixture::SetUp();
    // A fixed seed gives each test the same run of random numbers, whatever ran before it.
    rt::Runtime::get().seedRandom(24);
    // The unqualified STAGE_WIDTH is the fixture's own constant, 800; the game's global is set
    // from it.
    GameConst::STAGE_WIDTH = uint32_t(STAGE_WIDTH);
    GameConst::STAGE_HEIGHT = 480;
    IosTool::reset();
    // Set after the reset, so a scale of 1 holds whatever the reset leaves.
    IosTool::scale = IosTool::pointScale = 1;

    auto& f = rt::Facade::getInstance();
    connect();
    f.registerProxy(generals = std::make_shared<GeneralInfosProxy>());
    f.registerProxy(cityPlayers = std::make_shared<CitySceneProxy>());
    f.registerProxy(fieldState = std::make_shared<FieldSceneProxy>());
    f.registerProxy(gates = std::make_shared<MapGateProxy>());
    f.registerProxy(fights = std::make_shared<FightProxy>());
    f.registerProxy(login = std::make_shared<LoginProxy>());
    coreOf(*generals->selfGeneral()).id = 1001;
    coreOf(*generals->selfGeneral()).index = "1001";
    coreOf(*generals->selfGeneral()).name = "铁壁指挥官";
    gates->setMaxGate(1, 2, 4);
    // This sets the proxy only: the city mediator does not exist yet, and the scene gets its
    // picture from the fixture's enterCity().
    cityPlayers->enterCity(370, 310);

    stage = rt::make<rt::Stage>(int(STAGE_WIDTH), 480);
    // A raw pointer that owns nothing: the fixture's stage member keeps the object alive, and
    // TearDown clears this global.
    GameConst::stage = stage.get();
    f.registerMediator(city = std::make_shared<CityMediator>());
    f.registerMediator(field = std::make_shared<FieldMediator>());
    f.registerMediator(gateMap = std::make_shared<MapGateMediator>());
    city->initUI(rt::createSkin("citySwf", "CitySkin"));
    field->initUI(rt::createSkin("citySwf", "FieldSkin"));
    stage->addChild(city->viewComponent());
    // Added after the city, the field lies above it on the stage.
    stage->addChild(field->viewComponent());
    // Made last, so the recorder does not hold what the steps above send.
    recorder = recordNotes(recordedNames());
}

// The global is cleared before the base teardown, so nothing run there reaches the stage through
// it and it is not left dangling.
void ScenesFixture::TearDown() {
    GameConst::stage = nullptr;
    ClientFixture::TearDown();
}

std::shared_ptr<rt::Sprite> ScenesFixture::clip(int width, int height) {
    auto scene = rt::make<rt::Sprite>();
    auto mask = rt::make<rt::Bitmap>(SceneTool::walkMask(width, height));
    mask->setName(SceneTool::WALK_MASK);
    auto picture = rt::make<rt::Bitmap>(std::make_shared<rt::BitmapData>(width, height, false, 0xff607050));
    picture->setName(SceneTool::PICTURE);
    scene->addChild(picture);  // setBG puts the picture on top
    scene->addChild(mask);
    return scene;
}

// Finds the mask by the name clip() gave it and swaps its data for a fully transparent bitmap. The
// 480 repeats clip()'s default height, so the two have to change together.
std::shared_ptr<rt::Sprite> ScenesFixture::blockedClip(int width) {
    auto scene = clip(width);
    auto mask = std::dynamic_pointer_cast<rt::Bitmap>(scene->getChildByName(SceneTool::WALK_MASK));
    mask->setBitmapData(std::make_shared<rt::BitmapData>(width, 480, true, 0));
    return scene;
}

void ScenesFixture::enterCity(int width) { city->setBG(clip(width)); }

void ScenesFixture::enterField(int width) { field->setBG(clip(width)); }

// Runs all 500 rounds with no early end, which moves the clock 500 x 20 = 10,000 ms. Other timed
// work due within those ten seconds may run as well, so a test that looks at a state midway has to
// step the clock itself.
void ScenesFixture::settle() {
    for (int i = 0; i < 500; ++i) {
        rt::Runtime::get().pump();
        advance(20);
    }
}

void ScenesFixture::bindSceneCommands() {
    bind<S_CityToFieldCmd>(PacketConst::CITY_TO_FIELD_S);
    bind<R_CityToFieldCmd>(PacketConst::CITY_TO_FIELD_R);
    bind<FieldInitCmd>(EventConst::FIELD_INIT);
    bind<S_CheckGotoTownAbleCmd>(PacketConst::CHECK_GOTO_TOWN_ABLE_S);
    bind<R_CheckGotoTownAbleCmd>(PacketConst::CHECK_GOTO_TOWN_ABLE_R);
    bind<S_FieldToCityCmd>(PacketConst::FIELD_TO_CITY_S);
    bind<R_FieldToCityCmd>(PacketConst::FIELD_TO_CITY_R);
    bind<S_FightGateAgain>(PacketConst::FIGHT_GATE_AGAIN_S);
    bind<R_SceneAddHeroCmd>(PacketConst::SCENE_ADD_HERO_R);
    bind<R_SceneRemoveHeroCmd>(PacketConst::SCENE_REMOVE_HERO_R);
    bind<R_UpdataPartOtherCmd>(PacketConst::UPDATE_PART_OTHER_R);
    bind<R_TownQcStateCmd>(PacketConst::TOWN_QC_STATE_R);
    bind<R_WalkSceneCmd>(PacketConst::WALK_SCENE_R);
    bind<S_WalkSceneCmd>(PacketConst::WALK_SCENE_S);
    bind<S_MountBlackAddBuffCmd>(PacketConst::MOUNT_BLACK_ADD_BUFF_S);
    bind<CreateOtherRoleCmd>(EventConst::OTHER_ROLE_INIT);
    bind<CreateHeroCmd>(EventConst::HERO_ROLE_INIT);
    bind<AddHeroCmd>(EventConst::ADD_HERO_ROLE);
    bind<RemoveHeroCmd>(EventConst::REMOVE_HERO_ROLE);
    bind<UpdataRoleSkinCmd>(EventConst::UPDATA_ROLE_SKIN_EVENT);
    bind<UpdataSelfVipStateCmd>(EventConst::UPDATA_SCENE_SELF_VIP);
    bind<UpdataSelfArmyGroupCmd>(EventConst::UPDATA_SENCE_SELF_ARMYGROUP);
    bind<AllowKeyMoveRoleCmd>(EventConst::ALLOW_KEY_MOVE_ROLE);
    bind<ChatBorderClickCommand>(EventConst::CHAT_BORDER_CLICK_EVENT);
}

}  // namespace testsupport

namespace scenestest {

// The order and width of these writes are the record's layout: a field added, dropped or resized
// shifts all that follow it for the reader. The name comes from the index, so index "7" is called
// "P7".
PacketBytes arrival(const std::string& index, int32_t templateId, int32_t x, int32_t y) {
    PacketBytes b;
    b.text(index)
        .text("P" + index)
        .i32(0)
        .i32(templateId)
        .i32(10)
        .i8(0)
        .i32(x)
        .i32(y)
        .i8(0)
        .text("")
        .boolean(false)
        .i32(0)
        .boolean(false)
        .i8(0);
    return b;
}

// A 16-bit count, then the records: arrivals(5, 3) writes 3 and then indexes "5", "6" and "7", all
// at the same spot. A count of 0 leaves the prefix alone, and count must fit in an int16_t. A
// range that takes in 1001 repeats the own player's index from SetUp.
PacketBytes arrivals(int from, int count, int32_t x, int32_t y) {
    PacketBytes b;
    b.i16(int16_t(count));
    for (int i = 0; i < count; ++i) b.append(arrival(std::to_string(from + i), 10102, x, y));
    return b;
}

}  // namespace scenestest
