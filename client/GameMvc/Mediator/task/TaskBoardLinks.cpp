/*
 * Turns the text of a tapped link into a notification or packet and decides which task buttons a
 * task offers. follow cuts the text with fields, reads the numeric parts with number and sends
 * through the shared Facade. buttonsFor is a rule over its arguments alone and sends nothing.
 * Nothing is remembered between calls.
 */
#include "GameMvc/Mediator/task/TaskBoardLinks.h"

#include <charconv>

#include "GameLogic/Event/TaskBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/packet_ops/Mall.h"
#include "GameLogic/GameConst/packet_ops/Story.h"
#include "GameMvc/Mediator/task/AssTaskMediator.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "xmlUtils/FieldXmlUtild.h"

namespace {

// Body of "HIDE_UI"; it has to stay equal to TaskBoardMediator::NAME, which is not included here.
constexpr const char* BOARD = "TaskBoardMediator";
constexpr const char* PREFIX = "event:";

}  // namespace

// The result holds at least one entry, because the tail after the last "and" is pushed even when
// it is empty; follow relies on this when it takes front(). The cut ignores word boundaries, so an
// "and" inside a word splits it too.
std::vector<std::string> TaskBoardLinks::fields(const std::string& link) {
    std::string text = link.rfind(PREFIX, 0) == 0 ? link.substr(std::string(PREFIX).size()) : link;
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find("and", from);
        if (at == std::string::npos) {
            out.push_back(text.substr(from));
            return out;
        }
        out.push_back(text.substr(from, at - from));
        from = at + 3;
    }
}

// The whole field must parse: "12x" stops at the x and gives 0, as do an empty field, a leading
// space or plus sign and a value beyond int32_t. "-5" reads as -5.
int32_t TaskBoardLinks::number(const std::vector<std::string>& f, size_t i) {
    if (i >= f.size()) return 0;
    const std::string& s = f[i];
    int32_t value = 0;
    const auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (err != std::errc() || end != s.data() + s.size()) return 0;
    return value;
}

void TaskBoardLinks::follow(const std::string& link, const TaskVOPtr& task) {
    auto& facade = rt::Facade::getInstance();
    facade.send(EventConst::HIDE_UI, std::string(BOARD));
    const auto f = fields(link);
    const std::string& kind = f.front();
    // The named kinds are compared as text before the switch, since number would turn each of them
    // into 0 and send them to the search.
    if (kind == "condition") {
        if (!task) return;
        const bool levelMet = TaskProxy::isLevel(*task);
        // The level is tested first, so a task that fails both needs gets only the level notice.
        const std::string notice =
            !levelMet ? StringTool::replace(ClientText::get(TEXT_LEVEL_NEED), "{x}", std::to_string(task->nLevel))
                      : StringTool::replace(ClientText::get(TEXT_GATE_NEED), "{x}",
                                            FieldXmlUtild::getNoteNameById(task->nGate));
        facade.send(EventConst::SYSTEM_MESSAGE_ADD, notice);
        return;
    }
    if (kind == "collect") {
        facade.send(EventConst::ADD_FAVORITE_EVENT);
        facade.send(PacketConst::ADD_TO_FAVORITES_S);
        return;
    }
    if (kind == "DIRECT_COMPLETE_TASK") {
        facade.send(EventConst::DIRECT_COMPLETE_TASK, DirectCompleteBody{number(f, 1), number(f, 2)});
        return;
    }
    // "1and205and31" matches no case and becomes a search with type 1, id 205, taskId 31 and
    // gateType 0, the missing fourth field.
    switch (number(f, 0)) {
    case 10: facade.send(EventConst::TASK_UPGRADE_QUITY, TaskKindBody{4, number(f, 1)}); return;
    case 12: facade.send(PacketConst::RAISE_ASSASSINATION_TASK_QUALITY_S, number(f, 1)); return;
    case 11: facade.send(PacketConst::TASK_CORPS_CHANGE_S, TaskKindBody{2, number(f, 1)}); return;
    case 13: facade.send(PacketConst::TASK_COMPLETE_S, number(f, 1)); return;
    case 3: AssTaskMediator::goAssassinateScene(number(f, 1)); return;
    default:
        facade.send(EventConst::TASK_SEARCH_FOR_START,
                    TaskSearchBody{number(f, 0), number(f, 1), number(f, 2), number(f, 3)});
    }
}

TaskBoardLinks::Buttons TaskBoardLinks::buttonsFor(int32_t tab, const TaskVO& task, int32_t vipLevel,
                                                   const VipNeeds& needs) {
    Buttons b;
    if (tab != 0) return b;
    const int32_t state = task.mState();
    if (task.type != 5 && task.type != 7) {
        b.giveUp =
            state != 2 && task.id != TaskProxy::MEET_MORVANE_TASK_ID && task.id != TaskProxy::COLLECT_GAME_TASK_ID;
        return b;
    }
    if (state == 2) {
        b.receive = true;
        return b;
    }
    // Types 5 and 7 have separate VIP needs for raising. A type 7 task of quality 4 at VIP 3 with
    // assassinationRise 3 shows the button; at quality 5 it does not. Finish now does not look at
    // the quality.
    const int32_t riseNeed = task.type == 5 ? needs.corpsRise : needs.assassinationRise;
    b.rise = task.quality() < 5 && vipLevel >= riseNeed;
    b.direct = task.type == 7 && vipLevel >= needs.assassinationDirect;
    return b;
}
