/*
 * Sets captions and switches skinned buttons between enabled and greyed, at once or for a number
 * of seconds. The state lives in the button itself, in its filters and mouse flags. A timed
 * disable sets these directly, then a ticking countdown rewrites the caption and finally enables
 * the button through the same helper as the plain calls.
 */
#include "tool/ButtonTool.h"

#include "rt/core/Runtime.h"
#include "rt/core/Timers.h"
#include "rt/skin/SimpleButton.h"
#include "rt/text/TextField.h"
#include "tool/FilterEffect.h"

namespace {

// Editor buttons are shown through containers of ours but have no children
// of their own in the skin's terms.
rt::DisplayObjectContainer* childrenOf(rt::DisplayObject& button) {
    // This test must come before the container cast, because an editor button would pass that cast
    // too.
    if (dynamic_cast<rt::SimpleButton*>(&button)) return nullptr;
    return dynamic_cast<rt::DisplayObjectContainer*>(&button);
}

// Null when the button has no children of its own, no "label" child, or a "label" that is not a
// text field.
std::shared_ptr<rt::TextField> labelOf(rt::DisplayObject& button) {
    auto* box = childrenOf(button);
    return box ? std::dynamic_pointer_cast<rt::TextField>(box->getChildByName("label")) : nullptr;
}

void setOwnInput(rt::DisplayObject& button, bool on) {
    if (auto* io = dynamic_cast<rt::InteractiveObject*>(&button)) io->setMouseEnabled(on);
}

void setEnabled(rt::DisplayObject& button, bool enabled, bool ownInputFollows) {
    if (auto* box = childrenOf(button)) box->setMouseChildren(enabled);
    // When the button's own input does not follow the state, it is switched on even while
    // disabling, so a button that took no taps before takes them again.
    setOwnInput(button, ownInputFollows ? enabled : true);
    if (enabled) button.setFilters({});
    else button.setFilters({FilterEffect::grayFilter()});
}

}  // namespace

void ButtonTool::addLabel(rt::DisplayObject& button, const std::string& html) {
    auto label = labelOf(button);
    if (!label) return;
    label->setHtmlText(html);
    label->setMouseEnabled(false);
    label->setMouseWheelEnabled(false);
}

void ButtonTool::setBtnEnadled(rt::DisplayObject& button, bool enabled) { setEnabled(button, enabled, false); }

void ButtonTool::setBtnEnadled1(rt::DisplayObject& button, bool enabled) { setEnabled(button, enabled, true); }

void ButtonTool::setEnableByTime(const std::shared_ptr<rt::DisplayObject>& button, const std::string& text, int seconds,
                                 const TimedOptions& options) {
    if (!button) return;
    auto* box = childrenOf(*button);
    if (box) box->setMouseChildren(false);
    setOwnInput(*button, options.input);
    if (options.gray && options.labelGray) {
        button->setFilters({FilterEffect::grayFilter()});
    } else {
        button->setFilters({});
        // A filter on the button would grey the caption with it, so here each child except "label"
        // gets its own.
        if (options.gray && box)
            for (auto& child : box->children())
                child->setFilters(child->name() == "label"
                                      ? std::vector<std::shared_ptr<rt::BitmapFilter>>{}
                                      : std::vector<std::shared_ptr<rt::BitmapFilter>>{FilterEffect::grayFilter()});
    }

    struct Countdown {
        // Held weakly, so a running countdown does not keep a removed button alive.
        std::weak_ptr<rt::DisplayObject> button;
        std::string text, caption;
        bool labelGray = true;
        int64_t end = 0;
        rt::TimerScope interval;  // holds the countdown until it ends
    };
    auto c = std::make_shared<Countdown>();
    c->button = button;
    c->text = text;
    c->labelGray = options.labelGray;
    // The caption is read before the first tick, which may overwrite it.
    if (auto label = labelOf(*button)) c->caption = label->htmlText();
    // The end is a point on the runtime clock, so late ticks shorten the wait for the rest and do
    // not add up.
    c->end = rt::getTimer() + int64_t(seconds) * 1000;
    // Returns true while the countdown goes on, and false once the time is up or the button is
    // gone.
    auto tick = [c] {
        auto b = c->button.lock();
        const int64_t remaining = c->end - rt::getTimer();
        if (!b || remaining <= 0) {
            if (b) {
                if (auto label = labelOf(*b)) label->setHtmlText(c->caption);
                setEnabled(*b, true, true);
                // In this mode the grey sits on the children, which setEnabled does not touch.
                if (!c->labelGray)
                    if (auto* kids = childrenOf(*b))
                        for (auto& child : kids->children()) child->setFilters({});
            }
            c->interval.stop();
            return false;
        }
        if (!c->text.empty())
            if (auto label = labelOf(*b)) {
                std::string shown = c->text;
                if (size_t at = shown.find("{x}"); at != std::string::npos)
                    shown.replace(at, 3, std::to_string((remaining + 999) / 1000));
                label->setHtmlText(shown);
            }
        return true;
    };
    // The first tick runs at once; when it already ends the countdown, as with 0 seconds, no
    // interval starts.
    if (tick()) c->interval.every(1000, [tick] { tick(); });
}
