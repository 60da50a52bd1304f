/*
 * Shows each non-empty system message as a centred line on one shared stack and moves that stack
 * with two chained tweens. A notification leads to addMessage, which has makeLine build the line,
 * spaces the lines again and restarts the movement. There is no separate state flag: the stack's y
 * tells whether the fade has begun, and its child count tells whether a new run starts from the
 * bottom. When the second tween ends, clear empties and hides the stack for the next run.
 */
#include "GameMvc/Mediator/Popup/FollowMouseSystemMessageMediator.h"

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "rt/text/TextField.h"
#include "rt/tween/Tween.h"
#include "tool/StringTool.h"
#include "tool/TextTool.h"
#include "view/BuiltInSkins.h"

FollowMouseSystemMessageMediator::FollowMouseSystemMessageMediator(const std::string& name,
                                                                   std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(name, std::move(view)), stack_(rt::make<rt::Sprite>()) {
    stack_->setName("systemMessages");
    stack_->setMouseEnabled(false);
    stack_->setMouseChildren(false);
    stack_->setVisible(false);
}

// The tween callbacks hold a raw this, and the layer may keep the stack alive after the mediator
// is gone, so the tweens must end here.
FollowMouseSystemMessageMediator::~FollowMouseSystemMessageMediator() { rt::Tween::killTweensOf(stack_); }

void FollowMouseSystemMessageMediator::setComponent(std::shared_ptr<rt::Sprite> layer) {
    setViewComponent(layer);
    if (layer) layer->addChild(stack_);
}

std::vector<std::string> FollowMouseSystemMessageMediator::listNotificationInterests() const {
    return {EventConst::SYSTEM_MESSAGE_ADD};
}

void FollowMouseSystemMessageMediator::handleNotification(const rt::Notification& note) {
    if (const std::string* message = note.body(EventConst::SYSTEM_MESSAGE_ADD))
        if (!message->empty()) addMessage(*message);
}

std::shared_ptr<rt::Sprite> FollowMouseSystemMessageMediator::makeLine(const std::string& message) const {
    TextTool::Style style;
    style.color = TEXT_COLOR;
    style.size = 16;
    style.font = "宋体";
    style.align = "center";
    style.bold = true;
    auto text = TextTool::text(style);
    text->setHtmlText(StringTool::convertToHTML(message));
    // The width is measured while the field still sizes itself, then fixed with some slack. A text
    // 200 wide gives a field of 210 at x -105 and a plate of 276 at x -138, both centred on the
    // line's origin.
    const double textWidth = text->textWidth();
    text->setAutoSize("none");
    text->setWidth(textWidth + 10);
    text->setPosition(-text->width() / 2, 5);

    auto line = rt::make<rt::Sprite>();
    if (auto plate = BuiltInSkins::create(BuiltInSkins::SYSTEM_MSG_BOARDER)) {
        plate->setWidth(textWidth + 76);
        plate->setX(-plate->width() / 2);
        line->addChild(plate);
    }
    line->addChild(text);
    return line;
}

void FollowMouseSystemMessageMediator::clear() {
    stack_->removeChildren();
    stack_->setVisible(false);
}

void FollowMouseSystemMessageMediator::addMessage(const std::string& message) {
    // While rising, y runs from 220 down to 170 and at rest it is 170, so a smaller value such as
    // 150 can come only from the second tween. An emptied stack left at 125 matches too, where
    // clearing changes nothing.
    if (stack_->y() < standY) clear();  // it has begun to fade out
    // This also drops the old run's completion callbacks, which would otherwise clear the stack
    // with the new line on it.
    rt::Tween::killTweensOf(stack_);
    stack_->addChild(makeLine(message));
    // Each call adds one line at the end, so taking out child 0 once is enough to keep the limit.
    if (stack_->numChildren() > maxCount) stack_->removeChildAt(0);
    for (int i = 0; i < stack_->numChildren(); ++i) {
        auto line = stack_->getChildAt(i);
        line->setY(line->height() * i);
    }
    stack_->setX(double(GameConst::STAGE_WIDTH / 2));
    // A single child means the stack was empty, so the run starts from startY, unseen. With more
    // lines the stack keeps its y and alpha, and the tween goes on from there without a jump.
    if (stack_->numChildren() == 1) {
        stack_->setY(startY);
        stack_->setAlpha(0);
        stack_->setVisible(true);
    }
    auto stack = stack_;
    rt::Tween::to(stack_, 0.3, {{"alpha", 1}, {"y", standY}},
                  {.ease = rt::ease::quadOut, .onComplete = [this, stack] {
                       rt::Tween::to(stack, 0.5, {{"alpha", 0.1}, {"y", endY}},
                                     {.delay = 2, .ease = rt::ease::quadOut, .onComplete = [this] { clear(); }});
                   }});
}

GAME_MEDIATOR(FollowMouseSystemMessageMediator)
