/*
 * Builds a friend picker whose tabs open like an accordion, with one shared list under the chosen
 * tab. build() makes the skin and the list and picks the first tab; updateUI() then places the
 * skin in the parent. selectTab() binds the list to that tab's relation list and calls layout(),
 * and a tap on a row sends its entry out as SOCIAL_ITEM_SELECTED.
 */
#include "GameMvc/Mediator/social/SocialMobileMediator.h"

#include <algorithm>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/GameConst.boards/Social.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/social/SocialProxy.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/ButtonTool.h"
#include "tool/NestObjTool.h"
#include "view/comm/BoardKit.h"
#include "view/layout/VList.h"
#include "view/social/SocialMobileListCell.h"

SocialMobileMediator::SocialMobileMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(name, std::move(view)) {}

SocialMobileMediator::~SocialMobileMediator() = default;

bool SocialMobileMediator::build() {
    if (hasComponent_) return true;
    // On failure hasComponent_ stays false, so a later call tries to create the skin again.
    skin_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin(LIBRARY, SKIN));
    if (!skin_) {
        rt::trace(NAME, ": no", SKIN, "in", LIBRARY, "; the mail form goes without the friend picker");
        return false;
    }
    skin_->setName(SKIN);
    const boardkit::Parts parts(skin_.get(), NAME);
    for (size_t i = 0; i < tabs_.size(); ++i) {
        const std::string name = "tab" + std::to_string(i);
        tabs_[i] = std::dynamic_pointer_cast<rt::MovieClip>(parts.child(name.c_str()));
        if (!tabs_[i]) continue;
        tabs_[i]->gotoAndStop(1);
        boardkit::setHtml(boardkit::child(tabs_[i].get(), "label", NAME),
                          "<b>" + boardkit::text(TEXT_TABS[i]) + "</b>");
        listeners_.listen(*tabs_[i], rt::MouseEvent::CLICK, [this, i](rt::Event&) { selectTab(int(i)); });
    }
    if (auto search = parts.child("searchBtn")) {
        ButtonTool::addLabel(*search, boardkit::text(TEXT_SEARCH));
        listeners_.listen(*search, rt::MouseEvent::CLICK, [this](rt::Event&) {
            send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::SOCIAL_SEARCH_CONST));
        });
    }

    listView_ = parts.as<rt::DisplayObjectContainer>("socialListView");
    // A skin without socialListView gets a plain sprite in its place, so the list has a holder
    // either way.
    if (!listView_) listView_ = rt::make<rt::Sprite>(), skin_->addChild(listView_);
    const double rowsHeight = LIST_ROWS * SocialMobileListCell::ROW_HEIGHT;
    auto box = VList::makeSkin("socialList", LIST_WIDTH, rowsHeight, rowsHeight / 2);
    // Centres the list in its area; a list larger than the area starts at 0 instead of at a
    // negative offset.
    box->setPosition(std::max(0.0, (AREA_WIDTH - LIST_WIDTH) / 2), std::max(0.0, (AREA_HEIGHT - rowsHeight) / 2));
    listView_->addChild(box);
    list_ = std::make_unique<VList>(box, VList::cellClass<SocialMobileListCell>(), 0, true,
                                    SocialMobileListCell::ROW_HEIGHT);
    binding_ = std::make_unique<SocialListBinding>(*list_);
    listeners_.listen(*list_->listGroup(), rt::MouseEvent::CLICK, [this](rt::Event& e) {
        // The tap may land on something inside a row, so the cell is searched for from the touched
        // object; a tap outside a filled row sends nothing.
        auto* tapped = dynamic_cast<rt::DisplayObject*>(e.target());
        auto* cell = tapped ? NestObjTool::getClassInstance<SocialMobileListCell>(tapped) : nullptr;
        if (cell && cell->entry()) send(EventConst::SOCIAL_ITEM_SELECTED, cell->entry());
    });

    setViewComponent(skin_);
    hasComponent_ = true;
    // Comes after the list and the binding exist, since selectTab() returns without a list and
    // uses the binding unchecked.
    selectTab(0);
    return true;
}

void SocialMobileMediator::updateUI() {
    auto container = parent.lock();
    if (!skin_ || !container) return;
    skin_->setPosition(x, y);
    container->addChild(skin_);
}

void SocialMobileMediator::selectTab(int index) {
    if (index < 0 || index >= int(tabs_.size()) || index == tab_ || !list_) return;
    tab_ = index;
    auto social = rt::find<SocialProxy>();
    binding_->bind(social ? social->getList(index) : nullptr);
    // Written after bind(), which keeps the former position and row; otherwise a new tab would
    // open wherever the last one was left.
    if (auto* bar = list_->scrollBar()) bar->setCurrentScroll(0);
    list_->setSelectedIndex(list_->dataProvider().empty() ? -1 : 0);
    layout();
}

void SocialMobileMediator::layout() {
    double y = 0;
    for (size_t i = 0; i < tabs_.size(); ++i) {
        const auto& tab = tabs_[i];
        if (!tab) continue;
        const bool chosen = int(i) == tab_;
        tab->gotoAndStop(chosen ? 2 : 1);
        tab->setY(y);
        // Stacks from the top: with tabs 40 high and the second chosen, it sits at 40 plus one
        // gap, the list 40 below that, and the third tab follows after AREA_HEIGHT and another
        // gap.
        y += tab->height();
        if (chosen && listView_) {
            listView_->setY(y);
            y += AREA_HEIGHT;
        }
        y += TAB_GAP;
    }
}

GAME_MEDIATOR(SocialMobileMediator)
