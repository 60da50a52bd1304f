/*
 * Expands a monster group row into general records ready for battle. The content column is split
 * into members, each member is created from its general id, and then its seat, visibility, group
 * and the caller's options are written onto the new record. Bad members are skipped one by one, so
 * the result can be shorter than the content.
 */
#include "xmlUtils/MasterGroupXmlUtild.h"

#include "VO/GeneralFight.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralTip.h"
#include "VO/GeneralVOPtr.h"
#include "tool/ConfigCache.h"
#include "tool/ConfigNotice.h"
#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "xmlUtils/GeneralXmlUtild.h"
#include "xmlUtils/KeyedTable.h"

namespace {
struct MasterGroupState {
    KeyedTable groups{"config/mastergroupcfg.txt"};
};
}  // namespace

std::vector<GeneralVOPtr> MasterGroupXmlUtild::getGroupByID(int32_t groupID, int32_t groupIndex, Options options) {
    std::vector<GeneralVOPtr> members;
    const TxtRow row = ConfigCache::state<MasterGroupState>().groups.find(static_cast<uint32_t>(groupID));
    if (!row) {
        ConfigNotice::missId(groupID, "的怪物组");
        return members;
    }
    // "general,seat;general,seat,hidden"
    for (const std::string& entry : StringTool::split(row.view("content"), ";")) {
        if (entry.empty()) continue;
        const auto parts = StringTool::split(entry, ",");
        // A member without a seat part gets 0, which the range check below then rejects.
        const int32_t seat = parts.size() > 1 ? NumberText::toInt(parts[1]) : 0;
        if (seat < 1 || seat > 9) {
            ConfigNotice::trace("config/mastergroupcfg.txt: group " + std::to_string(groupID) + " member \"" + entry +
                                "\" has no seat from 1 to 9; it is left out");
            continue;
        }
        GeneralVOPtr general = GeneralXmlUtild::createGeneralById(NumberText::toUint(parts[0]));
        if (!general) continue;
        // Seats are written 1 to 9 but stored from 0, so "12,3" puts general 12 on seatID 2.
        placeOf(*general).seatID = static_cast<uint32_t>(seat - 1);
        // The mere presence of a third part hides the member, whatever it says: "12,3,0" is hidden
        // too.
        placeOf(*general).visible = parts.size() < 3;
        placeOf(*general).indexOrder = options.indexOrder;
        fightOf(*general).isFight = options.isFight;
        placeOf(*general).groupID = groupID;
        placeOf(*general).groupIndex = groupIndex;
        fightOf(*general).forceValue = options.forceValue;
        members.push_back(std::move(general));
    }
    // The talk goes to the first member that was really built, which need not be the first one
    // written in content.
    if (!members.empty() && !row.view("mTalk").empty()) {
        tipOf(*members.front()).sceneTalk = StringTool::split(row.view("mTalk"), "|");
    }
    return members;
}
