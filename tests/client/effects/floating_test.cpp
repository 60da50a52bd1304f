// The floating effects over scene figures (MilitaryExploitAndExpAnimation-
// Mediator) on the shipped libraries "expEffectSwf" and "fightSwf", over a
// room fixture as the active scene: the libraries' readiness behind the load
// bar, the level-up lines and their times, the HP numbers and their pool,
// and the status text.
#include <variant>

#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/newScene/MilitaryExploitAndExpAnimationMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "LibraryFixture.h"
#include "VO/GeneralVO.h"
#include "rt/core/Settings.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "rt/tween/Tween.h"
#include "tool/XmlConvertTool.h"
#include "view/comm/NumberComponent.h"
#include "view/loadBar/LoadBarRequest.h"
#include "view/newScene/Role.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace {

using Effects = MilitaryExploitAndExpAnimationMediator;
const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res";

// The load bar's requests: shown with a text id, or hidden.
class LoadBar : public rt::Mediator {
public:
    LoadBar() : rt::Mediator("FloatingLoadBar") {}
    std::vector<std::string> listNotificationInterests() const override { return {EventConst::LOADBAR_VISIBLE}; }
    void handleNotification(const rt::Notification& n) override {
        const auto* body = n.body(EventConst::LOADBAR_VISIBLE);
        if (!body) return;
        if (const auto* shown = std::get_if<bool>(body)) seen.push_back(*shown ? "shown" : "hidden");
        else {
            const auto& r = std::get<LoadBarRequest>(*body);
            seen.push_back(r.visible.value_or(false)
                               ? "shown " + r.desc.value_or("") + (r.takesPresses ? "" : " (presses pass)")
                               : "hidden");
        }
    }
    std::vector<std::string> seen;
};

class Floating : public effectstest::LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        rt::Tween::killAll();
        XmlConvertTool::setResourceRoot(kRes);
        GameConst::initUrl(rt::pathToFileUrl(kRes) + "/");
        auto& f = rt::Facade::getInstance();
        f.registerMediator(bar = std::make_shared<LoadBar>());
        f.registerMediator(effects = std::make_shared<Effects>());
        f.registerMediator(room = std::make_shared<FbSceneMediator>());
        room->setInScene(true);
        auto vo = std::make_shared<GeneralVO>();
        vo->id = 7;
        vo->index2 = "r7";
        figure = Role::create<Role>("LF_1", vo);
        room->addRole(figure);
        room->myRole = figure;  // by general id the room answers its own party only
    }
    void TearDown() override {
        rt::Tween::killAll();
        LibraryTest::TearDown();
    }
    std::shared_ptr<rt::AssetLoader> library(const char* name) {
        return rt::AssetQueue::get().create(rt::AssetKind::Skin, name, kRes + "/skins/" + name + ".xml");
    }
    // The figure's children made from a class of the library.
    template <class T = rt::DisplayObjectContainer>
    std::vector<std::shared_ptr<T>> on(const std::function<bool(const rt::DisplayObject&)>& is) const {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& c : figure->children())
            if (auto t = std::dynamic_pointer_cast<T>(c); t && is(*c)) out.push_back(t);
        return out;
    }
    std::vector<std::shared_ptr<rt::DisplayObjectContainer>> lines() const {
        return on([](const rt::DisplayObject& c) {
            auto* box = dynamic_cast<const rt::DisplayObjectContainer*>(&c);
            return box && box->getChildByName("txt");
        });
    }
    static std::shared_ptr<rt::TextField> txt(const std::shared_ptr<rt::DisplayObjectContainer>& line) {
        return std::dynamic_pointer_cast<rt::TextField>(line->getChildByName("txt"));
    }
    static void advance(double ms) {
        for (double t = 0; t < ms; t += 10) rt::Runtime::get().advance(std::min(10.0, ms - t));
    }

    std::shared_ptr<LoadBar> bar;
    std::shared_ptr<Effects> effects;
    std::shared_ptr<FbSceneMediator> room;
    std::shared_ptr<Role> figure;
};

}  // namespace

