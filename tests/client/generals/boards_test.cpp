// The own general board and the card board on the shipped skin: the class
// layouts of the stats, the bars, the list fill with its shared cell pool,
// the selection, the detail of a shown general, the rename button, and
// the card's names and badge.
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GeneralsFixture.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "VO/SkillVO.h"
#include "VO/TalentVO.h"
#include "VO/VocationVO.h"
#include "rt/core/Event.h"
#include "rt/skin/SkinPart.h"
#include "view/Item/EquipView.h"
#include "view/MarketValue/MarketValueTool.h"
#include "view/ToolTip/TipText.h"
#include "view/comm/ImageComponent.h"
#include "view/layout/ListView.h"

using namespace generalstest;

namespace {

// Sends the click alone, without a press or release. It bubbles, so a tap on a cell's nameTxt also
// reaches a listener on the cell.
void tap(rt::DisplayObject& o) {
    rt::MouseEvent click(rt::MouseEvent::CLICK, true);
    o.dispatchEvent(click);
}

}  // namespace

// Each test starts with the own board bound and listing three generals: 1001 is the player, 1002
// is a and 1003 is b. The tests change these objects in place and then ask the board to show them
// again.
class GeneralBoard : public GeneralsFixture {
protected:
    void SetUp() override {
        GeneralsFixture::SetUp();
        // The generals must be in place before the board is bound, because binding already fills
        // the list from them.
        fightingThree();
        board = bound<GeneralListInfoMediator>("generakViewSkin");
    }
    // Ids in the order of the cells, so a comparison checks the order of the list as well as its
    // content.
    std::vector<int32_t> listedIds() const {
        std::vector<int32_t> out;
        for (const auto& cell : board->cells()) out.push_back(GeneralListInfoBaseMediator::cellId(*cell));
        return out;
    }
    std::shared_ptr<GeneralListInfoMediator> board;
};

TEST_F(GeneralBoard, BuildFillsTheListWithTheFightingGeneralsAndShowsTheCurrentOne) {
    EXPECT_EQ(log->named("ITEM_MENU_INIT").size(), 1u);
    EXPECT_EQ(log->named("GENERALLIST_INIT").size(), 1u);
    EXPECT_EQ(listedIds(), (std::vector<int32_t>{1001, 1002, 1003}));
    ASSERT_TRUE(board->currentGvo);
    EXPECT_EQ(coreOf(*board->currentGvo).id, 1001) << "the current general is the first fighting one until chosen";
    // Frame 2 is a cell's selected look and frame 1 its plain one; the later tests read the
    // selection from the same frames.
    EXPECT_EQ(board->cellOf(1001)->currentFrame(), 2);
    EXPECT_EQ(board->cellOf(1002)->currentFrame(), 1);
    EXPECT_EQ(text(*board->cellOf(1002), "levelTxt"), "10");
    EXPECT_FALSE(board->cellOf(1002)->getChildByName("idTxt")->visible());
    EXPECT_EQ(board->modelComponent->url(),
              GameConst::SWF_URL + "k_" + std::to_string(skinIdOf(*board->currentGvo)) + ".p");
    EXPECT_FALSE(board->heroRenameBtn->visible()) << "never for the player's own character";
}

TEST_F(GeneralBoard, MarketLogoWaitsForNotesOfTheGeneralKind) {
    auto logo = rt::skinPart(board->viewContainer(), "marketValueLogo", "test");
    ASSERT_TRUE(logo);
    EXPECT_FALSE(logo->visible());
    MarketValueTool::addMarketStr(MarketValueTool::MARKET_VALUE_MOUNT, "mount<br>");
    EXPECT_FALSE(logo->visible()) << "notes of another kind";
    MarketValueTool::addMarketStr(MarketValueTool::MARKET_VALUE_GRENAL, "general<br>");
    EXPECT_TRUE(logo->visible());
    EXPECT_EQ(TipText::get(*logo), "general<br>");
    // The notes are added through static calls and belong to no board, so they are cleared here to
    // keep them out of the tests that follow.
    MarketValueTool::reset();
}

