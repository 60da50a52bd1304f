#pragma once
// The background pictures of the walkable scenes (the city, the fields,
// the dungeon rooms): one picture loader at a time in the loader group
// "scene", and the scene clip built over the loaded picture.
//
// Names and addresses, for a picture number id:
//   kind "cityScene"   loader "scenebg" + id, GameConst::CITY_URL + "scenebg" + id + ".j"
//   any other kind     loader "fieldbg" + id, GameConst::FIELD_URL + "fieldbg" + id + ".j"
// Rooms ask for the field kind with their picture number.
//
// Asking for the background that was asked for last gives its loader back
// (loaded, loading or not started); asking for another one unloads the
// previous loader and takes it out of the group and the queue. The caller
// loads the loader and builds the clip once it has completed.
//
// The scene clip: the picture as the bitmap "center" over the walk mask
// "clogMC", a bitmap of the picture's size that is transparent except one
// opaque black band from x 30 to width - 30 and from y 240 to 480 (upper
// ends excluded; a picture lower than 480 ends the band at its bottom). A
// point is walkable where the mask's alpha is above 0. The mask lies
// behind the opaque picture and is never drawn (it is hidden). A loader
// without pixels (its load failed) gives a plain ground picture of 800 x
// 480 in place of the picture, with one diagnostic line, so the scene
// still shows where to walk.
#include <cstdint>
#include <memory>
#include <string>

namespace rt {
class AssetLoader;
class BitmapData;
class Sprite;
}  // namespace rt

class SceneTool {
public:
    static constexpr const char* CITY_SCENE = "cityScene";
    static constexpr const char* FIELD_SCENE = "fieldScene";
    static constexpr const char* SCENE_GROUP = "scene";
    static constexpr const char* PICTURE = "center";
    static constexpr const char* WALK_MASK = "clogMC";
    // The walkable band of the mask.
    static constexpr int MASK_SIDE = 30;
    static constexpr int MASK_TOP = 240;
    static constexpr int MASK_BOTTOM = 480;
    // The stand-in picture of a background that could not be loaded.
    static constexpr int FALLBACK_WIDTH = 800;
    static constexpr int FALLBACK_HEIGHT = 480;

    static SceneTool& instance();

    // The loader of that background, made when needed (see above).
    std::shared_ptr<rt::AssetLoader> getSceneImgLoader(const std::string& kind, uint32_t id);
    // A new scene clip over the loader asked for last; the arguments do not
    // choose it. Null only when no loader was ever asked for.
    std::shared_ptr<rt::Sprite> addsceneImgToBg(const std::string& kind, uint32_t id);

    static std::string loaderName(const std::string& kind, uint32_t id);
    static std::string address(const std::string& kind, uint32_t id);
    // The walk mask of a picture of that size.
    static std::shared_ptr<rt::BitmapData> walkMask(int width, int height);
    // Where a tutorial figure's sheet lies below the sheet root: a name
    // holding "guide" under "guide/", else one holding "NPC_" lower-cased
    // under "npc/", else one holding "ms_" under "mount/" + the text after
    // its last "_" + "/", else the name itself. The figure lower-cases the
    // whole path when it loads it.
    static std::string guideFigurePath(const std::string& name);
    // The name of the loader asked for last ("" at first).
    const std::string& lastLoaderName() const { return lastName_; }

    // Forgets the loader (class reset; the queue is reset with the game).
    void reset() { lastName_.clear(); }

private:
    SceneTool() = default;
    std::string lastName_;
};
