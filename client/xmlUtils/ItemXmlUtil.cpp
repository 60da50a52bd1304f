/*
 * Turns rows of the item, equipment and chip tables into new records, and builds mall and store
 * goods around such records. createItemById is the factory the goods go through; it picks a table
 * and hands the row to a build function, and these share the field setters above them. The tables,
 * the server's mall prices and the captions flag share one ItemState in the configuration cache,
 * while the captions themselves are static members filled by initInfoCig. The equipment attribute
 * texts need those captions, and the chip arithmetic walks the chip table by nextId.
 */
#include "xmlUtils/ItemXmlUtil.h"

#include <algorithm>
#include <map>
#include <utility>

#include "GameLogic/ClassReset.h"
#include "VO/CataloguesSeam.h"
#include "VO/ContainerType.h"
#include "VO/LockTips.h"
#include "rt/core/Trace.h"
#include "tool/ClientTextSeam.h"
#include "tool/ConfigCache.h"
#include "tool/ConfigNotice.h"
#include "tool/ConfigTool.h"
#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "xmlUtils/KeyedTable.h"

namespace {
struct ItemState {
    KeyedTable items{"config/itemcfg.txt", "config/itemcfgindex.txt"};
    KeyedTable equips{"config/equipcfg.txt", "config/equipcfgindex.txt"};
    KeyedTable chips{"config/chipcfg.txt"};
    KeyedTable malls{"config/mallcfg.txt"};
    KeyedTable mallItems{"config/mallitemcfg.txt"};
    KeyedTable stores{"config/storecfg.txt"};
    KeyedTable storeItems{"config/storeitemcfg.txt"};
    // Discount prices the server set (op 326) over the mall rows, by item
    // id and currency.
    std::map<std::pair<int32_t, int32_t>, int32_t> mallPrices;
    bool captionsReady = false;
};

ItemState& state() { return ConfigCache::state<ItemState>(); }

void setCommonFields(ItemVo& item, const TxtRow& row) {
    item.picId = row.integer("picId");
    item.useLevel = row.integer("useLevel");
    item.junpiaoPrice = row.integer("junpiaoPrice");
    item.maxStack = row.integer("maxStack");
    item.desc = StringTool::convertToHTML(row.view("desc"));
    // An empty column leaves sCount at the record's own value instead of setting it to a parsed 0.
    if (!row.view("sCount").empty()) item.sCount = row.integer("sCount");
    item.setName(row.text("name"));
    item.maxPicId = row.integer("maxPicId");
    item.quality = row.integer("quality");
    item.useType = row.text("useType");
}

// The id, type, prices and common fields of a row of the item or chip table.
void setPricedFields(ItemVo& item, int32_t id, const TxtRow& row) {
    item.id = id;
    item.type = row.integer("type");
    item.liquanPrice = row.integer("liquanPrice");
    item.jintiaoPrice = row.integer("jintiaoPrice");
    setCommonFields(item, row);
    item.rongyuPrice = row.integer("honorPrice");
}

ItemVoPtr buildItem(int32_t id, const TxtRow& row) {
    auto item = std::make_shared<ItemVo>();
    setPricedFields(*item, id, row);
    item->splitType = row.integer("splitType");
    item->splitNum = row.integer("splitNum");
    return item;
}

ItemVoPtr buildChip(int32_t id, const TxtRow& row) {
    auto chip = std::make_shared<ChipItemVo>();
    setPricedFields(*chip, id, row);
    chip->chipType = row.integer("chipType");
    chip->maxPower = row.integer("maxPower");
    chip->level = row.integer("level");
    chip->nextId = row.integer("nextId");
    // A new chip starts with the row's defPower as its current power; getChipRedundancy later adds
    // to this value.
    chip->nowPower = row.integer("defPower");
    chip->desc1 = row.text("desc1");
    return chip;
}

// Shared by buildEquip, which passes a new record, and replaceEquip, which passes one already in
// use. Fields set only under a condition below therefore keep what the record held before when the
// condition fails.
void fillEquip(EquipVo& equip, int32_t id, const TxtRow& row) {
    equip.id = id;
    // The type is fixed for equipment; the row's own "type" column is the slot and goes to
    // equipType, which the conditions below and getEquipVoBaseAttribute branch on.
    equip.type = 1;
    equip.equipType = row.integer("type");
    setCommonFields(equip, row);
    equip.rongyuPrice = row.integer("honorPrice");
    if (!row.view("profession").empty()) equip.profession = StringTool::split(row.view("profession"), ",");
    equip.soldierMaxNum = row.integer("soldierMaxNum");
    equip.mAttack = row.integer("mAttack");
    equip.mDefense = row.integer("mDefense");
    equip.tAttack = row.integer("tAttack");
    equip.tDefense = row.integer("tDefense");
    equip.sAttack = row.integer("sattack");
    equip.sdesc = row.text("sdesc");
    equip.strengthEnabled = row.integer("strengthEnabled") == 1;
    equip.resolveEnabled = row.integer("resolveEnabled") == 1;
    equip.starMaxCount = row.integer("starMaxCount");
    if (equip.equipType == 6 || equip.equipType == 7) {
        equip.medalType = row.integer("medalType");
        equip.strength = row.integer("strength");
        equip.constitution = row.integer("constitution");
        equip.will = row.integer("will");
        equip.tenacity = row.integer("tenacity");
    }
    if (equip.equipType == 7) {
        equip.createId = row.integer("createId");
        equip.modelId = row.text("modelId");
        equip.modelX = row.integer("modelX");
        equip.modelY = row.integer("modelY");
        // An empty column keeps the record's scale; 1.0 is the fallback handed to the parser for a
        // filled one.
        if (!row.view("modelS").empty()) equip.modelS = row.real("modelS", 1.0);
        equip.sex = row.integer("sex");
        const auto parts = StringTool::split(row.view("totalPoint"), ":");
        // Only a first part of 1 sets the points: "1:50" gives 50, while "2:50" or a lone "50"
        // leaves totalPoint alone.
        if (parts.size() >= 2 && NumberText::toInt(parts[0]) == 1) equip.totalPoint = NumberText::toInt(parts[1]);
    }
}

ItemVoPtr buildEquip(int32_t id, const TxtRow& row) {
    auto equip = std::make_shared<EquipVo>();
    fillEquip(*equip, id, row);
    return equip;
}

// The value b of a column "a:b"; 0 without a second part.
int32_t afterColon(const TxtRow& row, std::string_view column) {
    const auto parts = StringTool::split(row.view(column), ":");
    return parts.size() >= 2 ? NumberText::toInt(parts[1]) : 0;
}

ItemVoPtr fromItemTable(int32_t id) {
    const TxtRow row = state().items.find(static_cast<uint32_t>(id));
    return row ? buildItem(id, row) : nullptr;
}
ItemVoPtr fromChipTable(int32_t id) {
    // The chip table has no index file, and this scan does not use the row cache of KeyedTable,
    // unlike the item and equipment lookups.
    const TxtRow row = ConfigTool::getOneVO(state().chips.table(), {{"id", id}});
    return row ? buildChip(id, row) : nullptr;
}
ItemVoPtr fromEquipTable(int32_t id) {
    const TxtRow row = state().equips.find(static_cast<uint32_t>(id));
    return row ? buildEquip(id, row) : nullptr;
}

// One line "caption value\n" for a value above 0.
void addLine(std::string& text, size_t caption, int32_t value) {
    // Values of 0 or less add nothing, so a text stays empty when none of its attributes is set;
    // getEquipVoBaseAttribute tests for that.
    if (value <= 0) return;
    const auto& captions = ItemXmlUtil::jichushuxinStr;
    text += (caption < captions.size() ? captions[caption] : std::string()) + " " + std::to_string(value) + "\n";
}

std::vector<std::string> pair(size_t caption, int32_t value) {
    const auto& captions = ItemXmlUtil::jichushuxinStr;
    // The caption list may be shorter than the index, for instance when the client text is
    // missing; the caption is then empty and the value still shows.
    return {caption < captions.size() ? captions[caption] : std::string(), std::to_string(value)};
}

void removeFirstLineBreak(std::string& text) {
    // A text of one line loses its closing break: "caption 5\n" becomes "caption 5". Only the
    // first break goes.
    if (auto at = text.find('\n'); at != std::string::npos) text.erase(at, 1);
}
}  // namespace

