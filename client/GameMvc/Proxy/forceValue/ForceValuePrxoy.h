#pragma once
// The player's combat power: the total and its grade (the enter snapshot,
// ops 482 and 483) and the two-level tree of categories that op 482
// rebuilds and op 483 updates in place.
//
// A child whose parent is not held (the server sends every child after its
// parent) stays a top-level category, with one line, so that its power is
// still shown and found.
#include <cstdint>
#include <string>
#include <vector>

#include "VO/forceValue/ForceValueVO.h"
#include "rt/mvc/Facade.h"

class ForceValuePrxoy : public rt::Proxy {
public:
    static constexpr const char* NAME = "ForceValuePrxoy";

    explicit ForceValuePrxoy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    int32_t totalValue = 0;                       // total combat power
    int32_t totalLevel = 0;                       // its grade
    std::vector<ForceValueVOPtr> forceValueList;  // the top-level categories in arrival order

    // A record with upperType above 0 joins the children of the category of
    // that type (at any depth); any other record joins the top level.
    void addFroceValue(const ForceValueVOPtr& record);
    // The search of getForceValueFormListByType on the whole tree.
    ForceValueVOPtr getForceValueByType(int32_t type) const;
    // The records of the list itself first, in order; only when none
    // matches, each record's children the same way, depth first, in list
    // order. The first match wins; null when none.
    static ForceValueVOPtr getForceValueFormListByType(const std::vector<ForceValueVOPtr>& list, int32_t type);
    // The top-level categories whose feature is open, in tree order.
    std::vector<ForceValueVOPtr> getSystemOpenForceValueList() const;
    // The feature-open test of one category, cached on it once it passes:
    // open when its openIndex is 0 or less or the open string has "1" there.
    static bool systemOpen(ForceValueVO& record);
};
