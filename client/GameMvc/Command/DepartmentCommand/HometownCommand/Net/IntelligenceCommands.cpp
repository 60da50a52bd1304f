/*
 * Sends a book study request and applies the two replies about a general's books. The request
 * takes its mode and general from the tab, while the replies find the general by id through
 * rosterGeneral and change the books in that general's gear. The data is therefore updated even
 * when the tab is absent, and the tab is refreshed last.
 */
#include "GameMvc/Command/DepartmentCommand/HometownCommand/Net/IntelligenceCommands.h"

#include <vector>

#include "GameLogic/Event/RequestBodies.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/department/hometown/HometownIntelligenceMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralVOPtr.h"
#include "VO/IntelligenceVO.h"
#include "rt/core/Trace.h"

namespace {

// Null covers both a missing proxy and an unknown id, and the trace is already written when a
// caller sees it.
GeneralVOPtr rosterGeneral(int32_t id, const char* who) {
    auto generals = rt::find<GeneralInfosProxy>();
    GeneralVOPtr general = generals ? generals->getTeamGeneralById(id) : nullptr;
    if (!general) rt::trace(who, ": general", id, "is not in the roster; nothing changes");
    return general;
}

}  // namespace

void S_GeneralLearnAptitudebookCmd::run(const int32_t& bookId) {
    auto tab = rt::find<HometownIntelligenceMediator>();
    // A missing tab counts as an unticked box: the request still goes out, with mode 1.
    const int8_t mode = tab && tab->isCheckBoxSelected() ? 2 : 1;
    const int32_t generalId = tab && tab->general() ? coreOf(*tab->general()).id : 0;
    request(AptitudeBookStudy{mode, generalId, bookId});
}

void R_GeneralLearnAptitudebookCmd::read(RecvPacket& p) {
    const int32_t generalId = p.readInt();
    const int32_t bookId = p.readInt();
    const int32_t exp = p.readInt();
    const int32_t bookNum = p.readInt();
    GeneralVOPtr general = rosterGeneral(generalId, "R_GeneralLearnAptitudebookCmd");
    if (!general) return;
    gearOf(*general).bookNum = bookNum;
    // This will point to the general's own book, so the experience written below lands in the
    // roster's data and the tab receives that same object.
    IntelligenceVOPtr book;
    for (const auto& b : gearOf(*general).intelligences)
        if (b && b->id == bookId) {
            book = b;
            break;
        }
    if (!book) {
        rt::trace("R_GeneralLearnAptitudebookCmd: general", generalId, "has no book", bookId);
        return;
    }
    book->currentExp = exp;
    if (auto tab = rt::find<HometownIntelligenceMediator>(); tab && tab->hasComponent())
        tab->updataOneIntelligence(book);
}

void R_GeneralAptitudeBookAddCmd::read(RecvPacket& p) {
    const int32_t generalId = p.readInt();
    const int32_t count = p.readInt();
    std::vector<int32_t> ids;
    // A count past the body ends in a short read, which changes nothing.
    for (int32_t i = 0; i < count; ++i) ids.push_back(p.readInt());
    GeneralVOPtr general = rosterGeneral(generalId, "R_GeneralAptitudeBookAddCmd");
    if (!general) return;
    // An id without a matching book is passed over, and a repeated id sets the same flag again.
    // With ids 4 and 9 and books 9 and 12, only book 9 opens.
    for (int32_t id : ids)
        for (const auto& b : gearOf(*general).intelligences)
            if (b && b->id == id) {
                b->isActive = true;
                break;
            }
    auto tab = rt::find<HometownIntelligenceMediator>();
    // The comparison is by pointer, so the tab is refreshed when it holds the roster's own object.
    if (tab && tab->hasComponent() && tab->general() == general) tab->setGeneral(general);
}

GAME_COMMAND(S_GeneralLearnAptitudebookCmd)
GAME_COMMAND(R_GeneralLearnAptitudebookCmd)
GAME_COMMAND(R_GeneralAptitudeBookAddCmd)
