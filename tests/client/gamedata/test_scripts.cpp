/*
 * Runs the readers of the tutorial, movie, cut-scene and Morvane scripts on the fixture's XML and
 * pins how they turn attributes into values. The recurring theme is the difference between an
 * attribute that is absent, one that is empty and one that holds no number, since the readers
 * treat these cases differently from field to field. Scaled positions, vocation filtering and
 * fresh objects per call are checked as well. A shared notice recorder shows which lookups report
 * a miss and which simply return nothing. The last test points the readers at a folder without
 * usable scripts and expects empty answers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GameDataFixture.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralTip.h"
#include "VO/GeneralVOPtr.h"
#include "VO/VocationVO.h"
#include "xmlUtils/CGXmlUtil.h"
#include "xmlUtils/MeetMorvaneXmlUtild.h"
#include "xmlUtils/MovieActionXmlUtild.h"
#include "xmlUtils/YoungGuideXMLUtil.h"

// The XML scripts: tutorial steps, movies, cut-scene lines, the Morvane event.
class Scripts : public FixtureRoot {
protected:
    // GoogleTest builds a new fixture object for each test, so a test sees the notices of its own
    // lookups only.
    MissNotices notices;
};

// Covers the two poor cases: a step with no attributes, which shows the defaults, and a step whose
// attributes are there but empty or invalid.
TEST_F(Scripts, TutorialStepWithoutAttributes) {
    const auto steps = YoungGuideXMLUtil::getStudyGuideByID(1);
    // Fatal on purpose, because the lines below index up to steps[3]. That last step comes from
    // the second item with the same id, so the reader has to join items and not stop at the first
    // match.
    ASSERT_EQ(steps.size(), 4u) << "both items with id 1, in document order";
    EXPECT_EQ(steps[3]->type, 9);
    const YoungGuideVO& bare = *steps[0];
    EXPECT_EQ(bare.type, 0);
    EXPECT_EQ(bare.dir, "down");
    EXPECT_TRUE(bare.isFlick);
    EXPECT_FALSE(bare.isSave);
    EXPECT_FALSE(bare.isMask);
    EXPECT_FALSE(bare.next);
    EXPECT_EQ(bare.offsetX, 0);
    EXPECT_EQ(bare.offsetY, 0);
    EXPECT_EQ(bare.quality, 1);
    EXPECT_TRUE(bare.click);
    EXPECT_TRUE(bare.visible);
    EXPECT_TRUE(bare.isGlow);
    EXPECT_EQ(bare.x, 0);
    EXPECT_EQ(bare.y, 0);
    EXPECT_EQ(bare.align, "r");
    EXPECT_EQ(bare.movieID, -1);
    EXPECT_EQ(bare.xScale, 1);
    EXPECT_EQ(bare.frameRate, 12);
    EXPECT_EQ(bare.repeat, 1);
    EXPECT_EQ(bare.priority, 0);
    // Splitting an empty text gives one empty piece, not an empty list. Code that uses taskID must
    // therefore look at the piece itself, as size() is 1 even when no task is named.
    EXPECT_EQ(bare.taskID, std::vector<std::string>{""}) << "one empty text";
    EXPECT_EQ(bare.target, "");
    EXPECT_EQ(bare.name, "");
    EXPECT_FALSE(bare.auto_);
    EXPECT_EQ(bare.roleImg, 0u);

    const YoungGuideVO& empties = *steps[2];
    EXPECT_EQ(empties.name, "少校") << "roleName wins when filled";
    // -1 stands for no movie, and a written 0 is turned into it, so code needs to test for one
    // value only.
    EXPECT_EQ(empties.movieID, -1) << "movieID 0";
    EXPECT_EQ(empties.quality, 1) << "an empty attribute takes the default";
    EXPECT_EQ(empties.dir, "down");
    EXPECT_EQ(empties.xScale, 1);
    EXPECT_FALSE(empties.isFlick);
    EXPECT_EQ(empties.x, 0) << "not a number";
    EXPECT_TRUE(notices.texts().empty());
}

// The counterpart of the bare step: the values here differ from nearly all of the defaults, so a
// field that is not read shows up as its default.
TEST_F(Scripts, TutorialStepWithEveryAttribute) {
    const auto steps = YoungGuideXMLUtil::getStudyGuideByID(1);
    const YoungGuideVO& s = *steps[1];
    EXPECT_EQ(s.target, "a.b,c");
    EXPECT_EQ(s.mediator, "MainUIMediator");
    EXPECT_EQ(s.desc, "<b>点这里</b>");
    EXPECT_EQ(s.type, 2);
    EXPECT_EQ(s.dir, "up");
    EXPECT_TRUE(s.isFlick) << "only \"false\" clears it, not \"False\"";
    EXPECT_TRUE(s.isSave);
    EXPECT_TRUE(s.isMask);
    EXPECT_TRUE(s.next);
    EXPECT_EQ(s.offsetX, 5);
    EXPECT_EQ(s.offsetY, -5);
    EXPECT_EQ(s.backStep, 2);
    EXPECT_EQ(s.index, "3");
    EXPECT_EQ(s.url, "roleSwf");
    EXPECT_FALSE(s.isGlow);
    EXPECT_EQ(s.quality, 4);
    EXPECT_EQ(s.textY, 90);
    EXPECT_FALSE(s.click);
    EXPECT_FALSE(s.visible);
    EXPECT_EQ(s.x, 740) << "1000 x 0.74";
    // -5 x 0.74 is -3.7. Truncation gives -3 where rounding down would give -4, so negative
    // positions tell the two apart.
    EXPECT_EQ(s.y, -3) << "-5 x 0.74 cut toward zero";
    EXPECT_EQ(s.delay, 300);
    EXPECT_TRUE(s.now);
    EXPECT_EQ(s.talk, "<b>说</b>");
    EXPECT_EQ(s.name, "老五") << "an empty roleName falls back to name";
    EXPECT_EQ(s.align, "l");
    EXPECT_EQ(s.roleImg, 17u);
    EXPECT_EQ(s.select, "<b>是</b>|否");
    EXPECT_EQ(s.taskID, (std::vector<std::string>{"100", "101"}));
    EXPECT_EQ(s.funID, 11u);
    EXPECT_EQ(s.npcID, 5u);
    EXPECT_EQ(s.noteID, 2u);
    EXPECT_EQ(s.picID, 3u);
    EXPECT_EQ(s.movieID, 7);
    EXPECT_TRUE(s.autoScale);
    EXPECT_TRUE(s.auto_);
    EXPECT_EQ(s.xScale, -1);
    EXPECT_EQ(s.frameLabel, "walk");
    EXPECT_EQ(s.frameRate, 24);
    EXPECT_EQ(s.repeat, 3);
    EXPECT_EQ(s.priority, 2);
    EXPECT_EQ(s.openIndex, 9);
    EXPECT_EQ(YoungGuideXMLUtil::getStudyGuideByID(2).size(), 1u);
    // An unknown tutorial id is a normal answer, an empty list, and the notice check on the next
    // line shows that it is not reported as a miss.
    EXPECT_TRUE(YoungGuideXMLUtil::getStudyGuideByID(5).empty());
    EXPECT_TRUE(notices.texts().empty());
}

// Positions cut toward zero after the scale, the unsigned fields modulo
// 2^32, and every call a fresh list: a running guide's changes to its steps
// never reach the next start.
TEST_F(Scripts, TutorialNumbersAndFreshSteps) {
    auto steps = YoungGuideXMLUtil::getStudyGuideByID(3);
    ASSERT_EQ(steps.size(), 1u);
    const YoungGuideVO& s = *steps[0];
    EXPECT_EQ(s.x, 0) << "1 x 0.74";
    // The number is cut twice, and the order matters: scaling -5.9 directly would give -4.366 and
    // so -4, while cutting first gives -5, then -3.7, then -3.
    EXPECT_EQ(s.y, -3) << "-5.9 reads -5, x 0.74 is -3.7";
    EXPECT_EQ(s.movieID, -1);
    // 4294967295 is 2^32 - 1, which is what -1 becomes in an unsigned 32-bit field. In the same
    // way 2^32 + 1 would read as 1.
    EXPECT_EQ(s.roleImg, 4294967295u);
    EXPECT_EQ(s.funID, 1u);
    EXPECT_EQ(s.talk, "<font color='#ff0000'>红</font>");
    steps[0]->talk = "changed";
    steps[0]->type = 61;
    const auto again = YoungGuideXMLUtil::getStudyGuideByID(3);
    ASSERT_EQ(again.size(), 1u);
    // The first list is still held here, so its address cannot have been reused, and a different
    // pointer proves a different object.
    EXPECT_NE(again[0].get(), steps[0].get());
    EXPECT_EQ(again[0]->talk, "<font color='#ff0000'>红</font>");
    EXPECT_EQ(again[0]->type, 0);
}

// An entry may be limited to a vocation. The scene comes from the first entry that applies, while
// roles and steps are gathered from all that apply.
TEST_F(Scripts, MovieEntriesByVocation) {
    EXPECT_EQ(MovieActionXmlUtild::getSenceById(5, 2), 2) << "the first applicable entry";
    EXPECT_EQ(MovieActionXmlUtild::getSenceDescById(5, 2), "加载");
    EXPECT_EQ(MovieActionXmlUtild::getSenceDirById(5), "movieBg");
    // Reduces a role list to its ids, so that one comparison checks count, order and identity.
    auto ids = [](const std::vector<GeneralVOPtr>& roles) {
        std::vector<int32_t> list;
        for (const auto& role : roles) list.push_back(coreOf(*role).id);
        return list;
    };
    // With vocation 2 the third role joins the two that need no vocation. Leaving the argument out
    // keeps the unrestricted entries only, and the step counts of 5 and 4 below follow the same
    // rule.
    EXPECT_EQ(ids(MovieActionXmlUtild::getRolesById(5, 2)), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(ids(MovieActionXmlUtild::getRolesById(5)), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(MovieActionXmlUtild::getActionById(5, 2).size(), 5u);
    EXPECT_EQ(MovieActionXmlUtild::getActionById(5).size(), 4u);
    // The id exists but no entry applies, which gives 0 without a notice. Only an id that is
    // wholly unknown is reported, as the calls with 9 show.
    EXPECT_EQ(MovieActionXmlUtild::getSenceById(6), 0) << "the vocation-3 entry does not apply";
    EXPECT_EQ(MovieActionXmlUtild::getSenceById(6, 3), 4);
    EXPECT_TRUE(MovieActionXmlUtild::getRolesById(9).empty());
    EXPECT_TRUE(MovieActionXmlUtild::getActionById(9).empty());
    // Must stay ahead of the three scene lookups that follow, because each of those adds one
    // notice for the unknown id, while the role and step lookups add none.
    EXPECT_TRUE(notices.texts().empty());
    EXPECT_EQ(MovieActionXmlUtild::getSenceById(9), 0);
    EXPECT_EQ(MovieActionXmlUtild::getSenceDescById(9), "");
    EXPECT_EQ(MovieActionXmlUtild::getSenceDirById(9), "");
    EXPECT_EQ(notices.texts(), std::vector<std::string>(3, "在配置文件没有找到id为9的演算场景"));
}

TEST_F(Scripts, MovieRoles) {
    const auto roles = MovieActionXmlUtild::getRolesById(5);
    const GeneralVO& npc = *roles[0];
    EXPECT_EQ(placeOf(npc).dir, "NPC_");
    EXPECT_EQ(skinIdOf(npc), 51);
    EXPECT_EQ(tipOf(npc).desc, "npc_icon");
    EXPECT_EQ(lookOf(npc).hImg, 3);
    EXPECT_EQ(coreOf(npc).name, "老五");
    EXPECT_EQ(lookOf(npc).quality(), 6u) << "a quality of 0 reads as 6";
    // 1001 x 0.74 is 740.74: role positions keep their fraction, unlike the positions of tutorial
    // steps, which are cut to whole numbers.
    EXPECT_DOUBLE_EQ(placeOf(npc).x, 740.74);
    EXPECT_DOUBLE_EQ(placeOf(npc).y, 370);
    EXPECT_EQ(placeOf(npc).scaleX, -1);
    EXPECT_FALSE(placeOf(npc).visible);
    EXPECT_TRUE(placeOf(npc).mouseEnabled);
    EXPECT_TRUE(placeOf(npc).isGlow);
    EXPECT_EQ(placeOf(npc).right, 40);
    // NaN marks an edge distance that was not given, so that 0 stays a usable distance. NaN is
    // unequal to itself, hence isnan and not a comparison.
    EXPECT_TRUE(std::isnan(placeOf(npc).bottom));
    ASSERT_TRUE(fightOf(npc).vocation);
    EXPECT_EQ(fightOf(npc).vocation->id, 2u);

    const GeneralVO& bare = *roles[1];
    EXPECT_EQ(placeOf(bare).scaleX, 0) << "a missing scale reads as 0";
    EXPECT_TRUE(std::isnan(placeOf(bare).right));
    EXPECT_EQ(placeOf(bare).x, 0);
    EXPECT_FALSE(fightOf(bare).vocation);
    EXPECT_TRUE(placeOf(bare).visible);
}

// Steps 0 to 3 are a bare step, a move, a text and a talk step, so defaults, conversions and
// attributes that depend on the action are seen side by side.
TEST_F(Scripts, MovieSteps) {
    const auto steps = MovieActionXmlUtild::getActionById(5);
    const MovieActionVO& bare = *steps[0];
    EXPECT_EQ(bare.type, "") << "no action of its own";
    EXPECT_EQ(bare.align, "");
    EXPECT_EQ(bare.sacle, 1);
    EXPECT_EQ(bare.tweenScale, 1);
    EXPECT_EQ(bare.repeat, 1);
    EXPECT_EQ(bare.frameRate, 12);
    EXPECT_EQ(bare.target, -1);
    EXPECT_TRUE(bare.action);
    EXPECT_TRUE(bare.movie);
    EXPECT_TRUE(bare.visible);
    EXPECT_FALSE(bare.next);
    EXPECT_FALSE(bare.auto_);
    EXPECT_FALSE(bare.click);
    EXPECT_EQ(bare.fontColor, 16777215);
    EXPECT_EQ(bare.position, "center");
    EXPECT_TRUE(bare.isMask);
    // 4278190080 is 0xFF000000. It does not fit a signed 32-bit integer, so the background colour
    // has to be held unsigned or wider.
    EXPECT_EQ(bare.backgroudColor, 4278190080u);

    const MovieActionVO& move = *steps[1];
    EXPECT_EQ(move.type, "move");
    EXPECT_EQ(move.index, 1);
    EXPECT_EQ(move.posX, 740);
    EXPECT_EQ(move.posY, -3);
    // The scale is read as a whole number and 0 is then replaced, as a scale of 0 would make the
    // figure vanish. tweenScale keeps its fraction, as the 1.5 of the text step shows.
    EXPECT_EQ(move.sacle, 1) << "0.5 is cut to 0, which becomes 1";
    EXPECT_EQ(move.tweenScale, 1) << "0 becomes 1";
    EXPECT_EQ(move.repeat, 1) << "empty";
    EXPECT_EQ(move.frameRate, 0) << "an empty attribute is not absent";
    EXPECT_EQ(move.target, 0);
    EXPECT_TRUE(move.next);
    EXPECT_TRUE(move.auto_);
    EXPECT_TRUE(move.click);
    EXPECT_FALSE(move.action);
    EXPECT_FALSE(move.movie);
    EXPECT_FALSE(move.visible);
    EXPECT_EQ(move.delay, 500);
    EXPECT_EQ(move.url, "m");
    EXPECT_EQ(move.align, "center");
    EXPECT_EQ(move.talk, "[b]话[/b]") << "the player converts it";
    EXPECT_EQ(move.lable, "die");

    const MovieActionVO& text = *steps[2];
    EXPECT_EQ(text.fontColor, 16777215) << "0 becomes white";
    EXPECT_EQ(text.position, "center") << "empty";
    EXPECT_EQ(text.showType, 1);
    EXPECT_EQ(text.hideType, 2);
    EXPECT_FALSE(text.isMask);
    EXPECT_EQ(text.backgroudColor, 255u);
    EXPECT_DOUBLE_EQ(text.tweenScale, 1.5);
    // A repeat of 0 is possible, so 0 is not replaced here as it is for the two scales; only an
    // absent or empty repeat becomes 1.
    EXPECT_EQ(text.repeat, 0);
    EXPECT_EQ(text.target, 2);

    const MovieActionVO& talk = *steps[3];
    EXPECT_EQ(talk.fontColor, 16777215) << "text-step attributes are read on text steps only";
    EXPECT_TRUE(talk.isMask);
    EXPECT_EQ(talk.position, "center");
    EXPECT_EQ(talk.sacle, -1) << "mirrored";
}

// Colours may be written in hexadecimal with a 0x prefix or in decimal: 16711680 without a prefix
// is the same value as 0xFF0000.
TEST_F(Scripts, MovieTextColours) {
    const auto steps = MovieActionXmlUtild::getActionById(7);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0]->fontColor, 0xFFDE00) << "0x hexadecimal";
    EXPECT_EQ(steps[0]->backgroudColor, 0x80000000u);
    EXPECT_EQ(steps[0]->position, "top");
    EXPECT_EQ(steps[1]->fontColor, 0xFFFFFF) << "not a number reads 0, which becomes white";
    EXPECT_EQ(steps[1]->backgroudColor, 16711680u) << "decimal";
}

TEST_F(Scripts, CutSceneLinesAndMorvane) {
    const auto lines = CGXmlUtil::getCgTalkByID(1);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->talk, "<b>一</b>");
    EXPECT_EQ(lines[0]->align, "left");
    EXPECT_EQ(lines[0]->name, "少校");
    EXPECT_EQ(lines[0]->roleImg, 0);
    EXPECT_EQ(lines[0]->xScale, -1);
    EXPECT_EQ(lines[1]->talk, "二");
    EXPECT_EQ(lines[1]->name, "");
    EXPECT_EQ(lines[2]->roleImg, 17);
    EXPECT_EQ(CGXmlUtil::getCgTalkByID(2).size(), 1u) << "the steps of both items with id 2";
    EXPECT_TRUE(CGXmlUtil::getCgTalkByID(9).empty());
    // The title is an optional, so a missing item can be told from an item whose title is empty.
    EXPECT_EQ(CGXmlUtil::getCgDescByID(1), std::optional<std::string>("<b>序幕</b>"));
    EXPECT_EQ(CGXmlUtil::getCgDescByID(2), std::optional<std::string>("标题二")) << "the first item";
    EXPECT_FALSE(CGXmlUtil::getCgDescByID(9));

    EXPECT_EQ(MeetMorvaneXmlUtild::getTotalSay(), (std::vector<std::string>{"一&二", "三", "四", "<b>终</b>"}));
    const auto choices = MeetMorvaneXmlUtild::getChooseInfo();
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0]->index, 1);
    EXPECT_EQ(choices[0]->name, "<b>甲</b>");
    EXPECT_EQ(choices[0]->effect, 3);
    EXPECT_EQ(choices[0]->sTalk, (std::vector<std::string>{"好", "<b>很好</b>"}));
    EXPECT_EQ(choices[0]->fTalk, std::vector<std::string>{"不行"});
    EXPECT_EQ(choices[1]->index, 4);
    // The same splitting rule as for a tutorial step's taskID: an empty text is one empty line of
    // talk.
    EXPECT_EQ(choices[1]->sTalk, std::vector<std::string>{""}) << "empty pieces are kept";
    auto speaker = MeetMorvaneXmlUtild::getTalkObj();
    ASSERT_TRUE(speaker);
    EXPECT_EQ(speaker->name, "<b>莫尔文</b>");
    EXPECT_EQ(speaker->roleImg, 17);
    EXPECT_EQ(speaker->align, "r");
    EXPECT_EQ(speaker->xScale, -1);
    EXPECT_NE(MeetMorvaneXmlUtild::getTalkObj(), speaker) << "a new record each call";
    EXPECT_TRUE(notices.texts().empty());
}

TEST_F(Scripts, MissingScriptsReadAsEmpty) {
    // The ids asked for below are ones the fixture scripts do contain, so an empty answer comes
    // from the changed root and not from an unknown id.
    XmlConvertTool::setResourceRoot(fixtureRoot() + "broken/");
    EXPECT_TRUE(YoungGuideXMLUtil::getStudyGuideByID(1).empty());
    EXPECT_TRUE(MovieActionXmlUtild::getActionById(5).empty());
    EXPECT_TRUE(CGXmlUtil::getCgTalkByID(1).empty());
    EXPECT_FALSE(CGXmlUtil::getCgDescByID(1));
    EXPECT_TRUE(MeetMorvaneXmlUtild::getTotalSay().empty());
    EXPECT_TRUE(MeetMorvaneXmlUtild::getChooseInfo().empty());
    EXPECT_FALSE(MeetMorvaneXmlUtild::getTalkObj());
}
