// The general card tooltip on its shipped skin: the attribute texts by
// class, the bars, the talents, the recruit condition lines against the
// player's purse, rank and bag, the description, the background and the
// placement beside the tap.
#include <cstdio>
#include "GameMvc/Proxy/Item/BackpackProxy.h"

#include "RanksFixture.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralRecruit.h"
#include "VO/GeneralTip.h"
#include "VO/GeneralVOPtr.h"
#include "VO/ItemVo.h"
#include "VO/PlayerValues.h"
#include "VO/TalentVO.h"
#include "VO/VocationVO.h"
#include "view/ToolTip/GeneralToolTip.h"

using namespace generalstest;

namespace {

std::string plain(const std::shared_ptr<rt::TextField>& t) { return t ? t->text() : "<none>"; }

}  // namespace

// Tests the one shared card, which GeneralToolTip keeps for itself. Each test fills it several
// times over, so what one general leaves behind must not show up on the next.
class GeneralCard : public RanksFixture {
protected:
    void SetUp() override {
        RanksFixture::SetUp();
        // The skin has to be loaded before init, since the card is built from it.
        loaded("generalTipSwf", "skins/generalTipSwf.xml");
        GeneralToolTip::init(*stage);
        // A plain pointer that owns nothing. It is good until drop() in TearDown, and no test may
        // keep it longer.
        tip = GeneralToolTip::instance();
        bag = std::make_shared<BackpackProxy>();
        rt::Facade::getInstance().registerProxy(bag);
        bag->setSize(20);
        // Current rank 2 with 300 exploit is the baseline for the recruit lines: a general asking
        // for rank 1 or 2 is met, one asking for 3 is not.
        rankAt(2, 300);
    }
    void TearDown() override {
        // The card was set up on the stage, so it is hidden and dropped before the base fixture
        // takes its own state down.
        GeneralToolTip::hideCard();
        GeneralToolTip::drop();
        RanksFixture::TearDown();
    }
    // A need is a kind and an amount as strings, with an item id and a name added for items: kind
    // 1 is gold, 2 votes, 3 items. The rank is not among them but comes from the general's
    // militaryId.
    GeneralVOPtr recruitable(std::vector<std::vector<std::string>> needs, int32_t rank) {
        auto g = general(3001, 20006, "新兵");
        // False makes the card show the conditions; a general already recruited has none to show.
        recruitOf(*g).hasRecruit = false;
        recruitOf(*g).recruitNeeds = std::move(needs);
        coreOf(*g).militaryId = rank;
        return g;
    }
    // The stack is put at index 0 whatever the item is, so this suits tests that need a single
    // kind of item.
    void own(int32_t itemId, int32_t count) {
        auto item = std::make_shared<ItemVo>();
        item->id = itemId;
        item->currentStack = count;
        item->index = 0;
        bag->addItem(item);
    }
    static TalentVOPtr talent(const std::string& name, uint32_t need) {
        auto t = std::make_shared<TalentVO>();
        t->name = name;
        // Two parts split by '@'. The card's talent line shows only the first, so the expected
        // text ends at "攻击+5%".
        t->desc = "攻击+5%@学满" + std::to_string(need) + "本";
        t->img = "talent1";
        t->needGift = need;
        return t;
    }
    GeneralToolTip* tip = nullptr;
    std::shared_ptr<BackpackProxy> bag;
};

