/*
 * Lays out the reward items from the game settings when the board is built, then waits for a click
 * on the button. That click sends the bookmark event and the claim request and swaps the button
 * for the taken mark without waiting for an answer. Both skin children are checked for null before
 * use, so a skin that lacks one still gives a working board.
 */
#include "GameMvc/Mediator/favorite/FavoriteMediator.h"

#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/packet_ops/Mall.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"
#include "VO/ItemVo.h"
#include "rt/skin/SkinPart.h"
#include "tool/ClientTextSeam.h"
#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "view/Item/ItemView.h"
#include "view/comm/BoardKit.h"
#include "xmlUtils/GameConfigUtild.h"
#include "xmlUtils/ItemXmlUtil.h"

FavoriteMediator::FavoriteMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {}

FavoriteMediator::~FavoriteMediator() = default;

void FavoriteMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(ClientText::get(TITLE));
    const boardkit::Parts parts(board, NAME);
    favorite_btn = parts.child("favorite_btn");
    hasGain_mc = parts.child("hasGain_mc");
    if (hasGain_mc) hasGain_mc->setVisible(false);
    if (favorite_btn) listeners_.listen(*favorite_btn, rt::MouseEvent::CLICK, [this](rt::Event&) { favoriteHandle(); });

    const int32_t count = NumberText::toInt(GameConfigUtild::getValue(GROUP, "count").value_or(""));
    for (int32_t k = 1; k <= count; ++k) {
        const auto row =
            StringTool::split(GameConfigUtild::getValue(GROUP, "item" + std::to_string(k)).value_or(""), ",");
        if (row.size() < 2) continue;
        auto item = ItemXmlUtil::createItemById(NumberText::toInt(row[0]), -1);
        if (!item) continue;
        item->currentStack = NumberText::toInt(row[1]);
        auto view = rt::make<ItemView>(item);
        // items.size() counts the views placed so far, not k, so a skipped row leaves no gap: if
        // item2 is unusable, item3 stands at x = 211 + 68 * 1 = 279.
        view->setPosition(ROW_X + ROW_STEP * double(items.size()), ROW_Y);
        board->addChild(view);
        items.push_back(std::move(view));
    }
    send(EventConst::UPDATE_FAVORITE_BTN_STATE);
}

// Hiding the button at once leaves nothing to click for a second claim while this board stays
// built.
void FavoriteMediator::favoriteHandle() {
    send(EventConst::ADD_FAVORITE_EVENT);
    sendRequest<PacketConst::FAVORITE_AWAR>(NAME);
    hasGain = true;
    if (favorite_btn) favorite_btn->setVisible(false);
    if (hasGain_mc) hasGain_mc->setVisible(true);
}

void FavoriteMediator::unInit() {
    BaseBoardMediator::unInit();
    send(EventConst::UPDATE_FAVORITE_BTN_STATE);
}

GAME_MEDIATOR(FavoriteMediator)
