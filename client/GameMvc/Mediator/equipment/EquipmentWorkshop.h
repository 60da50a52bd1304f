#pragma once
// What the equipment workshop's board (EquipmentMediator), its selection
// panel (EquipmentSharePanelMediator) and the panel's bag grid
// (EquipmentBackpackMediator) share: the four tabs and the mediators of
// their pages, found by name. The board drives the panel and the panel its
// grid; none of them includes the header of the one that drives it.
#include <array>
#include <cstddef>
#include <memory>

namespace rt {
class Mediator;
}

namespace EquipmentWorkshop {

inline constexpr int COMPOSE_TAB = 0, STRENGTH_TAB = 1, RESOLVE_TAB = 2, CHIP_TAB = 3;
inline constexpr std::size_t TABS = 4;
inline constexpr std::array<const char*, TABS> TAB_MEDIATORS{"EquipmentComposeMediator", "EquipmentStrengthMediator",
                                                             "EquipmentResolveMediator", "EquipmentChipMediator"};

// The page mediator of that tab, when registered.
std::shared_ptr<rt::Mediator> tabMediator(int tab);
// Whether that tab's page has been built.
bool pageBuilt(int tab);

}  // namespace EquipmentWorkshop
