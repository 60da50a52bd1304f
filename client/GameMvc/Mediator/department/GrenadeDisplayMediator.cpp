/*
 * Keeps one browsed row for the powder and one for the shell and draws both from a single redraw,
 * whichever kind is selected. init builds the page once and ends by selecting the powder; from
 * then on select, turn and backToPlayer only change the rows or levels and then call redraw. Rows
 * come either from GrenadeProxy, as the player's own, or from the GrenadeXmlUtild tables while
 * paging. redraw uses the pictures, digits and effect cells without null checks, so it must not
 * run before init has made them. The power number depends on the player's powder alone, not on
 * what is browsed.
 */
#include "GameMvc/Mediator/department/GrenadeDisplayMediator.h"

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/department/GrenadeLineMediator.h"
#include "GameMvc/Proxy/department/GrenadeProxy.h"
#include "rt/core/Event.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "rt/tween/Tween.h"
#include "tool/bitmap/BitmapText.h"
#include "view/MarketValue/MarketValueTool.h"
#include "view/comm/BoardKit.h"
#include "view/comm/ImageComponent.h"
#include "view/grenade/GrenadeEffectCells.h"
#include "xmlUtils/GrenadeXmlUtild.h"

namespace {

// Looked up afresh at each use and may be null, so callers test it before reading a row.
std::shared_ptr<GrenadeProxy> store() { return rt::find<GrenadeProxy>(); }

// The player's row of a kind, or level 1 of the table before the
// workshop's state has come.
GrenadeVOPtr playerPowder() {
    // The proxy can exist while its row is still null, hence the double test; callers also check
    // the row returned here.
    auto proxy = store();
    return proxy && proxy->powder ? proxy->powder : GrenadeXmlUtild::createPowderByIndex(1);
}
GrenadeShellVOPtr playerShell() {
    auto proxy = store();
    return proxy && proxy->shell ? proxy->shell : GrenadeXmlUtild::createShellByIndex(1);
}

// Children added here go on top of the skin's own, in the order of the calls.
std::shared_ptr<ImageComponent> image(rt::DisplayObjectContainer& page, double x, double y) {
    auto img = rt::make<ImageComponent>();
    img->setPosition(x, y);
    page.addChild(img);
    return img;
}

}  // namespace

GrenadeDisplayMediator::GrenadeDisplayMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ComponentBaseMediator(std::move(name), std::move(view)) {}

GrenadeDisplayMediator::~GrenadeDisplayMediator() {
    // The digits exist only if init got past the container check; ending their tweens keeps a roll
    // from outliving the mediator.
    if (powerDigits) rt::Tween::killTweensOf(powerDigits);
}

