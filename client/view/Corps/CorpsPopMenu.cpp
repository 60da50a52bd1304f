/*
 * Wraps one ComboList that is built hidden and reused for each opening. build() must come first:
 * it puts the menu in the page and connects the choice, while open() fills, places and shows it.
 * The page is held weakly, and the stage listener is renewed whenever the page is added to a
 * stage. The listeners capture this object's address, so it must not be moved after build().
 */
#include "view/Corps/CorpsPopMenu.h"

#include <algorithm>

#include "rt/core/Event.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinRegistry.h"
#include "view/comm/ComboListTool.h"

void CorpsPopMenu::build(const std::shared_ptr<rt::DisplayObjectContainer>& page, const std::string& name,
                         Chosen chosen) {
    page_ = page;
    menu = rt::make<ComboList>(rt::getSkinClass(ComboListTool::SKIN_LIBRARY, ComboListTool::CELL_CLASS),
                               rt::getSkinClass(ComboListTool::SKIN_LIBRARY, ComboListTool::BACKGROUND_CLASS), 2, 9);
    menu->setName(name);
    menu->setVisible(false);
    if (!page) return;
    page->addChild(menu);
    listeners_.listen(*menu, rt::TextEvent::LINK, [this, chosen = std::move(chosen)](rt::Event& e) {
        auto* link = e.as<rt::TextEvent>();
        if (!link) return;
        // Copied before the menu closes and the callback runs, so the callback may open the menu
        // again with new entries.
        const std::string value = link->text;
        close();
        if (chosen) chosen(value);
    });
    listeners_.listen(*page, rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { watchStage(); });
    // Covers a page that is already on the stage, for which no ADDED_TO_STAGE event is due.
    watchStage();
}

void CorpsPopMenu::watchStage() {
    // Drops the listener on the previous stage, so a page added again does not end up with two.
    stageListeners_.clear();
    auto page = page_.lock();
    if (auto* stage = page ? page->stage() : nullptr)
        // Any release closes it, wherever it was pressed: the opening tap's
        // release has passed by the time its click opens the menu, and an
        // entry's click still follows its release.
        stageListeners_.listen(*stage, rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { close(); });
}

bool CorpsPopMenu::open(const std::vector<ComboEntry>& entries, double stageX, double stageY) {
    auto page = page_.lock();
    auto* stage = page ? page->stage() : nullptr;
    if (!menu || !stage) return false;
    menu->setData(entries);
    for (int i = 0; i < int(entries.size()); ++i)
        if (auto item = menu->getItemAt(i)) item->setName("menuItem" + std::to_string(i));
    // Placed in stage pixels, then into the page.
    const rt::Point origin = page->localToGlobal({0, 0});
    // Measures how many stage pixels one page unit takes along x; the floor keeps the factor above
    // zero for a collapsed page.
    const double scale = std::max(1e-6, page->localToGlobal({1, 0}).x - origin.x);
    // Measured after setData(), because the size depends on the entries.
    const rt::Rect box = menu->getBounds(menu.get());
    // With scale 2, a tap at (100, 100) aims for (140, 80). On a stage 800 wide, a menu 100 units
    // wide is then held to x = 800 - 40 - 200 = 560 at most.
    double x = stageX + MENU_RIGHT * scale, y = stageY - MENU_UP * scale;
    x = std::min(x, stage->stageWidth() - STAGE_MARGIN * scale - box.width * scale);
    y = std::min(y, stage->stageHeight() - STAGE_MARGIN * scale - box.height * scale);
    const rt::Point local = page->globalToLocal({x, y});
    menu->setPosition(local.x, local.y);
    // Moves the menu to the top, above children the page gained since build().
    page->setChildIndex(menu.get(), page->numChildren() - 1);
    menu->setVisible(true);
    return true;
}

void CorpsPopMenu::close() {
    if (menu) menu->setVisible(false);
}

bool CorpsPopMenu::isOpen() const { return menu && menu->visible(); }
