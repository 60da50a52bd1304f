#pragma once
// The launcher's splash: pictures shown one after the other, each on a
// background colour, for `time` milliseconds counted from the moment the
// picture has loaded. The number of colours decides how many pictures show;
// paths and colours are consumed from the front. When the colours are used
// up the callback runs once and the last picture stays on the screen
// (without its background) until hide().
//
// The bitmap takes its scale from the first picture: long side / picture
// width, kept for the later ones; each picture is centred on the screen
// (the device's long and short side, measured when the splash reaches the
// stage). A picture that cannot be loaded is skipped at once, with a
// diagnostic, so the splash never waits for ever.
//
// One splash for the run (`instance()`); `Main` calls hide() as the last
// step of its set-up.
//
// With the setting "splash.cacheFolder" (the game sets it to a folder of
// the storage folder) a local picture is decoded once: later starts read
// its decoded copy from that folder (rt::PictureCache) at once instead of
// decoding the file.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"
#include "rt/display/Geometry.h"
#include "rt/display/Sprite.h"

namespace rt {
class AssetLoader;
class Bitmap;
}  // namespace rt

class LogoTool : public rt::Sprite {
public:
    static constexpr const char* CACHE_SETTING = "splash.cacheFolder";

    static LogoTool& instance();
    // Ends and forgets the splash; the next instance() is a new one (tests).
    static void reset();

    LogoTool();
    ~LogoTool() override;

    // Stores the values, adds the bitmap, and starts when on the stage.
    void init(std::vector<std::string> paths, int time, std::function<void()> callBackFunction,
              std::vector<uint32_t> colors);
    // Shows the next picture, or calls back when no colour is left.
    void loaderImg();
    // Frees the pixels of the picture shown, unloads its loader and takes
    // the splash off the display. Before the start it only takes it off.
    void hide();
    // Measures gameSize from the stage (the larger side as width).
    void getScreenSize();

    const rt::Point& gameSize() const { return gameSize_; }
    const std::shared_ptr<rt::Bitmap>& bitmap() const { return bitmap_; }
    int time() const { return time_; }
    bool started() const { return started_; }
    bool done() const { return done_; }

protected:
    void onAddedToStage() override;

private:
    void loaded();
    void failed();
    void show(const std::shared_ptr<rt::BitmapData>& picture);
    // The picture from its decoded copy; null when no cache folder is set,
    // the picture is not a local file or cannot be had so.
    std::shared_ptr<rt::BitmapData> decodedCopy() const;
    void stopInterval();

    std::vector<std::string> paths_;
    std::vector<uint32_t> colors_;
    int time_ = 0;
    std::function<void()> callBackFunction_;
    std::shared_ptr<rt::AssetLoader> loader_;
    rt::ListenerScope loaderListeners_;
    std::shared_ptr<rt::Bitmap> bitmap_;
    rt::TimerScope interval_;
    rt::Point gameSize_;
    bool initialised_ = false;
    bool started_ = false;
    bool done_ = false;
};
