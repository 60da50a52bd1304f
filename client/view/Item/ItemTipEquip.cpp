// The equipment views of the item tip: the tapped piece, the piece the
// tip's general wears in that slot, their stars, fighting arrows and chip
// rows. Views, stars, super stars and chip rows come from pools kept for
// the whole run.
#include <algorithm>

#include "GameLogic/GameConst/GameConst.h"
#include "VO/ChipItemVo.h"
#include "VO/ContainerType.h"
#include "VO/EquipVo.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "VO/VocationVO.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/Item/ItemTip.h"
#include "view/Item/ItemTipContextSeam.h"
#include "view/Item/ItemTipParts.h"
#include "view/comm/ImageComponent.h"
#include "view/layout/ListView.h"
#include "xmlUtils/ItemXmlUtil.h"

using namespace itemtipparts;

namespace {

std::string info(uint32_t id) { return ClientText::get(id); }

bool isMedalOrCorselet(const EquipVo& piece) {
    return piece.equipType == EquipType::MEDAL || piece.equipType == EquipType::CORSELET;
}

// The fighting value a view shows: medals and corselets read 0.
int32_t shownFighting(const EquipVo& piece) { return isMedalOrCorselet(piece) ? 0 : piece.FightingValue(); }

// False when there is no general or the general has no vocation, so a tip without a general shows
// its professions in red and showEquipment looks for no worn piece to compare.
bool fitsVocation(const EquipVo& piece, const GeneralVO* general) {
    return general && fightOf(*general).vocation &&
           piece.containProfession(int32_t(fightOf(*general).vocation->id)) > 0;
}

void showPart(const rt::DisplayObjectContainer& view, std::string_view name, bool visible) {
    if (auto p = part(view, name)) p->setVisible(visible);
}

void placeY(const rt::DisplayObjectContainer& view, std::string_view name, double y) {
    if (auto p = part(view, name)) p->setY(y);
}

// Builds one pooled row. A missing skin gives a bare sprite, so the pool still holds its full
// count of rows. The picture is added under the name "chipImg" because fillChipRows finds it again
// by that name.
std::shared_ptr<rt::DisplayObjectContainer> makeChipRow() {
    auto row =
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin(ItemTip::LIBRARY, "chipItemTipView"));
    if (!row) row = rt::make<rt::Sprite>();
    auto image = rt::make<ImageComponent>();
    image->setName("chipImg");
    image->setPosition(3, 3);
    row->addChild(image);
    return row;
}

}  // namespace

// A pooled star keeps the frame it last stood on, so the caller has to set the frame itself. The
// result is null when the skin gives no movie clip.
std::shared_ptr<rt::MovieClip> ItemTip::getStar() {
    if (!starPool_.empty()) {
        auto star = starPool_.back();
        starPool_.pop_back();
        return star;
    }
    auto star = std::dynamic_pointer_cast<rt::MovieClip>(rt::createSkin(LIBRARY, "starSkin"));
    if (star) star->gotoAndStop(1);
    return star;
}

// Same pooling as getStar, but the clip is wrapped in a player, and mouse input is switched off
// once, when the player is built.
std::shared_ptr<rt::ClipPlayer> ItemTip::getSuperStart() {
    std::shared_ptr<rt::ClipPlayer> star;
    if (!superStarPool_.empty()) {
        star = superStarPool_.back();
        superStarPool_.pop_back();
    } else {
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(rt::createSkin(LIBRARY, "superStarSkin"));
        if (!clip) return nullptr;
        star = rt::make<rt::ClipPlayer>(clip);
        star->setFrameRate(SUPER_STAR_FPS);
        star->setMouseEnabled(false);
        star->setMouseChildren(false);
    }
    // returnEquipView pauses a super star before pooling it, so a reused one must be resumed and
    // sent back to the start of "play".
    star->setPaused(false);
    star->play("play");
    return star;
}

