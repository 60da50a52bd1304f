#pragma once
// A radio group over a row of two-frame clips handed to it: the selected
// clip shows frame 2, the others frame 1. Every selection sends a
// StateViewEvent "STATEVIEW_SELECTED" with [position, clip]. An entry of
// the list may be empty: a gap for a state the screen does not offer, which
// is never selected, by tap or by index.
#include <memory>
#include <vector>

#include "rt/core/EventDispatcher.h"
#include "rt/display/MovieClip.h"

class StateView : public rt::EventDispatcher {
public:
    using Clip = std::shared_ptr<rt::MovieClip>;

    StateView();
    ~StateView() override;

    // Stores the list, stops each clip where it stands and hears its taps,
    // then selects the first entry (one event: listen before calling).
    void init(const std::vector<Clip>& clips);

    const Clip& currentBtn() const { return current_; }
    // Frame 1 on the previous clip, frame 2 on this one, its position (-1
    // when it is not in the list) as selectIndex, and the event; also for
    // the clip already selected.
    void setCurrentBtn(const Clip& clip);

    int selectIndex() const { return selectIndex_; }
    // A new position selects its clip as setCurrentBtn does; the current
    // position, one outside the list or an empty entry does nothing.
    void setSelectIndex(int index);
    // Selects the clip at the position, also when it is selected already;
    // a position outside the list or on an empty entry is ignored.
    void seelctedBtn(int index);

    const std::vector<Clip>& stateBtns() const { return clips_; }

private:
    bool selectable(int index) const;

    std::vector<Clip> clips_;
    Clip current_;
    int selectIndex_ = 0;
    rt::ListenerScope taps_;
};
