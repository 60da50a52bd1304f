#pragma once
// The role sprite sheet cache. A sheet is two files under one base url
// (the url without extension is the sheet's key): url + ".p", the packed
// picture of every frame, and url + ".css", the frame table:
//
//   stand,1|run,5@0,0,64,96,32,90|64,0,64,96,32,90|...
//
// labels ("name,first frame" records split by "|") before the at-sign, then
// one record per frame: x, y, width, height in pixels of the picture
// (fractions cut toward zero) and the registration point px, py.
//
// The first request of a url queues it; sheets are loaded one at a time
// and cut one frame per 20 ms tick, so that many figures entering a scene
// never stall the display. On the tick after the last frame every clip that
// waits for the url gets the same shared frames, labels and points (in
// request order) and raises "complete"; later requests are served during
// the call. Frames stay cached until disposeBitmapData, or until the frames
// cached pass `sheet.cacheMB` MB (default 32, 1 to 4096) as a sheet is cut:
// then the sheets no clip shows go, the least recently asked for first,
// until the rest fit (a sheet some clip shows always stays). Labels, points
// and rectangles stay for the run, so a sheet cut again skips its frame
// table.
//
// A clip always completes: at once with nothing in it when the picture file
// does not exist (nothing is cached; a later request looks again), and with
// nothing in it when the picture cannot be loaded or read. Callers attach
// their "complete" listener before the call and treat a clip without
// labels as a missing sheet. A frame table that is missing or broken gives
// a sheet without labels or frames; a frame without area becomes a 1 x 1
// transparent frame; at most MAX_FRAMES frames of at most MAX_FRAME_SIDE
// pixels a side are cut.
//
// Frames are shared and belong to the cache: the clips it fills are told
// not to free them. Free a sheet only after every clip showing it is gone.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/display/Geometry.h"
#include "rt/display/LabelClip.h"

namespace rt {
class AssetLoader;
class BitmapData;
class Timer;
}  // namespace rt

class BitmapClipCacher {
public:
    static constexpr double CUT_TICK_MS = 20;
    static constexpr int MAX_FRAMES = 4096;
    static constexpr int MAX_FRAME_SIDE = 2048;
    static constexpr long long DEFAULT_BUDGET_MB = 32;

    static BitmapClipCacher& instance();

    void convertBitmapToRole(std::string url, const std::shared_ptr<rt::BitmapClip>& clip);
    // Frees the frame bitmaps of each cached url (a url being cut is left).
    void disposeBitmapData(const std::vector<std::string>& urls);
    // Frees the sheets GameConst::SWF_URL + "lf_" + id of ids 1050 and 1045,
    // and, unless the world-boss fight runs (`wordBoss`), fifteen more.
    // The second flag has no effect.
    void disposeBitmapDataByIds(bool wordBoss = true, bool corpsBoos = true);

    struct Table {
        std::vector<rt::FrameLabel> labels;
        std::vector<rt::Rect> rects;
        std::vector<rt::Point> points;
    };
    // Reads a frame table text (see above).
    static Table parseTable(const std::string& text);

    // ---- state, for tests and for the scenes that look
    bool cached(const std::string& url) const;
    size_t cachedBytes() const;  // the pixels of the cached frames
    bool busy() const { return !cutting_.empty(); }
    size_t queued() const { return queue_.size(); }
    void reset();  // tests: forgets everything

private:
    BitmapClipCacher() = default;
    struct Known {
        Table table;
        bool read = false;
    };
    // The file location of url + ext, or nothing when the url names none.
    static std::string fileOf(const std::string& url, const std::string& ext, bool* noLocation);
    void serve(const std::string& url, const std::shared_ptr<rt::BitmapClip>& clip);
    void startNext();
    void pictureDone(const std::string& url);
    void cutOne();
    void finish(std::shared_ptr<const rt::BitmapClip::Sheet> sheet);
    // Drops sheets no clip shows, least recently asked for first, while the
    // frames pass the budget; `kept` stays.
    void fitBudget(const std::string& kept);

    std::map<std::string, std::shared_ptr<const rt::BitmapClip::Sheet>> frames_;
    std::map<std::string, Known> known_;
    std::map<std::string, uint64_t> asked_;  // when each url was last asked for (a count of requests)
    uint64_t requests_ = 0;
    std::map<std::string, std::vector<std::weak_ptr<rt::BitmapClip>>> waiting_;
    std::deque<std::string> queue_;

    // The sheet being loaded or cut.
    std::string cutting_;
    std::shared_ptr<rt::AssetLoader> loader_;
    std::shared_ptr<rt::BitmapData> picture_;
    std::vector<std::shared_ptr<rt::BitmapData>> cut_;
    size_t next_ = 0;
    std::unique_ptr<rt::Timer> timer_;
    uint64_t generation_ = 0;  // ends the callbacks of a reset load
};
