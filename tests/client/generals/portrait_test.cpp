// The general portrait (GeneralView) on the display tree: the quality frame
// by size and quality, one shared loader and bitmap per picture, no reload
// for the same picture or quality, the stand-in picture and a failing
// stand-in, and the general card on a tap.
#include "GeneralsFixture.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "rt/assets/AssetLoader.h"
#include "rt/assets/AssetQueue.h"
#include "rt/text/TextField.h"
#include "tool/Assets.h"
#include "view/General/GeneralView.h"
#include "view/Item/ItemPictures.h"
#include "view/ToolTip/GeneralToolTip.h"

using namespace generalstest;

namespace {

// Adds the shared item pictures to the fixture. They are set up after the base and reset before
// it, so they live strictly inside its lifetime.
class Portraits : public GeneralsFixture {
protected:
    void SetUp() override {
        GeneralsFixture::SetUp();
        Assets::setItemAssets();
    }
    void TearDown() override {
        Assets::reset();
        GeneralsFixture::TearDown();
    }
    // A general of a sample template with another picture id or quality.
    static GeneralVOPtr shown(uint32_t templ, uint32_t sImg = 0, uint32_t quality = 0) {
        // 0 for picture or quality means that the template's own value stays. A picture id is
        // written to both the small and the large field; a test that needs them different changes
        // one afterwards.
        auto g = general(int32_t(templ), templ, "x");
        if (sImg) lookOf(*g).sImg = lookOf(*g).bImg = sImg;
        if (quality) lookOf(*g).setQuality(quality);
        return g;
    }
    // Dispatches the click directly on the object, with no pointer position involved, so the view
    // need not be laid out under a particular point.
    static void tap(rt::DisplayObject& o) {
        rt::MouseEvent click(rt::MouseEvent::CLICK, true);
        o.dispatchEvent(click);
    }
};

TEST_F(Portraits, TheQualityFrameBySizeAndQuality) {
    struct Case {
        uint32_t quality;
        bool framed;
    };
    // Frames exist for qualities 2 to 5. The values 1 and 6 test both edges, and 7 one further on.
    for (const Case c :
         {Case{1, false}, Case{2, true}, Case{3, true}, Case{4, true}, Case{5, true}, Case{6, false}, Case{7, false}}) {
        SCOPED_TRACE(c.quality);
        // The argument false asks for the small size; without it the view is large.
        auto small = rt::make<GeneralView>(false);
        small->setData(shown(20001, 0, c.quality));
        // Has to be an ASSERT, because the first child is fetched next.
        ASSERT_EQ(small->frameLayer()->numChildren(), c.framed ? 1 : 0);
        if (c.framed) {
            auto frame = std::dynamic_pointer_cast<rt::Bitmap>(small->frameLayer()->getChildAt(0));
            ASSERT_TRUE(frame && frame->bitmapData());
            // A comparison of pointers: two bitmaps with equal pixels would not pass.
            EXPECT_EQ(frame->bitmapData(), Assets::getInstance().qualityFrameBitmapData(int32_t(c.quality)))
                << "one frame picture per quality, shared";
            // The frame is centred on a width of 48 and put on a whole pixel. A frame 54 wide
            // would sit at -3, and one 51 wide at -2, since round takes -1.5 away from zero.
            EXPECT_DOUBLE_EQ(frame->x(), std::round((48 - frame->bitmapData()->width()) / 2.0));
        }
        auto large = rt::make<GeneralView>();
        large->setData(shown(20001, 0, c.quality));
        EXPECT_EQ(large->frameLayer()->numChildren(), 0) << "the large size has no frame";
    }
    // The frame must not become the target of a click meant for the portrait.
    EXPECT_FALSE(rt::make<GeneralView>(false)->frameLayer()->mouseEnabled());
}

TEST_F(Portraits, OneLoaderAndOneBitmapPerPictureAndNoReload) {
    auto first = rt::make<GeneralView>(false);
    auto second = rt::make<GeneralView>(false);
    first->setData(shown(20001));
    EXPECT_TRUE(first->progressText()->visible()) << "the percentage while it loads";
    // Another template with the same picture id. Loads are shared by picture, not by general.
    second->setData(shown(20003, 20001));
    EXPECT_EQ(second->loader(), first->loader()) << "the second view waits for the same load";
    EXPECT_TRUE(second->progressText()->visible());
    EXPECT_EQ(first->loader()->url(), GeneralView::pictureAddress(*shown(20001), false));
    // Lets time pass so that the load can finish and reach both waiting views.
    run(200);
    ASSERT_TRUE(first->picture()->visible() && second->picture()->visible());
    EXPECT_EQ(first->picture()->bitmapData(), second->picture()->bitmapData());
    EXPECT_FALSE(second->progressText()->visible());
    auto group = rt::AssetQueue::get().findGroup(ItemPictures::QUEUE);
    ASSERT_TRUE(group);
    // One member for two views is the proof that the picture was requested once.
    EXPECT_EQ(group->members().size(), 1u);

    // A later view of the loaded picture shows it at once.
    auto third = rt::make<GeneralView>(false);
    third->setData(shown(20001));
    // There is no run() between setData and this check, so a view that started a new load would
    // still be empty here.
    EXPECT_TRUE(third->picture()->visible());
    EXPECT_FALSE(third->progressText()->visible());

    // The same picture id and quality: nothing is loaded or redrawn.
    const auto frame = first->frameLayer()->getChildAt(0);
    // These pointers also keep the old frame and bitmap alive. A newly made object can therefore
    // not turn up at the same address and pass for the old one.
    const auto picture = first->picture()->bitmapData();
    first->setData(shown(20003, 20001));
    EXPECT_EQ(first->frameLayer()->getChildAt(0), frame);
    EXPECT_EQ(first->picture()->bitmapData(), picture);
    EXPECT_EQ(group->members().size(), 1u);
    // Another quality redraws the frame only.
    first->setData(shown(20003, 20001, 2));
    // The new quality must give a new frame object, while the bitmap in the next check stays the
    // same.
    EXPECT_NE(first->frameLayer()->getChildAt(0), frame);
    EXPECT_EQ(first->picture()->bitmapData(), picture);

    // The large size reads bImg.
    auto large = rt::make<GeneralView>();
    auto big = shown(20001);
    // The two fields now differ, so the address shows which one the large view reads. The group
    // grows to two members because 20002 is a picture not requested so far.
    lookOf(*big).bImg = 20002;
    large->setData(big);
    EXPECT_EQ(large->loader()->url(), GameConst::IMAGE_URL + "icon/20002.j");
    EXPECT_EQ(group->members().size(), 2u);

    // None clears the view.
    first->setData(nullptr);
    // The view drops the general as well as what it drew; the frame and the picture go together.
    EXPECT_FALSE(first->data());
    EXPECT_FALSE(first->picture()->visible());
    EXPECT_EQ(first->frameLayer()->numChildren(), 0);
}

TEST_F(Portraits, AMissingPictureShowsTheStandInAndAFailingStandInShowsNothing) {
    auto view = rt::make<GeneralView>(false);
    view->setData(shown(20001, 987654));
    run(200);
    ASSERT_TRUE(view->picture()->visible());
    EXPECT_EQ(view->loader()->url(), GameConst::IMAGE_URL + ItemPictures::FALLBACK);
    EXPECT_EQ(view->picture()->bitmapData(), view->loader()->bitmapData());

    // Pictures under a folder that does not exist: the stand-in fails too.
    GameConst::initUrl(rt::pathToFileUrl(kRes) + "/no-such-folder/");
    auto lost = rt::make<GeneralView>(false);
    lost->setData(shown(20001, 987655));
    run(200);
    EXPECT_FALSE(lost->picture()->visible());
    EXPECT_FALSE(lost->progressText()->visible());
    EXPECT_TRUE(lost->loader()->failed());
    // Exactly one trace line, which the next view of the same picture must not add to.
    EXPECT_EQ(trace.count("cannot be shown either"), 1u);
    // Given again, the failed picture is not tried again.
    auto again = rt::make<GeneralView>(false);
    again->setData(shown(20001, 987655));
    run(200);
    // The failure is remembered for the picture and not in the view, as this view is a new one.
    EXPECT_FALSE(again->picture()->visible());
    EXPECT_FALSE(again->progressText()->visible());
    EXPECT_EQ(trace.count("cannot be shown either"), 1u);
}

TEST_F(Portraits, ATapOpensTheCardOnceThePictureShowsUnlessTheTipIsOff) {
    auto view = rt::make<GeneralView>();
    stage->addChild(view);
    // Kept in a variable, since the check further down compares the shown general by pointer.
    const auto g = shown(20001);
    view->setData(g);
    tap(*view);
    // The tap is offered as soon as the view is on the stage, but it has to stay without effect
    // until the picture has arrived.
    EXPECT_FALSE(GeneralToolTip::shownGeneral()) << "not before the picture arrives";
    run(200);
    tap(*view);
    EXPECT_EQ(GeneralToolTip::shownGeneral(), g);
    // The card remembers the view it was opened from, which lets that view close it again.
    EXPECT_EQ(GeneralToolTip::shownArea(), view.get());

    view->setShowTip(false);
    EXPECT_FALSE(GeneralToolTip::shownGeneral()) << "removing the tip closes its card";
    tap(*view);
    EXPECT_FALSE(GeneralToolTip::shownGeneral());
    auto quiet = rt::make<GeneralView>();
    // Switched off before the general is set, in contrast to the view above: the arrival of the
    // picture enables the tap there and must not override the setting here.
    quiet->setShowTip(false);
    quiet->setData(g);
    run(200);
    ASSERT_TRUE(quiet->picture()->visible());
    tap(*quiet);
    EXPECT_FALSE(GeneralToolTip::shownGeneral()) << "no card even after the picture loaded";
}

}  // namespace
