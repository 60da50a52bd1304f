#pragma once
// A row of tabs side by side. A tab is a two-frame clip (frame 1 normal,
// frame 2 selected) whose child text field "label" holds its title. A
// choice is announced at once by the bubbling GameEvent "selectItem" with
// the position in `data`, so the screen can load the page before the tab
// changes its look; the tab is marked, and only its view (when views were
// given) shown, on the next frame. Of several choices within one frame the
// last is marked.
//
// Every framed board builds its tab row with this (menuTabBarInit); the
// tabs are reachable as "tab0" to "tab4" by property path, for the
// feature-open presentation and the attention markers.
//
// The add button is not offered: its class, title and flag are stored, and
// "addBtnClick" is never sent.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/core/EventDispatcher.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinLibrary.h"

class TabBar : public rt::Sprite {
public:
    using Tab = std::shared_ptr<rt::MovieClip>;
    using Views = std::vector<std::shared_ptr<rt::DisplayObject>>;

    // The tab class makes the tabs of init and addButton; a bar that only
    // takes given skins has none.
    explicit TabBar(rt::SkinClass tabClass = {}, rt::SkinClass addButtonClass = {}, std::string addButtonTitle = "");
    ~TabBar() override;

    // Whether initByBtuutonSkins announces tab 0 with an event.
    bool isInitDispatchEvent = false;

    // A new tab list: one tab per title (the titles win over the count), or
    // `count` tabs titled "1", "2", ...; then layout(). Selects and marks
    // nothing.
    void init(int count = 0, const std::vector<std::string>& titles = {}, double interval = 0,
              bool showAddButton = false);
    // A new tab list from the skins, titled in order, with the views. Tab 0
    // is chosen through selectItemByIndex with isInitDispatchEvent; without
    // it, selectItem becomes 0 and tab 0 is marked (its view shown) on the
    // next frame, without an event. Then layout().
    void initByBtuutonSkins(const std::vector<Tab>& skins, const std::vector<std::string>& titles, double interval = 0,
                            bool showAddButton = false, const Views& views = {});
    // A tab made from the tab class, added as by addButtonBybuttonSkin.
    Tab addButton(std::optional<std::string> title = std::nullopt);
    // Makes the skin the last tab: stopped where it stands, at y 0, titled
    // (by its position counted from 1 without a title), beside the others;
    // a tap on it chooses it. The first tab of an empty bar sets the width
    // of every slot.
    void addButtonBybuttonSkin(const Tab& skin, std::optional<std::string> title = std::nullopt, bool doLayout = true);
    // The last tab leaves the bar.
    void removeButton();
    // Every tab leaves, the last first; the choice, the views and the tab
    // width stay.
    void removeAll();

    // Chooses a tab: ignored when it is the one held; otherwise the event
    // now and the marking on the next frame (nothing is marked for -1).
    void selectItemByIndex(int index);
    // Marks the tab at once and holds its position; no event, views
    // untouched.
    void changeTabByIndex(int index);
    // Places the visible tabs side by side from x 0; hidden ones keep their x.
    void layout();

    // The tab at that position, or null.
    Tab getBar(int index) const;
    int tabCount() const { return int(buttons_.size()); }
    int tabVisibleCount() const;
    // The position of the first visible tab, or -1.
    int getFirstVisibleIndex() const;
    const std::vector<Tab>& buttonList() const { return buttons_; }

    int selectItem() const { return selectItem_; }
    // A plain value; writing it changes no look.
    void setSelectItem(int index) { selectItem_ = index; }
    const Views& views() const { return views_; }
    bool isShowAddButton() const { return isShowAddButton_; }
    void setShowAddButton(bool v) { isShowAddButton_ = v; }

private:
    void startList(double interval, bool showAddButton);
    void markNextFrame();
    void mark();

    rt::SkinClass tabClass_;
    rt::SkinClass addButtonClass_;
    std::string addButtonTitle_;
    std::vector<Tab> buttons_;
    std::vector<rt::ListenerId> tapIds_;
    Views views_;
    rt::ListenerScope frameListener_;
    double tabWidth_ = 0;
    double interval_ = 0;
    int selectItem_ = -1;
    bool isShowAddButton_ = false;
};