TEST_F(GeneralCard, AttributesFollowTheClass) {
    struct Case {
        uint32_t vocation;
        std::array<const char*, 8> texts;
        bool descInPlaceOfTheLast;
    };
    const Case cases[] = {
        {2, {"力量: 1", "体质: 2", "韧性: 4", "", "近攻: 5", "近防: 6", "远防: 8", ""}, true},
        {3, {"体质: 2", "韧性: 4", "", "", "近防: 6", "远攻: 7", "特攻: 9", ""}, true},
        {1, {"力量: 1", "体质: 2", "意志: 3", "韧性: 4", "近攻: 5", "近防: 6", "远攻: 7", "远防: 8"}, false},
    };
    const char* names[8] = {"powerTxt",  "physiqueTxt", "willTxt",    "toughnessTxt",
                            "attackTxt", "defenseTxt",  "sattackTxt", "defense1Txt"};
    for (const Case& c : cases) {
        auto g = general(3001, 20001, "巴顿");
        // The vocation is copied before its id is changed, because the object could be shared with
        // other generals.
        fightOf(*g).vocation = std::make_shared<VocationVO>(*fightOf(*g).vocation);
        fightOf(*g).vocation->id = c.vocation;
        // The nine values all differ, so a text that reads the wrong attribute shows up as a wrong
        // digit.
        fightOf(*g).power = 1, fightOf(*g).constitution = 2, fightOf(*g).will = 3, fightOf(*g).tenacity = 4;
        fightOf(*g).mAttack = 5, fightOf(*g).mDefense = 6, fightOf(*g).tAttack = 7, fightOf(*g).tDefense = 8,
        fightOf(*g).sAttack = 9;
        tip->fill(*g);
        for (size_t i = 0; i < 8; ++i) EXPECT_EQ(plain(tip->text(names[i])), c.texts[i]) << c.vocation << names[i];
        const double last = tip->part("defense1Txt")->y();
        // Classes 2 and 3 leave the last field empty and the description moves up onto its row.
        // Class 1 uses that row for 远防, so the description goes 18 + 2 = 20 lower.
        EXPECT_EQ(tip->part("descText")->y(), c.descInPlaceOfTheLast ? last : last + 18 + 2) << c.vocation;
    }
}

TEST_F(GeneralCard, TitlesBarsAndTheModel) {
    auto g = general(3001, 20001, "巴顿<b>", 14);
    fightOf(*g).currentHP = 900, fightOf(*g).maxHP = 600, coreOf(*g).currentExp = 20, coreOf(*g).maxExp = 80;
    tip->fill(*g);
    EXPECT_NE(tip->text("label0")->htmlText().find("巴顿&lt;b&gt;"), std::string::npos) << "the name is escaped";
    EXPECT_EQ(plain(tip->text("label1")), "等级 14");
    EXPECT_NE(tip->text("label1")->htmlText().find("ffe775"), std::string::npos);
    EXPECT_EQ(plain(tip->text("lifeTxt")), "900/600");
    const auto life = tip->part("lifeview"), exp = tip->part("expview");
    EXPECT_DOUBLE_EQ(life->x(), 44) << "a value above its maximum shows a full bar, never more";
    // 20 of 80 is a quarter full, so three quarters of the bar's width lie to the left of its full
    // position at 44.
    EXPECT_DOUBLE_EQ(exp->x(), 44 - 0.75 * exp->width());
    EXPECT_EQ(tip->model()->url(), GameConst::SWF_URL + "k_" + std::to_string(skinIdOf(*g)) + ".p");
    EXPECT_EQ(std::pair(tip->model()->x(), tip->model()->y()), std::pair(81.0, 190.0));
}

TEST_F(GeneralCard, TalentsGreyBelowTheirBooksAndPushTheAttributesDown) {
    auto g = general(3001, 20001, "巴顿");
    gearOf(*g).giftInfos.clear();
    tip->fill(*g);
    EXPECT_FALSE(tip->giftIcons()[0]->visible());
    EXPECT_EQ(plain(tip->text("giftText0")), "");
    EXPECT_DOUBLE_EQ(tip->part("info")->y(), 38) << "no talents: the block starts at 38";

    // The talents need 2 and 5 books against the 3 learned, one on each side of the limit.
    gearOf(*g).giftInfos = {talent("铁壁", 2), talent("奇袭", 5)};
    gearOf(*g).bookNum = 3;
    tip->fill(*g);
    const auto first = tip->text("giftText0"), second = tip->text("giftText1");
    EXPECT_EQ(plain(first), "铁壁:攻击+5%");
    // The first text's real height sets where the second begins, 2 below it, so a description that
    // wraps pushes down what follows. Each icon sits 3 below the top of its text.
    EXPECT_DOUBLE_EQ(second->y(), first->y() + first->height() + 2);
    EXPECT_DOUBLE_EQ(tip->giftIcons()[1]->y(), second->y() + 3);
    EXPECT_DOUBLE_EQ(tip->part("info")->y(), second->y() + second->height() + 2);
    EXPECT_TRUE(tip->giftIcons()[0]->filters().empty()) << "3 books reach the first talent";
    EXPECT_FALSE(tip->giftIcons()[1]->filters().empty()) << "but not the second";
}

