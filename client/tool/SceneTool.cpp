/*
 * Swaps the single background loader and builds the scene clip from its pixels. Both steps meet in
 * lastName_: getSceneImgLoader records the name, and addsceneImgToBg looks the loader up by it.
 * The caller must therefore ask for the loader, wait for it to complete and then build; a clip
 * built earlier gets the plain ground. The walk mask is derived from the size of the picture
 * actually used.
 */
#include "tool/SceneTool.h"

#include <algorithm>
#include <cctype>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "rt/assets/AssetLoader.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Trace.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"

namespace {

// The ground of a background that could not be loaded: dark earth with a
// lighter walkable band, so the scene still shows where to walk.
std::shared_ptr<rt::BitmapData> fallbackPicture() {
    auto picture =
        std::make_shared<rt::BitmapData>(SceneTool::FALLBACK_WIDTH, SceneTool::FALLBACK_HEIGHT, false, 0xff3a4048);
    // The lighter band spans the full 800 pixels, while the walk mask leaves out 30 at each side.
    picture->fillRect({0, double(SceneTool::MASK_TOP), double(SceneTool::FALLBACK_WIDTH),
                       double(SceneTool::MASK_BOTTOM - SceneTool::MASK_TOP)},
                      0xff6a6450);
    return picture;
}

}  // namespace

GAME_CLASS_RESET(SceneTool, Game) { SceneTool::instance().reset(); }

SceneTool& SceneTool::instance() {
    static SceneTool tool;
    return tool;
}

std::string SceneTool::loaderName(const std::string& kind, uint32_t id) {
    // The two prefixes keep city 12 and field 12 apart, so comparing names is enough to tell
    // whether the same background is wanted.
    return (kind == CITY_SCENE ? "scenebg" : "fieldbg") + std::to_string(id);
}

std::string SceneTool::address(const std::string& kind, uint32_t id) {
    return (kind == CITY_SCENE ? GameConst::CITY_URL : GameConst::FIELD_URL) + loaderName(kind, id) + ".j";
}

std::shared_ptr<rt::AssetLoader> SceneTool::getSceneImgLoader(const std::string& kind, uint32_t id) {
    auto& queue = rt::AssetQueue::get();
    auto group = queue.group(SCENE_GROUP);
    const std::string name = loaderName(kind, id);
    // Empty at first and after reset; then there is no previous loader to reuse or release.
    if (!lastName_.empty()) {
        auto previous = queue.findLoader(lastName_);
        // A loader of the same name that is no longer in the scene group is not reused; it is
        // released below and made anew.
        if (previous && lastName_ == name && group->contains(*previous)) return previous;
        if (previous) {
            previous->unload();
            group->remove(previous);
            // Frees the name before create below, which may register the same one again.
            queue.remove(lastName_);
        }
    }
    auto loader = queue.create(rt::AssetKind::Image, name, address(kind, id));
    lastName_ = name;
    group->add(loader);
    return loader;
}

std::shared_ptr<rt::Sprite> SceneTool::addsceneImgToBg(const std::string& kind, uint32_t id) {
    (void)kind, (void)id;
    if (lastName_.empty()) return nullptr;
    auto loader = rt::AssetQueue::get().findLoader(lastName_);
    // A missing loader, an unfinished or failed load and a picture without area all end in the
    // fallback, so the size used below is above zero.
    std::shared_ptr<rt::BitmapData> pixels = loader && loader->completed() ? loader->bitmapData() : nullptr;
    if (!pixels || pixels->width() <= 0 || pixels->height() <= 0) {
        rt::trace("SceneTool: the background", lastName_, "has no picture; a plain ground stands in");
        pixels = fallbackPicture();
    }
    auto clip = rt::make<rt::Sprite>();
    auto picture = rt::make<rt::Bitmap>(pixels);
    picture->setName(PICTURE);
    // Sized from the pixels chosen above, so the fallback gets a matching mask: 800 x 480 with a
    // band 740 wide and 240 high.
    auto mask = rt::make<rt::Bitmap>(walkMask(pixels->width(), pixels->height()));
    mask->setName(WALK_MASK);
    mask->setVisible(false);
    clip->addChild(mask);
    clip->addChild(picture);
    return clip;
}

std::shared_ptr<rt::BitmapData> SceneTool::walkMask(int width, int height) {
    // At least one pixel each way, so a size of 0 still gives a valid, fully transparent mask.
    auto mask = std::make_shared<rt::BitmapData>(std::max(width, 1), std::max(height, 1), true, 0);
    const int right = width - MASK_SIDE, bottom = std::min(height, MASK_BOTTOM);
    // A picture of 1000 x 400 gets a band from x 30 to 970 and y 240 to 400. One at most 60 wide
    // or 240 high gets none, so nothing in it is walkable.
    if (right > MASK_SIDE && bottom > MASK_TOP)
        mask->fillRect({double(MASK_SIDE), double(MASK_TOP), double(right - MASK_SIDE), double(bottom - MASK_TOP)},
                       0xff000000);
    return mask;
}

std::string SceneTool::guideFigurePath(const std::string& name) {
    // The order of the tests decides for names that match more than one: a name holding both
    // "guide" and "NPC_" goes under "guide/" and keeps its case.
    if (name.find("guide") != std::string::npos) return "guide/" + name;
    if (name.find("NPC_") != std::string::npos) {
        std::string lower = name;
        // The unsigned char parameter matters: tolower is undefined for the negative values a
        // plain char may hold.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        return "npc/" + lower;
    }
    // For example "ms_horse_12" gives "mount/12/ms_horse_12". The match on "ms_" guarantees that
    // rfind finds an underscore.
    if (name.find("ms_") != std::string::npos) return "mount/" + name.substr(name.rfind('_') + 1) + "/" + name;
    return name;
}
