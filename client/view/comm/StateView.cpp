/*
 * Moves a selection along a list of clips and reports it. Taps, setSelectIndex and seelctedBtn all
 * end in setCurrentBtn, which switches the frames, works out the position and sends the event
 * last, when the new state can already be read. A tap on the current clip is dropped, as is its
 * index in setSelectIndex.
 */
#include "view/comm/StateView.h"

#include <algorithm>

#include "view/comm/StateViewEvent.h"

StateView::StateView() = default;
StateView::~StateView() = default;

void StateView::init(const std::vector<Clip>& clips) {
    clips_ = clips;
    taps_.clear();
    for (const Clip& clip : clips_) {
        if (!clip) continue;
        clip->stop();
        rt::MovieClip* raw = clip.get();
        taps_.listen(*clip, rt::MouseEvent::CLICK, [this, raw](rt::Event&) {
            if (current_.get() == raw) return;
            for (const Clip& c : clips_)
                if (c.get() == raw) return setCurrentBtn(c);
        });
    }
    setCurrentBtn(clips_.empty() ? nullptr : clips_.front());
}

void StateView::setCurrentBtn(const Clip& clip) {
    // Frame 1 comes first, so selecting the current clip again still ends on frame 2.
    if (current_) current_->gotoAndStop(1);
    current_ = clip;
    if (current_) current_->gotoAndStop(2);
    // A null clip is not searched for, because it would match an empty entry and yield that gap's
    // position instead of -1.
    auto it = clip ? std::find(clips_.begin(), clips_.end(), clip) : clips_.end();
    selectIndex_ = it == clips_.end() ? -1 : int(it - clips_.begin());
    StateViewEvent e(StateViewEvent::STATEVIEW_SELECTED, selectIndex_, current_);
    dispatchEvent(e);
}

bool StateView::selectable(int index) const {
    return index >= 0 && index < int(clips_.size()) && clips_[size_t(index)];
}

void StateView::setSelectIndex(int index) {
    if (index == selectIndex_ || !selectable(index)) return;
    setCurrentBtn(clips_[size_t(index)]);
}

void StateView::seelctedBtn(int index) {
    if (!selectable(index)) return;
    setCurrentBtn(clips_[size_t(index)]);
}
