/*
 * Shows the current mount beside the next one and runs the upgrade between them. show() picks
 * showRows while a next mount exists and showEnd when there is none, and each resets what the
 * other changed. Upgrade replies come through handleOwn to upgradeChanged, which calls show()
 * again after a level and otherwise updates only luck, colours and gains. Everything is read from
 * the proxy, so it must be up to date before a notification goes out. Power changes take their own
 * path and either set the figures at once or roll them.
 */
#include "GameMvc/Mediator/mount/MountupgradeMediator.h"

#include "GameLogic/Event/MountBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/packet_ops/Equipment.h"
#include "GameMvc/Proxy/Mount/MountProxy.h"
#include "rt/display/DisplayObject.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/TextTool.h"
#include "tool/bitmap/BitmapText.h"
#include "view/Item/ItemView.h"
#include "view/comm/BoardKit.h"
#include "view/comm/CheckBox.h"
#include "view/comm/ImageComponent.h"
#include "view/newScene/EffectSprite.h"

MountupgradeMediator::MountupgradeMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : MountChainPage(std::move(name), std::move(view)) {}

MountupgradeMediator::~MountupgradeMediator() = default;

// build adds the luck effect late, so the texts and the tip are added again here to lie above it.
// The list order is the stacking order, and the fighting view comes last, on top of them all.
void MountupgradeMediator::init(std::shared_ptr<rt::DisplayObject> view) {
    auto page = openPage(view);
    if (page) {
        for (const auto& front : {std::static_pointer_cast<rt::DisplayObject>(currentFightingValueText),
                                  std::static_pointer_cast<rt::DisplayObject>(currentMountNameText),
                                  std::static_pointer_cast<rt::DisplayObject>(nextMountNameText), newviewBg, tipView})
            if (front) page->addChild(front);
        if (auto fighting = page->getChildByName("fightingView")) page->addChild(fighting);
    }
    // A roll the showing started runs on to its end value.
    if (powerNumber) powerNumber->setText("0");
}

void MountupgradeMediator::build(rt::DisplayObjectContainer& page) {
    page_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(viewComponent());
    bindShared(page, NAME);
    const boardkit::Parts parts(&page, NAME);
    auto textOf = [&](const std::string& name) { return parts.text(name); };
    for (size_t i = 0; i < LABELS.size(); ++i) {
        labels[i] = textOf(LABELS[i]);
        values[i] = textOf(VALUES[i]);
        // The next mount's column uses the current column's part names with "1" appended, and both
        // labels of a row share one text.
        nextLabels[i] = textOf(std::string(LABELS[i]) + "1");
        nextValues[i] = textOf(std::string(VALUES[i]) + "1");
        for (auto& l : {labels[i], nextLabels[i]})
            if (l) l->setText(text(TEXT_FIRST_STAT + uint32_t(i)));
    }
    if (autoBuyCb) autoBuyCb->setLabel(text(TEXT_AUTO_BUY));
    luckLabel = textOf("luckLabel");
    if (luckLabel) luckLabel->setText(text(TEXT_LUCK));
    currentFightingValueText = textOf("currentFightingValueText");
    currentMountNameText = textOf("currentMountNameText");
    nextMountNameText = textOf("nextMountNameText");
    newviewBg = parts.child("newviewBg");
    upgradeBg = parts.child("upgradeBg");
    upgradeMaxBg = parts.child("upgradeMaxBg");
    built_ = true;
    refreshHint();
    currentModel = mountPicture(page, CURRENT_X, MODEL_Y);
    nextModel = mountPicture(page, NEXT_X, MODEL_Y);
    powerNumber =
        mountPowerNumber(dynamic_cast<rt::DisplayObjectContainer*>(page.getChildByName("fightingView").get()), NAME);
    // Added after both models so that the effect lies above them.
    if (luckEffect) page.addChild(luckEffect);
    takePrice();
}

// Needs both rows, as there is nothing to buy for at the end of the chain; itemPrice then keeps
// its last value.
void MountupgradeMediator::takePrice() {
    if (mp && mp->currentMountVo && mp->nextMountVo) itemPrice = goldPrice(mp->currentMountVo->itemId);
}

// Before the first mount record the default row is returned, with exists not set.
MountChainPage::ChainRow MountupgradeMediator::chainRow() const {
    ChainRow row;
    if (!mp || !mp->currentMountVo) return row;
    const auto& c = *mp->currentMountVo;
    row.exists = true;
    row.atEnd = !mp->nextMountVo;
    row.itemId = c.itemId, row.itemNum = c.itemNum, row.moeny = c.moeny, row.itemVo = c.itemVo;
    return row;
}

void MountupgradeMediator::sendAttempt(bool autoBuy) { send(PacketConst::MOUNT_UPGRADE_S, autoBuy); }

// Before the first mount record this stops after the base class's part, and the fields keep what
// build gave them. upgradeChanged also calls it to redraw after a level.
void MountupgradeMediator::show() {
    MountChainPage::show();
    if (!built_ || !mp || !mp->currentMountVo) return;
    if (mp->nextMountVo) showRows();
    else showEnd();
}

