/*
 * Fills the zippo board's display page with pictures, stats, block count, skills and power. init
 * creates the images and the power number and looks up the skin's text fields; setData then writes
 * a zippo into them and does nothing before the page exists. updateProperty and updateForceValue
 * refresh parts of the page by themselves, and shownPower_ carries the last power from one roll to
 * the next.
 */
#include "GameMvc/Mediator/zippo/ZippoDisplayMediator.h"

#include <algorithm>

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/zippo/ZippoParts.h"
#include "GameMvc/Proxy/zippo/ZippoProxy.h"
#include "rt/display/DisplayObject.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/FilterEffect.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapText.h"
#include "view/MarketValue/MarketValueTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/ImageComponent.h"

ZippoDisplayMediator::ZippoDisplayMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ComponentBaseMediator(std::move(name), std::move(view)) {}

ZippoDisplayMediator::~ZippoDisplayMediator() = default;

void ZippoDisplayMediator::init(std::shared_ptr<rt::DisplayObject> view) {
    auto page = zippo::firstInit(*this, view);
    if (!page) return;
    modelImage = rt::make<ImageComponent>();
    modelImage->setPosition(415, 50);
    // The lower bound keeps the index valid on a page with fewer than three children.
    page->addChildAt(modelImage, std::min(3, page->numChildren()));
    nameImage = rt::make<ImageComponent>();
    nameImage->setPosition(60, 14);
    page->addChild(nameImage);
    for (size_t i = 0; i < skillIcons.size(); ++i) {
        auto icon = rt::make<ImageComponent>();
        // The two icons land at x 70 and 150.
        icon->setPosition(70 + 80 * double(i), 300);
        icon->setUrl(GameConst::IMAGE_URL + "zippo/skill" + std::to_string(i) + ".j");
        page->addChild(icon);
        skillIcons[i] = icon;
    }
    powerNumber = zippo::powerNumber();
    powerNumber->setPosition(574, 25);
    page->addChild(powerNumber);
    // One index ties name, caption and value together: "attack" leads to attackLabel and
    // attackText, and the caption ids run on in the same order. updateProperty relies on that
    // order too.
    for (size_t i = 0; i < zippo::STAT_NAMES.size(); ++i) {
        const std::string base = zippo::STAT_NAMES[i];
        if (auto caption = zippo::text(*page, base + "Label", NAME))
            caption->setText(ClientText::get(zippo::STAT_CAPTION_TEXT + uint32_t(i)));
        values[i] = zippo::text(*page, base + "Text", NAME);
    }
    blockTimeLabel = zippo::text(*page, "blockTimeLabel", NAME);
    descLabel = zippo::text(*page, "descLabel", NAME);
    MarketValueTool::initMarketLogo(MarketValueTool::MARKET_VALUE_ZIPPO, zippo::child(*page, "marketValueLogo", NAME));
}

void ZippoDisplayMediator::setData(const ZippoVOPtr& zippo) {
    if (!zippo || !hasComponent()) return;
    auto proxy = rt::find<ZippoProxy>();
    // The next level comes from the proxy, not from the argument, so the proxy must already be up
    // to date when setData runs.
    const ZippoVOPtr next = proxy ? proxy->nextZippo : nullptr;
    if (blockTimeLabel) {
        blockTimeLabel->setHtmlText(StringTool::replace(
            ClientText::get(TEXT_BLOCK), "{p}", StringTool::getColorStr(std::to_string(zippo->blockTime), GREEN)));
        if (next)
            ToolTip::register_(*blockTimeLabel,
                               StringTool::replace(ClientText::get(TEXT_NEXT_BLOCK), "{p}",
                                                   StringTool::getColorStr(std::to_string(next->blockTime), GREEN)));
        else ToolTip::unregister(*blockTimeLabel);
    }
    updateProperty(zippo);
    rollPower(zippo->totalPoint);
    if (descLabel) descLabel->setHtmlText(ClientText::get(TEXT_DESC));
    const std::string img = std::to_string(zippo->img);
    if (modelImage) modelImage->setUrl(GameConst::IMAGE_URL + "zippo/main/zippo" + img + ".p");
    if (nameImage) nameImage->setUrl(GameConst::IMAGE_URL + "zippo/name/" + img + ".p");
    for (size_t i = 0; i < skillIcons.size(); ++i) {
        if (!skillIcons[i]) continue;
        // With one entry in skillArr, icon 0 is shown in colour and icon 1 in grey. The tooltip
        // depends on tipArr alone, so a grey icon can still explain its skill.
        const bool lit = i < zippo->skillArr.size();
        if (lit) skillIcons[i]->setFilters({});
        else skillIcons[i]->setFilters({FilterEffect::grayFilter()});
        const std::string tip = i < zippo->tipArr.size() ? StringTool::convertToHTML(zippo->tipArr[i]) : "";
        if (tip.empty()) ToolTip::unregister(*skillIcons[i]);
        else ToolTip::register_(*skillIcons[i], tip);
    }
}

// values[i] takes s[i], so zippo::stats must list the numbers in the order of STAT_NAMES. Fields
// the skin lacks are passed over.
void ZippoDisplayMediator::updateProperty(const ZippoVOPtr& zippo) {
    if (!zippo) return;
    const auto s = zippo::stats(*zippo);
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i]) values[i]->setText(std::to_string(s[i]));
}

// Reads the proxy's current zippo instead of the one last given to setData; without one the number
// stays as it is.
void ZippoDisplayMediator::updateForceValue() {
    auto proxy = rt::find<ZippoProxy>();
    if (proxy && proxy->currentZippo) rollPower(proxy->currentZippo->totalPoint);
}

// Rolls on from the last target: after 1200, a call with 1500 scrolls from 1200 to 1500. The first
// roll starts at 0. Without a number, shownPower_ is left unchanged.
void ZippoDisplayMediator::rollPower(int32_t to) {
    if (!powerNumber) return;
    powerNumber->scroll(shownPower_, to, 1);
    shownPower_ = to;
}

GAME_MEDIATOR(ZippoDisplayMediator)
