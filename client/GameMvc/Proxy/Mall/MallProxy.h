#pragma once
// The mall catalogue: the goods of "config/mallitemcfg.txt" (read once, on
// the first access by anyone) followed by the limited goods the server
// sends (op 498), with the tabs of "config/mallcfg.txt". Lists one mall
// type or a name search for the mall board as rows of at most two goods,
// and answers the features that price a missing material in gold
// (findByItemId). Prices here are for display and the client's own balance
// checks; the server charges.
#include <cstdint>
#include <string>
#include <vector>

#include "VO/mall/MallItemVo.h"
#include "rt/core/Limits.h"
#include "rt/mvc/Facade.h"

class MallProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "MallProxy";
    // The limited-goods tab; every server goods carries it.
    static constexpr int32_t LIMITED_TYPE = 7;
    // The honour tab listed again when the player's military rank changes.
    static constexpr int32_t RANK_TYPE = 8;
    // The marker of every server goods; no tab uses it.
    static constexpr int32_t SERVER_TYPE = 10000;
    static constexpr int32_t CONTAINER_TYPE = 5;
    // Server goods the catalogue holds; a goods added beyond it is dropped.
    static inline rt::Limit serverGoodsLimit{"mall.maxServerGoods", 512};
    // Remembered remaining counts (op 498 kind 5); the oldest pair goes.
    static inline rt::Limit rememberedCountsLimit{"mall.maxRememberedCounts", 512};

    // One row of a listing: one or two goods.
    using Row = std::vector<MallItemVoPtr>;

    explicit MallProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // The catalogue: configuration goods in row order, then server goods in
    // arrival order. Built, with types(), on the first access.
    const std::vector<MallItemVoPtr>& mallItemVos();
    // The mall types by tab index, in "config/mallcfg.txt" row order.
    const std::vector<int32_t>& types();
    // The tab index of a mall type, -1 when no tab lists it.
    int32_t tabIndexOf(int32_t type);

    // The goods of one mall type, sorted for the board, in rows of two; sets
    // currentType. index -1 is the first tab; with isconvert index is a tab
    // index (one beyond the tabs gives no rows), without it a mall type.
    std::vector<Row> getListByType(int32_t index = -1, bool isconvert = true);
    // The goods whose item name contains the text (case-sensitive), one per
    // item id, in rows of two; currentType stays.
    std::vector<Row> search(const std::string& text);
    // The first goods in catalogue order of that item configuration id and
    // currency (3 gold by default); null when none is sold for it.
    MallItemVoPtr findByItemId(int32_t itemId, int32_t currencyType = 3);
    // The first goods of that server goods id, or null.
    MallItemVoPtr getMallById(int32_t id);
    // Replaces the first goods of the same Id, or appends it.
    void updateMall(const MallItemVoPtr& goods);
    void updateMalls(const std::vector<MallItemVoPtr>& goods);
    // Appends a goods (server goods beyond serverGoodsLimit are dropped with
    // one diagnostic line); server goods of an Id present take its place.
    void addMall(const MallItemVoPtr& goods);
    void removeMallById(int32_t id);
    // Removes every goods whose mall types contain the type.
    void removeMallsByType(int32_t type);

    // Op 498 kind 1: every server goods goes, the list's goods are appended
    // and take the remembered remaining counts of their ids (latest wins).
    void replaceServerGoods(const std::vector<MallItemVoPtr>& goods);
    // Op 498 kind 5: the goods of that id, when present, has that many units
    // left; the pair is remembered in any case (one pair per id).
    void setRemainingCount(int32_t id, int32_t count);
    // Op 326: the goods of that item and currency sells at the new unit
    // price (and so do goods later built from the configuration); null when
    // the catalogue holds no such goods.
    MallItemVoPtr setPrice(int32_t itemId, int32_t currencyType, int32_t price);

    // A server goods from one op 498 record; null when the item catalogue
    // has no such item.
    static MallItemVoPtr createServerGoods(int32_t id, int32_t itemId, int32_t limitedType, int32_t limitedParameter,
                                           int32_t limitedParameter1, int32_t currencyType, int32_t price);

    // The mall type last listed (0 until the first listing).
    int32_t currentType = 0;
    // Remembered (goods id, units left) pairs of op 498 kind 5, in order.
    std::vector<int32_t> temp_updateLimitedIds;
    std::vector<int32_t> temp_updateLimitedPrices;

private:
    void build();
    // 2 buyable, 1 shown locked, 0 hidden, for the player's rank.
    static int32_t rankStateOf(const MallItemVo& goods, uint32_t rank);
    static uint32_t playerRank();
    static std::vector<Row> rows(const std::vector<MallItemVoPtr>& goods);

    bool built_ = false;
    std::vector<MallItemVoPtr> goods_;
    std::vector<int32_t> types_;
    rt::LimitNotice fullNotice_;
    rt::LimitNotice rememberNotice_;
};
