/*
 * Prepares the client state that the welfare tests start from. SetUp attaches a fresh log for four
 * notifications, enter brings a player into the city with chosen features open, and badges reads
 * the log.
 */
#include "WelfareFixture.h"

#include "ClientFixture.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Shell.h"

namespace welfaretest {

void WelfareTest::SetUp() {
    hud::WireTest::SetUp();
    testsupport::registerLibrary("loginGiftSwf");
    notes = std::make_shared<hud::NoteLog>(
        std::vector<std::string>{EventConst::ACTIVITIE_MEDIATOR_TAB_EFFECT.name, EventConst::CHECK_GIFT_RECEIVE.name,
                                 EventConst::ACTIVITIE_MEDIATOR_CHANGE_TAB1_VISIBLE.name, EventConst::HIDE_UI.name},
        "WelfareNotes");
    rt::Facade::getInstance().registerMediator(notes);
}

void WelfareTest::enter(const std::set<int>& open) {
    showHud();
    enterGame(hud::openString(open));
    enterCity();
    // Reading the requests drops those sent on entry.
    requests();
}

std::vector<WelfareTabEffect> WelfareTest::badges() {
    std::vector<WelfareTabEffect> out;
    for (const auto* n : notes->named(EventConst::ACTIVITIE_MEDIATOR_TAB_EFFECT))
        if (const auto* body = n->body(EventConst::ACTIVITIE_MEDIATOR_TAB_EFFECT)) out.push_back(*body);
    // This empties the whole log, so counts of the other names restart too.
    notes->clear();
    return out;
}

}  // namespace welfaretest
