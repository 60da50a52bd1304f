/*
 * Helpers that turn parts of a skin page into typed objects and tell the first showing of a page
 * from later ones. The lookups all go through child, and text narrows its result with a dynamic
 * cast, so a child of the wrong type comes out as null just like a missing one.
 */
#include "GameMvc/Mediator/zippo/ZippoParts.h"

#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClipPlayerTool.h"
#include "tool/bitmap/BitmapText.h"

namespace zippo {

// The order must match STAT_NAMES, as the two pair up by index: index 2 is tAttack here and
// "attack1" there.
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
    auto p = ClipPlayerTool::inPlace(std::dynamic_pointer_cast<rt::MovieClip>(child(page, name, who)), name, fps);
    if (p) p->setPaused(true);
    return p;
}

std::shared_ptr<rt::DisplayObjectContainer> firstInit(ComponentBaseMediator& page,
                                                      const std::shared_ptr<rt::DisplayObject>& view) {
    // Read before init binds the view, since afterwards the first call could not be told from a
    // later one.
    const bool built = page.hasComponent();
    // The qualified name runs the base version even if the page overrides init, so a page's own
    // init can call firstInit without recursing.
    page.ComponentBaseMediator::init(view);
    if (built) return nullptr;
    return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(page.viewComponent());
}

}  // namespace zippo
