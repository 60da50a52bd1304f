/*
 * Turns one map clip into a small view: it stores a map, repaints the parts from it and translates
 * mouse clicks into the board's events. The constructor looks the parts up and attaches the
 * listeners once; after that only the setters change what is seen. The open state and the sweep
 * state both read the stored map, so a new map needs all three set again. Without a clip the cell
 * still keeps its state but draws and raises nothing.
 */
#include "GameMvc/Mediator/jackal/JackalItemCell.h"

#include "GameMvc/Proxy/jackal/JackalProxy.h"
#include "rt/core/Event.h"
#include "rt/display/DisplayObject.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/FilterEffect.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"

namespace {

constexpr const char* OWNER = "JackalItemCell";

}  // namespace

JackalItemCell::JackalItemCell(std::shared_ptr<rt::DisplayObject> clip) : skin(std::move(clip)) {
    if (!skin) return;
    autoMc = boardkit::child<rt::DisplayObject>(skin.get(), "auto_mc", OWNER);
    resetMc = boardkit::child<rt::DisplayObject>(skin.get(), "reset_mc", OWNER);
    progressTxt = boardkit::child<rt::TextField>(skin.get(), "progress_txt", OWNER);
    if (progressTxt) {
        progressTxt->setVisible(false);
        progressTxt->setMouseEnabled(false);
    }
    // The buttons' taps stop at the button: no map tap follows them.
    auto button = [this](const std::shared_ptr<rt::DisplayObject>& part, const char* event, uint32_t label) {
        if (!part) return;
        ButtonTool::addLabel(*part, boardkit::text(label));
        listeners_.listen(*part, rt::MouseEvent::CLICK, [this, event](rt::Event& e) {
            e.stopPropagation();
            dispatchEvent(event);
        });
    };
    button(autoMc, AUTO_CLICK, TEXT_SWEEP);
    button(resetMc, RESET_CLICK, TEXT_RESET);
    listeners_.listen(*skin, rt::MouseEvent::CLICK, [this](rt::Event&) { dispatchEvent(ITEM_CLICK); });
}

JackalItemCell::~JackalItemCell() {
    // The clip is shared and can outlive the cell, so the tooltip that setIsOpen registered is
    // taken back here.
    if (resetMc) ToolTip::unregister(*resetMc);
}

std::string JackalItemCell::progressText(const JackalVO& map) {
    // -1 marks a cleared map and must be caught first: the sum below would show it as floor 0.
    if (map.currentProgress == -1) return boardkit::text(TEXT_CLEARED);
    // currentProgress 4 of 10 gives "5/10". The widening comes before the + 1, so the largest
    // int32_t doesn't overflow.
    return StringTool::replace(
        boardkit::text(TEXT_PROGRESS), "{p0}",
        std::to_string(int64_t(map.currentProgress) + 1) + "/" + std::to_string(map.totalProgerss));
}

void JackalItemCell::setData(JackalVOPtr map) {
    data_ = std::move(map);
    if (skin) skin->setVisible(data_ != nullptr);
    if (progressTxt) progressTxt->setHtmlText(data_ ? progressText(*data_) : std::string());
}

void JackalItemCell::setIsOpen(bool open) {
    isOpen_ = open;
    if (skin) {
        if (open) skin->setFilters({});
        else skin->setFilters({FilterEffect::grayFilter()});
    }
    boardkit::setShown(progressTxt, open);
    if (!resetMc) return;
    const int32_t progress = data_ ? data_->currentProgress : 0;
    resetMc->setVisible(open && data_ && (progress >= 1 || progress == -1));
    // The old tooltip goes before the proxy is looked up, so without a proxy the button has none
    // rather than an outdated one.
    ToolTip::unregister(*resetMc);
    auto fortress = rt::find<JackalProxy>();
    if (!fortress) return;
    const std::string tip = fortress->freeCount > 0 ? boardkit::text(TIP_FREE_RESET)
                                                    : boardkit::text(TIP_PAID_RESET, fortress->paidResetPrice());
    ToolTip::register_(*resetMc, tip);
}

void JackalItemCell::setHasAuto(bool allowed) {
    hasAuto_ = allowed;
    boardkit::setShown(autoMc, allowed && data_ && data_->currentProgress != -1);
}