TEST_F(GeneralBoard, EachShowingDocksTheBagAndClosesTheStore) {
    // Binding the board in SetUp has already sent notes. Emptying the log leaves only those of the
    // init call below to be counted.
    log->notes.clear();
    board->init();
    auto docks = log->named("BACKPACK_SHOW");
    ASSERT_EQ(docks.size(), 1u);
    const auto* dock = docks[0]->body(EventConst::BACKPACK_SHOW);
    ASSERT_TRUE(dock);
    EXPECT_EQ(dock->container, board->viewComponent());
    EXPECT_EQ(std::pair(dock->x, dock->y), std::pair(392.0, 67.0));
    auto hides = log->named("HIDE_UI");
    ASSERT_EQ(hides.size(), 1u);
    EXPECT_EQ(*hides[0]->body(EventConst::HIDE_UI), "StoreMediator");
}

TEST_F(GeneralBoard, TheModelShowsAgainOnEveryShowingOfTheSameGeneral) {
    const std::string model = GameConst::SWF_URL + "k_" + std::to_string(skinIdOf(*board->currentGvo)) + ".p";
    // Looks at the loaded content and not at the url, since the url can stay set while the bitmap
    // behind it is disposed and nothing is drawn.
    auto picture = [&] {
        const auto& content = board->modelComponent->loader->content();
        return content && content->bitmapData() && !content->bitmapData()->disposed() && content->visible();
    };
    // Lets time run on so that the picture can finish loading before it is checked.
    run(200);
    ASSERT_TRUE(picture()) << "the first showing";
    // The first showing is checked above. Two more rounds prove that letting go and loading again
    // can be repeated, not just done once.
    for (int showing = 2; showing <= 3; ++showing) {
        SCOPED_TRACE(showing);
        stage->removeChild(board->viewComponent());  // the board closes: the model lets go of its picture
        EXPECT_FALSE(picture());
        stage->addChild(board->viewComponent());
        board->init();  // shown again, with the same general selected
        run(200);
        // The url is the same as before the board closed. A model that skipped loading because its
        // url had not changed would pass this line and fail the next.
        EXPECT_EQ(board->modelComponent->url(), model);
        EXPECT_TRUE(picture()) << "not only the shadow";
    }
}

TEST_F(GeneralBoard, ClassLayoutsHideAndMoveTheStatRows) {
    struct Case {
        uint32_t classId;
        std::vector<std::string> hidden;
        std::vector<std::pair<std::string, std::string>> rows;  // field, the field whose recorded row it takes
    };
    // Each name here is checked in every case, so a field left out of a case's hidden list must be
    // visible, not merely unchecked.
    const std::vector<std::string> all{
        "powerLabel",     "powerText",     "physiqueLabel", "physiqueText", "willLabel",     "willText",
        "toughnessLabel", "toughnessText", "attackLabel",   "attackText",   "defenseLabel",  "defenseText",
        "sattackLabel",   "sattackText",   "attack1Label",  "attack1Text",  "defense1Label", "defense1Text",
        "labelBg",        "labelBg1",      "labelBg2"};
    // Class 4 lists no moved rows, and class 1 names toughnessText's own row to prove that it
    // returns there after class 3 has moved it.
    const Case cases[] = {
        {1, {"sattackLabel", "sattackText"}, {{"toughnessText", "toughnessText"}}},
        {4, {"sattackLabel", "sattackText"}, {}},
        {2,
         {"willLabel", "willText", "sattackLabel", "sattackText", "attack1Label", "attack1Text", "labelBg", "labelBg2"},
         {{"toughnessLabel", "willLabel"}, {"toughnessText", "willText"}, {"defense1Text", "attack1Text"}}},
        {3,
         {"powerLabel", "powerText", "willLabel", "willText", "attackLabel", "attackText", "attack1Label",
          "attack1Text", "labelBg", "labelBg1", "labelBg2"},
         {{"physiqueText", "powerText"},
          {"toughnessText", "physiqueText"},
          {"defenseText", "attackText"},
          {"defense1Text", "defenseLabel"},
          {"defense1Label", "defenseText"},
          {"sattackText", "attack1Text"}}},
    };
    for (const auto& c : cases) {
        // Class 3 first hides fields a following class 1 shows again.
        for (uint32_t order : {3u, c.classId}) {
            // A new vocation object for each pass, so that changing the id cannot reach another
            // general that might hold the same one.
            fightOf(*a).vocation = std::make_shared<VocationVO>();
            fightOf(*a).vocation->id = order;
            // Forced, because a is the same object on every pass and an unforced call would keep
            // the previous layout.
            board->showItem(a, true);
        }
        for (const auto& name : all) {
            const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), name) != c.hidden.end();
            EXPECT_EQ(board->infoChild(name)->visible(), !hidden) << "class " << c.classId << " " << name;
        }
        // textPoint gives the position recorded for a field, not where it stands now. For class 2,
        // toughnessText must sit on the recorded row of willText, even though class 3 moved things
        // just before.
        for (const auto& [field, row] : c.rows)
            EXPECT_EQ(board->infoChild(field)->y(), board->textPoint(row).y) << "class " << c.classId << " " << field;
        EXPECT_EQ(board->infoChild("powerText")->x(), board->textPoint("powerText").x) << "only rows move";
    }
}

