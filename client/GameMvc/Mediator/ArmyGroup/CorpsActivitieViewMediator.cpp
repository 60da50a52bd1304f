/*
 * Keeps the activities page in step with the corps record, the bag and the VIP level. init looks
 * up the skin parts once, then loads the record, the item count and the mall goods; after that,
 * notifications call setVo, setCount and vipGate again. count_ is the number to donate, whether
 * typed or set by code, and bagCount_ is the stock that donate checks it against. A new record or
 * a new count ends in preview, which recomputes the gain line.
 */
#include "GameMvc/Mediator/ArmyGroup/CorpsActivitieViewMediator.h"

#include <cstdlib>

#include "GameLogic/Event/CorpsBodies.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Corps.h"
#include "GameLogic/GameConst/GameConst.boards/WorldBoss.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameLogic/GameConst/packet_ops/WorldBoss.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "VO/GeneralCore.h"
#include "VO/mall/MallItemVo.h"
#include "rt/core/Trace.h"
#include "rt/display/Shape.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/Corps/CorpsActivitieView.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "xmlUtils/GameConfigUtild.h"
#include "xmlUtils/ItemXmlUtil.h"

CorpsActivitieViewMediator::CorpsActivitieViewMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ComponentBaseMediator(std::move(name), std::move(view)) {}

CorpsActivitieViewMediator::~CorpsActivitieViewMediator() = default;

void CorpsActivitieViewMediator::init(std::shared_ptr<rt::DisplayObject> view) {
    ComponentBaseMediator::init(std::move(view));
    // A repeated init stops here; otherwise the parts would get a second set of listeners and a
    // second mask.
    if (built_) return;
    auto* page = dynamic_cast<rt::DisplayObjectContainer*>(viewComponent().get());
    if (!page) return;
    built_ = true;
    auto in = [](const rt::DisplayObject* part) { return boardkit::Parts(part, NAME); };
    caifuText = in(page).text("caifuText");
    gongxianText = in(page).text("gongxianText");
    gongxianbg = in(page).child("gongxianbg");
    gongxianView = in(page).child("gongxianView");
    openLvMc = in(page).child("openLvMc");
    numberText = in(gongxianView.get()).text("numberText");
    descText = in(gongxianView.get()).text("descText");
    gongxianBtn = in(gongxianView.get()).child("gongxianBtn");
    if (gongxianbg) {
        // The full size is stored once, as drawBar measures each fill against it. The mask takes
        // the bar's position, so its own rectangle can start at 0, 0.
        barWidth_ = gongxianbg->width();
        barHeight_ = gongxianbg->height();
        barMask_ = rt::make<rt::Shape>();
        barMask_->setPosition(gongxianbg->x(), gongxianbg->y());
        page->addChild(barMask_);
        gongxianbg->setMask(barMask_);
    }
    if (gongxianBtn) {
        ButtonTool::addLabel(*gongxianBtn, ClientText::get(TEXT_DONATE));
        listeners_.listen(*gongxianBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { donate(); });
    }
    if (numberText) {
        numberText->setRestrict(std::string("0-9"));
        numberText->setMaxChars(MAX_DIGITS);
        listeners_.listen(*numberText, rt::Event::CHANGE, [this](rt::Event&) {
            // An emptied box reads as 0, which makes preview clear the gain line. With digits only
            // and five places, typed input stays at 99999 or less.
            count_ = std::atoi(numberText->text().c_str());
            preview();
        });
    }
    auto info = rt::find<CorpsInfoProxy>();
    // The order matters: the item id comes from the record setVo has just stored, and the bag
    // count and the mall goods are looked up by that id.
    setVo(info ? info->vo : nullptr);
    itemId_ = vo_ ? vo_->itemId : 0;
    auto bag = rt::find<BackpackProxy>();
    bagCount_ = bag ? bag->getItemCountById(itemId_) : 0;
    setCount(bagCount_);
    mallVo_ = ItemXmlUtil::createMallVoByItemId(itemId_);
    vipGate();
}

std::vector<std::string> CorpsActivitieViewMediator::listNotificationInterests() const {
    return {std::string(EventConst::ARMYGROUP_CHANGEINFO), std::string(EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE),
            std::string(EventConst::UPDATA_SCENE_SELF_VIP)};
}

void CorpsActivitieViewMediator::handleNotification(const rt::Notification& note) {
    if (!built_) return;
    if (const auto* record = note.body(EventConst::ARMYGROUP_CHANGEINFO)) {
        // A notification with a null record leaves the page as it is.
        if (*record) setVo(*record);
    } else if (const auto* change = note.body(EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE)) {
        if (change->item && change->item->id == itemId_) {
            bagCount_ = change->count;
            setCount(change->count);
        }
    } else if (note.is(EventConst::UPDATA_SCENE_SELF_VIP)) {
        vipGate();
    }
}

