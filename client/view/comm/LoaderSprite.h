#pragma once
// Display containers that wait for an asset behind a placeholder (a private
// copy of the picture of the base loader, "commBase1" by default, when the
// queue holds it loaded) and then hand over to their subclass.
//
// LoaderSprite waits for a named loader of the asset queue (a picture or a
// skin library), with a percent text ("0%", then the progress cut to whole
// percents) while showProgress is on. A loader that has completed is handed
// over at once, without placeholder or text; the placeholder shows on the
// first load only. On completion skinInit() runs (the subclass reads
// loaderCore() there), then the placeholder goes. A loader that fails never
// completes: the placeholder and the last percent stay. A name the queue
// does not hold gives one diagnostic line and shows nothing more.
//
// LoaderSprite1 shows a role sprite sheet: every url given (lower-cased,
// the sheet root GameConst::SWF_URL put in front unless it is there) shows
// the placeholder again, then a new bitmap clip is filled by the sheet
// cache; skinInit(clip) runs when the clip has labels (a missing sheet
// leaves the placeholder), and the subclass decides where the clip goes and
// what becomes of an earlier one. Only the clip of the latest url is handed
// over: an earlier sheet that completes later (a cached sheet is served at
// once) is dropped. It shows no percent text.
//
// Make both with create<T>(...), which starts the first load once the
// object is complete, so that its hooks reach the subclass.
#include <memory>
#include <string>

#include "rt/core/EventDispatcher.h"
#include "rt/display/Bitmap.h"
#include "rt/display/LabelClip.h"
#include "rt/display/Sprite.h"

namespace rt {
class AssetLoader;
class TextField;
}  // namespace rt

class LoaderSprite : public rt::Sprite {
public:
    template <class T = LoaderSprite, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto sprite = std::make_shared<T>(std::forward<Args>(args)...);
        sprite->setUrl(sprite->initialUrl_);
        return sprite;
    }

    explicit LoaderSprite(std::string name = "", std::string baseName = "commBase1", bool showProgress = true);
    ~LoaderSprite() override;

    const std::string& url() const { return url_; }
    void setUrl(const std::string& name);
    bool showProgress() const { return showProgress_; }
    void setShowProgress(bool v) { showProgress_ = v; }

    const std::shared_ptr<rt::AssetLoader>& loaderCore() const { return loaderCore_; }
    const std::shared_ptr<rt::Bitmap>& baseBitMap() const { return baseBitMap_; }
    const std::shared_ptr<rt::TextField>& percentText() const { return percent_; }

protected:
    // Default: the placeholder as the last child.
    virtual void baseInit();
    // Default: nothing.
    virtual void skinInit() {}

private:
    void load();
    void showPercent(double progress);
    void completed();

    std::string initialUrl_;
    std::string url_;
    std::string baseName_;
    bool showProgress_;
    bool firstLoad_ = true;
    std::shared_ptr<rt::AssetLoader> loaderCore_;
    std::shared_ptr<rt::Bitmap> baseBitMap_;
    std::shared_ptr<rt::TextField> percent_;
    rt::ListenerScope listeners_;
};

class LoaderSprite1 : public rt::Sprite {
public:
    template <class T = LoaderSprite1, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto sprite = std::make_shared<T>(std::forward<Args>(args)...);
        if (!sprite->initialUrl_.empty()) sprite->start(sprite->initialUrl_);
        return sprite;
    }

    // A url given here is used as it is (subclasses pass the full path).
    explicit LoaderSprite1(std::string url = "", std::string baseName = "commBase1", bool showProgress = true);
    ~LoaderSprite1() override;

    // The sheet shown (public: the scenes read which sheets are in use).
    std::string _skinUrl;
    std::shared_ptr<rt::Bitmap> baseBitMap;
    bool showProgress1 = true;  // not read

    const std::string& url() const { return _skinUrl; }
    void setUrl(const std::string& url);

    virtual void pausedAnimation(bool paused) { (void)paused; }

protected:
    virtual void baseInit();
    // The filled clip; default: nothing.
    virtual void skinInit(const std::shared_ptr<rt::BitmapClip>& clip) { (void)clip; }

private:
    void start(const std::string& fullUrl);

    std::string initialUrl_;
    std::string baseName_;
    std::weak_ptr<rt::BitmapClip> current_;  // the clip of the latest url
};