TEST_F(GeneralBoard, BarsStartAt157AndAFullBarNeverGrows) {
    auto life = board->infoChild("lifeview");
    ASSERT_TRUE(life);
    // The width is read once because the bar is moved and not scaled: the missing share of the
    // width is how far it slides left.
    const double w = life->width();
    struct Case {
        int32_t current, max;
        double x;
    } const cases[] = {
        {600, 600, 157.5}, {300, 600, 157.5 - w / 2}, {0, 600, 157.5 - w}, {900, 600, 157.5}, {50, 0, 157.5 - w}};
    // The x is 157.5 - w * (1 - share). 300 of 600 slides half a width, 0 of 600 a whole one, 900
    // of 600 counts as full, and a maximum of 0 counts as empty.
    for (const auto& c : cases) {
        fightOf(*a).currentHP = c.current, fightOf(*a).maxHP = c.max;
        // Called directly, so the bars are refreshed without going through showItem and its check
        // for the same object.
        board->changeGeneralInfo(*a);
        EXPECT_DOUBLE_EQ(life->x(), c.x) << c.current << "/" << c.max;
    }
    // The last case was 50 of 0. The bar treats it as empty while the text still prints both
    // numbers unchanged.
    EXPECT_EQ(board->infoText("lifeText")->text(), "50/0") << "the numbers as sent";
}

TEST_F(GeneralBoard, AFillWithTheSameFirstGeneralIsSkippedUnlessForcedAndCellsArePooled) {
    // A copy of the cell pointers, kept so that the refilled list can be compared with it by
    // identity.
    auto before = board->cells();
    // Not forced, and the first general is still 1001, so the call changes nothing even though
    // this list is one shorter and lacks 1002.
    board->initItems({asGeneral(generals->selfGeneral()), b}, 1001);
    EXPECT_EQ(listedIds(), (std::vector<int32_t>{1001, 1002, 1003})) << "the first general is unchanged";

    // The same list with force. The cells are rebuilt, and the selection moves to 1003, the id
    // passed in.
    board->initItems({asGeneral(generals->selfGeneral()), b}, 1003, true);
    EXPECT_EQ(listedIds(), (std::vector<int32_t>{1001, 1003}));
    EXPECT_EQ(board->cellOf(1003)->currentFrame(), 2);
    EXPECT_EQ(board->cellOf(1001)->currentFrame(), 1);
    // All three went back to the pool; the last pooled is taken first.
    EXPECT_EQ(board->cells()[0], before[2]);
    // The pool works as a stack. Cells 0, 1 and 2 go in, 2 comes out for general 1001, 1 for
    // general 1003, and 0 stays behind.
    EXPECT_EQ(board->cells()[1], before[1]);
    ASSERT_EQ(GeneralListInfoBaseMediator::pool().size(), 1u);
    EXPECT_EQ(GeneralListInfoBaseMediator::pool()[0], before[0]);

    // The card board takes its cells from the same pool.
    auto cardBoard = bound<PlayGeneralListInfoMediator>("PlayGeneralViewSkin");
    // One general needs one cell, which takes the last one left in the pool. A pool kept per board
    // would have had to make a new cell here.
    cardBoard->initItems({general(7, 20001, "x")}, 7, true);
    EXPECT_EQ(cardBoard->cells()[0], before[0]);
    EXPECT_TRUE(GeneralListInfoBaseMediator::pool().empty());
}

