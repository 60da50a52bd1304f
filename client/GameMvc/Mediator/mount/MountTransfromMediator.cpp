/*
 * Draws either the weapon or the shield upgrade chain into one shared set of fields. The
 * visibility of shieldsTab is the only record of which chain shows, and the row, luck, labels and
 * outgoing packet are all picked through it. Clicks on the touch areas go through switchChain to
 * showChain, which redraws the tab from the proxy. Replies come through handleOwn to chainChanged,
 * which redraws fully after a level and otherwise updates only luck, colours and gains. The proxy
 * must therefore hold the new rows before a reply is announced.
 */
#include "GameMvc/Mediator/mount/MountTransfromMediator.h"

#include "GameLogic/Event/MountBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/packet_ops/Equipment.h"
#include "GameMvc/Proxy/Mount/MountProxy.h"
#include "rt/display/DisplayObject.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "view/Item/ItemView.h"
#include "view/MarketValue/MarketValueTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "view/comm/CheckBox.h"
#include "view/comm/ImageComponent.h"
#include "view/newScene/EffectSprite.h"

MountTransfromMediator::MountTransfromMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : MountChainPage(std::move(name), std::move(view)) {}

MountTransfromMediator::~MountTransfromMediator() = default;

// The logo is added after the tip, so it ends up above it; both calls are about stacking order,
// not about filling the page.
void MountTransfromMediator::init(std::shared_ptr<rt::DisplayObject> view) {
    auto page = openPage(view);
    if (page && tipView) page->addChild(tipView);
    if (page)
        if (auto logo = page->getChildByName("marketValueLogo")) page->addChild(logo);
}

void MountTransfromMediator::build(rt::DisplayObjectContainer& page) {
    page_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(viewComponent());
    MarketValueTool::initMarketLogo(MarketValueTool::MARKET_VALUE_MOUNT_TRANSFORM,
                                    rt::skinPart(&page, "marketValueLogo", NAME));
    bindShared(page, NAME);
    const boardkit::Parts parts(&page, NAME);
    auto textOf = [&](const std::string& name) { return parts.text(name); };
    for (size_t i = 0; i < properText.size(); ++i) {
        properText[i] = textOf("cvalueText" + std::to_string(i));
        nextText[i] = textOf("nvalueText" + std::to_string(i));
        plabels[i] = textOf("plabel" + std::to_string(i));
    }
    // Taken while the page is being built, before a stat effect can run. The first value's filters
    // serve all three value texts in upPropertyEffect.
    if (properText[0]) rFilter = properText[0]->filters();
    nameText1 = textOf("nameText1");
    nameText2 = textOf("nameText2");
    for (const char* name : {"weaponLvLabel", "shieldsLvLabel"})
        if (auto label = textOf(name)) {
            label->setText(text(TEXT_LEVEL));
            label->setMouseEnabled(false);
        }
    weaponLvText = textOf("weaponLvText");
    shieldsLvText = textOf("shieldsLvText");
    for (auto& t : {weaponLvText, shieldsLvText})
        if (t) t->setMouseEnabled(false);
    luckLabel = textOf("luckLabel");
    if (luckLabel) luckLabel->setText(text(TEXT_LUCK));
    luckLabel1 = textOf("luckLabel1");
    if (luckLabel1) {
        luckLabel1->setText(text(TEXT_LUCK1));
        ToolTip::register_(*luckLabel1, text(TIP_LUCK1));
    }
    if (autoBuyCb) autoBuyCb->setLabel(text(TEXT_AUTO_BUY));
    if (auto left = parts.child("leftClickAreaView"))
        listeners_.listen(*left, rt::MouseEvent::CLICK, [this](rt::Event&) { switchChain(false); });
    if (auto right = parts.child("rightClickAreaView"))
        listeners_.listen(*right, rt::MouseEvent::CLICK, [this](rt::Event&) { switchChain(true); });
    weaponTab = parts.child("weaponTab");
    shieldsTab = parts.child("shieldsTab");
    // This sets the starting state as well as the look: with shieldsTab hidden, shieldShown() is
    // false and the weapon chain is current.
    if (weaponTab) weaponTab->setVisible(true);
    if (shieldsTab) shieldsTab->setVisible(false);
    arrowView = parts.child("arrowView");
    maxBgView = parts.child("maxBgView");
    built_ = true;
    refreshHint();
    if (stopBtn) stopBtn->setVisible(false);
    if (luckEffect) luckEffect->setVisible(false);
    if (maxBgView) maxBgView->setVisible(false);
    picture = mountPicture(page, PICTURE_X, PICTURE_Y);
    // Added after the picture so that the effect lies above it.
    if (luckEffect) page.addChild(luckEffect);
}

