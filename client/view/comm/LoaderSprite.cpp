/*
 * Shows a placeholder while an asset loads, then calls the subclass hook and takes the placeholder
 * away. LoaderSprite listens to a queue loader and lets go of it after the hand-over.
 * LoaderSprite1 makes a new clip for each load and remembers the latest, so late results can be
 * told apart. Both need to be owned by a shared_ptr before loading starts, because their handlers
 * check a weak reference to the view.
 */
#include "view/comm/LoaderSprite.h"

#include <algorithm>
#include <cctype>

#include "GameLogic/GameConst/GameConst.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Trace.h"
#include "rt/io/Files.h"
#include "rt/text/TextField.h"
#include "tool/TextTool.h"
#include "tool/bitmap/BitmapClipCacher.h"

namespace {

// A private copy of the base loader's picture, or null.
std::shared_ptr<rt::Bitmap> placeholder(const std::string& baseName) {
    auto picture = rt::AssetQueue::get().bitmapData(baseName);
    return picture ? rt::make<rt::Bitmap>(picture->clone()) : nullptr;
}

std::string lower(std::string s) {
    // Taken as unsigned char because std::tolower is undefined for negative values, which a plain
    // char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

}  // namespace

// ---------------------------------------------------------------- LoaderSprite

LoaderSprite::LoaderSprite(std::string name, std::string baseName, bool showProgress)
    : initialUrl_(std::move(name)), baseName_(std::move(baseName)), showProgress_(showProgress) {}

LoaderSprite::~LoaderSprite() = default;

void LoaderSprite::setUrl(const std::string& name) {
    if (name.empty() || name == url_) return;
    // Stored before the lookup, so giving the same name again does nothing, even after a failed
    // load.
    url_ = name;
    load();
}

void LoaderSprite::baseInit() {
    if (baseBitMap_) addChild(baseBitMap_);
}

void LoaderSprite::load() {
    // Drops the handlers on the previous loader, whose completion must not count for the new name.
    listeners_.clear();
    loaderCore_ = rt::AssetQueue::get().findLoader(url_);
    if (!loaderCore_) {
        rt::trace("LoaderSprite: the loader list has no loader", rt::shownPath(url_));
        return;
    }
    if (loaderCore_->completed()) {
        completed();
        return;
    }
    // firstLoad_ stays true until a load completes, so a name changed before that can pass here
    // again; the second test then keeps the placeholder already shown.
    if (firstLoad_ && !baseBitMap_) {
        baseBitMap_ = placeholder(baseName_);
        if (baseBitMap_) baseInit();
    }
    if (showProgress_) showPercent(0);
    std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
    listeners_.listen(*loaderCore_, rt::Event::COMPLETE, [this, weak](rt::Event&) {
        if (weak.lock()) completed();
    });
    listeners_.listen(*loaderCore_, rt::ProgressEvent::PROGRESS, [this, weak](rt::Event&) {
        if (weak.lock() && showProgress_ && loaderCore_) showPercent(loaderCore_->progress());
    });
    loaderCore_->load();
}

void LoaderSprite::showPercent(double progress) {
    if (!percent_) {
        TextTool::Style style;
        style.color = 0xC2C2C2;
        style.size = 10;
        style.align = "center";
        percent_ = TextTool::text(style);
        percent_->setText("0%");
        addChild(percent_);
        // The place is worked out once, for the text "0%", and kept for later percents. Over a
        // placeholder at x 10 and 60 wide, a field 20 wide goes to 10 + 20 = 30.
        const double w = percent_->DisplayObject::width(), h = percent_->DisplayObject::height();
        if (baseBitMap_) {
            percent_->setPosition(baseBitMap_->x() + int((baseBitMap_->DisplayObject::width() - w) / 2),
                                  baseBitMap_->y() + int((baseBitMap_->DisplayObject::height() - h) / 2));
        } else {
            const rt::Rect b = getBounds(this);
            percent_->setPosition(b.x + int((b.width - w) / 2), b.y + int((b.height - h) / 2));
        }
    }
    // The cast cuts: 0.678 shows as 67%.
    percent_->setText(std::to_string(int(progress * 100)) + "%");
}

void LoaderSprite::completed() {
    firstLoad_ = false;
    if (!loaderCore_ || !loaderCore_->completed()) return;
    if (percent_) {
        percent_->setText("");
        if (percent_->parent() == this) removeChild(percent_);
        percent_.reset();
    }
    // Holds the view until the end of this method, since the hook may drop its last other owner
    // and members are still used below.
    auto keep = weak_from_this().lock();
    skinInit();
    listeners_.clear();
    // Only after skinInit(), which reads the loader.
    loaderCore_.reset();
    if (baseBitMap_ && baseBitMap_->parent()) baseBitMap_->parent()->removeChild(baseBitMap_);
    baseBitMap_.reset();
}

// ---------------------------------------------------------------- LoaderSprite1

LoaderSprite1::LoaderSprite1(std::string url, std::string baseName, bool showProgress)
    : showProgress1(showProgress), initialUrl_(std::move(url)), baseName_(std::move(baseName)) {}

LoaderSprite1::~LoaderSprite1() = default;

void LoaderSprite1::setUrl(const std::string& url) {
    if (url.empty()) return;
    const std::string& root = GameConst::SWF_URL;
    // The root keeps its own letter case; the sheet name is lower-cased.
    const bool rooted = !root.empty() && url.compare(0, root.size(), root) == 0;
    // Example with a root of "Root/": "Root/Hero" becomes "Root/hero", and "Hero" becomes "hero",
    // to which the root is added below.
    const std::string name = rooted ? root + lower(url.substr(root.size())) : lower(url);
    // The first test matches a name that already has the root, the second one without it.
    if (name == _skinUrl || root + name == _skinUrl) return;
    start(rooted || (!root.empty() && name.find(root) != std::string::npos) ? name : root + name);
}

void LoaderSprite1::baseInit() {
    if (baseBitMap) addChild(baseBitMap);
}

void LoaderSprite1::start(const std::string& fullUrl) {
    _skinUrl = fullUrl;
    // A placeholder may be left from a load that has not finished; it goes before a new one is
    // made.
    if (baseBitMap && baseBitMap->parent()) baseBitMap->parent()->removeChild(baseBitMap);
    baseBitMap = placeholder(baseName_);
    if (baseBitMap) baseInit();
    auto clip = rt::make<rt::BitmapClip>();
    addChild(clip);
    // Set before the sheet is requested, because a cached sheet can complete during that call and
    // would otherwise be taken for an outdated one.
    current_ = clip;
    std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
    // A strong pointer here would make the clip own itself through its own listener and never be
    // freed.
    std::weak_ptr<rt::BitmapClip> weakClip = clip;
    clip->addEventListener(rt::Event::COMPLETE, [this, weak, weakClip](rt::Event&) {
        auto self = weak.lock();
        auto c = weakClip.lock();
        if (!self || !c) return;
        if (c != current_.lock()) {  // a later url took over
            if (c->parent() == this) removeChild(c);
            return;
        }
        // No labels means no usable sheet, so the hook is not called and the placeholder stays.
        if (c->labels().empty()) return;
        skinInit(c);
        if (baseBitMap && baseBitMap->parent()) baseBitMap->parent()->removeChild(baseBitMap);
        baseBitMap.reset();
    });
    BitmapClipCacher::instance().convertBitmapToRole(fullUrl, clip);
}
