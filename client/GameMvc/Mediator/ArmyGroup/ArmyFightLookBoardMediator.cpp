/*
 * Builds a board with one scrolling list and fills it with two-column rows. initBoardUI makes the
 * list, a showing asks the server for the texts, and setTexts turns them into rows through pairs
 * once they are there.
 */
#include "GameMvc/Mediator/ArmyGroup/ArmyFightLookBoardMediator.h"

#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameMvc/ClassFactories.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/Corps/ArmyFightLookListCell.h"
#include "view/layout/VList.h"

ArmyFightLookBoardMediator::ArmyFightLookBoardMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {}

ArmyFightLookBoardMediator::~ArmyFightLookBoardMediator() = default;

void ArmyFightLookBoardMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(ClientText::get(TITLE));
    if (auto desc = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(board, "descText", NAME)))
        desc->setHtmlText(ClientText::get(TEXT_DESC));
    // The viewport is exactly VISIBLE_ROWS cells high, so a change of the cell's ROW_HEIGHT
    // carries over to both the skin and the list.
    listSkin_ = VList::makeSkin("lookList", LIST_WIDTH, VISIBLE_ROWS * ArmyFightLookListCell::ROW_HEIGHT, 60);
    listSkin_->setPosition(LIST_X, LIST_Y);
    board->addChild(listSkin_);
    list = std::make_shared<VList>(listSkin_, VList::cellClass<ArmyFightLookListCell>(), 0, true,
                                   ArmyFightLookListCell::ROW_HEIGHT);
}

void ArmyFightLookBoardMediator::initAfterShow() {
    BaseBoardMediator::initAfterShow();
    sendWithoutBody(PacketConst::CORPS_BATTLE_SIGNED_LIST_S);
}

std::vector<std::pair<std::string, std::string>> ArmyFightLookBoardMediator::pairs(
    const std::vector<std::string>& texts) {
    std::vector<std::pair<std::string, std::string>> rows;
    // The step of two makes an odd last text a row with an empty second column: five texts give
    // (0, 1), (2, 3) and (4, empty), and no texts give no rows.
    for (size_t i = 0; i < texts.size(); i += 2)
        rows.emplace_back(texts[i], i + 1 < texts.size() ? texts[i + 1] : std::string());
    return rows;
}

void ArmyFightLookBoardMediator::setTexts(const std::vector<std::string>& texts) {
    // Texts that come before initBoardUI has made the list are dropped, not kept for later.
    if (!list) return;
    std::vector<std::any> rows;
    for (auto& [a, b] : pairs(texts)) rows.emplace_back(ArmyFightLookListCell::Row{a, b});
    list->setDataProvider(std::move(rows));
}

GAME_MEDIATOR(ArmyFightLookBoardMediator)
