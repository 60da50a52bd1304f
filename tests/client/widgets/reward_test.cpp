// The reward view's three layouts and its clearing, and the item tools: the
// drag start and the count input.
#include "GameLogic/GameConst/EventConst.h"
#include "VO/GeneralVO.h"
#include "WidgetsFixture.h"
#include "rt/display/MovieClip.h"
#include "rt/mvc/Facade.h"
#include "rt/text/TextField.h"
#include "tool/XmlConvertTool.h"
#include "view/Item/ItemUITool.h"
#include "view/Item/ItemView.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/RewardView.h"

namespace widgets {
namespace {

// The fixture hands each test a view already built by create() around a skin that has a place on a
// board, so the tests can follow both what the view shows and where the skin went.
class RewardViewTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        XmlConvertTool::setResourceRoot(std::string(GAME_SOURCE_DIR) + "/res/");
        board = rt::make<rt::Sprite>();
        root->addChild(board);
        s = skin("RewardSkin", false);
        board->addChild(rt::make<rt::Sprite>());
        // Index 0 puts the skin below the sprite added just before. The board thus has a sibling
        // above the skin, which is what makes the check for the topmost place meaningful.
        board->addChildAt(s, 0);
        view = RewardView::create(s);
    }
    // What the shared tooltip shows after a tap on the area.
    std::string tipOf(const rt::DisplayObject& area) {
        // The tap goes through the same path as a player's, so the result depends on the area
        // being registered with the shared tooltip.
        tap(area);
        auto* tip = ToolTip::instance();
        // A state other than ShownTap gives an empty string, so comparing with "" proves that the
        // tap opened no tooltip.
        std::string text = tip->state() == ToolTip::State::ShownTap ? tip->label->text() : "";
        // The tooltip is one shared instance. Hiding it here keeps this text from being read again
        // by the next call.
        ToolTip::hideTip();
        return text;
    }
    std::shared_ptr<rt::Sprite> board;
    std::shared_ptr<rt::DisplayObjectContainer> s;
    std::shared_ptr<RewardView> view;
};

TEST_F(RewardViewTest, TakesThePlaceOfTheSkinInTheBoard) {
    EXPECT_EQ(view->parent(), board.get());
    // The skin lay at index 0, but the view is expected at the last index: create() does not keep
    // the skin's depth among its siblings.
    EXPECT_EQ(board->getChildIndex(view.get()), board->numChildren() - 1) << "above the board's other children";
    EXPECT_EQ(view->x(), 100);
    EXPECT_EQ(view->y(), 50);
    // The view now carries the offset 100, 50 and the skin inside it sits at x 0. If both kept the
    // offset, it would count twice on screen.
    EXPECT_EQ(s->parent(), view.get());
    EXPECT_EQ(s->x(), 0);
}

TEST_F(RewardViewTest, LayoutZeroShowsACurrencysCountAndNamesIt) {
    view->setData(RewardVo(RewardVo::TYPE_ONE, 0, 500));
    EXPECT_EQ(view->icon()->currentFrame(), 1);
    EXPECT_EQ(view->numText()->text(), "500");
    // The box is fitted to the number, 6 wider than the measured text, so the tappable area grows
    // and shrinks with the count.
    EXPECT_DOUBLE_EQ(view->numText()->boxWidth(), view->numText()->textWidth() + 6);
    EXPECT_EQ(view->labelText()->text(), "");
    // The two areas carry different tips: the number gives name and count, the icon the name
    // alone.
    EXPECT_EQ(tipOf(*view->numText()), "军票:500");
    EXPECT_EQ(tipOf(*view->icon()), "军票");
}

TEST_F(RewardViewTest, AnItemRewardShowsAnItemCellAndTheNextRewardClearsIt) {
    view->setData(RewardVo(RewardVo::TYPE_SEVEN, 145402404, 3));
    auto cell = std::dynamic_pointer_cast<ItemView>(view->itemCell());
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->parent(), s.get());
    // For an item the count 3 travels in the item's currentStack and is drawn by the cell's own
    // label, so the view's number stays empty and the count is not shown twice.
    EXPECT_EQ(cell->itemVo()->currentStack, 3);
    EXPECT_EQ(cell->stackLabel()->text(), "3");
    EXPECT_EQ(view->numText()->text(), "");
    EXPECT_EQ(view->icon()->currentFrame(), 7);

    // The test's own pointer keeps the old cell alive past this call, so its parent can still be
    // read after the view has let go of it.
    view->setData(RewardVo(RewardVo::TYPE_THREE, 0, 20));
    EXPECT_EQ(cell->parent(), nullptr);
    EXPECT_EQ(view->itemCell(), nullptr);
    EXPECT_EQ(tipOf(*view->icon()), "金条");
}