// Takes a filled view apart: stars, super stars and chip rows go back to their own pools, then the
// bare view to equipPool_. The record passed in is moved from, and equipInUse_ is not touched
// here, so the caller has to drop its entry there.
void ItemTip::returnEquipView(EquipViewParts& parts) {
    for (auto& star : parts.stars) {
        if (auto* p = star->parent()) p->removeChild(star.get());
        starPool_.push_back(star);
    }
    for (auto& star : parts.superStars) {
        star->setPaused(true);
        if (auto* p = star->parent()) p->removeChild(star.get());
        superStarPool_.push_back(star);
    }
    for (auto& row : parts.chipRows) {
        // A row inside a ListView leaves through the list's own removeChild; any other parent gets
        // the plain container call. A row without a parent passes both tests untouched, since the
        // cast of a null pointer is null.
        if (auto* list = dynamic_cast<ListView*>(row->parent())) list->removeChild(row);
        else if (auto* p = row->parent()) p->removeChild(row.get());
        chipRowPool_.push_back(row);
    }
    // The lists must be empty before the record is pooled. Otherwise a star would sit in starPool_
    // and in the pooled record at once and could be handed to two views.
    parts.stars.clear();
    parts.superStars.clear();
    parts.chipRows.clear();
    if (auto* p = parts.view->parent()) p->removeChild(parts.view.get());
    equipPool_.push_back(std::move(parts));
}

// Takes a pooled view or builds one, fills it when there is a piece, and records it in
// equipInUse_. Fixed captions and child fields are set only while building; whatever depends on
// the piece is left to fillEquipView, which also has to undo what the last piece left behind.
std::shared_ptr<rt::DisplayObjectContainer> ItemTip::getEquipTip(const std::shared_ptr<EquipVo>& piece,
                                                                 const std::string& header) {
    EquipViewParts parts;
    if (!equipPool_.empty()) {
        parts = std::move(equipPool_.back());
        equipPool_.pop_back();
    } else {
        // True only for the first view built, when no chip rows exist yet. The CHIP_ROWS rows made
        // below are the whole stock, and all equipment views on screen draw from it together.
        const bool first = chipRowPool_.empty() && equipInUse_.empty();
        parts.view = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin(LIBRARY, "equipTipSkin"));
        if (!parts.view) parts.view = rt::make<rt::Sprite>();
        parts.view->setName("equipTipSkin");
        auto& v = *parts.view;
        if (auto info0 = box(v, "info")) {
            setHtml(*info0, "TypeLabel", info(TEXT_TYPE));
            setHtml(*info0, "zheyeLabel", info(TEXT_PROFESSION));
            setHtml(*info0, "levelLabel", info(TEXT_USE_LEVEL));
            setHtml(*info0, "superLabel", info(TEXT_SUPER));
            // The field grows with its text; fillEquipView reads its height to place the super
            // attribute row beneath it.
            if (auto attrs = text(*info0, "tejiLabel")) attrs->setAutoSize(rt::AutoSize::Left);
        }
        if (auto info1 = box(v, "info1")) {
            setHtml(*info1, "priceLabel", info(TEXT_EQUIP_PRICE));
            setHtml(*info1, "chipLabel", info(TEXT_CHIPS));
            auto list = rt::make<ListView>(100, 20, 2, ListView::V);
            list->setName("chipImgList");
            list->setPosition(0, 42);
            info1->addChild(list);
            if (auto line = text(*info1, "countDownText")) line->setAutoSize(rt::AutoSize::Left);
        }
        auto stars = rt::make<rt::Sprite>();
        stars->setName("starList");
        stars->setPosition(10, 35);
        v.addChild(stars);
        if (auto sex = text(v, "sexLabel")) sex->setAutoSize(rt::AutoSize::Left);
        if (auto arrow = clip(v, "fightingArrow")) arrow->gotoAndStop(1);
        if (first)
            for (std::size_t i = 0; i < CHIP_ROWS; ++i) chipRowPool_.push_back(makeChipRow());
    }
    if (piece) fillEquipView(parts, *piece, header);
    // The pointer is copied before the record moves into equipInUse_, because parts.view is empty
    // after the move.
    auto view = parts.view;
    equipInUse_.push_back(std::move(parts));
    return view;
}

