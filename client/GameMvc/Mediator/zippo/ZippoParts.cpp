#include "GameMvc/Mediator/zippo/ZippoParts.h"

#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/bitmap/BitmapText.h"

namespace zippo {

std::array<int32_t, 6> stats(const ZippoVO& z) {
    return {z.mAttack, z.mDefense, z.tAttack, z.tDefense, z.sAttack, z.hp};
}

std::shared_ptr<rt::DisplayObject> child(const rt::DisplayObject& page, const std::string& name, const char* who) {
    return rt::skinPart(&page, name, who);
}

std::shared_ptr<rt::TextField> text(const rt::DisplayObject& page, const std::string& name, const char* who) {
    return std::dynamic_pointer_cast<rt::TextField>(child(page, name, who));
}

std::shared_ptr<ScrollBitmapText> powerNumber() {
    auto number = rt::make<ScrollBitmapText>(rt::getSkinClass("zippoSwf", "bitmapData").picture(), 20, 24, -5);
    number->setText("0");
    return number;
}

std::shared_ptr<rt::ClipPlayer> player(rt::DisplayObjectContainer& page, const std::string& name, double fps,
                                       const char* who) {
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(child(page, name, who));
    if (!clip) return nullptr;
    auto* parent = clip->parent();
    const int at = parent ? parent->getChildIndex(clip.get()) : -1;
    auto p = rt::make<rt::ClipPlayer>(clip);
    p->setName(name);
    p->setPosition(clip->x(), clip->y());
    clip->setPosition(0, 0);
    if (parent && at >= 0) parent->addChildAt(p, at);
    p->setFrameRate(fps);
    p->setPaused(true);
    return p;
}

}  // namespace zippo
