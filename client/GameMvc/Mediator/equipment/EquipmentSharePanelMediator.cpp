/*
 * Turns taps on general cells, slot cells and the bag button into writes to the shared selection
 * record, each followed by a notification that tells the rest of the workshop to read it. Taps
 * reach chooseHero and chooseSlot through the cells' SELECTED event, while update and refreshInfo
 * call the same methods to fill or repeat a choice. The tab index decides what the bag button
 * lists, whether the corselet cell shows and whether the general cells are enabled. Equipment
 * notifications about the chosen general lead back into refreshInfo. Most entry points do nothing
 * until build has set hasComponent.
 */
#include "GameMvc/Mediator/equipment/EquipmentSharePanelMediator.h"

#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/equipment/EquipmentBackpackMediator.h"
#include "GameMvc/Mediator/equipment/EquipmentTabHooks.h"
#include "GameMvc/Mediator/equipment/EquipmentWorkshop.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/equipment/EquipmentProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "VO/SkillVO.h"
#include "VO/VocationVO.h"
#include "rt/core/Event.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "view/comm/ImageComponent.h"
#include "view/equipment/EquipmentCells.h"

namespace {

// General cell i stands at x = 12 + i * 76, so the row runs 12, 88, 164, 240, 316.
constexpr double HERO_X = 12, HERO_Y = 4, HERO_STEP = 76;
// Slot cells in the figure group, creation order: the left column, the
// right column, the bottom row between them.
constexpr std::array<std::pair<double, double>, EquipmentSharePanelMediator::SLOTS> SLOT_PLACES{
    {{10, 0}, {10, 90}, {10, 180}, {324, 0}, {324, 90}, {324, 180}, {167, 186}}};
// Bottom centre of the figure picture, in the figure group's coordinates; with the group at y 96
// the foot stands at y 282 in the panel.
constexpr double FIGURE_FOOT_X = 200, FIGURE_FOOT_Y = 186;

// Gives a pointer into the proxy's own record, so writes through it are seen by whoever reads the
// record next. Null without a proxy; callers test it and then skip only the write.
EquipmentSelectedVO* selection() {
    auto proxy = rt::find<EquipmentProxy>();
    return proxy ? &proxy->selectedVO : nullptr;
}

}  // namespace

EquipmentSharePanelMediator::EquipmentSharePanelMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(std::move(name), std::move(view)) {}

EquipmentSharePanelMediator::~EquipmentSharePanelMediator() = default;

// A skin that is no container is refused before the base class hears of it, so a later call with a
// proper one can still build the panel.
void EquipmentSharePanelMediator::setViewComponent(std::shared_ptr<rt::DisplayObject> skin) {
    if (hasComponent || !skin) return;
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(skin.get());
    if (!box) return;
    rt::Mediator::setViewComponent(skin);
    build(*box);
}

