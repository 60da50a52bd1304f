#pragma once
// The shared art of the item cells, from the skin library "itemEffectSwf":
// backgrounds, quality borders, lock badges, countdown backgrounds and the
// selection frame, with pools of the effect clips item views put on their
// cells. The pictures exist once each and are shared by every cell of
// every board; the classes are taken once by setItemAssets().
//
// Effect clips are clip players at 12 frames per second that take no
// input; a pool per effect key hands out the clip given back last.
// Selection frames: four are made ahead; each plays "select" without end
// while it is on the display tree and pauses off it. Once those are handed
// out, a call gives a frame of nobody's stock that stays on its first
// frame.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/display/BitmapData.h"
#include "rt/display/LabelClip.h"
#include "rt/skin/SkinLibrary.h"

namespace rt {
class AssetLoader;
class DisplayObjectContainer;
}  // namespace rt

class Assets {
public:
    static constexpr const char* LIBRARY = "itemEffectSwf";
    static constexpr const char* ITEM_LEVEL4_EFFECT = "itemborderSuper4";
    static constexpr const char* ITEM_LEVEL4_MAX_EFFECT = "itemborderSuper9";
    static constexpr const char* ITEM_LEVEL5_EFFECT = "itemborderSuper5";
    static constexpr const char* ITEM_LEVEL5_MAX_EFFECT = "itemborderSuper10";
    static constexpr const char* START2MCS = "StarSkin";
    static constexpr int SELECT_STOCK = 4;
    static constexpr double EFFECT_FPS = 12;

    // ---- classes, taken by setItemAssets() once "itemEffectSwf" is loaded:
    // at once when it is, else when the load it asks for arrives
    static inline rt::SkinClass bgSkin, maxbgSkin;
    static inline rt::SkinClass borderSkin1, borderSkin2, borderSkin3, borderSkin4, borderSkin5;  // qualities 2 to 6
    static inline rt::SkinClass itemLockSkin, itemLockSkin1, itemCountdownSkin, itemCountdownSkin1;
    static void setItemAssets();
    static bool itemAssetsTaken();
    // Calls `fn` once when the classes are taken (a cell made before that
    // takes its art then); 0 when they are taken already (nothing is kept).
    static uint64_t whenItemAssets(std::function<void()> fn);
    static void cancelItemAssets(uint64_t id);
    // The "itemEffectSwf" loader; the first read starts its load.
    static std::shared_ptr<rt::AssetLoader> itemEffectloader();

    static Assets& getInstance();

    // Pictures of the classes, made on first read and shared.
    std::shared_ptr<rt::BitmapData> bgBitmapData();
    std::shared_ptr<rt::BitmapData> maxbgBitmapData();
    std::shared_ptr<rt::BitmapData> lockBgBitmapData();
    std::shared_ptr<rt::BitmapData> lockBgBitmapData1();
    std::shared_ptr<rt::BitmapData> countdownBgBitmapData();
    std::shared_ptr<rt::BitmapData> countdownBgBitmapData1();
    // The quality frame of general portraits for qualities 2 to 5 (the
    // quality borders "itemborder2" to "itemborder5"), made once; null for
    // any other quality or before the classes are taken.
    std::shared_ptr<rt::BitmapData> qualityFrameBitmapData(int32_t quality);

    std::shared_ptr<rt::ClipPlayer> getItemSelectEffect();
    // A clip of the class named by the key, playing "play" (a pooled one)
    // or all its frames (a new one) without end; null when the class is
    // missing.
    std::shared_ptr<rt::ClipPlayer> getItemEffect(const std::string& key);
    void returnItemEffect(const std::string& key, const std::shared_ptr<rt::ClipPlayer>& clip);
    // The item update and item add replies call it; it does nothing.
    void titleBarAddEffect(int type, rt::DisplayObjectContainer* parent) { (void)type, (void)parent; }

    size_t pooled(const std::string& key) const;
    static void reset();  // tests: classes, pictures, stock and pools forgotten

private:
    Assets() = default;
    std::shared_ptr<rt::BitmapData> pictureOf(const rt::SkinClass& cls, std::shared_ptr<rt::BitmapData>& slot);
    std::shared_ptr<rt::ClipPlayer> selectFrame();

    std::shared_ptr<rt::BitmapData> bg_, maxbg_, lock_, lock1_, countdown_, countdown1_;
    std::shared_ptr<rt::BitmapData> frames_[4];
    std::vector<std::shared_ptr<rt::ClipPlayer>> selectStock_;
    bool stockMade_ = false;
    std::map<std::string, std::vector<std::shared_ptr<rt::ClipPlayer>>> pools_;
};

// Effect pools of skin libraries named by their key: a new clip is the
// class "skin_" + key of the library loaded under the key, at 6 frames per
// second.
class GeneralAssets {
public:
    static GeneralAssets& getInstance();
    std::shared_ptr<rt::ClipPlayer> getItemEffect(const std::string& key);
    void returnItemEffect(const std::string& key, const std::shared_ptr<rt::ClipPlayer>& clip);
    size_t pooled(const std::string& key) const;
    static void reset();  // the pools forgotten

private:
    GeneralAssets() = default;
    std::map<std::string, std::vector<std::shared_ptr<rt::ClipPlayer>>> pools_;
};