// A page without shieldsTab stays on the weapon chain.
bool MountTransfromMediator::shieldShown() const { return shieldsTab && shieldsTab->visible(); }

MountWaponupGradeVoPtr MountTransfromMediator::current() const {
    if (!mp) return nullptr;
    return shieldShown() ? mp->currentShieldvo : mp->currentWeaponvo;
}

MountWaponupGradeVoPtr MountTransfromMediator::next() const {
    if (!mp) return nullptr;
    return shieldShown() ? mp->nextShieldvo : mp->nextWeaponvo;
}

double MountTransfromMediator::luck() const {
    if (!mp) return 0;
    return shieldShown() ? mp->shieldLuckValue : mp->weaponLuckValue;
}

// With no current row the default row is returned. A current row without a next one marks the end
// of the chain, but its item data is still filled in.
MountChainPage::ChainRow MountTransfromMediator::chainRow() const {
    ChainRow row;
    auto c = current();
    if (!c) return row;
    row.exists = true;
    row.atEnd = !next();
    row.itemId = c->itemId, row.itemNum = c->itemNum, row.moeny = c->moeny, row.itemVo = c->itemVo;
    return row;
}

// Looks at both chains, not just the one showing, so an item needed only by the hidden chain
// counts too.
bool MountTransfromMediator::watchesItem(int32_t itemId) const {
    return mp && ((mp->currentWeaponvo && mp->currentWeaponvo->itemId == itemId) ||
                  (mp->currentShieldvo && mp->currentShieldvo->itemId == itemId));
}

// The chain is read at the moment of sending, so the packet follows whichever tab clip is visible
// then.
void MountTransfromMediator::sendAttempt(bool autoBuy) {
    if (shieldShown()) send(PacketConst::MOUNT_SHIELD_UPGRADE_S, autoBuy);
    else send(PacketConst::MOUNT_WEAPON_UPGRADE_S, autoBuy);
}

void MountTransfromMediator::costAtChainEnd() {
    setBothButtons(ButtonState::Locked, text(chain().endTip));
    lockCheckBox(true);
}

// Both levels are written whichever chain shows, and a chain without a row gets an empty text.
void MountTransfromMediator::writeLevels() {
    if (!mp) return;
    if (weaponLvText) weaponLvText->setText(mp->currentWeaponvo ? std::to_string(mp->currentWeaponvo->level) : "");
    if (shieldsLvText) shieldsLvText->setText(mp->currentShieldvo ? std::to_string(mp->currentShieldvo->level) : "");
}

void MountTransfromMediator::show() {
    MountChainPage::show();
    if (!built_) return;
    writeLevels();
    showChain();
}

// The automatic series is stopped before the base class hides the page, so it does not go on
// behind a closed tab.
void MountTransfromMediator::hide() {
    if (built_) stopAuto();
    MountChainPage::hide();
}

// Running stat effects are cleared first because both chains write to the same value texts. The
// clips must change before showChain, which finds its rows through them.
void MountTransfromMediator::switchChain(bool shield) {
    if (!built_) return;
    clearTweens();
    if (weaponTab) weaponTab->setVisible(!shield);
    if (shieldsTab) shieldsTab->setVisible(shield);
    showChain();
}

