#pragma once
// "BACKPACK_PAGE_ITEMS_GET" (page): the page becomes the bag's shown page
// and "CHANGE_BACKPACK_PAGE" hands the bag panel its twenty entries.
#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameMvc/Command/BodyCommand.h"

class GetBackPackPageItemsCmd : public NoteCommand<EventConst::BACKPACK_PAGE_ITEMS_GET> {
protected:
    void run(const int32_t& page) override;
};
