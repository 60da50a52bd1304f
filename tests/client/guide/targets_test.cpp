// The one lookup of screen targets by dotted path, shared by the
// feature-open rows and the tutorial: only what a class lists in its member
// table (and named children of containers) is reachable; what is gone is
// not found, and what is found stays valid.
#include <gtest/gtest.h>

#include "GameMvc/GameFacade.h"
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/ScreenTargets.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"

namespace hud {
namespace {

using ScreenTargets::Miss;
using ScreenTargets::Need;

class Panel : public rt::Sprite {
public:
    Panel() { expose("forceValueMc", forceValueMc); }
    std::shared_ptr<rt::Sprite> forceValueMc = rt::make<rt::Sprite>();
};

class Screen : public BaseUIMediator {
public:
    Screen() : BaseUIMediator("TestScreen") {
        expose("panel", panel);
        expose("watched", watched);
    }
    std::shared_ptr<Panel> panel = rt::make<Panel>();
    std::weak_ptr<rt::Sprite> watched;
    std::shared_ptr<rt::Sprite> unlisted = rt::make<rt::Sprite>();  // a public member not in the table
};

class ScreenTargetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameFacade::reset(ClassScope::Program);
        screen = std::make_shared<Screen>();
        GameFacade::getInstance().registerMediator(screen);
        skin = rt::make<rt::Sprite>();
        chat = rt::make<rt::Sprite>();
        chat->setName("chatPanel");
        skin->addChild(chat);
    }
    void TearDown() override { GameFacade::reset(ClassScope::Program); }

    std::shared_ptr<Screen> screen;
    std::shared_ptr<rt::Sprite> skin, chat;
};

TEST_F(ScreenTargetsTest, MembersAndNamedChildrenOfABoundScreen) {
    EXPECT_EQ(ScreenTargets::find("TestScreen", "panel").miss, Miss::NoView) << "not bound yet";
    screen->initUI(skin);
    EXPECT_EQ(ScreenTargets::find("TestScreen", "panel.forceValueMc").object, screen->panel->forceValueMc);
    EXPECT_EQ(ScreenTargets::find("TestScreen", "viewComponent.chatPanel").object, chat) << "a child of the view";
    EXPECT_EQ(ScreenTargets::find("TestScreen", "").object, skin) << "the empty path names the view";
    EXPECT_EQ(ScreenTargets::find("NoSuchScreen", "panel").miss, Miss::NoScreen);
}

TEST_F(ScreenTargetsTest, WhatIsNotListedOrNotThereIsNotFound) {
    screen->initUI(skin);
    struct Case {
        const char* path;
        Miss miss;
        int segment;
        bool inside;
    };
    for (const Case& c :
         {Case{"unlisted", Miss::Member, 0, false},         // a name not in the table
          Case{"panel.gone.label", Miss::Member, 1, true},  // missing in the middle
          Case{"panel.gone", Miss::Member, 1, false}, Case{"panel..forceValueMc", Miss::Member, 1, true},
          Case{"watched", Miss::Member, 0, false}}) {
        const auto found = ScreenTargets::find("TestScreen", c.path);
        EXPECT_FALSE(found) << c.path;
        EXPECT_EQ(found.miss, c.miss) << c.path;
        EXPECT_EQ(found.segment, c.segment) << c.path;
        EXPECT_EQ(found.brokenInside(), c.inside) << c.path;
    }
}

TEST_F(ScreenTargetsTest, ARemovedViewYieldsNothingAndAFoundOneStaysValid) {
    screen->initUI(skin);
    // A child taken out of the view.
    skin->removeChild(chat);
    EXPECT_EQ(ScreenTargets::find("TestScreen", "viewComponent.chatPanel").miss, Miss::Member);
    // A watched view that died.
    std::weak_ptr<rt::Sprite> gone;
    {
        auto shortLived = rt::make<rt::Sprite>();
        screen->watched = shortLived;
        gone = shortLived;
        auto found = ScreenTargets::find("TestScreen", "watched").object;
        ASSERT_EQ(found, shortLived);
        shortLived.reset();
        screen->watched.reset();
        EXPECT_FALSE(gone.expired()) << "the caller's result holds it";
    }
    EXPECT_TRUE(gone.expired());
    EXPECT_FALSE(ScreenTargets::find("TestScreen", "watched"));
    // A member cleared.
    screen->panel.reset();
    EXPECT_EQ(ScreenTargets::find("TestScreen", "panel.forceValueMc").segment, 0);
    // A screen whose view was taken away.
    screen->setViewComponent(nullptr);
    EXPECT_EQ(ScreenTargets::find("TestScreen", "").miss, Miss::NoView);
}

TEST_F(ScreenTargetsTest, TheStrictLookupWantsTheViewOnTheStage) {
    screen->initUI(skin);
    EXPECT_EQ(ScreenTargets::find("TestScreen", "panel", Need::Stage).miss, Miss::NotOnStage);
    auto stage = std::make_shared<rt::Stage>(800, 480);
    stage->addChild(skin);
    EXPECT_EQ(ScreenTargets::find("TestScreen", "panel", Need::Stage).object, screen->panel);
}

TEST_F(ScreenTargetsTest, APathEndingAtSomethingElseNamesNoControl) {
    class Odd : public BaseUIMediator {
    public:
        Odd() : BaseUIMediator("OddScreen") {
            expose("state", [this]() -> rt::Exposable* { return &state; });
        }
        rt::Exposable state;  // reachable, but no display object
    };
    auto odd = std::make_shared<Odd>();
    GameFacade::getInstance().registerMediator(odd);
    odd->initUI(rt::make<rt::Sprite>());
    EXPECT_EQ(ScreenTargets::find("OddScreen", "state").miss, Miss::NotDisplay);
}

}  // namespace
}  // namespace hud