TEST_F(GeneralBoard, TappingSendsTheSelectionOnceAndRemovingTheSelectedSelectsTheFirst) {
    tap(*board->cellOf(1001));
    EXPECT_TRUE(selections().empty()) << "the selected cell is inert";
    // The tap lands on a child of the cell, so this also proves that the click travels up to the
    // cell.
    tap(*board->cellOf(1003)->getChildByName("nameTxt"));
    EXPECT_EQ(selections(), std::vector<int32_t>{1003});
    EXPECT_EQ(board->currentGvo, b) << "the selection command shows it";
    EXPECT_EQ(generals->currentGeneral(), b);
    EXPECT_EQ(board->cellOf(1003)->currentFrame(), 2);
    EXPECT_TRUE(board->heroRenameBtn->visible()) << "a fighting general other than the player";

    board->removeGeneral(1002);
    EXPECT_EQ(selections(), std::vector<int32_t>{1003}) << "not the selected one: no selection";
    // 1003 is the selected one. Only 1001 is left after it goes, and the board sends a selection
    // for it just as a tap would.
    board->removeGeneral(1003);
    EXPECT_EQ(selections(), (std::vector<int32_t>{1003, 1001}));
    EXPECT_EQ(listedIds(), std::vector<int32_t>{1001});
    board->removeGeneral(1001);
    // With the list empty there is nothing to select: the id falls back to 0 and no further
    // selection is sent, as the count of two below confirms.
    EXPECT_EQ(board->selectId, 0);

    board->addItem(a);
    // The list holds a alone at this point, so index 0 is the only valid one, and 3 must be
    // ignored without a note.
    board->selectItemByIndex(3);
    EXPECT_EQ(selections().size(), 2u) << "an index outside the list";
    board->selectItemByIndex(0);
    EXPECT_EQ(selections().back(), 1002);
}

TEST_F(GeneralBoard, ShowingAGeneralFillsTheDetailOnlyForAnotherObjectUnlessForced) {
    fightOf(*a).skill = std::make_shared<SkillVO>();
    fightOf(*a).skill->name = "冲锋";
    board->showItem(a);
    EXPECT_EQ(board->infoText("skillText")->text(), "冲锋");
    EXPECT_FALSE(board->equipViews[6]->visible()) << "slot 7 is the player's";
    // The skill is taken away inside the same object. An unforced showItem compares objects and
    // not contents, so the old text stays until the forced call replaces it with client text 3326.
    fightOf(*a).skill = nullptr;
    board->showItem(a);
    EXPECT_NE(board->infoText("skillText")->text(), InfoXmlUtild::getClientInfo(3326)) << "the same object: kept";
    board->showItem(a, true);
    EXPECT_EQ(board->infoText("skillText")->text(), InfoXmlUtild::getClientInfo(3326));
    board->showItem(asGeneral(generals->selfGeneral()));
    EXPECT_TRUE(board->equipViews[6]->visible());
    // The slots carry the id of the general they belong to, so showing the player must move them
    // all to 1001.
    for (const auto& slot : board->equipViews) EXPECT_EQ(slot->gid, 1001);
    EXPECT_FALSE(board->heroRenameBtn->visible());

    // Talents: one picture per innate talent, grey until enough books.
    ASSERT_EQ(board->gifts().size(), 2u);
    board->showItem(b);
    EXPECT_TRUE(board->gifts()[0]->visible());
    // A filter on the picture is what makes it grey; an empty filter list means full colour.
    EXPECT_FALSE(board->gifts()[0]->filters().empty()) << "no books learned";
    gearOf(*b).bookNum = 99;
    board->showItem(b, true);
    EXPECT_TRUE(board->gifts()[0]->filters().empty());
    // The two pictures are kept and hidden when the general has no talents, so gifts() can still
    // be indexed below.
    gearOf(*b).giftInfos.clear();
    board->showItem(b, true);
    EXPECT_FALSE(board->gifts()[0]->visible());
    EXPECT_FALSE(board->gifts()[1]->visible());
}

