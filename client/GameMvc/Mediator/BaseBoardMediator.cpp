/*
 * Builds the frame round a board's view, with title, close and help buttons and tab bar, and keeps
 * the list of open full-screen boards. setUIBg calls buildFrame once, which lays the parts out by
 * bgType_; later calls only set the position. The title and help id are stored, so they can be set
 * before their parts exist and are applied when the frame is built. buildFrame also attaches a tab
 * bar that menuTabBarInit has made by then.
 */
#include "GameMvc/Mediator/BaseBoardMediator.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/ClassReset.h"
#include "GameLogic/Event/GameEvent.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.h"
#include "rt/core/Trace.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ButtonEffectTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/IosTool.h"
#include "view/Tab/TabBar.h"
#include "view/ToolTip/HelpToolTip.h"

namespace {

// Stand-ins for frame skins that the library cannot give: the frame still
// works (the close button can be tapped) and the board can be closed.
std::shared_ptr<rt::DisplayObject> standIn(const char* className) {
    auto s = rt::make<rt::Sprite>();
    // string_view compares the characters, where plain pointers would compare addresses. Other
    // class names get an empty sprite, which callers can still place and name.
    if (std::string_view(className) == BaseBoardMediator::CLOSE_BUTTON ||
        std::string_view(className) == BaseBoardMediator::HELP_BUTTON) {
        s->graphics().beginFill(0x6a5a3a, 1);
        s->graphics().drawRect(0, 0, 40, 40);
        s->graphics().endFill();
        s->setButtonMode(true);
    }
    return s;
}

}  // namespace

BaseBoardMediator::BaseBoardMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseUIMediator(std::move(name), std::move(view)) {
    // The getters look the members up on each access, because the parts are created later than
    // this constructor runs.
    expose("menuTabBar", [this]() -> rt::Exposable* { return menuTabBar.get(); });
    expose("closeBtn", [this]() -> rt::Exposable* { return closeBtn.get(); });
    expose("helpBtn", [this]() -> rt::Exposable* { return helpBtn.get(); });
    expose("boardParent", [this]() -> rt::Exposable* { return boardParent.get(); });
}

BaseBoardMediator::~BaseBoardMediator() {
    // The list holds raw pointers, so a board destroyed while still listed must take itself out;
    // if it is not listed, the erase removes nothing.
    auto& open = openMediatorArray();
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
}

std::vector<BaseBoardMediator*>& BaseBoardMediator::openMediatorArray() {
    static std::vector<BaseBoardMediator*> open;
    return open;
}

rt::SkinClass& BaseBoardMediator::tabBarItemClass() {
    static rt::SkinClass cls;
    return cls;
}

// The open boards of the game and the tab item class taken on the first tab
// bar of the game.
GAME_CLASS_RESET(BaseBoardMediator, Game) {
    BaseBoardMediator::openMediatorArray().clear();
    BaseBoardMediator::tabBarItemClass() = rt::SkinClass{};
}

void BaseBoardMediator::setBgType(BoardFrame type) {
    bgType_ = type;
    setIsMask(type == BoardFrame::SmallWindow);
}

void BaseBoardMediator::setWindowBorderVisible(bool v) {
    windowBorderVisible_ = v;
    if (windowBorder) windowBorder->setVisible(v);
}

void BaseBoardMediator::initChildUI() {
    // Dragging is turned off first so that a board's initBoardUI can still turn it on.
    setAllowDrag(false);
    initBoardUI();
}

void BaseBoardMediator::init() {
    BaseUIMediator::init();
    // The pause sent here is lifted in unInit under the same test, so bgType_ must not change
    // between the two. The find keeps a board initialised twice from being listed twice.
    if (bgType_ != BoardFrame::FullScreen) return;
    auto& open = openMediatorArray();
    if (std::find(open.begin(), open.end(), this) == open.end()) open.push_back(this);
    send(EventConst::PAUSED_ANIMATION_MOBILE, true);
    send(EventConst::TASK_SEARCH_FOR_STOP);
}

void BaseBoardMediator::unInit() {
    BaseUIMediator::unInit();
    if (bgType_ != BoardFrame::FullScreen) return;
    auto& open = openMediatorArray();
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
    send(EventConst::PAUSED_ANIMATION_MOBILE, false);
}

void BaseBoardMediator::hide() { BaseUIMediator::hide(); }

void BaseBoardMediator::close() { hide(); }

void BaseBoardMediator::closeHandle(rt::Event*) { close(); }

int BaseBoardMediator::viewHeight() const { return viewComponent() ? int(viewComponent()->height()) : 0; }

int BaseBoardMediator::viewWidth() const { return viewComponent() ? int(viewComponent()->width()) : 0; }

