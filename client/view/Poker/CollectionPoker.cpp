/*
 * Draws one card from its value object and turns taps on it into a king request or a path search.
 * setData() is the centre: it rebuilds the face, label and tooltips and works out the three flags
 * that the tap handlers test later. The pointer handlers only switch the king buttons' visibility.
 * Views are reused, so setData() clears the earlier card's state before it looks at the new one,
 * and recycle() goes through it with a null card.
 */
#include "view/Poker/CollectionPoker.h"

#include <algorithm>

#include "GameLogic/ClassReset.h"
#include "GameLogic/Event/GameEvent.h"
#include "GameLogic/Event/TaskBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "VO/FieldVO.h"
#include "rt/core/Event.h"
#include "rt/mvc/Facade.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "tool/TextTool.h"
#include "view/ToolTip/TipText.h"
#include "view/ToolTip/ToolTip.h"
#include "xmlUtils/FieldXmlUtild.h"

namespace {

constexpr const char* BOARD = "CollectionPokerMediator";  // hidden by the find path

// The album's grey-black look, on premultiplied pixels (no offsets, so the
// premultiplied channels take it as they are).
void greyBlack(rt::BitmapData& data, int rows) {
    uint32_t* px = data.data();
    for (int y = 0; y < rows && y < data.height(); ++y)
        for (int x = 0; x < data.width(); ++x) {
            uint32_t& p = px[size_t(y) * size_t(data.width()) + size_t(x)];
            const double r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // The weights add up to 0.4906, so white (255) becomes 125: the area turns grey and
            // about half as bright. Alpha is kept, and since the grey cannot exceed the largest
            // channel, the pixel stays validly premultiplied.
            const uint32_t v = uint32_t(std::min(255.0, 0.3086 * r + 0.1 * g + 0.082 * b));
            p = (p & 0xff000000u) | (v << 16) | (v << 8) | v;
        }
    data.touch();
}

}  // namespace

CollectionPoker::CollectionPoker()
    : picture(std::make_shared<rt::Bitmap>(nullptr, true)), bg(std::make_shared<rt::Sprite>()) {
    addChild(picture);
    if (labedBgClass) labelBg = labedBgClass.create();
    if (labelBg) addChild(labelBg);  // the skin's plate takes no pointer input
    label = TextTool::text({.color = 0xffffff, .size = 12, .autoSize = "left"});
    label->setMouseEnabled(false);
    addChild(label);
    bg->graphics().beginFill(0x000000, 0);
    bg->graphics().drawRect(0, 0, TILE_W, TILE_H);
    bg->graphics().endFill();
    // Added after the picture and label so that it covers them. The king buttons are added later
    // still, which puts them above this area and lets them receive their own taps.
    addChild(bg);
    listeners_.listen(*bg, rt::MouseEvent::CLICK, [this](rt::Event&) { findPathTapped(); });
    listeners_.listen(*this, rt::MouseEvent::ROLL_OVER, [this](rt::Event&) { pointerOver(); });
    listeners_.listen(*this, rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { pointerOver(); });
    listeners_.listen(*this, rt::MouseEvent::ROLL_OUT, [this](rt::Event&) { pointerOut(); });
}

std::shared_ptr<rt::BitmapData> CollectionPoker::face(const CollectionPokerVO& card) {
    const auto& sheet = card.type == CollectionPokerVO::PEOPLE ? peoplePokerSheet : scenePokerSheet;
    if (!sheet || card.suit < 1 || card.suit > 4) return nullptr;
    auto tile = std::make_shared<rt::BitmapData>(TILE_W, TILE_H);
    // Columns run down from rank 13 and rows up from suit 1: rank 11 of suit 2 is copied from x =
    // 2 * 135 = 270, y = 177.
    tile->copyPixels(*sheet, {double((13 - card.rank()) * TILE_W), double((card.suit - 1) * TILE_H), TILE_W, TILE_H},
                     {0, 0});
    // With 3 of 4 copies the share is 0.75 and the top int(177 * 0.25) = 44 rows turn grey.
    // Surplus copies count as a full share, and a maxNum of 0 skips the division and leaves the
    // face in colour.
    const double share = card.maxNum ? std::min(1.0, double(card.currentNum) / double(card.maxNum)) : 1.0;
    greyBlack(*tile, int(double(TILE_H) * (1 - share)));
    return tile;
}

