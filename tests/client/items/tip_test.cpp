// The item tip: what its item view shows line by line, the countdown on the
// runtime clock, where it opens, what opens and closes it, and the
// equipment views with their comparison, stars and chip rows.
#include "ClientFixture.h"
#include "ItemsFixture.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralGear.h"
#include "rt/display/LabelClip.h"

using namespace itemstest;

namespace {

// Goes to the build directory for a person to look at. The test checks only that the picture could
// be written, not its pixels.
const std::string kShot = std::string(GAME_BINARY_DIR) + "/items-tip.png";

class ItemTipTest : public ItemsFixture {
protected:
    // The first view of the open tip.
    rt::DisplayObjectContainer& first() { return *tip().views().at(0); }
};

// Calls getItemTipView directly, with no cell and no tap, so each row of the table tests only how
// a record turns into lines.
TEST_F(ItemTipTest, ItemViewLines) {
    // Has to run before the table is built, because one row copies the caption xiangoushuliangStr
    // into its expected text at that moment.
    ItemXmlUtil::initInfoCig();
    // `make` builds the record when its row is run. An empty `price` or `last` means that the text
    // is not checked, and `icon` counts only where `priceShown` is true.
    struct Case {
        const char* what;
        std::function<ItemVoPtr()> make;
        std::string level, second, price;
        bool priceShown;
        int icon;
        std::string last;
    };
    // The inner lambda copies level and powers, because it runs long after the outer call has
    // returned. The result is converted to ItemVoPtr so that it fits `make`.
    const auto chip = [](int32_t level, int32_t now, int32_t max) {
        return [=] {
            auto c = item<ChipItemVo>(310000101, 3);
            c->level = level, c->nowPower = now, c->maxPower = max;
            return ItemVoPtr(c);
        };
    };
    const auto priced = [](int32_t price) {
        return [=] {
            auto i = item(110000001, 1);
            i->junpiaoPrice = price;
            return i;
        };
    };
    // The sale prices fit a fifth rounded down: 7 gives 1 and 10 gives 2. Store items show their
    // price in full, so 5 stays 5. Both store rows set rongyuPrice as well as junpiaoPrice, so
    // reading the wrong field would give 5 in place of 77 or the reverse.
    const Case cases[] = {
        {"a price of 7 sells for 1", priced(7), "1", "99", "1", true, 1, ""},
        {"a price of 10 sells for 2", priced(10), "1", "99", "2", true, 1, ""},
        {"a chip of level -1 shows level 1", chip(-1, 10, 100), "1", "10/100", "", true, 1, ""},
        {"a chip of level 8 shows its power alone", chip(8, 900, 1000), "8", "900", "", true, 1, ""},
        {"a mall item with both limits: count and time, no price",
         [] {
             auto i = item(110000001, 1, 5);
             i->limitedType = 2, i->limitedParameter = 3, i->limitedParameter1 = 3600;
             return i;
         },
         "1", "99", "", false, 1, ItemXmlUtil::xiangoushuliangStr + "3"},
        {"a store item of sellType 2 costs honour",
         [] {
             auto i = item(110000001, 1, 4);
             i->sellType = 2, i->rongyuPrice = 77, i->junpiaoPrice = 5;
             return i;
         },
         "1", "99", "77", true, 4, ""},
        {"a store item of sellType 1 costs army votes",
         [] {
             auto i = item(110000001, 1, 4);
             i->sellType = 1, i->rongyuPrice = 77, i->junpiaoPrice = 5;
             return i;
         },
         "1", "99", "5", true, 1, ""},
    };
    for (const auto& c : cases) {
        // Kept in a variable because getItemTipView receives the record by reference, and the view
        // is read over the lines that follow.
        auto shown = c.make();
        auto& view = *tip().getItemTipView(*shown);
        EXPECT_EQ(text(view, "lelvelText"), c.level) << c.what;
        EXPECT_EQ(text(view, "maxnumText"), c.second) << c.what;
        EXPECT_EQ(shows(view, "priceText"), c.priceShown) << c.what;
        if (c.priceShown) {
            if (!c.price.empty()) {
                EXPECT_EQ(text(view, "priceText"), c.price) << c.what;
            }
            EXPECT_EQ(frameOf(view, "icon"), c.icon) << c.what;
        }
        // Used by the row with both limits: the same text has to contain the count caption with
        // its 3 and the time caption as well.
        if (!c.last.empty()) {
            EXPECT_NE(text(view, "countDownText").find(c.last), std::string::npos) << c.what;
            EXPECT_NE(text(view, "countDownText").find(ItemXmlUtil::xianshishijianStr), std::string::npos) << c.what;
        }
    }
    // Captions by kind and the store's buying caption.
    auto store = item(110000001, 1, 4);
    EXPECT_EQ(text(*tip().getItemTipView(*store), "priceLabel"), InfoXmlUtild::getClientInfo(3524));
    EXPECT_EQ(text(*tip().getItemTipView(*chip(2, 1, 2)()), "levelLabel"), InfoXmlUtild::getClientInfo(3529));
}

// Runs the limit kinds through an item view and an equipment view, which have to treat the time
// limit alike.
TEST_F(ItemTipTest, MallLimitKinds) {
    ItemXmlUtil::initInfoCig();
    const std::string count = ItemXmlUtil::xiangoushuliangStr + "3";
    // limitedParameter1 holds seconds, so 90 is formatted as it stands, without a division by
    // 1000.
    const std::string time = ItemXmlUtil::xianshishijianStr + TimeTool::getTimeStr1(90);
    struct Case {
        int32_t kind;
        bool hasCount, hasTime;
    };
    // Kind 0 limits the count, 1 the time and 2 both. The unknown kind 7 must give an empty line
    // and not fall back to one of the others.
    const Case cases[] = {{0, true, false}, {1, false, true}, {2, true, true}, {7, false, false}};
    for (const auto& c : cases) {
        auto mall = item(110000001, 1, 5);
        mall->limitedType = c.kind, mall->limitedParameter = 3, mall->limitedParameter1 = 90;
        const std::string line = text(*tip().getItemTipView(*mall), "countDownText");
        // Comparing the search result with the flag tests both directions: the part has to be
        // there when expected and absent when not.
        EXPECT_EQ(line.find(count) != std::string::npos, c.hasCount) << c.kind << " " << line;
        EXPECT_EQ(line.find(time) != std::string::npos, c.hasTime) << c.kind << " " << line;
        if (!c.hasCount && !c.hasTime) {
            EXPECT_EQ(line, "") << c.kind;
        }
        // The same lines close an equipment view of the mall.
        auto piece = item<EquipVo>(210000001, 2, 5);
        piece->limitedType = c.kind, piece->limitedParameter = 3, piece->limitedParameter1 = 90;
        auto view = tip().getEquipTip(piece);
        auto info1 = box(*view, "info1");
        ASSERT_TRUE(info1);
        // For equipment only the time part is checked, and the text sits in the nested info1 box,
        // not in the view itself.
        EXPECT_EQ(text(*info1, "countDownText").find(time) != std::string::npos, c.hasTime) << c.kind;
    }
}

// Gift cells (container 23) place the tip by the panel around them and not by the cell. The cell
// sits in a grid inside the panel, so the tip has to look past its direct parent.
TEST_F(ItemTipTest, GiftCellsOpenOverTheirPanel) {
    auto panel = rt::make<rt::Sprite>();
    panel->setPosition(300, 300);
    // A sprite has no size until something is drawn in it. The 200 by 100 rectangle gives the
    // panel the bounds that the tip is placed by.
    auto& g = panel->graphics();
    g.beginFill(0x202020, 1);
    g.drawRect(0, 0, 200, 100);
    g.endFill();
    stage->addChild(panel);
    auto grid = rt::make<rt::Sprite>();
    grid->setPosition(10, 10);
    panel->addChild(grid);
    auto gift = item(110000001, 1, 23);
    auto view = rt::make<ItemView>(gift);
    view->containerType = 23;
    grid->addChild(view);
    tap(*view);
    ASSERT_TRUE(tip().isOpen());
    // The tip's y plus the frame's height is its lower edge, which has to meet the panel's top at
    // 300. The width below is read from the panel rather than taken as 200, since the cell inside
    // could widen it.
    EXPECT_DOUBLE_EQ(tip().y() + tip().frame(0)->height(), 300) << "the tip ends at the panel's top";
    EXPECT_DOUBLE_EQ(tip().x() + tip().frame(0)->width() / 2, 300 + panel->width() / 2) << "centred on the panel";
    stage->removeChild(panel);
}

// The same item is opened twice while only the general's level changes: 20 against 12 is red, 20
// against 30 green. The colour therefore has to be worked out anew on each opening.
TEST_F(ItemTipTest, LevelColourFollowsTheTipsGeneral) {
    auto high = item(110000002, 1);  // use level 20 against a general of level 12
    tap(cell(high));
    ASSERT_TRUE(tip().isOpen());
    EXPECT_NE(html(first(), "lelvelText").find("ff0000"), std::string::npos) << html(first(), "lelvelText");
    coreOf(*generals->selfGeneral()).lv = 30;
    // Closes the first tip with a press on an empty spot, so that the second text cannot be a
    // leftover of it.
    stage->pointerDown(5, 5);
    tap(cell(high, 200, 300));
    EXPECT_NE(html(first(), "lelvelText").find("00ff0c"), std::string::npos) << html(first(), "lelvelText");
}

TEST_F(ItemTipTest, CountdownOnTheRuntimeClock) {
    ItemXmlUtil::initInfoCig();
    // The moments below are the current time minus up to 1500 ms, and a clock still near zero
    // would make them negative.
    run(5000);  // the clock past the moments below
    // Here countdownTime is a moment on the runtime clock in milliseconds, so the record's time
    // ran out `ms` ago.
    auto passed = [&](int64_t ms) {
        auto i = item(110000001, 1, 3);
        i->countdownTime = rt::getTimer() - ms;
        return i;
    };
    // Ended 1.5 s ago: expired at once and the timer stops.
    auto& old = cell(passed(1500));
    tap(old);
    ASSERT_TRUE(tip().isOpen());
    EXPECT_EQ(text(first(), "countDownText"), InfoXmlUtild::getClientInfo(3523));
    EXPECT_FALSE(tip().countdownRunning());
    // Ended 0.5 s ago: a zero duration first, expired one tick later.
    stage->pointerDown(5, 5);
    auto& recent = cell(passed(500), 300, 300);
    tap(recent);
    // Half a second over still counts as zero whole seconds, so the line shows a duration of 0 and
    // the timer keeps running. One tick later it is 1.5 s over, the same state as the first cell,
    // and the expired text takes its place.
    EXPECT_EQ(text(first(), "countDownText"), ItemXmlUtil::countDownStr + TimeTool::getTimeStr1(0));
    EXPECT_TRUE(tip().countdownRunning());
    run(1000);
    EXPECT_EQ(text(first(), "countDownText"), InfoXmlUtild::getClientInfo(3523));
    EXPECT_FALSE(tip().countdownRunning());
    // A fixed duration (mail attachments) is written once.
    stage->pointerDown(5, 5);
    auto fixed = item(110000001, 1, 3);
    // With isCountdownTime off, countdownTime is a length and not a moment: 90000 ms are shown as
    // 90 seconds, and no timer has to run.
    fixed->isCountdownTime = false, fixed->countdownTime = 90000;
    tap(cell(fixed, 400, 300));
    EXPECT_EQ(text(first(), "countDownText"), ItemXmlUtil::countDownStr + TimeTool::getTimeStr1(90));
    EXPECT_FALSE(tip().countdownRunning());
}

TEST_F(ItemTipTest, Placement) {
    struct Case {
        const char* what;
        double x, y;
        bool right, below;
    };
    // The anchor is the cell's top left corner. By default the tip stands to its right and above
    // it. The second row leaves too little room on the right and the third too little above.
    const Case cases[] = {
        {"room to the right, above the anchor", 100, 300, true, false},
        {"near the right edge: mirrored left of the anchor", 700, 300, false, false},
        {"near the top: below the anchor", 100, 20, true, true},
    };
    for (const auto& c : cases) {
        auto& view = cell(item(110000001, 1, 3), c.x, c.y);
        tap(view);
        ASSERT_TRUE(tip().isOpen()) << c.what;
        // The cell's corner is converted to stage coordinates, because the tip's own x and y are
        // compared with it directly.
        const rt::Point anchor = view.localToGlobal({0, 0});
        const double w = tip().frame(0)->width();
        if (c.right) {
            // The gap RIGHT_OF_ANCHOR applies only on this side. A mirrored tip ends exactly at
            // the anchor's x, with no gap.
            EXPECT_DOUBLE_EQ(tip().x(), anchor.x + ItemTip::RIGHT_OF_ANCHOR) << c.what;
        } else {
            EXPECT_DOUBLE_EQ(tip().x() + w, anchor.x) << c.what;
        }
        if (c.below) {
            EXPECT_DOUBLE_EQ(tip().y(), anchor.y) << c.what;
        } else {
            EXPECT_DOUBLE_EQ(tip().y() + tip().frame(0)->height(), anchor.y) << c.what;
        }
        // This uses the height of the whole tip, where the lines above use only that of its first
        // frame, so parts that reach below the frame must stay on the stage too.
        EXPECT_LE(tip().y() + tip().height(), 480) << c.what;
        EXPECT_GE(tip().frame(0)->height(), ItemTip::MIN_FRAME_HEIGHT) << c.what;
        // Closes the tip so that the next row starts without one and cannot pass on the old
        // position.
        stage->pointerDown(1, 1);
        EXPECT_FALSE(tip().isOpen()) << c.what;
    }
}

TEST_F(ItemTipTest, OpeningAndClosing) {
    auto medkit = item(110000001, 1, 3);
    auto& a = cell(medkit, 100, 300);
    auto& empty = cell(nullptr, 300, 300);
    // A press on the tip keeps it; a press elsewhere closes it.
    tap(a);
    ASSERT_TRUE(tip().isOpen());
    // A point 10 pixels inside the tip, converted to the stage, so the press hits the tip wherever
    // it was placed.
    const rt::Point inside = tip().localToGlobal({10, 10});
    stage->pointerDown(inside.x, inside.y);
    EXPECT_TRUE(tip().isOpen()) << "a press on the tip stops at it";
    stage->pointerUp(inside.x, inside.y);
    // The tip is already closed after the press; no release is needed.
    stage->pointerDown(790, 5);
    EXPECT_FALSE(tip().isOpen());
    // An empty cell shows nothing, also right after another item's tip.
    tap(a);
    ASSERT_TRUE(tip().isOpen());
    // Registers the empty cell explicitly, so the tap reaches the tip's own handling. The medkit's
    // tip must close, and its content must not reappear for a cell without an item.
    ItemTip::register_(empty);
    tap(empty);
    EXPECT_FALSE(tip().isOpen());
    // A refill of any registered cell closes the open tip.
    tap(a);
    ASSERT_TRUE(tip().isOpen());
    auto& other = cell(item(120000001, 1), 500, 300);
    // `other` is not the cell whose tip is open, yet changing its item closes the tip. A tip never
    // stays up over cells that have been refilled.
    other.changeData(item(120000002, 1));
    EXPECT_FALSE(tip().isOpen());
    // The same cell tapped again opens the tip anew.
    tap(a);
    // The second tap must not act as a toggle: the tip is open again afterwards.
    tap(a);
    EXPECT_TRUE(tip().isOpen());
    EXPECT_TRUE(testsupport::writeStagePicture(*stage, kShot));
}

// Stands outside the fixtures because it needs a client in which the effect library has not been
// loaded yet. It therefore builds its own stage and does its own clean-up.
TEST(ItemTipLibrary, NothingShowsUntilTheLibraryHasLoaded) {
    testsupport::resetClient();
    XmlConvertTool::setResourceRoot(kRes);
    // The queue and the skin libraries are shared by the whole process. Without these resets a
    // library loaded by an earlier test would let the first tap open the tip.
    rt::AssetQueue::get().reset();
    rt::clearSkinLibraries();
    rt::installSkinAssets();
    auto stage = rt::make<rt::Stage>(800, 480);
    ItemTip::init(*stage);
    // Only registers the library under the name that the tip asks for; it is not loaded yet at
    // this point.
    auto loader = rt::AssetQueue::get().create(rt::AssetKind::Skin, ItemTip::LIBRARY,
                                               rt::pathToFileUrl(kRes) + "/skins/itemEffectSwf.xml");
    auto record = ItemXmlUtil::createItemById(110000001, 1);
    ASSERT_TRUE(record);
    record->containerType = 3;
    auto view = rt::make<ItemView>(record);
    view->setPosition(100, 300);
    stage->addChild(view);
    testsupport::tapOn(*stage, *view);
    EXPECT_FALSE(ItemTip::instance()->isOpen());
    EXPECT_NE(loader->status(), rt::AssetStatus::Ready) << "the tap starts the load";
    // Loading needs both the clock and the pump to move. The bound of 400 rounds, 8 seconds of
    // runtime clock, turns a load that never ends into the failed assertion below instead of a
    // hang.
    for (int i = 0; i < 400 && !loader->completed(); ++i) {
        rt::Runtime::get().advance(20);
        rt::Runtime::get().pump();
    }
    ASSERT_TRUE(loader->completed());
    // The first tap found no library, so the test taps again once the load is complete.
    testsupport::tapOn(*stage, *view);
    EXPECT_TRUE(ItemTip::instance()->isOpen());
    stage->removeChild(view);
    testsupport::resetClient();
}

// ---------------------------------------------------------------- equipment

class EquipTipTest : public ItemsFixture {
protected:
    // Container 2 is the worn gear, where the weapon takes slot 1; elsewhere the grid is 0.
    // ComparisonRules finds the worn weapon again by that slot number.
    EquipVoPtr weapon(int32_t container, int32_t level = 0) {
        auto w = item<EquipVo>(210000001, 2, container, container == 2 ? 1 : 0);
        w->level = level;
        return w;
    }
    // Only appends to the gear and does not replace a piece in the same slot, so a test should
    // wear one piece per slot.
    void wear(const EquipVoPtr& piece) {
        piece->containerType = 2;
        gearOf(*generals->selfGeneral()).equips.push_back(piece);
    }
    // The press at the corner closes a tip left open by an earlier step, so open() can be called
    // repeatedly. A failed assertion here ends only this helper, and the test body goes on.
    void open(const ItemVoPtr& shown) {
        stage->pointerDown(1, 1);
        tap(cell(shown));
        ASSERT_TRUE(tip().isOpen());
    }
    // Gives one number per star, in order. A view without a starList gives an empty list, the same
    // as one with no stars.
    std::vector<int> starFrames(const rt::DisplayObjectContainer& view) {
        std::vector<int> out;
        auto stars = box(view, "starList");
        for (int i = 0; stars && i < stars->numChildren(); ++i)
            if (auto c = std::dynamic_pointer_cast<rt::MovieClip>(stars->getChildAt(i)))
                out.push_back(c->currentFrame());
            else out.push_back(0);  // a super star
        return out;
    }
};

TEST_F(EquipTipTest, ABagPieceBesideTheWornOne) {
    auto worn = weapon(2, 0);
    wear(worn);
    auto better = weapon(1, 0);
    better->mAttack += 40;
    // Equal values would hide both arrows, so the arrow checks below make sense only if the extra
    // attack really changes the fighting value.
    ASSERT_NE(better->FightingValue(), worn->FightingValue());
    open(better);
    auto views = tip().views();
    ASSERT_EQ(views.size(), 2u);
    // Only the second view, the worn piece, carries text 3520, and there it has to stand at the
    // very beginning, hence position 0.
    EXPECT_EQ(html(*views[0], "heroLabel").find(InfoXmlUtild::getClientInfo(3520)), std::string::npos);
    EXPECT_EQ(text(*views[1], "heroLabel").find(InfoXmlUtild::getClientInfo(3520)), 0u) << text(*views[1], "heroLabel");
    EXPECT_NE(text(*views[1], "heroLabel").find("铁壁"), std::string::npos) << text(*views[1], "heroLabel");
    const bool firstHigher = better->FightingValue() > worn->FightingValue();
    EXPECT_TRUE(shows(*views[0], "fightingArrow"));
    // Frame 1 is the arrow for the higher value and frame 2 for the lower, so the two views must
    // show opposite frames.
    EXPECT_EQ(frameOf(*views[0], "fightingArrow"), firstHigher ? 1 : 2);
    EXPECT_EQ(frameOf(*views[1], "fightingArrow"), firstHigher ? 2 : 1);
    EXPECT_TRUE(tip().frame(1)->visible());
    // The second frame starts at or after the right edge of the first, so the two views do not
    // overlap.
    EXPECT_GE(tip().frame(1)->x(), tip().frame(0)->x() + tip().frame(0)->width());
    EXPECT_EQ(labels(), (std::vector<std::string>{action(4), action(1)})) << "equip, then discard";
    EXPECT_TRUE(testsupport::writeStagePicture(*stage, std::string(GAME_BINARY_DIR) + "/items-compare.png"));
}

// The steps build on each other: the weapon and the medal stay worn to the end, and each open()
// replaces the previous tip. The last check depends on this sequence, because it counts the views
// left over from the earlier pairs.
TEST_F(EquipTipTest, ComparisonRules) {
    // Equal values: no arrows.
    wear(weapon(2));
    open(weapon(1));
    ASSERT_EQ(tip().views().size(), 2u);
    EXPECT_FALSE(shows(*tip().views()[0], "fightingArrow"));
    EXPECT_FALSE(shows(*tip().views()[1], "fightingArrow"));
    // Medals: two views, no values, no arrows.
    auto medal = item<EquipVo>(210000008, 2, 2, 6);
    wear(medal);
    open(item<EquipVo>(210000009, 2));
    ASSERT_EQ(tip().views().size(), 2u);
    for (const auto& v : tip().views()) {
        EXPECT_FALSE(shows(*v, "fightingText"));
        EXPECT_FALSE(shows(*v, "fightingArrow"));
    }
    // A piece that does not fit the vocation: one view, professions in red.
    auto sniper = item<EquipVo>(210000002, 2);
    open(sniper);
    ASSERT_EQ(tip().views().size(), 1u);
    auto info = box(*tip().views()[0], "info");
    ASSERT_TRUE(info);
    EXPECT_NE(html(*info, "zhiyeText").find("ff0000"), std::string::npos) << html(*info, "zhiyeText");
    // The worn piece itself: one view with the worn mark and its buttons.
    auto worn = gearOf(*generals->selfGeneral()).getEquipByType(1);
    open(worn);
    ASSERT_EQ(tip().views().size(), 1u);
    EXPECT_TRUE(shows(*tip().views()[0], "hasEquipSkin"));
    EXPECT_EQ(labels(), (std::vector<std::string>{action(10), action(1)})) << "take off, then discard";
    // The pairs above needed two views and a single one is showing now, so exactly one waits for
    // reuse.
    EXPECT_EQ(tip().pooledEquipViews(), 1u) << "the other views went back to the pool";
}

TEST_F(EquipTipTest, StarsSuperStarsAndChipRows) {
    auto piece = weapon(3, 2);
    // Level 2 of 5 stars gives two full stars at frame 100. The progress of 4500 is in hundredths
    // of a percent, so the third star stands at frame 45, and the remaining two rest on frame 1.
    piece->starCount = 5, piece->nextStarProgress = 4500;
    open(piece);
    EXPECT_EQ(starFrames(*tip().views()[0]), (std::vector<int>{100, 100, 45, 1, 1}));

    auto super = weapon(3, 1);
    // An active super attribute turns the three stars into super stars, whatever the level, and
    // starFrames reports those as 0. Attribute ids count from 1, so {1, 30} is the first name in
    // jichushuxinStr followed by +30.
    super->starCount = 3, super->superAttrActivate = true, super->superAttr = {1, 30};
    open(super);
    EXPECT_EQ(starFrames(*tip().views()[0]), (std::vector<int>{0, 0, 0}));
    auto info = box(*tip().views()[0], "info");
    EXPECT_TRUE(shows(*info, "superText"));
    EXPECT_NE(text(*info, "superText").find(ItemXmlUtil::jichushuxinStr.at(0) + "+30"), std::string::npos);

    // Four open holes, two with chips, one closed hole.
    auto holes = weapon(3);
    for (int i = 0; i < 5; ++i) {
        auto hole = std::make_shared<EquipChipVo>();
        // Holes 0 to 3 are open and 4 is closed; chips sit in 0 and 1. That makes four rows, two
        // of them empty, and none for the closed hole.
        hole->index = i, hole->isOpen = i < 4;
        if (i < 2) hole->item = ItemXmlUtil::createItemById(310000101, 3);
        holes->chipList.push_back(hole);
    }
    open(holes);
    auto info1 = box(*tip().views()[0], "info1");
    auto rows = std::dynamic_pointer_cast<ListView>(info1->getChildByName("chipImgList"));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->items().size(), 4u);
    const auto empty = InfoXmlUtild::getClientInfo(3531);
    int emptyRows = 0;
    for (const auto& r : rows->items()) {
        const auto h = html(dynamic_cast<rt::DisplayObjectContainer&>(*r), "chipDescText");
        if (h.find(empty) != std::string::npos) {
            ++emptyRows;
            // An empty row is told from a filled one by its colour as well as by its text.
            EXPECT_NE(h.find("6f6765"), std::string::npos) << h;
        }
    }
    EXPECT_EQ(emptyRows, 2);
    EXPECT_TRUE(shows(*info1, "chipLabel"));

