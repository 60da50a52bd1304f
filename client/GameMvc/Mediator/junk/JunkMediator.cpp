/*
 * Runs the card game board, where a dealt card waits to be added to the hand or changed. JunkProxy
 * holds the real state; update rebuilds the hand column, the labels and the waiting card from it,
 * while the animation methods cover the time between two updates. The waiting card is held in
 * dealt_, which the deal, shuffle and flight steps share, so a late callback checks that its card
 * is still the current one. Cards come from a shared pool through face and go back through
 * recycle. resizeHandle must have set AIM_X and AIM_Y before a card is placed.
 */
#include "GameMvc/Mediator/junk/JunkMediator.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/EventModes.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/WorldBoss.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/paidAction/PaidActionGate.h"
#include "GameMvc/Mediator/worldBoss/WorldBossGates.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/junk/JunkProxy.h"
#include "VO/newSence/RoomVO.h"
#include "rt/core/Runtime.h"
#include "rt/display/Filters.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "rt/tween/TweenProps.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/EffectUtils.h"
#include "tool/ObjectPool.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapText.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "view/junk/Card.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

// A missing setting or one without a leading number counts as 0, which as a VIP limit shuts nobody
// out.
int32_t junkSetting(std::string_view key) {
    const auto text = GameConfigUtild::getValue("junk", key);
    return text ? std::atoi(std::string(*text).c_str()) : 0;
}

std::string replaceP0(uint32_t id, int64_t value) {
    return StringTool::replace(ClientText::get(id), "{p0}", std::to_string(value));
}

// A masked question with a no button, switchable off for the day under
// that no-reminder position.
void confirm(AlertOptions ask, size_t key, std::function<void()> yes) {
    ask.isMask = true;
    ask.hasNoBtn = true;
    ask.targetBtn = GameConst::ALERT_NOT_POINT_INDEX[key];
    ask.yesFun = std::move(yes);
    rt::Facade::getInstance().send(EventConst::SHOW_ALERT, ask);
}

// The total written in pointText, and a preview after its "+".
int32_t readSum(const std::string& text) {
    // "12+7" splits at index 2 and gives 12 + 7 = 19. Without a "+" substr takes the whole text,
    // so "12" gives 12; an empty text gives 0.
    const auto at = text.find('+');
    const int32_t total = std::atoi(text.substr(0, at).c_str());
    const int32_t more = at == std::string::npos ? 0 : std::atoi(text.substr(at + 1).c_str());
    return total + more;
}

}  // namespace

JunkMediator::JunkMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseUIMediator(std::move(name), std::move(view)) {
    // Attached once for the mediator's whole life; changeCard only resets and starts the timer, so
    // no tick is ever handled twice.
    listeners_.listen(shuffle_, "timer", [this](rt::Event&) { shuffleTick(); });
}

JunkMediator::~JunkMediator() = default;

std::vector<std::string> JunkMediator::listNotificationInterests() const {
    return {EventConst::JUNK_UPDATE, EventConst::JUNK_CHANGE_CARD, EventConst::JUNK_CONTROL_PANEL_SHINE,
            EventConst::FB_RES_LOADED, EventConst::UPDATA_SCENE_SELF_VIP};
}

void JunkMediator::handleNotification(const rt::Notification& note) {
    // Handled before the view test, because a change request needs only the proxy.
    if (note.is(EventConst::JUNK_CHANGE_CARD)) {
        if (auto junk = rt::find<JunkProxy>()) junk->change();
        return;
    }
    if (!hasComponent()) return;
    if (note.is(EventConst::JUNK_UPDATE)) {
        update();
    } else if (note.is(EventConst::UPDATA_SCENE_SELF_VIP)) {
        if (isStage()) checkVipOpen();  // the VIP gate alone: free changes stay as they are
    } else if (note.is(EventConst::JUNK_CONTROL_PANEL_SHINE)) {
        setPanelGlow(true);
    } else if (note.is(EventConst::FB_RES_LOADED)) {
        auto rooms = rt::find<FbSceneProxy>();
        if (!rooms || !rooms->room || rooms->room->roomType != RoomVO::JUNK) return;
        // Set before the board is asked to show, so a view built from then on starts visible;
        // initChildUI reads the flag at its end. dispose doesn't clear it.
        resLoaded_ = true;
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::JUNK_CONST));
        if (const auto& v = viewComponent()) v->setVisible(true);
    }
}

