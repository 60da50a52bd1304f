/*
 * Turns rows of the room table into new RoomVO records. getRoomDataById is the single builder: it
 * unpacks the "x,y" columns, the flag, the npc list and up to four doors. getRoomsByGateId only
 * selects rows by gate and sends each row's id back through that builder, so both paths give
 * equally filled rooms. The table itself is shared through ConfigCache.
 */
#include "xmlUtils/GateRoomXmlUtild.h"

#include <algorithm>

#include "tool/IosTool.h"
#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "xmlUtils/CatalogueTable.h"
#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/ConfigEntries.h"
#include "xmlUtils/ConfigNotice.h"

namespace {
// Applied after scaling, so it limits scene pixels and not the column value: a y of 510 scales to
// 377 and is stored as 375, while 500 becomes 370 and stays.
constexpr int32_t LOWEST_DOOR_Y = 375;

struct GateRoomState {
    CatalogueTable rooms{"config/gateroomcfg.txt"};
};

CatalogueTable& rooms() { return ConfigCache::state<GateRoomState>().rooms; }

// "x,y" as two whole numbers; a missing piece is 0.
std::pair<int32_t, int32_t> pointOf(std::string_view text) {
    // The first piece is read without a size check, so split has to return at least one piece even
    // for an empty text. "120" gives {120, 0}.
    const auto parts = StringTool::split(text, ",");
    return {NumberText::toInt(parts[0]), parts.size() > 1 ? NumberText::toInt(parts[1]) : 0};
}

void addDoors(RoomVO& room, const TxtRow& row) {
    for (int32_t n = 1; n <= 4; ++n) {
        const std::string suffix = std::to_string(n);
        const int32_t type = row.integer("doorType" + suffix);
        // Skipped doors leave no gap in the list, but index keeps the column number: door types 1,
        // 0, 2, 0 give two doors with indexes 1 and 3. Use door->index, not the list position, to
        // tell which door it is.
        if (type <= 0) continue;
        const auto [x, y] = pointOf(row.view("doorPoint" + suffix));
        auto door = std::make_shared<DoorVO>();
        door->index = n;
        door->dType = type;
        door->x = ConfigEntries::scaled(x);
        door->y = std::min(ConfigEntries::scaled(y), LOWEST_DOOR_Y);
        room.doors.push_back(std::move(door));
    }
}
}  // namespace

RoomVOPtr GateRoomXmlUtild::getRoomDataById(int32_t id) {
    const TxtRow row = rooms().cached("id", id);
    if (!row) {
        ConfigNotice::missId(id, "的房间");
        return nullptr;
    }
    auto room = std::make_shared<RoomVO>();
    room->id = id;
    room->name = row.text("name");
    room->gateId = row.integer("gateId");
    room->rType = row.integer("rType");
    room->imgId = row.integer("imgId");
    room->musicUrl = row.text("bgMusic");
    const auto [mapX, mapY] = pointOf(row.view("mPoint"));
    room->mPoint = {static_cast<double>(mapX), static_cast<double>(mapY)};
    room->sourceFlag = row.integer("sourceFlag");
    room->falgType = row.integer("hasFlag");
    // Without a flag the texts and the point keep the values a new RoomVO has, whatever the
    // columns hold.
    if (room->falgType > 0) {
        room->flagDesc = StringTool::convertToHTML(row.view("flagDesc"));
        room->flagTip = StringTool::convertToHTML(row.view("flagTip"));
        const auto [flagX, flagY] = pointOf(row.view("flagPoint"));
        room->flagPoint = {flagX * IosTool::WEB_TO_MOBILE_SCALE, flagY * IosTool::WEB_TO_MOBILE_SCALE};
    }
    if (!row.view("npc").empty()) room->npcIds = ConfigEntries::wholeNumbers(row.view("npc"), ",");
    addDoors(*room, row);
    return room;
}

std::string GateRoomXmlUtild::getRoomNameById(int32_t id) {
    const TxtRow row = rooms().cached("id", id);
    return row ? row.text("name") : std::string();
}

std::vector<RoomVOPtr> GateRoomXmlUtild::getRoomsByGateId(int32_t gateId) {
    std::vector<RoomVOPtr> list;
    // Only the id is taken from the selected row; the lookup by that id supplies the data. A null
    // result is dropped, so the list holds no null entries.
    for (const TxtRow& row : rooms().all({{"gateId", gateId}})) {
        if (auto room = getRoomDataById(row.integer("id"))) list.push_back(std::move(room));
    }
    return list;
}
