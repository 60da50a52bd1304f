/*
 * Holds what the transform tabs share: free helpers for player values, the VIP option and the tip
 * bubble, and the base class TransformTab that applies them to its own skin parts. The bind and
 * add methods fill those parts, and later calls skip most parts that were not found. The bubble
 * runs as a chain of callbacks under one key: helpCycle schedules itself again at its end, and
 * notice shows one message and then returns to that cycle. Both share the tab's tip counter.
 */
#include "GameMvc/Mediator/department/TransformTabKit.h"

#include <charconv>
#include <vector>

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "rt/core/Runtime.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "rt/tween/Tween.h"
#include "tool/BubbleDialogueTool.h"
#include "tool/ButtonTool.h"
#include "tool/EffectUtils.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapText.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "view/comm/CheckBox.h"
#include "xmlUtils/GameConfigUtild.h"

namespace transformtab {

PlayerVOPtr self() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals ? generals->selfGeneral() : nullptr;
}

int64_t votes() {
    auto player = self();
    return player ? valuesOf(*player).armyVotes : 0;
}

// A missing or non-numeric setting gives 0, which every VIP level from 0 up meets. from_chars
// stops at the first character that is no digit, so "5x" reads as 5, and it leaves level alone
// when nothing can be read.
int32_t vipSetting(std::string_view key) {
    const auto value = GameConfigUtild::getValue("technology", key);
    int32_t level = 0;
    if (value) std::from_chars(value->data(), value->data() + value->size(), level);
    return level;
}

std::string figureUrl(const GeneralVOPtr& general) {
    return general ? GameConst::SWF_URL + "k_" + std::to_string(skinIdOf(*general)) + ".p" : "";
}

void setText(const std::shared_ptr<rt::TextField>& field, const std::string& text) {
    if (field) field->setText(text);
}

void toFront(const std::shared_ptr<rt::DisplayObject>& part) {
    // Adding a child again to the parent it already has moves it to the end of the child list,
    // where it is drawn over its siblings.
    if (auto* parent = part ? part->parent() : nullptr) parent->addChild(part);
}

// Two thresholds apply. With visible at 2 and open at 5, level 1 hides the box, level 3 shows it
// disabled with a tip that names 5, and level 5 enables it. Locking also clears the tick, so a
// locked option does not stay switched on; the open branch leaves the player's tick alone.
void autoOption(CheckBox& box, rt::DisplayObject& skin, std::string_view visibleKey, std::string_view openKey,
                uint32_t openText, uint32_t lockedText) {
    auto player = self();
    const int32_t vip = player ? coreOf(*player).vipLevel : 0;
    const int32_t open = vipSetting(openKey);
    box.setVisible(vip >= vipSetting(visibleKey));
    if (vip < open) {
        box.setSelected(false);
        ButtonTool::setBtnEnadled(skin, false);
        ToolTip::register_(skin, StringTool::replace(boardkit::text(lockedText), "{p0}", std::to_string(open)));
    } else {
        ToolTip::register_(skin, boardkit::text(openText));
        ButtonTool::setBtnEnadled(skin, true);
    }
}

// The roll starts from the last target, not from the digits visible at that moment, because shown
// is set at once. If a roll from 100 to 200 is interrupted by 350, the old tween is killed and the
// new one runs from 200 to 350.
void rollBattle(ScrollBitmapText& digits, int32_t& shown, int32_t to, double seconds) {
    rt::Tween::killTweensOf(&digits);
    digits.scroll(shown, to, seconds);
    shown = to;
}

void helpCycle(const Bubble& bubble, uint32_t text, int& tipIndex) {
    // Spreads the wait evenly between the two limits: with 4000 and 8000, a random value of 0.25
    // gives 5000 ms.
    const double delay = bubble.minMs + (bubble.maxMs - bubble.minMs) * rt::Runtime::get().randomUnit();
    // The callbacks keep this raw pointer, so the counter's owner must outlive the pending bubble
    // or clear its id first, as ~TransformTab does.
    int* index = &tipIndex;
    BubbleDialogueTool::show(
        bubble.id, delay,
        [bubble, text, index] {
            const std::vector<std::string> parts = StringTool::split(boardkit::text(text), "|");
            // The texts alternate by the counter's parity, and the second modulo keeps the index
            // valid for a text without "|": counter 3 picks part 1 of two, but part 0 of one. The
            // check for an empty list also prevents a modulo by zero.
            if (bubble.label && !parts.empty()) bubble.label->setHtmlText(parts[size_t(*index % 2) % parts.size()]);
            ++*index;
            boardkit::setShown(bubble.tip, true);
        },
        bubble.shownMs, [bubble, text, index] { helpCycle(bubble, text, *index); });
}

// Uses the same bubble id as the help cycle and no delay. When the time is up the tip is hidden
// and the help cycle resumes with the same counter, so the alternation goes on where it stopped.
void notice(const Bubble& bubble, uint32_t text, double ms, uint32_t helpText, int& tipIndex) {
    int* index = &tipIndex;
    BubbleDialogueTool::show(
        bubble.id, 0,
        [bubble, text] {
            if (bubble.label) bubble.label->setHtmlText(boardkit::text(text));
            boardkit::setShown(bubble.tip, true);
        },
        ms,
        [bubble, helpText, index] {
            boardkit::setShown(bubble.tip, false);
            helpCycle(bubble, helpText, *index);
        });
}

}  // namespace transformtab

