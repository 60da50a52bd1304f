// The small controls the shell uses: the check box and button captions.
#include "BoardsFixture.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "view/comm/CheckBox.h"

namespace boards {
namespace {

class ControlsTest : public BoardsTest {
protected:
    // A grey square of 20 by 20, large enough for the point (5, 5) that tap presses.
    std::shared_ptr<rt::Sprite> square(const char* name, double x) {
        auto s = rt::make<rt::Sprite>();
        s->setName(name);
        s->graphics().beginFill(0x808080);
        s->graphics().drawRect(0, 0, 20, 20);
        s->setX(x);
        return s;
    }
    // Presses and releases at one point, converted from the object's own space to the stage's.
    void tap(const rt::DisplayObject& o) {
        auto p = o.localToGlobal({5, 5});
        stage->pointerDown(p.x, p.y);
        stage->pointerUp(p.x, p.y);
    }
};

TEST_F(ControlsTest, CheckBoxTicksAndUnticks) {
    auto skin = rt::make<rt::Sprite>();
    auto un = square("unSelected", 0), sel = square("selected", 0);
    auto label = rt::make<rt::TextField>();
    label->setName("label");
    // Clear of the squares, which end at x = 20, so a tap on the caption at x = 35 cannot land on
    // them.
    label->setX(30);
    skin->addChild(un);
    skin->addChild(sel);
    skin->addChild(label);
    main->sceneContainer->addChild(skin);

    CheckBox box(skin);
    EXPECT_FALSE(box.selected());
    EXPECT_FALSE(sel->visible());
    // Both squares lie on the same spot, and each tap goes to the one showing at that moment.
    tap(*un);
    EXPECT_TRUE(box.selected());
    EXPECT_TRUE(sel->visible());
    EXPECT_FALSE(un->visible());
    tap(*sel);
    EXPECT_FALSE(box.selected());
    box.setLabel("今日不再提示");
    // The width follows the text, with 6 pixels to spare.
    EXPECT_DOUBLE_EQ(label->boxWidth(), label->textWidth() + 6);
    tap(*label);
    EXPECT_TRUE(box.selected()) << "the caption toggles";

    // A second box on the same skin, made with false, starts unticked and ignores taps on its
    // caption. The first box still exists, so only the new one's state is checked.
    CheckBox fixedCaption(skin, false);
    tap(*label);
    EXPECT_FALSE(fixedCaption.selected());
}

TEST_F(ControlsTest, ButtonCaptionLetsTapsThrough) {
    auto button = square("btn", 0);
    auto label = rt::make<rt::TextField>();
    label->setName("label");
    button->addChild(label);
    main->sceneContainer->addChild(button);
    ButtonTool::addLabel(*button, "<b>确定</b>");
    EXPECT_EQ(label->text(), "确定");
    // With the caption deaf to the mouse, the hit test below finds the button itself, which is
    // what should receive the tap.
    EXPECT_FALSE(label->mouseEnabled());
    auto p = button->localToGlobal({5, 5});
    EXPECT_EQ(stage->hitTarget(p.x, p.y), button.get());
}

}  // namespace
}  // namespace boards
