/*
 * Answers questions about one XML settings document, from plain numbers and texts to costs and
 * counts that depend on the VIP level. The `config` groups, the gate lists and the kept numbers
 * are copied into shared state; other values are read from the parsed tree at each call. VIP
 * tables come in two shapes: vipRow picks a row by its position, powerRow by the level range
 * written in the row. A missing element reads as an empty node, which mostly ends as 0, an empty
 * text or an empty list.
 */
#include "xmlUtils/GameConfigUtild.h"

#include <algorithm>
#include <unordered_set>

#include "tool/ConfigCache.h"
#include "tool/ConfigNotice.h"
#include "tool/DataLoaderTool.h"
#include "tool/GameSettingsSeam.h"
#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "xmlUtils/ConfigDocument.h"

namespace {
struct GameConfigState {
    ConfigDocument settings{"config/gameconfig.xml"};
    bool grouped = false;
    GameConfigUtild::GroupTable valueHash;
    std::unordered_map<std::string, std::vector<std::string>> gateLists;
    // Numbers remembered by kept(); a negative entry does not count as remembered.
    std::unordered_map<std::string, int32_t> kept;
    std::unordered_set<std::string> reported;
};

GameConfigState& state() { return ConfigCache::state<GameConfigState>(); }

pugi::xml_node root() { return state().settings.root(); }

// pugixml wants a null-terminated name, which a string_view does not promise, hence the copy into
// a string.
pugi::xml_node child(pugi::xml_node parent, std::string_view name) { return parent.child(std::string(name).c_str()); }

int32_t toInt(pugi::xml_node node) { return NumberText::toInt(node.text().get()); }
int32_t toInt(pugi::xml_attribute attribute) { return NumberText::toInt(attribute.value()); }

// One diagnostic line per table and document.
void reportMissing(std::string_view table, std::string_view what) {
    // The second member is true only when the name is new to the set, so later calls for the same
    // table stay quiet.
    if (state().reported.emplace(table).second) {
        ConfigNotice::trace("gameconfig中没有" + std::string(what) + "的配置,请检查");
    }
}

// The `vip` child of a VIP-indexed table at a level, the last one from beyond
// the table on; none when the table has no `vip` children.
pugi::xml_node vipRow(std::string_view table, int32_t vipLevel) {
    pugi::xml_node last;
    int32_t position = 0;
    for (pugi::xml_node row : child(root(), table).children("vip")) {
        // Level 0 is the first row and a negative level counts as 0. With three rows, level 1
        // gives the second, while level 7 runs off the end and gets the third.
        if (position++ == std::max(vipLevel, 0)) return row;
        last = row;
    }
    if (!last) reportMissing(table, table);
    return last;
}

// A ","-list of a text as numbers.
std::vector<int32_t> numbers(std::string_view text) {
    std::vector<int32_t> list;
    for (const std::string& entry : StringTool::split(text, ",")) list.push_back(NumberText::toInt(entry));
    return list;
}

// A top-level ","-list of numbers; empty when the element is missing or empty.
std::vector<int32_t> numberList(const char* element) {
    // The view points into the document that the state keeps, so it stays valid after the
    // temporary node is gone.
    const std::string_view text = root().child(element).text().get();
    // Splitting an empty text would give the list {0} instead of an empty one.
    return text.empty() ? std::vector<int32_t>{} : numbers(text);
}

int32_t entryAt(const std::vector<int32_t>& list, int64_t position) {
    // The position is signed so that a negative one can be recognised and answered with 0, like
    // one past the end.
    return position >= 0 && position < static_cast<int64_t>(list.size()) ? list[static_cast<size_t>(position)] : 0;
}

std::array<int32_t, 2> seatData(std::string_view table, int32_t vipLevel) {
    const pugi::xml_node row = vipRow(table, vipLevel);
    if (!row) return {0, 0};
    // The order is fixed: first the row's nextVip attribute, then the number in the row's own
    // text.
    return {toInt(row.attribute("nextVip")), toInt(row)};
}

// "a,b" as an inclusive range; a single number is a range of one.
bool inRange(std::string_view range, int64_t value) {
    const std::vector<int32_t> bounds = numbers(range);
    // There is at least one bound, since even an empty text splits into one piece. "3,5" holds 3,
    // 4 and 5, and "4" holds only 4.
    const int64_t low = bounds[0];
    const int64_t high = bounds.size() > 1 ? bounds[1] : bounds[0];
    return value >= low && value <= high;
}

// The first `vip` of the physical power table whose level range holds the level.
pugi::xml_node powerRow(int32_t vipLevel) {
    const pugi::xml_node table = root().child("physicalPowerConfig");
    if (!table.child("vip")) {
        if (state().reported.emplace("physicalPowerConfig").second) {
            ConfigNotice::trace("gameconfig中没有体力相关的配置,请检查");
        }
        return {};
    }
    for (pugi::xml_node row : table.children("vip")) {
        if (inRange(row.attribute("level").value(), vipLevel)) return row;
    }
    // A level outside the ranges gives an empty node without a notice, unlike vipRow, which falls
    // back on the last row.
    return {};
}
}  // namespace

