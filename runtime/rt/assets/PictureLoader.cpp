/*
 * Takes one picture from a URL to the display list: load() starts a fetcher, its completion runs
 * arrived(), and that decodes the bytes into a Bitmap child. Fetch errors and decode errors both
 * leave through failed(), so a listener has one event to watch. The Bitmap is made once and
 * reused, while each load gets its own fetcher.
 */
#include "rt/assets/PictureLoader.h"

#include "rt/assets/AssetLoader.h"
#include "rt/core/Timers.h"
#include "rt/http/UrlLoader.h"

namespace rt {

PictureLoader::PictureLoader() = default;

// Defined here because the header only forward-declares UrlLoader, and destroying the unique_ptr
// needs the complete type.
PictureLoader::~PictureLoader() = default;

bool PictureLoader::loading() const { return fetch_ && fetch_->loading(); }

void PictureLoader::load(const std::string& url) {
    unload();
    url_ = url;
    // A fresh fetcher per load: the old one may be the one dispatching.
    auto fetch = std::make_unique<UrlLoader>();
    fetch->addEventListener(Event::COMPLETE, [this](Event&) { arrived(); });
    fetch->addEventListener(ProgressEvent::PROGRESS, [this](Event& e) {
        if (auto* p = e.as<ProgressEvent>()) {
            ProgressEvent step(ProgressEvent::PROGRESS, p->bytesLoaded, p->bytesTotal);
            dispatchEvent(step);
        }
    });
    fetch->addEventListener(ErrorEvent::IO_ERROR, [this](Event& e) {
        auto* err = e.as<ErrorEvent>();
        // failed() still gets a text naming the URL, with id 0, if the event is not an ErrorEvent.
        failed(err ? err->text : "Error #2035: URL Not Found. URL: " + url_, err ? err->errorID : 0);
    });
    fetch->load(UrlRequest(url));
    if (fetch_) {
        // Dropped on a later turn, outside any dispatch of its own.
        std::shared_ptr<UrlLoader> old(fetch_.release());
        old->close();
        // The callback's copy of the pointer keeps the closed fetcher alive after this block ends.
        setTimeout([old] {}, 0);
    }
    fetch_ = std::move(fetch);
}

void PictureLoader::unload() {
    if (fetch_) fetch_->close();
    if (content_) {
        // The program may have moved the bitmap to another parent; it is then emptied but left
        // where it is.
        if (content_->parent() == this) removeChild(content_);
        content_->setBitmapData(nullptr);
    }
}

void PictureLoader::arrived() {
    // The decoded picture is what stays; the file's bytes go with this call.
    const std::vector<uint8_t> bytes = fetch_->takeData();
    auto picture = AssetLoader::decodeImage(bytes.data(), bytes.size());
    if (!picture) {
        failed("Error #2124: Loaded file is an unknown type. URL: " + url_, AssetLoader::ERROR_BAD_CONTENT);
        return;
    }
    // Kept across loads and unload(), so a pointer taken from content() goes on showing the
    // current picture.
    if (!content_) content_ = make<Bitmap>(nullptr, true);
    content_->setBitmapData(std::move(picture));
    content_->setPosition(0, 0);
    addChild(content_);
    // Raised last, so listeners find the picture already set and on display.
    dispatchEvent(Event::COMPLETE);
}

void PictureLoader::failed(const std::string& text, int id) {
    ErrorEvent e(ErrorEvent::IO_ERROR, text, id);
    dispatchEvent(e);
}

}  // namespace rt