// Takes the named parts from the skin and creates the cells and the figure in code. Text, name and
// bag parts may be missing from the skin, which is why later methods test those pointers; the
// cells exist once hasComponent is true.
void EquipmentSharePanelMediator::build(rt::DisplayObjectContainer& skin) {
    const boardkit::Parts parts(&skin, NAME);
    workLabel = parts.text("workLabel");
    skillLabel = parts.text("skillLabel");
    workText = parts.text("workText");
    skillText = parts.text("skillText");
    name_mc = parts.child("name_mc");
    if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(name_mc.get()))
        nameLabel = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(box, "label", NAME));
    if (workLabel) workLabel->setText(ClientText::get(WORK_LABEL));
    if (skillLabel) skillLabel->setText(ClientText::get(SKILL_LABEL));

    backpackCell = parts.as<rt::DisplayObjectContainer>("backpackBtn");
    if (backpackCell) {
        backpackFrame = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(backpackCell.get(), "cell", NAME));
        if (backpackFrame) backpackFrame->gotoAndStop(1);
        ToolTip::register_(*backpackCell, ClientText::get(BAG_TIP));
        listeners_.listen(*backpackCell, rt::MouseEvent::CLICK, [this](rt::Event&) { onBackpackSelected(); });
    }

    for (std::size_t i = 0; i < HEROES; ++i) {
        auto cell = rt::make<EquipmentHeroCell>();
        cell->setName("heroCell" + std::to_string(i));
        cell->setPosition(HERO_X + double(i) * HERO_STEP, HERO_Y);
        skin.addChild(cell);
        EquipmentHeroCell* raw = cell.get();
        // The listener holds a raw pointer because the cell owns its listeners' target and
        // heroCells keeps it alive. The event counts only while the cell is selected, so a
        // deselection chooses nothing.
        listeners_.listen(*cell, EquipmentBaseCell::SELECTED, [this, raw](rt::Event&) {
            if (raw->selected()) chooseHero(*raw, true);
        });
        heroCells.push_back(cell);
    }

    figureGroup = rt::make<rt::Sprite>();
    figureGroup->setPosition(FIGURE_X, FIGURE_Y);
    figure = rt::make<ImageComponent>();
    figure->isCenterBottom = true;
    figure->setPosition(FIGURE_FOOT_X, FIGURE_FOOT_Y);
    // The picture takes no mouse input, so it cannot catch taps meant for the slot cells around
    // it.
    figure->setMouseEnabled(false);
    figure->setMouseChildren(false);
    figureGroup->addChild(figure);
    // Labels go to the cells by position in creation order, not by slot kind; if the text has
    // fewer entries than cells, the remaining cells stay without a label.
    const auto labels = StringTool::split(ClientText::get(SLOT_LABELS, false), ",");
    for (std::size_t i = 0; i < SLOTS; ++i) {
        auto cell = rt::make<EquipmentItemCell>();
        cell->tag = SLOT_KINDS[i];
        cell->setName("equipCell" + std::to_string(cell->tag));
        cell->setPosition(SLOT_PLACES[i].first, SLOT_PLACES[i].second);
        if (i < labels.size()) cell->setLabel(labels[i]);
        figureGroup->addChild(cell);
        EquipmentItemCell* raw = cell.get();
        listeners_.listen(*cell, EquipmentBaseCell::SELECTED, [this, raw](rt::Event&) {
            if (raw->selected()) chooseSlot(*raw);
        });
        equipCells.push_back(cell);
    }
    // These indexes follow SLOT_KINDS: positions 0, 1, 4 and 6 hold kinds 1, 3, 6 and 7.
    // Reordering that array means changing them too.
    tempEquipCell1 = equipCells[0];
    tempEquipCell3 = equipCells[1];
    tempEquipCell5 = equipCells[4];
    tempEquipCell7 = equipCells[6];
    skin.addChild(figureGroup);
    if (name_mc) skin.addChild(name_mc);  // the name over the figure
    showTexts(false);
    hasComponent = true;
}

void EquipmentSharePanelMediator::showTexts(bool on) {
    for (const auto& t : {workLabel, skillLabel, workText, skillText})
        if (t) t->setVisible(on);
    if (name_mc) name_mc->setVisible(on);
}

// Compares the index2 of the chosen general and of the player's own one. False when either is
// missing, so the corselet cell stays hidden before a choice.
bool EquipmentSharePanelMediator::ownCommanderChosen() const {
    auto generals = rt::find<GeneralInfosProxy>();
    const auto self = generals ? generals->selfGeneral() : nullptr;
    const auto hero = selectedHero ? selectedHero->data() : nullptr;
    return self && hero && coreOf(*hero).index2 == coreOf(*self).index2;
}

// Depends on both the tab and the chosen general, so it has to run again after either changes;
// setTabIndex and chooseHero do that.
void EquipmentSharePanelMediator::corseletVisibility() {
    if (tempEquipCell7) tempEquipCell7->setVisible(tabIndex_ == EquipmentWorkshop::COMPOSE_TAB && ownCommanderChosen());
}

void EquipmentSharePanelMediator::selected() { send(EventConst::EQUIPMENT_PANEL_SELECTED); }

