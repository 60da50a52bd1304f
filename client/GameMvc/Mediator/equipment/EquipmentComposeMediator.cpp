/*
 * Shows what a chosen piece can be composed into, which piece and material that takes, and sends
 * the compose either with materials alone or with gold for the missing ones. handleSelected turns
 * the shared selection in EquipmentProxy into a query; updateInfo or composeDisEnabled then fills
 * the page, both starting from reset. The button taps check the state left by updateInfo
 * (needMaterialCountYet, material_ and the item label) before sendCompose reads the selection
 * again and picks the form of the request. A change of item counts in the bag starts the query
 * anew.
 */
#include "GameMvc/Mediator/equipment/EquipmentComposeMediator.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/Event/MallBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/WorldMap.h"
#include "GameLogic/GameConst/GameConst.boards/Mall.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/equipment/EquipmentSettings.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "GameMvc/Proxy/equipment/EquipmentProxy.h"
#include "VO/ContainerType.h"
#include "VO/EquipVo.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "VO/mall/MallItemVo.h"
#include "VO/mall/StoreVo.h"
#include "rt/core/Trace.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/ClipPlayerTool.h"
#include "tool/FilterEffect.h"
#include "tool/StringTool.h"
#include "view/Item/EquipView.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "xmlUtils/GameConfigUtild.h"
#include "xmlUtils/ItemXmlUtil.h"

namespace {

constexpr const char* GREEN = "<font color='#00ff00'>";
constexpr const char* RED = "<font color='#ff0000'>";

std::string coloured(const char* font, const std::string& text) { return font + text + "</font>"; }

// The part after "event:" comes back as the text of the TextEvent when the link is tapped, which
// is how materialLink tells "1" from "#".
std::string link(const std::string& event, uint32_t text) {
    return "<a href='event:" + event + "'><u>" + ClientText::get(text) + "</u></a>";
}

int32_t settingInt(const char* key) { return equipmentSetting(key, "EquipmentComposeMediator"); }

// Medals and corselets take no gold top-up.
bool medalOrCorselet(int32_t equipType) { return equipType == 6 || equipType == 7; }

// Points into the proxy, so callers see the current selection and not a copy; null without the
// proxy.
EquipmentSelectedVO* selection() {
    auto proxy = rt::find<EquipmentProxy>();
    return proxy ? &proxy->selectedVO : nullptr;
}

PlayerVOPtr self() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals ? generals->selfGeneral() : nullptr;
}

// Counts by config id, not by instance number; a missing bag counts as 0.
int32_t held(int32_t configId) {
    auto bag = rt::find<BackpackProxy>();
    return bag ? bag->getItemCountById(configId) : 0;
}

}  // namespace

EquipmentComposeMediator::EquipmentComposeMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ComponentBaseMediator(std::move(name), std::move(view)) {}

EquipmentComposeMediator::~EquipmentComposeMediator() = default;

// The page is built once, but the VIP check runs on every call, so a level that has changed since
// shows on the gold button.
void EquipmentComposeMediator::setViewComponent(std::shared_ptr<rt::DisplayObject> page) {
    if (!viewComp && page) {
        ComponentBaseMediator::setViewComponent(page);
        viewComp = page;
        if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(page.get())) build(*container);
    }
    checkOpenVipPrivilege();
}

