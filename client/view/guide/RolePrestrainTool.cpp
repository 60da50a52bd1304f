/*
 * Loads the sheets as a chain of steps: load starts next, each step ends in sheetDone, which calls
 * next again, and an empty list leads to finish. A step ends by the clip's COMPLETE event or by
 * the timer, whichever comes first.
 */
#include "view/guide/RolePrestrainTool.h"

#include "GameLogic/GameConst/GameConst.h"
#include "rt/core/Event.h"
#include "rt/core/Settings.h"
#include "rt/core/Trace.h"
#include "rt/display/LabelClip.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "tool/IosTool.h"
#include "tool/bitmap/BitmapClipCacher.h"

// Takes the cover down when the tool goes away before finish could do it.
RolePrestrainTool::~RolePrestrainTool() {
    if (cover_ && cover_->parent()) cover_->parent()->removeChild(cover_);
}

bool RolePrestrainTool::load(std::vector<std::string> addresses, std::function<void()> callback) {
    if (loading_) {
        rt::trace("RolePrestrainTool:", BUSY_ERROR);
        return false;
    }
    loading_ = true;
    urls_ = std::move(addresses);
    callback_ = std::move(callback);
    cover_ = rt::make<rt::Sprite>();
    cover_->setName("rolePrestrainCover");
    cover_->graphics().beginFill(0xFFFFFF, COVER_ALPHA);
    cover_->graphics().drawRect(0, 0, IosTool::gameSize.x, IosTool::gameSize.y);
    cover_->graphics().endFill();
    if (GameConst::stage) GameConst::stage->addChild(cover_);
    else rt::trace("RolePrestrainTool: no stage to cover while the sheets load");
    // With an empty list this finishes at once, so the callback runs before load returns.
    next();
    return true;
}

void RolePrestrainTool::next() {
    if (urls_.empty()) {
        finish();
        return;
    }
    // Requires an owner in a shared pointer, which create provides. The listener below holds this
    // reference and so keeps the tool alive while it waits for the sheet.
    auto self = shared_from_this();
    current_ = urls_.back();
    urls_.pop_back();
    clip_ = rt::make<rt::BitmapClip>();
    const int64_t waitMs = rt::Settings::get().integer("guide.preloadSheetMs", DEFAULT_SHEET_MS);
    if (waitMs > 0) {
        std::weak_ptr<RolePrestrainTool> weak = self;
        sheetTimer_.after(double(waitMs), [weak, waitMs] {
            auto tool = weak.lock();  // the tool lives until the step is done
            if (!tool) return;
            rt::trace("RolePrestrainTool: the sheet", tool->current_, "did not report within", waitMs,
                      "ms; the preload goes on without it");
            tool->sheetDone();
        });
    }
    // Connected before the cache is asked, so that a report sent during that call is not missed.
    listeners_.listen(*clip_, rt::Event::COMPLETE, [self](rt::Event&) { self->sheetDone(); });
    BitmapClipCacher::instance().convertBitmapToRole(current_, clip_);
}

void RolePrestrainTool::sheetDone() {
    // Listener and timer are cleared before next sets them for the following clip; the other way
    // round would cancel the new ones.
    listeners_.clear();
    sheetTimer_.stop();
    clip_.reset();
    next();
}

void RolePrestrainTool::finish() {
    auto self = shared_from_this();
    loading_ = false;
    if (cover_ && cover_->parent()) cover_->parent()->removeChild(cover_);
    cover_.reset();
    // loading_ is already false and the callback has been moved out, so the callback may start
    // another load on this tool without its own being overwritten. self keeps the tool alive until
    // the callback returns.
    auto callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback();
}
