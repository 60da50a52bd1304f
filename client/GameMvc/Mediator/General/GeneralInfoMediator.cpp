/*
 * Fills a general's detail panel: captions, stats, life and experience bars, model, equipment
 * slots and a layout that depends on the class. initDetailUI binds the skin's parts and records
 * where the stat fields stand, and initEquipViews adds the slots; both come before showDetail,
 * which stores the general and refreshes everything. The recorded positions are shared state: each
 * refresh returns to them before it hides or moves fields, so one general's layout never carries
 * over to the next. Parts missing from the skin are skipped.
 */
#include "GameMvc/Mediator/General/GeneralInfoMediator.h"

#include <algorithm>

#include <pugixml.hpp>

#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameLogic/GameConst/GameConst.h"
#include "VO/EquipVo.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "VO/SkillVO.h"
#include "VO/VocationVO.h"
#include "rt/core/Trace.h"
#include "rt/display/Shape.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/Item/EquipView.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/ImageComponent.h"
#include "xmlUtils/VocationXmlUtild.h"

namespace {

// What each class hides and which fields take the row of another (only the
// vertical position moves). Classes not listed hide the special attack.
struct ClassLayout {
    uint32_t classId;
    std::vector<const char*> hidden;
    std::vector<std::pair<const char*, const char*>> moves;  // field, the field whose recorded row it takes
};

// A pair sends its first field to the row where the second stood in the skin, which is usually a
// row the class hides or has itself moved. For class 2, toughness goes up to the row of the hidden
// will.
const std::vector<ClassLayout>& classLayouts() {
    static const std::vector<ClassLayout> layouts{
        {2,
         {"willLabel", "willText", "sattackLabel", "sattackText", "attack1Label", "attack1Text", "labelBg", "labelBg2"},
         {{"toughnessLabel", "willLabel"},
          {"toughnessText", "willText"},
          {"defense1Label", "attack1Label"},
          {"defense1Text", "attack1Text"}}},
        {3,
         {"powerLabel", "powerText", "willLabel", "willText", "attackLabel", "attackText", "attack1Label",
          "attack1Text", "labelBg", "labelBg1", "labelBg2"},
         {{"physiqueLabel", "powerLabel"},
          {"physiqueText", "powerText"},
          {"toughnessLabel", "physiqueLabel"},
          {"toughnessText", "physiqueText"},
          {"defenseLabel", "attackLabel"},
          {"defenseText", "attackText"},
          {"defense1Text", "defenseLabel"},
          {"defense1Label", "defenseText"},
          {"sattackLabel", "attack1Label"},
          {"sattackText", "attack1Text"}}},
    };
    return layouts;
}
// Also used for a general without a vocation, whose class id is passed as 0.
const std::vector<const char*> kOtherHidden{"sattackLabel", "sattackText"};
constexpr const char* kBackgrounds[] = {"labelBg", "labelBg1", "labelBg2"};

// The order of the values has to follow STATS, because row i is written into the field of
// STATS[i]. The row is not checked, so it must stay below 9.
int32_t statValue(const GeneralVO& g, size_t row) {
    const int32_t values[] = {fightOf(g).power,    fightOf(g).constitution, fightOf(g).will,
                              fightOf(g).tenacity, fightOf(g).mAttack,      fightOf(g).mDefense,
                              fightOf(g).sAttack,  fightOf(g).tAttack,      fightOf(g).tDefense};
    return values[row];
}

}  // namespace

GeneralInfoMediator::GeneralInfoMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {}

GeneralInfoMediator::~GeneralInfoMediator() = default;

std::shared_ptr<rt::DisplayObject> GeneralInfoMediator::infoChild(const std::string& name) const {
    return infoView_ ? infoView_->getChildByName(name) : nullptr;
}

std::shared_ptr<rt::TextField> GeneralInfoMediator::infoText(const std::string& name) const {
    return std::dynamic_pointer_cast<rt::TextField>(infoChild(name));
}

rt::Point GeneralInfoMediator::textPoint(const std::string& name) const {
    for (const auto& [field, point] : textPoints_)
        if (field == name) return point;
    // A name that was never recorded gives a default point, so each row named in the layout table
    // has to be a stat field of STATS.
    return {};
}

