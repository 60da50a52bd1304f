/*
 * Plays a series of splash pictures and then calls back. The series begins once both init() and
 * the stage have been reached, in either order. loaderImg() is the single step: it takes a colour
 * and a path, gets the picture from a decoded copy or from the loader, and show() starts the timer
 * that leads to the next step.
 */
#include "tool/LogoTool.h"

#include <algorithm>

#include "GameLogic/ClassReset.h"
#include "rt/assets/AssetQueue.h"
#include "rt/assets/PictureCache.h"
#include "rt/core/Settings.h"
#include "rt/core/Trace.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Stage.h"
#include "rt/io/Files.h"

namespace {

// The pointer is returned by reference so that instance() can fill it and reset() can empty it
// without first creating a splash.
std::shared_ptr<LogoTool>& slot() {
    static std::shared_ptr<LogoTool> one;
    return one;
}

}  // namespace

LogoTool& LogoTool::instance() {
    auto& one = slot();
    if (!one) one = rt::make<LogoTool>();
    return *one;
}

void LogoTool::reset() {
    if (auto& one = slot()) {
        one->hide();
        one.reset();
    }
}

LogoTool::LogoTool() : bitmap_(rt::make<rt::Bitmap>()) { setName("LogoTool"); }

LogoTool::~LogoTool() { stopInterval(); }

void LogoTool::init(std::vector<std::string> paths, int time, std::function<void()> callBackFunction,
                    std::vector<uint32_t> colors) {
    paths_ = std::move(paths);
    time_ = time;
    callBackFunction_ = std::move(callBackFunction);
    colors_ = std::move(colors);
    addChild(bitmap_);
    initialised_ = true;
    // If the stage was reached before init(), onAddedToStage() returned without starting, so it is
    // run again here; started_ prevents a second start.
    if (stage()) onAddedToStage();
}

void LogoTool::onAddedToStage() {
    rt::Sprite::onAddedToStage();
    if (!initialised_ || started_) return;
    started_ = true;
    // The size comes first, since the background rectangle and the picture's scale are computed
    // from it.
    getScreenSize();
    loaderImg();
}

void LogoTool::getScreenSize() {
    rt::Stage* st = stage();
    if (!st) return;
    const double w = st->stageWidth(), h = st->stageHeight();
    gameSize_ = {std::max(w, h), std::min(w, h)};
}

void LogoTool::stopInterval() { interval_.stop(); }

void LogoTool::loaderImg() {
    // The timer repeats, so it is stopped here; the next picture's time starts only in show(),
    // after loading.
    stopInterval();
    graphics().clear();
    if (colors_.empty()) {
        if (done_) return;
        done_ = true;
        if (callBackFunction_) {
            // done_ is set and the function moved out before the call, so a callback that leads
            // back here cannot run twice.
            auto callback = std::move(callBackFunction_);
            callback();
        }
        return;
    }
    graphics().beginFill(colors_.front());
    colors_.erase(colors_.begin());
    graphics().drawRect(0, 0, gameSize_.x, gameSize_.y);
    graphics().endFill();
    if (paths_.empty()) {
        rt::trace("LogoTool: no picture for this background; skipped");
        // Each round uses up a colour, so the recursion ends. With three colours and one path, one
        // picture shows, two backgrounds are skipped and the callback runs.
        loaderImg();
        return;
    }
    const std::string path = paths_.front();
    paths_.erase(paths_.begin());
    loaderListeners_.clear();
    if (loader_) loader_->unload();
    loader_ = rt::AssetQueue::get().create(rt::AssetKind::Image, "", path);
    // The loader is created even when a decoded copy exists, because decodedCopy() asks it for the
    // local path.
    if (auto picture = decodedCopy()) {
        show(picture);
        return;
    }
    loaderListeners_.listen(*loader_, rt::Event::COMPLETE, [this](rt::Event&) { loaded(); });
    loaderListeners_.listen(*loader_, rt::ErrorEvent::IO_ERROR, [this](rt::Event&) { failed(); });
    loader_->load();
}

std::shared_ptr<rt::BitmapData> LogoTool::decodedCopy() const {
    const std::string folder = rt::Settings::get().str(CACHE_SETTING, "");
    const std::string file = loader_->localPath();
    if (folder.empty() || file.empty()) return nullptr;
    // A picture that cannot be had this way takes the loader's road, which
    // reports it.
    auto picture = rt::PictureCache(folder).load(file);
    return picture && picture->width() > 0 ? picture : nullptr;
}

void LogoTool::loaded() {
    loaderListeners_.clear();
    auto picture = loader_->bitmapData();
    if (!picture || picture->width() <= 0) {
        failed();
        return;
    }
    show(picture);
}

void LogoTool::show(const std::shared_ptr<rt::BitmapData>& picture) {
    // The old pixels are freed on replacement; the comparison keeps a picture that is shown again
    // from being disposed just before use.
    if (auto previous = bitmap_->bitmapData(); previous && previous != picture) previous->dispose();
    bitmap_->setBitmapData(picture);
    // A scale of 1 counts as not set yet. A long side of 960 and a picture 480 wide give 2.
    if (bitmap_->scaleX() == 1) bitmap_->setScale(gameSize_.x / picture->width());
    interval_.every(time_, [this] { loaderImg(); });
    bitmap_->setX((gameSize_.x - bitmap_->width()) / 2);
    bitmap_->setY((gameSize_.y - bitmap_->height()) / 2);
}

void LogoTool::failed() {
    loaderListeners_.clear();
    rt::trace("LogoTool: the splash picture", loader_ ? rt::shownPath(loader_->url()) : std::string(),
              "cannot be loaded; skipped");
    // The loader is still dispatching: go on in the next turn.
    std::weak_ptr<rt::DisplayObject> self = this->self();
    // The weak pointer lets the splash be destroyed before the timeout fires; the step is then
    // dropped.
    rt::setTimeout(
        [self] {
            if (auto me = self.lock()) static_cast<LogoTool&>(*me).loaderImg();
        },
        0);
}

void LogoTool::hide() {
    // Timer and listeners go first, so that no late tick or load event can put up another picture
    // after the pixels are freed.
    stopInterval();
    loaderListeners_.clear();
    if (started_) {
        if (auto data = bitmap_->bitmapData()) data->dispose();
        bitmap_->setBitmapData(nullptr);
        if (loader_) loader_->unload();
        loader_.reset();
    }
    if (auto* p = parent()) p->removeChild(this);
}

// The launcher's splash.
GAME_CLASS_RESET(LogoTool, Program) { LogoTool::reset(); }