// Parts that the skin lacks stay null, which is why later code tests each one before use.
void EquipmentComposeMediator::build(rt::DisplayObjectContainer& page) {
    const boardkit::Parts parts(&page, NAME);
    ok_btn = parts.child("ok_btn");
    ok2_btn = parts.child("ok2_btn");
    levelNotReach = parts.child("levelNotReach");
    max_mc = parts.child("max_mc");
    aimEquipName_txt = parts.text("aimEquipName_txt");
    needNumText = parts.text("needNumText");
    materialNumText = parts.text("materialNumText");
    currentItemLabel = parts.text("currentItemLabel");
    currentMaterialLabel = parts.text("currentMaterialLabel");
    if (ok_btn) listeners_.listen(*ok_btn, rt::MouseEvent::CLICK, [this](rt::Event&) { composeTap(); });
    if (ok2_btn) listeners_.listen(*ok2_btn, rt::MouseEvent::CLICK, [this](rt::Event&) { goldTap(); });

    // The aim on top, the needed piece on the left, the material on the right.
    auto makeView = [&](double x, double y) {
        // Views made here are added above the skin's own parts, so whatever must stay in front of
        // them is raised again below.
        auto v = rt::make<EquipView>(nullptr, true);
        v->containerType = ContainerType::EQUIPMENT_COMPOSE;
        v->setPosition(x, y);
        page.addChild(v);
        return v;
    };
    aimView = makeView(150, 40);
    needView = makeView(50, 150);
    needMaterial = makeView(250, 150);
    // Only the needed piece accepts a drop; the aim and the material just display.
    send(EventConst::ITEM_DRAG_ADD_TARGETVIEW, DragTarget{needView, ContainerType::EQUIPMENT_COMPOSE});

    for (const auto& front : {levelNotReach, std::static_pointer_cast<rt::DisplayObject>(needNumText),
                              std::static_pointer_cast<rt::DisplayObject>(materialNumText)})
        if (front) {
            // Adding a child again moves it to the top, so the icon and the counts lie over the
            // item views. With the mouse off they let taps and drags through to the view below.
            page.addChild(front);
            if (auto* input = dynamic_cast<rt::InteractiveObject*>(front.get())) input->setMouseEnabled(false);
        }
    if (currentMaterialLabel) {
        // "#" is a link that materialLink ignores; updateInfo replaces it with "1" once a material
        // is known.
        currentMaterialLabel->setHtmlText(link("#", MATERIAL_LINK));
        listeners_.listen(*currentMaterialLabel, rt::TextEvent::LINK,
                          [this](rt::Event& e) { materialLink(e.as<rt::TextEvent>()->text); });
    }
    if (currentItemLabel)
        listeners_.listen(*currentItemLabel, rt::MouseEvent::CLICK, [this](rt::Event&) {
            // The label serves as plain text as well as a link, and its mouse flag tells which one
            // it is at the moment.
            if (currentItemLabel->mouseEnabled()) pieceLink();
        });
    auto player = [&](const char* name) {
        return ClipPlayerTool::inPlace(parts.as<rt::MovieClip>(name), name, CLIP_FPS);
    };
    effectPlayer = player("effect_mc");
    successPlayer = player("effect");
    if (successPlayer) {
        // The success effect is put on top of the page and takes no mouse input, so it never
        // blocks the buttons. It stays hidden until success() and hides itself again when its
        // timeline ends.
        page.addChild(successPlayer);
        successPlayer->setMouseEnabled(false);
        successPlayer->setMouseChildren(false);
        successPlayer->setVisible(false);
        listeners_.listen(*successPlayer, rt::LabelEvent::TIMELINE_END, [this](rt::Event&) {
            successPlayer->setVisible(false);
            successPlayer->stop();
        });
    }
    // Brings the page to its blank state before init, so no skin placeholder is seen before the
    // first answer.
    reset();
    init(viewComp);
}

// State and tip are recorded even if the skin lacks the button. Inert and Locked go through
// different ButtonTool calls; an empty tip removes the one registered before, so no old reason
// stays on a button.
void EquipmentComposeMediator::setButton(const std::shared_ptr<rt::DisplayObject>& button, ButtonState state,
                                         const std::string& tip) {
    (button == ok_btn ? okState_ : ok2State_) = state;
    (button == ok_btn ? okTip_ : ok2Tip_) = tip;
    if (!button) return;
    if (state == ButtonState::Inert) ButtonTool::setBtnEnadled1(*button, false);
    else ButtonTool::setBtnEnadled(*button, state == ButtonState::Enabled);
    if (tip.empty()) ToolTip::unregister(*button);
    else ToolTip::register_(*button, tip);
}

// Compares the VIP level with two settings. If they were 2 and 5, level 1 would hide the gold
// button, level 3 would show it locked with a tip naming 5, and level 5 would enable it. Without a
// player the level counts as 0. The result tells updateInfo whether it may set the gold button
// itself.
int32_t EquipmentComposeMediator::checkOpenVipPrivilege() {
    const auto player = self();
    const int32_t v = player ? coreOf(*player).vipLevel : 0;
    const int32_t visibleLv = settingInt("moneyComposeVisible"), openLv = settingInt("moneyComposeOpen");
    // The home places are read once, before the first move. Read later, the x of a centred ok_btn
    // would be taken for its home and the row would drift.
    if (ok_btn && ok2_btn && !homesRead_) {
        okHome_ = ok_btn->x();
        ok2Home_ = ok2_btn->x();
        homesRead_ = true;
    }
    if (v < visibleLv) {
        if (ok2_btn) ok2_btn->setVisible(false);
        // With homes at 100 and 200 the single button goes to 150.
        if (ok_btn && homesRead_) ok_btn->setX((okHome_ + ok2Home_) / 2);  // alone in the middle of the row
        return GOLD_HIDDEN;
    }
    if (ok2_btn) ok2_btn->setVisible(true);
    // Undoes the centring once the level is high enough for two buttons.
    if (ok_btn && homesRead_) ok_btn->setX(okHome_);
    if (v < openLv) {
        setButton(ok2_btn, ButtonState::Locked,
                  StringTool::replace(ClientText::get(TIP_VIP), "{p0}", std::to_string(openLv)));
        return GOLD_LOCKED;
    }
    // Overwrites any lock the gold button had, so updateInfo calls this first and sets its own
    // locks afterwards.
    setButton(ok2_btn, ButtonState::Enabled, "");
    return GOLD_USABLE;
}

