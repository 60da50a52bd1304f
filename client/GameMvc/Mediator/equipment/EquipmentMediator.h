#pragma once
// The equipment workshop ("EquipmentMediator", GameConst::EQUIPMENT_CONST,
// skin "EquipmentSkin" of "equipmentSwf", full-screen window, title client
// text 3023): four tabs over the pages view1 to view4 (compose, strengthen,
// resolve, chip inlay; titles 3010 to 3013, help 3041 + tab), each page
// driven by the tab mediator of EquipmentWorkshop::TAB_MEDIATORS, found by its name and handed
// its page whenever its tab is chosen; a tab whose mediator is not
// registered keeps its page empty (one diagnostic line). The selection
// panel ("EquipmentDataPanelMediator") sits on `sharePanel` on the first
// three tabs.
//
// A tab button shows when its open index (OPEN_INDEXES) is open at the
// first showing; the feature-unlock pass changes them later. Every showing
// chooses the first general and its weapon slot again; leaving the stage
// stops the strengthen tab's automatic repeat.
//
// "EQUIPMENT_PANEL_SELECTED" hands the selection to the current tab (not to
// the chip tab); "EQUIPMENT_TABBAR_SELECTEDINDEX" chooses a tab through the
// bar (nothing when it is current; whether it is open is not tested).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "GameMvc/Mediator/equipment/EquipmentWorkshop.h"

class EquipmentSharePanelMediator;

class EquipmentMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "EquipmentMediator";
    static constexpr uint32_t TITLE = 3023, TAB_TITLE = 3010, HELP = 3041;
    static constexpr std::array<uint32_t, EquipmentWorkshop::TABS> OPEN_INDEXES{19, 23, 55, 35};

    explicit EquipmentMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~EquipmentMediator() override;

    // The tab chosen now; 0 before any.
    int currentTab() const;
    const std::shared_ptr<rt::DisplayObject>& page(std::size_t tab) const { return pages_[tab]; }

    // The calls of the player's pushed values and the formation reply:
    //   gold        board on stage, compose page built, panel on tab 0:
    //               the compose tab asks its need again
    //   VIP level   panel on tab 0 with the compose page built, or on tab 1
    //               with the strengthen page built: that tab's updateView
    //   army votes  strengthen page built: its handleSelected
    //   formation   board built and on stage: the panel's update, then on
    //               tab 2 the panel's tab set to 2 again
    static void goldChanged();
    static void vipChanged();
    static void armyVotesChanged();
    static void formationChanged();

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;
    void tabBarSelectHandler(rt::Event& e) override;

protected:
    void initBoardUI() override;
    void initBeforeShow() override;
    void initAfterShow() override;
    void unInit() override;

private:
    void changeTab(int tab);
    void panelSelected();
    std::shared_ptr<EquipmentSharePanelMediator> panel() const;

    std::array<std::shared_ptr<rt::DisplayObject>, EquipmentWorkshop::TABS> pages_{};
    std::array<bool, EquipmentWorkshop::TABS> missingNoted_{};
};