void JunkMediator::initChildUI() {
    auto* view = viewContainer();
    if (!view) return;
    auto in = [](const rt::DisplayObject* part) { return boardkit::Parts(part, NAME); };
    cardPanel = in(view).as<rt::DisplayObjectContainer>("cardPanel");
    controlPanel = in(view).as<rt::DisplayObjectContainer>("controlPanel");
    if (cardPanel) {
        view->addChild(cardPanel);  // on top
        auto* panel = cardPanel.get();
        pointLabel = in(panel).text("pointLabel");
        awardLabel = in(panel).text("awardLabel");
        tipLabel = in(panel).text("tipLabel");
        pointText = in(panel).text("pointText");
        awardText = in(panel).text("awardText");
        countLabel = in(panel).text("countLabel");
        awardBtn = in(panel).child("awardBtn");
        tip21 = in(panel).child("tip21");
        helpBtn = in(panel).child("helpBtn");
        shine_mc = in(panel).as<rt::MovieClip>("shine_mc");
    }
    if (shine_mc) {
        shine_mc->setVisible(false);
        shine_mc->stop();
        // Frame scripts count from 0 and gotoAndStop from 1, hence the - 1 for the last frame. The
        // clip is held weakly, since a strong pointer in its own script would keep it alive.
        shine_mc->addFrameScript(shine_mc->totalFrames() - 1, [clip = std::weak_ptr<rt::MovieClip>(shine_mc)] {
            if (auto c = clip.lock()) {
                c->setVisible(false);
                c->gotoAndStop(1);
            }
        });
    }
    if (pointLabel) pointLabel->setHtmlText(ClientText::get(TEXT_POINT));
    if (awardLabel) awardLabel->setHtmlText(ClientText::get(TEXT_AWARD));
    if (tipLabel) tipLabel->setHtmlText(ClientText::get(TEXT_TIP));
    if (awardBtn) {
        ButtonTool::addLabel(*awardBtn, ClientText::get(TEXT_AWARD_BTN));
        ToolTip::register_(*awardBtn, ClientText::get(TEXT_AWARD_TIP));
        listeners_.listen(*awardBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { awardTapped(); });
    }
    if (tip21) ToolTip::register_(*tip21, ClientText::get(TEXT_TIP21));
    if (helpBtn) ToolTip::register_(*helpBtn, ClientText::get(TEXT_HELP));

    const auto source = rt::getSkinClass(LIBRARY, "CardSource");
    sheet_ = source.picture();
    if (sheet_) {
        // The sheet holds 13 points across and 4 suits down, so a 650 by 280 picture gives tiles
        // of 50 by 70.
        tileW_ = sheet_->width() / 13;
        tileH_ = sheet_->height() / 4;
    }
    // The hand column stands on the view, over the card panel's right side
    // (inside the panel, whose own x already counts from the stage's right
    // edge, it would lie beyond the screen).
    column_ = std::make_shared<rt::Sprite>();
    column_->setX(double(GameConst::STAGE_WIDTH) - 120);
    column_->setY(68);
    // The order of adding is the drawing order: the column covers the card panel, and the control
    // panel, added later, covers both.
    view->addChild(column_);
    if (auto digits = rt::getSkinClass(LIBRARY, "JunkArtText").picture()) {
        // The glyph list must contain every character poolText can write, which is why "w" follows
        // the digits.
        pool_ = std::make_shared<ScrollBitmapText>(digits, 14, 18, -3, "0123456789w");
        pool_->setText("0");
        pool_->setX(70);
        pool_->setY(70);
        if (cardPanel) cardPanel->addChild(pool_);
    }
    preview_ = std::make_shared<CardAddPointEffect>();

    if (controlPanel) {
        view->addChild(controlPanel);
        controlPanel->setVisible(false);
        auto* panel = controlPanel.get();
        yes_btn = in(panel).child("yes_btn");
        change_btn = in(panel).child("change_btn");
        moneyIcon = in(panel).child("moneyIcon");
        moneyText = in(panel).text("moneyText");
    }
    if (moneyText) moneyText->setMouseEnabled(false);
    for (const auto& button : {yes_btn, change_btn}) {
        if (!button) continue;
        if (auto sprite = std::dynamic_pointer_cast<rt::Sprite>(button)) sprite->setButtonMode(true);
        // A plain pointer is enough, as the listeners sit on the button itself; a shared one would
        // let the button hold itself.
        rt::DisplayObject* b = button.get();
        listeners_.listen(*button, rt::MouseEvent::ROLL_OVER,
                          [b](rt::Event&) { rt::Tween::to(b, 1, rt::tintProperties(*b, 0x000000, 0.5)); });
        listeners_.listen(*button, rt::MouseEvent::ROLL_OUT,
                          [b](rt::Event&) { rt::Tween::to(b, 1, rt::tintProperties(*b, 0x000000, 0)); });
    }
    if (yes_btn) listeners_.listen(*yes_btn, rt::MouseEvent::CLICK, [this](rt::Event&) { acceptTapped(); });
    if (change_btn) listeners_.listen(*change_btn, rt::MouseEvent::CLICK, [this](rt::Event&) { changeTapped(); });
    view->setVisible(resLoaded_);
}

