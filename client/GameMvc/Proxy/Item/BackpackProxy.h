#pragma once
// The client's copy of the player's bag (ItemGrids): 9 pages of 20 grids,
// the page tab titles (client text 2107) and the full-bag message (2111),
// the badge of the main screen's bag button, the bag-full list held during
// a fight, and two small requests. The bag packets fill it (R_BagInitCmd
// and the other replies of GameMvc/Command/Item/Net); about twenty features
// ask it how many units of an item the player owns.
#include <cstdint>
#include <string>
#include <vector>

#include "GameMvc/Proxy/Item/ItemGrids.h"
#include "rt/mvc/Facade.h"

class BackpackProxy : public rt::Proxy, public ItemGrids {
public:
    static constexpr const char* NAME = "BackpackProxy";
    static constexpr int32_t PAGE_GRIDS = 20;
    static constexpr int32_t PAGES = 9;

    explicit BackpackProxy(std::string name = NAME);

    int32_t bagSize() const { return size(); }
    void setBagSize(int32_t n) { setSize(n); }

    std::string messageStr;  // client text 2111, set by the bag's first packet
    // A bag-full list waiting for the end of a fight.
    bool fullFlag = false;
    std::vector<ItemVoPtr> fullArr;

    // The page tab titles (client text 2107 split at ","), read on first need.
    const std::vector<std::string>& titles();
    // The first pageNum titles.
    std::vector<std::string> getTitle();

    // Shows the badge of the main screen's bag button when no open grid is
    // empty ("MAIN_MENU_MSGPROMPT_CHANGE" ["backBtn", -1, messageStr, the
    // general board]), hides it otherwise (["backBtn", 0]).
    void isFull();

    // Op 371 with an empty body: the player takes the held items.
    void sendItemFullSelected();
    void sendItemFullSuccess() {}
    // Op 316: split `count` units of a grid into the item `targetId`.
    void split(int32_t index, int32_t count, int32_t targetId);

private:
    std::vector<std::string> titles_;
    bool titlesRead_ = false;
};