// Writes the record, announces it, then redraws the panel for the general. The announcement goes
// out before selectedHero and the slot cells change, so a receiver must take the general from the
// record and not from this panel.
void EquipmentSharePanelMediator::chooseHero(EquipmentHeroCell& cell, bool alsoWeapon) {
    const GeneralVOPtr hero = cell.data();
    if (!hero) {
        cell.showSelectedBoarder(false);  // an empty cell only clears itself
        return;
    }
    if (backpackFrame) backpackFrame->gotoAndStop(1);
    if (auto* s = selection()) {
        s->type = EquipmentSelectedVO::GENERAL;
        s->heroVO = hero;
    }
    selected();
    for (const auto& c : heroCells) c->showSelectedBoarder(false);
    // Emptied before the new pieces go in, otherwise a slot the new general leaves bare would keep
    // the previous general's piece.
    for (const auto& c : equipCells) {
        c->showSelectedBoarder(false);
        c->setData(nullptr);
    }
    // Finds the shared pointer belonging to the reference passed in, since selectedHero shares
    // ownership with heroCells.
    for (const auto& c : heroCells)
        if (c.get() == &cell) selectedHero = c;
    corseletVisibility();
    if (figureGroup) figureGroup->setVisible(true);
    // The bag grid stands where the figure group does, so it must go when the figure comes back.
    if (auto grid = rt::find<EquipmentBackpackMediator>(); grid && grid->hasComponent()) grid->hide();
    cell.showSelectedBoarder(true);
    showTexts(true);
    if (nameLabel) nameLabel->setHtmlText(colorNameOf(*hero));
    if (workText) workText->setText(fightOf(*hero).vocation ? fightOf(*hero).vocation->name : "");
    // Without a skill object the general's plain skillName is shown instead.
    if (skillText) skillText->setText(fightOf(*hero).skill ? fightOf(*hero).skill->name : fightOf(*hero).skillName);
    figureUrl_ = GameConst::SWF_URL + "k_" + std::to_string(skinIdOf(*hero)) + ".p";
    if (figure) figure->setUrl(figureUrl_);
    // Each piece goes to the first cell whose tag equals its equipType: a piece of type 6 lands in
    // the fifth cell. A type without a cell is left out.
    for (const auto& piece : gearOf(*hero).equips) {
        if (!piece) continue;
        for (const auto& c : equipCells)
            if (c->tag == piece->equipType) {
                c->setData(piece);
                break;
            }
    }
    // Must come after the cells are filled, because the weapon cell's SELECTED listener runs
    // chooseSlot, which copies the cell's data into the record.
    if (alsoWeapon && tempEquipCell1) tempEquipCell1->setSelected(true);
}

// An empty slot is a valid choice: the record then gets a null item, and equipType still tells
// which slot was meant.
void EquipmentSharePanelMediator::chooseSlot(EquipmentItemCell& cell) {
    if (!selectedHero) {
        cell.showSelectedBoarder(false);  // no general chosen yet
        return;
    }
    for (const auto& c : equipCells) c->showSelectedBoarder(false);
    for (const auto& c : equipCells)
        if (c.get() == &cell) selectedEquip = c;
    cell.showSelectedBoarder(true);
    if (auto* s = selection()) {
        s->type = EquipmentSelectedVO::SLOT;
        s->item = cell.data();
        s->equipType = cell.tag;
    }
    selected();
}

// Swaps the figure for the bag grid and lists what the current tab can use. It also serves as the
// refresh for bag choices, so it has to stand being called repeatedly.
void EquipmentSharePanelMediator::onBackpackSelected() {
    if (!hasComponent) return;
    if (backpackFrame) backpackFrame->gotoAndStop(2);
    for (const auto& c : heroCells) c->showSelectedBoarder(false);
    if (figureGroup) figureGroup->setVisible(false);
    showTexts(false);
    auto grid = rt::find<EquipmentBackpackMediator>();
    // On the resolve tab every bag change lists the resolvable pieces anew.
    if (grid)
        grid->afterBagChange = [] {
            // Looks the panel up on every bag change instead of capturing this, so the callback
            // stays valid if the panel is gone by then.
            auto panel = rt::find<EquipmentSharePanelMediator>();
            if (panel && panel->tabIndex() == EquipmentWorkshop::RESOLVE_TAB) panel->onBackpackSelected();
        };
    auto panel = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(viewComponent());
    switch (tabIndex_) {
    case EquipmentWorkshop::COMPOSE_TAB:
        if (grid) grid->changeItemTypes({1, 2}, panel, GRID_X, GRID_Y, SHOW_ALL);
        break;
    case EquipmentWorkshop::STRENGTH_TAB:
        if (grid) grid->changeItemTypes({1}, panel, GRID_X, GRID_Y, SHOW_STRENGTHEN);
        break;
    case EquipmentWorkshop::RESOLVE_TAB:
        if (grid) grid->changeItemTypes({1}, panel, GRID_X, GRID_Y, SHOW_RESOLVE);
        break;
    default:
        // Other tabs have no use for the equipment grid: the record is marked as the chip bag and
        // the grid is hidden.
        if (auto* s = selection()) s->type = EquipmentSelectedVO::CHIP_BAG;
        if (grid && grid->hasComponent()) grid->hide();
        break;
    }
    if (tabIndex_ == EquipmentWorkshop::RESOLVE_TAB) {
        // The resolve tab is reset through its hooks and gets no selection notification; the other
        // tabs are told through the notification.
        auto resolve = EquipmentWorkshop::tabMediator(EquipmentWorkshop::RESOLVE_TAB);
        if (auto* hooks = dynamic_cast<EquipmentTabHooks*>(resolve.get())) hooks->reset();
    } else {
        selected();
    }
}