void JunkMediator::boardAddToStageHandle(rt::Event*) { resizeHandle(nullptr); }

// Places the panels from the stage size and derives the waiting card's resting point from the
// control panel. On a 1000 by 600 stage with a panel 200 wide, the panel lands at x 400, y 400 and
// the aim is 450, 300. The panel must be placed first, because the aim is read from its new
// position.
void JunkMediator::resizeHandle(rt::Event*) {
    const double w = GameConst::STAGE_WIDTH, h = GameConst::STAGE_HEIGHT;
    if (cardPanel) {
        cardPanel->setX(w - cardPanel->width() - 5);
        cardPanel->setY(90);
    }
    if (column_) column_->setX(w - 120);
    if (controlPanel) {
        controlPanel->setX(std::floor((w - controlPanel->width()) / 2));
        controlPanel->setY(h - 200);
        AIM_X = int32_t(controlPanel->x() + 50);
        AIM_Y = int32_t(controlPanel->y() - 100);
    }
    // A card still tweening is left alone, since its tween writes the position itself.
    if (dealt_ && !rt::Tween::isTweening(dealt_)) {
        dealt_->setX(AIM_X);
        dealt_->setY(AIM_Y);
    }
}

void JunkMediator::unInit() { dispose(); }

// Hands out a pooled card with its picture cut from the sheet. The caller owns it until recycle or
// returnObject. For an unknown suit or point, or without a sheet, the result is a card with no
// picture, never null, so callers don't test it.
std::shared_ptr<Card> JunkMediator::face(int32_t suit, int32_t point) {
    auto card = ObjectPool<Card>::getPool().getObject();
    card->suit = suit;
    card->point = point;
    // A pooled card keeps the look of its last use, such as the zero scale after a flight or the
    // half-dark colour of the column, so everything the animations touch is reset.
    card->setScaleX(1);
    card->setScaleY(1);
    card->setRotation(0);
    card->setAlpha(1);
    card->setFilters({});
    card->setColorTransform({});
    if (!sheet_ || tileW_ <= 0 || tileH_ <= 0 || point < 1 || point > 13 || suit < 1 || suit > 4) {
        card->setBitmapData(nullptr);
        return card;
    }
    // Points run from 13 at the left to 1 at the right. With tiles of 50 by 70, suit 2 and point
    // 11 are cut from x (13 - 11) * 50 = 100 and y 70.
    auto tile = std::make_shared<rt::BitmapData>(tileW_, tileH_);
    tile->copyPixels(
        *sheet_, {double((13 - point) * tileW_), double((suit - 1) * tileH_), double(tileW_), double(tileH_)}, {0, 0});
    card->setBitmapData(tile, CARD_SCALE);
    return card;
}