// Lays the view out from top to bottom with a running y. Without a header the stars stand at 35,
// the fighting block at 59 and the next block at 85; with one they stand at 54, 78 and 104. Views
// are reused, so a part that is shown in one case must be hidden or cleared in the other.
void ItemTip::fillEquipView(EquipViewParts& parts, const EquipVo& piece, const std::string& header) {
    auto& v = *parts.view;
    const GeneralVO* general = general_.get();
    const bool plain = isMedalOrCorselet(piece);

    // Fighting value, name, header.
    setHtml(v, "fightingText", std::to_string(shownFighting(piece)));
    showPart(v, "fightingText", !plain);
    showPart(v, "fightingBg", !plain);
    // Hidden on each fill; showEquipment turns it on afterwards, once it has two views whose
    // values differ.
    showPart(v, "fightingArrow", false);
    setHtml(v, "nameText", "<b>" + piece.colorName() + "</b>");
    setHtml(v, "heroLabel", header);
    const double starY = header.empty() ? 35 : 54;
    auto starList = box(v, "starList");
    if (starList) starList->setY(starY);

    // Stars while strengthening is open.
    if (starList && itemtip::rowOpen(STAR_ROW)) {
        for (int32_t i = 1; i <= piece.starCount; ++i) {
            std::shared_ptr<rt::DisplayObject> star;
            if (piece.superAttrActivate) {
                auto s = getSuperStart();
                if (s) parts.superStars.push_back(s);
                star = s;
            } else {
                auto s = getStar();
                if (s) {
                    // Stars up to the level are full, the next one shows its progress in
                    // hundredths, the rest stay on frame 1. With level 3 and nextStarProgress 450,
                    // stars 1 to 3 use STAR_FRAMES, star 4 uses frame 4 and star 5 frame 1.
                    // Progress below 100 divides to 0, which std::max lifts to the first frame.
                    const int frame = i <= piece.level       ? STAR_FRAMES
                                      : i == piece.level + 1 ? std::max(1, piece.nextStarProgress / 100)
                                                             : 1;
                    s->gotoAndStop(frame);
                    parts.stars.push_back(s);
                }
                star = s;
            }
            // A star whose skin is missing is skipped, but its place stays free because the
            // position comes from i.
            if (!star) continue;
            star->setPosition((i - 1) * STAR_GAP, 0);
            starList->addChild(star);
        }
    }

    // The fighting block under the star row, then the corselet's lines.
    double y = starY + 24;
    placeY(v, "fightingBg", y);
    placeY(v, "fightingText", y + 2);
    placeY(v, "fightingArrow", y + 2);
    y += 26;
    auto sex = text(v, "sexLabel");
    if (sex) {
        if (piece.equipType == EquipType::CORSELET) {
            auto self = itemtip::selfGeneral();
            // Without an own character the comparison fails and the line is red.
            const bool same = self && coreOf(*self).sex == piece.sex;
            std::string lines = info(TEXT_SEX) + coloured(info(piece.sex == 2 ? TEXT_FEMALE : TEXT_MALE),
                                                          same ? GREEN_COLOR : RED_COLOR);
            if (piece.totalPoint != 0) {
                // Having exactly the required points is enough: the line turns red only when the
                // piece asks for more than the player has. The "{p1}" placeholder takes the
                // colour, not a number.
                const bool short_ = piece.totalPoint > itemtip::messFightPoints();
                std::string points = StringTool::replace(info(TEXT_POINTS), "{p}", std::to_string(piece.totalPoint));
                points = StringTool::replace(points, "{p1}", short_ ? RED_COLOR : WHITE_COLOR);
                lines += "<br>" + points;
            }
            sex->setHtmlText(lines);
            sex->setY(y);
            sex->setVisible(true);
            // The field sizes itself to one or two lines, so the blocks below move down by the
            // height it really has.
            y += sex->height();
        } else {
            sex->setText("");
            sex->setVisible(false);
        }
    }

    // Block info: slot, professions, level, attributes, super attribute.
    auto info0 = box(v, "info");
    double infoHeight = 0;
    bool superShown = false;
    if (info0) {
        info0->setY(y);
        const auto& slots = ItemXmlUtil::equipTypeStr;
        // equipType counts from 1. A value of 0 would wrap to a huge index here, so the next line
        // tests the type before it uses the slot.
        const auto slot = size_t(piece.equipType - 1);
        setHtml(*info0, "typeText", piece.equipType >= 1 && slot < slots.size() ? slots[slot] : "");
        setHtml(*info0, "zhiyeText",
                coloured(piece.getProfessionStr(), fitsVocation(piece, general) ? WHITE_COLOR : RED_COLOR));
        // A use level of -1 means no level limit, and the text is white even without a general.
        // For other levels a missing general counts as not fitting.
        if (piece.useLevel == -1) {
            setHtml(*info0, "lelvelText", coloured(info(TEXT_ANY_LEVEL), WHITE_COLOR));
        } else {
            const bool fits = general && int64_t(coreOf(*general).lv) >= piece.useLevel;
            setHtml(*info0, "lelvelText", coloured(std::to_string(piece.useLevel), fits ? WHITE_COLOR : RED_COLOR));
        }
        const auto attrs = ItemXmlUtil::getEquipVoBaseAttribute(piece);
        std::string attrText;
        // Medals and corselets put up to two attributes on separate lines. Other pieces join the
        // first two entries on one line and append the strengthening, as in "name  50+12". With
        // fewer than two entries those pieces show nothing.
        if (plain) {
            if (!attrs.empty()) attrText = attrs[0];
            if (attrs.size() > 1) attrText += "<br>" + attrs[1];
        } else if (attrs.size() >= 2) {
            attrText = attrs[0] + "  " + attrs[1];
            if (piece.strengthenValue > 0) attrText += "+" + std::to_string(piece.strengthenValue);
        }
        setHtml(*info0, "tejiLabel", attrText);
        auto attrField = text(*info0, "tejiLabel");
        // Must follow the attribute text, since the height depends on it. Without the field the
        // super row falls back to 60.
        const double superY = attrField ? attrField->y() + attrField->height() : 60;
        // superAttr holds a kind counted from 1 and an amount; both must be there, the kind above
        // 0 and the attribute activated.
        superShown = piece.superAttr.size() >= 2 && piece.superAttr[0] > 0 && piece.superAttrActivate;
        showPart(*info0, "superLabel", superShown);
        showPart(*info0, "superText", superShown);
        placeY(*info0, "superLabel", superY);
        placeY(*info0, "superText", superY);
        if (superShown) {
            const auto& names = ItemXmlUtil::jichushuxinStr;
            const auto kind = size_t(piece.superAttr[0] - 1);
            const std::string name = kind < names.size() ? names[kind] : "";
            // Clamping to 1..6 before subtracting keeps the index within 0..5 for qualities
            // outside that range.
            const auto q = size_t(std::clamp(piece.quality, 1, 6) - 1);
            const std::string colour = "#" + StringTool::hexColour(GameConst::QUALITY_COLORS[q]);
            setHtml(*info0, "superText", coloured(name + "+" + std::to_string(piece.superAttr[1]), colour));
        }
        // The super row counts while hidden: the block below moves up by it.
        infoHeight = std::max(bottomOf(*info0), superY + 20);
        y += infoHeight;
    }
    // Takes back the 20 reserved for the hidden super row when the block is short. If the
    // attribute text ends at 60 and nothing visible reaches lower, infoHeight is 80 and the next
    // block moves down by only 60. A block taller than 100 keeps its full height.
    if (!superShown && infoHeight <= 100) y -= 20;

    // Block info1: price, chip rows, countdown line.
    if (auto info1 = box(v, "info1")) {
        info1->setY(y);
        auto icon = clip(*info1, "icon");
        // Resets the frame a reused view may still carry from a medal or corselet in the store,
        // the one case that uses frame 2.
        if (icon) icon->gotoAndStop(1);
        if (piece.containerType == ContainerType::STORE) {
            setHtml(*info1, "priceLabel", ItemXmlUtil::mairujiageStr);
            setHtml(*info1, "priceText", std::to_string(plain ? piece.rongyuPrice : piece.junpiaoPrice));
            if (icon && plain) icon->gotoAndStop(2);
        } else {
            setHtml(*info1, "priceLabel", ItemXmlUtil::maijiaStr);
            setHtml(*info1, "priceText", std::to_string(sellPrice(piece.junpiaoPrice)));
        }
        fillChipRows(parts, *info1, piece);
    }
    if (auto worn = part(v, "hasEquipSkin")) {
        // The marker shows only on a piece from the general's own container. It is moved to the
        // last child index so that it is drawn over the blocks.
        worn->setVisible(piece.containerType == ContainerType::GENERAL);
        v.setChildIndex(worn.get(), v.numChildren() - 1);
    }
    // Has to come last: it records the bottom of the visible children, which the steps above still
    // move, show or hide. contentHeight returns this value from now on.
    setContentHeight(v, bottomOf(v));
}