std::shared_ptr<rt::DisplayObject> BaseBoardMediator::frameSkin(const char* className) {
    if (auto skin = rt::createSkin(SKIN_LIBRARY, className)) return skin;
    return standIn(className);
}

void BaseBoardMediator::setUIBg() {
    if (!boardParent) buildFrame();
    setPosition();
}

void BaseBoardMediator::buildFrame() {
    const auto& view = viewComponent();
    boardParent = rt::make<rt::Sprite>();
    boardParent->setName("boardParent");
    const double stageW = GameConst::STAGE_WIDTH, stageH = GameConst::STAGE_HEIGHT;
    // Caps the window at the base width, so a wider stage leaves margins at the sides.
    const double windowWidth = std::min<double>(GameConst::BASE_STAGE_WIDTH, GameConst::STAGE_WIDTH);

    closeBtn = frameSkin(CLOSE_BUTTON);
    closeBtn->setName("closeBtn");
    // Made for every frame type, even those that do not show it, because the tab bar is placed by
    // its width below.
    baseBoardTitle = frameSkin(TITLE_BAR);

    switch (bgType_) {
    case BoardFrame::FullScreen: buildFullScreen(windowWidth); break;
    case BoardFrame::SmallWindow: {
        // A board that names no width gets its view's, and the window reaches
        // just below the view's bottom: the close button sits on the window's
        // right edge and no part of the view hangs out of the window.
        const rt::Rect drawn = view ? view->getBounds(view.get()) : rt::Rect{};
        // A view at x 10 drawn to 500.4 gives ceil(510.4), a width of 511.
        if (bgWidth <= 0 && view) bgWidth = int(std::ceil(view->x() + drawn.right()));
        minWindowBorder = frameSkin(MIN_WINDOW_BORDER);
        minWindowBorder->setWidth(bgWidth);
        if (view && !drawn.isEmpty()) minWindowBorder->setHeight(view->y() + drawn.bottom() + WINDOW_MARGIN);
        closeBtn->setX(bgWidth - closeBtn->width());
        boardParent->addChild(minWindowBorder);
        if (view) boardParent->addChild(view);
        // Centred while only the window and the view are inside, so the title and buttons added
        // later do not count in the width.
        boardParent->setX((stageW - boardParent->width()) / 2);
        break;
    }
    case BoardFrame::CentredView:
        if (view) {
            boardParent->addChild(view);
            view->setPosition((stageW - view->width()) / 2, (stageH - view->height()) / 2);
        }
        closeBtn->setX(stageW - closeBtn->width());
        break;
    case BoardFrame::Bare: break;
    }

    if (bgType_ != BoardFrame::Bare) {
        if (bgType_ != BoardFrame::CentredView) {
            boardParent->addChild(baseBoardTitle);
            if (hasTitle_) applyTitle();
        }
        closeBtn->setY(0);
        boardParent->addChild(closeBtn);
        // -1 means no help button at all, while 0 makes one without a tooltip. A frame built with
        // -1 gets no button from a later setHelpID.
        if (helpID_ != -1) {
            makeHelpButton();
            boardParent->addChild(helpBtn);
            applyHelp();
        }
        frameListeners_.listen(*closeBtn, rt::MouseEvent::CLICK, [this](rt::Event& e) { closeHandle(&e); });
    } else if (view) {
        // A bare board's view takes the name closeBtn in the tree; the closeBtn made above is not
        // added.
        view->setName("closeBtn");
        boardParent->addChild(view);
        view->setPosition((stageW - view->width()) / 2, (stageH - view->height()) / 2);
    }

    if (menuTabBar) {
        boardParent->addChild(menuTabBar);
        menuTabBar->setPosition(baseBoardTitle->x() + baseBoardTitle->width(), 0);
    }
}