void CorpsActivitieViewMediator::setVo(ArmyGroupVoPtr record) {
    vo_ = std::move(record);
    if (!vo_) return;
    const bool top = vo_->level >= vo_->maxLevel;
    if (caifuText) {
        // The tooltip is dropped first because the top level shows none; otherwise the one from
        // the level below would stay.
        ToolTip::unregister(*caifuText);
        if (top) {
            caifuText->setText(std::to_string(vo_->fortune));
        } else {
            caifuText->setText(std::to_string(vo_->fortune) + "/" + std::to_string(vo_->maxFortune));
            ToolTip::register_(*caifuText, ClientText::get(TEXT_FORTUNE));
        }
    }
    // A maximum of 0 below the top level counts as an empty bar.
    const double ratio = top ? 1.0 : vo_->maxFortune > 0 ? double(vo_->fortune) / double(vo_->maxFortune) : 0.0;
    // ratio_ starts at -1, so the first record with a fortune of 0 or more is drawn even when its
    // ratio is 0.
    if (ratio != ratio_) drawBar(ratio);
    if (gongxianText) {
        const auto own = vo_->myMemberVo();
        gongxianText->setText(std::to_string(own ? own->fortune : 0));
    }
    auto* page = dynamic_cast<rt::DisplayObjectContainer*>(viewComponent().get());
    for (size_t i = 0; i < vo_->corpsActivities.size(); ++i) {
        // Tiles are made for positions that have none yet and reused for later records. The third
        // tile (i = 2) stands at x = 20 + 2 x 150 = 320.
        if (i >= tiles.size()) {
            auto tile = rt::make<CorpsActivitieView>();
            tile->setPosition(TILES_X + double(i) * TILE_STEP, TILES_Y);
            // A weak handle keeps the listener from being an owner of the tile.
            std::weak_ptr<CorpsActivitieView> weak = tile;
            listeners_.listen(*tile, rt::MouseEvent::CLICK, [this, weak](rt::Event&) {
                if (auto t = weak.lock()) tileTapped(*t);
            });
            if (page) page->addChild(tile);
            tiles.push_back(tile);
        }
        const auto& activity = vo_->corpsActivities[i];
        tiles[i]->setData(activity);
        tiles[i]->setGrey(activity && activity->openLevel > vo_->level);
    }
    preview();
}

void CorpsActivitieViewMediator::drawBar(double ratio) {
    ratio_ = ratio;
    ++barDraws_;
    if (!barMask_) return;
    // A fortune above the maximum is cut to a full bar here, while ratio_ keeps the raw value.
    // With a bar 200 wide, 30 of 120 gives 0.25 and a strip of 50.
    const double shown = std::clamp(ratio, 0.0, 1.0) * barWidth_;
    auto& g = barMask_->graphics();
    g.clear();
    g.beginFill(0xFFFFFF, 1);
    g.drawRect(0, 0, shown, barHeight_);
    g.endFill();
}

void CorpsActivitieViewMediator::tileTapped(const CorpsActivitieView& tile) {
    const auto& activity = tile.data();
    if (!activity || !vo_) return;
    // This is the same limit that greys the tile in setVo: a corps level equal to openLevel is
    // enough.
    if (vo_->level < activity->openLevel) {
        send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(TEXT_CLOSED));
        return;
    }
    if (activity->id == RESOURCE_BATTLE) {
        send(EventConst::SHOW_UI,
             UIConstWrapper(&GameConst::RESOURCE_BATTLE_SIGNUP_CONST, PacketConst::RESOURCEWAR_INIT_S));
    } else if (activity->id == CORPS_BATTLE) {
        send(EventConst::SHOW_UI,
             UIConstWrapper(&GameConst::CORPS_FIGHT_LIST_CONST, PacketConst::CORPS_BATTLE_VS_MAP_S));
        send(PacketConst::CORPS_BATTLE_SIGNED_LIST_S);
        send(PacketConst::CORPS_BATTLE_PEROID_S);
    } else {
        send(PacketConst::JOIN_CORPS_ACTIVITY_S, activity->id);
    }
}

void CorpsActivitieViewMediator::setCount(int32_t count) {
    count_ = count;
    if (numberText) numberText->setText(std::to_string(count));
    preview();
}

void CorpsActivitieViewMediator::preview() {
    if (!descText) return;
    if (count_ <= 0 || !vo_) {
        descText->setHtmlText("");
        return;
    }
    // The count is widened before the product: 99999 x 30000 = 2999970000 would not fit into a
    // signed 32-bit number.
    const std::string contribute = "+" + std::to_string(int64_t(count_) * vo_->contributeScale);
    const std::string fortune = "+" + std::to_string(int64_t(count_) * vo_->fortuneScale);
    std::string line = ClientText::get(TEXT_PREVIEW);
    line = StringTool::replace(line, "{p0}",
                               "<font color='" + std::string(PREVIEW_COLOUR) + "'>" + contribute + "</font>");
    line =
        StringTool::replace(line, "{p1}", "<font color='" + std::string(PREVIEW_COLOUR) + "'>" + fortune + "</font>");
    descText->setHtmlText(line);
}

void CorpsActivitieViewMediator::donate() {
    const int32_t count = count_;
    // The second test sends a count of 0 with an empty bag to the mall branch too, since 0 < 0
    // alone would let it pass as a donation. Holding 3 and entering 5 asks the mall for 2; holding
    // none asks for all 5.
    if (bagCount_ < count || bagCount_ == 0) {
        if (!mallVo_) {
            rt::trace("CorpsActivitieViewMediator: the mall sells no corps item", itemId_, "; nothing is bought");
            return;
        }
        // The buy dialog starts at the goods' item stack.
        if (mallVo_->item) mallVo_->item->currentStack = bagCount_ == 0 ? count : count - bagCount_;
        send(EventConst::MALL_ITEM_BUY, mallVo_);
        return;
    }
    send(PacketConst::CORPS_APPLY_TO_ADD_S, CorpsApplyToAdd::ofNumber(CorpsApplyToAdd::DONATE, count));
    // bagCount_ is not lowered here; it follows the bag's own notification, which also puts the
    // new count back into the box.
    setCount(0);
}

void CorpsActivitieViewMediator::vipGate() {
    auto generals = rt::find<GeneralInfosProxy>();
    // Without a loaded general the level counts as 0, so the panel then opens only if the required
    // level is 0 or less.
    const int32_t vip = generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).vipLevel : 0;
    const bool open = vip >= GameConfigUtild::corpsContributeVipLevel();
    if (gongxianView) gongxianView->setVisible(open);
    if (openLvMc) openLvMc->setVisible(!open);
}