TEST_F(GeneralCard, RecruitLinesComeGoldVotesRankThenItems) {
    valuesOf(*generals->selfGeneral()).gold = 100;
    valuesOf(*generals->selfGeneral()).armyVotes = 10;
    // The bag holds 2 of item 60001. With 100 gold and 10 votes this lets each case below fall on
    // a chosen side of its limit.
    own(60001, 2);
    struct Case {
        const char* what;
        std::vector<std::vector<std::string>> needs;
        int32_t rank;
        std::vector<std::string> lines;  // each text and colour
    };
    // Having exactly the amount is enough: 100 gold for 100 is green, while 101 is red, as are 20
    // votes against 10. An item that is met gets ffae00 and not green, and square brackets in its
    // name come out as angle ones.
    const Case cases[] = {
        {"kinds 1, 3, 2: items after the rank",
         {{"1", "100"}, {"3", "2", "60001", "[军令]"}, {"2", "20"}},
         2,
         {"金条:100 00ff00", "军票:20 ff0000", "军衔:下士(功勋200) 00ff00", "<军令> ffae00"}},
        {"a rank above the player's is red though all else is met",
         {{"1", "50"}},
         3,
         {"金条:50 00ff00", "军衔:中士(功勋800) ff0000"}},
        {"too few items and too little gold",
         {{"3", "3", "60001", "军令"}, {"1", "101"}},
         1,
         {"金条:101 ff0000", "军衔:列兵(功勋0) 00ff00", "军令 ff0000"}},
    };
    // The needs are given out of order on purpose. The lines come back sorted by kind, with the
    // rank placed before the items.
    for (const Case& c : cases) {
        const auto lines = GeneralToolTip::recruitLines(*recruitable(c.needs, c.rank));
        std::vector<std::string> seen;
        for (const std::string& html : lines) {
            // Going through a real text field strips the markup and resolves escapes, so the words
            // are compared as a player would see them.
            auto field = rt::make<rt::TextField>();
            field->setHtmlText(html);
            // Takes the digits between the first '#' and the quote after it. Parsing and printing
            // them with six places puts back leading zeros, so "ff00" and "00ff00" compare as
            // equal.
            const auto at = html.find('#') + 1;
            char colour[8];
            std::snprintf(colour, sizeof colour, "%06lx",
                          std::stoul(html.substr(at, html.find('\'', at) - at), nullptr, 16));
            seen.push_back(field->text() + " " + colour);
        }
        EXPECT_EQ(seen, c.lines) << c.what;
    }
}

