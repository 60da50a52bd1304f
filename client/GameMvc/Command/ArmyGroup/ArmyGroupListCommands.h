#pragma once
// The corps list tab's commands over ArmyGroupListProxy:
//   "ARMYGROUP_SEARCH" text: the text loses its first blank; a text left
//     searches the list and shows the page; an empty one while a search is
//     shown returns to the list and shows its page; otherwise nothing.
//   "ARMYGROUPPAGECHANGE_EVENT" [page, kind]: kind 1 sets the shown page of
//     the current mode and shows it; other kinds do nothing.
//   "ARMYGROUPLISTSHOWCMD_EVENT": the page of the current mode, its index
//     first held within 1 and the page count (when there is a page), goes to
//     the list tab ("ARMYGROUPITEMSCHANGE_EVENT" [entries, page, pages, no
//     corps]).
#include <string>

#include "GameLogic/Event/CorpsBodies.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameMvc/Command/BodyCommand.h"

class ArmyGroupSearchCmd : public NoteCommand<EventConst::ARMYGROUP_SEARCH> {
public:
    static std::string withoutFirstBlank(std::string text);

protected:
    void run(const std::string& text) override;
};

class ArmyGroupPageChangeCmd : public NoteCommand<EventConst::ARMYGROUPPAGECHANGE_EVENT> {
protected:
    void run(const ArmyGroupPageChange& change) override;
};

class ArmyGroupListShowCmd : public NoteCommand<EventConst::ARMYGROUPLISTSHOWCMD_EVENT> {
protected:
    void run() override;
};