// Callers must drop their own pointer afterwards, because the pool may hand the same card out
// again.
void JunkMediator::recycle(const std::shared_ptr<Card>& card) {
    if (!card) return;
    // Tweens end before the card returns to the pool; one left running would move or shrink the
    // card for its next user.
    rt::Tween::killTweensOf(card);
    if (auto* parent = card->parent()) parent->removeChild(card);
    card->setColorTransform({});
    ObjectPool<Card>::getPool().returnObject(card);
}

void JunkMediator::update() {
    // Only the drawn cards go; removeList would also empty the proxy's list that is read below.
    removeCards();
    checkVipOpen();
    // Must follow checkVipOpen: a free change unlocks the button whatever the VIP level, and the
    // other order would lock it again.
    checkFreeCount();
    // Writes the bare total and clears its glow, so it has to run before showPreviewSum adds the
    // waiting card.
    updateLabel();
    auto junk = rt::find<JunkProxy>();
    if (!junk) return;
    // The hand column: the last card in its colours, the others darkened.
    const int32_t step = handStep(junk->cardList.size());
    for (size_t i = 0; i < junk->cardList.size(); ++i) {
        auto card = face(junk->cardList[i].suit, junk->cardList[i].point);
        card->setX(59);
        card->setY(62 + double(i) * step);
        if (i + 1 < junk->cardList.size()) {
            rt::ColorTransform dark;
            dark.redMultiplier = dark.greenMultiplier = dark.blueMultiplier = 0.5;
            card->setColorTransform(dark);
        }
        column_->addChild(card);
        handCards_.push_back(card);
    }
    if (junk->cardWaits()) {
        // No flight here: the card is put straight at its resting point, as an update may come
        // long after the deal.
        addGatherCard(junk->currentCardSuit, junk->currentCardPoint, AIM_X, AIM_Y, false);
        showPreviewSum(junk->currentCardPoint);
        if (controlPanel) controlPanel->setVisible(true);
    } else if (dealt_) {  // the server knows no waiting card: the one shown is gone
        recycle(dealt_);
        dealt_.reset();
        if (controlPanel) controlPanel->setVisible(false);
    }
    if (junk->currentPoint == JunkProxy::FULL_HAND) effec21();
}

// Up to five cards sit 18 apart. From six on the step shrinks with the count so that the column
// stays within 175: ten cards get 17, the last one 153 below the first. A count of 0 takes the
// first branch and never reaches the division.
int32_t JunkMediator::handStep(size_t count) { return count < 6 ? 18 : int32_t(175 / count); }

// Replaces the waiting card. When flying, the new one grows from a tenth of its size at x, y for a
// second, then shows its points and leaves for the resting point; the two later effects run side
// by side.
void JunkMediator::addGatherCard(int32_t suit, int32_t point, double x, double y, bool isFly) {
    auto* view = viewContainer();
    if (!view) return;
    if (dealt_) recycle(dealt_);
    dealt_ = face(suit, point);
    dealt_->setX(x);
    dealt_->setY(y);
    view->addChildAt(dealt_, 0);  // under both panels
    if (!isFly) return;
    dealt_->setScaleX(0.1);
    dealt_->setScaleY(0.1);
    std::weak_ptr<Card> weak = dealt_;
    rt::Tween::to(dealt_, 1, {{"scaleX", 1}, {"scaleY", 1}}, {.onComplete = [this, weak, point] {
                      // Another card may have been dealt during that second; the old card's
                      // callback must not move it.
                      if (weak.lock() != dealt_) return;
                      pointEffect(point);
                      flyToAim();
                  }});
}

