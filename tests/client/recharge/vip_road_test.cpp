// The VIP boards end to end against vip.json, played by the input script
// tools/testserver/scenarios/vip.input in parts, with the screen looked at
// between them (the city with 50 gold paid and the trial ready on): the HUD's
// VIP-trial button opens the trial board; its take button sends op 1056 with
// an empty body, whose answer of -1 closes the board and, below the VIP-1
// threshold in the city, opens the become-VIP board once; its claim is
// enabled by the paid gold and sends op 1057; the player panel's VIP badge
// opens the VIP board with the bar at 0.05; the settings button's music box
// sends op 273 02000000 (music on, effects off) and the answer 2 turns the
// music off; link 39 of a chat line from the server opens the bookmark board,
// whose button sends op 444 and shows the reward taken at once. Pictures:
// build/play-vip-*.png.
#include <string>
#include <vector>

#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/Mediator/Chat/MiniChatMediator.h"
#include "GameMvc/Mediator/Vip/TurnIntoVipMediator.h"
#include "GameMvc/Mediator/Vip/VipExperienceMediator.h"
#include "GameMvc/Mediator/Vip/VipMediator.h"
#include "GameMvc/Mediator/favorite/FavoriteMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Mediator/setting/SettingMediator.h"
#include "RoadFixture.h"
#include "tool/SoundTool.h"
#include "view/comm/CheckBox.h"
#include "view/main/ActivityItem.h"
#include "view/main/SelfInfoComponent.h"

using namespace boottest;

namespace {

class VipRoad : public RoadFixture {
protected:
    void play(const std::string& script) { runScript(script, shots(), 60); }
};

TEST_F(VipRoad, FromTheTrialToTheOfferAndTheVipBoard) {
    startRoad("vip.json");
    ScriptParts road(scenarioScript("vip.input"));
    play(road.upTo("play-vip-city.png"));

    auto hud = rt::find<MainUIMediator>();
    ASSERT_TRUE(hud && hud->vipExpBtn);
    ASSERT_TRUE(pumpAdvancingUntil([&] { return hud->vipExpBtn->visible(); }, 10)) << "the trial is ready";
    play(road.upTo("play-vip-trial.png"));
    auto trial = boardOnStage<VipExperienceMediator>();
    ASSERT_TRUE(trial && trial->yes_btn);
    play(road.upTo("tap name yes_btn"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(1056).empty(); }, 10));
    EXPECT_EQ(received(1056), (std::vector<std::string>{""}));

    // The answer of -1: the trial board goes, the offer comes once.
    ASSERT_TRUE(pumpAdvancingUntil([&] { return boardOnStage<TurnIntoVipMediator>() != nullptr; }, 10));
    EXPECT_FALSE(boardOnStage<VipExperienceMediator>());
    EXPECT_TRUE(TurnIntoVipMediator::hasAutoOpen);
    play(road.upTo("play-vip-offer.png"));
    auto offer = boardOnStage<TurnIntoVipMediator>();
    ASSERT_TRUE(offer && offer->getAward_btn);
    EXPECT_TRUE(offer->gift_1->visible()) << "the first-recharge gift is not taken";
    EXPECT_TRUE(offer->rechargeBtnEnabled()) << "50 gold paid";
    play(road.upTo("tap name getAward_btn"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(1057).empty(); }, 10));
    EXPECT_EQ(received(1057), (std::vector<std::string>{""}));
    ASSERT_TRUE(offer->closeBtn);
    play(road.upTo("the offer closed"));
    EXPECT_FALSE(boardOnStage<TurnIntoVipMediator>());

    // The player panel's VIP badge: the VIP board, the bar at 0.05.
    ASSERT_TRUE(hud->selfInfoComponent && hud->selfInfoComponent->vipMc);
    play(road.upTo("play-vip-board.png"));
    auto board = boardOnStage<VipMediator>();
    ASSERT_TRUE(board);
    EXPECT_NEAR(board->barProgress(), 0.05, 1e-9);
    ASSERT_TRUE(board->closeBtn);

    // The settings board's music box: the state asked for, then the answer.
    auto corner = rt::find<RightBottomMediator>();
    ASSERT_TRUE(corner && corner->settingBtn);
    play(road.upTo("the settings board"));
    auto settings = boardOnStage<SettingMediator>();
    ASSERT_TRUE(settings && settings->musicBox && settings->closeButton);
    ASSERT_TRUE(settings->musicBox->skin());
    play(road.upTo("tap name cb_music"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(273).empty(); }, 10));
    EXPECT_EQ(received(273), (std::vector<std::string>{"02000000"}));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !SoundTool::isPlayMusic(); }, 10)) << "the answer 2";
    play(road.upTo("tap name closeBtn/closeBtn"));

    // Link 39 of the chat line, through the link router (kind 2, a board):
    // the bookmark board and its claim.
    auto chat = rt::find<MiniChatMediator>();
    auto preview = chat ? chat->preview() : nullptr;
    ASSERT_TRUE(preview);
    play(road.upTo("the bookmark board"));
    ASSERT_TRUE(pumpAdvancingUntil([&] { return boardOnStage<FavoriteMediator>() != nullptr; }, 10));
    auto bookmark = boardOnStage<FavoriteMediator>();
    ASSERT_TRUE(bookmark->favorite_btn && bookmark->hasGain_mc);
    play(road.upTo("play-vip-bookmark.png"));
    EXPECT_TRUE(bookmark->hasGain_mc->visible()) << "taken at once";
    ASSERT_TRUE(pumpAdvancingUntil([&] { return !received(444).empty(); }, 10));
    EXPECT_EQ(received(444), (std::vector<std::string>{""}));
    EXPECT_TRUE(game.errors().empty());
    play(road.rest());
    EXPECT_TRUE(platform.exitRequested());
}

}  // namespace
