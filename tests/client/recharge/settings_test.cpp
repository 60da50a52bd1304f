// The settings board, the sound settings exchange and the bookmark reward
// board, on their shipped skins: the sound flags request and reply as one
// table, what the boards show and what a tap sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActiveScene.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Mall.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Mall.h"
#include "GameMvc/Mediator/favorite/FavoriteMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/setting/SettingMediator.h"
#include "ScreenPixels.h"
#include "WireFixture.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "sdk/SdkBase.h"
#include "sdk/ServerInfoUtils.h"
#include "tool/ClientTextSeam.h"
#include "tool/SoundTool.h"
#include "view/Item/ItemView.h"
#include "view/comm/CheckBox.h"

namespace hud {
namespace {

// The channel wrapper's user centre, recorded.
struct CentreSpy : SdkBase {
    // Goes up by one for each memberCenter call, so a test can tell a single tap from none or from
    // a double one.
    int centres = 0;
    void memberCenter() override { ++centres; }
};

// Every test starts in the city with both skins registered, the sound flags at their defaults and
// an empty request log. The sound flags, the channel wrapper and the server type are process-wide,
// so TearDown puts them back for the next test.
class SettingsTest : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        for (const char* lib : {"settingSwf", "favoriteSwf"})
            rt::registerSkinLibrary(lib,
                                    rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/" + lib + ".xml"));
        showHud();
        enterGame(openString({12, 13, 44}));
        // The mediator already registered under this name goes first, so that the test's own one
        // takes its place. The fixture keeps a pointer to it because the hide box is checked
        // through its showOther().
        rt::Facade::getInstance().removeMediator(CityMediator::NAME);
        city = std::make_shared<ActiveScene<CityMediator>>();
        rt::Facade::getInstance().registerMediator(city);
        SoundTool::reset();
        // Reading requests() also empties it, which is why the table test can expect exactly one
        // entry per row. This call drops whatever entering the game has sent.
        requests();
    }
    void TearDown() override {
        // The user centre test points skd at an object on its own stack, so the pointer must not
        // outlive that test.
        GameConst::skd = nullptr;
        ServerInfoUtils::serverType = 0;
        SoundTool::reset();
        WireTest::TearDown();
    }
    // The board a "SHOW_UI" of its descriptor put on the stage (null when
    // it did not show).
    template <class M>
    std::shared_ptr<M> shown(const BoardDescriptor& board) {
        // The wrapper takes the descriptor's address, so pass one of the lasting GameConst
        // descriptors, not a temporary.
        send(EventConst::SHOW_UI, UIConstWrapper(&board));
        advance(300);
        return boardOnStage<M>();
    }

    std::shared_ptr<ActiveScene<CityMediator>> city;
};

// Each row: the sound now, the flags a press sends, then a reply and the
// sound it leaves.
TEST_F(SettingsTest, SoundFlagsRequestAndReplyAsATable) {
    // In both directions bit 0 is music and bit 1 is effects. A press asks for the opposite of
    // both flags: music on with effects off is 1, so 2 is asked for; both on is 3, so 0 is asked
    // for. The reply is taken as it comes, even when it differs from what was asked, as in the
    // second row (asked 1, answered 3).
    struct Case {
        bool music, effects;
        int32_t asked;
        int32_t reply;
        bool musicAfter, effectsAfter;
    };
    EXPECT_TRUE(SoundTool::isPlayMusic()) << "before any reply music plays";
    EXPECT_FALSE(SoundTool::isPlaySoundEffect()) << "and effects do not";
    const std::vector<Case> cases{
        {true, false, 2, 2, false, true},  // the start: music off, effects on
        {false, true, 1, 3, true, true},  {true, true, 0, 3, true, true},
        {true, true, 0, 0, false, false}, {false, false, 3, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        SoundTool::setPlayMusic(c.music);
        SoundTool::setPlaySoundEffect(c.effects);
        send(PacketConst::GAME_SET_S);
        // 0x0111 is 273, so the request and the reply below share one op number.
        EXPECT_EQ(requests(), (std::vector<Sent>{{0x0111, Fields().intv(c.asked)}}));
        EXPECT_EQ(SoundTool::isPlayMusic(), c.music) << "nothing changes before the reply";
        reply(273, Fields().intv(c.reply));
        EXPECT_EQ(SoundTool::isPlayMusic(), c.musicAfter);
        EXPECT_EQ(SoundTool::isPlaySoundEffect(), c.effectsAfter);
    }
    // Two bytes where the reply carries a four-byte integer. The last row left music on, so
    // reading this body as 0 would switch it off and be noticed.
    reply(273, Fields().shortv(0));
    EXPECT_TRUE(SoundTool::isPlayMusic()) << "a short body changes nothing";
}

TEST_F(SettingsTest, TheSettingsBoardTicksMusicOnceAndSendsWhatThePlayerChanges) {
    // Set before the board first opens, because the box takes its first tick from this flag. The
    // tick is the inverse of the flag: music off means ticked.
    SoundTool::setPlayMusic(false);
    auto board = shown<SettingMediator>(GameConst::SETTING_CONST);
    ASSERT_TRUE(board);
    ASSERT_TRUE(board->musicBox && board->hideBox);
    EXPECT_TRUE(board->musicBox->selected()) << "ticked while music is off";
    EXPECT_TRUE(requests().empty()) << "setting the box sends nothing";
    EXPECT_FALSE(board->hideBox->selected());
    EXPECT_EQ(board->hideBox->label(), ClientText::get(SettingMediator::TEXT_HIDE));

    // Changing the box from outside counts as the player's change, unlike the board's own first
    // tick. Both flags are off here, so the inverted pair is 1 + 2 = 3; the reply of 1 then brings
    // back music alone.
    board->musicBox->setSelected(false);
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x0111, Fields().intv(3)}}));
    EXPECT_FALSE(SoundTool::isPlayMusic()) << "the reply decides";
    reply(273, Fields().intv(1));
    EXPECT_TRUE(SoundTool::isPlayMusic());

    // The starting value is read, not assumed: ticking must flip it and unticking must bring it
    // back.
    const bool others = city->showOther();
    board->hideBox->setSelected(true);
    EXPECT_EQ(city->showOther(), !others);
    board->hideBox->setSelected(false);
    EXPECT_EQ(city->showOther(), others);

    board->hide();
    SoundTool::setPlayMusic(true);
    // The second showing must return the same mediator object, which is how the box keeps the
    // player's choice between showings.
    ASSERT_EQ(shown<SettingMediator>(GameConst::SETTING_CONST), board);
    EXPECT_FALSE(board->musicBox->selected()) << "changed by the player, not set again";
    EXPECT_FALSE(board->userCenterBtn->visible()) << "no channel wrapper";
    EXPECT_FALSE(board->tevouserCenterBtn->visible());
    rt::MouseEvent click(rt::MouseEvent::CLICK, true);
    board->closeButton->dispatchEvent(click);
    EXPECT_FALSE(board->isStage()) << "its own close button closes it";
}

