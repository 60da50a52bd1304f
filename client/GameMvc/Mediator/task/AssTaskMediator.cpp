/*
 * Builds the board of accepted assassination tasks and scrolls it by page buttons. setPosition
 * measures the usable width and moves the row and buttons into the board's frame; drawInfo then
 * lays the cards out against that width and decides whether the row needs a scroll window. That
 * scroll window is also the switch for paging: page() does nothing while the row has none. The
 * row's width, the window's width and the cards are shared between drawing and paging, so each
 * redraw resets them together. The static room rule at the end uses none of this state.
 */
#include "GameMvc/Mediator/task/AssTaskMediator.h"

#include <algorithm>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Story.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "rt/core/Event.h"
#include "rt/skin/SkinPart.h"
#include "tool/ClientTextSeam.h"
#include "view/AssTaskView/AssTaskView.h"
#include "view/comm/BoardKit.h"
#include "xmlUtils/InfoMobileXmlUtild.h"
#include "xmlUtils/InfoXmlUtild.h"

AssTaskMediator::AssTaskMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(name, std::move(view)) {}

// The slide's callbacks hold the row, not the board, so it is ended here along with the board.
AssTaskMediator::~AssTaskMediator() { slide_.kill(); }

void AssTaskMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    const boardkit::Parts parts(board, "AssTaskMediator");
    taskstate_mc = parts.as<rt::MovieClip>("taskstate_mc");
    pageUpBtn = parts.child("pageUpBtn");
    pagedownBtn = parts.child("pagedownBtn");
    box = rt::make<rt::Sprite>();
    box->setName("box");
    box->setY(ROW_START_Y);
    board->addChild(box);
    if (pageUpBtn) listeners_.listen(*pageUpBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { page(-1); });
    if (pagedownBtn) listeners_.listen(*pagedownBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { page(1); });
    setTitle(InfoMobileXmlUtild::getClientInfo(TITLE_TEXT_ID));
}

rt::Rect AssTaskMediator::borderRect() const {
    if (windowBorder) return {windowBorder->x(), windowBorder->y(), windowBorder->width(), windowBorder->height()};
    return {0, 0, double(GameConst::STAGE_WIDTH), double(GameConst::STAGE_HEIGHT)};
}

// Adding the buttons and the row to boardParent takes them out of the skin, so their coordinates
// are the frame's from here on. Without a view or a frame scrollRectWidth keeps its old value, 0
// at first, and drawInfo measures against that.
void AssTaskMediator::setPosition() {
    const auto& view = viewComponent();
    if (!view || !boardParent) return;
    view->setPosition(0, 0);
    const rt::Rect b = borderRect();
    scrollRectWidth = (b.width - 100) * view->scaleX();
    const auto place = [&](const std::shared_ptr<rt::DisplayObject>& button, double x) {
        if (!button) return;
        boardParent->addChild(button);
        button->setPosition(x, b.y + (b.height - button->height()) / 2);
    };
    place(pageUpBtn, b.x + 50);
    if (pagedownBtn) place(pagedownBtn, b.x + b.width - pagedownBtn->width() - 5);
    if (box) {
        boardParent->addChild(box);
        box->setY((b.height - WINDOW_HEIGHT) / 2);
    }
}

void AssTaskMediator::init() {
    BaseBoardMediator::init();
    drawInfo();
}

// The slide goes first, since it would keep moving a row whose cards are being replaced. guideHead
// is dropped too, so that the tutorial does not point at a removed card.
void AssTaskMediator::removeCards() {
    slide_.kill();
    for (const auto& card : cards_)
        if (box) box->removeChild(card);
    cards_.clear();
    guideHead = nullptr;
}

void AssTaskMediator::unInit() {
    BaseBoardMediator::unInit();
    removeCards();
}