void JunkMediator::flyToAim() {
    if (!dealt_) return;
    const double dx = AIM_X - dealt_->x(), dy = AIM_Y - dealt_->y();
    // Time grows with distance: on a stage 1000 wide, a way of 300 across and 400 down is 500 long
    // and takes 0.5 + 0.5 = 1 second. The max keeps a width of 0 from dividing.
    const double seconds = std::sqrt(dx * dx + dy * dy) / std::max(1u, GameConst::STAGE_WIDTH) + 0.5;
    dealt_->setFilters({std::make_shared<rt::BlurFilter>(4, 4)});
    dealt_->setAlpha(0);
    std::weak_ptr<Card> weak = dealt_;
    rt::Tween::to(dealt_, seconds, {{"alpha", 1}, {"rotation", 720}, {"x", double(AIM_X)}, {"y", double(AIM_Y)}},
                  {.onComplete = [this, weak] {
                      auto card = weak.lock();
                      if (!card || card != dealt_) return;
                      card->setFilters({});
                      card->setRotation(0);
                      // The buttons appear with the landing, so the choice is offered once the
                      // card is at rest.
                      if (controlPanel) controlPanel->setVisible(true);
                  }});
}

// Shows the card's value as a shrinking "+n" over the total, then turns the total into its preview
// form.
void JunkMediator::pointEffect(int32_t point) {
    if (!preview_) return;
    // A preview still running is stopped and its scale restored below; otherwise the new text
    // would start half shrunk and the old callback could write the old card's points.
    rt::Tween::killTweensOf(preview_);
    preview_->setText("+" + std::to_string(JunkProxy::value(point)));
    preview_->setScaleX(1);
    preview_->setScaleY(1);
    if (pointText) {
        preview_->setX(pointText->x() + 25);
        preview_->setY(pointText->y() + 8);
    }
    if (cardPanel) cardPanel->addChild(preview_);
    rt::Tween::to(preview_, 1, {{"scaleX", 0.4}, {"scaleY", 0.4}}, {.onComplete = [this, point] {
                      preview_->setScaleX(1);
                      preview_->setScaleY(1);
                      if (auto* p = preview_->parent()) p->removeChild(preview_);
                      // The card may be gone by now, or a new shuffle may be hiding the next one;
                      // in both cases the bare total stays.
                      if (dealt_ && !shuffle_.isRunnging()) showPreviewSum(point);
                  }});
}

// Writes the text as "12+7", the form readSum takes apart when the card is accepted, so the two
// must change together.
void JunkMediator::showPreviewSum(int32_t point) {
    auto junk = rt::find<JunkProxy>();
    if (!junk || !pointText) return;
    const int32_t v = JunkProxy::value(point);
    pointText->setText(std::to_string(junk->currentPoint) + "+" + std::to_string(v));
    // A sum below FULL_HAND sets no colour of its own, so the glow of an earlier card has to go
    // first.
    setTotalGlow(0);
    const int32_t sum = junk->currentPoint + v;
    if (sum > JunkProxy::FULL_HAND) setTotalGlow(RED);
    else if (sum == JunkProxy::FULL_HAND) setTotalGlow(GREEN);
}

void JunkMediator::setTotalGlow(uint32_t color) {
    totalGlow_ = color;
    if (!pointText) return;
    // 0 stands for no glow, so black can't be used as a glow colour.
    if (!color) {
        EffectUtils::removeGlow(pointText);
        return;
    }
    EffectUtils::glow(pointText, 0.5, {.color = color, .repeat = -1, .blurX = 5, .blurY = 5, .strength = 100});
}

void JunkMediator::setPanelGlow(bool on) {
    panelGlow_ = on;
    if (!controlPanel) return;
    if (on) EffectUtils::glow(controlPanel, 0.5, {.color = RED, .repeat = -1});
    else EffectUtils::removeGlow(controlPanel);
}