ItemVoPtr ItemXmlUtil::createItemById(int32_t configId, int32_t kind, bool notice) {
    // Must come before the table lookups, which cast the id to unsigned: a negative id would turn
    // into a large positive key.
    if (configId <= 0) return nullptr;
    switch (kind) {
    case -1:
        // The first table with the id wins, so an id found in the item table is never looked for
        // among chips or equipment.
        if (auto item = fromItemTable(configId)) return item;
        if (auto chip = fromChipTable(configId)) return chip;
        return fromEquipTable(configId);
    case 1: return fromItemTable(configId);
    case 2: return fromEquipTable(configId);
    case 3: return fromChipTable(configId);
    default:
        if (notice) ConfigNotice::missId(configId, "的道具");
        return nullptr;
    }
}

ItemVoPtr ItemXmlUtil::getItemByCurrencyType(int32_t id, int32_t count) {
    auto item = createItemById(id, 1);
    // The record is new on each call, so the count touches no other holder of the same item.
    if (item) item->currentStack = count;
    return item;
}

std::vector<ItemVoPtr> ItemXmlUtil::createItemBySplitType(int32_t splitType) {
    std::vector<ItemVoPtr> items;
    for (TxtRow row : ConfigTool::getAllVO(state().items.table(), {{"splitType", splitType}})) {
        // Built without setPricedFields: type, liquanPrice, jintiaoPrice, rongyuPrice, splitType
        // and splitNum keep the defaults of a new record. Use createItemByType or createItemById
        // where these are needed.
        auto item = std::make_shared<ItemVo>();
        item->id = row.integer("id");
        setCommonFields(*item, row);
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<ItemVoPtr> ItemXmlUtil::createItemByType(int32_t type) {
    std::vector<ItemVoPtr> items;
    for (TxtRow row : ConfigTool::getAllVO(state().items.table(), {{"type", type}})) {
        items.push_back(buildItem(row.integer("id"), row));
    }
    return items;
}

bool ItemXmlUtil::replaceEquip(int32_t configId, EquipVo& equip) {
    if (configId <= 0) return false;
    const TxtRow row = state().equips.find(static_cast<uint32_t>(configId));
    // The row is checked before the first write, which is what leaves the record unchanged on
    // failure.
    if (!row) return false;
    fillEquip(equip, configId, row);
    // The eight special combat values, in the order of arrs.
    static constexpr std::pair<std::string_view, int32_t EquipVo::*> specials[] = {
        {"withstand", &EquipVo::withstand},       {"evasion", &EquipVo::evasion},
        {"berserk", &EquipVo::berserk},           {"fightBack", &EquipVo::fightBack},
        {"kanWithstand", &EquipVo::kanWithstand}, {"kanEvasion", &EquipVo::kanEvasion},
        {"kanBerserk", &EquipVo::kanBerserk},     {"kanFightBack", &EquipVo::kanFightBack}};
    // Without the clear, a second refill would leave sixteen entries in arrs instead of eight.
    equip.arrs.clear();
    for (const auto& [column, field] : specials) {
        // A column "3:15" gives 15, and one without a colon gives 0. Field and list entry are
        // written together, so the order of specials fixes which value sits at which position of
        // arrs.
        equip.*field = afterColon(row, column);
        equip.arrs.push_back(equip.*field);
    }
    return true;
}

int32_t ItemXmlUtil::getItemEffectId(int32_t id) {
    if (id <= 0) return 0;
    const TxtRow row = state().items.find(static_cast<uint32_t>(id));
    return row ? row.integer("itemEffectId") : 0;
}

std::pair<std::vector<std::string>, std::vector<int32_t>> ItemXmlUtil::getMallTitle() {
    // The two lists run in parallel: the name at position i belongs to the mall type at position
    // i.
    std::pair<std::vector<std::string>, std::vector<int32_t>> titles;
    for (TxtRow row : state().malls.table()) {
        titles.first.push_back(row.text("name"));
        titles.second.push_back(row.integer("mallType"));
    }
    return titles;
}

namespace {
MallItemVoPtr createMallVo(const TxtRow& row) {
    auto item = ItemXmlUtil::createItemById(row.integer("itemId"), -1);
    // A mall row whose item is in none of the three tables yields no goods; getMallVos skips it
    // and createMallVoByItemId returns null.
    if (!item) return nullptr;
    auto vo = std::make_shared<MallItemVo>();
    vo->itemId = row.integer("itemId");
    vo->itemType = item->type;
    vo->discountPrice = row.integer("discountPrice");
    vo->currencyType = row.integer("currencyType");
    const auto& prices = state().mallPrices;
    // A server price replaces the one just read from the row. The key holds the currency too, so
    // the same item sold for another currency keeps its row price.
    if (auto it = prices.find({vo->itemId, vo->currencyType}); it != prices.end()) vo->discountPrice = it->second;
    vo->isHot = row.integer("isHot");
    vo->isSale = row.integer("isSale");
    vo->isNow = row.integer("isNow");
    vo->desc = row.text("desc");
    // One goods can stand under several tabs: "1,3" gives the mall types 1 and 3.
    for (const std::string& type : StringTool::split(row.view("mallType"), ",")) {
        vo->mallTypes.push_back(NumberText::toInt(type));
    }
    vo->num = row.integer("num");
    item->currentStack = vo->num;
    item->countdownTime = -2;
    item->containerType = ContainerType::MALL;
    vo->item = item;
    vo->SetType();
    // The rank columns are read for this currency only; other goods keep the record's defaults.
    if (vo->currencyType == 4) {
        vo->rankLevel = row.integer("rankLevel");
        vo->rankDesc = StringTool::convertToHTML(row.view("rankDesc"));
        vo->rankMax = row.integer("rankMax");
        vo->sortIndex = row.integer("sortIndex");
    }
    return vo;
}
}  // namespace

std::vector<MallItemVoPtr> ItemXmlUtil::getMallVos() {
    std::vector<MallItemVoPtr> goods;
    for (TxtRow row : state().mallItems.table()) {
        if (auto vo = createMallVo(row)) goods.push_back(std::move(vo));
    }
    return goods;
}

MallItemVoPtr ItemXmlUtil::createMallVoByItemId(int32_t itemId) {
    const TxtRow row = ConfigTool::getOneVO(state().mallItems.table(), {{"itemId", itemId}});
    return row ? createMallVo(row) : nullptr;
}

void ItemXmlUtil::setMallPrice(int32_t itemId, int32_t currencyType, int32_t price) {
    // A later price for the same pair replaces the earlier one. Goods already built keep their
    // price, since createMallVo looks here only while building.
    state().mallPrices[{itemId, currencyType}] = price;
}

std::shared_ptr<const TxtTable> ItemXmlUtil::mallItemCfgXml() { return state().mallItems.shared(); }

StoreVoPtr ItemXmlUtil::getStoreDataById(int32_t storeId) {
    const TxtRow row = ConfigTool::getOneVO(state().stores.table(), {{"id", storeId}});
    if (!row) {
        ConfigNotice::missId(storeId, "的商店道具");
        return nullptr;
    }
    auto store = std::make_shared<StoreVo>();
    store->Id = row.integer("id");
    store->name = row.text("name");
    store->titleNames = StringTool::split(row.view("typeNames"), ",");
    store->titles = StringTool::split(row.view("types"), ",");
    return store;
}

std::vector<StoreItemVOPtr> ItemXmlUtil::getStoreItems(int32_t storeId, int32_t tabType) {
    std::vector<StoreItemVOPtr> goods;
    const std::string storeText = std::to_string(storeId);
    for (TxtRow row : ConfigTool::getAllVO(state().storeItems.table(), {{"sType", tabType}})) {
        auto storeIds = StringTool::split(row.view("stireIds"), ",");
        // Whole entries are compared as text, so store 1 matches "1,12" but not "11,12".
        if (std::find(storeIds.begin(), storeIds.end(), storeText) == storeIds.end()) continue;
        auto vo = std::make_shared<StoreItemVO>();
        vo->itemId = row.integer("itemId");
        // The list is moved out here, after the membership test has used it; storeIds must not be
        // read below.
        vo->storeIds = std::move(storeIds);
        vo->num = row.integer("num");
        vo->sType = row.integer("sType");
        vo->sellType = row.integer("sellType");
        vo->item = createItemById(vo->itemId, -1);
        // Goods whose item is not found are still listed, with a null item, whereas getMallVos
        // drops such rows. Callers have to test item before using it.
        if (vo->item) {
            vo->item->sellType = vo->sellType;
            vo->item->currentStack = vo->num;
            vo->item->containerType = ContainerType::STORE;
        }
        goods.push_back(std::move(vo));
    }
    return goods;
}

void ItemXmlUtil::initInfoCig() {
    if (state().captionsReady) return;
    // Set ahead of the reads, so the texts are fetched once per ItemState even if some come back
    // empty.
    state().captionsReady = true;
    equipTypeStr = StringTool::split(ClientText::get(3502), ",");
    maijiaStr = ClientText::get(3503);
    shuoxuzhiyeStr = ClientText::get(3504);
    shuoxudengjieStr = ClientText::get(3505);
    // The position in this list is the caption number used by getEquipVoBaseAttribute, which
    // counts on indexes 0 to 9; reordering the client text would put captions on the wrong values.
    jichushuxinStr = StringTool::split(ClientText::get(3506), ",");
    fujiashuxinStr = StringTool::split(ClientText::get(3507), ",");
    kelmarostaStr = ClientText::get(3508);
    xykelmarostaStr = ClientText::get(3519);
    conterGeneralStr = ClientText::get(3521);
    countDownStr = ClientText::get(3522);
    countDownStr1 = ClientText::get(3523);
    mairujiageStr = ClientText::get(3524);
    xiangoushuliangStr = ClientText::get(3527);
    xianshishijianStr = ClientText::get(3528);
    LockTips::init();
}

std::vector<std::string> ItemXmlUtil::getEquipVoBaseAttribute(const EquipVo& equip) {
    // The captions come from the client texts; a screen may ask before any
    // item tip has cached them.
    initInfoCig();
    // The size of the result depends on the slot: two entries, caption and value, for 1 to 5; one
    // or two ready texts for 6; two texts for 7. Slots 1 and 2 choose their attribute by
    // profession, and for slot 2 profession 3 is tested before 2.
    switch (equip.equipType) {
    case 1: return equip.containProfession(3) == 1 ? pair(5, equip.sAttack) : pair(0, equip.mAttack);
    case 2:
        if (equip.containProfession(3) == 1) return pair(5, equip.sAttack);
        if (equip.containProfession(2) == 1) return pair(4, equip.soldierMaxNum);
        return pair(2, equip.tAttack);
    case 3: return pair(1, equip.mDefense);
    case 4: return pair(3, equip.tDefense);
    case 5: return pair(4, equip.soldierMaxNum);
    case 6:
    case 7: {
        std::string first, second;
        addLine(first, 6, equip.strength);
        addLine(first, 7, equip.constitution);
        addLine(second, 8, equip.will);
        addLine(second, 9, equip.tenacity);
        // A piece of slot 6 with an mAttack above 0 lists its combat values after the four basic
        // ones, split over both texts. Zero values are still left out by addLine.
        if (equip.equipType == 6 && equip.mAttack > 0) {
            addLine(first, 0, equip.mAttack);
            addLine(first, 2, equip.tAttack);
            addLine(first, 1, equip.mDefense);
            addLine(second, 3, equip.tDefense);
            addLine(second, 5, equip.sAttack);
            addLine(second, 4, equip.soldierMaxNum);
            return {first, second};
        }
        if (equip.equipType == 6) {
            // Only one text is shown here: will and tenacity appear only when strength and
            // constitution gave no line.
            std::string one = first.empty() ? second : first;
            removeFirstLineBreak(one);
            return {one};
        }
        if (first.empty()) first = second;
        return {first, second};
    }
    default: return {};
    }
}

// With power 30 in the target, 50 added and a chain cap of 100, the sum 80 fits and the result is
// [1, 50]. With 90 added the sum is 120 and the result is [2, 20]. A sum equal to the cap counts
// as full, with surplus 0.
std::array<int32_t, 2> ItemXmlUtil::getChipRedundancy(const ChipItemVo& target, const ChipItemVo& added) {
    const int32_t sum = target.nowPower + added.nowPower;
    // A chip with no next one is capped at the power it already has, so all added power comes back
    // as surplus. Otherwise the walk starts at the next chip, not at the target.
    const int32_t cap = target.nextId == 0 ? target.nowPower : getChipMaxPower(target.nextId, sum);
    if (sum < cap) return {1, added.nowPower};
    return {2, sum - cap};
}

// Follows nextId from the given chip to the first one whose maxPower is strictly above the power.
// If maxPower runs 100, 300 along the chain, a power of 100 passes the first chip and gives 300.
int32_t ItemXmlUtil::getChipMaxPower(int32_t id, int32_t power) {
    const TxtTable& chips = state().chips.table();
    // The chain ends at a row with nextId 0; a chain longer than the table
    // loops and is cut off.
    for (size_t step = 0; step <= chips.size(); ++step) {
        const TxtRow row = ConfigTool::getOneVO(chips, {{"id", id}});
        if (!row) {
            rt::trace("chip", id, "of a chip chain is not in config/chipcfg.txt");
            return 0;
        }
        if (row.integer("maxPower") > power) return row.integer("maxPower");
        // Tested after maxPower, so the last chip can still answer with its maxPower; its defPower
        // is the cap only when the power has reached or passed that maximum.
        if (row.integer("nextId") == 0) return row.integer("defPower");
        id = row.integer("nextId");
    }
    rt::trace("chip chain through", id, "loops in config/chipcfg.txt");
    return 0;
}

std::shared_ptr<ItemVo> Catalogues::createItem(int32_t configId, int32_t kind) {
    // The notice argument keeps its default, so an unknown kind asked for through Catalogues sends
    // the miss notice.
    return ItemXmlUtil::createItemById(configId, kind);
}

// The captions taken from the client texts (their "taken" flag lies in the
// configuration cache).
GAME_CLASS_RESET(ItemXmlUtil, Game) {
    // The ItemState has to be dropped as well: while captionsReady stays true, initInfoCig returns
    // at once and the captions remain empty.
    ItemXmlUtil::equipTypeStr.clear();
    ItemXmlUtil::jichushuxinStr.clear();
    ItemXmlUtil::fujiashuxinStr.clear();
    for (std::string* text :
         {&ItemXmlUtil::maijiaStr, &ItemXmlUtil::shuoxuzhiyeStr, &ItemXmlUtil::shuoxudengjieStr,
          &ItemXmlUtil::kelmarostaStr, &ItemXmlUtil::xykelmarostaStr, &ItemXmlUtil::conterGeneralStr,
          &ItemXmlUtil::countDownStr, &ItemXmlUtil::countDownStr1, &ItemXmlUtil::mairujiageStr,
          &ItemXmlUtil::xiangoushuliangStr, &ItemXmlUtil::xianshishijianStr})
        text->clear();
}
