// The dialogue box end to end in the client booted against the test
// server's demo scenario: once in the city, "SHOW_TALK" arrives as its three
// senders will send it: the cut-scenes (a list of two lines with portraits,
// from the cut-scene table), the tutorial (a line with choices) and the
// fight (kind 3, whose skip resumes the playback). The box's library and
// portraits load from the loader list on first use. Taps go through the
// stage; the typing times are read on the runtime clock; pictures of each
// dialogue go to the build folder (talk-cutscene-1.png, talk-cutscene-2.png,
// talk-choices.png, talk-fight.png).
#include <fstream>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/Mediator/TalkMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "RoadGuard.h"
#include "ScenarioFile.h"
#include "StageInput.h"
#include "VO/TalkVO.h"
#include "rt/assets/SkinAssets.h"
#include "rt/text/TextField.h"
#include "rt/text/Utf8.h"
#include "xmlUtils/CGXmlUtil.h"

using namespace boottest;

namespace {

const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res";

class TalkRoad : public GuardedRoadFixture {
protected:
    void SetUp() override {
        GuardedRoadFixture::SetUp();
        rt::installSkinAssets();
    }
    bool wait(const std::function<bool()>& done, double seconds = 30) { return pumpAdvancingUntil(done, seconds); }
    std::shared_ptr<TalkMediator> box() { return rt::find<TalkMediator>(); }
    bool boxShows() {
        auto b = box();
        return b && b->usable() && b->viewComponent()->stage();
    }
    void tap(const rt::DisplayObject& target) { testsupport::tapOn(*stage, target); }
    // A tap on the strip, left of the buttons and the choices.
    void tapStrip() { testsupport::tapAt(*stage, stage->stageWidth() * 0.3, stage->stageHeight() - 12); }
    // The time the current line takes to type, from the moment it starts.
    double typingTime() {
        const double start = rt::Runtime::get().nowMs();
        EXPECT_TRUE(box()->typing());
        EXPECT_TRUE(wait([&] { return !box()->typing(); }, 10));
        return rt::Runtime::get().nowMs() - start;
    }
    bool portraitShown(TalkMediator::Side side) {
        auto holder = box()->holder(side);
        return holder->visible() && holder->numChildren() == 1;
    }
    void picture(const std::string& file) {
        rt::Runtime::get().runFrame();
        EXPECT_TRUE(testsupport::writeStagePicture(*stage, std::string(GAME_BINARY_DIR) + "/" + file));
    }
    TalkCallback recorder() {
        return [this](TalkCallback::Choice c) { calls.push_back(c ? std::to_string(*c) : "none"); };
    }
    static double typed(const std::string& text) { return double(rt::utf8::decode(text).size() + 1) * 40; }