void JunkMediator::setAwardFlicker(bool on) {
    // Repeated calls with the same value do nothing, so an update doesn't restart a flicker that
    // is already running.
    if (!awardBtn || on == awardFlicker_) return;
    awardFlicker_ = on;
    if (on) EffectUtils::startFlicker(awardBtn);
    else EffectUtils::stopFlicker(awardBtn);
}

void JunkMediator::effec21() { setTotalGlow(GREEN); }

void JunkMediator::acceptTapped() {
    setPanelGlow(false);
    // While the shuffle runs, the face on view is random, so accepting waits for the real card.
    if (shuffle_.isRunnging()) return;
    auto junk = rt::find<JunkProxy>();
    if (!junk) return;
    auto accept = [this, junk] {
        junk->add();
        if (controlPanel) controlPanel->setVisible(false);
    };
    // The test uses the written text, which includes the preview: "15+9" is judged as 24. Without
    // pointText there is no question and the card is accepted at once.
    if (pointText && readSum(pointText->text()) > JunkProxy::FULL_HAND) {
        AlertOptions ask;
        ask.desc = ClientText::get(TEXT_OVER_ASK);
        confirm(std::move(ask), KEY_OVER, accept);
        return;
    }
    accept();
}

void JunkMediator::changeTapped() {
    setPanelGlow(false);
    // The flag that checkVipOpen and checkFreeCount set is tested here, so the lock doesn't rest
    // on the button's disabled look alone.
    if (!changeEnabled_) return;
    auto junk = rt::find<JunkProxy>();
    if (!junk) return;
    // Free changes are used first and without a question; only a paid one goes through the gold
    // check and the confirmation.
    if (junk->freeChangeCount > 0) {
        junk->change();
        return;
    }
    PaidActionGate::payAndConfirm(junk->needMoney, ClientText::get(TEXT_CHANGE_GOLD),
                                  replaceP0(TEXT_CHANGE_ASK, junk->needMoney), KEY_CHANGE, [junk] { junk->change(); });
}

void JunkMediator::awardTapped() {
    setAwardFlicker(false);
    auto junk = rt::find<JunkProxy>();
    if (!junk || junk->currentPoint <= 0) return;
    auto cash = [this, junk] {
        junk->award();
        setTotalGlow(0);
    };
    // The question comes only when there is a pool to lose sight of: an empty pool or a full hand
    // is cashed in directly.
    if (junk->poolMoney > 0 && junk->currentPoint != JunkProxy::FULL_HAND) {
        AlertOptions ask;
        ask.id = TEXT_CASH_ASK;
        confirm(std::move(ask), KEY_CASH, cash);
        return;
    }
    cash();
}

void JunkMediator::changeCard() {
    auto junk = rt::find<JunkProxy>();
    // Takes the old card's "+n" off the total; the preview returns once the shuffle has settled.
    if (junk && pointText) pointText->setText(std::to_string(junk->currentPoint));
    // The tick count must start from zero, because shuffleTick compares it with SHUFFLE_TICKS to
    // know when to stop.
    shuffle_.reset();
    shuffle_.start();
}

// Shows random faces until the last tick, then the proxy's real card, and starts the points
// effect. The card object in dealt_ stays the same throughout; only its suit, point and picture
// change.
void JunkMediator::shuffleTick() {
    auto junk = rt::find<JunkProxy>();
    if (!dealt_ || !junk) {
        shuffle_.stop();
        return;
    }
    auto& random = rt::Runtime::get();
    auto show = [&](int32_t suit, int32_t point) {
        // A pooled card is borrowed just for its picture and returned at once; dealt_ then shares
        // that bitmap.
        auto next = face(suit, point);
        dealt_->suit = suit;
        dealt_->point = point;
        dealt_->setBitmapData(next->bitmap()->bitmapData(), CARD_SCALE);
        ObjectPool<Card>::getPool().returnObject(next);
    };
    if (shuffle_.currentCount() < SHUFFLE_TICKS) {
        // A draw of 0.5 gives suit 1 + 2 = 3 and point 1 + 6 = 7. The min calls keep a draw of
        // exactly 1 inside 4 suits and 13 points.
        show(1 + std::min(3, int32_t(random.randomUnit() * 4)), 1 + std::min(12, int32_t(random.randomUnit() * 13)));
        return;
    }
    show(junk->currentCardSuit, junk->currentCardPoint);
    shuffle_.stop();
    pointEffect(junk->currentCardPoint);
}

