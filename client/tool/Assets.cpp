/*
 * Supplies item cells with shared pictures and reusable effect clips. setItemAssets() takes the
 * skin classes, at once or when the library's load completes, and then runs the callbacks left
 * with whenItemAssets(). Pictures are made from those classes on first read and cached in the
 * instance. Effect clips move between cells and per-key pools: a get takes one out or makes one, a
 * return pauses and detaches it.
 */
#include "tool/Assets.h"

#include <map>

#include "GameLogic/ClassReset.h"
#include "rt/assets/AssetLoader.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinRegistry.h"

namespace {

rt::TraceChannel poolTrace{"items.pools"};
bool classesTaken = false;
bool loaderAsked = false;
bool noLoaderTold = false;
rt::ListenerScope libraryWait;
// The calls waiting for the classes, by id (cells made before they came).
std::map<uint64_t, std::function<void()>> waiting;
// Starts at 1 because whenItemAssets() returns 0 for a call it did not keep. reset() leaves it
// running on, so an old id cannot cancel a newer call.
uint64_t nextWait = 1;

// A clip player over a new instance of the class, at `fps`, taking no input;
// null when the class is missing or no clip.
std::shared_ptr<rt::ClipPlayer> newPlayer(const std::string& library, const std::string& className, double fps) {
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(rt::createSkin(library, className));
    if (!clip) return nullptr;
    auto player = rt::make<rt::ClipPlayer>(clip);
    player->setName(className);
    player->setFrameRate(fps);
    player->setMouseEnabled(false);
    player->setMouseChildren(false);
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    return player;
}

std::shared_ptr<rt::ClipPlayer> takeLast(std::vector<std::shared_ptr<rt::ClipPlayer>>& pool) {
    if (pool.empty()) return nullptr;
    auto clip = std::move(pool.back());
    pool.pop_back();
    return clip;
}

// A clip must come back only once: the pool does not look for duplicates, and a clip held twice
// would be handed to two takers.
void park(std::vector<std::shared_ptr<rt::ClipPlayer>>& pool, const std::shared_ptr<rt::ClipPlayer>& clip) {
    clip->setPaused(true);
    if (auto* parent = clip->parent()) parent->removeChild(clip);
    pool.push_back(clip);
}

}  // namespace

void Assets::setItemAssets() {
    if (classesTaken) return;
    if (!rt::skinLibrary(LIBRARY)) {
        // Not loaded yet: the classes are taken when the load arrives.
        auto loader = itemEffectloader();
        if (!loader) {
            if (!noLoaderTold)
                rt::trace("Assets: no loader named", std::string(LIBRARY) + ";", "the item cells show no art");
            noLoaderTold = true;
            return;
        }
        // One listener is enough however many cells ask meanwhile. A loader that has already
        // completed falls through, and the classes are taken now.
        if (libraryWait.empty() && !loader->completed())
            libraryWait.listen(*loader, rt::Event::COMPLETE, [](rt::Event&) {
                libraryWait.clear();
                setItemAssets();
            });
        if (!loader->completed()) return;
    }
    // Set before the waiting calls run, so that one of them asking again returns at once instead
    // of taking the classes twice.
    classesTaken = true;
    libraryWait.clear();
    bgSkin = rt::getSkinClass(LIBRARY, "itemGridbg");
    maxbgSkin = rt::getSkinClass(LIBRARY, "itemMaxgridbg");
    borderSkin1 = rt::getSkinClass(LIBRARY, "itemborder2");
    borderSkin2 = rt::getSkinClass(LIBRARY, "itemborder3");
    borderSkin3 = rt::getSkinClass(LIBRARY, "itemborder4");
    borderSkin4 = rt::getSkinClass(LIBRARY, "itemborder5");
    borderSkin5 = rt::getSkinClass(LIBRARY, "itemborder6");
    itemLockSkin = rt::getSkinClass(LIBRARY, "itemLockSkin");
    itemLockSkin1 = rt::getSkinClass(LIBRARY, "itemLockSkin1");
    itemCountdownSkin = rt::getSkinClass(LIBRARY, "itemCountdownSkin");
    itemCountdownSkin1 = rt::getSkinClass(LIBRARY, "itemCountdownSkin1");
    // Moved out first, since a callback may change `waiting` while the loop runs. The ids rise, so
    // the calls run in the order they were left.
    auto calls = std::move(waiting);
    waiting.clear();
    for (auto& [id, fn] : calls) fn();
}