const pugi::xml_document* GameConfigUtild::xml() { return state().settings.document(); }

void GameConfigUtild::parseXmlToObject() {
    GameConfigState& s = state();
    // Set before reading, so parseOnce does not start again even when the document yields no
    // groups. A direct call always rebuilds them.
    s.grouped = true;
    s.valueHash.clear();
    for (pugi::xml_node group : root().children("config")) {
        const pugi::xml_attribute id = group.attribute("id");
        if (!id) continue;
        auto& keys = s.valueHash[id.value()];
        // A later group with the same id replaces the earlier one as a whole; their keys are not
        // merged.
        keys.clear();
        for (pugi::xml_node key : group.children()) {
            // Comments and loose text between the elements are skipped, and a key repeated within
            // the group keeps its last text.
            if (key.type() == pugi::node_element) keys[key.name()] = key.text().get();
        }
    }
}

void gamesettings::parseOnce() {
    if (!state().grouped) GameConfigUtild::parseXmlToObject();
}

const GameConfigUtild::GroupTable& GameConfigUtild::valueHash() {
    DataLoaderTool::initXml();
    return state().valueHash;
}

std::optional<std::string> GameConfigUtild::getValue(std::string_view group, std::string_view key) {
    const GroupTable& groups = valueHash();
    const auto found = groups.find(std::string(group));
    if (found == groups.end()) return std::nullopt;
    const auto value = found->second.find(std::string(key));
    // A key whose element has no text is still found and gives an empty string; only a missing
    // group or key gives nullopt.
    if (value == found->second.end()) return std::nullopt;
    return value->second;
}

int32_t GameConfigUtild::number(std::string_view element) { return toInt(child(root(), element)); }

std::string GameConfigUtild::text(std::string_view element) { return child(root(), element).text().get(); }

std::string GameConfigUtild::message(std::string_view element) {
    return StringTool::convertToHTML(child(root(), element).text().get());
}

int32_t GameConfigUtild::childNumber(std::string_view element, std::string_view name) {
    return toInt(child(child(root(), element), name));
}

std::string GameConfigUtild::childText(std::string_view element, std::string_view name) {
    return child(child(root(), element), name).text().get();
}

int32_t GameConfigUtild::kept(std::string_view element) {
    auto& kept = state().kept;
    const std::string key(element);
    // Values from 0 up are read once. A negative one is stored too, but fails this test and is
    // read again at the next call.
    if (auto found = kept.find(key); found != kept.end() && found->second >= 0) return found->second;
    const int32_t value = number(element);
    kept[key] = value;
    return value;
}

const std::vector<std::string>& GameConfigUtild::gateList(std::string_view element) {
    auto& lists = state().gateLists;
    const std::string key(element);
    if (auto found = lists.find(key); found != lists.end()) return found->second;
    // References to unordered_map elements survive rehashing, so a list handed out earlier stays
    // valid when others are added.
    return lists.emplace(key, StringTool::split(text(element), ",")).first->second;
}

std::array<int32_t, 2> GameConfigUtild::clearMineCDCost() {
    const std::vector<int32_t> parts = numbers(text("clearMineCDCost"));
    return {entryAt(parts, 0), entryAt(parts, 1)};
}

