/*
 * Loads packed sheet pictures one at a time, cuts them into frames on a timer and hands the shared
 * result to the clips that asked. A request is answered at once from frames_, joins the clips in
 * waiting_ for the same url, or is queued. From there startNext loads the picture, pictureDone
 * reads the frame table and starts the timer, cutOne cuts a frame per tick, and finish stores the
 * sheet, starts the next url and serves the clips. cutting_ names the one sheet in progress and is
 * empty when the cache is idle.
 */
#include "tool/bitmap/BitmapClipCacher.h"

#include <algorithm>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Settings.h"
#include "rt/core/Timers.h"
#include "rt/core/Trace.h"
#include "rt/display/BitmapData.h"
#include "rt/io/Files.h"
#include "tool/NumberText.h"
#include "tool/StringTool.h"

namespace {

constexpr const char* PICTURE = ".p";
constexpr const char* TABLE = ".css";

// One immutable sheet shared by the clips whose picture failed to load, so they get a valid sheet
// without frames or labels.
std::shared_ptr<const rt::BitmapClip::Sheet> emptySheet() {
    static const auto sheet = std::make_shared<const rt::BitmapClip::Sheet>();
    return sheet;
}

bool isAbsolutePath(const std::string& p) { return !p.empty() && p[0] == '/'; }

// Counts four bytes a pixel: a 64 x 96 frame takes 64 * 96 * 4 = 24576 bytes. Null frames count
// nothing.
size_t bytesOf(const rt::BitmapClip::Sheet& sheet) {
    size_t bytes = 0;
    for (const auto& f : sheet.frames)
        if (f) bytes += size_t(f->width()) * size_t(f->height()) * 4;
    return bytes;
}

}  // namespace

BitmapClipCacher& BitmapClipCacher::instance() {
    static BitmapClipCacher cache;
    return cache;
}

BitmapClipCacher::Table BitmapClipCacher::parseTable(const std::string& text) {
    Table t;
    // The text before the first at-sign holds the labels, the text up to a second one (or the end)
    // the frames. Without an at-sign the whole text is read as labels and the table has no frames.
    const size_t at = text.find('@');
    const std::string labels = text.substr(0, at);
    const std::string frames =
        at == std::string::npos ? std::string() : text.substr(at + 1, text.find('@', at + 1) - at - 1);
    for (const std::string& record : StringTool::split(labels, "|")) {
        const size_t comma = record.find(',');
        // A record without a comma has no frame number and is dropped; the others still count.
        if (record.empty() || comma == std::string::npos) continue;
        t.labels.push_back({record.substr(0, comma), NumberText::toInt(record.substr(comma + 1))});
    }
    if (frames.empty()) return t;
    for (const std::string& record : StringTool::split(frames, "|")) {
        if (int(t.rects.size()) == MAX_FRAMES) {
            rt::trace("BitmapClipCacher: a frame table holds more than", MAX_FRAMES, "frames; the rest is left out");
            break;
        }
        auto v = StringTool::split(record, ",");
        // Makes v[0] to v[5] exist whatever the record holds: "0,0,64,96" gains two empty fields
        // for the point, and fields past the sixth are dropped.
        v.resize(6);
        t.rects.push_back({double(NumberText::toInt(v[0])), double(NumberText::toInt(v[1])),
                           double(NumberText::toInt(v[2])), double(NumberText::toInt(v[3]))});
        // Each record adds one rectangle and one point, so both lists keep the same length and
        // index.
        t.points.push_back({NumberText::toReal(v[4]), NumberText::toReal(v[5])});
    }
    return t;
}

// With isConverLoaderList off, the url is taken as a path below the application folder and always
// has a location. With it on, only a file url that converts to a path, or a path starting with
// "/", is accepted; otherwise noLocation is set and the result is empty.
std::string BitmapClipCacher::fileOf(const std::string& url, const std::string& ext, bool* noLocation) {
    *noLocation = false;
    const std::string full = url + ext;
    if (!GameConst::isConverLoaderList) return rt::joinPath(rt::Folders::application(), full);
    if (rt::isFileUrl(full)) {
        if (auto path = rt::fileUrlToPath(full)) return *path;
    } else if (isAbsolutePath(full)) {
        return full;
    }
    *noLocation = true;
    return {};
}

