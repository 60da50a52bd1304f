/*
 * Fills the column of general cells, tracks the selected one and draws the talent pictures and the
 * VIP badge. Cells come from one static pool and go back to it as generals are listed and removed.
 * A tap, a removed selection or the tutorial's pick only announces an id; the drawing is done when
 * showItem is called with the general. A cell is matched to its general by the number in its idTxt
 * field, so writeCell has to run before a lookup or a selection mark can find it.
 */
#include "GameMvc/Mediator/General/GeneralListInfoBaseMediator.h"

#include <algorithm>

#include "GameLogic/ClassReset.h"
#include "GameLogic/Event/GeneralBodies.h"
#include "GameLogic/GameConst/EventConst/Generals.h"
#include "GameLogic/GameConst/GameConst.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "VO/TalentVO.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/ObjectUtils.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/ImageComponent.h"
#include "view/layout/ListView.h"

namespace {

std::shared_ptr<rt::TextField> cellText(const rt::MovieClip& cell, const char* name) {
    return std::dynamic_pointer_cast<rt::TextField>(cell.getChildByName(name));
}

}  // namespace

GeneralListInfoBaseMediator::GeneralListInfoBaseMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : GeneralInfoMediator(std::move(name), std::move(view)) {}

GeneralListInfoBaseMediator::~GeneralListInfoBaseMediator() = default;

// The static vector belongs to no single board, so a cell released by one can be taken by another.
// The class reset below empties it.
std::vector<std::shared_ptr<rt::MovieClip>>& GeneralListInfoBaseMediator::pool() {
    static std::vector<std::shared_ptr<rt::MovieClip>> cells;
    return cells;
}

GAME_CLASS_RESET(GeneralListCellPool, Game) { GeneralListInfoBaseMediator::pool().clear(); }

// Builds a new vector on each call, so initItems can release cells while walking the result. It is
// empty before the list exists.
std::vector<std::shared_ptr<rt::MovieClip>> GeneralListInfoBaseMediator::cells() const {
    std::vector<std::shared_ptr<rt::MovieClip>> out;
    if (!itemsview_) return out;
    for (const auto& item : itemsview_->items())
        if (auto cell = std::dynamic_pointer_cast<rt::MovieClip>(item)) out.push_back(cell);
    return out;
}

std::shared_ptr<rt::MovieClip> GeneralListInfoBaseMediator::cellOf(int32_t id) const {
    for (const auto& cell : cells())
        if (cellId(*cell) == id) return cell;
    return nullptr;
}

// std::stoi throws on text that starts with no number or overflows, and the catch turns that into
// 0, the same id as a cell without the field.
int32_t GeneralListInfoBaseMediator::cellId(const rt::MovieClip& cell) {
    auto id = cellText(cell, "idTxt");
    if (!id) return 0;
    try {
        return std::stoi(id->text());
    } catch (...) {
        return 0;
    }
}

std::shared_ptr<rt::MovieClip> GeneralListInfoBaseMediator::vipView() const {
    return std::dynamic_pointer_cast<rt::MovieClip>(infoChild("vipView"));
}

std::string GeneralListInfoBaseMediator::cellTip(const GeneralVO& g, bool trailing) {
    std::string tip = colorNameOf(g) + "(" + std::to_string(coreOf(g).lv) + ClientText::get(TEXT_LEVEL) + ")<br>" +
                      ClientText::get(TEXT_EXP) + std::to_string(coreOf(g).currentExp) + "/" +
                      std::to_string(coreOf(g).maxExp);
    return trailing ? tip + "<br>" : tip;
}

// Frames count from 1: level 3 shows frame 4, level 0 rests hidden on frame 1.
void GeneralListInfoBaseMediator::showVipLevel(int32_t level) {
    auto badge = vipView();
    if (!badge) return;
    badge->gotoAndStop(level + 1);
    badge->setVisible(level > 0);
}

