/*
 * Binds a skin to its screen once and turns showing and hiding into "ADD_OR_REMOVE" messages; the
 * layer itself is never touched here. initUI installs the stage listeners, and from then on the
 * view's own arrival and departure drive the subclass hooks. bindLayer's values are only stored,
 * to be read by the next show or hide.
 */
#include "GameMvc/Mediator/BaseUIMediator.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "rt/display/Stage.h"

BaseUIMediator::BaseUIMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(std::move(name), std::move(view)) {
    placement_.isTween = false;
}

BaseUIMediator::~BaseUIMediator() = default;

void BaseUIMediator::initUI(std::shared_ptr<rt::DisplayObject> skin) {
    // A second skin is ignored, so the listeners below can't be installed twice.
    if (hasComponent_) return;
    setViewComponent(std::move(skin));
    // A view its skin left unnamed takes the screen's name, so that a path of
    // names (the input script's taps) can start at the screen.
    if (const auto& view = viewComponent(); view && view->name().rfind("instance", 0) == 0)
        view->setName(getMediatorName());
    initChildUI();
    // Set only after initChildUI, so isStage() is still false while the children are being wired.
    hasComponent_ = true;
    const auto& view = viewComponent();
    if (!view) return;
    arrivalId_ = viewListeners_.listen(*view, rt::Event::ADDED_TO_STAGE, [this](rt::Event& e) { firstArrival(e); });
    viewListeners_.listen(*view, rt::Event::REMOVED_FROM_STAGE, [this](rt::Event& e) {
        // The target differs when the event belongs to a descendant; only the view's own departure
        // may run unInit.
        if (e.target() == e.currentTarget()) unInit();
    });
}

void BaseUIMediator::firstArrival(rt::Event& e) {
    if (e.target() != e.currentTarget() || arrivalId_ == 0) return;
    const auto& view = viewComponent();
    view->removeEventListener(arrivalId_);
    // Zero marks the arrival as handled, so later showings skip both hooks below.
    arrivalId_ = 0;
    if (rt::Stage* stage = view->stage())
        stageListeners_.listen(*stage, rt::Event::RESIZE, [this](rt::Event& ev) { resizeHandle(&ev); });
    boardAddToStageHandle(&e);
    resizeHandle(nullptr);
}

bool BaseUIMediator::isStage() const { return hasComponent_ && viewComponent() && viewComponent()->stage() != nullptr; }

rt::DisplayObjectContainer* BaseUIMediator::viewContainer() const {
    return dynamic_cast<rt::DisplayObjectContainer*>(viewComponent().get());
}

void BaseUIMediator::bindLayer(const LayerBinding& binding, rt::PassKey<ShowUICmd>) {
    displayType_ = binding.displayType;
    isMask_ = binding.isMask;
    allowDrag_ = binding.allowDrag;
}

void BaseUIMediator::show() {
    AddOrRemoveBody body;
    body.view = viewComponent();
    body.displayType = GameConst::TYPE_ADD;
    body.displayObjectType = displayType_;
    body.isMask = isMask_;
    body.placement = placement_;
    // x() and y() are virtual: writing them after the copy lets a subclass's position win over the
    // stored one.
    body.placement.x = x();
    body.placement.y = y();
    send(EventConst::ADD_OR_REMOVE, body);
}

void BaseUIMediator::hide() {
    AddOrRemoveBody body;
    body.view = viewComponent();
    body.displayType = GameConst::TYPE_REMOVE;
    body.displayObjectType = displayType_;
    body.placement.isTween = placement_.isTween;
    send(EventConst::ADD_OR_REMOVE, body);
}
