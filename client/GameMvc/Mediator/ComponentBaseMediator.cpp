/*
 * Binds a page's clip at its first showing and from then on only switches its visibility; isShow
 * is kept up even without a clip.
 */
#include "GameMvc/Mediator/ComponentBaseMediator.h"

void ComponentBaseMediator::init(std::shared_ptr<rt::DisplayObject> view) {
    if (view) setViewComponent(view);
    viewSkin_ = viewComponent();
    hasComponent_ = true;
    if (viewSkin_) viewSkin_->setVisible(true);
    isShow = true;
}

void ComponentBaseMediator::show() {
    if (const auto& v = viewComponent()) v->setVisible(true);
    isShow = true;
}

void ComponentBaseMediator::hide() {
    if (const auto& v = viewComponent()) v->setVisible(false);
    isShow = false;
}