std::vector<std::array<int32_t, 2>> GameConfigUtild::downloadReward() {
    std::vector<std::array<int32_t, 2>> entries;
    const std::string list = text("downloadReward");
    // An empty text would otherwise split into one piece and give the entry {0, 0}.
    if (list.empty()) return entries;
    for (const std::string& entry : StringTool::split(list, ",")) {
        const auto parts = StringTool::split(entry, ":");
        // "5:100" gives {5, 100}, and "5" alone gives {5, 0}.
        entries.push_back({NumberText::toInt(parts[0]), parts.size() > 1 ? NumberText::toInt(parts[1]) : 0});
    }
    return entries;
}

int32_t GameConfigUtild::getOfflineNum(int32_t vipLevel) {
    const std::vector<int32_t> levels = numberList("offlineExpLv");
    // Counts the thresholds already reached: with "1,3,5", level 4 gives 2.
    return static_cast<int32_t>(
        std::count_if(levels.begin(), levels.end(), [&](int32_t level) { return level <= vipLevel; }));
}

int32_t GameConfigUtild::getOfflineNextBtnLv(int32_t vipLevel) {
    const std::vector<int32_t> levels = numberList("offlineExpLv");
    for (size_t i = 0; i + 1 < levels.size(); ++i) {
        // With "1,3,5", level 4 lies between 3 and 5 and gives 5. Levels below the first
        // threshold, or from the last one on, give 0.
        if (levels[i] <= vipLevel && vipLevel < levels[i + 1]) return levels[i + 1];
    }
    return 0;
}

int32_t GameConfigUtild::getOfflineExpHour(int32_t vipLevel) {
    const int32_t level = std::max(vipLevel, 1);
    // The list starts with level 1 at position 0. Level 0 shares that entry, and a level past the
    // end gives 0.
    return entryAt(numberList("offlineExpHour"), level - 1);
}

int32_t GameConfigUtild::getOfflineExpNextHour(int32_t vipLevel) {
    const int32_t level = std::max(vipLevel, 1);
    const std::vector<int32_t> hours = numberList("offlineExpHour");
    const int32_t current = entryAt(hours, level - 1);
    // Position p belongs to level p + 1, so the search starts at the level after the current one.
    // With "2,2,4,8" and level 1 it skips the equal 2 and stops at the 4, returning level 3 and
    // not the hours.
    for (size_t p = static_cast<size_t>(level); p < hours.size(); ++p) {
        if (hours[p] > current) return static_cast<int32_t>(p + 1);
    }
    return 0;
}

int32_t GameConfigUtild::getGrenadeMineBuyTime(int32_t vipLevel) {
    // Level 0 gets no purchases here, whereas the offline hours treat it as level 1.
    if (vipLevel <= 0) return 0;
    return entryAt(numberList("mineBuyCount"), vipLevel - 1);
}

int32_t GameConfigUtild::getTalentBuyTime(int32_t vipLevel) {
    const std::string_view costs = vipRow("talentConfig", vipLevel).text().get();
    // The number of listed prices is the number of purchases: "10,20,50" allows three.
    return costs.empty() ? 0 : static_cast<int32_t>(StringTool::split(costs, ",").size());
}

int32_t GameConfigUtild::getTalentCost(int32_t vipLevel, int32_t purchasesMade) {
    const std::string_view costs = vipRow("talentConfig", vipLevel).text().get();
    // The count of purchases made is the position of the next price. With "10,20,50", one purchase
    // made gives 20, and three made give 0.
    return costs.empty() ? 0 : entryAt(numbers(costs), purchasesMade);
}

int32_t GameConfigUtild::getLifeIslandCost(int32_t vipLevel, int32_t paidEntriesLeft) {
    const pugi::xml_node row = vipRow("lifeIslandConfig", vipLevel);
    if (!row) return 0;
    const std::vector<int32_t> costs = numbers(row.text().get());
    // The position is the number of paid entries already used. With a total of 5 and the costs
    // "10,20,30", 4 left gives position 1 and so 20, while 1 left gives position 4, which the
    // clamp brings back to the last price, 30.
    const int64_t position = static_cast<int64_t>(toInt(row.attribute("total"))) - paidEntriesLeft;
    return costs[static_cast<size_t>(std::clamp<int64_t>(position, 0, static_cast<int64_t>(costs.size()) - 1))];
}

int32_t GameConfigUtild::getLifeIslandCount(int32_t vipLevel) {
    return toInt(vipRow("lifeIslandCountConfig", vipLevel));
}