    // Strengthening and chip inlay closed: no stars, no rows, no heading.
    guide->openStr = std::string(120, '0');
    // Three stars would be shown if strengthening were open, and the two chips are still in their
    // holes. The empty lists below can therefore come only from the closed functions.
    holes->starCount = 3;
    open(holes);
    EXPECT_TRUE(starFrames(*tip().views()[0]).empty());
    // Fetched again because the tip was reopened, and the pointer from before may belong to a view
    // that is no longer shown.
    info1 = box(*tip().views()[0], "info1");
    EXPECT_TRUE(std::dynamic_pointer_cast<ListView>(info1->getChildByName("chipImgList"))->items().empty());
    EXPECT_FALSE(shows(*info1, "chipLabel"));
    // With nothing on show, the full set of chip rows has to be back in the pool, and so do the
    // three super stars made for the earlier piece. A smaller number would mean that closing a tip
    // loses some.
    EXPECT_EQ(tip().pooledChipRows(), ItemTip::CHIP_ROWS);
    EXPECT_EQ(tip().pooledSuperStars(), 3u);
    EXPECT_TRUE(tip().pooledSuperStars() > 0);
}

TEST_F(EquipTipTest, PricesAndCorseletLines) {
    auto medal = item<EquipVo>(210000008, 2, 4);
    // Both prices are set, and the medal has to show the 55 of rongyuPrice. Equipment views mark
    // it with icon frame 2, where ItemViewLines expects frame 4 for an item.
    medal->rongyuPrice = 55, medal->junpiaoPrice = 9;
    open(medal);
    auto info1 = box(*tip().views()[0], "info1");
    EXPECT_EQ(text(*info1, "priceText"), "55");
    EXPECT_EQ(frameOf(*info1, "icon"), 2);
    EXPECT_EQ(text(*info1, "priceLabel"), InfoXmlUtild::getClientInfo(3524));

    auto corselet = item<EquipVo>(210000010, 2, 3);
    corselet->totalPoint = 50;
    // Takes the general's own sex, so that the colour of the line depends on the points alone.
    corselet->sex = coreOf(*generals->selfGeneral()).sex;
    // The corselet asks for 50 points: 10 are too few and turn the line red, 80 are enough and
    // leave it white. The 50 is shown in both cases.
    for (auto [points, colour] : {std::pair{10, "#ff0000"}, std::pair{80, "#ffffff"}}) {
        auto mess = std::make_shared<MessFightSearchProxy>();
        mess->totalPoint = points;
        // Each round registers a fresh proxy and counts on it taking the place of the one before.
        // The points are read on opening, so it has to be registered before open().
        rt::Facade::getInstance().registerProxy(mess);
        open(corselet);
        const auto sex = html(*tip().views()[0], "sexLabel");
        EXPECT_NE(sex.find("50"), std::string::npos) << sex;
        // Drops the '#' and looks for the bare hex digits.
        EXPECT_NE(sex.find(std::string(colour).substr(1)), std::string::npos) << points << " " << sex;
    }
}

}  // namespace