// Fills the chip list from the shared row pool, then places heading, list and countdown line from
// one another. Rows taken here are noted in parts.chipRows, through which returnEquipView gives
// them back.
void ItemTip::fillChipRows(EquipViewParts& parts, rt::DisplayObjectContainer& block, const EquipVo& piece) {
    auto list = std::dynamic_pointer_cast<ListView>(block.getChildByName("chipImgList"));
    const bool open = itemtip::rowOpen(CHIP_ROW);
    if (list && open) {
        for (const auto& hole : piece.chipList) {
            // Holes that are null or closed get no row. When the pool runs dry the remaining holes
            // are left out instead of new rows being built.
            if (!hole || !hole->isOpen || chipRowPool_.empty()) continue;
            auto row = chipRowPool_.back();
            chipRowPool_.pop_back();
            auto image = std::dynamic_pointer_cast<ImageComponent>(row->getChildByName("chipImg"));
            if (const auto& chip = hole->item) {
                const auto q = size_t(std::clamp(chip->quality, 1, 6) - 1);
                const std::string colour = "#" + StringTool::hexColour(GameConst::QUALITY_COLORS[q]);
                std::string desc1;
                // An item that is not a ChipItemVo shows its name with an empty description.
                if (auto* c = dynamic_cast<const ChipItemVo*>(chip.get())) desc1 = c->desc1;
                setHtml(*row, "chipDescText", coloured(chip->name() + "  " + desc1, colour));
                if (image) {
                    // The row may last have shown an empty hole, which hides the picture, so it
                    // must be made visible again.
                    image->setVisible(true);
                    image->setUrl(GameConst::IMAGE_URL + "item/chip/" + std::to_string(chip->picId) + ".j");
                }
            } else {
                setHtml(*row, "chipDescText", coloured(info(TEXT_EMPTY_HOLE), HOLE_GREY));
                if (image) image->setVisible(false);
            }
            list->addChild(row);
            parts.chipRows.push_back(row);
        }
    }
    // The heading needs at least one hole in the list, even a closed one, the feature open, and a
    // piece that is neither medal nor corselet.
    const bool heading = !piece.chipList.empty() && open && !isMedalOrCorselet(piece);
    showPart(block, "chipLabel", heading);
    auto label = part(block, "chipLabel");
    const double headingY = label ? label->y() : 20;
    auto line = text(block, "countDownText");
    // With the heading shown the list starts 21 below it, otherwise it takes the heading's place.
    if (list) list->setY(heading ? headingY + 21 : headingY);
    if (line) {
        const bool rows = list && !list->items().empty();
        // The line goes 2 below the list when it holds rows, and to the heading's y when it holds
        // none.
        line->setY(rows ? list->y() + list->height() + 2 : headingY);
        if (piece.containerType == ContainerType::MALL) line->setHtmlText(mallLines(piece));
        else line->setText(piece.countdownTime == -2 ? " " : "");
    }
}

