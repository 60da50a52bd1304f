/*
 * Shows a run's gains and room name over the scene and plays a banner when a floor is entered.
 * initChildUI builds the parts, initAfterShow copies the static values into the texts, and
 * showCopyName picks the banner's frame and digits and starts its animation. shownDigits_ links
 * these steps: it is empty after a build, so the first show plays the banner, and it then holds
 * the digits last shown so that the same floor is not announced again.
 */
#include "GameMvc/Mediator/jackal/JackalAwardMediator.h"

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/jackal/JackalMediator.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "rt/tween/Easing.h"
#include "rt/tween/Tween.h"
#include "tool/NumberText.h"
#include "tool/bitmap/BitmapText.h"
#include "view/Item/ItemView.h"
#include "view/comm/BoardKit.h"
#include "xmlUtils/GameConfigUtild.h"
#include "xmlUtils/ItemXmlUtil.h"

int32_t JackalAwardMediator::exp = 0;
int32_t JackalAwardMediator::book = 0;
std::string JackalAwardMediator::copyName;

// A new game starts with no run and no room.
GAME_CLASS_RESET(JackalAwardMediator, Game) {
    JackalAwardMediator::exp = 0;
    JackalAwardMediator::book = 0;
    JackalAwardMediator::copyName.clear();
}

namespace {

constexpr double ICON_X = 8, EXP_ICON_Y = 40, BOOK_ICON_Y = 104;

// Falls back to the base width while the current stage width is still 0.
double stageWidth() {
    return GameConst::STAGE_WIDTH ? double(GameConst::STAGE_WIDTH) : double(GameConst::BASE_STAGE_WIDTH);
}

}  // namespace

JackalAwardMediator::JackalAwardMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseUIMediator(std::move(name), std::move(view)) {}

JackalAwardMediator::~JackalAwardMediator() {
    // A banner tween may still be running or waiting when the mediator goes.
    if (banner) rt::Tween::killTweensOf(banner);
}

// Everything from the first digit on is kept, not digits alone: "Tower 12/30" gives "12/30", and
// the slash has its own glyph in GLYPHS.
std::string JackalAwardMediator::floorDigits(const std::string& roomName) {
    const auto first = roomName.find_first_of("0123456789");
    return first == std::string::npos ? std::string() : roomName.substr(first);
}

void JackalAwardMediator::initChildUI() {
    auto* view = viewContainer();
    if (!view) return;
    view->setPosition(0, 0);
    nameTxt = boardkit::child<rt::TextField>(view, "name_txt", NAME);
    expTxt = boardkit::child<rt::TextField>(view, "exp_txt", NAME);
    bookTxt = boardkit::child<rt::TextField>(view, "book_txt", NAME);
    // A rebuilt view has a new banner, so the digits remembered for the old one must not hold it
    // back.
    shownDigits_.reset();
    auto library = rt::skinLibrary(LIBRARY);
    if (library && library->hasClass(BANNER)) banner = library->getClass(BANNER).createAs<rt::MovieClip>();
    if (banner) {
        banner->setName("copyName_mc");
        banner->gotoAndStop(1);
        banner->setPosition(stageWidth() / 2, BANNER_Y);
        // The banner lies over the scene and would otherwise catch taps meant for what is below
        // it.
        banner->setMouseEnabled(false);
        banner->setMouseChildren(false);
        banner->setVisible(false);
        if (library->hasClass(DIGITS)) {
            digits = rt::make<BitmapText>(library->getClass(DIGITS).picture(), GLYPH_WIDTH, GLYPH_HEIGHT, GLYPH_SPACING,
                                          GLYPHS);
            digits->setName("digits");
            digits->setPosition(DIGITS_X, DIGITS_Y);
            // As a child of the banner, the digits move and fade with it.
            banner->addChild(digits);
        }
        view->addChild(banner);
    } else {
        rt::trace("JackalAwardMediator: the banner", BANNER, "is missing from", LIBRARY);
    }
    const int32_t bookId = NumberText::toInt(GameConfigUtild::getValue("jackal", "book").value_or(""));
    if (auto item = ItemXmlUtil::createItemById(bookId, -1))
        ItemView::showIn(*view, bookIcon, item, ICON_X, BOOK_ICON_Y);
    if (auto item = ItemXmlUtil::createItemById(SECOND_ITEM, -1))
        ItemView::showIn(*view, itemIcon, item, ICON_X, EXP_ICON_Y);
}

void JackalAwardMediator::initAfterShow() {
    boardkit::setHtml(expTxt, std::to_string(exp));
    boardkit::setHtml(bookTxt, std::to_string(book));
    boardkit::setHtml(nameTxt, copyName);
    // Showing the view again does not replay the banner once it has played.
    if (!shownDigits_) showCopyName(copyName);
}

void JackalAwardMediator::showCopyName(const std::string& roomName) {
    boardkit::setHtml(nameTxt, copyName);
    std::string floor;
    auto board = rt::find<JackalMediator>();
    if (board && board->selectedItem && board->selectedItem->data()) {
        // Map indexes count from 0 and frames from 1, so index 2 shows frame 3.
        if (banner) banner->gotoAndStop(board->selectedItem->data()->index + 1);
        floor = floorDigits(roomName);
    }
    if (!banner) return;
    // The optional tells "nothing shown yet" from "shown without digits": a first room without
    // digits still plays the banner, a second one hides it.
    if (shownDigits_ && *shownDigits_ == floor) {
        banner->setVisible(false);
        return;
    }
    shownDigits_ = floor;
    banner->setVisible(true);
    if (digits) {
        digits->setText(floor);
        // The width is known only after the text is set. Half of it goes to the left, so a text 36
        // wide stands at -18 and is centred on the banner's origin.
        digits->setX(DIGITS_X - digits->width() / 2);
    }
    // An earlier run may still be moving or waiting to leave. It is stopped before the start
    // values are set, or it would pull the new banner away.
    rt::Tween::killTweensOf(banner);
    banner->setAlpha(0);
    banner->setY(BANNER_FROM_Y);
    // The callback holds the banner weakly, so it does not keep the clip alive and skips the way
    // out if the clip is gone. The stay is the delay of the second tween: 1 s in, 2 s waiting and
    // 1 s out make 4 s in all.
    std::weak_ptr<rt::MovieClip> weak = banner;
    rt::Tween::to(banner, IN_SECONDS, {{"alpha", 1}, {"y", BANNER_Y}},
                  {.ease = rt::ease::backInOut, .onComplete = [weak] {
                       if (auto b = weak.lock())
                           rt::Tween::to(b, OUT_SECONDS, {{"alpha", 0}, {"y", BANNER_FROM_Y}},
                                         {.delay = STAY_SECONDS, .ease = rt::ease::backInOut});
                   }});
}

void JackalAwardMediator::unInit() {
    if (banner) rt::Tween::killTweensOf(banner);
}

GAME_MEDIATOR(JackalAwardMediator)