void GrenadeDisplayMediator::init(std::shared_ptr<rt::DisplayObject> view) {
    if (hasComponent()) return;
    ComponentBaseMediator::init(std::move(view));
    auto page = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(viewComponent());
    // With a view that is no container nothing is built: powerDigits stays null, which
    // updateForceValue tests, and no listener exists that could reach redraw.
    if (!page) return;
    const boardkit::Parts parts(page.get(), NAME);
    selectBoard1 = parts.child("selectBoard1");
    selectBoard2 = parts.child("selectBoard2");
    selectedBg1 = parts.child("selectedBg1");
    selectedBg2 = parts.child("selectedBg2");
    nextBtn = parts.child("nextBtn");
    preBtn = parts.child("preBtn");
    marketValueLogo = parts.child("marketValueLogo");
    bg = boardkit::child<rt::MovieClip>(page.get(), "bg", NAME);
    expLabel = parts.text("expLabel");
    probabilityLabel = parts.text("probabilityLabel");
    powderLvLabel = parts.text("powderLvLabel");
    shellLvLabel = parts.text("shellLvLabel");

    picture = image(*page, 40, 50);
    cells = std::make_unique<GrenadeEffectCells>(*page, 40, 300);
    powderIcon = image(*page, 560, 120);
    shellIcon = image(*page, 560, 220);
    const auto glyphs = [](const char* cls) { return rt::getSkinClass(LIBRARY, cls).picture(); };
    powerDigits = rt::make<ScrollBitmapText>(glyphs(POWER_DIGITS), 20, 24, -5, BitmapText::DEFAULT_ORDER);
    powerDigits->setPosition(300, 8);
    powerDigits->setText("0");
    page->addChild(powerDigits);
    powderHurtDigits = rt::make<BitmapText>(glyphs(HURT_DIGITS), 10, 13, 1, "0123456789");
    powderHurtDigits->setPosition(680, 170);
    page->addChild(powderHurtDigits);
    shellHurtDigits = rt::make<BitmapText>(glyphs(HURT_DIGITS), 10, 13, 1, "0123456789");
    shellHurtDigits->setPosition(680, 270);
    page->addChild(shellHurtDigits);

    boardkit::setShown(selectedBg1, false);
    boardkit::setShown(selectedBg2, false);
    // The row counts are the upper bounds for paging. They must be set before the first select
    // below, because redraw compares the level with them to show or hide the next button.
    powderRows_ = GrenadeXmlUtild::getPowderLength();
    shellRows_ = GrenadeXmlUtild::getShellLength();
    if (auto f = parts.text("powderHurtLabel")) f->setText(boardkit::text(TEXT_POWDER_HURT));
    if (auto f = parts.text("shellHurtLabel")) f->setText(boardkit::text(TEXT_SHELL_HURT));

    if (selectBoard1)
        listeners_.listen(*selectBoard1, rt::MouseEvent::CLICK, [this](rt::Event&) { select(Kind::Powder); });
    if (selectBoard2)
        listeners_.listen(*selectBoard2, rt::MouseEvent::CLICK, [this](rt::Event&) { select(Kind::Shell); });
    if (nextBtn) listeners_.listen(*nextBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { turn(1); });
    if (preBtn) listeners_.listen(*preBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { turn(-1); });
    if (expLabel) {
        // The "event:" link makes the text field send TextEvent.LINK instead of opening an
        // address, and that event leads to backToPlayer.
        expLabel->setHtmlText("<a href=\"event:return\">" + boardkit::text(TEXT_RETURN) + "</a>");
        listeners_.listen(*expLabel, rt::TextEvent::LINK, [this](rt::Event&) { backToPlayer(); });
    }
    if (marketValueLogo) MarketValueTool::initMarketLogo(MarketValueTool::MARKET_VALUE_GRENADE, marketValueLogo);

    powder_ = playerPowder();
    shell_ = playerShell();
    // Paging starts at the player's level, or at 1 without a row, so that the first step has a
    // valid level to count from.
    powderLevel_ = powder_ ? powder_->lv : 1;
    shellLevel_ = shell_ ? shell_->lv : 1;
    kind_ = Kind::Shell;  // so that selecting the powder acts
    select(Kind::Powder);
}

void GrenadeDisplayMediator::select(Kind kind) {
    // A tap on the kind already selected does nothing, so a row reached by paging is not replaced
    // by the player's.
    if (kind == kind_) return;
    kind_ = kind;
    if (kind == Kind::Powder) powder_ = playerPowder();
    else shell_ = playerShell();
    boardkit::setShown(selectedBg1, kind == Kind::Powder);
    boardkit::setShown(selectedBg2, kind == Kind::Shell);
    // The cast gives null for a missing selector or one that is no Sprite, and then the hand
    // cursor is simply left alone.
    if (auto* s = dynamic_cast<rt::Sprite*>(selectBoard1.get())) s->setButtonMode(kind != Kind::Powder);
    if (auto* s = dynamic_cast<rt::Sprite*>(selectBoard2.get())) s->setButtonMode(kind != Kind::Shell);
    redraw();
}

void GrenadeDisplayMediator::turn(int step) {
    if (kind_ == Kind::Powder) {
        // A step of -1 becomes 4294967295 and the unsigned sum wraps: level 3 gives 2, and level 1
        // gives 0, which the range test refuses. From level 0 the result is huge and fails the
        // upper bound instead.
        const uint32_t level = powderLevel_ + uint32_t(step);
        if (level < 1 || level > powderRows_) return;
        auto row = GrenadeXmlUtild::createPowderByIndex(level);
        // Level and row are stored only once the row is found, so a gap in the table leaves the
        // browsed page as it was.
        if (!row) return;
        powderLevel_ = level;
        powder_ = row;
    } else {
        const uint32_t level = shellLevel_ + uint32_t(step);
        if (level < 1 || level > shellRows_) return;
        auto row = GrenadeXmlUtild::createShellByIndex(level);
        if (!row) return;
        shellLevel_ = level;
        shell_ = row;
    }
    redraw();
}

