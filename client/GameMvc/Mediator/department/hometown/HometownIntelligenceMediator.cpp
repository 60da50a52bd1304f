/*
 * Shows one general's intelligence books and talents, with the bag's book count and the
 * batch-study box beside them. init binds the page parts and builds the cells; until then the
 * refresh methods draw nothing. A study notification carries the general to setGeneral, which
 * fills the cells and then the talent panel, while a bag change touches only the count. general_
 * is the shared state: later redraws of a single book or of the talents read it again.
 */
#include "GameMvc/Mediator/department/hometown/HometownIntelligenceMediator.h"

#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Generals.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "VO/TalentVO.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/ObjectUtils.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/CheckBox.h"
#include "view/comm/ImageComponent.h"
#include "view/hometown/IntelligenceCell.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

std::string info(uint32_t id) { return ClientText::get(id); }

// Without the proxy or the player's own general the level counts as 0, which is the lowest result
// the VIP checks below can start from.
int32_t playerVip() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).vipLevel : 0;
}

}  // namespace

HometownIntelligenceMediator::HometownIntelligenceMediator(const std::string& name,
                                                           std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(name, std::move(view)) {}

HometownIntelligenceMediator::~HometownIntelligenceMediator() {
    // Takes back the tooltips that init and drawGifts registered on page parts, since those parts
    // are shared pointers and may outlive this mediator.
    for (const auto& icon : icons_)
        if (icon) ToolTip::unregister(*icon);
    if (page_)
        if (auto need = pageText("needText")) ToolTip::unregister(*need);
}

// Null covers three cases alike: no page yet, no child of that name, or a child that isn't a text
// field.
std::shared_ptr<rt::TextField> HometownIntelligenceMediator::pageText(const char* name) const {
    return page_ ? std::dynamic_pointer_cast<rt::TextField>(page_->getChildByName(name)) : nullptr;
}

void HometownIntelligenceMediator::init(std::shared_ptr<rt::Sprite> page) {
    if (hasComponent_ || !page) return;
    page_ = std::move(page);
    const rt::DisplayObjectContainer* p = page_.get();
    for (size_t i = 0; i < CELLS; ++i) {
        auto skin = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
            rt::skinPart(p, "item" + std::to_string(i + 1), NAME));
        // A cell is made even when its skin is missing, because setGeneral and
        // updataOneIntelligence use every entry of cells_ without a null test.
        cells_[i] = std::make_shared<IntelligenceCell>(skin);
        cells_[i]->setData(nullptr, "");
    }
    if (auto need = pageText("needText")) {
        need->setText(info(TEXT_NEED));
        ToolTip::register_(*need, info(TEXT_NEED_TIP));
    }
    if (auto box = rt::skinPart(p, "selecteBox", NAME)) {
        checkBox_ = std::make_shared<CheckBox>(box);
        checkBox_->setLabel(info(TEXT_BOX));
    }
    giftView_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::skinPart(p, "giftView", NAME));
    if (giftView_) {
        for (size_t i = 0; i < icons_.size(); ++i) {
            icons_[i] = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
                rt::skinPart(giftView_.get(), "iv" + std::to_string(i + 1), NAME));
            // images_[i] exists exactly when icons_[i] does; drawGifts tests only the icon before
            // it uses the image.
            if (!icons_[i]) continue;
            images_[i] = rt::make<ImageComponent>();
            images_[i]->setName("talentImg");
            images_[i]->setPosition(IMAGE_AT, IMAGE_AT);
            icons_[i]->addChild(images_[i]);
        }
        giftView_->setVisible(false);
    }
    // Has to be set before the two refreshes, which return at once while it is false.
    hasComponent_ = true;
    updataCheckBox();
    updataLastIntelligenceBookNum();
}

void HometownIntelligenceMediator::updataCheckBox() {
    if (!hasComponent_ || !checkBox_) return;
    const int32_t vip = playerVip();
    // Both levels must be reached, so the higher one decides: with settings of 3 and 5, the box
    // stays hidden at VIP 4 and appears at VIP 5.
    const bool open = vip >= GameConfigUtild::intelligenceVisibleLv() && vip >= GameConfigUtild::intelligenceLv();
    checkBox_->setVisible(open);
    if (auto* skin = dynamic_cast<rt::InteractiveObject*>(checkBox_->skin().get())) skin->setMouseEnabled(open);
}

bool HometownIntelligenceMediator::isCheckBoxSelected() const {
    return hasComponent_ && checkBox_ && checkBox_->selected();
}

void HometownIntelligenceMediator::updataLastIntelligenceBookNum() {
    auto count = pageText("lastPropText");
    if (!hasComponent_ || !count) return;
    auto generals = rt::find<GeneralInfosProxy>();
    auto bag = rt::find<BackpackProxy>();
    // Counts the item whose id the general proxy holds in intelligenceBookId; if either proxy is
    // missing the text shows 0.
    const int32_t owned = generals && bag ? bag->getItemCountById(generals->intelligenceBookId) : 0;
    count->setHtmlText(StringTool::replace(info(TEXT_COUNT), "{xx}", std::to_string(owned)));
}

