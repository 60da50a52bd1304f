#include "tool/LogoTool.h"

#include "GameLogic/ClassReset.h"
#include "rt/display/Bitmap.h"
#include "rt/display/DisplayObject.h"

namespace {

void freePictures(rt::DisplayObject& obj) {
    if (auto* bmp = dynamic_cast<rt::Bitmap*>(&obj)) {
        if (bmp->bitmapData()) bmp->bitmapData()->dispose();
        bmp->setBitmapData(nullptr);
    }
    if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(&obj))
        for (const auto& child : c->children()) freePictures(*child);
}

}  // namespace

LogoTool& LogoTool::instance() {
    static LogoTool tool;
    return tool;
}

void LogoTool::show(std::shared_ptr<rt::DisplayObject> splash) { splash_ = std::move(splash); }

void LogoTool::hide() {
    if (!splash_) return;
    auto splash = std::move(splash_);
    freePictures(*splash);
    if (auto* parent = splash->parent()) parent->removeChild(splash.get());
}

// The launcher's splash.
GAME_CLASS_RESET(LogoTool, Program) { LogoTool::instance() = LogoTool{}; }