// With a bag piece chosen the grid is listed anew; otherwise the general and then the slot are
// chosen again, so the slot's data comes from freshly filled cells.
void EquipmentSharePanelMediator::refreshInfo() {
    if (!hasComponent || tabIndex_ == EquipmentWorkshop::RESOLVE_TAB) return;
    auto* s = selection();
    if (s && s->type == EquipmentSelectedVO::BAG_PIECE) {
        onBackpackSelected();
        return;
    }
    // Passing false keeps the weapon from being chosen, which would overwrite selectedEquip and
    // equipType before the lines below read them.
    if (selectedHero) chooseHero(*selectedHero, false);
    if (selectedEquip) {
        auto cell = selectedEquip;
        // The corselet cell is hidden outside the compose tab, so a choice made there falls back
        // to the weapon cell.
        if (s && s->equipType == CORSELET && tabIndex_ != EquipmentWorkshop::COMPOSE_TAB) cell = tempEquipCell1;
        if (cell) chooseSlot(*cell);
    }
}

// The index is stored before anything else because onBackpackSelected and corseletVisibility read
// it; before the panel is built, storing it is all that happens.
void EquipmentSharePanelMediator::setTabIndex(int index) {
    tabIndex_ = index;
    if (!hasComponent) return;
    for (const auto& c : heroCells) ButtonTool::setBtnEnadled1(*c, index != EquipmentWorkshop::RESOLVE_TAB);
    if (index == EquipmentWorkshop::RESOLVE_TAB) onBackpackSelected();
    corseletVisibility();
}

void EquipmentSharePanelMediator::setVisible(bool on) {
    if (auto view = viewComponent()) view->setVisible(on);
}

// Clears all cells and both choices first, so an empty formation leaves a blank panel. With three
// generals, cells 0 to 2 are filled and the last two stay empty; generals beyond the fifth get no
// cell.
void EquipmentSharePanelMediator::update() {
    if (!hasComponent) return;
    for (const auto& c : heroCells) {
        c->showSelectedBoarder(false);
        c->setData(nullptr);
    }
    for (const auto& c : equipCells) {
        c->showSelectedBoarder(false);
        c->setData(nullptr);
    }
    selectedHero = nullptr;
    selectedEquip = nullptr;
    auto generals = rt::find<GeneralInfosProxy>();
    const auto& list = generals ? generals->generalArr() : std::nullopt;
    if (!list || list->empty()) return;
    for (std::size_t i = 0; i < HEROES && i < list->size(); ++i) heroCells[i]->setData((*list)[i]);
    chooseHero(*heroCells[0], true);
}

std::vector<std::string> EquipmentSharePanelMediator::listNotificationInterests() const {
    return {EventConst::GENERAL_EQUIPINFO_REMOVE, EventConst::GENERAL_EQUIPINFO_CHANGE,
            EventConst::SELF_CREATE_ID_UPDATE};
}

void EquipmentSharePanelMediator::handleNotification(const rt::Notification& note) {
    if (!hasComponent) return;
    // True only while a slot is the current choice and its general has this id; changes to other
    // generals, or during a bag choice, cause no refresh.
    auto chosenGeneralIs = [](int32_t id) {
        const auto* s = selection();
        return s && s->type == EquipmentSelectedVO::SLOT && s->heroVO && coreOf(*s->heroVO).id == id;
    };
    if (const EquipRemoval* removal = note.body(EventConst::GENERAL_EQUIPINFO_REMOVE)) {
        if (chosenGeneralIs(removal->generalId)) refreshInfo();
    } else if (const EquipChange* change = note.body(EventConst::GENERAL_EQUIPINFO_CHANGE)) {
        if (chosenGeneralIs(change->generalId)) refreshInfo();
    } else if (const GeneralVOPtr* record = note.body(EventConst::SELF_CREATE_ID_UPDATE)) {
        if (*record && chosenGeneralIs(coreOf(**record).id)) refreshInfo();
        // refreshInfo does nothing on the resolve tab, so setting the same tab again is what
        // relists the bag there.
        if (tabIndex_ == EquipmentWorkshop::RESOLVE_TAB) setTabIndex(EquipmentWorkshop::RESOLVE_TAB);
    }
}

GAME_MEDIATOR(EquipmentSharePanelMediator)