// A null general is accepted and blanks the tab: the cells get no book and an empty name, and
// drawGifts hides the panel. Before init the general is only stored.
void HometownIntelligenceMediator::setGeneral(GeneralVOPtr general) {
    general_ = std::move(general);
    if (!hasComponent_) return;
    const std::string name = general_ ? colorNameOf(*general_) : std::string();
    for (size_t i = 0; i < CELLS; ++i) {
        // Cells past the end of the general's book list are given null, which clears what the
        // previous general left there.
        IntelligenceVOPtr book =
            general_ && i < gearOf(*general_).intelligences.size() ? gearOf(*general_).intelligences[i] : nullptr;
        cells_[i]->setData(book, name);
    }
    drawGifts();
}

void HometownIntelligenceMediator::updataOneIntelligence(const IntelligenceVOPtr& book) {
    if (!hasComponent_ || !book) return;
    for (const auto& cell : cells_) {
        // Compares pointers, not contents, so an equal copy of the book matches no cell and
        // nothing is redrawn.
        if (cell->data() != book) continue;
        cell->setData(book, general_ ? colorNameOf(*general_) : std::string());
        cell->playStudy();
        drawGifts();
        return;
    }
}

// Rebuilds the talent panel from general_ and its bookNum. The first talent in list order that
// needs more books than that supplies the progress text, and each icon is then set by its own
// need.
void HometownIntelligenceMediator::drawGifts() {
    if (!giftView_) return;
    auto progress = std::dynamic_pointer_cast<rt::TextField>(giftView_->getChildByName("gfitText"));
    auto label = std::dynamic_pointer_cast<rt::TextField>(giftView_->getChildByName("giftLabel"));
    std::vector<TalentVOPtr> gifts;
    if (general_)
        for (const auto& t : gearOf(*general_).giftInfos)
            if (t && gifts.size() < icons_.size()) gifts.push_back(t);
    if (gifts.empty()) {
        giftView_->setVisible(false);
        return;
    }
    // general_ can't be null here, since gifts is filled only from a general.
    const int32_t books = gearOf(*general_).bookNum;
    if (progress) progress->setText("");
    if (label) label->setHtmlText(info(TEXT_NEXT));
    bool pending = false;
    for (const auto& t : gifts) {
        // With 5 books and needs of 3 and 8, the first talent is passed over and the text becomes
        // "5/8"; with 8 books neither is pending and the finished text is shown instead. A need
        // equal to the book count is reached.
        if (int64_t(t->needGift) <= books) continue;
        if (progress) progress->setText(std::to_string(books) + "/" + std::to_string(t->needGift));
        pending = true;
        break;
    }
    if (!pending) {
        if (label) label->setText("");
        if (progress) progress->setHtmlText(info(TEXT_ALL));
    }
    giftView_->setVisible(true);
    for (size_t i = 0; i < icons_.size(); ++i) {
        auto& icon = icons_[i];
        if (!icon) continue;
        if (i >= gifts.size()) {
            icon->setVisible(false);
            ToolTip::unregister(*icon);
            continue;
        }
        const TalentVO& t = *gifts[i];
        icon->setVisible(true);
        // One talent sits in the middle at 39; two sit at 5 and 67.
        icon->setX(gifts.size() == 1 ? ICON_ALONE : i == 0 ? ICON_LEFT : ICON_RIGHT);
        images_[i]->setUrl(GameConst::IMAGE_URL + "icon/" + t.img + ".j");
        std::string tip = StringTool::replace(info(TEXT_GIFT), "{p}", t.name);
        // Only the part of the description before '@' is shown, so "Power up@12" gives "Power up";
        // without an '@', find returns npos and substr keeps the whole text.
        tip = StringTool::replace(tip, "{x}", t.desc.substr(0, t.desc.find('@')));
        const bool reached = int64_t(t.needGift) <= books;
        // The gray is taken off first because the image is reused between generals and may still
        // carry it from the last one.
        ObjectUtils::gray(*images_[i], false);
        if (!reached) {
            ObjectUtils::gray(*images_[i], true);
            tip += "<br>" + StringTool::replace(info(TEXT_GIFT_NEED), "{p}", std::to_string(t.needGift));
        }
        ToolTip::register_(*icon, tip);
    }
}

std::vector<std::string> HometownIntelligenceMediator::listNotificationInterests() const {
    return {EventConst::STUDY_INTELLIGENCE, EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE};
}

void HometownIntelligenceMediator::handleNotification(const rt::Notification& note) {
    // The body is a pointer to the shared pointer, so a notification with a null general still
    // reaches setGeneral and clears the tab.
    if (const GeneralVOPtr* general = note.body(EventConst::STUDY_INTELLIGENCE)) setGeneral(*general);
    else if (note.is(EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE)) updataLastIntelligenceBookNum();
}

GAME_MEDIATOR(HometownIntelligenceMediator)