void BaseBoardMediator::buildFullScreen(double windowWidth) {
    const auto& view = viewComponent();
    const double stageW = GameConst::STAGE_WIDTH;
    // With a window of 960 on a stage of 1136, offsetX is 88, the border starts at 100 and, being
    // 936 wide, ends at 1036, leaving 100 on both sides.
    const double offsetX = (stageW - windowWidth) / 2;

    windowBg_ = frameSkin(WINDOW_BG);
    windowBg_->setWidth(stageW);
    windowBorder = frameSkin(WINDOW_BORDER);
    windowBorder->setY(50);
    windowBorder->setWidth(windowWidth - 24);
    windowBorder->setHeight(GameConst::BASE_STAGE_HEIGHT - 62);
    windowBorder->setX(12 + offsetX);
    closeBtn->setX(stageW - closeBtn->width());

    if (view) {
        if (IosTool::pointScale != 1) {
            double before = view->height();
            view->setScale(viewComponentScale);
            // Keeps the vertical centre after scaling: a height going from 600 to 540 moves the
            // view down by 30.
            view->setY(view->y() + (before - view->height()) / 2);
            if (IosTool::gameSize.x == 960) {
                view->setX(0);
            } else {
                int a = int(stageW), b = int(view->width());
                // Half the difference centres a narrower view: 1136 and 960 give 88.
                view->setX((std::max(a, b) - std::min(a, b)) / 2.0);
            }
        } else {
            view->setX(view->x() + offsetX);
        }
        // Runs last so that it overrides whichever x was set above.
        if (autoCenterX) view->setX((stageW - view->width()) / 2);
    }
    boardParent->addChild(windowBg_);
    boardParent->addChild(windowBorder);
    if (view) boardParent->addChild(view);
    boardParent->setX(0);
    windowBorder->setVisible(windowBorderVisible_);
}

void BaseBoardMediator::makeHelpButton() {
    helpBtn = frameSkin(HELP_BUTTON);
    helpBtn->setName("helpBtn");
    // Needs closeBtn at its final x: at 920, a help button 40 wide goes to 875.
    helpBtn->setPosition(closeBtn->x() - helpBtn->width() - 5, 0);
}

void BaseBoardMediator::setTitle(const std::string& text) {
    title_ = text;
    hasTitle_ = true;
    if (baseBoardTitle) applyTitle();
}

void BaseBoardMediator::applyTitle() {
    auto* bar = dynamic_cast<rt::DisplayObjectContainer*>(baseBoardTitle.get());
    auto field = bar ? std::dynamic_pointer_cast<rt::TextField>(bar->getChildByName(TITLE_TEXT)) : nullptr;
    // The text is set as markup, so tags inside the title take effect; a title bar without the
    // text field drops the title silently.
    if (field) field->setHtmlText("<b>" + title_ + "</b>");
}

void BaseBoardMediator::setHelpID(int id) {
    helpID_ = id;
    applyHelp();
}

void BaseBoardMediator::applyHelp() {
    if (!helpBtn) return;
    std::string text = helpID_ > 0 ? ClientText::get(uint32_t(helpID_)) : "";
    // An id that is not positive or an empty client text removes any earlier tooltip.
    if (!text.empty()) HelpToolTip::register_(*helpBtn, text);
    else HelpToolTip::unregister(*helpBtn);
}

void BaseBoardMediator::menuTabBarInit(const std::vector<std::string>& titles,
                                       const std::vector<std::shared_ptr<rt::DisplayObject>>& views) {
    auto& itemClass = tabBarItemClass();
    // The class is shared by all boards and fetched once; while the library lacks it, each call
    // tries again.
    if (!itemClass) {
        itemClass = rt::getSkinClass(SKIN_LIBRARY, TAB_ITEM);
        if (itemClass) ButtonEffectTool::tabClass = itemClass;
    }
    if (!menuTabBar) {
        menuTabBar = rt::make<TabBar>();
        menuTabBar->setName("menuTabBar");
        // Read only when the bar is created, so a board must set tabIsInitDispatchEvent before its
        // first titles.
        menuTabBar->isInitDispatchEvent = tabIsInitDispatchEvent;
    } else {
        menuTabBar->removeAll();
        // Without this the listener added below would pile up and handle one selection several
        // times.
        tabListeners_.clear();
    }
    std::vector<std::shared_ptr<rt::MovieClip>> buttons;
    for (size_t i = 0; i < titles.size(); ++i) {
        auto tab = itemClass ? itemClass.createAs<rt::MovieClip>() : nullptr;
        if (!tab) {
            // Without the tab skin the tab is a plain two-frame clip.
            tab = rt::make<rt::MovieClip>();
            tab->graphics().beginFill(0x3a3a3a, 1);
            tab->graphics().drawRect(0, 0, 90, 30);
            tab->graphics().endFill();
            tab->setFrames({rt::Frame{}, rt::Frame{}});
        }
        if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(tab.get()))
            if (auto tip = box->getChildByName("tip")) tip->setVisible(false);
        tab->setName("tab" + std::to_string(i));  // as the bar exposes it
        buttons.push_back(tab);
    }
    // Attached before the bar is filled, so a selection dispatched while filling is heard. The
    // target test ignores events that bubble up from children.
    tabListeners_.listen(*menuTabBar, GameEvent::SELECT_ITEM, [this](rt::Event& e) {
        if (e.target() == e.currentTarget()) tabBarSelectHandler(e);
    });
    menuTabBar->initByBtuutonSkins(buttons, titles, 0, false, views);
}
