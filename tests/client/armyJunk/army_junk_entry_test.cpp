// The corps gathering's entry in the activity hall: shown in the city for a
// player with a corps, its flags, grey look and dot following the open
// state, hidden elsewhere, and the hall's layout redone unless the body is
// true.
#include <gtest/gtest.h>

#include "GameLogic/GameConst/EventConst/Teams.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/newScene/ArmyJunkProxy.h"
#include "HudFixture.h"
#include "view/main/ActivityItem.h"

namespace hud {
namespace {

class ArmyJunkEntry : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        showHud();
    }
};

}  // namespace

TEST_F(ArmyJunkEntry, TheEntryFollowsTheCityTheCorpsAndTheOpenState) {
    auto hall = rt::find<TopMediator>();
    ASSERT_TRUE(hall && hall->armyJunkBtn);
    auto& f = rt::Facade::getInstance();
    auto junk = rt::find<ArmyJunkProxy>();
    if (!junk) f.registerProxy(junk = std::make_shared<ArmyJunkProxy>());
    auto corps = rt::find<CorpsInfoProxy>();
    if (!corps) f.registerProxy(corps = std::make_shared<CorpsInfoProxy>());
    struct Case {
        const char* name;
        bool city, inCorps, open;
        bool shown;
    };
    const Case cases[] = {
        {"open, in the city, with a corps", true, true, true, true},
        {"closed, in the city, with a corps", true, true, false, true},
        {"no corps, open", true, false, true, false},
        {"no corps, closed", true, false, false, false},
        {"outside the city while open", false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.removeMediator(CityMediator::NAME);
        if (c.city) enterCity();
        corps->vo = c.inCorps ? std::make_shared<CorpsInfoProxy::Corps>() : nullptr;
        junk->isOpen = c.open;
        hall->armyJunkBtn->setVisible(!c.shown);
        f.sendWithoutBody(EventConst::UPDATA_ARMY_JUNK_BTN_STATE);
        EXPECT_EQ(hall->armyJunkBtn->visible(), c.shown);
        if (c.city) {
            EXPECT_EQ(hall->armyJunkBtn->isOpen, c.open);
            EXPECT_EQ(hall->armyJunkBtn->isExpect, c.open);
            EXPECT_EQ(hall->armyJunkBtn->dotVisible(), c.open);
            EXPECT_EQ(hall->armyJunkBtn->filters().empty(), c.open) << "grey while closed";
        }
    }
    // Opening keeps the hall's layout; closing and no body lay it out again.
    f.removeMediator(CityMediator::NAME);
    enterCity();
    corps->vo = std::make_shared<CorpsInfoProxy::Corps>();
    for (int body : {1, 0, -1}) {
        SCOPED_TRACE(body);
        advance(100);
        bool laidOut = false;
        hall->onNextLayout([&] { laidOut = true; });
        if (body < 0) f.sendWithoutBody(EventConst::UPDATA_ARMY_JUNK_BTN_STATE);
        else send(EventConst::UPDATA_ARMY_JUNK_BTN_STATE, body == 1);
        advance(100);
        EXPECT_EQ(laidOut, body != 1);
        hall->onNextLayout({});
    }
}

}  // namespace hud