void GrenadeDisplayMediator::backToPlayer() {
    // Both rows go back to the player's, because the side panel shows both and the shell damage is
    // worked out from the powder row. Only the selected kind's level is reset.
    powder_ = playerPowder();
    shell_ = playerShell();
    if (kind_ == Kind::Powder) powderLevel_ = powder_ ? powder_->lv : 1;
    else shellLevel_ = shell_ ? shell_->lv : 1;
    redraw();
}

void GrenadeDisplayMediator::redraw() {
    auto proxy = store();
    const bool powder = kind_ == Kind::Powder;
    const std::string img = powder ? (powder_ ? powder_->img : "") : (shell_ ? shell_->img : "");
    picture->setUrl(GameConst::IMAGE_URL + (powder ? "grenade/powder/pic/" : "grenade/shell/pic/") + img + ".p");
    const uint32_t shownLevel = powder ? (powder_ ? powder_->lv : 0) : (shell_ ? shell_->lv : 0);
    // 0 stands for "no player row known" and keeps the return link hidden, as there would be no
    // own level to go back to.
    const uint32_t ownLevel =
        proxy ? (powder ? (proxy->powder ? proxy->powder->lv : 0) : (proxy->shell ? proxy->shell->lv : 0)) : 0;
    boardkit::setShown(expLabel, ownLevel != 0 && shownLevel != ownLevel);
    const uint32_t level = browsedLevel();
    boardkit::setShown(nextBtn, level < (powder ? powderRows_ : shellRows_));
    boardkit::setShown(preBtn, level > 1);
    // The rate is read from the powder row even while the shell is selected.
    if (probabilityLabel)
        probabilityLabel->setText(boardkit::text(TEXT_RATE) +
                                  GrenadeLineMediator::rateText(powder_ ? powder_->probability : 0));
    if (powder && powder_) cells->fill(powder_->addEffectArr);
    else cells->hideAll();
    if (bg) bg->gotoAndStop(powder ? 1 : 2);

    // Shared by the powder's hurt number and the shell damage below; a missing powder row makes
    // both 0.
    const uint32_t hurt = powder_ ? powder_->hurt : 0;
    boardkit::setHtml(powderLvLabel,
                      "<b>" + boardkit::text(TEXT_POWDER) + " Lv" + std::to_string(powder_ ? powder_->lv : 0) + "</b>");
    powderHurtDigits->setText(std::to_string(hurt));
    powderIcon->setUrl(GameConst::IMAGE_URL + "grenade/powder/icon/" + (powder_ ? powder_->img : "") + ".p");
    boardkit::setHtml(shellLvLabel,
                      "<b>" + boardkit::text(TEXT_SHELL) + " Lv" + std::to_string(shell_ ? shell_->lv : 0) + "</b>");
    // The probability counts in ten-thousandths: 1500 with a hurt of 333 gives 499500 / 10000,
    // shown as 49. The product is taken in 64 bits because, for example, 20000 x 300000 no longer
    // fits in 32.
    shellHurtDigits->setText(std::to_string(shell_ ? uint64_t(shell_->probability) * hurt / 10000 : 0));
    shellIcon->setUrl(GameConst::IMAGE_URL + "grenade/shell/icon/" + (shell_ ? shell_->img : "") + ".p");
    updateForceValue();
}

// Does nothing while the power is unchanged, so the many redraws during browsing neither restart
// nor disturb a roll.
void GrenadeDisplayMediator::updateForceValue() {
    if (!powerDigits) return;
    auto proxy = store();
    const uint32_t power = proxy && proxy->powder ? proxy->powder->totalPoint : 0;
    if (power == powerShown_) return;
    // The running roll has to end first, or two tweens would write to the same digits.
    rt::Tween::killTweensOf(powerDigits);
    // scroll takes signed numbers, so both ends are capped at INT32_MAX; a larger power would
    // otherwise turn negative.
    powerDigits->scroll(int32_t(std::min<uint32_t>(powerShown_, INT32_MAX)),
                        int32_t(std::min<uint32_t>(power, INT32_MAX)), ROLL_S);
    // Holds the target from the moment the roll starts, so a change during the roll counts on from
    // that target.
    powerShown_ = power;
}

GAME_MEDIATOR(GrenadeDisplayMediator)