std::string CollectionPoker::labelHtml(const CollectionPokerVO& card) {
    std::string html = "<font color='#c2c2c2'>" + card.valueName() + std::to_string(card.valuePoint) + "</font>";
    if (card.isDouble) html += "<font color='#ffff00'>×2</font>";
    return html;
}

void CollectionPoker::setTip(rt::DisplayObject& area, const std::string& text) {
    if (text.empty()) {
        ToolTip::unregister(area);
        TipText::set(area, "");
    } else ToolTip::register_(area, text);
}

// The click listener is attached only when the button is made, so repeated setData() calls do not
// pile up handlers. A call leaves the button hidden until pointerOver(); without a skin class it
// stays null, which callers must test.
void CollectionPoker::placeKing(std::shared_ptr<rt::DisplayObject>& button, const rt::SkinClass& cls, bool big) {
    if (!button && cls) {
        button = cls.create();
        if (!button) return;
        // The bounds are in the button's own coordinates, so subtracting box.x makes up for an
        // origin off its left edge: width 75 with box.x = -10 gives x = 30 + 10 = 40, leaving 30
        // free on either side.
        const auto box = button->getBounds(button.get());
        button->setX((TILE_W - box.width) / 2 - box.x);
        button->setY((TILE_H - box.height) / 2 - box.y);
        addChild(button);
        listeners_.listen(*button, rt::MouseEvent::CLICK, [this, big](rt::Event&) { kingTapped(big); });
    }
    if (button) button->setVisible(false);
}

void CollectionPoker::setData(CollectionPokerVOPtr card, int32_t maxNote) {
    card_ = std::move(card);
    bigKingEnabled_ = smallKingEnabled_ = findPath_ = false;
    if (bigKingBtn) bigKingBtn->setVisible(false);
    if (smallKingBtn) smallKingBtn->setVisible(false);
    if (!card_) {
        picture->setBitmapData(nullptr);
        label->setHtmlText("");
        setTip(*bg, "");
        return;
    }
    const CollectionPokerVO& c = *card_;
    picture->setBitmapData(face(c));
    label->setHtmlText(labelHtml(c));
    // The text has to be set before this, as the position depends on the label's size. Its centre
    // lands at y = 177 - 20 = 157, and the plate is then centred on the label.
    label->setX((TILE_W - label->width()) / 2);
    label->setY(TILE_H - LABEL_BOTTOM - label->height() / 2);
    if (labelBg) {
        labelBg->setX((TILE_W - labelBg->width()) / 2);
        labelBg->setY(label->y() + (label->height() - labelBg->height()) / 2);
    }
    std::string tip;
    if (c.type == CollectionPokerVO::PEOPLE) {
        if (!c.isDouble) {
            placeKing(bigKingBtn, usedBigKingClass, true);
            bigKingEnabled_ = CollectionPokerVO::HAS_BIG_KING;
            if (bigKingBtn) {
                ButtonTool::setBtnEnadled(*bigKingBtn, bigKingEnabled_);
                std::string kingTip = ClientText::get(TEXT_BIG_KING);
                if (!CollectionPokerVO::HAS_BIG_KING) kingTip += "<br>" + ClientText::get(TEXT_NO_BIG_KING);
                setTip(*bigKingBtn, kingTip);
            }
        }
        if (!c.complete()) tip = c.tip;
    } else if (!c.complete()) {
        const int32_t reached = maxNote;
        placeKing(smallKingBtn, usedSmallKingClass, false);
        std::string kingTip = ClientText::get(TEXT_SMALL_KING);
        if (!CollectionPokerVO::HAS_SMALL_KING) {
            kingTip += "<br>" + ClientText::get(TEXT_NO_SMALL_KING);
        } else if (c.gateID <= reached) {
            smallKingEnabled_ = true;
        } else {
            auto gate = FieldXmlUtild::createFieldById(uint32_t(std::max(c.gateID, 0)));
            kingTip += "<br>" + StringTool::replace(ClientText::get(TEXT_GATE_CLOSED), "{p0}", gate ? gate->name : "");
        }
        if (smallKingBtn) {
            ButtonTool::setBtnEnadled(*smallKingBtn, smallKingEnabled_);
            setTip(*smallKingBtn, kingTip);
        }
        int32_t toPass = c.gateID;
        if (auto gate = FieldXmlUtild::createFieldById(uint32_t(std::max(c.gateID, 0)));
            gate && gate->diffcult == HERO_GATE)
            toPass = NumberText::toInt(gate->fatherNote);
        // Strictly below, unlike the small king's test above: with gate 12 reached, a card of gate
        // 12 already takes the king, but the path is offered only for a gate to pass of 11 or
        // lower.
        findPath_ = toPass < reached;
        tip = c.tip + "<br>" + ClientText::get(findPath_ ? TEXT_PASSED : TEXT_NOT_PASSED);
    }
    setTip(*bg, tip);
}

