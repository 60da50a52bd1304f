/*
 * Drives a tabbed board: the derived board fills titles, page clips and page mediators, and a tab
 * event then picks one by its index. The three lists are matched by position alone, so a missing
 * clip or factory keeps a null slot. A page is bound with init at its first showing and only shown
 * or hidden afterwards.
 */
#include "GameMvc/Mediator/ComponenetManagerMediator.h"

#include <any>

#include "GameLogic/Event/GameEvent.h"
#include "rt/core/Trace.h"

void ComponenetManagerMediator::setTabStr(const std::vector<std::string>& titles) {
    tabStr_ = titles;
    menuTabBarInit(titles);
}

void ComponenetManagerMediator::setChildNames(const std::vector<std::string>& names) {
    childMcs_.clear();
    auto* skin = viewContainer();
    for (const auto& n : names) {
        auto clip = skin ? skin->getChildByName(n) : nullptr;
        // A name not found still takes its place as null, so the later clips stay level with their
        // tabs.
        if (clip) clip->setVisible(false);
        else rt::trace(getMediatorName(), ": the skin has no page", n);
        childMcs_.push_back(clip);
    }
}

void ComponenetManagerMediator::setMediatorNames(const std::vector<PageClass>& pages) {
    mediators_.clear();
    for (const auto& p : pages) {
        std::shared_ptr<ComponentBaseMediator> m = p.create ? p.create(p.name) : nullptr;
        if (m) facade().registerMediator(m);
        mediators_.push_back(m);
    }
    // Shows page 0 from here, so the clips and helpIds have to be set before this call.
    if (initAutoShow) showMediator(0);
}

void ComponenetManagerMediator::tabBarSelectHandler(rt::Event& e) {
    auto* ge = e.as<GameEvent>();
    // The pointer form of any_cast gives null for data that is not an int, and such an event is
    // ignored.
    const int* index = ge ? std::any_cast<int>(&ge->data) : nullptr;
    if (index) showMediator(*index);
}

void ComponenetManagerMediator::showMediator(int index) {
    if (index < 0 || index >= int(mediators_.size()) || !mediators_[size_t(index)]) {
        rt::trace(getMediatorName(), ": no page for tab", index);
        return;
    }
    // Hiding comes before showing, so choosing the current tab again ends with its page visible.
    if (currentMediator_) currentMediator_->hide();
    auto& page = mediators_[size_t(index)];
    if (!page->hasComponent()) page->init(size_t(index) < childMcs_.size() ? childMcs_[size_t(index)] : nullptr);
    else page->show();
    currentMediator_ = page;
    if (!helpIds.empty() && size_t(index) < helpIds.size()) setHelpID(helpIds[size_t(index)]);
}

void ComponenetManagerMediator::unInit() {
    BaseBoardMediator::unInit();
    for (auto& page : mediators_)
        if (page && page->hasComponent()) page->hide();
    // Only the clip is made visible again; the page stays marked as hidden until initAfterShow
    // calls its show().
    if (currentMediator_ && currentMediator_->viewComponent()) currentMediator_->viewComponent()->setVisible(true);
}

void ComponenetManagerMediator::initAfterShow() {
    BaseBoardMediator::initAfterShow();
    if (currentMediator_ && currentMediator_->hasComponent()) currentMediator_->show();
}
