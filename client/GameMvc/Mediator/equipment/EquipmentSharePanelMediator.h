#pragma once
// The workshop's selection panel ("EquipmentDataPanelMediator"), bound to
// the board's `sharePanel` (children: backpackBtn with its two-frame `cell`,
// name_mc with `label`, workLabel, workText, skillLabel, skillText): five
// general cells for the formation's generals in a row, the chosen general's
// figure with its seven slot cells, and the bag button, which shows the
// equipment bag grid in place of the figure. Every choice writes the
// selection record (EquipmentProxy::selectedVO) and sends
// "EQUIPMENT_PANEL_SELECTED"; choosing a general also chooses its weapon
// slot, so the current tab hears kind 1 and then kind 3.
//
// Slot cells in creation order: weapon 1, clothing 3, pants 4 (left column),
// hat 2, medal 6, shoes 5 (right column), corselet 7 (bottom row), labelled
// by the entries of client text 3015. The corselet cell shows on the compose
// tab for the own commander only. The general cells take no taps on the
// resolve tab, which always works from the bag.
//
// The tutorial addresses tempEquipCell1, tempEquipCell3, tempEquipCell5
// (the medal cell), tempEquipCell7, backpackCell and hasComponent.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/EventDispatcher.h"
#include "rt/mvc/Facade.h"

namespace rt {
class DisplayObjectContainer;
class MovieClip;
class Sprite;
class TextField;
}  // namespace rt
class EquipmentBaseCell;
class EquipmentHeroCell;
class EquipmentItemCell;
class ImageComponent;

class EquipmentSharePanelMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "EquipmentDataPanelMediator";
    static constexpr uint32_t SLOT_LABELS = 3015, WORK_LABEL = 3302, SKILL_LABEL = 14, BAG_TIP = 2101;
    static constexpr std::size_t HEROES = 5, SLOTS = 7;
    // Slot kinds in creation order.
    static constexpr std::array<int32_t, SLOTS> SLOT_KINDS{1, 3, 4, 2, 6, 5, 7};
    static constexpr int32_t WEAPON = 1, MEDAL = 6, CORSELET = 7;
    // Where the figure group (and the bag grid in its place) stands.
    static constexpr double FIGURE_X = 0, FIGURE_Y = 96, GRID_X = 30, GRID_Y = 96;
    // The equipment bag grid's listings by tab: item kinds and show type.
    static constexpr int32_t SHOW_ALL = 1, SHOW_STRENGTHEN = 2, SHOW_RESOLVE = 3;

    explicit EquipmentSharePanelMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~EquipmentSharePanelMediator() override;

    // Builds the panel on the first call; later calls change nothing.
    void setViewComponent(std::shared_ptr<rt::DisplayObject> skin) override;

    // Refills the general cells from the formation and chooses the first.
    void update();
    // Chooses again what was chosen (nothing on the resolve tab).
    void refreshInfo();
    // The bag button's action.
    void onBackpackSelected();
    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int index);
    void setVisible(bool on);

    // A general cell's choice (a tap, or update's first cell); alsoWeapon
    // also chooses the weapon slot.
    void chooseHero(EquipmentHeroCell& cell, bool alsoWeapon);
    // A slot cell's choice.
    void chooseSlot(EquipmentItemCell& cell);

    bool hasComponent = false;
    std::vector<std::shared_ptr<EquipmentHeroCell>> heroCells;
    std::vector<std::shared_ptr<EquipmentItemCell>> equipCells;
    std::shared_ptr<EquipmentHeroCell> selectedHero;
    std::shared_ptr<EquipmentItemCell> selectedEquip;
    std::shared_ptr<EquipmentItemCell> tempEquipCell1, tempEquipCell3, tempEquipCell5, tempEquipCell7;
    std::shared_ptr<rt::DisplayObjectContainer> backpackCell;
    std::shared_ptr<rt::MovieClip> backpackFrame;  // backpackBtn's `cell`
    std::shared_ptr<rt::Sprite> figureGroup;
    std::shared_ptr<ImageComponent> figure;
    std::shared_ptr<rt::TextField> workLabel, skillLabel, workText, skillText, nameLabel;
    std::shared_ptr<rt::DisplayObject> name_mc;
    // The figure picture's address shown last ("" for none).
    const std::string& figureUrl() const { return figureUrl_; }

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

private:
    void build(rt::DisplayObjectContainer& skin);
    void showTexts(bool on);
    void corseletVisibility();
    bool ownCommanderChosen() const;
    void selected();

    int tabIndex_ = 0;
    std::string figureUrl_;
    rt::ListenerScope listeners_;
};
