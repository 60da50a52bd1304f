/*
 * Puts the mount pages behind one tab bar and decides which tab an opener gets to see. initBoardUI
 * prepares the board and sets built_; tab requests then arrive as notifications and go through
 * selectTab. The proxy's current mount record decides whether a request reaches the bar at once or
 * waits in tempIndex.
 */
#include "GameMvc/Mediator/mount/MountManagerMediator.h"

#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/mount/MountChipMediator.h"
#include "GameMvc/Mediator/mount/MountInfoMediator.h"
#include "GameMvc/Mediator/mount/MountTransfromMediator.h"
#include "GameMvc/Mediator/mount/MountupgradeMediator.h"
#include "GameMvc/Proxy/Mount/MountProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "rt/display/MovieClip.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/Tab/TabBar.h"

MountManagerMediator::MountManagerMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ComponenetManagerMediator(std::move(name), std::move(view)) {}

// Without a view container nothing is set up and built_ keeps its value, so a board never built
// goes on ignoring MOUNT_INFO_CHANGE.
void MountManagerMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(ClientText::get(TITLE));
    viewheight = int(board->height());
    helpIds.assign(HELP.begin(), HELP.end());
    setHelpID(HELP[0]);
    setChildNames(std::vector<std::string>(PAGES.begin(), PAGES.end()));
    initAutoShow = false;
    setMediatorNames(
        {page<MountInfoMediator>(MountInfoMediator::NAME), page<MountupgradeMediator>(MountupgradeMediator::NAME),
         page<MountTransfromMediator>(MountTransfromMediator::NAME), page<MountChipMediator>(MountChipMediator::NAME)});
    // Positions 1 and 2 follow the order of PAGES: the mount upgrade page and the weapon and
    // shield page. A page or clip that is missing is skipped.
    for (size_t i : {size_t(1), size_t(2)})
        if (auto* skin = i < childMcs_.size() ? dynamic_cast<rt::DisplayObjectContainer*>(childMcs_[i].get()) : nullptr)
            if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(skin->getChildByName("luckEffect"))) clip->stop();
    built_ = true;
    tabIsInitDispatchEvent = true;
    setTabStr(StringTool::split(ClientText::get(TAB_TITLES), ","));
    if (menuTabBar) {
        // With no TaskGuideProxy the guide test fails for every tab the loop reaches, so those
        // tabs are hidden.
        auto guide = rt::find<TaskGuideProxy>();
        for (size_t i = 0; i < OPEN_INDEX.size() && int(i) < menuTabBar->tabCount(); ++i)
            if (auto tab = menuTabBar->getBar(int(i))) tab->setVisible(guide && guide->hasOpen(OPEN_INDEX[i]));
        menuTabBar->layout();
    }
}

// Choosing the tab that is already showing does nothing, which spares its mediator a second
// showing.
void MountManagerMediator::showMediator(int index) {
    if (index >= 0 && size_t(index) < mediators_.size() && currentMediator_ &&
        mediators_[size_t(index)] == currentMediator_ && currentMediator_->shown())
        return;
    ComponenetManagerMediator::showMediator(index);
}

void MountManagerMediator::selectTab(int32_t index) {
    auto mount = rt::find<MountProxy>();
    if (mount && mount->currentMountVo && menuTabBar) menuTabBar->selectItemByIndex(index);
    else tempIndex = index;
}

void MountManagerMediator::unInit() {
    ComponenetManagerMediator::unInit();
    send(EventConst::CHIP_LOCK_CANCEL);
}

std::vector<std::string> MountManagerMediator::listNotificationInterests() const {
    return {std::string(EventConst::MOUNT_TABBAR_SELECTEDINDEX), std::string(EventConst::MOUNT_INFO_CHANGE)};
}

void MountManagerMediator::handleNotification(const rt::Notification& note) {
    // A tempIndex of -1 means no request was kept, and the first tab is selected.
    if (const auto* index = note.body(EventConst::MOUNT_TABBAR_SELECTEDINDEX)) selectTab(*index);
    else if (note.is(EventConst::MOUNT_INFO_CHANGE) && built_ && menuTabBar)
        menuTabBar->selectItemByIndex(tempIndex < 0 ? 0 : tempIndex);
}

GAME_MEDIATOR(MountManagerMediator)
