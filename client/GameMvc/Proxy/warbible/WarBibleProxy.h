#pragma once
// The war bible's rows: one list per tab, in the order of the game settings
// file ("warbible" / "bible" / "item"), filled once at the board's first
// showing and kept for the run, and the open state of every row: each link
// type from 1 to 31 opens always, with an open bit of the feature-open
// table, or once the gate named in "activityOpenTip" has been passed.
#include <cstdint>
#include <string>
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
    // Every link type's rows take its open test (at each showing).
    void refreshOpenStates();

    static constexpr int32_t FIRST_TYPE = 1, LAST_TYPE = 31;
    // The open test of a link type (false outside 1 to 31). Sends nothing.
    static bool isOpen(int32_t type);
    // The gate test of an "activityOpenTip" key: the gate it names has been
    // passed. A missing key or an unknown gate fails; `gateName` gets the
    // gate's name when there is one.
    static bool gatePassed(const char* key, std::string* gateName = nullptr);
};
