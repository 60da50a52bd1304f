#pragma once
// The picture view of nearly every board: shows one picture file by its
// url (built from GameConst::IMAGE_URL or SWF_URL) through its picture
// loader child.
//
// Writing the url it showed last does nothing; any other url releases the
// picture shown at once and loads the new one (an empty url just clears).
// A picture that fails is replaced by the fallback IMAGE_URL + "item/1.j",
// once per url given; when that fails too the view stays empty. With
// isCenterBottom (set before the first url) pictures sit with their bottom
// centre on the origin. With isAutoDispose the picture is released when the
// view leaves the stage and the url is forgotten, so that the same url
// given again loads again. It keeps no cache of its own.
#include <any>
#include <memory>
#include <string>

#include "rt/assets/PictureLoader.h"
#include "rt/display/Sprite.h"

class ImageComponent : public rt::Sprite {
public:
    static constexpr const char* FALLBACK = "item/1.j";

    ImageComponent();
    ~ImageComponent() override;

    // Public so that callers can put children below or above the picture.
    std::shared_ptr<rt::PictureLoader> loader;
    // Anything the caller attaches; not read here.
    std::any data;
    bool isCenterBottom = false;

    void setUrl(const std::string& url);
    const std::string& url() const { return url_; }
    bool isAutoDispose() const { return autoDispose_; }
    void setAutoDispose(bool on) { autoDispose_ = on; }

private:
    void release();
    void onLoaded();
    void onFailed();

    std::string url_;
    bool autoDispose_ = false;
    bool triedFallback_ = false;
    rt::ListenerScope listeners_;
};