void MountupgradeMediator::hide() {
    if (built_) stopAuto();
    MountChainPage::hide();
}

// powerShown_ remembers the figure on screen, which is where the next roll in updateFightingValue
// starts.
void MountupgradeMediator::setPowerText(int32_t power) {
    powerShown_ = power;
    if (currentFightingValueText)
        currentFightingValueText->setHtmlText("<b>" + text(TEXT_POWER) + std::to_string(power) + "</b>");
}

// Both rows must exist, as they are dereferenced unchecked; show() makes sure of it.
void MountupgradeMediator::showRows() {
    auto& current = *mp->currentMountVo;
    auto& next = *mp->nextMountVo;
    const auto now = mountStats(current), then = mountStats(next);
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i]) values[i]->setText(std::to_string(now[i]));
        if (nextValues[i]) nextValues[i]->setText(std::to_string(then[i]));
    }
    textColorcheck();
    if (currentModel) {
        currentModel->setVisible(true);
        // Position is set on every showing because showEnd moves this model to END_X and may lower
        // it.
        currentModel->setX(CURRENT_X);
        currentModel->setY(MODEL_Y);
        currentModel->setUrl(imageUrl(current.modelId));
    }
    if (nextModel) {
        nextModel->setVisible(true);
        // Models above 7 stand lower: model 7 is placed at MODEL_Y, model 8 at MODEL_Y +
        // LOW_MODEL.
        nextModel->setY(MODEL_Y + (next.modelId > 7 ? LOW_MODEL : 0));
        nextModel->setUrl(imageUrl(next.modelId));
    }
    if (currentMountNameText) currentMountNameText->setHtmlText("<b>" + current.colorName() + "</b>");
    if (nextMountNameText) nextMountNameText->setHtmlText("<b>" + next.colorName() + "</b>");
    if (itemview) itemview->changeData(current.itemVo);
    // The two figures differ on purpose: the text gives the power with the current mount, the
    // rolling number the power with the next one.
    setPowerText(mp->mountTotalForceValue);
    if (powerNumber) rollPower(*powerNumber, mp->nextMountTotalForceValue);
    if (itemNumText)
        itemNumText->setText(std::to_string(bagCount(current.itemId)) + "/" + std::to_string(current.itemNum));
    setLuck(mp->luckVaue);
    if (luckLabel) luckLabel->setVisible(true);
    if (newviewBg) newviewBg->setVisible(true);
    if (upgradeBg) upgradeBg->setVisible(true);
    if (upgradeMaxBg) upgradeMaxBg->setVisible(false);
    if (autoBtn) autoBtn->setVisible(true);
    if (stopBtn) stopBtn->setVisible(false);
    lockCheckBox(false);
    costRefresh();
}

// Needs a current row and is meant for the state without a next one. The single remaining model
// moves to END_X and the next mount's fields are emptied or hidden.
void MountupgradeMediator::showEnd() {
    auto& current = *mp->currentMountVo;
    const auto now = mountStats(current);
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i]) values[i]->setText(std::to_string(now[i]));
        if (nextValues[i]) nextValues[i]->setText("");
    }
    textColorcheck();
    if (currentModel) {
        currentModel->setX(END_X);
        currentModel->setY(MODEL_Y + (current.modelId > 7 ? LOW_MODEL : 0));
        currentModel->setUrl(imageUrl(current.modelId));
    }
    if (nextModel) nextModel->setVisible(false);
    if (newviewBg) newviewBg->setVisible(false);
    if (currentMountNameText) currentMountNameText->setHtmlText("<b>" + current.colorName() + "</b>");
    if (nextMountNameText) nextMountNameText->setHtmlText("");
    if (currentFightingValueText) currentFightingValueText->setHtmlText("");
    if (itemview) itemview->changeData(current.itemVo);
    clearLuck();
    if (itemNumText) itemNumText->setText("");
    if (upgradeMaxBg) upgradeMaxBg->setVisible(true);
    if (upgradeBg) upgradeBg->setVisible(false);
    if (powerNumber) {
        // With no next mount the number shows the mount's own power. Setting it to 0 first makes
        // the roll count up from there instead of from the next mount's figure shown before.
        powerNumber->setText("0");
        rollPower(*powerNumber, mp->mountTotalForceValue);
    }
    // The tick is taken off before the box is locked, since the player could not remove it
    // afterwards.
    if (autoBuyCb) autoBuyCb->setSelected1(false);
    lockCheckBox(true);
    setBothButtons(ButtonState::Locked, text(TIP_END));
    if (stopBtn) stopBtn->setVisible(false);
    if (autoBtn) autoBtn->setVisible(true);
}

