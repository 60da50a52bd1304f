// The walk mask's pixels and the follower and own-actor commands over the
// active scene.
#include "GameLogic/GameConst/EventConst.h"
#include "ScenesFixture.h"
#include "VO/GeneralVO.h"
#include "VO/PlayerVO.h"
#include "rt/display/BitmapData.h"
#include "tool/SceneTool.h"
#include "view/newScene/AiRole.h"
#include "xmlUtils/GeneralXmlUtild.h"

namespace scenestest {
namespace {

// Checks the walk mask pixel by pixel, then drives the follower and own-actor commands by
// notification and reads the result from the city and field scenes. The mask cases need no scene,
// while the others share a fixture that binds the scene commands and puts two generals beside the
// commander. Which scene is active decides what a command does, so a case that moves on to the
// field clears the city first.
TEST(WalkMask, OneOpaqueBandThirtyInFromTheSidesFromY240) {
    struct Case {
        int width, height, x, y;
        bool walkable;
    };
    // The columns are width, height, x, y and the expected answer. At width 200 the band runs from
    // x 30 to 169. At width 60 the two margins of 30 leave no column, and at height 240 no row
    // reaches y 240, so both masks are empty.
    const Case cases[] = {
        {200, 480, 29, 300, false},  {200, 480, 30, 300, true},   {200, 480, 169, 300, true},
        {200, 480, 170, 300, false}, {200, 480, 100, 239, false}, {200, 480, 100, 240, true},
        {200, 480, 100, 479, true},  {200, 300, 100, 299, true},  {200, 300, 100, 240, true},
        {60, 480, 30, 300, false},   {200, 240, 100, 239, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.x << ", " << c.y);
        auto mask = SceneTool::walkMask(c.width, c.height);
        ASSERT_EQ(mask->width(), c.width);
        ASSERT_EQ(mask->height(), c.height);
        // The top byte of the 32-bit pixel is its alpha, and any value above zero counts as
        // walkable.
        EXPECT_EQ((mask->getPixel32(c.x, c.y) >> 24) > 0, c.walkable);
    }
}

class Followers : public ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        bindSceneCommands();
        // The commander's own record heads the list, yet the field is expected to show two
        // followers, not three.
        GeneralInfosProxy::GeneralList fighting{generals->selfGeneral()};
        for (int32_t id : {2001, 2002}) fighting.push_back(general(id));
        generals->setGeneralArr(fighting);
    }
    static GeneralVOPtr general(int32_t id) {
        // Both generals come from the same template 10102, so id and index are overwritten to tell
        // them apart.
        auto g = GeneralXmlUtild::createGeneralSimplifyById(10102);
        g->id = id;
        g->index = std::to_string(id);
        return g;
    }
    template <class N, class B>
    static void send(const N& note, const B& body) {
        rt::Facade::getInstance().send(note, body);
    }
};

TEST_F(Followers, TheFightingGeneralsFollowTheCommanderIntoAField) {
    generals->selfGeneral()->isFight = true;
    enterCity();
    EXPECT_TRUE(city->heros.empty()) << "the city shows no followers";
    city->clear();
    enterField();
    ASSERT_EQ(field->heros.size(), 2u);
    for (const auto& hero : field->heros) {
        EXPECT_EQ(hero->reference.lock(), field->myRole);
        EXPECT_EQ(hero->x(), field->myRole->x());
        EXPECT_FALSE(hero->role()->isFight);
    }
    EXPECT_EQ(field->heros[0]->role()->id, 2001);
}

TEST_F(Followers, AddingAndRemovingAFollowerActsOnlyInAField) {
    enterCity();
    send(EventConst::ADD_HERO_ROLE, general(2003));
    EXPECT_TRUE(city->heros.empty());
    city->clear();
    enterField();
    send(EventConst::ADD_HERO_ROLE, general(2003));
    ASSERT_EQ(field->heros.size(), 3u);
    EXPECT_EQ(field->heros.back()->reference.lock(), field->myRole);
    // Removal goes by the general's id. With 2001 gone, 2002 moves up to the front of the list.
    send(EventConst::REMOVE_HERO_ROLE, int32_t(2001));
    ASSERT_EQ(field->heros.size(), 2u);
    EXPECT_EQ(field->heros[0]->role()->id, 2002);
    EXPECT_FALSE(field->getRoleById(2001)) << "the figure left the actor layer";
    // An id that no follower has leaves the list as it was.
    send(EventConst::REMOVE_HERO_ROLE, int32_t(999));
    EXPECT_EQ(field->heros.size(), 2u);
}

TEST_F(Followers, TheKeySwitchAndTheChatArrowActOnTheOwnActor) {
    enterField();
    send(EventConst::ALLOW_KEY_MOVE_ROLE, false);
    EXPECT_FALSE(field->allowKeyBoard());
    EXPECT_FALSE(city->allowKeyBoard());
    send(EventConst::ALLOW_KEY_MOVE_ROLE, true);
    EXPECT_TRUE(field->allowKeyBoard());

    send(EventConst::CHAT_BORDER_CLICK_EVENT, rt::Point{420, 330});
    // The note carries a stage point, and the walk target is in scene coordinates, so the camera's
    // scroll offset is added to x while y stays 330.
    EXPECT_EQ(field->lastTarget(), (rt::Point{420 + field->scrollRect().x, 330}));
    EXPECT_TRUE(field->tapMarker()->visible()) << "a walk started";
}

}  // namespace
}  // namespace scenestest
