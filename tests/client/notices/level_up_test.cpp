// LEVEL_UP_EFFECT (op 277): the figure looked up in the active scene, the
// chat lines, the animation records, the sound and the compose page.
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "NoticesFixture.h"
#include "VO/GeneralCore.h"
#include "VO/PlayerValues.h"
#include "rt/display/Sprite.h"

using namespace notices;

namespace {

PacketBytes level(int32_t hp, int32_t macttack, int32_t md, int32_t sacttack, int32_t sd, int32_t zhiliao) {
    PacketBytes b;
    b.i32(hp).i32(macttack).i32(md).i32(sacttack).i32(sd).i32(zhiliao);
    return b;
}

class LevelUp : public NoticesTest {
protected:
    void levelUp(int32_t id, int8_t n, const std::vector<PacketBytes>& levels) {
        PacketBytes b;
        b.i32(id).i8(n);
        for (const auto& l : levels) b.append(l);
        reply(PacketConst::LEVEL_UP_EFFECT, b);
    }
};

}  // namespace

TEST_F(LevelUp, WritesTheLinesPlaysTheAnimationAndTheSoundAndReselectsTheComposePage) {
    city->setInScene(true);
    auto role = placeRole(*city, 7, "Rommel", 10);
    compose->init(rt::make<rt::Sprite>());
    chat->currentChannel = ChatProxy::CHAT_SYSTEM;

    levelUp(7, 2, {level(50, 3, 0, -1, 2, 0), level(0, 0, 0, 0, 0, 0)});

    EXPECT_EQ(systemLines(), (std::vector<std::string>{"恭喜Rommel升到了12级!", "攻击+3", "战技防御+2", "兵力+50"}))
        << "positive gains only, in the order macttack, md, sacttack, sd, zhiliao, hp; the empty level still counts";
    EXPECT_TRUE(chat->lines(ChatProxy::CHAT_ALL).empty()) << "system lines stay out of the all channel";
    EXPECT_TRUE(recorder->named(EventConst::CHAT_CHANGE_MESSAGE.name).empty())
        << "the chat window shows them at its next refresh";
    ASSERT_EQ(animation->calls.size(), 1u);
    EXPECT_EQ(animation->calls[0].role, role);
    EXPECT_EQ(animation->calls[0].records, (std::vector<LevelUpGainVO>{{50, 3, 0, -1, 2, 0}, {0, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(soundsOpened("generallevelup"), 1);
    EXPECT_EQ(compose->selected, 1);
    EXPECT_EQ(coreOf(*role->role()).lv, 10u) << "the packet changes no stored value";
}

TEST_F(LevelUp, GeneralZeroIsThePlayersCommanderAndScenesAreAskedCityFieldRoom) {
    coreOf(*generals->selfGeneral()).id = 3;
    fieldScene->setInScene(true);
    placeRole(*fieldScene, 3, "Self", 4);
    room->setInScene(true);
    placeRole(*room, 3, "InRoom", 90);

    levelUp(0, 0, {});
    EXPECT_EQ(systemLines(), std::vector<std::string>{"恭喜Self升到了4级!"}) << "n = 0: the current level";
    ASSERT_EQ(animation->calls.size(), 1u);
    EXPECT_TRUE(animation->calls[0].records.empty());
    EXPECT_EQ(compose->selected, 0) << "the compose page is not built";
}

TEST_F(LevelUp, WithoutTheFigureInTheActiveSceneNothingIsReadOrShown) {
    placeRole(*city, 7, "Idle", 1);  // the city is not active
    fieldScene->setInScene(true);    // the active field lacks the figure
    placeRole(*room, 7, "Room", 1);  // and the room, which has it, is not asked
    room->setInScene(true);
    PacketBytes onlyTheId;
    onlyTheId.i32(7);
    reply(PacketConst::LEVEL_UP_EFFECT, onlyTheId);
    levelUp(8, 1, {level(1, 1, 1, 1, 1, 1)});
    fieldScene->setInScene(false);
    room->setInScene(false);
    levelUp(7, 1, {level(1, 1, 1, 1, 1, 1)});  // no scene active

    EXPECT_TRUE(systemLines().empty());
    EXPECT_TRUE(animation->calls.empty());
    EXPECT_EQ(soundsOpened("generallevelup"), 0);
}

TEST_F(LevelUp, AShortBodyWritesNothingAndANameWithAPercentKeepsTheLevel) {
    city->setInScene(true);
    placeRole(*city, 7, "50%<b>Tank</b>", 9);
    levelUp(7, 2, {level(1, 1, 1, 1, 1, 1)});  // the second level is missing
    EXPECT_TRUE(systemLines().empty());
    EXPECT_TRUE(animation->calls.empty());

    levelUp(7, 1, {level(0, 0, 5, 0, 0, 0)});
    EXPECT_EQ(systemLines(), (std::vector<std::string>{"恭喜50%&lt;b&gt;Tank&lt;/b&gt;升到了10级!", "防御+5"}))
        << "the name shows as written";
}

// UPDATE_SELE (op 272) of honour: the change floats over the own figure
// while a scene shows it (client text 3227 and the change, its "+" dropped
// for a loss); no change, or no scene, floats nothing.
TEST_F(LevelUp, AnHonourChangeFloatsOverTheOwnFigure) {
    coreOf(*generals->selfGeneral()).id = 7;
    valuesOf(*generals->selfGeneral()).honour = 40;
    auto push = [&](int32_t honour) {
        reply(PacketConst::UPDATE_SELE, PacketBytes().boolean(true).i8(12).i32(honour));
    };
    push(55);  // no scene yet: the way in
    EXPECT_TRUE(animation->texts.empty());
    city->setInScene(true);
    placeRole(*city, 7, "Rommel", 10);
    push(70);
    push(70);
    push(62);
    using Text = std::pair<std::string, int32_t>;
    EXPECT_EQ(animation->texts, (std::vector<Text>{{"荣誉+15", 7}, {"荣誉-8", 7}}));
    EXPECT_EQ(valuesOf(*generals->selfGeneral()).honour, 62);
}
