#pragma once
// The tab row of a board: two-frame tab clips laid side by side (frame 1
// normal, frame 2 selected), each with its title in the child text field
// "label". A choice is announced at once by a bubbling GameEvent
// "selectItem" carrying the position, and marked on the next frame, when
// only the chosen tab's view (if views were given) shows.
//
// This is the part the board framework uses; the widget kit completes it.
#include <memory>
#include <string>
#include <vector>

#include "rt/core/EventDispatcher.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"

class TabBar : public rt::Sprite {
public:
    TabBar();
    ~TabBar() override;

    // When true, filling the bar announces tab 0 with an event.
    bool isInitDispatchEvent = false;

    // Starts a new tab list from the skins, titled in order; keeps the
    // views; chooses tab 0 (announced or silently, see isInitDispatchEvent)
    // and lays the tabs out. The add button is not supported.
    void initByBtuutonSkins(const std::vector<std::shared_ptr<rt::MovieClip>>& skins,
                            const std::vector<std::string>& titles, double interval = 0, bool showAddBtn = false,
                            const std::vector<std::shared_ptr<rt::DisplayObject>>& views = {});
    // Chooses a tab: ignored when it is already chosen.
    void selectItemByIndex(int index);
    // Removes every tab; the choice, the views and the tab width stay.
    void removeAll();
    // Places the visible tabs side by side from x 0.
    void layout();

    int selectItem() const { return selectItem_; }
    // A plain value; writing it changes no look.
    void setSelectItem(int index) { selectItem_ = index; }
    // The tab at that position, or null.
    std::shared_ptr<rt::MovieClip> getBar(int index) const;
    int tabCount() const { return int(buttons_.size()); }
    const std::vector<std::shared_ptr<rt::DisplayObject>>& views() const { return views_; }

private:
    void addTab(const std::shared_ptr<rt::MovieClip>& skin, const std::string& title);
    void markLater();
    void mark();

    std::vector<std::shared_ptr<rt::MovieClip>> buttons_;
    std::vector<std::shared_ptr<rt::DisplayObject>> views_;
    rt::ListenerScope tabListeners_;
    rt::ListenerScope frameListener_;
    double tabWidth_ = 0;
    double interval_ = 0;
    int selectItem_ = -1;
};