// Asks about the piece by its id where there is one, else by general and slot kind. A general of
// -1 stands for none chosen, or for a piece lying in the bag.
void EquipmentComposeMediator::handleSelected() {
    auto proxy = rt::find<EquipmentProxy>();
    if (!proxy) return;
    const EquipmentSelectedVO& s = proxy->selectedVO;
    const int32_t general = s.heroVO ? coreOf(*s.heroVO).id : -1;
    switch (s.type) {
    case EquipmentSelectedVO::GENERAL:
    // Neither a general nor a chip names a piece to compose, so the page goes blank and nothing is
    // asked.
    case EquipmentSelectedVO::CHIP_BAG: reset(); break;
    case EquipmentSelectedVO::SLOT:
        // An empty slot can still be composed for: the query then names the slot, and updateInfo
        // shows the catalogue's piece as the needed one.
        if (s.item)
            proxy->sendComposeItemInfo(EquipmentProxy::DO_COMPOSE, EquipmentProxy::BY_PIECE, {s.item->id, general});
        else proxy->sendComposeItemInfo(EquipmentProxy::DO_COMPOSE, EquipmentProxy::BY_SLOT, {general, s.equipType});
        break;
    case EquipmentSelectedVO::BAG_PIECE:
        if (s.item) proxy->sendComposeItemInfo(EquipmentProxy::DO_COMPOSE, EquipmentProxy::BY_PIECE, {s.item->id, -1});
        break;
    default: break;
    }
}