// Window, widths and buttons are reset before the store is read, so that the early returns below
// leave a row that cannot be paged.
void AssTaskMediator::drawInfo() {
    if (!hasComponent() || !box) return;
    box->setScrollRect(std::nullopt);
    windowWidth_ = 0;
    if (pageUpBtn) pageUpBtn->setVisible(false);
    if (pagedownBtn) pagedownBtn->setVisible(false);
    removeCards();
    rowWidth_ = 0;

    auto store = rt::find<TaskProxy>();
    const std::vector<TaskVOPtr> tasks = store ? store->getAcceptTaskInAss() : std::vector<TaskVOPtr>{};
    if (tasks.empty()) {
        if (taskstate_mc) {
            taskstate_mc->setVisible(true);
            taskstate_mc->gotoAndStop(1);
        }
        return;
    }
    if (taskstate_mc) taskstate_mc->setVisible(false);
    bool overflow = false;
    for (const auto& task : tasks) {
        auto card = rt::make<AssTaskView>();
        card->build();
        card->setTaskVo(task);
        const double x = rowWidth_;
        card->setPosition(x, CARD_Y);
        box->addChild(card);
        cards_.push_back(card);
        rowWidth_ = std::max(rowWidth_, x + card->width());
        // The test is on a card's left edge, and only the first hit counts. With cards 200 wide
        // and 700 usable, the fifth card stands at 800 and sets the window to 600: three whole
        // cards, as the fourth would end at 800.
        if (!overflow && x > scrollRectWidth) {
            overflow = true;
            windowWidth_ = x - AssTaskView::WIDTH;
        }
    }
    guideHead = cards_.front();
    const rt::Rect b = borderRect();
    if (!overflow) {
        box->setX(b.x + (b.width - rowWidth_ + 10) / 2);
        return;
    }
    box->setScrollRect(rt::Rect{0, 0, windowWidth_, WINDOW_HEIGHT});
    box->setX(b.x + (b.width - windowWidth_) / 2);
    if (pageUpBtn) pageUpBtn->setVisible(true);
    if (pagedownBtn) pagedownBtn->setVisible(true);
}

void AssTaskMediator::page(int direction) {
    if (!box || !box->scrollRect() || cards_.empty()) return;
    const double step = cards_.front()->width();
    const rt::Rect window = *box->scrollRect();
    // The furthest scroll shows the row's last card at the window's right edge. With a row of
    // 1000, a window of 600 and cards of 200, end is 400: a press at 300 goes to 400, and a
    // further one stays there.
    const double end = std::max(0.0, rowWidth_ - window.width);
    const double target = std::clamp(window.x + direction * step, 0.0, end);
    slide_.kill();
    auto row = box;
    slide_ = rt::Tween::to(box, SLIDE_SECONDS,
                           {rt::TweenProperty::custom(
                               "scrollX", target, [row] { return row->scrollRect() ? row->scrollRect()->x : 0.0; },
                               [row](double x) {
                                   // scrollRect() is read into a copy, so the changed x has to be
                                   // set back to take effect; a row without a window is left
                                   // alone.
                                   if (auto r = row->scrollRect()) {
                                       r->x = x;
                                       row->setScrollRect(r);
                                   }
                               })});
}

std::shared_ptr<AssTaskView> AssTaskMediator::getAssTaskViewById(int32_t taskId) const {
    for (const auto& card : cards_)
        if (card->taskVo() && card->taskVo()->id == taskId) return card;
    return nullptr;
}

void AssTaskMediator::goAssassinateScene(int32_t sceneId) {
    auto& f = rt::Facade::getInstance();
    auto room = rt::find<FbSceneMediator>();
    const bool inRoom = room && room->inScene();
    // This test must precede the next one, which would answer a player already in the wanted room
    // with the notice.
    if (inRoom && room->roomVo && room->roomVo->roomType == RoomVO::KILL_TASK && room->roomVo->id == sceneId) return;
    if (inRoom || scenes::activeField()) {
        f.send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(TEXT_NOT_IN_CITY));
        return;
    }
    f.send(PacketConst::GO_TO_ASSASSINATE_SCENE_S, sceneId);
}

GAME_MEDIATOR(AssTaskMediator)
