#pragma once
// Records the workshop selection's kind (EquipmentProxy::selectedVO.type) at
// each "EQUIPMENT_PANEL_SELECTED", registered under its own name.
#include <string>
#include <utility>
#include <vector>

#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameMvc/Proxy/equipment/EquipmentProxy.h"
#include "rt/mvc/Facade.h"

namespace testsupport {

class WorkshopSelections : public rt::Mediator {
public:
    explicit WorkshopSelections(std::string name = "WorkshopSelections") : rt::Mediator(std::move(name)) {}
    std::vector<std::string> listNotificationInterests() const override {
        return {EventConst::EQUIPMENT_PANEL_SELECTED};
    }
    void handleNotification(const rt::Notification&) override {
        auto proxy = rt::find<EquipmentProxy>();
        kinds.push_back(proxy ? proxy->selectedVO.type : -1);
    }
    // The kinds so far, emptying the record.
    std::vector<int32_t> take() { return std::exchange(kinds, {}); }
    std::vector<int32_t> kinds;
};

}  // namespace testsupport