bool Assets::itemAssetsTaken() { return classesTaken; }

uint64_t Assets::whenItemAssets(std::function<void()> fn) {
    if (classesTaken || !fn) return 0;
    const uint64_t id = nextWait++;
    waiting.emplace(id, std::move(fn));
    return id;
}

void Assets::cancelItemAssets(uint64_t id) { waiting.erase(id); }

std::shared_ptr<rt::AssetLoader> Assets::itemEffectloader() {
    auto loader = rt::AssetQueue::get().findLoader(LIBRARY);
    // The flag is set only when a loader was found, so one registered later still gets its load.
    if (loader && !loaderAsked) {
        loaderAsked = true;
        loader->load();
    }
    return loader;
}

Assets& Assets::getInstance() {
    static Assets assets;
    return assets;
}

std::shared_ptr<rt::BitmapData> Assets::pictureOf(const rt::SkinClass& cls, std::shared_ptr<rt::BitmapData>& slot) {
    if (slot || !cls) return slot;
    if (cls.kind() == rt::SkinClassKind::Picture) {
        slot = cls.picture();
    } else if (auto view = cls.create()) {
        // A drawn class: its look at the origin, rendered once.
        const rt::Rect b = view->getBounds(view.get());
        if (b.width >= 1 && b.height >= 1) {
            // The size runs from the origin to the far edges, so art at x 3 with width 40 gives 43
            // pixels, its margin kept. Fractions are cut off, and what lies left of or above the
            // origin is not in the picture.
            slot = std::make_shared<rt::BitmapData>(int(b.x + b.width), int(b.y + b.height), true, 0);
            slot->draw(*view);
        }
    }
    return slot;
}

std::shared_ptr<rt::BitmapData> Assets::bgBitmapData() { return pictureOf(bgSkin, bg_); }
std::shared_ptr<rt::BitmapData> Assets::maxbgBitmapData() { return pictureOf(maxbgSkin, maxbg_); }
std::shared_ptr<rt::BitmapData> Assets::lockBgBitmapData() { return pictureOf(itemLockSkin, lock_); }
std::shared_ptr<rt::BitmapData> Assets::lockBgBitmapData1() { return pictureOf(itemLockSkin1, lock1_); }
std::shared_ptr<rt::BitmapData> Assets::countdownBgBitmapData() { return pictureOf(itemCountdownSkin, countdown_); }
std::shared_ptr<rt::BitmapData> Assets::countdownBgBitmapData1() { return pictureOf(itemCountdownSkin1, countdown1_); }

std::shared_ptr<rt::BitmapData> Assets::qualityFrameBitmapData(int32_t quality) {
    const rt::SkinClass* classes[] = {&borderSkin1, &borderSkin2, &borderSkin3, &borderSkin4};
    if (quality < 2 || quality > 5) return nullptr;
    // Quality 2 gives index 0 and borderSkin1, quality 5 gives index 3 and borderSkin4; the test
    // above keeps both arrays in range.
    const size_t i = size_t(quality - 2);
    return pictureOf(*classes[i], frames_[i]);
}

std::shared_ptr<rt::ClipPlayer> Assets::selectFrame() {
    auto frame = newPlayer(LIBRARY, "itemSelectSkin", EFFECT_FPS);
    if (frame) frame->setPaused(true);
    return frame;
}