// The board's plate hides what lies below it: drawn over a black and over a
// white ground, every pixel inside the plate comes out the same.
TEST_F(SettingsTest, TheSettingsBoardHidesWhatLiesBelowIt) {
    auto board = shown<SettingMediator>(GameConst::SETTING_CONST);
    ASSERT_TRUE(board);
    // The bounds are taken in stage coordinates, since the pixels are compared on the stage.
    rt::Rect plate = board->viewComponent()->getBounds(stage.get());
    plate = {plate.x + 8, plate.y + 8, plate.width - 16, plate.height - 16};  // inside the rounded corners
    // An empty plate would have no pixels to compare, and the zero expected below would then prove
    // nothing.
    ASSERT_GT(plate.width * plate.height, 0);
    EXPECT_EQ(testsupport::ScreenPixels::seeThrough(*stage, plate), 0u)
        << "pixels of the ground show through the board";
}

TEST_F(SettingsTest, TheUserCentreButtonFollowsTheServerTypeAndTheChannel) {
    CentreSpy spy;
    spy.isGameCenter = true;
    GameConst::skd = &spy;
    // Wrapper and server type are both set before the board opens. With this server type only the
    // tevo button may show, although the wrapper reports a game centre too.
    ServerInfoUtils::serverType = ServerInfoUtils::SERVER_TEVO;
    auto board = shown<SettingMediator>(GameConst::SETTING_CONST);
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->tevouserCenterBtn->visible());
    EXPECT_FALSE(board->userCenterBtn->visible());
    tapAt(*board->tevouserCenterBtn);
    EXPECT_EQ(spy.centres, 1);
}

TEST_F(SettingsTest, TheBookmarkBoardShowsTheRewardAndClaimsItAtOnce) {
    auto board = shown<FavoriteMediator>(GameConst::FAVORITE_CONST);
    ASSERT_TRUE(board);
    ASSERT_EQ(board->items.size(), 1u) << "the shipped reward row";
    EXPECT_EQ(board->items[0]->x(), FavoriteMediator::ROW_X);
    EXPECT_EQ(board->items[0]->y(), FavoriteMediator::ROW_Y);
    ASSERT_TRUE(board->favorite_btn && board->hasGain_mc);
    EXPECT_FALSE(board->hasGain_mc->visible());
    EXPECT_TRUE(board->favorite_btn->visible());

    tapAt(*board->favorite_btn);
    // 0x01BC is 444, the op answered below. The claim carries no body, and the board switches to
    // the taken mark without waiting, so the refusal (byte 0) does not bring the button back.
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x01BC, {}}}));
    EXPECT_FALSE(board->favorite_btn->visible());
    EXPECT_TRUE(board->hasGain_mc->visible()) << "taken before the server answers";
    reply(444, Fields().byte(0));
    EXPECT_TRUE(board->hasGain_mc->visible()) << "a refusal is not shown";
}

}  // namespace
}  // namespace hud
