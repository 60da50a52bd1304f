#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "VO/ChipItemVo.h"
#include "VO/EquipVo.h"
#include "VO/ItemVo.h"
#include "VO/mall/MallItemVo.h"
#include "VO/mall/StoreVo.h"
#include "tool/TxtDataToArray.h"

// The item catalogues ("itemcfg.txt", "equipcfg.txt" with their index files,
// "chipcfg.txt"), the item factory, the mall and store catalogues, the
// chip-merge arithmetic and the item-tip captions.
class ItemXmlUtil {
public:
    // Item-table ids that show an amount as an item cell.
    static constexpr int32_t CASH_CONST = 145402401;
    static constexpr int32_t GIFT_CONST = 145402402;
    static constexpr int32_t MONEY_CONST = 145402403;
    static constexpr int32_t EXP_CONST = 145402404;
    static constexpr int32_t HANDBOMB_SHELL_CONST = 145402428;
    static constexpr int32_t PHYSICAL_POWER_CONST = 145402429;
    static constexpr int32_t HANDBOMB_POWER_CONST = 145402430;
    static constexpr int32_t OPERATOR_ATTRIBUTE_CONST = 145402434;

    // A new record of that config id: kind 1 the item table, 2 equipment,
    // 3 chips, -1 item then chip then equipment. Null for an id <= 0, an id
    // the searched tables lack, or another kind (which also sends the miss
    // notice unless `notice` is false).
    static ItemVoPtr createItemById(int32_t configId, int32_t kind, bool notice = true);

    // The item-table item of that id with currentStack = count, or null.
    static ItemVoPtr getItemByCurrencyType(int32_t id, int32_t count);
    // Every item-table row of that split type, in file order (id and common fields).
    static std::vector<ItemVoPtr> createItemBySplitType(int32_t splitType);
    // Every item-table row of that type, in file order, as createItemById
    // builds it.
    static std::vector<ItemVoPtr> createItemByType(int32_t type);
    // Refills an equipment record from its row (the fields createItemById
    // sets, id included) and sets the eight special combat values, each the
    // part after ":" of its column (withstand … kanFightBack), with their list
    // arrs. The instance fields stay. False, and nothing changes, when the
    // equipment table has no row of that id.
    static bool replaceEquip(int32_t configId, EquipVo& equip);
    // The item row's itemEffectId; 0 for id <= 0 or no row.
    static int32_t getItemEffectId(int32_t id);

    // The mall tabs: names and mall types, in file order.
    static std::pair<std::vector<std::string>, std::vector<int32_t>> getMallTitle();
    // One goods per mall row whose item exists, in file order.
    static std::vector<MallItemVoPtr> getMallVos();
    // The goods of the first mall row with that item id, or null.
    static MallItemVoPtr createMallVoByItemId(int32_t itemId);
    // Every mall row of that item and currency gives later goods this
    // discount price (the server's price change); the raw rows stay.
    static void setMallPrice(int32_t itemId, int32_t currencyType, int32_t price);
    // The raw rows of "mallitemcfg.txt".
    static std::shared_ptr<const TxtTable> mallItemCfgXml();

    // The store of that id, or null (with the miss notice).
    static StoreVoPtr getStoreDataById(int32_t storeId);
    // The goods of one tab of a store, in file order.
    static std::vector<StoreItemVOPtr> getStoreItems(int32_t storeId, int32_t tabType);

    // Caches the item-tip captions (first call only) and the lock texts.
    static void initInfoCig();
    static inline std::vector<std::string> equipTypeStr;
    static inline std::string maijiaStr;
    static inline std::string shuoxuzhiyeStr;
    static inline std::string shuoxudengjieStr;
    static inline std::vector<std::string> jichushuxinStr;
    static inline std::vector<std::string> fujiashuxinStr;
    static inline std::string kelmarostaStr;
    static inline std::string xykelmarostaStr;
    static inline std::string conterGeneralStr;
    static inline std::string countDownStr;
    static inline std::string countDownStr1;
    static inline std::string mairujiageStr;
    static inline std::string xiangoushuliangStr;
    static inline std::string xianshishijianStr;

    // The base attribute of an equipment piece: [caption, value] for slots 1
    // to 5, one or two texts for medals and corselets, nothing otherwise.
    // Caches the captions first when no tip has yet.
    static std::vector<std::string> getEquipVoBaseAttribute(const EquipVo& equip);

    // Merging `added` into `target`: [1, added power] when the whole power is
    // absorbed, else [2, surplus].
    static std::array<int32_t, 2> getChipRedundancy(const ChipItemVo& target, const ChipItemVo& added);
    // The power cap along the chip chain from `id` for a summed power.
    static int32_t getChipMaxPower(int32_t id, int32_t power);
};
