/*
 * Each new url releases the old picture, then loads through the one child loader, whose events
 * lead to placing the picture or to the fallback. url_ keeps the url asked for even while the
 * fallback shows.
 */
#include "view/comm/ImageComponent.h"

#include "GameLogic/GameConst/GameConst.h"

ImageComponent::ImageComponent() : loader(rt::make<rt::PictureLoader>()) {
    addChild(loader);
    listeners_.listen(*loader, rt::Event::COMPLETE, [this](rt::Event&) { onLoaded(); });
    listeners_.listen(*loader, rt::ErrorEvent::IO_ERROR, [this](rt::Event&) { onFailed(); });
    listeners_.listen(*this, rt::Event::REMOVED_FROM_STAGE, [this](rt::Event& e) {
        // The target test ignores a removal reported for a child.
        if (autoDispose_ && e.target() == this) {
            release();
            url_.clear();
        }
    });
}

ImageComponent::~ImageComponent() = default;

void ImageComponent::release() {
    if (auto& content = loader->content())
        if (auto pixels = content->bitmapData()) pixels->dispose();
    loader->unload();
}

void ImageComponent::setUrl(const std::string& url) {
    if (url == url_) return;
    release();
    triedFallback_ = false;
    if (!url.empty()) loader->load(url);
    url_ = url;
}

void ImageComponent::onLoaded() {
    auto& content = loader->content();
    if (!isCenterBottom || !content) return;
    // An 80 x 100 picture goes to (-40, -100).
    content->setPosition(-content->DisplayObject::width() / 2, -content->DisplayObject::height());
}

void ImageComponent::onFailed() {
    // Ends the chain when the fallback itself fails.
    if (triedFallback_) return;
    triedFallback_ = true;
    loader->load(GameConst::IMAGE_URL + FALLBACK);
}
