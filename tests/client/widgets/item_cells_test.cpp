// The item cells on the display tree: what a cell shows for an item (label,
// border, badges, picture), what a refill undoes, the shared expiry timer on
// the manual clock, the variants (equipment slots, chips, closed grids) and
// the teardown.
#include <gtest/gtest.h>

#include "ClientFixture.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/GameFacade.h"
#include "TraceCapture.h"
#include "VO/ChipItemVo.h"
#include "VO/EquipVo.h"
#include "rt/assets/AssetLoader.h"
#include "rt/assets/AssetQueue.h"
#include "rt/assets/SkinAssets.h"
#include "rt/core/Runtime.h"
#include "rt/core/Timers.h"
#include "rt/display/LabelClip.h"
#include "rt/display/Stage.h"
#include "rt/io/Files.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/Assets.h"
#include "tool/FilterEffect.h"
#include "tool/XmlConvertTool.h"
#include "view/Item/ChipItemView.h"
#include "view/Item/EmptyItemView.h"
#include "view/Item/EquipView.h"
#include "view/Item/ItemPictures.h"
#include "view/Item/ItemTip.h"
#include "view/Item/ItemView.h"
#include "view/ToolTip/ToolTip.h"

namespace {

// Ends in a slash, so the paths below are appended to it as they are.
const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res/";

// Gives each test a reset client, both skin libraries with the item art taken from them, and a
// stage with an empty root. Most tests make cells without a parent; root is there for those that
// watch a cell being added or removed.
class ItemCells : public ::testing::Test {
protected:
    void SetUp() override {
        // From here time moves by advance(), so a test can place a deadline to the millisecond.
        rt::Runtime::get().reset(true, 1000);
        testsupport::resetClient();
        XmlConvertTool::setResourceRoot(kRes);
        // GameConst::IMAGE_URL, under which the cells look for their pictures, depends on this
        // call, so it comes before the first cell is made.
        GameConst::initUrl(rt::pathToFileUrl(kRes) + "/");
        // The names are the keys that getSkinClass() is later asked with. The assertion stops the
        // setup before a library that failed to load is registered.
        for (const char* lib : {"itemEffectSwf", "backpackSwf"}) {
            auto skins = rt::SkinLibrary::load(kRes + "skins/" + lib + ".xml");
            ASSERT_TRUE(skins) << lib;
            rt::registerSkinLibrary(lib, skins);
        }
        // Has to follow the registration above: with itemEffectSwf absent it takes no art and asks
        // for the load instead, and cells would start without background or border.
        Assets::setItemAssets();
        stage = rt::make<rt::Stage>(800, 480);
        root = rt::make<rt::Sprite>();
        stage->addChild(root);
    }
    void TearDown() override {
        // The display tree goes first, while the art and skins its cells use are still registered;
        // the shared state is cleared after it.
        root.reset();
        stage.reset();
        testsupport::resetClient();
        Assets::reset();
        rt::clearSkinLibraries();
        rt::AssetQueue::get().reset();
    }
    // The 60 turns are a budget for a load to finish, not a wait for it, so callers still have to
    // assert that the picture is there.
    void pump(int turns = 60) {
        for (int i = 0; i < turns; ++i) rt::Runtime::get().pump();
    }
    // The defaults give a cell with no visible label, border or badge, so a test sets just the
    // field it is about. Each call returns a new instance with the same id, which matters where
    // cells are compared by the item they share.
    static ItemVoPtr item(int32_t stack = 1, int32_t quality = 1, int32_t picId = 2001) {
        auto vo = std::make_shared<ItemVo>();
        vo->id = 110000001;
        vo->number = 501;
        vo->maxPicId = picId;
        vo->currentStack = stack;
        vo->quality = quality;
        vo->containerType = 1;
        return vo;
    }
    // The skin class a picture child was made from.
    static bool madeFrom(const rt::DisplayObject* o, const char* library, const char* cls) {
        // A null child gives false, so EXPECT_TRUE on the result also fails when the child is
        // missing altogether.
        return o && rt::getSkinClass(library, cls).made(*o);
    }
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> root;
};

TEST_F(ItemCells, StackLabels) {
    struct Case {
        int32_t stack, container;
        const char* text;
        bool shown;
    };
    // The text is written even where the label stays hidden, as for one piece in container 1;
    // container 19 shows the 1 as well. Up to 9999 the number stands in full, then whole
    // ten-thousands are counted and the rest is cut: 123456 / 10000 is 12.3, shown as 12W.
    for (const Case& c : {Case{1, 1, "1", false}, Case{0, 1, "0", false}, Case{1, 19, "1", true}, Case{2, 1, "2", true},
                          Case{9999, 1, "9999", true}, Case{10000, 1, "1W", true}, Case{123456, 1, "12W", true}}) {
        auto vo = item(c.stack);
        vo->containerType = c.container;
        auto cell = rt::make<ItemView>(vo);
        EXPECT_EQ(cell->stackLabel()->text(), c.text) << c.stack;
        EXPECT_EQ(cell->stackLabel()->visible(), c.shown) << c.stack << " in " << c.container;
    }
    // Switched off, the label hides at once; back on, it is written again.
    auto cell = rt::make<ItemView>(item(7));
    cell->setIsLabel(false);
    EXPECT_FALSE(cell->stackLabel()->visible());
    cell->setIsLabel(true);
    EXPECT_TRUE(cell->stackLabel()->visible());
    EXPECT_EQ(cell->stackLabel()->text(), "7");
}

// The art taken before "itemEffectSwf" has loaded writes no line and asks
// for its load; a cell made meanwhile shows its picture and label and takes
// its background, border and lock badge when the library arrives.
TEST_F(ItemCells, ACellMadeBeforeTheArtLoadsTakesItWhenItArrives) {
    // SetUp has already taken the art, so both the taken art and the libraries are dropped to get
    // back to the state before the load.
    Assets::reset();
    rt::clearSkinLibraries();
    // The parser is a static setting of the loader and outlives this test, which is why the last
    // line puts nullptr back.
    rt::AssetLoader::setSkinParser(
        [](const std::string& xml, const std::string& base) { return rt::SkinLibrary::parse(xml, base); });
    // The entry is created but not loaded here. Its name is the one the art is looked up by, so
    // setItemAssets() can find it and start it.
    auto library = rt::AssetQueue::get().create(rt::AssetKind::Skin, "itemEffectSwf",
                                                rt::pathToFileUrl(kRes + "skins/itemEffectSwf.xml"));
    // Capturing starts before the first attempt to take the art, so the check for an empty trace
    // at the end covers both that attempt and the load.
    testsupport::TraceCapture lines;
    Assets::setItemAssets();
    EXPECT_FALSE(Assets::itemAssetsTaken());
    // Quality 3 and the lock make sure that a border and a badge are due, so their absence below
    // comes from the missing art and not from the item.
    auto vo = item(3, 3);
    vo->isLock = true;
    auto cell = rt::make<ItemView>(vo, true, 1);
    root->addChild(cell);
    EXPECT_EQ(cell->borderLayer()->numChildren(), 0) << "no art yet";
    EXPECT_FALSE(cell->lockBadge());
    EXPECT_EQ(cell->stackLabel()->text(), "3");
    ASSERT_TRUE(library->status() == rt::AssetStatus::Loading || library->completed()) << "the load was asked for";
    // Pumps turn by turn and stops as soon as the art is taken. No further turn runs before the
    // checks, so the waiting cell must have been updated together with the taking.
    for (int i = 0; i < 200 && !Assets::itemAssetsTaken(); ++i) pump(1);
    ASSERT_TRUE(Assets::itemAssetsTaken());
    ASSERT_EQ(cell->borderLayer()->numChildren(), 1);
    EXPECT_TRUE(madeFrom(cell->borderLayer()->getChildAt(0).get(), "itemEffectSwf", "itemborder3"));
    EXPECT_TRUE(madeFrom(cell->lockBadge().get(), "itemEffectSwf", "itemLockSkin"));
    // The background arrives after the label and picture layers exist, so it has to be inserted at
    // index 0; appended, it would cover them.
    EXPECT_TRUE(madeFrom(cell->getChildAt(0).get(), "itemEffectSwf", "itemGridbg")) << "the background, lowest";
    EXPECT_EQ(lines.text(), "");
    rt::AssetLoader::setSkinParser(nullptr);
}

TEST_F(ItemCells, BordersByQualityAndTheSuperBorderPool) {
    struct Case {
        int32_t quality;
        const char* border;  // nullptr: none
    };
    // Qualities 1 and 7 lie just outside the range that has a border and leave the layer empty,
    // while 2 and 6 are its two ends.
    for (const Case& c :
         {Case{1, nullptr}, Case{2, "itemborder2"}, Case{5, "itemborder5"}, Case{6, "itemborder6"}, Case{7, nullptr}}) {
        auto cell = rt::make<ItemView>(item(1, c.quality));
        if (!c.border) {
            EXPECT_EQ(cell->borderLayer()->numChildren(), 0) << c.quality;
            continue;
        }
        ASSERT_EQ(cell->borderLayer()->numChildren(), 1) << c.quality;
        EXPECT_TRUE(madeFrom(cell->borderLayer()->getChildAt(0).get(), "itemEffectSwf", c.border)) << c.quality;
    }

    // With the super attribute active, the border depends on the cell's background type too:
    // quality 4 gives itemborderSuper9 for type 2 and itemborderSuper4 for the default.
    auto equip = std::make_shared<EquipVo>();
    equip->quality = 4;
    equip->maxPicId = 5001;
    equip->superAttrActivate = true;
    auto large = rt::make<ItemView>(equip, true, 2);
    ASSERT_EQ(large->borderLayer()->numChildren(), 1);
    EXPECT_EQ(large->borderLayer()->getChildAt(0)->name(), "itemborderSuper9");
    auto small = rt::make<ItemView>(equip);
    EXPECT_EQ(small->borderLayer()->getChildAt(0)->name(), "itemborderSuper4");
    // A refill gives the animated border back to its pool.
    small->changeData(item());
    // The pool is counted by border name. The large cell still holds its itemborderSuper9, so the
    // one clip here is the border the small cell gave up.
    EXPECT_EQ(Assets::getInstance().pooled("itemborderSuper4"), 1u);
    EXPECT_EQ(small->borderLayer()->numChildren(), 0);

    // The flag is read when a cell is filled, so the cell made next from the same instance gets
    // the still border of quality 4.
    equip->superAttrActivate = false;
    auto plain = rt::make<ItemView>(equip);
    EXPECT_TRUE(madeFrom(plain->borderLayer()->getChildAt(0).get(), "itemEffectSwf", "itemborder4"));
}

TEST_F(ItemCells, LockBadgeFollowsEveryFill) {
    auto locked = item();
    locked->isLock = true;
    auto cell = rt::make<ItemView>(locked);
    ASSERT_TRUE(madeFrom(cell->lockBadge().get(), "itemEffectSwf", "itemLockSkin"));
    // The badge sits 6 pixels from the right edge, measured on the cell's own w and not on its
    // display width.
    EXPECT_DOUBLE_EQ(cell->lockBadge()->x(), cell->w - cell->lockBadge()->width() - 6);
    cell->changeData(item());
    EXPECT_FALSE(cell->lockBadge()) << "an unlocked item after a locked one";
    // setLock() writes the flag into the item as well as changing the badge, so whoever shares
    // that instance sees the lock too.
    cell->setLock(true);
    EXPECT_TRUE(cell->itemVo()->isLock);
    EXPECT_TRUE(cell->lockBadge());
    cell->changeData(nullptr);
    EXPECT_FALSE(cell->lockBadge());
    cell->setLock(true);  // without an item: nothing
    EXPECT_FALSE(cell->lockBadge());
}

TEST_F(ItemCells, ClearingKeepsTheCellsPlaceAndRefillsUndoTheHost) {
    // The item is given a stack, a border quality, a lock and an expired countdown, so that
    // clearing has something to remove in each of these layers.
    auto vo = item(5, 3);
    vo->index = 7;
    vo->isLock = true;
    vo->countdownTime = -1;
    auto cell = rt::make<ItemView>(vo, true, 1);
    const double width = cell->w;
    EXPECT_TRUE(ItemTip::isRegistered(*cell));
    // Filters and visibility are set on the cell from outside, as a host would; the next
    // changeData() undoes both, even when it gets no item.
    cell->setFilters({FilterEffect::blackGlowFilter5()});
    cell->setVisible(false);

    // What comes from the item goes: label, border, badges, picture and tip. What belongs to the
    // place stays: container code, index, background and width, so a host can still tell which
    // grid was emptied.
    cell->changeData(nullptr);
    EXPECT_EQ(cell->stackLabel()->text(), "");
    EXPECT_FALSE(cell->borderLayer()->visible());
    EXPECT_FALSE(cell->lockBadge());
    EXPECT_FALSE(cell->countdownBitmap());
    EXPECT_FALSE(cell->picture());
    EXPECT_FALSE(ItemTip::isRegistered(*cell));
    EXPECT_EQ(cell->containerType, 1);
    EXPECT_EQ(cell->index, 7);
    EXPECT_EQ(cell->bgType(), 1);
    EXPECT_DOUBLE_EQ(cell->w, width);
    EXPECT_TRUE(cell->visible());
    EXPECT_TRUE(cell->filters().empty());

    // An empty cell's own tooltip goes with the next refill.
    cell->setDataNullTip("空格");
    cell->changeData(item());
    EXPECT_EQ(cell->dataNullTip(), "");
}

TEST_F(ItemCells, DescriptionItemsTakeThePlainTooltipInsteadOfTheItemTip) {
    auto note = item();
    // Type 30 keeps this cell out of ItemTip although its tip is switched on. The second cell
    // holds an ordinary item and gets there by another way, the false in its second argument.
    note->type = 30;
    note->desc = "说明";
    auto cell = rt::make<ItemView>(note);
    EXPECT_FALSE(ItemTip::isRegistered(*cell));
    auto untipped = rt::make<ItemView>(item(), false);
    EXPECT_FALSE(ItemTip::isRegistered(*untipped));
}

TEST_F(ItemCells, ExpiryOnTheSharedTimer) {
    // Arriving expired: the expired badge at once, nothing tracked.
    auto expired = item();
    // A countdownTime of -1 means expired; a positive value is a deadline on the clock of
    // rt::getTimer().
    expired->countdownTime = -1;
    auto gone = rt::make<ItemView>(expired);
    EXPECT_TRUE(madeFrom(gone->countdownBitmap().get(), "itemEffectSwf", "itemCountdownSkin1"));
    EXPECT_FALSE(ItemView::expiryTimerRunning());

    // A time-limited mall item: the timed badge, not tracked.
    auto limited = item();
    limited->limitedType = 1;
    auto mall = rt::make<ItemView>(limited);
    EXPECT_TRUE(madeFrom(mall->countdownBitmap().get(), "itemEffectSwf", "itemCountdownSkin"));
    EXPECT_FALSE(ItemView::expiryTimerRunning());

    // Counting down: two cells show the same instance; the first tracks it.
    auto counting = item();
    // The deadline is 2500 ms off: advancing 2000 leaves it ahead, and the next 1000 carries the
    // clock past it.
    counting->countdownTime = rt::getTimer() + 2500;
    auto first = rt::make<ItemView>(counting);
    auto second = rt::make<ItemView>(counting);
    EXPECT_TRUE(madeFrom(first->countdownBitmap().get(), "itemEffectSwf", "itemCountdownSkin"));
    // An item instance is tracked through one cell, so the second cell showing it does not raise
    // the count.
    EXPECT_EQ(ItemView::trackedCells(), 1u);
    EXPECT_TRUE(ItemView::expiryTimerRunning());
    int timeOuts = 0;
    first->addEventListener(ItemView::TIME_OUT, [&](rt::Event&) { ++timeOuts; });

    rt::Runtime::get().advance(2000);
    EXPECT_EQ(counting->countdownTime > 0, true);
    EXPECT_EQ(timeOuts, 0);
    rt::Runtime::get().advance(1000);
    // The timer writes -1 into the shared item and then has nothing left to count. The second cell
    // keeps its old badge because nothing refills it, and changeData() with the same instance is
    // enough to make it read the -1.
    EXPECT_EQ(counting->countdownTime, -1);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_TRUE(madeFrom(first->countdownBitmap().get(), "itemEffectSwf", "itemCountdownSkin1"));
    EXPECT_TRUE(madeFrom(second->countdownBitmap().get(), "itemEffectSwf", "itemCountdownSkin"))
        << "the other cell changes on its next refill";
    EXPECT_FALSE(ItemView::expiryTimerRunning()) << "no cell left to track";
    second->changeData(counting);
    EXPECT_TRUE(madeFrom(second->countdownBitmap().get(), "itemEffectSwf", "itemCountdownSkin1"));

    // A cell refilled with another item, or emptied, stops tracking.
    auto later = item();
    // The minute is never reached in this test, so it must be the refill that ends the tracking.
    later->countdownTime = rt::getTimer() + 60000;
    auto cell = rt::make<ItemView>(later);
    EXPECT_TRUE(ItemView::expiryTimerRunning());
    cell->changeData(item());
    EXPECT_EQ(ItemView::trackedCells(), 0u);
    EXPECT_FALSE(ItemView::expiryTimerRunning());
}

TEST_F(ItemCells, TakenOffItsParentACellLetsGoUnlessKept) {
    auto later = item(3, 4);
    later->countdownTime = rt::getTimer() + 60000;
    // Tracking begins with the fill, before the cell has a parent; removal is what ends it.
    auto cell = rt::make<ItemView>(later);
    root->addChild(cell);
    root->removeChild(cell);
    EXPECT_EQ(ItemView::trackedCells(), 0u);
    EXPECT_FALSE(ItemTip::isRegistered(*cell));
    EXPECT_FALSE(cell->stackLabel()->parent()) << "torn down";

    // The false in the fourth argument keeps the cell whole after removal. It still stops tracking
    // while it is off the tree, so a cell held in reserve does not keep the timer running.
    auto kept = rt::make<ItemView>(later, true, 0, false);
    root->addChild(kept);
    root->removeChild(kept);
    EXPECT_EQ(ItemView::trackedCells(), 0u);
    EXPECT_TRUE(kept->stackLabel()->parent());
    root->addChild(kept);
    EXPECT_EQ(ItemView::trackedCells(), 1u) << "put back, it counts down again";
}

TEST_F(ItemCells, PicturesAreReadOnceAndSharedAndPictureOneStandsIn) {
    auto a = rt::make<ItemView>(item(1, 1, 2001));
    auto b = rt::make<ItemView>(item(1, 1, 2001));
    EXPECT_TRUE(b->percentText()->visible()) << "waiting for the load the first cell started";
    pump();
    ASSERT_TRUE(a->picture() && b->picture());
    // The bitmaps are separate display objects over the same pixel data, so neither cell may
    // change or dispose of it.
    EXPECT_EQ(a->picture()->bitmapData(), b->picture()->bitmapData()) << "one picture for both";
    EXPECT_FALSE(b->percentText()->visible());
    EXPECT_DOUBLE_EQ(a->picture()->x(), (a->w - a->picture()->bitmapData()->width()) / 2);
    auto group = rt::AssetQueue::get().findGroup(ItemPictures::QUEUE);
    ASSERT_TRUE(group);
    // Counted before the cell with the missing picture is made, since that one adds a loader of
    // its own.
    EXPECT_EQ(group->members().size(), 1u);

    auto missing = rt::make<ItemView>(item(1, 1, 987654));
    pump();
    rt::Runtime::get().advance(1);
    pump();
    ASSERT_TRUE(missing->picture());
    // The loader is still found under the url first asked for, while its own url() has moved on to
    // the fallback.
    auto fallback = ItemPictures::loaderFor(GameConst::IMAGE_URL + "item/987654.j");
    EXPECT_EQ(fallback->url(), GameConst::IMAGE_URL + ItemPictures::FALLBACK);
    EXPECT_EQ(missing->picture()->bitmapData(), fallback->bitmapData());
}

TEST_F(ItemCells, EquipmentSlots) {
    auto gun = std::make_shared<EquipVo>();
    gun->equipType = 1;
    gun->containerType = 2;
    auto slot = rt::make<EquipView>(gun);
    slot->equipType = 1;
    slot->gid = 1001;
    // The item comes from container 1 and goes into a slot of container 2. Unlike a slot, the
    // item's own code is not what the cell reports afterwards.
    auto fromBag = item();
    fromBag->containerType = 1;
    slot->changeData(fromBag);
    EXPECT_EQ(slot->containerType, 2) << "a slot keeps its container code";
    // clone() has to give an EquipView again, with slot type, gid and container copied, but the
    // copy's tip is switched off.
    auto copy = std::dynamic_pointer_cast<EquipView>(slot->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->equipType, 1);
    EXPECT_EQ(copy->gid, 1001);
    EXPECT_FALSE(copy->isTip());
    EXPECT_EQ(copy->containerType, 2);

    // The fourth argument, 3, picks the slot's name. It shows while the slot is empty, hides under
    // an item and returns when the slot is cleared; a slot filled at construction starts with it
    // hidden.
    auto named = rt::make<GeneralEquipView>(nullptr, true, 0, 3);
    EXPECT_EQ(named->slotName()->text(), "衣服");
    EXPECT_TRUE(named->slotName()->visible());
    named->changeData(gun);
    EXPECT_FALSE(named->slotName()->visible());
    named->changeData(nullptr);
    EXPECT_TRUE(named->slotName()->visible());
    EXPECT_EQ(rt::make<GeneralEquipView>(gun, true, 0, 1)->slotName()->visible(), false);
}

TEST_F(ItemCells, ChipLevelsAndTheChipLockByContainer) {
    auto chip = std::make_shared<ChipItemVo>();
    chip->type = 28;
    // A chip's label shows its level in place of the stack, so level 3 reads "Lv.3"; the level of
    // -1 further down hides it.
    chip->level = 3;
    chip->maxPicId = 6011;
    chip->containerType = 15;
    chip->isLockChip = true;
    auto cell = rt::make<ChipItemView>(chip);
    EXPECT_EQ(cell->stackLabel()->text(), "Lv.3");
    EXPECT_TRUE(cell->stackLabel()->visible());
    EXPECT_DOUBLE_EQ(cell->stackLabel()->width(), 44);
    ASSERT_TRUE(cell->isChipLock());
    EXPECT_TRUE(madeFrom(cell->lockBadge().get(), "itemEffectSwf", "itemLockSkin"));
    EXPECT_DOUBLE_EQ(cell->lockBadge()->x(), 6);

    // The same chip lock looks different by container: 15 gives itemLockSkin at x 6, 16 gives
    // itemLockSkin1 at x 5. The code is read at the fill, so changeData() must follow the change.
    chip->containerType = 16;
    cell->changeData(chip);
    EXPECT_TRUE(madeFrom(cell->lockBadge().get(), "itemEffectSwf", "itemLockSkin1"));
    EXPECT_DOUBLE_EQ(cell->lockBadge()->x(), 5);
    // Like setLock(), this writes through to the item, but to isLockChip and not to isLock.
    cell->setChipLock(false);
    EXPECT_FALSE(chip->isLockChip);
    EXPECT_FALSE(cell->isChipLock());

    chip->level = -1;
    cell->changeData(chip);
    EXPECT_FALSE(cell->stackLabel()->visible());

    // Elsewhere the chip lock leaves the badge as it is: the item lock shows.
    chip->containerType = 1;
    chip->isLock = true;
    chip->isLockChip = true;
    cell->changeData(chip);
    EXPECT_TRUE(madeFrom(cell->lockBadge().get(), "itemEffectSwf", "itemLockSkin"));
    EXPECT_FALSE(std::dynamic_pointer_cast<ChipItemView>(cell->clone())) << "a chip's copy is a plain cell";
}

TEST_F(ItemCells, ClosedGrids) {
    auto grid = rt::make<EmptyItemView>();
    EXPECT_EQ(grid->state(), EmptyItemView::NONE);
    EXPECT_FALSE(grid->picture());
    grid->setState(EmptyItemView::LOCK);
    ASSERT_TRUE(grid->picture());
    EXPECT_EQ(grid->picture()->bitmapData(), rt::getSkinClass("backpackSwf", "GridLock").picture());
    // Holds on to the bitmap object itself: a repeated state that rebuilt the picture would give
    // another object with equal pixels.
    auto shown = grid->picture();
    grid->setState(EmptyItemView::LOCK);
    EXPECT_EQ(grid->picture(), shown) << "the same state again does nothing";

    grid->setState(EmptyItemView::COUNT_DOWN);
    // Counting down uses two pictures, one of them seen through the sector. With the sector empty
    // nothing of the masked one shows, and changeMask() opens it by an angle.
    ASSERT_TRUE(grid->picture() && grid->maskPicture());
    EXPECT_EQ(grid->picture()->bitmapData(), rt::getSkinClass("backpackSwf", "GridCountDown").picture());
    EXPECT_EQ(grid->maskPicture()->mask(), grid->sector());
    EXPECT_EQ(grid->sector()->getBounds(grid.get()).width, 0) << "the mask starts empty";
    grid->changeMask(90);
    // At 90 the bounds have grown from width 0 to 60, beginning at x 29.
    const rt::Rect quarter = grid->sector()->getBounds(grid.get());
    EXPECT_NEAR(quarter.x, 29, 0.01);
    EXPECT_NEAR(quarter.width, 60, 0.01);
    EXPECT_EQ(rt::make<EmptyItemView>()->buttonMode(), true);
}

}  // namespace