void BitmapClipCacher::convertBitmapToRole(std::string url, const std::shared_ptr<rt::BitmapClip>& clip) {
    if (!clip) return;
    // Keys use forward slashes, so both spellings of a path share one sheet. disposeBitmapData
    // converts its urls the same way.
    std::replace(url.begin(), url.end(), '\\', '/');
    clip->setDisposeFramesOnDestroy(false);
    // Stamped on each request, cache hits included, because fitBudget orders sheets by this count.
    asked_[url] = ++requests_;
    // The url is already queued or being cut. The clip joins the waiting list, so the sheet is
    // loaded and cut once for all of them.
    if (auto w = waiting_.find(url); w != waiting_.end()) {
        w->second.push_back(clip);
        return;
    }
    if (auto f = frames_.find(url); f != frames_.end()) {
        serve(url, clip);
        return;
    }
    bool noLocation = false;
    const std::string picture = fileOf(url, PICTURE, &noLocation);
    if (noLocation) {
        rt::trace("BitmapClipCacher: the sheet", rt::shownPath(url),
                  "is no file location: the sheet root GameConst::SWF_URL", "is missing from it");
    }
    if (noLocation || !rt::fileExists(picture)) {
        clip->setSheet(nullptr);
        clip->dispatchEvent(rt::Event::COMPLETE);
        return;
    }
    waiting_[url].push_back(clip);
    queue_.push_back(url);
    // While another sheet is in progress the url just stays queued; finish calls startNext when
    // that one is done.
    if (!busy()) startNext();
}

void BitmapClipCacher::serve(const std::string& url, const std::shared_ptr<rt::BitmapClip>& clip) {
    auto it = frames_.find(url);
    clip->setSheet(it == frames_.end() ? nullptr : it->second);
    clip->setName(url + std::to_string(rt::getTimer()));
    clip->dispatchEvent(rt::Event::COMPLETE);
}

void BitmapClipCacher::startNext() {
    if (queue_.empty()) return;
    // The url stays at the front of the queue while it is worked on; finish removes it.
    cutting_ = queue_.front();
    cut_.clear();
    next_ = 0;
    picture_.reset();
    bool noLocation = false;
    const std::string path = fileOf(cutting_, PICTURE, &noLocation);
    loader_ = rt::AssetQueue::get().create(rt::AssetKind::Image, cutting_, rt::pathToFileUrl(path));
    const uint64_t generation = ++generation_;
    const std::string url = cutting_;
    // The callback carries the generation it was created under. reset raises the counter, so a
    // load finishing after a reset finds a different number and does nothing.
    loader_->whenDone([this, generation, url](rt::AssetItem&) {
        if (generation == generation_) pictureDone(url);
    });
    loader_->load();
}

void BitmapClipCacher::pictureDone(const std::string& url) {
    picture_ = loader_ && loader_->completed() ? loader_->bitmapData() : nullptr;
    if (!picture_) {
        rt::trace("BitmapClipCacher: the picture of", rt::shownPath(url),
                  "cannot be loaded:", loader_ ? loader_->errorText() : "");
        // A failed load also goes through finish, which completes the waiting clips and moves the
        // queue on.
        finish(nullptr);
        return;
    }
    Known& known = known_[url];
    // The table is parsed once per url and kept when the frames are dropped. A missing file counts
    // as read too, with an empty table.
    if (!known.read) {
        bool noLocation = false;
        auto text = rt::readTextFile(fileOf(url, TABLE, &noLocation));
        if (!text) rt::trace("BitmapClipCacher: no frame table", rt::shownPath(url + TABLE));
        known.table = parseTable(text ? *text : std::string());
        known.read = true;
    }
    timer_ = std::make_unique<rt::Timer>(CUT_TICK_MS);
    timer_->addEventListener(rt::TimerEvent::TIMER, [this](rt::Event&) { cutOne(); });
    timer_->start();
}

// Does one step per timer tick: it cuts the next frame or, once none is left, builds the sheet. A
// table of 3 frames takes four ticks, and an empty table finishes on the first.
void BitmapClipCacher::cutOne() {
    const Table& table = known_[cutting_].table;
    if (next_ < table.rects.size()) {
        // next_ moves on before the size check, so a rejected frame is not tried again and the
        // trace below counts frames from 1.
        const rt::Rect& r = table.rects[next_++];
        const int w = int(r.width), h = int(r.height);
        if (w < 1 || h < 1 || w > MAX_FRAME_SIDE || h > MAX_FRAME_SIDE) {
            if (w > MAX_FRAME_SIDE || h > MAX_FRAME_SIDE)
                rt::trace("BitmapClipCacher: frame", next_, "of", cutting_, "is too large; left empty");
            // The placeholder keeps the frame's position. Skipping it would shift later frames
            // against their points and the frame numbers in the labels.
            cut_.push_back(std::make_shared<rt::BitmapData>(1, 1, true, 0));
            return;
        }
        auto frame = std::make_shared<rt::BitmapData>(w, h, true, 0);
        frame->copyPixels(*picture_, r, {0, 0});
        cut_.push_back(std::move(frame));
        return;
    }
    auto sheet = std::make_shared<rt::BitmapClip::Sheet>();
    sheet->frames = std::move(cut_);
    sheet->labels = table.labels;
    sheet->points = table.points;
    finish(std::move(sheet));
}

