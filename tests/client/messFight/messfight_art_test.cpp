// The shipped free-for-all art: the sign-up board opened through "SHOW_UI"
// over the library "messfightswf" binds every child it looks up, and its
// cells, bar and marker show the stages' looks (a picture of it is written
// under the build folder); the result board, the start countdown holder,
// the glyph strips and the room's info panel carry what their screens use.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Teams.h"
#include "GameMvc/Mediator/Battlefield/MessFightSearchBoardMediator.h"
#include "GameMvc/Proxy/newScene/MessFightSearchProxy.h"
#include "SkinCheck.h"
#include "StageInput.h"
#include "TraceCapture.h"
#include "WireFixture.h"
#include "rt/assets/SkinAssets.h"
#include "rt/core/Runtime.h"
#include "rt/display/BitmapData.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/bitmap/BitmapText.h"
#include "view/newScene/RoomCountdowns.h"

namespace hud {
namespace {

const std::string kSkins = std::string(GAME_SOURCE_DIR) + "/res/skins/";

// A stage whose unlock points lie below its open points, so that the
// three looks of a cell can be had at once; the description and icon are
// those of the shipped stage table's function `fun` (1 to 4).
MessFightSenceVoPtr stageRow(int32_t id, int32_t unlock, int32_t open, int32_t next, int32_t fun) {
    static const char* desc[] = {"击杀获得积分", "占领据点获得积分", "护送物资获得积分", "夺取旗帜获得积分"};
    static const char* names[] = {"诺曼底海滩", "阿登森林", "柏林街头", "国会大厦"};
    auto s = std::make_shared<MessFightSenceVo>();
    s->id = id, s->unlockPoint = unlock, s->openPoint = open, s->nextPoint = next, s->funType = fun, s->pic = id;
    s->name = std::string("<font color='#ffe77a'>") + names[(id - 1) % 4] + "</font>";
    s->funDesc = desc[fun - 1];
    s->funTip = desc[fun - 1];
    return s;
}

std::string text(const std::shared_ptr<rt::TextField>& field) { return field ? field->text() : "<none>"; }

class MessFightArt : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        GameConst::initUrl(std::string(GAME_SOURCE_DIR) + "/res/");
        auto lib = rt::SkinLibrary::load(kSkins + "messfightswf.xml");
        ASSERT_TRUE(lib);
        rt::registerSkinLibrary("messfightswf", lib);
        auto room = rt::SkinLibrary::load(kSkins + "fbSceneSwf.xml");
        ASSERT_TRUE(room);
        rt::registerSkinLibrary("fbSceneSwf", room);
        proxy = rt::find<MessFightSearchProxy>();
        ASSERT_TRUE(proxy);
        proxy->isOpen = true;
        proxy->totalEndTime = MessFightSearchProxy::deadline(1500);
        proxy->messFightSenceArr = {stageRow(1, 0, 0, 50, 1), stageRow(2, 40, 50, 120, 2),
                                    stageRow(3, 100, 120, 300, 3), stageRow(4, 250, 300, 600, 4)};
    }
    // The board opened as the hall opens it, with the player's points.
    std::shared_ptr<MessFightSearchBoardMediator> open(int32_t points) {
        proxy->totalPoint = points;
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::MESS_FIGHT_SEARCH_BOARD_CONST));
        advance(100);
        auto board = rt::find<MessFightSearchBoardMediator>();
        EXPECT_TRUE(board && board->built());
        return board;
    }
    std::shared_ptr<MessFightSearchProxy> proxy;
};

