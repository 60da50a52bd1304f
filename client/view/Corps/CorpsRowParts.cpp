/*
 * Gives list rows their skin and turns a plain click on a row into an event that names the row's
 * kind.
 */
#include "view/Corps/CorpsRowParts.h"

#include "rt/core/Event.h"
#include "rt/skin/SkinRegistry.h"

namespace corpsrows {

std::shared_ptr<rt::Sprite> addSkin(rt::Sprite& row, const char* library, const char* skinClass) {
    auto skin = std::dynamic_pointer_cast<rt::Sprite>(rt::createSkin(library, skinClass));
    if (!skin) skin = rt::make<rt::Sprite>();
    row.addChild(skin);
    return skin;
}

// The listener keeps the pointer, so type must outlive the row, as a literal does. It must differ
// from CLICK, or the dispatch would call this listener again without end.
void raiseTaps(rt::Sprite& row, const char* type) {
    row.addEventListener(rt::MouseEvent::CLICK, [&row, type](rt::Event& e) {
        auto* click = e.as<rt::MouseEvent>();
        rt::MouseEvent tap(type, true, click ? click->stageX : 0, click ? click->stageY : 0);
        row.dispatchEvent(tap);
    });
}

}  // namespace corpsrows
