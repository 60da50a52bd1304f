#include "tool/ConfigTool.h"

#include "tool/NumberText.h"
#include "tool/StringTool.h"

std::string ConfigPair::wantedText() const {
    return isNumber ? StringTool::realText(number) : std::string(text);
}

namespace {
template <class Pairs, class Visit>
void scan(const TxtTable& rows, const Pairs& pairs, Visit&& visit) {
    std::vector<int> slots;
    slots.reserve(pairs.size());
    for (const ConfigPair& pair : pairs) {
        const int slot = rows.slotOf(pair.column);
        if (slot < 0) return;  // a column the table lacks: every field is absent
        slots.push_back(slot);
    }
    for (TxtRow row : rows) {
        bool all = true;
        size_t i = 0;
        for (const ConfigPair& pair : pairs) {
            if (!ConfigTool::matches(row, slots[i++], pair)) {
                all = false;
                break;
            }
        }
        if (all && !visit(row)) return;
    }
}

template <class Pairs>
TxtRow firstMatch(const TxtTable& rows, const Pairs& pairs) {
    TxtRow found;
    scan(rows, pairs, [&](TxtRow row) {
        found = row;
        return false;
    });
    return found;
}

template <class Pairs>
std::vector<TxtRow> allMatches(const TxtTable& rows, const Pairs& pairs) {
    std::vector<TxtRow> found;
    scan(rows, pairs, [&](TxtRow row) {
        found.push_back(row);
        return true;
    });
    return found;
}
}  // namespace

bool ConfigTool::matches(const TxtRow& row, int slot, const ConfigPair& pair) {
    const auto value = row.table()->field(row.position(), slot);
    if (!value) return false;
    if (!pair.isNumber) return *value == pair.text;
    const auto number = NumberText::parse(*value);
    return number && *number == pair.number;
}

TxtRow ConfigTool::getOneVO(const TxtTable& rows, std::initializer_list<ConfigPair> pairs) {
    return firstMatch(rows, pairs);
}

TxtRow ConfigTool::getOneVO(const TxtTable& rows, const std::vector<ConfigPair>& pairs) {
    return firstMatch(rows, pairs);
}

std::vector<TxtRow> ConfigTool::getAllVO(const TxtTable& rows, std::initializer_list<ConfigPair> pairs) {
    return allMatches(rows, pairs);
}

std::vector<TxtRow> ConfigTool::getAllVO(const TxtTable& rows, const std::vector<ConfigPair>& pairs) {
    return allMatches(rows, pairs);
}

std::vector<TxtRow> ConfigTool::getAllItemVO(const TxtTable& rows) {
    std::vector<TxtRow> all;
    all.reserve(rows.size());
    for (TxtRow row : rows) all.push_back(row);
    return all;
}

TxtRow ConfigTool::getOneVoByIndex(const TxtTable& rows, const ConfigPair& pair, const TxtIndex& index) {
    const std::string wanted = pair.wantedText();
    const auto position = index.find(wanted);
    if (!position) return TxtRow();
    const TxtRow row = rows.row(*position);
    if (!row) return TxtRow();
    const auto value = row.get(pair.column);
    return value && *value == wanted ? row : TxtRow();
}
