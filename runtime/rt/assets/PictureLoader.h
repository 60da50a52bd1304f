#pragma once
// A display container that loads one picture by URL (a local path, a
// "file:" URL or http(s)) and shows it as its Bitmap child. Like the asset
// loader it decodes anything SDL2_image reads, whatever the file's name
// ends with. It raises "complete" when the picture shows and "ioError"
// (ErrorEvent) when it cannot be fetched or read, always on a later turn of
// the loop; "progress" (ProgressEvent, the fetch's byte counts) while it
// arrives. A new load drops the one running; unload() drops the picture.
// It keeps no cache: every load reads its file again.
#include <memory>
#include <string>

#include "rt/display/Bitmap.h"
#include "rt/display/Sprite.h"

namespace rt {

class UrlLoader;

class PictureLoader : public Sprite {
public:
    PictureLoader();
    ~PictureLoader() override;

    void load(const std::string& url);
    // Stops a running load and drops the picture (nothing shows).
    void unload();
    bool loading() const;
    const std::string& url() const { return url_; }
    // The bitmap showing the picture; null before the first picture.
    const std::shared_ptr<Bitmap>& content() const { return content_; }

private:
    void arrived();
    void failed(const std::string& text, int id);

    std::unique_ptr<UrlLoader> fetch_;
    std::shared_ptr<Bitmap> content_;
    std::string url_;
};

}  // namespace rt
