#pragma once
// The depot: the bag's grids and queries (ItemGrids) over 6 pages of 30
// grids with the depot's opening table ("config/depotgrid.txt"). No packet
// fills it and no screen shows it yet; the move request pages into it by
// its currentPage.
#include <string>

#include "GameMvc/Proxy/Item/ItemGrids.h"
#include "rt/mvc/Facade.h"

class DepotProxy : public rt::Proxy, public ItemGrids {
public:
    static constexpr const char* NAME = "DEPOTPROXY";
    static constexpr int32_t PAGE_GRIDS = 30;
    static constexpr int32_t PAGES = 6;

    explicit DepotProxy(std::string name = NAME);
};