std::shared_ptr<rt::ClipPlayer> Assets::getItemSelectEffect() {
    if (!stockMade_) {
        // Set even if the class is missing, so the stock is tried once; later calls then fall
        // through to selectFrame().
        stockMade_ = true;
        for (int i = 0; i < SELECT_STOCK; ++i) {
            auto frame = selectFrame();
            if (!frame) break;
            // A plain pointer, because a shared one held by the frame's own listener would keep
            // the frame alive for ever.
            rt::ClipPlayer* raw = frame.get();
            frame->addEventListener(rt::Event::ADDED, [raw](rt::Event& e) {
                if (e.target() != raw) return;
                raw->setPaused(false);
                raw->play("select", -1);
            });
            frame->addEventListener(rt::Event::REMOVED, [raw](rt::Event& e) {
                if (e.target() == raw) raw->setPaused(true);
            });
            selectStock_.push_back(std::move(frame));
        }
    }
    if (auto frame = takeLast(selectStock_)) {
        frame->setPaused(false);
        return frame;
    }
    return selectFrame();
}

std::shared_ptr<rt::ClipPlayer> Assets::getItemEffect(const std::string& key) {
    // A pooled clip was paused by park(), so it has to be released before it plays. The lookup
    // makes an empty pool for a new key.
    if (auto clip = takeLast(pools_[key])) {
        clip->setPaused(false);
        clip->play("play", -1);
        return clip;
    }
    auto clip = newPlayer(LIBRARY, key, EFFECT_FPS);
    if (clip) clip->play("", -1);
    return clip;
}

void Assets::returnItemEffect(const std::string& key, const std::shared_ptr<rt::ClipPlayer>& clip) {
    if (!clip) return;
    // The key has to be the one the clip was taken with: it is not compared with the clip, and the
    // next taker would get the wrong effect.
    auto& pool = pools_[key];
    park(pool, clip);
    poolTrace("Assets: pool", key, "holds", pool.size());
}

size_t Assets::pooled(const std::string& key) const {
    auto it = pools_.find(key);
    return it == pools_.end() ? 0 : it->second.size();
}

void Assets::reset() {
    classesTaken = false;
    loaderAsked = false;
    noLoaderTold = false;
    libraryWait.clear();
    waiting.clear();
    for (rt::SkinClass* c : {&bgSkin, &maxbgSkin, &borderSkin1, &borderSkin2, &borderSkin3, &borderSkin4, &borderSkin5,
                             &itemLockSkin, &itemLockSkin1, &itemCountdownSkin, &itemCountdownSkin1})
        *c = {};
    // Assigning a fresh object drops the pictures, stock and pools while references to the
    // instance stay valid. The classes are static members, hence the loop above.
    getInstance() = Assets();
}

GeneralAssets& GeneralAssets::getInstance() {
    static GeneralAssets assets;
    return assets;
}

std::shared_ptr<rt::ClipPlayer> GeneralAssets::getItemEffect(const std::string& key) {
    if (auto clip = takeLast(pools_[key])) {
        clip->setPaused(false);
        clip->play("play", -1);
        return clip;
    }
    // For the key "fire" this is the class "skin_fire" of the library "fire"; null when it is
    // missing or no clip.
    auto clip = newPlayer(key, "skin_" + key, 6);
    if (clip) clip->play("", -1);
    return clip;
}

void GeneralAssets::returnItemEffect(const std::string& key, const std::shared_ptr<rt::ClipPlayer>& clip) {
    if (clip) park(pools_[key], clip);
}

size_t GeneralAssets::pooled(const std::string& key) const {
    auto it = pools_.find(key);
    return it == pools_.end() ? 0 : it->second.size();
}

void GeneralAssets::reset() { getInstance().pools_.clear(); }

// The item classes, their pictures, the selection stock and the effect pools
// of the game's "itemEffectSwf".
GAME_CLASS_RESET(Assets, Game) { Assets::reset(); }
// The general effect pools.
GAME_CLASS_RESET(GeneralAssets, Game) { GeneralAssets::reset(); }