// Every child the board and its cells look up is in the skin: opening the
// board writes no diagnostic line, and every part is bound.
TEST_F(MessFightArt, TheSignUpBoardBindsEveryChildOfTheShippedSkin) {
    testsupport::TraceCapture trace;
    auto board = open(110);
    ASSERT_TRUE(board);
    EXPECT_FALSE(trace.contains("MessFightSearchBoardMediator")) << trace.text();
    EXPECT_FALSE(trace.contains("MessfightSenceCell")) << trace.text();
    for (const auto& part : {board->bgSp0, board->bgSp1, board->rightSp, board->startBtn, board->endBtn, board->leftBtn,
                             board->rightBtn, board->getAwardBtn, board->myPointMc, board->awardSp, board->jinduSp})
        EXPECT_TRUE(part);
    for (const auto& field : {board->endTimeText, board->searchText, board->awardText, board->pAwardText,
                              board->awardTimeText, board->pointText})
        EXPECT_TRUE(field);
    EXPECT_TRUE(board->isStage());
}

// At 110 points the board pages to the last three of four stages: an open
// stage with the marker in its span, a stage unlocked but not open (the
// ready mark), a locked one; the bar fills to the marker.
TEST_F(MessFightArt, TheCellsBarAndMarkerShowTheStagesLooks) {
    auto board = open(110);
    ASSERT_TRUE(board);
    using Look = MessfightSenceCell::Look;
    const auto& cells = board->cells();
    EXPECT_EQ(cells[0]->look(), Look::Open);
    EXPECT_EQ(cells[1]->look(), Look::Unlocked);
    EXPECT_EQ(cells[2]->look(), Look::Locked);
    for (const auto& cell : cells) EXPECT_TRUE(cell->skin()->visible());
    auto child = [&](size_t i, const char* name) { return cells[i]->skin()->getChildByName(name); };
    EXPECT_FALSE(child(0, "readyOpenSp")->visible());
    EXPECT_TRUE(child(1, "readyOpenSp")->visible());
    EXPECT_TRUE(child(0, "funMc")->visible());
    EXPECT_FALSE(child(2, "funMc")->visible()) << "a locked stage shows only its lock";
    EXPECT_FALSE(child(2, "descMc")->visible());
    EXPECT_TRUE(board->leftBtn->visible()) << "an earlier stage lies to the left";
    EXPECT_FALSE(board->rightBtn->visible());

    // The marker stands 60 / 70 of a cell gap past the first cell.
    ASSERT_TRUE(board->myPointMc->visible());
    const double gap = cells[1]->skin()->x() - cells[0]->skin()->x();
    EXPECT_NEAR(board->myPointMc->x(), cells[0]->skin()->x() + gap * 60 / 70, 0.01);
    EXPECT_NE(text(board->pointText).find("110"), std::string::npos) << text(board->pointText);
    ASSERT_TRUE(board->barMask());
    EXPECT_GT(board->barMask()->scaleX(), 0.2);
    EXPECT_LT(board->barMask()->scaleX(), 0.4);

    // The bar spans the three cells' gaps from the first cell.
    EXPECT_DOUBLE_EQ(board->jinduSp->x(), cells[0]->skin()->x());
    EXPECT_NEAR(board->jinduSp->width(), 3 * gap, 0.5);
    // The open and unlocked stages' pictures arrive over their locks.
    for (int turn = 0; turn < 200 && !(cells[0]->picture()->content() && cells[1]->picture()->content()); ++turn) {
        rt::Runtime::get().pump();
        advance(10);
    }
    EXPECT_TRUE(cells[0]->picture()->content());
    EXPECT_TRUE(cells[1]->picture()->content());
    EXPECT_TRUE(testsupport::writeStagePicture(*stage, std::string(GAME_BINARY_DIR) + "/messfight_signup_800x480.png"));
}