// Marks stats that already match the next mount's: at 300 against 300 label and value take the
// reached colours, at 299 the plain ones. Without a next row the stats are compared with
// themselves, so hasNext is what keeps them plain.
void MountupgradeMediator::textColorcheck() {
    if (!mp || !mp->currentMountVo) return;
    const auto now = mountStats(*mp->currentMountVo);
    const bool hasNext = bool(mp->nextMountVo);
    const auto then = hasNext ? mountStats(*mp->nextMountVo) : now;
    for (size_t i = 0; i < values.size(); ++i) {
        const bool reached = hasNext && now[i] >= then[i];
        if (labels[i]) labels[i]->setTextColor(reached ? LABEL_REACHED : LABEL_PLAIN);
        if (values[i]) values[i]->setTextColor(reached ? VALUE_REACHED : VALUE_PLAIN);
    }
}

void MountupgradeMediator::levelUpEffect() {
    if (!page_ || !currentModel) return;
    auto effect = rt::make<EffectSprite>("mountlevelup", 8, "run", 1, 2000);
    // The position is copied before upgradeChanged calls show(), which may move the model to
    // END_X; the effect plays where the model stood.
    effect->setPosition(currentModel->x(), currentModel->y());
    page_->addChild(effect);
    playSuccessTip();
}

// gains follows the order of mountStats and may be shorter. Each field passes its own filters, and
// stats without a positive gain are left alone.
void MountupgradeMediator::upPropertyEffect(const std::vector<int32_t>& gains) {
    if (!mp || !mp->currentMountVo) return;
    const auto now = mountStats(*mp->currentMountVo);
    for (size_t i = 0; i < values.size() && i < gains.size(); ++i)
        if (values[i] && gains[i] > 0) statEffect(values[i], gains[i], now[i], values[i]->filters());
}

void MountupgradeMediator::upgradeChanged(bool levelled, const std::vector<int32_t>& gains) {
    if (!built_) return;
    if (levelled) levelUpEffect();
    playLuckEffect();
    if (levelled) {
        // Price first, because show() ends in costRefresh while a next mount exists, and the new
        // row may need another item.
        takePrice();
        stopAuto();
        show();
    } else {
        if (mp) setLuck(mp->luckVaue);
        textColorcheck();
    }
    // Last, since show() rewrites the value texts and the gains have to play over the new totals.
    upPropertyEffect(gains);
}

// Sets the figures at once, without a roll. A hidden tab is skipped because show() writes them
// anyway.
void MountupgradeMediator::forceChanged() {
    if (!built_ || !isShow || !mp) return;
    // A next power of 0 stands for no next mount. With powers 500 and 0 the text is empty and the
    // number reads 500; with 500 and 620 the text gives 500 and the number 620.
    if (mp->nextMountTotalForceValue == 0) {
        if (currentFightingValueText) currentFightingValueText->setHtmlText("");
        if (powerNumber) powerNumber->setText(std::to_string(mp->mountTotalForceValue));
    } else {
        setPowerText(mp->mountTotalForceValue);
        if (powerNumber) powerNumber->setText(std::to_string(mp->nextMountTotalForceValue));
    }
}

void MountupgradeMediator::updateFightingValue() {
    if (!built_ || !mp) return;
    if (mp->nextMountTotalForceValue == 0) {
        if (currentFightingValueText) currentFightingValueText->setHtmlText("");
        if (powerNumber) powerNumber->setText(std::to_string(mp->mountTotalForceValue));
        return;
    }
    if (currentFightingValueText) {
        // The old roll must end first, or two rolls would write to the same field in turn.
        powerTextRoll_.kill();
        // Held weakly, so this callback does not keep the text field alive.
        std::weak_ptr<rt::TextField> field = currentFightingValueText;
        const std::string prefix = text(TEXT_POWER);
        powerTextRoll_ = TextTool::rollNumber(currentFightingValueText, powerShown_, mp->mountTotalForceValue, 0.5, 0,
                                              [this, field, prefix](int64_t n) {
                                                  // Kept up at every step so that an interrupted roll
                                                  // goes on from the figure on screen: a roll from 500
                                                  // to 560 cut off at 530 continues from 530 to the
                                                  // new target.
                                                  powerShown_ = int32_t(n);
                                                  if (auto f = field.lock())
                                                      f->setHtmlText("<b>" + prefix + std::to_string(n) + "</b>");
                                              });
    }
    if (powerNumber) rollPower(*powerNumber, mp->nextMountTotalForceValue);
}

std::vector<std::string> MountupgradeMediator::ownInterests() const {
    return {std::string(EventConst::MOUNT_UPGRADE_CHANGE), std::string(EventConst::MOUNT_FORCE_CHANGE)};
}

// The upgrade notification brings the level flag and the gains; for a force change only its name
// matters, and the figures come from the proxy.
void MountupgradeMediator::handleOwn(const rt::Notification& note) {
    if (const auto* change = note.body(EventConst::MOUNT_UPGRADE_CHANGE))
        upgradeChanged(change->levelled, change->gains);
    else if (note.is(EventConst::MOUNT_FORCE_CHANGE)) forceChanged();
}