void BitmapClipCacher::finish(std::shared_ptr<const rt::BitmapClip::Sheet> sheet) {
    // A copy is needed because cutting_ is cleared below while the url is still used.
    const std::string url = cutting_;
    if (timer_) timer_->stop();
    timer_.reset();
    if (sheet) {
        frames_[url] = sheet;
        // Runs after the new sheet is stored, so its size counts toward the budget, and passes its
        // url so that it is not dropped itself.
        fitBudget(url);
    }
    // The list is taken out of the map before any clip is served, so a listener that asks for the
    // same url again does not change the list being walked.
    std::vector<std::weak_ptr<rt::BitmapClip>> clients = std::move(waiting_[url]);
    waiting_.erase(url);
    picture_.reset();
    if (loader_) {
        loader_->unload();
        rt::AssetQueue::get().remove(loader_->name());
    }
    loader_.reset();
    cut_.clear();
    cutting_.clear();
    if (!queue_.empty() && queue_.front() == url) queue_.pop_front();
    else std::erase(queue_, url);
    // The state of the finished sheet is cleared by now, so the next load can set cutting_,
    // loader_ and picture_ afresh.
    startNext();
    // Clips are served last: their listeners may ask for sheets again.
    for (auto& weak : clients) {
        // Waiting clips are held weakly: one that was destroyed during the load is skipped.
        auto clip = weak.lock();
        if (!clip) continue;
        if (sheet) {
            serve(url, clip);
        } else {
            clip->setSheet(emptySheet());
            clip->dispatchEvent(rt::Event::COMPLETE);
        }
    }
}

void BitmapClipCacher::fitBudget(const std::string& kept) {
    const long long mb =
        std::clamp<long long>(rt::Settings::get().integer("sheet.cacheMB", DEFAULT_BUDGET_MB), 1, 4096);
    // Megabytes to bytes: the default 32 becomes 33554432, room for 1365 frames of 64 x 96.
    const size_t budget = size_t(mb) << 20;
    size_t held = cachedBytes();
    if (held <= budget) return;
    std::vector<std::pair<uint64_t, std::string>> idle;  // (last asked, url) of the sheets no clip shows
    // A use count of 1 means that only frames_ holds the sheet. Anything higher means it is in use
    // elsewhere, and it is passed over even if the total then stays above the budget.
    for (const auto& [url, sheet] : frames_)
        if (url != kept && sheet.use_count() == 1) idle.emplace_back(asked_[url], url);
    // Pairs sort by request count first, so the sheet asked for longest ago leads.
    std::sort(idle.begin(), idle.end());
    for (const auto& [asked, url] : idle) {
        if (held <= budget) break;
        auto it = frames_.find(url);
        // Must come before the erase, which ends the iterator and the map's hold on the sheet.
        held -= bytesOf(*it->second);
        frames_.erase(it);
        asked_.erase(url);
    }
}

void BitmapClipCacher::disposeBitmapData(const std::vector<std::string>& urls) {
    for (std::string url : urls) {
        std::replace(url.begin(), url.end(), '\\', '/');
        auto it = frames_.find(url);
        if (it == frames_.end()) continue;
        // Disposes the bitmaps themselves, whoever still holds the sheet, unlike fitBudget, which
        // only lets go of sheets nobody else holds. The table in known_ stays.
        for (auto& f : it->second->frames)
            if (f) f->dispose();
        frames_.erase(it);
        asked_.erase(url);
    }
}

void BitmapClipCacher::disposeBitmapDataByIds(bool wordBoss, bool) {
    std::vector<int> ids = {1050, 1045};
    if (!wordBoss)
        ids.insert(ids.end(),
                   {1122, 1022, 1102, 1009, 1054, 1065, 1114, 1081, 1084, 1085, 1086, 1089, 1090, 1095, 1031});
    std::vector<std::string> urls;
    for (int id : ids) urls.push_back(GameConst::SWF_URL + "lf_" + std::to_string(id));
    disposeBitmapData(urls);
}

// Looks the key up as given, so the url must already use forward slashes.
bool BitmapClipCacher::cached(const std::string& url) const { return frames_.count(url) > 0; }

size_t BitmapClipCacher::cachedBytes() const {
    size_t bytes = 0;
    for (const auto& entry : frames_) bytes += bytesOf(*entry.second);
    return bytes;
}

void BitmapClipCacher::reset() {
    if (timer_) timer_->stop();
    timer_.reset();
    // Makes the callback of a load still under way fail its generation check.
    ++generation_;
    if (loader_) rt::AssetQueue::get().remove(loader_->name());
    loader_.reset();
    frames_.clear();
    known_.clear();
    asked_.clear();
    requests_ = 0;
    waiting_.clear();
    queue_.clear();
    cutting_.clear();
    picture_.reset();
    cut_.clear();
    next_ = 0;
}

// The cut frames of every sheet, the loads and the cutting under way.
GAME_CLASS_RESET(BitmapClipCacher, Game) { BitmapClipCacher::instance().reset(); }
