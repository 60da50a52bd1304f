/*
 * Turns search, paging and show notes into one page of corps entries for the list tab. The search
 * and paging commands change the mode or index in ArmyGroupListProxy and then send
 * ARMYGROUPLISTSHOWCMD_EVENT, which runs the show command. That command is where the page is
 * built, so the list and search modes share one way out.
 */
#include "GameMvc/Command/ArmyGroup/ArmyGroupListCommands.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/ArmyGroup/ArmyGroupListProxy.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"

std::string ArmyGroupSearchCmd::withoutFirstBlank(std::string text) {
    // Removes one blank, wherever it stands: " ab c" becomes "ab c", but "ab c" becomes "abc". Two
    // blanks leave one, which is not empty and is therefore searched for.
    if (const auto at = text.find(' '); at != std::string::npos) text.erase(at, 1);
    return text;
}

void ArmyGroupSearchCmd::run(const std::string& text) {
    auto list = rt::find<ArmyGroupListProxy>();
    if (!list) return;
    const std::string search = withoutFirstBlank(text);
    if (!search.empty()) {
        list->searchArmyGroupByName(search);
        send(EventConst::ARMYGROUPLISTSHOWCMD_EVENT);
    } else if (list->pageType == ArmyGroupListProxy::SEARCH) {
        list->pageType = ArmyGroupListProxy::LIST;
        send(EventConst::ARMYGROUPLISTSHOWCMD_EVENT);
    }
}

void ArmyGroupPageChangeCmd::run(const ArmyGroupPageChange& change) {
    if (change.kind != ArmyGroupPageChange::PAGE_BAR) return;
    auto list = rt::find<ArmyGroupListProxy>();
    if (!list) return;
    list->renewPages();
    if (list->pageType == ArmyGroupListProxy::LIST) list->setCurrentIndex(change.page);
    else list->setSearchIndex(change.page);
    send(EventConst::ARMYGROUPLISTSHOWCMD_EVENT);
}

void ArmyGroupListShowCmd::run() {
    auto list = rt::find<ArmyGroupListProxy>();
    if (!list) return;
    list->renewPages();
    ArmyGroupPage page;
    if (list->pageType == ArmyGroupListProxy::LIST) {
        // Setting the index to itself is no empty step: the setter holds it in range, so index 5
        // becomes 3 after the list shrank to three pages.
        if (list->maxPage >= 1) list->setCurrentIndex(list->currentIndex());
        page.items = list->currentItems();
        page.page = list->currentIndex();
        page.pages = list->maxPage;
    } else {
        if (list->searchMaxPage >= 1) list->setSearchIndex(list->searchIndex());
        page.items = list->currenSearchArmyGroupList();
        page.page = list->searchIndex();
        page.pages = list->searchMaxPage;
    }
    auto info = rt::find<CorpsInfoProxy>();
    // A missing proxy counts as having no corps.
    page.noCorps = !info || !info->vo;
    send(EventConst::ARMYGROUPITEMSCHANGE_EVENT, page);
}

GAME_COMMAND(ArmyGroupSearchCmd)
GAME_COMMAND(ArmyGroupPageChangeCmd)
GAME_COMMAND(ArmyGroupListShowCmd)
