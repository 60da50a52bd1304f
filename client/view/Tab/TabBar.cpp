/*
 * Builds a row of tabs, from its own tab class or from clips handed in, and keeps one choice among
 * them. Both ways end in addButtonBybuttonSkin(), which appends to buttons_ and tapIds_ together;
 * removal takes from both, so an index means the same tab in each. A tap goes to
 * selectItemByIndex(), which sends SELECT_ITEM at once and leaves the frames and views to mark()
 * on the next frame.
 */
#include "view/Tab/TabBar.h"

#include "GameLogic/Event/GameEvent.h"
#include "rt/core/Trace.h"
#include "rt/text/TextField.h"

TabBar::TabBar(rt::SkinClass tabClass, rt::SkinClass addButtonClass, std::string addButtonTitle)
    : tabClass_(std::move(tabClass)),
      addButtonClass_(std::move(addButtonClass)),
      addButtonTitle_(std::move(addButtonTitle)) {
    // The tab is looked up when the name is asked for, so names registered here also reach tabs
    // added later; a place without a tab gives null.
    for (int i = 0; i < 5; ++i)
        expose("tab" + std::to_string(i), [this, i]() -> rt::Exposable* { return getBar(i).get(); });
}

TabBar::~TabBar() {
    // Tabs may outlive the bar (a screen keeps them): their taps stop here.
    for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->removeEventListener(tapIds_[i]);
}

void TabBar::startList(double interval, bool showAddButton) {
    removeAll();
    interval_ = interval;
    isShowAddButton_ = showAddButton;
}

void TabBar::init(int count, const std::vector<std::string>& titles, double interval, bool showAddButton) {
    startList(interval, showAddButton);
    if (!titles.empty()) {
        for (const std::string& title : titles) addButton(title);
    } else {
        for (int i = 0; i < count; ++i) addButton(std::to_string(i + 1));
    }
    layout();
}

void TabBar::initByBtuutonSkins(const std::vector<Tab>& skins, const std::vector<std::string>& titles, double interval,
                                bool showAddButton, const Views& views) {
    startList(interval, showAddButton);
    views_ = views;
    for (size_t i = 0; i < skins.size(); ++i) {
        if (!skins[i]) continue;
        // Titles go by the place in skins, positions by the tabs added: with skins {a, null, c}, c
        // takes titles[2] but position 1. A skin beyond the titles shows its position + 1.
        addButtonBybuttonSkin(skins[i], i < titles.size() ? std::optional(titles[i]) : std::nullopt, false);
    }
    if (isInitDispatchEvent) {
        selectItemByIndex(0);
    } else {
        // Chooses the first tab without sending SELECT_ITEM; the next frame still marks it and
        // shows its view.
        selectItem_ = 0;
        markNextFrame();
    }
    layout();
}

TabBar::Tab TabBar::addButton(std::optional<std::string> title) {
    auto tab = tabClass_ ? tabClass_.createAs<rt::MovieClip>() : nullptr;
    if (!tab) {
        rt::trace("TabBar: no tab class makes a two-frame clip; no tab added");
        return nullptr;
    }
    // Named by its place, as the bar exposes it ("tab0", "tab1", ...).
    tab->setName("tab" + std::to_string(buttons_.size()));
    addButtonBybuttonSkin(tab, std::move(title), true);
    return tab;
}

void TabBar::addButtonBybuttonSkin(const Tab& skin, std::optional<std::string> title, bool doLayout) {
    if (!skin) return;
    const int position = int(buttons_.size());
    skin->stop();
    skin->setY(0);
    if (auto label = std::dynamic_pointer_cast<rt::TextField>(skin->getChildByName("label"))) {
        label->setText(title ? *title : std::to_string(position + 1));
        label->setMouseEnabled(false);
    }
    // The first tab's width sets the spacing for the whole row, so wider or narrower tabs after it
    // do not change the step.
    if (buttons_.empty()) tabWidth_ = skin->width();
    skin->setX(position * tabWidth_ + position * interval_);
    addChild(skin);
    buttons_.push_back(skin);
    tapIds_.push_back(
        skin->addEventListener(rt::MouseEvent::CLICK, [this, position](rt::Event&) { selectItemByIndex(position); }));
    if (doLayout) layout();
}

// Only the last tab can go, so the positions captured by the other tabs' click handlers stay
// right.
void TabBar::removeButton() {
    if (buttons_.empty()) return;
    Tab last = buttons_.back();
    last->removeEventListener(tapIds_.back());
    buttons_.pop_back();
    tapIds_.pop_back();
    if (last->parent() == this) removeChild(last);
}

void TabBar::removeAll() {
    while (!buttons_.empty()) removeButton();
}

int TabBar::tabVisibleCount() const {
    int n = 0;
    for (const Tab& b : buttons_) n += b->visible() ? 1 : 0;
    return n;
}

int TabBar::getFirstVisibleIndex() const {
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->visible()) return int(i);
    return -1;
}

void TabBar::layout() {
    int k = 0;
    for (const Tab& b : buttons_) {
        if (!b->visible()) continue;
        // With width 80 and interval 5 the third tab stands at 2 * 80 + 2 * 5 = 170, or at 85 when
        // one before it is hidden.
        b->setX(k * tabWidth_ + k * interval_);
        ++k;
    }
}

void TabBar::selectItemByIndex(int index) {
    if (index == selectItem_) return;
    selectItem_ = index;
    markNextFrame();
    GameEvent e(GameEvent::SELECT_ITEM, true);
    e.data = index;
    dispatchEvent(e);
}

// Marks at once and sends no event; the views stay as they are unless a marking is already waiting
// for the next frame.
void TabBar::changeTabByIndex(int index) {
    for (const Tab& b : buttons_) b->gotoAndStop(1);
    if (Tab b = getBar(index)) b->gotoAndStop(2);
    selectItem_ = index;
}

void TabBar::markNextFrame() {
    if (!frameListener_.empty()) return;  // the marking waiting for the next frame uses the latest choice
    frameListener_.listen(*this, rt::Event::ENTER_FRAME, [this](rt::Event&) {
        // Emptied so that a later choice can wait for a frame again.
        frameListener_.clear();
        mark();
    });
}

void TabBar::mark() {
    if (selectItem_ == -1) return;
    for (const Tab& b : buttons_) b->gotoAndStop(1);
    // All views are hidden before one is shown, so a view listed for several tabs still ends up
    // visible.
    for (const auto& v : views_)
        if (v) v->setVisible(false);
    if (Tab b = getBar(selectItem_)) b->gotoAndStop(2);
    if (selectItem_ >= 0 && selectItem_ < int(views_.size()) && views_[size_t(selectItem_)])
        views_[size_t(selectItem_)]->setVisible(true);
}

TabBar::Tab TabBar::getBar(int index) const {
    if (index < 0 || index >= int(buttons_.size())) return nullptr;
    return buttons_[size_t(index)];
}