TEST_F(GeneralCard, SectionsStackAndTheBackgroundReachesTheLast) {
    // A description with no conditions sits under the model and attributes.
    auto g = general(3001, 20001, "巴顿");
    recruitOf(*g).hasRecruit = true;
    tipOf(*g).tipDesc = "第三集团军司令";
    tip->fill(*g);
    // These are the card's own fields, fetched once. The later fills are checked through them,
    // which relies on the card reusing its fields.
    const auto cond = tip->text("conditionText"), desc = tip->text("tipDescText");
    EXPECT_FALSE(cond->visible());
    EXPECT_FALSE(tip->part("lineSp")->visible());
    ASSERT_TRUE(desc->visible());
    // The upper part ends at 234 or at the bottom of the attributes, whichever is lower on the
    // card. A long talent list can push the attributes past 234.
    const double block = std::max(234.0, tip->part("info")->y() + tip->part("info")->height());
    EXPECT_DOUBLE_EQ(tip->part("lineSp1")->y(), block + 4);
    EXPECT_DOUBLE_EQ(desc->y(), block + 12);
    // The background is measured from the last section shown plus a margin of 10, so it has to be
    // set after the texts have their heights.
    EXPECT_DOUBLE_EQ(tip->part("bg")->height(), desc->y() + desc->height() + 10);

    // Conditions, then the description below them.
    auto r = recruitable({{"1", "10"}}, 1);
    tipOf(*r).tipDesc = "新兵";
    tip->fill(*r);
    ASSERT_TRUE(cond->visible());
    EXPECT_EQ(cond->text().substr(0, std::string("招募条件").size()), "招募条件");
    // The conditions take the place the description had a moment ago. The block is still the one
    // measured for the first general, so the upper part must come out equally high for this one.
    EXPECT_DOUBLE_EQ(cond->y(), block + 12);
    EXPECT_DOUBLE_EQ(cond->height(), cond->textHeight() + 6);
    // The description now hangs from the bottom of the conditions with the same gap of 12, and no
    // longer from the block.
    EXPECT_DOUBLE_EQ(desc->y(), cond->y() + cond->height() + 12);
    EXPECT_DOUBLE_EQ(tip->part("bg")->height(), desc->y() + desc->height() + 10);

    // Neither: the background ends under the attribute block.
    auto plainGeneral = general(3002, 20001, "巴顿");
    recruitOf(*plainGeneral).hasRecruit = true;
    tipOf(*plainGeneral).tipDesc.clear();
    tip->fill(*plainGeneral);
    EXPECT_FALSE(desc->visible());
    EXPECT_EQ(plain(desc), "");
    // With both sections gone the height must shrink back to the block plus 10, and not keep the
    // size of the taller card before it.
    EXPECT_DOUBLE_EQ(tip->part("bg")->height(), block + 10);
}

TEST_F(GeneralCard, ATapOpensItBesideTheTapKeptOnTheStageAndThePressHidesIt) {
    auto area = rt::make<rt::Sprite>();
    area->graphics().beginFill(0);
    area->graphics().drawRect(0, 0, 50, 50);
    area->graphics().endFill();
    stage->addChild(area);
    auto g = general(3001, 20001, "巴顿");
    recruitOf(*g).hasRecruit = true;
    // Takes a function and not a general, so the caller decides what to hand over when the card
    // asks. The trailing underscore is there because register is a C++ keyword.
    GeneralToolTip::register_(*area, [g] { return g; });
    struct Case {
        double x, y;
        const char* what;
    };
    // Filled ahead of the first tap only to measure the width, which the expected positions depend
    // on.
    tip->fill(*g);
    const double w = tip->part("bg")->width();
    for (const Case& c : {Case{100, 50, "right of the tap"}, Case{700, 50, "near the right edge: to the left"},
                          Case{100, 470, "near the bottom: ends at the bottom edge"}}) {
        rt::MouseEvent click(rt::MouseEvent::CLICK, true, c.x, c.y);
        area->dispatchEvent(click);
        ASSERT_TRUE(tip->visible()) << c.what;
        EXPECT_EQ(GeneralToolTip::shownGeneral(), g);
        const double h = tip->skin()->height();
        // The card opens 5 to the right of the tap. For a tap at 700 any card wider than 95 would
        // cross the stage edge at 800, so it is placed one width further left.
        const double x = c.x + 5 + w > 800 ? c.x + 5 - w : c.x + 5;
        // For a tap at 470 any card taller than 10 would cross the bottom at 480, so it is moved
        // up until it ends there.
        const double y = c.y + h > 480 ? 480 - h : c.y;
        EXPECT_DOUBLE_EQ(tip->x(), x) << c.what;
        EXPECT_DOUBLE_EQ(tip->y(), y) << c.what;
        // The press lands far from the 50 by 50 area, so it can only close the card and not open
        // it again.
        stage->pointerDown(790, 5);
        EXPECT_FALSE(tip->visible()) << "the next press hides it";
        // The release ends the press, so the next case starts with no pointer held down.
        stage->pointerUp(790, 5);
    }
    rt::MouseEvent click(rt::MouseEvent::CLICK, true, 10, 10);
    area->dispatchEvent(click);
    // The card was opened by this area just above. Leaving it up would show a general whose source
    // is no longer registered.
    GeneralToolTip::unregister(*area);
    EXPECT_FALSE(tip->visible()) << "unregistering the shown area hides the card";
}