TEST_F(Floating, LevelUpLinesRiseOnTheirTimesOnceTheLibraryHasLoaded) {
    auto loader = library(Effects::EXP_LIBRARY);
    const LevelUpGainVO all{10, 11, 12, 13, 14, 15};
    effects->showUpgradeBody(figure, {all, all});
    EXPECT_EQ(bar->seen, (std::vector<std::string>{"shown " + InfoXmlUtild::getClientInfo(Effects::LOAD_TEXT) +
                                                   " (presses pass)"}))
        << "a push starts the effect: a tap meant for a button goes on to it";
    EXPECT_EQ(effects->waitingEffects(), 1u);
    EXPECT_TRUE(lines().empty());
    ASSERT_TRUE(loaded(*loader));
    EXPECT_EQ(bar->seen.back(), "hidden") << "building begins by hiding the bar";
    EXPECT_EQ(effects->waitingEffects(), 0u);

    auto bodies = on<rt::ClipPlayer>([](const rt::DisplayObject&) { return true; });
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]->playingLabel(), Effects::UPGRADE_LABEL);
    EXPECT_DOUBLE_EQ(bodies[0]->frameRate(), Effects::UPGRADE_FPS);
    auto shown = lines();
    ASSERT_EQ(shown.size(), 12u) << "six stats of two levels";
    for (const auto& l : shown) {
        EXPECT_FALSE(l->visible());
        EXPECT_DOUBLE_EQ(l->y(), Effects::LINE_Y);
    }
    // The zhiliao line of level 0: client text 3225 and the value, in its
    // colour, 2.0 s after the hp line; the last line starts at 3.0 s.
    EXPECT_EQ(txt(shown[5])->text(), InfoXmlUtild::getClientInfo(3225) + "15");
    EXPECT_EQ(txt(shown[5])->textColor(), 0x40CF02u);
    EXPECT_EQ(txt(shown[0])->text(), InfoXmlUtild::getClientInfo(3220) + "10");
    advance(40);
    EXPECT_TRUE(shown[0]->visible());
    EXPECT_FALSE(shown[1]->visible());
    advance(1940);  // 1.98 s
    EXPECT_FALSE(shown[5]->visible());
    advance(40);
    EXPECT_TRUE(shown[5]->visible());
    EXPECT_DOUBLE_EQ(shown[0]->y(), -200 + 40) << "the hp line has risen and sunk back";
    advance(960);  // 2.98 s
    EXPECT_FALSE(shown[11]->visible());
    advance(40);
    EXPECT_TRUE(shown[11]->visible());
    advance(970);  // 3.99 s: the last line has nearly settled (back-out) at -250
    EXPECT_NEAR(shown[11]->y(), -250, 1.5);
    advance(630);
    EXPECT_TRUE(lines().empty()) << "every line has sunk, faded and gone";
    EXPECT_TRUE(on<rt::ClipPlayer>([](const rt::DisplayObject&) { return true; }).empty())
        << "the body after two plays";

    // A gain of nothing shows the body alone; with the library loaded the
    // bar is left alone (it may be another load's, a board's meanwhile).
    bar->seen.clear();
    effects->showUpgradeBody(figure, {LevelUpGainVO{}});
    EXPECT_TRUE(bar->seen.empty());
    EXPECT_EQ(on<rt::ClipPlayer>([](const rt::DisplayObject&) { return true; }).size(), 1u);
    EXPECT_TRUE(lines().empty());
    effects->showUpgradeBody(nullptr, {all});  // no figure: nothing at all
    EXPECT_TRUE(bar->seen.empty());
}

TEST_F(Floating, HpNumbersRiseAndComeBackToThePool) {
    auto loader = library(Effects::NUMBER_LIBRARY);
    effects->displayBloodEffect(0, 7);
    effects->displayBloodEffectByIndex(-35, "r7");
    ASSERT_TRUE(loaded(*loader));
    auto numbers = on<HpNumberComponent>([](const rt::DisplayObject&) { return true; });
    ASSERT_EQ(numbers.size(), 2u) << "a number shown while another rises gets a view of its own";
    auto zero = numbers[0];
    auto skin = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(zero->getChildAt(0));
    ASSERT_TRUE(skin);
    auto digit = std::dynamic_pointer_cast<rt::MovieClip>(skin->getChildByName("gcell0"));
    auto sign = std::dynamic_pointer_cast<rt::MovieClip>(skin->getChildByName("denotation"));
    ASSERT_TRUE(digit && sign);
    EXPECT_TRUE(digit->visible());
    EXPECT_EQ(digit->currentFrame(), 1) << "the digit 0 in the gain digits";
    EXPECT_EQ(sign->currentFrame(), 2) << "the gain sign";
    EXPECT_FALSE(skin->getChildByName("cell0")->visible());
    EXPECT_DOUBLE_EQ(zero->x(), -zero->width() / 2);
    EXPECT_DOUBLE_EQ(zero->y(), Effects::NUMBER_Y);
    advance(1100);
    EXPECT_TRUE(on<HpNumberComponent>([](const rt::DisplayObject&) { return true; }).empty());
    EXPECT_EQ(effects->HpNumberComps.size(), 2u);

    // A pooled view needs no library and leaves the bar alone; no figure,
    // no number.
    bar->seen.clear();
    effects->displayBloodEffect(12, 7);
    EXPECT_TRUE(bar->seen.empty());
    EXPECT_EQ(effects->HpNumberComps.size(), 1u);
    effects->displayBloodEffect(12, 8);
    effects->displayBloodEffectByIndex(12, "r8");
    EXPECT_EQ(effects->HpNumberComps.size(), 1u);
}

