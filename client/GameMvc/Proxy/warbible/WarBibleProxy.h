#pragma once
// The war bible's rows: one list per tab, in the order of the game settings
// file ("warbible" / "bible" / "item"), filled once at the board's first
// showing and kept for the run, and the open state of every row.
#include <cstdint>
#include <vector>

#include "VO/BibleItemVO.h"
#include "rt/mvc/Facade.h"

class WarBibleProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "WarBibleProxy";
    explicit WarBibleProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // Element k: the rows of tab k.
    std::vector<std::vector<BibleItemVO>> list;
    bool filled = false;

    // Takes the rows from the game settings file the first time only.
    void fill();
    // Every row of that link type, in every tab, takes the state.
    void setOpenState(int32_t type, bool open);
};