TEST_F(GeneralBoard, TheRenameButtonOpensTheRenameBoardOnTheShownGeneral) {
    board->showItem(a);
    // Showing the general may send notes of its own, so the log is emptied to leave just what the
    // tap causes.
    log->notes.clear();
    tap(*board->heroRenameBtn);
    auto shows = log->named("SHOW_UI");
    ASSERT_EQ(shows.size(), 1u);
    const auto* show = shows[0]->body(EventConst::SHOW_UI);
    // Compares addresses: the note must point at the shared constant itself, and a copy with equal
    // fields would not do.
    EXPECT_EQ(show->uiConst, &GameConst::HERO_RENAME_BOARD_CONST);
    EXPECT_EQ(show->event, "HERO_RENAME_SET_GENERAL_DATA");
    ASSERT_TRUE(show->param);
    // The parameter has no fixed type. Asking for it as the expected type gives null on a
    // mismatch, so this is checked before it is dereferenced below.
    ASSERT_TRUE(show->param->as<GeneralVOPtr>());
    EXPECT_EQ(*show->param->as<GeneralVOPtr>(), a);
}

TEST_F(GeneralBoard, NamesWithMarkupShowAsWrittenInCellsAndOnTheCard) {
    coreOf(*a).name = "<b>巴顿</b>&";
    board->updateGeneral({a});
    // Had the name been read as markup, the tags would be missing from the text. Getting the whole
    // string back, with its ampersand, proves it was shown literally.
    EXPECT_EQ(text(*board->cellOf(1002), "nameTxt"), "<b>巴顿</b>&");

    auto cardBoard = bound<PlayGeneralListInfoMediator>("PlayGeneralViewSkin");
    auto other = general(9, 20002, "<font size='40'>敌</font>");
    coreOf(*other).vipLevel = 3;
    // The general with markup is both first and selected, so its name is checked in the list cell
    // and in the card's large label.
    cardBoard->initItems({other, general(10, 20001, "随从")}, 9, true);
    cardBoard->showItem(other, true);
    EXPECT_EQ(cardBoard->nameTextLabel->text(), "<font size='40'>敌</font>");
    EXPECT_EQ(text(*cardBoard->cellOf(9), "nameTxt"), "<font size='40'>敌</font>");
}

TEST_F(GeneralBoard, TheCardShowsItsBadgeOnlyOnTheViewedPlayersOwnCharacter) {
    auto cardBoard = bound<PlayGeneralListInfoMediator>("PlayGeneralViewSkin");
    EXPECT_EQ(cardBoard->mtype, 1);
    auto own = general(9, 20002, "敌"), follower = general(10, 20001, "随从");
    // Level 0 goes first and 4 second, so the badge has to appear again on an object that was
    // shown without it.
    for (int32_t vip : {0, 4}) {
        coreOf(*own).vipLevel = vip;
        cardBoard->initItems({own, follower}, 9, true);
        cardBoard->showItem(own, true);
        EXPECT_EQ(cardBoard->vipView()->visible(), vip > 0) << vip;
        if (vip > 0) {
            // Frames count from 1 and level 0 has no badge shown, so level 4 stands on frame 5.
            EXPECT_EQ(cardBoard->vipView()->currentFrame(), vip + 1);
        }
        // No force is needed: the follower is another object than the one just shown. The badge
        // must go even when it was visible a moment ago.
        cardBoard->showItem(follower);
        EXPECT_FALSE(cardBoard->vipView()->visible()) << vip;
    }
    tap(*cardBoard->cellOf(9));
    EXPECT_EQ(selections(), std::vector<int32_t>{9});
}