// The shipped stage table at 45 points: the first stage open with the
// marker in it, the second locked, no third cell; the table's stage
// pictures ship.
TEST_F(MessFightArt, TheShippedStagesAt45Points) {
    proxy->messFightSenceArr.clear();
    auto board = open(45);
    ASSERT_TRUE(board);
    ASSERT_EQ(board->stages().size(), 2u);
    EXPECT_EQ(board->cells()[0]->look(), MessfightSenceCell::Look::Open);
    EXPECT_EQ(board->cells()[1]->look(), MessfightSenceCell::Look::Locked);
    EXPECT_FALSE(board->cells()[2]->skin()->visible());
    EXPECT_TRUE(board->myPointMc->visible());
    // Every stage of the table has its picture in the image folder.
    ASSERT_FALSE(proxy->messFightSenceArr.empty());
    for (const auto& s : proxy->messFightSenceArr)
        EXPECT_TRUE(std::filesystem::is_regular_file(std::string(GAME_SOURCE_DIR) + "/res/assets/image/messfight/" +
                                                     std::to_string(s->pic) + ".j"))
            << s->pic;
}

// The two libraries read from res/skins without a diagnostic line, their
// pictures through the asset loader's image reader.
class MessFightSkins : public ::testing::Test {
protected:
    void SetUp() override {
        rt::installSkinAssets();
        testsupport::TraceCapture trace;
        lib = rt::SkinLibrary::load(kSkins + "messfightswf.xml");
        room = rt::SkinLibrary::load(kSkins + "fbSceneSwf.xml");
        ASSERT_TRUE(lib && room);
        EXPECT_EQ(trace.text(), "") << "the libraries read without a diagnostic";
    }
    std::shared_ptr<rt::SkinLibrary> lib, room;
};

TEST_F(MessFightSkins, TheResultBoardCarriesItsFiveRows) {
    EXPECT_TRUE(skincheck::hasChildren(*lib, "MessFightResultBoardSkin",
                                       {"descLabel:text", "outLabel:text", "pointLabel:text", "pointText:text"}));
    for (int i = 0; i < 5; ++i) {
        const std::string row = "item" + std::to_string(i);
        EXPECT_TRUE(skincheck::hasChildren(
            *lib, "MessFightResultBoardSkin",
            {row + ":sprite", row + ".rankText:text", row + ".nameText:text", row + ".killText:text",
             row + ".pointText:text", row + ".jobIcon:clip", row + ".selfBg"}));
    }
    // One badge frame per vocation of the vocation table.
    auto board = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(lib->create("MessFightResultBoardSkin"));
    ASSERT_TRUE(board);
    auto row = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(board->getChildByName("item0"));
    ASSERT_TRUE(row);
    auto badge = std::dynamic_pointer_cast<rt::MovieClip>(row->getChildByName("jobIcon"));
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->totalFrames(), 5);
}

// The glyph strips have the cells their digit views cut: six cells of
// 100 x 125 and ten of 50 x 47; the holder has room for the digits at
// (575, 262.5) and takes no taps.
TEST_F(MessFightSkins, TheStartHolderAndTheGlyphStrips) {
    auto art = lib->getClass("MessFightArtText").picture();
    ASSERT_TRUE(art);
    EXPECT_EQ(art->width(), 600);
    EXPECT_EQ(art->height(), 125);
    auto number = lib->getClass("MessFightNumber").picture();
    ASSERT_TRUE(number);
    EXPECT_EQ(number->width(), 500);
    EXPECT_EQ(number->height(), 47);
    auto holder = lib->create("MessFightStartTimeSkin");
    ASSERT_TRUE(holder);
    EXPECT_GE(holder->width(), 575 + 100);
    EXPECT_GE(holder->height(), 262.5 + 125);
}

TEST_F(MessFightSkins, TheRoomInfoPanelCarriesItsCounters) {
    EXPECT_TRUE(
        skincheck::hasChildren(*room, "MessFightInfoSkin",
                               {"titleText:text", "info_btn:clip", "dragSp", "containerSp", "containerSp.descText:text",
                                "containerSp.pointText:text", "containerSp.winText:text", "containerSp.failText:text",
                                "containerSp.peopleText:text"}));
    auto panel = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(room->create("MessFightInfoSkin"));
    ASSERT_TRUE(panel);
    auto toggle = std::dynamic_pointer_cast<rt::MovieClip>(panel->getChildByName("info_btn"));
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->totalFrames(), 2);
}