// Sends a copy of the waiting card to the hand. The copy lets dealt_ be emptied at once, so a new
// card can be dealt while this one is still flying.
void JunkMediator::addFlyCardToList() {
    auto* view = viewContainer();
    if (!dealt_ || !view) return;
    auto card = face(dealt_->suit, dealt_->point);
    card->setX(dealt_->x());
    card->setY(dealt_->y());
    // The copy takes the waiting card's place in the drawing order, so the index must be read
    // before that card is recycled.
    view->addChildAt(card, std::max(0, view->getChildIndex(dealt_.get())));
    recycle(dealt_);
    dealt_.reset();
    if (auto junk = rt::find<JunkProxy>()) junk->clearDealtCard();
    const double sx = card->x(), sy = card->y();
    const double tx = cardPanel ? cardPanel->x() + 45 : sx, ty = cardPanel ? cardPanel->y() + 40 : sy;
    // The curve's middle point lies halfway across and above the stage, which bends the path
    // upwards. From 400, 300 to 800, 130, half way along (t = 0.5) x is 100 + 300 + 200 = 600 and
    // y is 75 - 40 + 32.5 = 67.5.
    const double cx = sx + (tx - sx) / 2, cy = -80;
    auto progress = std::make_shared<double>(0);
    rt::Tween::to(card, 1,
                  {rt::TweenProperty::custom(
                       "curve", 1, [progress] { return *progress; },
                       [progress, weak = std::weak_ptr<Card>(card), sx, sy, tx, ty, cx, cy](double t) {
                           *progress = t;
                           auto c = weak.lock();
                           if (!c) return;
                           const double u = 1 - t;
                           c->setX(u * u * sx + 2 * u * t * cx + t * t * tx);
                           c->setY(u * u * sy + 2 * u * t * cy + t * t * ty);
                       }),
                   {"scaleX", 0},
                   {"scaleY", 0}},
                  {.onComplete = [this, weak = std::weak_ptr<Card>(card)] {
                      auto junk = rt::find<JunkProxy>();
                      // The total changes only on landing, and it is read from the proxy at that
                      // moment, not when the flight began.
                      if (junk && pointText) pointText->setText(std::to_string(junk->currentPoint));
                      if (auto c = weak.lock()) recycle(c);
                      if (junk && junk->currentPoint == JunkProxy::FULL_HAND) effec21();
                      playShine();
                  }});
}

void JunkMediator::playShine() {
    if (!shine_mc) return;
    shine_mc->setVisible(true);
    shine_mc->gotoAndPlay(1);
}

// Drops the waiting card without a flight, both from the view and from the proxy, so the next
// update doesn't bring it back.
void JunkMediator::expPoint() {
    if (dealt_) recycle(dealt_);
    dealt_.reset();
    if (auto junk = rt::find<JunkProxy>()) junk->clearDealtCard();
    setAwardFlicker(false);
}

void JunkMediator::removeCards() {
    for (const auto& card : handCards_) recycle(card);
    handCards_.clear();
}

// Empties the proxy's hand as well as the drawn one, so it belongs to closing the board, not to a
// redraw.
void JunkMediator::removeList() {
    removeCards();
    if (auto junk = rt::find<JunkProxy>()) junk->cardList.clear();
}

// From 10000 on only whole ten-thousands are shown: 9999 stays "9999" and 25300 becomes "2w".
std::string JunkMediator::poolText(int64_t value) {
    return value < 10000 ? std::to_string(value) : std::to_string(value / 10000) + "w";
}

