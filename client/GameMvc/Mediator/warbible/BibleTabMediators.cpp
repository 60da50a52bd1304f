/*
 * Shows one tab of the WarBibleProxy's list as rows of skin clips. Setting the view builds a row
 * per record once and then calls update, which rewrites only the link texts; names and stars keep
 * the values they had when built. Rows and records are matched by index alone, so the list has to
 * keep its order after the build. A click on a link looks its record up again and sends the number
 * in the link as a notification.
 */
#include "GameMvc/Mediator/warbible/BibleTabMediators.h"

#include <algorithm>
#include <charconv>

#include "GameLogic/GameConst/EventConst/WorldMap.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/warbible/WarBibleProxy.h"
#include "rt/core/Event.h"
#include "rt/display/DisplayObject.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"

BibleTabMediator::BibleTabMediator(std::string name, std::size_t tab, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(std::move(name), nullptr), tab_(tab) {
    // The base receives no view, so that the view goes through this class's own setViewComponent,
    // which builds the rows.
    if (view) setViewComponent(std::move(view));
}

BibleTabMediator::~BibleTabMediator() = default;

void BibleTabMediator::setViewComponent(std::shared_ptr<rt::DisplayObject> view) {
    rt::Mediator::setViewComponent(std::move(view));
    // built_ stays false while the view is no container or the proxy has no such tab, so setting
    // the view later tries again.
    if (!built_) build();
    update();
}

const std::vector<BibleItemVO>* BibleTabMediator::records() const {
    auto proxy = rt::find<WarBibleProxy>();
    if (!proxy || tab_ >= proxy->list.size()) return nullptr;
    // Points into the proxy's own list. Callers fetch it anew for each use, the link listener
    // included, and should not store it.
    return &proxy->list[tab_];
}

void BibleTabMediator::build() {
    auto* view = dynamic_cast<rt::DisplayObjectContainer*>(viewComponent().get());
    const auto* items = records();
    if (!view || !items) return;
    built_ = true;
    for (std::size_t i = 0; i < items->size(); ++i) {
        const BibleItemVO& item = (*items)[i];
        Row row;
        row.clip = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin(LIBRARY, ROW_SKIN));
        if (!row.clip) break;  // the library is missing: createSkin has said so
        row.clip->setPosition(ROW_X, double(i) * ROW_HEIGHT);
        view->addChild(row.clip);
        row.name = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(row.clip.get(), "name_txt", ROW_SKIN));
        row.link = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(row.clip.get(), "link_txt", ROW_SKIN));
        if (row.name) row.name->setText(item.name);
        for (int32_t k = 1; k <= STARS; ++k) {
            auto star = rt::skinPart(row.clip.get(), "star" + std::to_string(k), ROW_SKIN);
            // A record with star 3 shows star1 to star3 and hides the rest.
            if (star) star->setVisible(k <= item.star);
            row.stars.push_back(std::move(star));
        }
        if (row.link)
            listeners_.listen(*row.link, rt::TextEvent::LINK, [this, i](rt::Event& e) {
                const auto* link = e.as<rt::TextEvent>();
                const auto* items = records();
                // Only an open row carries a hyperlink; anything else is ignored.
                if (!link || !items || i >= items->size() || !(*items)[i].isOpen) return;
                int32_t type = 0;
                const char* end = link->text.data() + link->text.size();
                const auto [ptr, ec] = std::from_chars(link->text.data(), end, type);
                // The whole text must be a number: "12" is sent as 12, while "12x" or an empty
                // text sends nothing.
                if (ec == std::errc() && ptr == end) send(EventConst::WAR_BIBLE_ITEM_LINK_CLICK, type);
            });
        rows_.push_back(std::move(row));
    }
}

// The type written after "event:" is the number the link listener parses back. Both texts are
// escaped so that characters such as an ampersand cannot break the markup around them.
std::string BibleTabMediator::linkHtml(const BibleItemVO& item) {
    if (!item.isOpen)
        return "<font color='" + std::string(CLOSED_COLOUR) + "'>" +
               StringTool::escapeHtml(ClientText::get(TEXT_CLOSED)) + "</font>";
    return "<font color='" + std::string(OPEN_COLOUR) + "'><a href='event:" + std::to_string(item.type) + "'><u>" +
           StringTool::escapeHtml(item.link) + "</u></a></font>";
}

void BibleTabMediator::update() {
    const auto* items = records();
    if (!items) return;
    // There can be fewer rows than records, when the row skin is missing or the list grew after
    // the build. The smaller count keeps both indexes in range.
    const std::size_t n = std::min(items->size(), rows_.size());
    for (std::size_t i = 0; i < n; ++i)
        if (rows_[i].link) rows_[i].link->setHtmlText(linkHtml((*items)[i]));
}

GAME_MEDIATOR(BibleForUpgradeMediator)
GAME_MEDIATOR(BibleForMoneyMediator)
GAME_MEDIATOR(BibleForPowerMediator)
GAME_MEDIATOR(BibleForCardMediator)
GAME_MEDIATOR(BibleForHonourMediator)
GAME_MEDIATOR(BibleForPKMediator)