void GeneralListInfoBaseMediator::ensureList() {
    if (itemsview_) return;
    auto* board = viewContainer();
    if (!board) return;
    itemsview_ = rt::make<ListView>(100, 20, CELL_GAP, ListView::V);
    itemsview_->setName("itemsview");
    if (auto holder = rt::skinPart(board, "itmsview", getMediatorName())) {
        itemsview_->setPosition(holder->x(), holder->y());
        // The list takes the holder's place and depth; the clamp keeps a negative index from
        // reaching addChildAt.
        board->addChildAt(itemsview_, std::max(0, board->getChildIndex(holder.get())));
    } else {
        board->addChild(itemsview_);
    }
    // One listener on the list serves the cells, so pooling needs no listener work. The target may
    // lie deep inside a cell, so the loop climbs to the direct child of the list; a tap on the
    // bare list finds none.
    cellTaps_.listen(*itemsview_, rt::MouseEvent::CLICK, [this](rt::Event& e) {
        for (auto* o = dynamic_cast<rt::DisplayObject*>(e.target()); o; o = o->parent()) {
            if (o->parent() != itemsview_.get()) continue;
            for (const auto& cell : cells())
                if (cell.get() == o) return tapCell(cell);
            return;
        }
    });
}

// A pooled cell already had its fields set up when it was made, so that part runs only for a new
// one. The caller resets frame and texts.
std::shared_ptr<rt::MovieClip> GeneralListInfoBaseMediator::takeCell() {
    auto& cells = pool();
    if (!cells.empty()) {
        auto cell = cells.back();
        cells.pop_back();
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<rt::MovieClip>(rt::createSkin(SKIN_LIBRARY, CELL_CLASS));
    if (!cell) {
        rt::trace(getMediatorName() + ": no", CELL_CLASS, "in", SKIN_LIBRARY,
                  "; the general is listed on a blank cell");
        cell = rt::make<rt::MovieClip>();
    }
    cell->stop();
    for (const char* name : {"idTxt", "nameTxt", "levelTxt"})
        if (auto field = cellText(*cell, name)) field->setMouseEnabled(false);
    if (auto id = cellText(*cell, "idTxt")) id->setVisible(false);
    return cell;
}

// The tooltip is dropped and the frame set back to normal before pooling, so the next general does
// not inherit the old tip or mark.
void GeneralListInfoBaseMediator::releaseCell(const std::shared_ptr<rt::MovieClip>& cell) {
    ToolTip::unregister(*cell);
    if (itemsview_) itemsview_->removeChild(cell);
    cell->gotoAndStop(1);
    pool().push_back(cell);
}

void GeneralListInfoBaseMediator::writeCell(rt::MovieClip& cell, const GeneralVO& g) {
    cell.setName(CELL_PREFIX + std::to_string(coreOf(g).id));
    if (auto id = cellText(cell, "idTxt")) id->setText(std::to_string(coreOf(g).id));
    if (auto name = cellText(cell, "nameTxt")) name->setHtmlText(colorNameOf(g));
    if (auto level = cellText(cell, "levelTxt")) level->setText(std::to_string(coreOf(g).lv));
    changeItemTip(cell, g);
}

// The badge is set before the early return, so a list that is kept still gets the new VIP level.
// On that return selectedId is ignored and selectId stays. An empty vector never takes it and
// clears the list.
void GeneralListInfoBaseMediator::initItems(const std::vector<GeneralVOPtr>& generals, int32_t selectedId, bool force) {
    if (!viewContainer()) return;
    showVipLevel(generals.empty() || !generals.front() ? 0 : coreOf(*generals.front()).vipLevel);
    auto current = cells();
    if (!current.empty() && !force && !generals.empty() && generals.front() &&
        cellId(*current.front()) == coreOf(*generals.front()).id)
        return;
    ensureList();
    for (const auto& cell : current) releaseCell(cell);
    listed_.clear();
    selectId = selectedId;
    for (const auto& general : generals)
        if (general) addItem(general);
    markSelected();
}

void GeneralListInfoBaseMediator::addItem(const GeneralVOPtr& general) {
    if (!general || !viewContainer()) return;
    ensureList();
    auto cell = takeCell();
    cell->gotoAndStop(1);
    writeCell(*cell, *general);
    itemsview_->addChild(cell);
    listed_.push_back(general);
}

// selectId is not changed here but in showItem, so the old mark stays until the new general is
// shown.
void GeneralListInfoBaseMediator::tapCell(const std::shared_ptr<rt::MovieClip>& cell) {
    const int32_t id = cellId(*cell);
    if (id == selectId) return;
    send(EventConst::GENERALLIST_SELECT_ITEM, GeneralSelection{mtype, id});
}

// Unlike a tap, this sends the notice even when the cell is already the selected one.
void GeneralListInfoBaseMediator::selectItemByIndex(int32_t index) {
    if (!viewContainer()) return;
    auto list = cells();
    if (index < 0 || index >= int32_t(list.size())) return;
    selectId = cellId(*list[size_t(index)]);
    send(EventConst::GENERALLIST_SELECT_ITEM, GeneralSelection{mtype, selectId});
}

// With cells 5, 8 and 9 and 8 selected, removing 8 selects 5 and sends its id; removing 9 sends
// nothing. Removing the last cell sets selectId to 0 without a notice.
void GeneralListInfoBaseMediator::removeGeneral(int32_t id) {
    auto cell = cellOf(id);
    if (!cell) return;
    releaseCell(cell);
    listed_.erase(
        std::remove_if(listed_.begin(), listed_.end(), [&](const GeneralVOPtr& g) { return coreOf(*g).id == id; }),
        listed_.end());
    if (id != selectId) return;
    auto rest = cells();
    if (rest.empty()) {
        selectId = 0;
        return;
    }
    selectId = cellId(*rest.front());
    send(EventConst::GENERALLIST_SELECT_ITEM, GeneralSelection{mtype, selectId});
}

void GeneralListInfoBaseMediator::updateGeneral(const std::vector<GeneralVOPtr>& generals) {
    if (!viewContainer()) return;
    for (const auto& general : generals) {
        if (!general) continue;
        auto cell = cellOf(coreOf(*general).id);
        if (!cell) continue;
        writeCell(*cell, *general);
        if (coreOf(*general).id == selectId) showItem(general);
    }
}

void GeneralListInfoBaseMediator::markSelected() {
    for (const auto& cell : cells()) cell->gotoAndStop(cellId(*cell) == selectId ? 2 : 1);
}

// Compares objects, not ids, so a new object with the same id redraws the detail. setVipVisible
// comes last because an override may read currentGvo, as GeneralListInfoMediator does.
void GeneralListInfoBaseMediator::showItem(const GeneralVOPtr& general, bool force) {
    if (!general || !viewContainer()) return;
    if (force || general != currentGvo) showDetail(general);
    selectId = coreOf(*general).id;
    markSelected();
    changeGiftsInfo(*general);
    setVipVisible();
}

void GeneralListInfoBaseMediator::changeGiftsInfo(const GeneralVO& g) {
    // The pictures lie over the detail view, in its coordinates.
    rt::DisplayObjectContainer* board = infoView_ ? infoView_.get() : viewContainer();
    if (!board) return;
    if (gifts_.empty()) {
        for (const auto& point : GIFT_POINTS) {
            auto picture = rt::make<ImageComponent>();
            picture->setPosition(point.x, point.y);
            picture->setScale(GIFT_SCALE);
            board->addChild(picture);
            gifts_.push_back(picture);
            setGiftImgInfo(*picture);
        }
    }
    // Runs over the pictures, not the talents: a missing talent hides its picture, and a third
    // talent would not be shown.
    for (size_t i = 0; i < gifts_.size(); ++i) {
        auto& picture = *gifts_[i];
        const TalentVOPtr talent = i < gearOf(g).giftInfos.size() ? gearOf(g).giftInfos[i] : nullptr;
        picture.setVisible(talent != nullptr);
        picture.data = talent;
        if (!talent) {
            ToolTip::unregister(picture);
            continue;
        }
        picture.setUrl(GameConst::IMAGE_URL + "icon/" + talent->img + ".j");
        // The part before '@' is the effect, the part after it an extra line for a talent not yet
        // learned. With needGift 3, "Power up@Needs 3 books" gives both parts at bookNum 2 and
        // only "Power up" at 3. Without '@', substr takes the whole text.
        const auto at = talent->desc.find('@');
        const std::string effect = talent->desc.substr(0, at);
        std::string tip = StringTool::replace(ClientText::get(TEXT_GIFT), "{p}", talent->name);
        tip = StringTool::replace(tip, "{x}", effect);
        const bool learned = gearOf(g).bookNum >= int32_t(talent->needGift);
        // The picture is reused between generals, so gray left from an earlier one is taken off
        // first.
        ObjectUtils::gray(picture, false);
        if (!learned) ObjectUtils::gray(picture, true);
        if (!learned && at != std::string::npos) tip += "<br>" + talent->desc.substr(at + 1);
        ToolTip::register_(picture, tip);
    }
}