// Fills the page from one answer: pieces and counts first, then the buttons. The order of the
// button steps matters, since each may override the one before: VIP level, own level or medal, and
// last the missing material. The money argument is not used; goldTap works the price out from the
// mall.
void EquipmentComposeMediator::updateInfo(int32_t needID, int32_t materialID, int32_t materialNum, int32_t /*money*/,
                                          int32_t aimID, bool showLevelReachIcon) {
    reset();
    const EquipmentSelectedVO* s = selection();
    // The needed piece: the chosen one, else the catalogue's.
    ItemVoPtr need = s && s->item ? s->item : (needID > 0 ? ItemXmlUtil::createItemById(needID, -1, false) : nullptr);
    if (needView) needView->changeData(need);
    if (currentItemLabel) currentItemLabel->setVisible(bool(need));
    if (needNumText) needNumText->setVisible(bool(need));

    // Kept as a member because the gold compose needs its id for the mall price and its name for
    // the question.
    material_ = materialID > 0 ? ItemXmlUtil::createItemById(materialID, -1, false) : nullptr;
    if (needMaterial) needMaterial->changeData(material_);
    const int32_t have = held(materialID);
    // Holding 3 of 5 gives a red "3/5", holding 7 of 5 a green "7/5".
    if (materialNumText)
        materialNumText->setHtmlText(
            coloured(have >= materialNum ? GREEN : RED, std::to_string(have) + "/" + std::to_string(materialNum)));
    const int32_t equipType = s ? s->equipType : 0;
    if (currentMaterialLabel) {
        currentMaterialLabel->setVisible(!medalOrCorselet(equipType));
        if (!medalOrCorselet(equipType)) currentMaterialLabel->setHtmlText(link("1", MATERIAL_LINK));
    }
    // What gold would have to cover: 5 needed and 3 held leaves 2. It is zero or negative when the
    // bag has enough, and goldTap then asks for no gold.
    needMaterialCountYet = materialNum - have;

    auto aim = aimID > 0 ? ItemXmlUtil::createItemById(aimID, -1, false) : nullptr;
    if (aimView) aimView->changeData(aim);
    // Without an aim only the leading text is shown.
    if (aimEquipName_txt) aimEquipName_txt->setHtmlText(ClientText::get(AIM_NAME) + (aim ? aim->colorName() : ""));
    if (max_mc) max_mc->setVisible(false);

    const int32_t g = checkOpenVipPrivilege();
    // The flag is true when the level is not reached; this branch is the case where composing is
    // allowed.
    if (!showLevelReachIcon) {
        if (levelNotReach) levelNotReach->setVisible(false);
        setButton(ok_btn, ButtonState::Enabled, "");
        // The gold button is touched only when the VIP check found it usable; otherwise the tip
        // naming the needed VIP level would be lost.
        if (g == GOLD_USABLE) setButton(ok2_btn, ButtonState::Enabled, "");
        if (aimView) aimView->setFilters({});
        // The kind is looked for in the selection and also on the chosen piece itself; either one
        // is enough to lock the gold compose.
        const auto* worn = s ? dynamic_cast<const EquipVo*>(s->item.get()) : nullptr;
        if (g == GOLD_USABLE && (medalOrCorselet(equipType) || (worn && medalOrCorselet(worn->equipType))))
            setButton(ok2_btn, ButtonState::Locked, ClientText::get(TIP_MEDAL));
    } else {
        if (levelNotReach) levelNotReach->setVisible(true);
        // Both buttons give the level as the reason, and the aim turns grey. A gold button locked
        // for VIP level keeps its own tip.
        setButton(ok_btn, ButtonState::Locked, ClientText::get(TIP_LEVEL));
        if (g == GOLD_USABLE) setButton(ok2_btn, ButtonState::Locked, ClientText::get(TIP_LEVEL));
        if (aimView) aimView->setFilters({FilterEffect::grayFilter()});
    }

    // Counts bag copies of the needed piece by config id.
    const int32_t n = held(needID);
    auto label = [&](bool taps, const std::string& html, const std::string& count) {
        if (currentItemLabel) {
            // This flag does more than allow taps: pieceMissing reads it to decide whether a
            // compose must be stopped.
            currentItemLabel->setMouseEnabled(taps);
            currentItemLabel->setHtmlText(html);
        }
        if (needNumText) needNumText->setHtmlText(count);
    };
    const std::string atHand = ClientText::get(PIECE_AT_HAND);
    const bool slot = s && s->type == EquipmentSelectedVO::SLOT;
    // A copy in the bag comes first and shows its count, so two copies read "2/1". Next, a slot
    // without a piece gets the red "0/1" and a link to where the piece is sold. A slot with a
    // piece shows "1/1", counting the piece chosen there.
    if (n >= 1) label(false, atHand, coloured(GREEN, std::to_string(n) + "/1"));
    else if (slot && !s->item)
        label(true, link("#", medalOrCorselet(equipType) ? PIECE_LINK_MEDAL : PIECE_LINK), coloured(RED, "0/1"));
    else if (slot) label(false, atHand, coloured(GREEN, "1/1"));
    else label(false, atHand, coloured(GREEN, "0/1"));

    // Comes last so that it overrides the enabling above. When the level is missing too, the level
    // tip stays as the reason.
    if (needMaterialCountYet > 0 && !showLevelReachIcon)
        setButton(ok_btn, ButtonState::Locked, ClientText::get(TIP_MATERIAL));
}

// Type 1 says in the name line that the piece cannot be composed. Any other type shows max_mc,
// with the chosen piece itself in the aim's place. Both end with inert buttons.
void EquipmentComposeMediator::composeDisEnabled(int32_t composeNotType) {
    reset();
    if (composeNotType == 1) {
        if (aimEquipName_txt) aimEquipName_txt->setHtmlText(ClientText::get(CANNOT_COMPOSE));
    } else {
        if (max_mc) {
            max_mc->setVisible(true);
            // Raised again, because the item views were added to the page after the skin's parts
            // and would cover it.
            if (auto* page = dynamic_cast<rt::DisplayObjectContainer*>(viewComp.get())) page->addChild(max_mc);
        }
        const EquipmentSelectedVO* s = selection();
        if (aimView) aimView->changeData(s ? s->item : nullptr);
    }
    setButton(ok_btn, ButtonState::Inert, "");
    setButton(ok2_btn, ButtonState::Inert, "");
}