// Reads poolText back, without the part it cut off: "2w" gives 20000. atoll stops at the "w", and
// an empty text is caught first because back() needs a character.
int64_t JunkMediator::poolValue(const std::string& text) {
    if (text.empty()) return 0;
    const int64_t n = std::atoll(text.c_str());
    return text.back() == 'w' ? n * 10000 : n;
}

void JunkMediator::updateLabel() {
    auto junk = rt::find<JunkProxy>();
    if (!junk) return;
    if (countLabel) countLabel->setHtmlText(replaceP0(TEXT_COUNT, junk->gatherLeft));
    if (pointText) pointText->setText(std::to_string(junk->currentPoint));
    if (awardText) {
        awardText->setText(std::to_string(junk->exploit));
        ToolTip::unregister(*awardText);
        ToolTip::register_(*awardText, ClientText::get(TEXT_EXPLOIT) + ":" + std::to_string(junk->exploit));
    }
    if (moneyText) moneyText->setText(std::to_string(junk->needMoney));
    if (awardBtn) {
        // The flicker owns the filters while it runs: it stops before the grey look.
        if (junk->currentPoint > 0) {
            ButtonTool::setBtnEnadled(*awardBtn, true);
            setAwardFlicker(true);
        } else {
            setAwardFlicker(false);
            ButtonTool::setBtnEnadled(*awardBtn, false);
        }
    }
    if (pool_) {
        // The running roll stops before the text is read, so the new roll starts from the number
        // on view.
        poolRoll_.kill();
        const int64_t from = poolValue(pool_->text());
        auto* number = pool_.get();
        // The start is capped because scroll is given an int32_t. Passing the text through
        // poolValue and poolText can be repeated without harm: "25300" becomes "2w", and "2w"
        // stays "2w".
        poolRoll_ = number->scroll(int32_t(std::min<int64_t>(from, INT32_MAX)), junk->poolMoney, 1, 0, {},
                                   [number] { number->setText(poolText(poolValue(number->text()))); });
    }
    setTotalGlow(0);
}

// Two settings act separately: vipVisible shows the button and vipOpen enables it. With 2 and 5, a
// player at VIP 3 sees a disabled button whose tooltip names level 5.
void JunkMediator::checkVipOpen() {
    if (!change_btn) return;
    const int32_t vip = worldboss::vipLevel();
    change_btn->setVisible(vip >= junkSetting("vipVisible"));
    const int32_t open = junkSetting("vipOpen");
    ToolTip::unregister(*change_btn);
    changeEnabled_ = vip >= open;
    ButtonTool::setBtnEnadled(*change_btn, changeEnabled_);
    if (!changeEnabled_) ToolTip::register_(*change_btn, replaceP0(TEXT_VIP_LOCKED, open));
}

void JunkMediator::checkFreeCount() {
    auto junk = rt::find<JunkProxy>();
    if (!junk) return;
    const bool free = junk->freeChangeCount > 0;
    // Overrides both VIP limits and replaces the tooltip; with no free change left, the state set
    // by checkVipOpen stands.
    if (free && change_btn) {
        change_btn->setVisible(true);
        changeEnabled_ = true;
        ButtonTool::setBtnEnadled(*change_btn, true);
        ToolTip::unregister(*change_btn);
        ToolTip::register_(*change_btn, replaceP0(TEXT_FREE, junk->freeChangeCount));
    }
    if (moneyIcon) moneyIcon->setVisible(!free);
    if (moneyText) moneyText->setVisible(!free);
}

// Leaves nothing behind for the next showing: the cards return to the pool, the proxy forgets the
// hand and the waiting card, and the timer, glows and flicker stop.
void JunkMediator::dispose() {
    removeList();
    if (dealt_) recycle(dealt_);
    dealt_.reset();
    if (auto junk = rt::find<JunkProxy>()) junk->clearDealtCard();
    shuffle_.stop();
    setTotalGlow(0);
    setPanelGlow(false);
    setAwardFlicker(false);
}

GAME_MEDIATOR(JunkMediator)