int32_t GameConfigUtild::getChallengeCount(int32_t vipLevel) { return toInt(vipRow("challengeCountConfig", vipLevel)); }

int32_t GameConfigUtild::getTrainFlyOverCount(int32_t vipLevel) {
    return toInt(vipRow("trainFlyOverConfig", vipLevel));
}

std::array<int32_t, 2> GameConfigUtild::getTeamBuyCellData(int32_t vipLevel) {
    return seatData("teamBuyCellConfig", vipLevel);
}

std::array<int32_t, 2> GameConfigUtild::getTrainBuyCellData(int32_t vipLevel) {
    return seatData("trainBuyCellConfig", vipLevel);
}

std::array<int32_t, 2> GameConfigUtild::getTrainCellQualityData(int32_t vipLevel) {
    return seatData("trainCellQualityConfig", vipLevel);
}

int32_t GameConfigUtild::getPhysicalPowerCost(int32_t vipLevel, int32_t purchasesMade) {
    // This call sends the notice for a missing table and ends early when no range holds the level.
    // The loop then tries each row that fits the level, not just the first.
    if (!powerRow(vipLevel)) return 0;
    // The ranges are compared with the number of the coming purchase, so after 2 purchases the
    // range "3,5" applies. The 64-bit sum cannot overflow.
    const int64_t purchase = static_cast<int64_t>(purchasesMade) + 1;
    for (pugi::xml_node row : root().child("physicalPowerConfig").children("vip")) {
        if (!inRange(row.attribute("level").value(), vipLevel)) continue;
        for (pugi::xml_node time : row.children("time")) {
            if (inRange(time.attribute("value").value(), purchase)) return toInt(time.attribute("needCash"));
        }
    }
    return 0;
}

int32_t GameConfigUtild::getPhysicalPowerValue(int32_t vipLevel) {
    // With no matching row the attribute is empty too, and the result is 0.
    return toInt(powerRow(vipLevel).attribute("addPowerPerBuy"));
}

int32_t GameConfigUtild::getPhysicalPowerBuyTime(int32_t vipLevel) {
    pugi::xml_node last;
    // The last range in document order decides, and its upper bound is the purchase limit: "1,2"
    // followed by "3,5" gives 5.
    for (pugi::xml_node time : powerRow(vipLevel).children("time")) last = time;
    return last ? entryAt(numbers(last.attribute("value").value()), 1) : 0;
}

MagicVOPtr GameConfigUtild::getMagicVO(int32_t id) {
    for (pugi::xml_node magic : root().child("crossfire").children("magic")) {
        const auto magicId = NumberText::parse(magic.attribute("id").value());
        // An id that does not parse is skipped; with toInt an empty one would pass for id 0.
        if (!magicId || *magicId != id) continue;
        auto vo = std::make_shared<MagicVO>();
        vo->type = id;
        vo->buffID = toInt(magic.attribute("buffID"));
        vo->desc = magic.attribute("desc").value();
        vo->tip1 = magic.attribute("tip1").value();
        vo->tip2 = magic.attribute("tip2").value();
        return vo;
    }
    return nullptr;
}

std::vector<std::vector<BibleItemVO>> GameConfigUtild::getWarBibleList() {
    std::vector<std::vector<BibleItemVO>> tabs;
    for (pugi::xml_node bible : root().child("warbible").children("bible")) {
        // The tab is added before its items are read, so a `bible` without items still takes its
        // place as an empty tab.
        auto& rows = tabs.emplace_back();
        for (pugi::xml_node item : bible.children("item")) {
            BibleItemVO& row = rows.emplace_back();
            row.link = item.attribute("link").value();
            row.type = toInt(item.attribute("type"));
            row.star = toInt(item.attribute("star"));
            row.name = item.attribute("name").value();
        }
    }
    return tabs;
}

std::vector<GameConfigUtild::ActivityConfig> GameConfigUtild::getActivityConfig() {
    std::vector<ActivityConfig> tabs;
    for (pugi::xml_node item : root().child("activity").children("item")) {
        // Each item gives a tab even when child elements are missing; their texts are then empty.
        ActivityConfig& tab = tabs.emplace_back();
        tab.id = toInt(item.attribute("id"));
        tab.openTime = item.child("openTime").text().get();
        tab.desc = item.child("desc").text().get();
        tab.award = item.child("award").text().get();
    }
    return tabs;
}