TEST_F(RewardViewTest, LayoutsOneAndTwoWriteNameTimesCount) {
    auto general = std::make_shared<GeneralVO>();
    general->name = "李云";
    general->setQuality(3);
    RewardVo reward(RewardVo::TYPE_EIGHT, 10001, 2);
    // The name and the quality colour in the label come from this general, so it has to be
    // attached before the reward is passed to setData.
    reward.setGeneralVo(general);

    view->setShowType(2);
    view->setData(reward);
    // Both forms are checked: the colour tag encloses the name alone, and "*2" follows outside it.
    EXPECT_EQ(view->labelText()->htmlText(), "<font color='#ccff'>李云</font>*2");
    EXPECT_EQ(view->labelText()->text(), "李云*2");
    EXPECT_TRUE(view->icon()->visible());
    EXPECT_EQ(view->icon()->currentFrame(), 8);
    EXPECT_EQ(view->itemCell(), nullptr);

    // Each change of layout here is followed by setData, so the checks look at what setData draws
    // under the layout set before it.
    view->setShowType(1);
    view->setData(RewardVo(RewardVo::TYPE_TEN, 0, 900));
    EXPECT_FALSE(view->icon()->visible());
    EXPECT_EQ(view->labelText()->text(), "经验*900");

    view->setShowType(2);
    // Layout 2 depends on the kind of reward: TYPE_EIGHT wrote name and count into the label,
    // while TYPE_NINE puts 15 into the number. The empty label also shows that "经验*900" from the
    // step before was cleared.
    view->setData(RewardVo(RewardVo::TYPE_NINE, 0, 15));
    EXPECT_EQ(view->numText()->text(), "15") << "a counted kind in layout 2 shows as in layout 0";
    EXPECT_EQ(view->labelText()->text(), "");
}

TEST_F(RewardViewTest, AnIconWithFewerFramesStaysWhereItIs) {
    view->setData(RewardVo(RewardVo::TYPE_FOUR, 0, 1));
    // Kind 11 has no frame in this icon, so frame 4 from the reward before remains. Clamping to
    // the last frame or going back to frame 1 would fail the check.
    view->setData(RewardVo(11, 0, 1));
    EXPECT_EQ(view->icon()->currentFrame(), 4);
}

TEST_F(RewardViewTest, NoRewardShowsTheNoticeOrNothing) {
    // A real reward comes first so that there is a number, a visible icon and a tooltip for the
    // empty case to clear.
    view->setData(RewardVo(RewardVo::TYPE_ONE, 0, 5));
    view->showNullData = true;
    view->setData(std::nullopt);
    EXPECT_EQ(s->parent(), view.get());
    EXPECT_FALSE(view->icon()->visible());
    EXPECT_EQ(view->numText()->text(), "");
    EXPECT_EQ(view->labelText()->text(), "活动尚未开启");
    EXPECT_EQ(tipOf(*view->numText()), "") << "the earlier reward's tooltip is gone";

    // With the flag off, the same empty input leaves the view without children: the skin itself is
    // taken out, not just blanked.
    view->showNullData = false;
    view->setData(std::nullopt);
    EXPECT_EQ(view->numChildren(), 0);
}

TEST_F(RewardViewTest, WithoutASkinTheBuiltInSkinIsUsed) {
    auto plain = rt::make<RewardView>();
    root->addChild(plain);
    EXPECT_EQ(plain->skin(), nullptr);
    // The skin is made on demand: skin() is null after plain construction and set once this first
    // setData returns.
    plain->setData(RewardVo(RewardVo::TYPE_TWO, 0, 8));
    ASSERT_TRUE(plain->skin());
    EXPECT_EQ(plain->icon()->totalFrames(), 10);
    EXPECT_EQ(plain->icon()->currentFrame(), 2);
    EXPECT_EQ(plain->numText()->text(), "8");
}