void CollectionPoker::pointerOver() {
    if (!card_) return;
    // The bag flag is read anew at each touch, while bigKingEnabled_ keeps its value until
    // setData() runs again.
    if (bigKingBtn && card_->type == CollectionPokerVO::PEOPLE && !card_->isDouble)
        bigKingBtn->setVisible(CollectionPokerVO::HAS_BIG_KING);
    if (smallKingBtn && card_->type == CollectionPokerVO::SCENE && !card_->complete())
        smallKingBtn->setVisible(CollectionPokerVO::HAS_SMALL_KING);
}

void CollectionPoker::pointerOut() {
    if (bigKingBtn) bigKingBtn->setVisible(false);
    if (smallKingBtn) smallKingBtn->setVisible(false);
}

void CollectionPoker::kingTapped(bool big) {
    if (!card_ || !(big ? bigKingEnabled_ : smallKingEnabled_)) return;  // a disabled king only shows its tooltip
    // Holds the card through the dispatch, even if a handler gives this view another card or
    // recycles it.
    auto card = card_;
    if (big && bigKingBtn) bigKingBtn->setVisible(false);
    GameEvent use(USE_KING);
    use.data = card;
    dispatchEvent(use);
}

void CollectionPoker::findPathTapped() {
    if (!card_ || !findPath_) return;
    const auto parts = StringTool::split(card_->findPath, ",");
    // Missing numbers count as 0: "7,3,2" sends {7, 3, 0, 2} and "7" sends {7, 0, 0, 0}. Without a
    // positive first number nothing is sent and the board stays open.
    auto number = [&](size_t i) { return i < parts.size() ? NumberText::toInt(parts[i]) : 0; };
    if (number(0) <= 0) return;
    auto& facade = rt::Facade::getInstance();
    facade.send(EventConst::HIDE_UI, std::string(BOARD));
    facade.send(EventConst::TASK_SEARCH_FOR_START, TaskSearchBody{number(0), number(1), 0, number(2)});
}

void CollectionPoker::recycle() {
    setData(nullptr);
    pointerOut();
    setScaleX(1), setScaleY(1), setAlpha(1), setX(0), setY(0);
    // Taken before leaving the parent, which may hold the last other reference; without it
    // removeChild() could destroy this view in the middle of the method.
    auto keep = std::static_pointer_cast<CollectionPoker>(self());
    if (auto* p = parent()) p->removeChild(this);
    pool().returnObject(std::move(keep));
}

// The next game's album prepares its own pictures from its own library.
GAME_CLASS_RESET(CollectionPoker, Game) {
    CollectionPoker::peoplePokerSheet = CollectionPoker::scenePokerSheet = nullptr;
    CollectionPoker::usedBigKingClass = CollectionPoker::usedSmallKingClass = CollectionPoker::suitSkinClass = {};
    CollectionPoker::labedBgClass = CollectionPoker::doubleLogoClass = {};
    CollectionPoker::assetsReady = false;
}