void GeneralInfoMediator::initDetailUI() {
    auto* board = viewContainer();
    if (!board) return;
    const std::string who = getMediatorName();
    infoView_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::skinPart(board, "infoView", who));
    // Without the panel infoView_ stays null, and the later methods find no fields, bars or slots
    // to fill.
    if (!infoView_) return;
    setWindowBorderVisible(false);
    auto caption = [&](const char* name, uint32_t text) {
        if (auto field = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(infoView_.get(), name, who)))
            field->setHtmlText(ClientText::get(text));
    };
    caption("zhiyeLabel", TEXT_CLASS);
    caption("tejieLabel", TEXT_SKILL);
    caption("shengmingLabel", TEXT_LIFE);
    caption("expTitleTxt", TEXT_EXP);
    // The captions of the stats have consecutive text ids in the order of STATS: row 2 reads
    // TEXT_FIRST_STAT + 2.
    for (size_t i = 0; i < STATS.size(); ++i) caption(STATS[i].label, TEXT_FIRST_STAT + uint32_t(i));
    if (auto life = infoChild("lifeText")) ToolTip::register_(*life, ClientText::get(TEXT_LIFE_TIP));
    if (auto exp = infoChild("expText")) ToolTip::register_(*exp, ClientText::get(TEXT_EXP_TIP));
    bindBar(lifeBar_, "lifeview");
    bindBar(expBar_, "expview");

    modelComponent = rt::make<ImageComponent>();
    modelComponent->isCenterBottom = true;
    modelComponent->setAutoDispose(true);
    if (auto pic =
            std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::skinPart(infoView_.get(), "picView", who))) {
        pic->addChild(modelComponent);
        // Moves the picture to the first child place, under the texts and bars that share the
        // panel.
        infoView_->setChildIndex(pic.get(), 0);
    }

    const pugi::xml_document* tips = VocationXmlUtild::GeneralTipXml();
    for (const Stat& stat : STATS) {
        // When the tip document is not there, the fields are registered with an empty tip and
        // their positions are still recorded.
        const std::string tip = tips ? tips->document_element().child(stat.tip).text().as_string() : std::string();
        for (const char* name : {stat.label, stat.value})
            if (auto field = rt::skinPart(infoView_.get(), name, who)) {
                ToolTip::register_(*field, tip);
                // Taken while the fields stand as the skin placed them; recording after a layout
                // had run would make its moved rows permanent.
                textPoints_.emplace_back(name, rt::Point{field->x(), field->y()});
            }
    }
    send(EventConst::ITEM_MENU_INIT);
}

// Keeps the full width of the fill, from which placeBar works out its position, and masks the fill
// with a fixed window. The fill itself is never scaled.
void GeneralInfoMediator::bindBar(Window& bar, const char* name) {
    bar.fill = rt::skinPart(infoView_.get(), name, getMediatorName());
    if (!bar.fill || !bar.fill->parent()) return;
    bar.width = bar.fill->width();
    // The fill slides behind a window as wide as itself, starting at 157.5.
    auto window = rt::make<rt::Shape>();
    window->graphics().beginFill(0xFFFFFF);
    // The window is drawn with the fill's own y and added to the same parent, so the two share
    // coordinates. A height of at least 1 keeps the window from being empty.
    window->graphics().drawRect(BAR_LEFT, bar.fill->y(), bar.width, std::max(1.0, bar.fill->height()));
    window->graphics().endFill();
    bar.fill->parent()->addChild(window);
    bar.fill->setMask(window);
}

void GeneralInfoMediator::initEquipViews() {
    if (!infoView_) return;
    equipViews.clear();
    // Equipment types count from 1 and the list from 0, so type 1 is stored at index 0; slot()
    // relies on this order.
    for (int type = 1; type <= SLOT_COUNT; ++type) {
        auto view = rt::make<GeneralEquipView>(nullptr, true, SLOT_BG, type);
        view->setName("equipSlot" + std::to_string(type));
        view->setPosition(SLOT_POINTS[size_t(type - 1)].x, SLOT_POINTS[size_t(type - 1)].y);
        infoView_->addChild(view);
        equipViews.push_back(view);
    }
    if (auto pic = infoChild("picView")) infoView_->setChildIndex(pic.get(), 0);
}

GeneralEquipView* GeneralInfoMediator::slot(int32_t equipType) const {
    // Type 0, a negative type or one past the last slot gives null, and so does any type before
    // the slots are built. Callers have to test the result.
    if (equipType < 1 || equipType > int32_t(equipViews.size())) return nullptr;
    return equipViews[size_t(equipType - 1)].get();
}

void GeneralInfoMediator::lockItemView(const ItemVoPtr& item) {
    if (!item) return;
    // Items are matched by number and not by pointer, so another object for the same item also
    // updates the lock shown.
    for (const auto& view : equipViews)
        if (view && view->itemVo() && view->itemVo()->number == item->number) view->setLock(item->isLock);
}

