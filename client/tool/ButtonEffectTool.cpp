/*
 * Turns the attention marker of a view on or off through one shared routine, which picks the kind
 * of marker from the view's class.
 */
#include "tool/ButtonEffectTool.h"

#include "rt/display/DisplayObject.h"
#include "tool/EffectUtils.h"

namespace {

void mark(const std::shared_ptr<rt::DisplayObject>& view, bool on) {
    if (!view || !ButtonEffectTool::tabClass) return;
    // The tab class is tested first and its branch always returns, so a tab item without a "tip"
    // child shows nothing and does not flicker.
    if (ButtonEffectTool::tabClass.made(*view)) {
        if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(view.get()))
            if (auto tip = box->getChildByName("tip")) tip->setVisible(on);
        return;
    }
    if (auto* holder = dynamic_cast<const ButtonEffectTool::TipHolder*>(view.get())) {
        // A holder may return null, and then nothing is shown.
        if (auto tip = holder->attentionTip()) tip->setVisible(on);
        return;
    }
    if (on) EffectUtils::startFlicker(view);
    else EffectUtils::stopFlicker(view);
}

}  // namespace

void ButtonEffectTool::register_(const std::shared_ptr<rt::DisplayObject>& view, int) { mark(view, true); }

void ButtonEffectTool::unregister(const std::shared_ptr<rt::DisplayObject>& view) { mark(view, false); }