    std::vector<std::string> calls;
};

TEST_F(TalkRoad, CutSceneTutorialAndFightDialoguesInTheCity) {
    startServers(kRes, {}, testsupport::scenarioFile("demo.json"));
    boot();
    std::shared_ptr<CityMediator> city;
    ASSERT_TRUE(wait([&] { return (city = rt::find<CityMediator>()) && city->inScene() && city->myRole; }, 60));
    runClock(3000);  // the city settles

    // The cut-scene: two lines with portraits, the intelligence officer on
    // the left, the commander on the right, mirrored.
    const auto lines = CGXmlUtil::getCgTalkByID(1);
    ASSERT_EQ(lines.size(), 2u);
    TalkRequest cutScene;
    cutScene.talkkArr = lines;
    cutScene.callBackFun = recorder();
    cutScene.sType = 3;
    GameFacade::getInstance().send(EventConst::SHOW_TALK, cutScene);
    ASSERT_TRUE(wait([&] { return boxShows() && box()->typing(); }));
    // The first line starts once the library has arrived, inside a step of
    // the wait: it is seen within that step.
    const double first = typingTime();
    EXPECT_LE(first, typed(lines[0]->talk));
    EXPECT_GT(first, typed(lines[0]->talk) - 10);
    ASSERT_TRUE(wait([&] { return portraitShown(TalkMediator::LEFT); }));
    EXPECT_EQ(box()->lastPlaced(), "npc_icon7");
    EXPECT_EQ(box()->lNameLabel->text(), "情报官");
    EXPECT_EQ(box()->lDescText->text(), "全体注意,登陆艇即将抵达海滩!");
    picture("talk-cutscene-1.png");

    tapStrip();
    ASSERT_TRUE(box()->typing());
    EXPECT_EQ(typingTime(), typed(lines[1]->talk));
    ASSERT_TRUE(wait([&] { return portraitShown(TalkMediator::RIGHT); })) << box()->portraitOf(TalkMediator::RIGHT);
    EXPECT_FALSE(portraitShown(TalkMediator::LEFT));
    EXPECT_EQ(box()->lastPlaced(), "role_icon101") << "the demo commander's skin";
    EXPECT_EQ(box()->holder(TalkMediator::RIGHT)->scaleX(), -1);
    EXPECT_EQ(box()->rNameLabel->text(), "铁壁指挥官") << "an empty name is the player's";
    picture("talk-cutscene-2.png");
    EXPECT_TRUE(calls.empty());
    tapStrip();
    EXPECT_EQ(calls, std::vector<std::string>{"none"});
    EXPECT_FALSE(boxShows());

    // The tutorial: a line with choices, answered by its second link.
    auto question = std::make_shared<TalkVO>();
    question->talk = "指挥官,敌军在海滩布下了防线,我们怎么打?";
    question->name = "情报官";
    question->align = "l";
    question->roleImg = 7;
    question->select =
        "<a href='event:0'><font color='#ffd27a'>正面强攻</font></a>|<a href='event:1'><font "
        "color='#ffd27a'>迂回包抄</font></a>|<font color='#808080'>等待援军</font>";
    TalkRequest tutorial;
    tutorial.talkkArr = question;
    tutorial.callBackFun = recorder();
    tutorial.sType = TALK_CHOICES;
    GameFacade::getInstance().send(EventConst::SHOW_TALK, tutorial);
    ASSERT_TRUE(boxShows());
    EXPECT_FALSE(box()->skipBtn->visible());
    EXPECT_EQ(typingTime(), typed(question->talk));
    EXPECT_TRUE(box()->quitBtn->visible());
    EXPECT_TRUE(box()->choiceTexts[2]->visible());
    picture("talk-choices.png");
    tap(*box()->choiceTexts[2]);  // greyed: no answer
    EXPECT_TRUE(boxShows());
    tap(*box()->choiceTexts[1]);
    EXPECT_EQ(calls, (std::vector<std::string>{"none", "1"}));
    EXPECT_FALSE(boxShows());

    // The fight: a talk of kind 3; its skip resumes the playback.
    auto enemy = std::make_shared<TalkVO>();
    enemy->talk = "守住阵地,一步也不许退!";
    enemy->name = "敌军军官";
    enemy->align = "r";
    enemy->roleImg = 3;
    enemy->xScale = -1;
    bool resumed = false;
    TalkRequest fight;
    fight.talkkArr = std::vector<TalkVOPtr>{enemy};
    fight.callBackFun = [&resumed] { resumed = true; };
    fight.sType = TALK_FIGHT;
    GameFacade::getInstance().send(EventConst::SHOW_TALK, fight);
    ASSERT_TRUE(boxShows());
    ASSERT_TRUE(wait([&] { return portraitShown(TalkMediator::RIGHT) && box()->lastPlaced() == "npc_icon3"; }));
    ASSERT_TRUE(wait([&] { return box()->rDescText->text().size() > 6; }, 5));
    picture("talk-fight.png");
    EXPECT_TRUE(box()->typing());
    tap(*box()->skipBtn);
    EXPECT_TRUE(resumed);
    EXPECT_FALSE(boxShows());
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
