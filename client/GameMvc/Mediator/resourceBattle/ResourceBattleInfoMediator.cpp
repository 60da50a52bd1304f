/*
 * Drives the in-room panel of the resource battle from two notifications: one reports that the
 * room's picture is loaded and makes the panel visible, the other carries the battle state and
 * triggers a redraw. update reads the lengths from ResourceBattleProxy and starts an Interval,
 * whose ticks rewrite the digits and, during battle, the award text in ResourceFightInfoMediator.
 * state_ and length_ are shared between update and tick, so a running countdown is stopped before
 * either path starts a new one.
 */
#include "GameMvc/Mediator/resourceBattle/ResourceBattleInfoMediator.h"

#include "GameLogic/GameConst/EventConst/WorldBoss.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/resourceBattle/ResourceFightInfoMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/resourceBattle/ResourceBattleProxy.h"
#include "VO/newSence/RoomVO.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/Interval.h"
#include "tool/TimeTool.h"
#include "tool/bitmap/BitmapText.h"

namespace {
constexpr const char* LIBRARY = "resourceBattleSwf";
}

ResourceBattleInfoMediator::ResourceBattleInfoMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseUIMediator(std::move(name), std::move(view)) {}

ResourceBattleInfoMediator::~ResourceBattleInfoMediator() { stopCountdown(); }

std::vector<std::string> ResourceBattleInfoMediator::listNotificationInterests() const {
    return {EventConst::SHOW_RES_BATTLE_INFO, EventConst::FB_RES_LOADED};
}

void ResourceBattleInfoMediator::handleNotification(const rt::Notification& note) {
    if (note.is(EventConst::FB_RES_LOADED)) {
        // Remembered even when the panel has no skin yet, so that initAfterShow can make it
        // visible later.
        loaded_ = true;
        if (!hasComponent()) return;
        if (const auto& v = viewComponent()) v->setVisible(true);
        writeAim();
    } else if (const auto* state = note.body(EventConst::SHOW_RES_BATTLE_INFO)) {
        // Stored before the redraw, because update returns early without a skin or proxy and the
        // state would otherwise be lost.
        state_ = *state;
        update();
    }
}

void ResourceBattleInfoMediator::initChildUI() {
    const auto& skin = viewComponent();
    if (!skin) return;
    view_ = rt::skinPart(skin.get(), "view", NAME);
    figures_ = rt::skinPart(skin.get(), "resInfo_mc", NAME);
    // The figures belong to another mediator, which gets its skin part here; this class afterwards
    // only shows or hides the part and passes it texts.
    if (figures_)
        if (auto part = rt::find<ResourceFightInfoMediator>()) part->bind(figures_);
    auto library = rt::skinLibrary(LIBRARY);
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(skin.get());
    // The digits need both the library and the glyph class. Without them digits_ stays null and
    // the countdown runs without showing digits.
    if (library && library->hasClass(DIGITS) && box) {
        digits_ = rt::make<BitmapText>(library->getClass(DIGITS).picture(), 20, 25, -5, "1234567890:");
        digits_->setPosition(DIGITS_X, DIGITS_Y);
        box->addChild(digits_);
    } else {
        rt::skinPart(skin.get(), DIGITS, NAME);  // the line naming what is missing
    }
}

void ResourceBattleInfoMediator::initAfterShow() {
    if (const auto& v = viewComponent()) v->setVisible(loaded_);
}

void ResourceBattleInfoMediator::unInit() { stopCountdown(); }

// Can be called repeatedly, since it returns when nothing is running. Clearing the pointer also
// makes tick return early.
void ResourceBattleInfoMediator::stopCountdown() {
    if (!countdown_) return;
    countdown_->dispose();
    countdown_.reset();
}

void ResourceBattleInfoMediator::writeAim() {
    auto rooms = rt::find<FbSceneProxy>();
    if (!rooms || !rooms->room || !view_) return;
    auto aim = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(view_.get(), "aimLabel", NAME));
    if (!aim) return;
    // The goal depends on the room type; in a room of neither type the label keeps the text it
    // has.
    if (rooms->room->roomType == RoomVO::RESOURCE_BATTLE_PVE) aim->setHtmlText(ClientText::get(TEXT_AIM_MONSTERS));
    else if (rooms->room->roomType == RoomVO::RESOURCE_BATTLE_PVP) aim->setHtmlText(ClientText::get(TEXT_AIM_PLAYERS));
}

void ResourceBattleInfoMediator::updateInfo() {
    auto battle = rt::find<ResourceBattleProxy>();
    if (!battle || !view_) return;
    if (auto a = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(view_.get(), "aText", NAME)))
        a->setText(battle->attackName);
    if (auto b = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(view_.get(), "bText", NAME)))
        b->setText(battle->defenseName);
}

void ResourceBattleInfoMediator::update() {
    auto battle = rt::find<ResourceBattleProxy>();
    if (!battle || !hasComponent()) return;
    // The old interval must end before length_ changes, or its ticks would subtract their count
    // from the new length.
    stopCountdown();
    auto header = std::dynamic_pointer_cast<rt::MovieClip>(view_);
    auto part = rt::find<ResourceFightInfoMediator>();
    if (state_ == BATTLE) {
        if (figures_) figures_->setVisible(true);
        if (header) header->gotoAndStop(2);
        if (part) part->updateDisplay();
        length_ = battle->countDownFinish;
        // Without a battle countdown no interval starts below, so no tick would write this text.
        if (length_ <= 0 && part) part->updateCountDownInfo(ClientText::get(TEXT_AWARD_OVER));
    } else {
        if (figures_) figures_->setVisible(false);
        if (header) header->gotoAndStop(1);
        length_ = battle->battleStartCountDown;
    }
    updateInfo();
    if (length_ > 0) {
        countdown_ = std::make_shared<Interval>(TICK_MS, length_, [this] { tick(); });
        countdown_->start();
    }
    // Drawn at once, as the first tick comes only after TICK_MS; a negative length shows as zero.
    if (digits_) digits_->setText(TimeTool::getTimeStr3(std::max(0, length_)));
}

void ResourceBattleInfoMediator::tick() {
    if (!countdown_) return;
    const int32_t done = countdown_->currentCount();
    // The rest is worked out from the tick count, and length_ stays unchanged: a length of 90
    // after 30 ticks shows 60 seconds.
    if (digits_) digits_->setText(TimeTool::getTimeStr3(std::max(0, length_ - done)));
    if (state_ != BATTLE) return;
    auto battle = rt::find<ResourceBattleProxy>();
    auto part = rt::find<ResourceFightInfoMediator>();
    if (!battle || !part) return;
    // The award time runs on the same ticks but may end before the battle does. With
    // countDownAward at 20, tick 20 still shows zero time and tick 21 switches to the closing
    // text.
    const int32_t award = battle->countDownAward - done;
    part->updateCountDownInfo(award >= 0 ? TimeTool::getTimeStr3(award) : ClientText::get(TEXT_AWARD_OVER));
}

std::string ResourceBattleInfoMediator::digits() const { return digits_ ? digits_->text() : std::string(); }

std::string ResourceBattleInfoMediator::text(const char* name) const {
    auto field = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(view_.get(), name, NAME));
    return field ? field->htmlText() : std::string();
}

GAME_MEDIATOR(ResourceBattleInfoMediator)