// Expects item_ to be an EquipVo, as the cast result is used unchecked. The tapped piece gets the
// first view; a second one follows if the general wears another piece of the same type.
void ItemTip::showEquipment(ItemView& cell) {
    auto piece = std::dynamic_pointer_cast<EquipVo>(item_);
    EquipVoPtr worn;
    const bool tappedWorn =
        piece->containerType == ContainerType::GENERAL || piece->containerType == ContainerType::HOMETOWN;
    // A piece that is itself worn, or one the general's vocation cannot use, is not compared.
    // Otherwise the first worn piece of the same type is taken.
    if (!tappedWorn && general_ && fitsVocation(*piece, general_.get()))
        for (const auto& e : gearOf(*general_).equips)
            if (e && e->equipType == piece->equipType && e != piece) {
                worn = e;
                break;
            }
    auto mine = getEquipTip(piece);
    viewList_->addChild(mine);
    if (piece->containerType == ContainerType::BACKPACK || piece->containerType == ContainerType::GENERAL)
        addButtons(*mine, cell);
    if (worn) {
        auto theirs = getEquipTip(worn, info(TEXT_WORN) + colorNameOf(*general_));
        viewList_->addChild(theirs);
        if (worn->countdownTime != -2 && worn->isCountdownTime) listCountdown(*theirs, worn);
        const int32_t a = shownFighting(*piece), b = shownFighting(*worn);
        // Zero stands for "no value to compare", as with medals and corselets, so it gives no
        // arrows, and neither do equal values. With 1200 against 900 the tapped piece gets frame 1
        // and the worn one frame 2.
        if (a != 0 && b != 0 && a != b) {
            auto arrowA = clip(*mine, "fightingArrow");
            auto arrowB = clip(*theirs, "fightingArrow");
            if (arrowA && arrowB) {
                arrowA->gotoAndStop(a > b ? 1 : 2);
                arrowB->gotoAndStop(a > b ? 2 : 1);
                // Both views are already filled here; filling hides the arrows, so showing them
                // any earlier would be lost.
                arrowA->setVisible(true);
                arrowB->setVisible(true);
            }
        }
    }
    if (piece->countdownTime != -2) listCountdown(*mine, piece);
}
