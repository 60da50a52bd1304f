#pragma once
// The underground fortress: its five maps with their progress, the free and
// paid resets left, the highest open map and whether the fortress icon is
// hidden; and the fortress's requests (each one int, the map index).
//
// `list` is none until the first full state (ops 759 and 760), then rebuilt
// from "config/jackalcfg.txt" at each one, the wire's entries given to the
// maps by position. The counts come only from the server.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VO/jackal/JackalVO.h"
#include "rt/mvc/Facade.h"

class JackalProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "JackalProxy";
    static constexpr const char* TABLE_ERROR = "赤色要塞配置错误";

    explicit JackalProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    std::optional<std::vector<JackalVOPtr>> list;  // the maps in table order
    int32_t useRechargeCount = 0;                  // paid resets used so far (indexes the price list)
    int32_t freeCount = 0;                         // free resets left
    int32_t rechageCount = 0;                      // paid resets left
    int32_t totalProgress = 0;                     // map i is open when i <= totalProgress
    bool isHideIcon = false;                       // the server hides the fortress entry
    bool isOpenAuto = false;                       // not used

    // The map at that index; null before the first full state or outside
    // the list.
    JackalVOPtr map(int32_t index) const;
    // True when both counts are 0 and every map is cleared (kept; nothing
    // asks it).
    bool hideIcon() const;
    // A paid reset's price: the element at position useRechargeCount of the
    // "jackal" setting "enterCash"; 0 past its end.
    int32_t paidResetPrice() const;

    // Op 761: enter the map at that index.
    void join(int32_t index);
    // Op 567: reset the map at that index.
    void resetCopy(int32_t index);
    // Op 767: what passing the map at that index at once costs.
    void getSecondPassCost(int32_t index);
    // Op 763: pass the map at that index at once.
    void secondPass(int32_t index);
};
