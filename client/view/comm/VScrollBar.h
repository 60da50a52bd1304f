#pragma once
// A vertical scroll position with its editor-drawn bar. It holds a whole
// position from 0 to maxScroll and sends the ScrollEvent "SCROLL_CHANGE"
// (not bubbling) whenever the position changes; the virtual list and the
// text areas use it as their scroll model.
//
// The bar itself never shows: applying any policy ("on", "auto", "off")
// hides it and its skin, at creation and at every write of maxScroll. Its
// skin input is wired all the same: a held arrow steps once and then every
// 200 ms until released or left, "minButton" and "maxButton" jump to the
// ends, and the thumb can be dragged along the track.
//
// Skin children: "thumb" (a button) and "track" (a container, made to take
// no input) are required; "upButton", "downButton", "minButton" and
// "maxButton" are optional. Without the thumb or the track the position
// still works; nothing is drawn or dragged.
#include <memory>
#include <string>

#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"
#include "rt/display/DisplayObject.h"
#include "view/comm/ScrollPolicy.h"

class VScrollBar : public rt::EventDispatcher {
public:
    explicit VScrollBar(std::shared_ptr<rt::DisplayObjectContainer> skin, std::string policy = ScrollPolicy::AUTO);
    ~VScrollBar() override;

    int currentScroll() const { return current_; }
    // Cut into 0 to maxScroll; sends "SCROLL_CHANGE" when the value changed.
    // The thumb follows unless it is being dragged.
    void setCurrentScroll(int value);
    int maxScroll() const { return max_; }
    // Below 0 counts as 0; a position above it is lowered without an event.
    void setMaxScroll(int value);
    int scrollStep() const { return step_; }
    void setScrollStep(int value) { step_ = value; }
    // One step toward the start, or toward the end.
    void subScroll() { setCurrentScroll(current_ - step_); }
    void addScroll() { setCurrentScroll(current_ + step_); }

    const std::string& scrollPolicy() const { return policy_; }
    void setScrollPolicy(const std::string& policy);
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    void setSkin(std::shared_ptr<rt::DisplayObjectContainer> skin);
    bool visible() const { return visible_; }
    void setVisible(bool v);

    // Stops listening to the skin and any repeat.
    void destroy();

private:
    void wire();
    void applyPolicy();
    void sizeThumb();
    void placeThumb();
    void startRepeat(int direction);
    void stopRepeat();
    void dragTo(double stageY);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObject> thumb_, track_;
    std::string policy_;
    int current_ = 0;
    int max_ = 0;
    int step_ = 1;
    double leastThumbHeight_ = 0;
    bool visible_ = true;
    bool dragging_ = false;
    double dragOffset_ = 0;
    int repeatDirection_ = 0;
    rt::Timer repeat_{200};
    rt::ListenerScope listeners_;
    rt::ListenerScope dragListeners_;
};