TEST_F(Floating, StatusTextsFindTheirFigureWhenTheLibraryIsReady) {
    auto loader = library(Effects::EXP_LIBRARY);
    effects->displayEffect("荣誉+15", 7);
    ASSERT_TRUE(loaded(*loader));
    auto shown = lines();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(txt(shown[0])->htmlText().find("<font color='#fc414a'>荣誉+15</font>") != std::string::npos, true);
    EXPECT_TRUE(shown[0]->visible());
    advance(1100);
    EXPECT_TRUE(lines().empty()) << "risen to -200 and gone";

    // A figure that left the scene while the library loaded shows nothing.
    rt::AssetQueue::get().reset();
    rt::clearSkinLibraries();
    loader = library(Effects::EXP_LIBRARY);
    effects->displayEffect("荣誉+1", 7);
    room->setInScene(false);  // the room is left
    ASSERT_TRUE(loaded(*loader));
    EXPECT_TRUE(lines().empty());
}

TEST_F(Floating, ALibraryThatFailsHidesTheBarAndDropsItsEffects) {
    auto loader = rt::AssetQueue::get().create(rt::AssetKind::Skin, Effects::EXP_LIBRARY, kRes + "/skins/none.xml");
    effects->displayEffect("x", 7);
    effects->showUpgradeBody(figure, {LevelUpGainVO{1, 0, 0, 0, 0, 0}});
    EXPECT_EQ(effects->waitingEffects(), 2u);
    for (int i = 0; i < 200 && !loader->failed(); ++i) rt::Runtime::get().pump();
    ASSERT_TRUE(loader->failed());
    EXPECT_EQ(bar->seen.back(), "hidden");
    EXPECT_EQ(effects->waitingEffects(), 0u);
    EXPECT_TRUE(lines().empty());
    // A library the loader list lacks: no bar, no effect.
    bar->seen.clear();
    effects->displayBloodEffect(-1, 7);
    EXPECT_TRUE(bar->seen.empty());
}

// The pushes that drive the effects are bounded: the HP number views at
// once, and the effects waiting for a library.
TEST_F(Floating, PushedEffectsAreBounded) {
    rt::Settings::get().set("scene.hpNumbers", "2");
    rt::Settings::get().set("scene.waitingEffects", "3");
    auto numbers = library(Effects::NUMBER_LIBRARY);
    for (int i = 0; i < 5; ++i) effects->displayBloodEffect(-i, 7);
    EXPECT_EQ(effects->waitingEffects(), 3u) << "no more than three wait";
    ASSERT_TRUE(loaded(*numbers));
    EXPECT_EQ(effects->hpNumbersMade(), 2u) << "no more than two views";
    auto exp = library(Effects::EXP_LIBRARY);
    for (int i = 0; i < 5; ++i) effects->displayEffect("x", 7);
    EXPECT_EQ(effects->waitingEffects(), 3u);
    ASSERT_TRUE(loaded(*exp));
    EXPECT_EQ(lines().size(), 3u) << "the status texts that waited";
    advance(1100);
    EXPECT_EQ(effects->HpNumberComps.size(), 2u);
    effects->displayBloodEffect(1, 7);  // from the pool again
    EXPECT_EQ(effects->HpNumberComps.size(), 1u);
    rt::Settings::get().set("scene.hpNumbers", "");
    rt::Settings::get().set("scene.waitingEffects", "");
}
