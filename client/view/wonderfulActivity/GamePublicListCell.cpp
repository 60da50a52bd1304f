/*
 * Shows one announcement text and passes taps on its links to the platform's browser call.
 */
#include "view/wonderfulActivity/GamePublicListCell.h"

#include "rt/core/Trace.h"
#include "rt/platform/Platform.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"

GamePublicListCell::GamePublicListCell() {
    auto skin = std::dynamic_pointer_cast<rt::Sprite>(rt::createSkin(LIBRARY, SKIN_CLASS));
    if (!skin) {
        rt::trace("GamePublicListCell: no skin", SKIN_CLASS, "of", LIBRARY);
        skin = rt::make<rt::Sprite>();
    }
    addChild(skin);
    descText_ = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(skin.get(), "descText", "GamePublicListCell"));
    if (descText_)
        listeners_.listen(*descText_, rt::TextEvent::LINK, [](rt::Event& e) {
            if (auto* link = e.as<rt::TextEvent>()) openLink(link->text);
        });
}

GamePublicListCell::~GamePublicListCell() = default;

void GamePublicListCell::openLink(const std::string& link) {
    // Looking backwards from position 0 tests only the start of the link: "event:abc" becomes
    // "abc", while a link without the prefix passes unchanged.
    constexpr std::string_view prefix = "event:";
    const std::string address = link.rfind(prefix, 0) == 0 ? link.substr(prefix.size()) : link;
    rt::Platform::get().openURL(address);
}

void GamePublicListCell::setData(const std::any& row) {
    row_ = row;
    // A row that holds no std::string gives null here and shows as empty text.
    const auto* text = std::any_cast<std::string>(&row_);
    if (!descText_) return;
    descText_->setHtmlText(text ? *text : "");
    // The height is read after the text is set, since it depends on that text.
    descText_->setHeight(descText_->textHeight() + 10);
}
