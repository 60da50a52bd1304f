/*
 * Paints one signed corps into a reusable list row: setData() stores the row, then writes the
 * texts, their colour and the background frame from it. Nothing of the corps is cached beyond the
 * stored row, so recycle() only has to drop that.
 */
#include "view/resourceBattle/SignupItemCell.h"

#include <string>

#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"

SignupItemCell::SignupItemCell() {
    skin_ = std::dynamic_pointer_cast<rt::Sprite>(rt::createSkin(LIBRARY, SKIN_CLASS));
    if (!skin_) skin_ = rt::make<rt::Sprite>();
    addChild(skin_);
    for (const char* name : {"index_txt", "name_txt", "level_txt", "bg"}) part(name);
}

std::shared_ptr<rt::DisplayObject> SignupItemCell::part(const char* name) const {
    return rt::skinPart(skin_.get(), name, "SignupItemCell");
}

void SignupItemCell::setData(const std::any& row) {
    row_ = row;
    // The cast matches the exact type SignupVOPtr; another type, an empty row or a null pointer
    // leaves the painting unchanged.
    const auto* vo = std::any_cast<SignupVOPtr>(&row_);
    if (!vo || !*vo) return;
    const SignupVO& corps = **vo;
    const uint32_t colour = corps.isMyArmyGroup ? OWN : OTHER;
    const std::pair<const char*, std::string> texts[] = {{"index_txt", std::to_string(corps.order)},
                                                         {"name_txt", corps.name},
                                                         {"level_txt", std::to_string(corps.level)}};
    for (const auto& [name, text] : texts) {
        if (auto field = std::dynamic_pointer_cast<rt::TextField>(part(name))) {
            field->setText(text);
            field->setTextColor(colour);
        }
    }
    // Alternates the background down the list: order 1 shows frame 2, order 2 frame 1, order 3
    // frame 2 again.
    if (auto bg = std::dynamic_pointer_cast<rt::MovieClip>(part("bg"))) bg->gotoAndStop(corps.order % 2 == 0 ? 1 : 2);
}
