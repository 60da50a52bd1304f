#pragma once
// The activity button of the HUD's top row, the activity hall and the menu
// bar: one button drawn in a skin, with what all of them share: a red
// attention dot, a countdown bar under the button, the flags that feature
// commands set (isOpen, isExpect), a grey look that still takes taps, and
// a plain "show" or "hide" event at every write of its visibility, on which
// the rows that hold it lay themselves out again.
//
// The item takes the icon out of its skin and holds it at (0, 0); it takes
// the icon's name, so owners and the tutorial find items by the skin
// child's name. Its width and height are the icon's alone. A tap on the
// icon (or a click dispatched on it) reaches listeners on the item. The
// dot ("MainMenuMsgPrompt11") and the bar ("TopItemTimeBar", with its text
// "timeText") are classes of the HUD library "mainUISwf"; neither takes
// input and both start hidden. Owners place the item.
#include <memory>
#include <string>

#include "rt/display/Sprite.h"

class ActivityItem : public rt::Sprite {
public:
    static constexpr const char* LIBRARY = "mainUISwf";
    static constexpr const char* DOT_CLASS = "MainMenuMsgPrompt11";
    static constexpr const char* BAR_CLASS = "TopItemTimeBar";
    // The events of setVisible.
    static constexpr const char* SHOW = "show";
    static constexpr const char* HIDE = "hide";

    explicit ActivityItem(std::shared_ptr<rt::DisplayObject> icon);
    ~ActivityItem() override;

    const std::shared_ptr<rt::DisplayObject>& icon() const { return icon_; }

    // Feature commands write these; neither changes what the item shows.
    bool isOpen = false;    // the feature can be entered now
    bool isExpect = false;  // the feature wants the player's attention

    // The dot's holder, at (48, -5) unless moved.
    void moveCountIcon(double x, double y);
    // isExpect and the dot both become (value > 0); descID has no effect.
    void showCount(int value, int descID = 0);
    // Shows or hides the dot without touching isExpect; hiding it also
    // takes away the tooltip registered on the icon. descID has no effect.
    void setWarn(bool show, int descID = 0);
    // Shows the countdown bar with the text, or hides it (its text stays).
    void showTime(bool show, const std::string& text = "");
    // false: the grey filter on the whole item and no input for its
    // children; true: input back and no filters. The item itself takes taps
    // either way (its owner decides what a tap on a grey item does).
    void setUnGray(bool on);

    // Sets the visibility, then dispatches "show" or "hide" (also when the
    // value did not change).
    void setVisible(bool v) override;

    // The item's stage position minus that of `space`, in logical pixels
    // (times IosTool::pointScale), with the icon's width and height. This
    // is not DisplayObject::getRect (bounds in a space).
    rt::Rect getRect(const rt::DisplayObject* space) const;

    bool dotVisible() const;
    bool timeBarVisible() const;
    const std::shared_ptr<rt::Sprite>& dotHolder() const { return dotHolder_; }
    const std::shared_ptr<rt::DisplayObject>& timeBar() const { return timeBar_; }

    // The icon's size in the item's parent: the dot and the bar do not
    // count. (Through a DisplayObject pointer the bounds of everything.)
    double width() const;
    double height() const;

private:
    std::shared_ptr<rt::DisplayObject> icon_;
    std::shared_ptr<rt::Sprite> dotHolder_;
    std::shared_ptr<rt::DisplayObject> timeBar_;
    std::shared_ptr<rt::DisplayObject> timeText_;
};

using ActivityItemPtr = std::shared_ptr<ActivityItem>;