// The general must not be null, as it is dereferenced at once. It is stored first because
// showModel reads currentGvo.
void GeneralInfoMediator::showDetail(const GeneralVOPtr& general) {
    currentGvo = general;
    const GeneralVO& g = *general;
    if (auto field = infoText("professionText"))
        field->setHtmlText(fightOf(g).vocation ? fightOf(g).vocation->name : std::string());
    if (auto field = infoText("introduceText"))
        field->setHtmlText(fightOf(g).vocation ? "<b>" + fightOf(g).vocation->desc2 + "</b>" : std::string());
    if (auto field = infoText("skillText")) {
        if (fightOf(g).skill) {
            field->setHtmlText(fightOf(g).skill->name);
            ToolTip::register_(*field, fightOf(g).skill->desc);
        } else {
            // A general without a skill also has to lose the tip that the one shown before may
            // have left on this field.
            field->setHtmlText(ClientText::get(TEXT_NO_SKILL));
            ToolTip::register_(*field, "");
            ToolTip::unregister(*field);
        }
    }
    changeGeneralInfo(g);
    showModel();
    showEquips(g);
}

void GeneralInfoMediator::showModel() {
    // Does nothing until both the picture component and a general are there, so it may be called
    // before either.
    if (modelComponent && currentGvo)
        modelComponent->setUrl(GameConst::SWF_URL + MODEL_PREFIX + std::to_string(skinIdOf(*currentGvo)) + ".p");
}

void GeneralInfoMediator::showEquips(const GeneralVO& general) {
    // Each slot gets the general's id and is emptied before any item is placed, so the former
    // general's items do not remain in slots this one leaves free.
    for (const auto& view : equipViews) {
        view->gid = coreOf(general).id;
        view->changeData(nullptr);
    }
    for (const auto& equip : gearOf(general).equips)
        if (equip)
            if (auto* view = slot(equip->equipType)) view->changeData(equip);
    // The slot PLAYER_SLOT is seen only for the player's own character; it is set both ways
    // because the same slots serve every general.
    if (auto* last = slot(PLAYER_SLOT)) last->setVisible(coreOf(general).isPlayer);
}

void GeneralInfoMediator::changeGeneralInfo(const GeneralVO& g) {
    for (size_t i = 0; i < STATS.size(); ++i)
        if (auto field = infoText(STATS[i].value)) field->setText(std::to_string(statValue(g, i)));
    if (auto field = infoText("expText"))
        field->setText(std::to_string(coreOf(g).currentExp) + "/" + std::to_string(coreOf(g).maxExp));
    if (auto field = infoText("lifeText"))
        field->setText(std::to_string(fightOf(g).currentHP) + "/" + std::to_string(fightOf(g).maxHP));
    placeBar(lifeBar_, fightOf(g).currentHP, fightOf(g).maxHP);
    placeBar(expBar_, coreOf(g).currentExp, coreOf(g).maxExp);
    applyClassLayout(fightOf(g).vocation ? fightOf(g).vocation->id : 0);
}

// Slides the fill so that its right edge marks the share. With a width of 200 and 50 of 200
// points, the share is 0.25 and x is 157.5 + 50 - 200 = 7.5; the fill then ends at 207.5 and 50 px
// show in the window.
void GeneralInfoMediator::placeBar(Window& bar, double current, double max) {
    if (!bar.fill) return;
    // A maximum of 0 or less gives an empty bar instead of a division by zero, and a value above
    // the maximum stops at a full bar.
    const double share = max > 0 ? std::clamp(current / max, 0.0, 1.0) : 0.0;
    bar.fill->setX(BAR_LEFT + share * bar.width - bar.width);
}

// Works in a fixed order: restore all, hide, then move. Without the restore, fields hidden for a
// class 3 general would stay hidden for the next one.
void GeneralInfoMediator::applyClassLayout(uint32_t classId) {
    if (!infoView_) return;
    for (const auto& [name, point] : textPoints_)
        if (auto field = infoChild(name)) field->setPosition(point.x, point.y), field->setVisible(true);
    for (const char* bg : kBackgrounds)
        if (auto view = infoChild(bg)) view->setVisible(true);
    const auto& layouts = classLayouts();
    auto it = std::find_if(layouts.begin(), layouts.end(), [&](const ClassLayout& l) { return l.classId == classId; });
    const auto& hidden = it != layouts.end() ? it->hidden : kOtherHidden;
    for (const char* name : hidden)
        if (auto view = infoChild(name)) view->setVisible(false);
    if (it == layouts.end()) return;
    // Rows come from the recorded points and not from the fields, so the order of the moves does
    // not matter. In class 3 physique goes to the row of power, and toughness still gets the row
    // physique had in the skin.
    for (const auto& [name, row] : it->moves)
        if (auto field = infoChild(name)) field->setY(textPoint(row).y);
}
