/*
 * Finds a tab's page mediator by its registered name and tells whether its page is built; tab
 * numbers outside 0 to 3 give null, hence false.
 */
#include "GameMvc/Mediator/equipment/EquipmentWorkshop.h"

#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "rt/mvc/Facade.h"

std::shared_ptr<rt::Mediator> EquipmentWorkshop::tabMediator(int tab) {
    if (tab < 0 || std::size_t(tab) >= TABS) return nullptr;
    return rt::find<rt::Mediator>(TAB_MEDIATORS[std::size_t(tab)]);
}

bool EquipmentWorkshop::pageBuilt(int tab) {
    auto m = tabMediator(tab);
    if (auto* page = dynamic_cast<ComponentBaseMediator*>(m.get())) return page->hasComponent();
    return m && m->viewComponent();
}