// Blanks views, texts, marks and buttons, and works with parts the skin lacks. With the item label
// hidden, pieceMissing is false afterwards. needMaterialCountYet keeps its value until the next
// updateInfo.
void EquipmentComposeMediator::reset() {
    for (const auto& v : {aimView, needView, needMaterial})
        if (v) v->changeData(nullptr);
    for (const auto& t : {aimEquipName_txt, materialNumText, needNumText})
        if (t) t->setText("");
    for (const auto& d : {levelNotReach, max_mc, std::static_pointer_cast<rt::DisplayObject>(currentItemLabel),
                          std::static_pointer_cast<rt::DisplayObject>(currentMaterialLabel)})
        if (d) d->setVisible(false);
    material_ = nullptr;
    setButton(ok_btn, ButtonState::Inert, "");
    setButton(ok2_btn, ButtonState::Inert, "");
}

// The label itself is the record: updateInfo leaves it visible and tappable only for a slot
// without a piece and with no copy in the bag.
bool EquipmentComposeMediator::pieceMissing() const {
    return currentItemLabel && currentItemLabel->mouseEnabled() && currentItemLabel->visible();
}

// Names the missing piece, and a yes leads to the same place as a tap on its link.
void EquipmentComposeMediator::pieceMissingAlert() {
    AlertOptions alert;
    const auto piece = needView ? needView->itemVo() : nullptr;
    alert.desc = StringTool::replace(ClientText::get(ALERT_PIECE_MISSING), "{p0}", piece ? piece->colorName() : "");
    alert.isMask = true;
    alert.hasNoBtn = true;
    alert.yesFun = [this] { pieceLink(); };
    send(EventConst::SHOW_ALERT, alert);
}

void EquipmentComposeMediator::composeTap() {
    auto* button = dynamic_cast<rt::DisplayObjectContainer*>(ok_btn.get());
    // The click listener stays on in every button state, so the handler checks for itself that the
    // button is usable; goldTap does the same.
    if (!button || !button->mouseChildren()) return;
    if (pieceMissing()) {
        pieceMissingAlert();
        return;
    }
    sendCompose(false);
    // The start effect plays at once and does not wait for an answer; success() plays the other
    // effect.
    playCompose();
}

// The mall price of one unit, or -1 when no material is set or the mall does not list it. A price
// of 0 is valid, so callers test for below zero.
int32_t EquipmentComposeMediator::materialUnitPrice() const {
    if (!material_) return -1;
    auto goods = ItemXmlUtil::createMallVoByItemId(material_->id);
    return goods ? goods->price : -1;
}

// At a price of 50 with 3 units missing the player needs 150 gold. The product is taken in 64
// bits. An unknown price or no player counts as not enough.
bool EquipmentComposeMediator::checkMoney() const {
    const int32_t price = materialUnitPrice();
    const auto player = self();
    return price >= 0 && player && valuesOf(*player).gold >= int64_t(price) * needMaterialCountYet;
}

// The checks run in order: usable button and an aim, needed piece, missing material, known price,
// enough gold. A missing piece stops here as well, since gold only pays for material.
void EquipmentComposeMediator::goldTap() {
    auto* button = dynamic_cast<rt::DisplayObjectContainer*>(ok2_btn.get());
    if (!button || !button->mouseChildren() || !aimView || !aimView->itemVo()) return;
    if (pieceMissing()) {
        pieceMissingAlert();
        return;
    }
    // Nothing to buy, so the gold compose goes out without a question about cost.
    if (needMaterialCountYet <= 0) {
        sendCompose(true);
        playCompose();
        return;
    }
    const int32_t price = materialUnitPrice();
    if (price < 0) {
        // No mall row: no top-up price exists, so nothing is sent.
        rt::trace("EquipmentComposeMediator: material", material_ ? material_->id : 0,
                  "has no mall row; the gold compose is not offered");
        return;
    }
    const int32_t cost = price * needMaterialCountYet;
    // The price is confirmed first; the compose is sent only on a yes.
    if (checkMoney()) {
        boardkit::askYesNo(
            StringTool::replace(StringTool::replace(ClientText::get(ALERT_GOLD), "{p0}", std::to_string(cost)), "{p1}",
                                material_->colorName()),
            [this] {
                sendCompose(true);
                playCompose();
            });
        return;
    }
    // Names the full cost of the missing material, not the gap to the player's gold, and offers
    // the way to recharge.
    send(EventConst::SHOW_RECHARGE_ALERT,
         RechargeAlertRequest{cost, ClientText::get(RECHARGE),
                              [] { rt::Facade::getInstance().send(EventConst::RECHARGE_EVENT); }});
}