TEST_F(GeneralBoard, CellTooltipsEndWithABreakOnTheOwnBoardOnly) {
    const std::string own = TipText::get(*board->cellOf(1002));
    // Built from a's level 10 and its 20 of 80 experience, with client texts 3328 and 3329 around
    // them.
    EXPECT_EQ(own, colorNameOf(*a) + "(10" + InfoXmlUtild::getClientInfo(3328) + ")<br>" +
                       InfoXmlUtild::getClientInfo(3329) + "20/80<br>");
    // After the general's change notice, the form without the last break.
    rt::Facade::getInstance().send(EventConst::GENERAL_ITEM_CHANGE, a);
    // The closing <br> is four characters long, so dropping four gives the same tooltip without
    // its last break.
    EXPECT_EQ(TipText::get(*board->cellOf(1002)), own.substr(0, own.size() - 4));

    auto cardBoard = bound<PlayGeneralListInfoMediator>("PlayGeneralViewSkin");
    cardBoard->initItems({a}, 1002, true);
    EXPECT_EQ(TipText::get(*cardBoard->cellOf(1002)), own.substr(0, own.size() - 4));
}

TEST_F(GeneralBoard, TheTalentShortcutOpensTheIntelligenceTabOnlyWhenItIsOpen) {
    // The board's fixture registers no guide of its own, and the tap needs one to look up whether
    // the feature is open.
    auto guide = std::make_shared<TaskGuideProxy>();
    rt::Facade::getInstance().registerProxy(guide);
    board->showItem(b);
    const uint32_t index = GameConst::OPEN_LV_ARR[GeneralListInfoMediator::TALENT_ROW].index();
    for (bool open : {false, true}) {
        // Just long enough to hold the flag at index. The flags before it stay '1', so only the
        // one under test differs between the two passes.
        guide->openStr = std::string(index + 1, '1');
        guide->openStr[index] = open ? '1' : '0';
        log->notes.clear();
        tap(*board->gifts()[0]);
        auto shows = log->named("SHOW_UI");
        if (open) {
            ASSERT_EQ(shows.size(), 1u);
            const auto* show = shows[0]->body(EventConst::SHOW_UI);
            EXPECT_EQ(show->uiConst, &GameConst::HOMETOWN_CONST);
            EXPECT_EQ(show->event, "SET_HOMETOWN_TABBAR_SELECTEDINDEX");
            ASSERT_TRUE(show->param && show->param->as<int32_t>());
            // The tab travels as an int32_t index, which the line above checks before it is read
            // here.
            EXPECT_EQ(*show->param->as<int32_t>(), 2);
        } else {
            EXPECT_TRUE(shows.empty());
            // A closed feature opens nothing, but the player still gets one message, so the tap is
            // not silently lost.
            ASSERT_EQ(log->named("FOLLOW_MOUSE_SYSTEM_MESSAGE_ADD").size(), 1u);
        }
    }
}

TEST_F(GeneralBoard, TheOwnBadgeShowsThePlayersVipLevelOnThePlayerOnly) {
    coreOf(*generals->selfGeneral()).vipLevel = 2;
    // The note alone must refresh the badge: the player is already shown and showItem is not
    // called.
    rt::Facade::getInstance().send(EventConst::UPDATA_SCENE_SELF_VIP);
    EXPECT_TRUE(board->vipView()->visible());
    // Level 2 gives frame 3, by the same step of one as on the card board.
    EXPECT_EQ(board->vipView()->currentFrame(), 3);
    board->showItem(a);
    EXPECT_FALSE(board->vipView()->visible());
    coreOf(*generals->selfGeneral()).vipLevel = 0;
    // Showing a in between makes the player a different object from the one on display, so the new
    // level is read without force.
    board->showItem(asGeneral(generals->selfGeneral()));
    EXPECT_FALSE(board->vipView()->visible());
}