// Records the bodies of "ITEM_DRAG_M".
struct DragSpy : rt::Command {
    // The list is static because the factory makes a new DragSpy, so nothing kept in an instance
    // could be read by the test. It also outlives the test and must be cleared before use.
    static inline std::vector<std::shared_ptr<ItemView>> bodies;
    void execute(const rt::Notification& n) override {
        // A body of another type gives a null pointer and is skipped, so the size counts just the
        // notifications that carry a cell.
        if (auto* v = n.bodyAs<std::shared_ptr<ItemView>>()) bodies.push_back(*v);
    }
};

class ItemToolsTest : public WidgetsTest {};

TEST_F(ItemToolsTest, AMoveAfterAPressStartsADragWithACopy) {
    DragSpy::bodies.clear();
    rt::Facade::getInstance().registerCommand(EventConst::ITEM_DRAG_M, [] { return std::make_unique<DragSpy>(); });
    auto item = std::make_shared<ItemVo>();
    item->number = 42;
    auto cell = rt::make<ItemView>(item);
    root->addChild(cell);
    ItemUITool::registerItemDrag(*cell);
    ItemUITool::registerItemDrag(*cell);  // once is enough
    stage->pointerDown(20, 20);
    stage->pointerUp(20, 20);
    EXPECT_TRUE(DragSpy::bodies.empty()) << "a release without a move sends nothing";
    stage->pointerDown(20, 20);
    stage->pointerMove(22, 22);
    stage->pointerMove(24, 24);
    // Two registrations and two moves still give one body: the second registration has no effect,
    // and the drag starts on the first move after the press.
    ASSERT_EQ(DragSpy::bodies.size(), 1u);
    // The dragged cell is a new view on the same ItemVo, with its tip off, so the original can
    // stay where it is.
    EXPECT_NE(DragSpy::bodies[0], cell);
    EXPECT_EQ(DragSpy::bodies[0]->itemVo(), item);
    EXPECT_FALSE(DragSpy::bodies[0]->isTip());
    stage->pointerUp(24, 24);

    // One removal is enough although registerItemDrag ran twice; the same press and move now leave
    // the size at 1.
    ItemUITool::removeItemDrag(*cell);
    stage->pointerDown(20, 20);
    stage->pointerMove(22, 22);
    EXPECT_EQ(DragSpy::bodies.size(), 1u);
    // The facade is shared through getInstance(), so a command left registered would go on
    // recording in later tests.
    rt::Facade::getInstance().removeCommand(EventConst::ITEM_DRAG_M);
}

TEST_F(ItemToolsTest, CountInputStepsWithoutBounds) {
    auto dialog = skin("CountSkin");
    auto field = std::dynamic_pointer_cast<rt::TextField>(dialog->getChildByName("numTxt"));
    std::vector<std::string> calls;
    // The event is null when a button made the step and set when the player typed, and ":typed"
    // makes that difference visible in the log.
    ItemUITool::registerNumChnage(*dialog, [&](rt::Event* e) {
        calls.push_back(field->text() + (e ? ":typed" : ""));
        if (field->text() == "0") field->setText("1");  // the dialog holds the count at 1 or more
    });
    field->setText("1");
    tap(*dialog->getChildByName("downBtn"));
    tap(*dialog->getChildByName("upBtn"));
    // The handler runs after the field has changed. Down takes 1 to 0, "0" is logged and the
    // handler writes 1 back; up then takes 1 to 2. The setText calls add no entries of their own.
    EXPECT_EQ(calls, (std::vector<std::string>{"0", "2"}));
    stage->setFocus(field.get());
    field->setText("9999");
    // From "9999" a fifth digit is accepted. The digits are all 9, so the result is the same
    // wherever the caret stands.
    EXPECT_TRUE(field->typeText("9"));
    EXPECT_FALSE(field->typeText("9")) << "a sixth digit has no effect";
    EXPECT_FALSE(field->typeText("a"));
    EXPECT_EQ(field->text(), "99999");
    EXPECT_EQ(calls.back(), "99999:typed");
}

}  // namespace
}  // namespace widgets
