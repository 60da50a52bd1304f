#pragma once
// Preloads role sprite sheets behind a cover that swallows every touch: the
// tutorial's preload step makes the sheets of the figures its guide brings
// into a scene ready in the sheet cache (BitmapClipCacher) before they show.
//
// load covers the stage with a white rectangle of the device's screen size
// (IosTool::gameSize, device pixels) at opacity 0.001 above everything,
// fills one clip per address through the cache, taking the addresses from
// the end of the list one after another, then takes the cover away and
// calls the callback once. An instance that is loading refuses another
// load with one diagnostic line (the tutorial makes a fresh one each time).
//
// The cache reports every sheet, also a missing or broken one; a sheet
// that has not reported within `guide.preloadSheetMs` milliseconds
// (default 10000; 0 waits for ever) is given up with one diagnostic line
// and the preload goes on with the next, so the cover never stays.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"

namespace rt {
class BitmapClip;
class Sprite;
}  // namespace rt

class RolePrestrainTool : public std::enable_shared_from_this<RolePrestrainTool> {
public:
    static constexpr const char* BUSY_ERROR = "哥哥你不能这么干,正在加载资源 等加载完了再来行不行!";
    static constexpr double COVER_ALPHA = 0.001;
    static constexpr int64_t DEFAULT_SHEET_MS = 10000;

    // A fresh tool (it keeps itself alive while it loads).
    static std::shared_ptr<RolePrestrainTool> create() {
        return std::shared_ptr<RolePrestrainTool>(new RolePrestrainTool());
    }
    ~RolePrestrainTool();

    // Starts the preload; false (with a diagnostic line) while this instance
    // is loading.
    bool load(std::vector<std::string> addresses, std::function<void()> callback);
    bool loading() const { return loading_; }
    // The cover while loading, else null.
    const std::shared_ptr<rt::Sprite>& cover() const { return cover_; }

private:
    RolePrestrainTool() = default;
    void next();
    void sheetDone();
    void finish();

    std::vector<std::string> urls_;
    std::function<void()> callback_;
    std::shared_ptr<rt::Sprite> cover_;
    std::shared_ptr<rt::BitmapClip> clip_;
    std::string current_;
    bool loading_ = false;
    rt::TimerScope sheetTimer_;
    rt::ListenerScope listeners_;
};
