/*
 * Shows another player's generals by reusing the base class's list and detail and overriding the
 * parts that differ. The incoming list is kept in gvos, and its first entry supplies both the name
 * and the server line and later decides whether the VIP badge may appear. The skin labels are
 * optional, so each is tested before it is written.
 */
#include "GameMvc/Mediator/General/PlayGeneralListInfoMediator.h"

#include "GameMvc/ClassFactories.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/ImageComponent.h"
#include "xmlUtils/InfoMobileXmlUtild.h"

PlayGeneralListInfoMediator::PlayGeneralListInfoMediator(const std::string& name,
                                                         std::shared_ptr<rt::DisplayObject> view)
    : GeneralListInfoBaseMediator(name, std::move(view)) {
    setBgType(BoardFrame::SmallWindow);
    bgWidth = WIDTH;
    mtype = 1;
    ctype = 0;
}

PlayGeneralListInfoMediator::~PlayGeneralListInfoMediator() = default;

void PlayGeneralListInfoMediator::initBoardUI() {
    initDetailUI();
    setTitle(InfoMobileXmlUtild::getClientInfo(TEXT_TITLE));
    mtype = 1;
    initEquipViews();
    if (auto* board = viewContainer()) {
        nameTextLabel = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(board, "nameTextLabel", NAME));
        serverNameText = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(board, "serverNameText", NAME));
    }
}

void PlayGeneralListInfoMediator::initItems(const std::vector<GeneralVOPtr>& generals, int32_t selectedId, bool force) {
    // An empty list gives null here, which clears both the name and the server name instead of
    // leaving those of the player viewed before.
    const GeneralVOPtr first = generals.empty() ? nullptr : generals.front();
    // The name comes from the server: shown as written, inside the bold tag.
    if (nameTextLabel)
        nameTextLabel->setHtmlText(first ? "<b>" + StringTool::escapeHtml(coreOf(*first).name) + "</b>" : "");
    // Stored before the base class fills the list, so that a badge update during that fill
    // compares with the new list and not the previous one.
    gvos = generals;
    GeneralListInfoBaseMediator::initItems(generals, selectedId, force);
    if (serverNameText) serverNameText->setText(first ? coreOf(*first).serverName : std::string());
}

void PlayGeneralListInfoMediator::setVipVisible() {
    auto badge = vipView();
    if (!badge) return;
    // Compares pointers, so the shown general must be the same object as the first list entry; an
    // equal copy would hide the badge.
    const bool own = !gvos.empty() && currentGvo && currentGvo == gvos.front();
    if (own && coreOf(*currentGvo).vipLevel > 0) showVipLevel(coreOf(*currentGvo).vipLevel);
    else badge->setVisible(false);
}

void PlayGeneralListInfoMediator::setGiftImgInfo(ImageComponent& picture) {
    picture.setMouseEnabled(false);
    picture.setMouseChildren(false);
}

void PlayGeneralListInfoMediator::changeItemTip(rt::MovieClip& cell, const GeneralVO& general) {
    ToolTip::register_(cell, cellTip(general, false));
}

GAME_MEDIATOR(PlayGeneralListInfoMediator)