// Picks the request form from the selection. Form 2 names a general and the piece in the slot, or
// -1 for an empty slot; form 1 names a piece from the bag by its instance number. Without an aim
// nothing is sent, and a bag choice without an item sends nothing either.
void EquipmentComposeMediator::sendCompose(bool gold) {
    auto proxy = rt::find<EquipmentProxy>();
    const auto aim = aimView ? aimView->itemVo() : nullptr;
    if (!proxy || !aim) return;
    const EquipmentSelectedVO& s = proxy->selectedVO;
    const int32_t general = s.heroVO ? coreOf(*s.heroVO).id : -1;
    if (s.type == EquipmentSelectedVO::SLOT) {
        if (s.item) {
            proxy->compose(aim->id, gold, 2, {general, s.item->number});
            return;
        }
        // For an empty slot a copy in the bag is used if there is one. The request needs an
        // instance number, so the first copy found is taken.
        const auto piece = needView ? needView->itemVo() : nullptr;
        auto bag = rt::find<BackpackProxy>();
        if (piece && bag && bag->getItemCountById(piece->id) > 0) {
            const auto items = bag->getItemById(piece->id);
            if (!items.empty() && items.front()) {
                proxy->compose(aim->id, gold, 1, {general, items.front()->number});
                return;
            }
        }
        // Neither worn nor in the bag: -1 takes the place of the instance number.
        proxy->compose(aim->id, gold, 2, {general, -1});
    } else if (s.type == EquipmentSelectedVO::BAG_PIECE && s.item) {
        proxy->compose(aim->id, gold, 1, {-1, s.item->number});
    }
}

void EquipmentComposeMediator::playCompose() {
    if (effectPlayer) effectPlayer->play("start", 1);
}

// Only starts the effect; the TIMELINE_END listener set in build hides it again.
void EquipmentComposeMediator::success() {
    if (!successPlayer) return;
    successPlayer->setVisible(true);
    successPlayer->playToEnd("start");
}

void EquipmentComposeMediator::pieceLink() {
    // Medals and corselets come from the mall, the other pieces from NPC
    // store 2 at the tab of their slot kind.
    const EquipmentSelectedVO* s = selection();
    if (s && medalOrCorselet(s->equipType)) {
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::MALLVIEW_CONST, EventConst::MALL_LIST_SHOW_INDEX, 2));
        return;
    }
    const auto* piece = needView ? dynamic_cast<const EquipVo*>(needView->itemVo().get()) : nullptr;
    // The tab is read from the store's titles at the slot kind less one: kind 3 uses titles[2],
    // whose text is the tab's number.
    const auto store = ItemXmlUtil::getStoreDataById(2);
    int32_t tab = -1;  // a store without that tab opens at its first one
    const int32_t at = piece ? piece->equipType - 1 : -1;
    if (store && at >= 0 && size_t(at) < store->titles.size()) {
        try {
            // std::stoi throws on text that is no number or is out of range; both count as no tab.
            tab = std::stoi(store->titles[size_t(at)]);
        } catch (const std::exception&) {
            tab = -1;
        }
    }
    if (tab < 0)
        rt::trace("EquipmentComposeMediator: store 2 has no tab for slot kind", at + 1, "; its first tab opens");
    UIConstWrapper open(&GameConst::STOREVIEW_CONST, EventConst::STORE_SHWO, StoreShowBody{2, tab});
    open.xScale = -0.3;
    open.autoRemove = false;
    send(EventConst::SHOW_UI, open);
}

// Opens the copy board for the link text "1" only; updateInfo sets that text.
void EquipmentComposeMediator::materialLink(const std::string& text) {
    int32_t value = 0;
    try {
        value = std::stoi(text);
    } catch (const std::exception&) {
        return;  // "#" and other texts do nothing
    }
    if (value != 1) return;
    UIConstWrapper open(&GameConst::COPY_CONST, EventConst::COPY_TABBAR_SELECTEDINDEX, 0);
    // Half of the stage height left over by 461, rounded down: a stage 600 high would give 139 >>
    // 1 = 69.
    open.y = double((int32_t(GameConst::STAGE_HEIGHT) - 461) >> 1);
    open.autoRemove = true;
    send(EventConst::SHOW_UI, open);
}

std::vector<std::string> EquipmentComposeMediator::listNotificationInterests() const {
    return {EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE};
}

void EquipmentComposeMediator::handleNotification(const rt::Notification& note) {
    // Asks again instead of patching the counts, since a new count can change the needed piece's
    // label, the material count and the buttons together. Before the page exists there is nothing
    // to refresh.
    if (note.is(EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE) && hasComponent()) handleSelected();
}

GAME_MEDIATOR(EquipmentComposeMediator)