std::shared_ptr<rt::DisplayObjectContainer> container(const std::shared_ptr<rt::DisplayObject>& d) {
    return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(d);
}

void write(const std::shared_ptr<rt::DisplayObject>& part, const char* name, const std::string& line) {
    auto holder = container(part);
    auto field = holder ? std::dynamic_pointer_cast<rt::TextField>(holder->getChildByName(name)) : nullptr;
    if (field) field->setText(line);
}

// The result board with four rows filled (the player third, highlighted)
// and the own rank in the number strip, centred on a stage; then the room's
// start wait (the holder with a 5) over the info panel: two pictures under
// the build folder.
TEST_F(MessFightSkins, PicturesOfTheResultBoardAndTheStartWait) {
    auto stage = rt::make<rt::Stage>(800, 480);
    auto backdrop = rt::make<rt::Shape>();
    backdrop->graphics().beginFill(0x000000, 0.8);
    backdrop->graphics().drawRect(0, 0, 800, 480);
    stage->addChild(backdrop);
    auto board = container(lib->create("MessFightResultBoardSkin"));
    ASSERT_TRUE(board);
    board->setPosition((800 - 560) / 2, 60);
    stage->addChild(board);
    write(board, "descLabel", "我的排名");
    write(board, "pointLabel", "获得积分");
    write(board, "pointText", "320");
    write(board, "outLabel", "点击任意处离开");
    const char* names[] = {"钢铁洪流", "沙漠之狐", "铁壁指挥官", "夜枭"};
    for (int i = 0; i < 5; ++i) {
        auto row = container(board->getChildByName("item" + std::to_string(i)));
        ASSERT_TRUE(row);
        row->setVisible(i < 4);
        if (i >= 4) continue;
        write(row, "rankText", std::to_string(i + 1));
        write(row, "nameText", names[i]);
        write(row, "killText", std::to_string(12 - 3 * i));
        write(row, "pointText", std::to_string(480 - 80 * i));
        row->getChildByName("selfBg")->setVisible(i == 2);
        std::dynamic_pointer_cast<rt::MovieClip>(row->getChildByName("jobIcon"))->gotoAndStop(i + 2);
    }
    auto rank = std::make_shared<BitmapText>(lib->getClass("MessFightNumber").picture(), 50, 47, -20, "0123456789");
    rank->setText("3");
    rank->setPosition(150, 28);
    board->addChild(rank);
    EXPECT_TRUE(testsupport::writeStagePicture(*stage, std::string(GAME_BINARY_DIR) + "/messfight_result_800x480.png"));

    stage->removeChild(board);
    stage->removeChild(backdrop);
    auto info = room->create("MessFightInfoSkin");
    ASSERT_TRUE(info);
    info->setPosition(0, 155);
    stage->addChild(info);
    write(info, "titleText", "混战信息");
    auto counters = container(info)->getChildByName("containerSp");
    write(counters, "descText", "击败敌人获得积分");
    write(counters, "pointText", "积分:45");
    write(counters, "winText", "胜利:2");
    write(counters, "failText", "失败:1");
    write(counters, "peopleText", "人数:4");
    auto holder = container(lib->create("MessFightStartTimeSkin"));
    ASSERT_TRUE(holder);
    auto digits = std::make_shared<BitmapText>(lib->getClass("MessFightArtText").picture(), 100, 125, 0, "012345");
    digits->setPosition(575, 262.5);
    auto wait = rt::make<FbOverTimeComponent>(holder, digits);
    wait->setPosition(std::trunc((800 - wait->width()) / 2), std::trunc((480 - wait->height()) / 2));
    wait->setText("5");
    stage->addChild(wait);
    EXPECT_TRUE(testsupport::writeStagePicture(*stage, std::string(GAME_BINARY_DIR) + "/messfight_start_800x480.png"));
}

}  // namespace
}  // namespace hud
