// The room scene's panels at the places the scene gives them, drawn from
// the shipped skins: the panels a room shows together meet nothing they
// would cover (the goal banner under the countdowns, the mini-map beside
// the call for help).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/newScene/fb/TargetTextMediator.h"
#include "rt/assets/SkinAssets.h"
#include "rt/display/DisplayObject.h"
#include "rt/skin/SkinLibrary.h"

namespace {

const std::string kSkins = std::string(GAME_SOURCE_DIR) + "/res/skins/";
constexpr double kStageWidth = 853;  // a 1280 x 720 screen

std::shared_ptr<rt::SkinLibrary> library(const std::string& name) {
    static std::map<std::string, std::shared_ptr<rt::SkinLibrary>> loaded;
    auto& lib = loaded[name];
    if (!lib) {
        rt::installSkinAssets();
        lib = rt::SkinLibrary::load(kSkins + name + ".xml");
    }
    return lib;
}

// A class placed at (x, y), or centred on the stage's width when x is
// negative: the drawn rectangle in the room of the class, or of its child.
struct Placed {
    const char* library;
    const char* cls;
    double x, y;
    const char* child = nullptr;
};

rt::Rect drawn(const Placed& p) {
    auto lib = library(p.library);
    auto view = lib ? lib->getClass(p.cls).create() : nullptr;
    if (!view) {
        ADD_FAILURE() << p.cls << " is not in " << p.library;
        return {};
    }
    const rt::Rect whole = view->getBounds(view.get());
    rt::Rect r = whole;
    if (p.child) {
        auto* box = dynamic_cast<rt::DisplayObjectContainer*>(view.get());
        auto part = box ? box->getChildByName(p.child) : nullptr;
        if (!part) {
            ADD_FAILURE() << p.cls << " has no " << p.child;
            return {};
        }
        r = part->getBounds(view.get());
    }
    r.x += p.x < 0 ? (kStageWidth - whole.width) / 2 - whole.x : p.x;
    r.y += p.y;
    return r;
}

TEST(RoomPanelsLayout, PanelsShownTogetherMeetNothingTheyWouldCover) {
    using Scene = FbSceneMediator;
    const Placed goal{"fbSceneSwf", TargetTextMediator::SKIN, -1, TargetTextMediator::Y};
    struct Case {
        Placed a, b;
    };
    const Case cases[] = {
        {{"fbSceneSwf", "MessFightTimeSkin", -1, Scene::TIME_PANEL_Y}, goal},
        {{"fbSceneSwf", "ArmyJunkTimeSkin", -1, Scene::TIME_PANEL_Y}, goal},
        {{"fbSceneSwf", "ArmyJunkUpdateTimeSkin", -1, Scene::TIME_PANEL_Y}, goal},
        {{"fbSceneSwf", "ArmyFightStartTimeSkin", -1, Scene::TIME_PANEL_Y}, goal},
        {{"fbSceneSwf", "ArmyFightEndTimeSkin", -1, Scene::END_PANEL_Y}, goal},
        {{"fbSceneSwf", "MapSkin", 0, 0}, {"citySwf", "callHelpButton", Scene::CALL_X, Scene::CALL_Y, "callBtn"}},
        {{"fbSceneSwf", "MapSkin", 0, 0}, {"citySwf", "callHelpButton", Scene::CALL_X, Scene::CALL_Y, "label"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a.cls) + " and " + c.b.cls + (c.b.child ? std::string(".") + c.b.child : ""));
        const rt::Rect a = drawn(c.a), b = drawn(c.b);
        ASSERT_FALSE(a.isEmpty());
        ASSERT_FALSE(b.isEmpty());
        EXPECT_FALSE(a.intersects(b)) << "(" << a.x << ", " << a.y << ", " << a.width << " x " << a.height
                                      << ") meets (" << b.x << ", " << b.y << ", " << b.width << " x " << b.height
                                      << ")";
    }
}

}  // namespace
