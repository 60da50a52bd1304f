/*
 * Keeps an empty, input-transparent sprite at a fixed place on the layer it is given. Joining the
 * stage starts a resize watch, and place runs on setComponent, on joining and on every resize.
 */
#include "GameMvc/Mediator/Popup/SystemMessageMediator.h"

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "rt/display/Stage.h"

SystemMessageMediator::SystemMessageMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(name, std::move(view)), stack_(rt::make<rt::Sprite>()) {
    stack_->setName("normalSystemMessages");
    stack_->setMouseEnabled(false);
    stack_->setMouseChildren(false);
    stack_->addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event& e) {
        if (e.target() != stack_.get() || !stack_->stage()) return;
        // Dropping the former listener first keeps a stack that joins the stage again from being
        // placed twice per resize.
        stageListeners_.clear();
        stageListeners_.listen(*stack_->stage(), rt::Event::RESIZE, [this](rt::Event&) { place(); });
        place();
    });
}

SystemMessageMediator::~SystemMessageMediator() = default;

void SystemMessageMediator::setComponent(std::shared_ptr<rt::Sprite> layer) {
    setViewComponent(layer);
    place();
    if (layer) layer->addChild(stack_);
}

// Centres an area 800 wide: a stage width of 1000 gives x 100.
void SystemMessageMediator::place() { stack_->setPosition((double(GameConst::STAGE_WIDTH) - 800) / 2, 160); }

GAME_MEDIATOR(SystemMessageMediator)