TransformTab::TransformTab(std::string name, const char* bubbleKey, const Texts& words)
    : rt::Mediator(std::move(name), nullptr), bubbleKey_(bubbleKey), texts_(words) {}

TransformTab::~TransformTab() {
    // Bubble callbacks point at tipIndex_ and the tweens target the two texts, so all of them are
    // ended before the members go.
    BubbleDialogueTool::clear(bubbleKey_);
    if (costText) rt::Tween::killTweensOf(costText);
    if (battleDigits) rt::Tween::killTweensOf(battleDigits);
}

void TransformTab::bindRows(const boardkit::Parts& parts) {
    for (size_t i = 0; i < ITEMS; ++i) {
        // Skin names count from 1 and the arrays from 0: slot 0 holds "label1", "text1" and
        // "addText1".
        const std::string n = std::to_string(i + 1);
        labels[i] = parts.text("label" + n);
        texts[i] = parts.text("text" + n);
        addTexts[i] = parts.text("addText" + n);
    }
}

void TransformTab::bindTip(const boardkit::Parts& parts) {
    tip = parts.child("tip_mc");
    if (tip) tipLabel = boardkit::child<rt::TextField>(tip.get(), "label", getMediatorName());
    if (tipLabel) tipLabel->setHtmlText(boardkit::text(texts_.tips));
    boardkit::setShown(tip, false);
}

void TransformTab::addBattleDigits(rt::DisplayObjectContainer& page) {
    battleDigits = rt::make<ScrollBitmapText>(rt::getSkinClass(LIBRARY, DIGITS_CLASS).picture(), 20, 24, -5,
                                              BitmapText::DEFAULT_ORDER);
    battleDigits->setText("0");
    battleDigits->setPosition(590, 6);
    page.addChild(battleDigits);
}

void TransformTab::addAutoBox() {
    // Without the skin autoBox stays null, and checkVipOpen then does nothing. The box must
    // therefore be added before the VIP check can have an effect.
    if (!cbSkin) return;
    transformtab::toFront(cbSkin);
    autoBox = std::make_shared<CheckBox>(cbSkin, true);
    autoBox->setLabel(boardkit::text(texts_.autoLabel));
    autoBox->setSelected(false);
    ToolTip::register_(*cbSkin, boardkit::text(texts_.autoTip));
}

void TransformTab::checkVipOpen() {
    if (autoBox && cbSkin)
        transformtab::autoOption(*autoBox, *cbSkin, texts_.vipVisible, texts_.vipOpen, texts_.autoTip, texts_.autoVip);
}

void TransformTab::rollBattle(int32_t power) {
    if (battleDigits) transformtab::rollBattle(*battleDigits, battleShown_, power, BATTLE_ROLL_S);
}

transformtab::Bubble TransformTab::bubble() const {
    return {bubbleKey_, tip, tipLabel, TIP_MIN_MS, TIP_MAX_MS, TIP_SHOWN_MS};
}

void TransformTab::startHelpBubble() { transformtab::helpCycle(bubble(), texts_.tips, tipIndex_); }

void TransformTab::shortOfVotes() {
    if (costText)
        EffectUtils::glow(costText, 0.5, {.color = RED, .repeat = 6, .blurX = 3, .blurY = 3, .strength = 800});
    if (tip)
        EffectUtils::glow(tip, 0.5, {.color = RED, .repeat = 3, .blurX = 0, .blurY = 0, .strength = 100, .alpha = 0.8});
    // The notice is given even if neither part was there to glow; after SHORT_MS it hands the
    // bubble back to the help texts.
    transformtab::notice(bubble(), texts_.shortOfVotes, SHORT_MS, texts_.tips, tipIndex_);
}

std::string TransformTab::costHtml(int64_t cost, bool enough) {
    return StringTool::getColorStr(std::to_string(cost), enough ? GREEN : RED);
}

// desc holds two tips split by "&", the first for an award on offer, the second for one that is
// not; a missing part gives an empty tip. On offer but not affordable, the button is disabled
// while the cost still shows, in red. The caller must have bound finalAwardBtn, which is used
// directly, unlike the cost parts.
void TransformTab::drawAwardButton(const std::string& desc, bool onOffer, bool affordable, int64_t cost) {
    const std::vector<std::string> parts = StringTool::split(desc, "&");
    const size_t part = onOffer ? 0 : 1;
    finalAwardBtn->setVisible(true);
    ToolTip::register_(*finalAwardBtn, StringTool::convertToHTML(part < parts.size() ? parts[part] : ""));
    ButtonTool::setBtnEnadled(*finalAwardBtn, onOffer && affordable);
    boardkit::setShown(costText, onOffer);
    boardkit::setShown(costIcon, onOffer);
    if (onOffer && costText) costText->setHtmlText(costHtml(cost, affordable));
}
