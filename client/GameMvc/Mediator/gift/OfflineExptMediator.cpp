/*
 * Draws an offer of paid or free experience options and turns a tap on one into a confirmation
 * request. The fields time, exp and dataArr must be filled before the board is shown, since
 * initAfterShow reads them to write the texts and set up the cells. initBoardUI finds the skin
 * parts and wires the buttons once, and the cells' locked flags then decide at tap time whether
 * claim runs. shown_ carries the number of visible cells from initAfterShow to layout.
 */
#include "GameMvc/Mediator/gift/OfflineExptMediator.h"

#include <algorithm>
#include <limits>
#include <string>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/packet_ops/Activities.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Requests.h"
#include "VO/GeneralCore.h"
#include "tool/ButtonTool.h"
#include "tool/StringTool.h"
#include "view/Item/ItemView.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "xmlUtils/GameConfigUtild.h"
#include "xmlUtils/ItemXmlUtil.h"

OfflineExptMediator::OfflineExptMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    setBgType(BoardFrame::Bare);
}

void OfflineExptMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    // Measured here, before initAfterShow adds item views and moves cells, so layout centres
    // against the width of the untouched skin.
    boardWidth_ = board->width();
    descText = boardkit::child(board, "descText", NAME);
    for (int i = 0; i < CELLS; ++i) {
        Cell& cell = cells_[i];
        cell.view = boardkit::child(board, "cell" + std::to_string(i), NAME);
        if (!cell.view) continue;
        cell.view->setVisible(false);
        cell.btn = boardkit::child(cell.view.get(), "btn", NAME);
        cell.label = boardkit::child(cell.view.get(), "label", NAME);
        if (cell.btn) {
            ButtonTool::addLabel(*cell.btn, boardkit::text(TEXT_CLAIM));
            // The listener is wired once but the lock changes with each offer, so the flag is read
            // at the tap and not captured.
            listeners_.listen(*cell.btn, rt::MouseEvent::CLICK, [this, i](rt::Event&) {
                if (!cells_[i].locked) claim(i);
            });
        }
    }
}

void OfflineExptMediator::initAfterShow() {
    if (!hasComponent()) return;
    auto generals = rt::find<GeneralInfosProxy>();
    // Without a player general the level counts as 0, and the board still draws.
    const int32_t vip = generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).vipLevel : 0;
    auto fill = [](std::string text, const std::string& p0, const std::string& p1) {
        return StringTool::replace(StringTool::replace(text, "{p0}", p0), "{p1}", p1);
    };
    std::string desc = fill(boardkit::text(TEXT_DESC), StringTool::getColorStr(std::to_string(time), TIME_COLOUR),
                            StringTool::getColorStr(std::to_string(exp), EXP_COLOUR));
    if (const int32_t next = GameConfigUtild::getOfflineExpNextHour(vip); next != 0)
        desc += fill(boardkit::text(TEXT_NEXT_VIP), std::to_string(next),
                     std::to_string(GameConfigUtild::getOfflineExpHour(next)));
    boardkit::setHtml(descText, desc);

    // Three limits meet here: the options for the VIP level, the cells of the skin and the entries
    // of dataArr. With 2 options and a further level to come, wanted is 3 and cell 2 becomes the
    // locked preview. If dataArr holds only 2 entries, shown_ drops to 2 and no cell is locked,
    // because the preview is always the cell at wanted - 1.
    int offered = std::min(GameConfigUtild::getOfflineNum(vip), CELLS);
    const bool preview = offered < CELLS && GameConfigUtild::getOfflineNextBtnLv(vip) != 0;
    const int wanted = offered + (preview ? 1 : 0);
    shown_ = std::min(wanted, int(dataArr.size()));
    for (int i = 0; i < CELLS; ++i) {
        Cell& cell = cells_[i];
        if (!cell.view) continue;
        // A lock tip from an earlier offer would otherwise stay on a button that is now enabled or
        // hidden.
        if (cell.btn) ToolTip::unregister(*cell.btn);
        const bool shown = i < shown_;
        cell.view->setVisible(shown);
        cell.locked = shown && preview && i == wanted - 1;
        if (!shown) continue;
        const Option& option = dataArr[size_t(i)];
        boardkit::setHtml(cell.label, option.cost == 0 ? boardkit::text(TEXT_FREE) : std::to_string(option.cost));
        // The product is taken in 64 bits and then clamped to what the 32-bit stack can hold:
        // 3000000000 experience times 2 gives 2147483647, not a wrapped number. A negative
        // multiplier gives 0.
        const int64_t count = std::clamp<int64_t>(int64_t(exp) * option.num, 0, std::numeric_limits<int32_t>::max());
        auto item = ItemXmlUtil::createItemById(EXP_ITEM, -1);
        if (item) item->currentStack = int32_t(count);
        auto* box = dynamic_cast<rt::DisplayObjectContainer*>(cell.view.get());
        if (box && item) {
            // Each show makes a new item view, so the previous one has to leave the cell first or
            // the two would lie on top of each other.
            if (cell.item && cell.item->parent()) cell.item->parent()->removeChild(cell.item.get());
            cell.item = rt::make<ItemView>(item);
            cell.item->setUseHandCursor(false);
            const double btnX = cell.btn ? cell.btn->x() : 0, btnW = cell.btn ? cell.btn->width() : 0;
            cell.item->setPosition(btnX + (btnW - ItemView::SIZE) / 2,
                                   (cell.btn ? cell.btn->y() : 0) - ItemView::SIZE - 4);
            box->addChild(cell.item);
        }
        if (cell.btn) {
            ButtonTool::setBtnEnadled(*cell.btn, !cell.locked);
            if (cell.locked)
                ToolTip::register_(*cell.btn, boardkit::text(wanted == 2 ? TEXT_LOCK_TWO : TEXT_LOCK_MORE), true);
        }
    }
    layout();
}

void OfflineExptMediator::layout() {
    if (shown_ <= 0) return;
    const double width = cells_[0].view ? cells_[0].view->width() : 0;
    // With a board 600 wide and three cells of 100, the free space is 600 - 300 - 28 = 272, so the
    // cells start at 136, 250 and 364. The cast drops a fraction, which keeps the row on whole
    // pixels. Cell 0 gives the width for all, and a missing cell still keeps its place.
    double x = double(int((boardWidth_ - shown_ * width - (shown_ - 1) * CELL_GAP) / 2));
    for (int i = 0; i < shown_; ++i) {
        if (cells_[i].view) cells_[i].view->setX(x);
        x += width + CELL_GAP;
    }
}

void OfflineExptMediator::claim(int index) {
    if (index < 0 || size_t(index) >= dataArr.size()) return;
    RechargeAlertRequest request;
    request.needed = dataArr[size_t(index)].cost;
    request.message = boardkit::text(TEXT_ALERT);
    // Nothing is sent here: the request runs only when the alert calls this action. The option
    // number counts from 1, so cell 0 sends 1, and it is captured by value, so a later change of
    // dataArr cannot alter it.
    request.action = [option = index + 1] { sendRequest<PacketConst::GET_OFFLINE_EXP>(option, NAME); };
    send(EventConst::SHOW_RECHARGE_ALERT, request);
}

GAME_MEDIATOR(OfflineExptMediator)
