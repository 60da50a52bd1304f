#include "view/Tab/TabBar.h"

#include "GameLogic/Event/GameEvent.h"
#include "rt/core/Trace.h"
#include "rt/text/TextField.h"

TabBar::TabBar() {
    for (int i = 0; i < 5; ++i) {
        expose("tab" + std::to_string(i), [this, i]() -> rt::Exposable* { return getBar(i).get(); });
    }
}

TabBar::~TabBar() = default;

void TabBar::initByBtuutonSkins(const std::vector<std::shared_ptr<rt::MovieClip>>& skins,
                                const std::vector<std::string>& titles, double interval, bool showAddBtn,
                                const std::vector<std::shared_ptr<rt::DisplayObject>>& views) {
    if (showAddBtn) rt::trace("TabBar: the add button is not offered");
    removeAll();
    interval_ = interval;
    views_ = views;
    for (size_t i = 0; i < skins.size(); ++i) {
        if (!skins[i]) continue;
        addTab(skins[i], i < titles.size() ? titles[i] : std::to_string(i + 1));
    }
    if (isInitDispatchEvent) {
        selectItemByIndex(0);
    } else {
        selectItem_ = 0;
        markLater();
    }
    layout();
}

void TabBar::addTab(const std::shared_ptr<rt::MovieClip>& skin, const std::string& title) {
    skin->stop();
    skin->setY(0);
    if (auto label = std::dynamic_pointer_cast<rt::TextField>(skin->getChildByName("label"))) {
        label->setText(title);
        label->setMouseEnabled(false);
    }
    if (buttons_.empty()) tabWidth_ = skin->width();
    double n = double(buttons_.size());
    skin->setX(n * tabWidth_ + n * interval_);
    addChild(skin);
    int index = int(buttons_.size());
    buttons_.push_back(skin);
    tabListeners_.listen(*skin, rt::MouseEvent::CLICK, [this, index](rt::Event&) { selectItemByIndex(index); });
}

void TabBar::removeAll() {
    tabListeners_.clear();
    for (auto it = buttons_.rbegin(); it != buttons_.rend(); ++it)
        if ((*it)->parent() == this) removeChild(*it);
    buttons_.clear();
}

void TabBar::layout() {
    int k = 0;
    for (auto& b : buttons_) {
        if (!b->visible()) continue;
        b->setX(k * tabWidth_ + k * interval_);
        ++k;
    }
}

void TabBar::selectItemByIndex(int index) {
    if (index == selectItem_) return;
    selectItem_ = index;
    markLater();
    GameEvent e(GameEvent::SELECT_ITEM, true);
    e.data = index;
    dispatchEvent(e);
}

void TabBar::markLater() {
    if (!frameListener_.empty()) return;
    frameListener_.listen(*this, rt::Event::ENTER_FRAME, [this](rt::Event&) {
        frameListener_.clear();
        mark();
    });
}

void TabBar::mark() {
    if (selectItem_ == -1) return;
    for (auto& b : buttons_) b->gotoAndStop(1);
    for (auto& v : views_)
        if (v) v->setVisible(false);
    if (auto b = getBar(selectItem_)) b->gotoAndStop(2);
    if (selectItem_ >= 0 && selectItem_ < int(views_.size()) && views_[size_t(selectItem_)])
        views_[size_t(selectItem_)]->setVisible(true);
}

std::shared_ptr<rt::MovieClip> TabBar::getBar(int index) const {
    if (index < 0 || index >= int(buttons_.size())) return nullptr;
    return buttons_[size_t(index)];
}