void MountTransfromMediator::showChain() {
    auto c = current();
    if (!c) return;  // before the first mount record the tab shows its labels only
    auto n = next();
    const Chain& which = chain();
    for (size_t i = 0; i < plabels.size(); ++i)
        if (plabels[i]) plabels[i]->setText(text(which.labels[i]));
    if (nameText1) nameText1->setHtmlText("<b>" + c->name + "</b>");
    const auto now = chainStats(*c);
    for (size_t i = 0; i < properText.size(); ++i)
        if (properText[i]) properText[i]->setText(std::to_string(now[i]));
    if (picture) picture->setUrl(imageUrl(c->picId));
    // Written for every row; at the end of the chain clearLuck below takes it away again.
    setLuck(luck());
    writeLevels();
    textColorcheck(c, n);
    if (itemview) itemview->changeData(c->itemVo);
    // Tips left from an earlier state are removed before the branches below, where the end of the
    // chain sets its own.
    for (const auto& button : {upgradeBtn, autoBtn})
        if (button) ToolTip::unregister(*button);
    if (n) {
        if (nameText2) nameText2->setHtmlText("<b>" + n->name + "</b>");
        const auto then = chainStats(*n);
        for (size_t i = 0; i < nextText.size(); ++i)
            if (nextText[i]) nextText[i]->setText(std::to_string(then[i]));
        if (luckLabel) luckLabel->setVisible(true);
        // The price belongs to the current row's item, so it has to be taken anew whenever the row
        // or the chain changes.
        itemPrice = goldPrice(c->itemId);
        if (maxBgView) maxBgView->setVisible(false);
        if (arrowView) arrowView->setVisible(true);
        lockCheckBox(false);
    } else {
        // With no next row the right-hand side is emptied and the buttons are locked with the
        // chain's own tip, 7331 for the weapon or 7330 for the shield.
        if (luckLabel) luckLabel->setVisible(false);
        clearLuck();
        if (arrowView) arrowView->setVisible(false);
        if (nameText2) nameText2->setHtmlText("");
        for (auto& t : nextText)
            if (t) t->setText("");
        if (maxBgView) maxBgView->setVisible(true);
        if (stopBtn) stopBtn->setVisible(false);
        if (autoBtn) autoBtn->setVisible(true);
        setBothButtons(ButtonState::Locked, text(which.endTip));
    }
    // Reached with and without a next row, so a gained level or a change of chain ends a running
    // automatic series.
    stopAuto();
}

// Marks stats that have already caught up with the next row. With current stats 120, 80, 50 and
// next stats 120, 95, 60, only the first turns REACHED, as 120 >= 120. Without a next row all stay
// PLAIN.
void MountTransfromMediator::textColorcheck(const MountWaponupGradeVoPtr& c, const MountWaponupGradeVoPtr& n) {
    if (!c) return;
    const auto now = chainStats(*c);
    const auto then = n ? chainStats(*n) : now;
    for (size_t i = 0; i < properText.size(); ++i)
        if (properText[i]) properText[i]->setTextColor(n && now[i] >= then[i] ? REACHED : PLAIN);
}

// Expects gains in the order of chainStats. A shorter list is allowed, and a stat with a gain of
// zero or less gets no effect.
void MountTransfromMediator::upPropertyEffect(const std::vector<int32_t>& gains, const MountWaponupGradeVo& row) {
    clearTweens();
    const auto now = chainStats(row);
    for (size_t i = 0; i < properText.size() && i < gains.size(); ++i)
        if (properText[i] && gains[i] > 0) statEffect(properText[i], gains[i], now[i], rFilter);
}

// A reply for the chain not showing is dropped here; nothing is lost, since switchChain redraws
// that chain from the proxy.
void MountTransfromMediator::chainChanged(bool shield, bool levelled, const std::vector<int32_t>& gains) {
    if (!built_ || shield != shieldShown()) return;
    playLuckEffect();
    if (levelled) {
        if (page_ && picture) {
            auto effect = rt::make<EffectSprite>("mounttransform", 8, "run", 1, 2000);
            effect->setPosition(picture->x(), picture->y());
            page_->addChild(effect);
        }
        // Must come before upPropertyEffect below: it rewrites the value texts, and the gains are
        // then played against the new row's stats.
        showChain();
        playSuccessTip();
    } else {
        // Within the same row only luck and colours are refreshed here; the new stat totals reach
        // the screen through upPropertyEffect.
        setLuck(luck());
        textColorcheck(current(), next());
    }
    if (auto c = current()) upPropertyEffect(gains, *c);
}

std::vector<std::string> MountTransfromMediator::ownInterests() const {
    return {std::string(EventConst::MOUNT_WEAPON_UPGRADE_CHANGE), std::string(EventConst::MOUNT_SHIELD_UPGRADE_CHANGE)};
}

void MountTransfromMediator::handleOwn(const rt::Notification& note) {
    if (const auto* w = note.body(EventConst::MOUNT_WEAPON_UPGRADE_CHANGE)) chainChanged(false, w->levelled, w->gains);
    else if (const auto* s = note.body(EventConst::MOUNT_SHIELD_UPGRADE_CHANGE))
        chainChanged(true, s->levelled, s->gains);
}
