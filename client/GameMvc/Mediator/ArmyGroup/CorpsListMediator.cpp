/*
 * Shows a page of corps in a fixed set of reused rows, with links to join a corps or withdraw the
 * application. init() builds the rows hidden and asks for the list, and show() asks again. The
 * answer comes back as a notification and is drawn by drawPage(). Page and search changes only
 * send events; the rows change when the next page arrives. joinHtml() writes the link text that
 * joinLink() later takes apart, so the two must agree on its form.
 */
#include "GameMvc/Mediator/ArmyGroup/CorpsListMediator.h"

#include "GameLogic/Event/CorpsListOperation.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Corps.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "VO/Corps/ArmyGroupVo.h"
#include "rt/core/Trace.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/comm/BoardKit.h"
#include "view/comm/HPageBar.h"
#include "view/layout/ListView.h"

CorpsListMediator::CorpsListMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ComponentBaseMediator(std::move(name), std::move(view)) {}

CorpsListMediator::~CorpsListMediator() = default;

// Builds the link for one row: the digit tells what a click will do, and the corps name follows
// the underscore. For "Wolf" without an application the link carries "1_Wolf" in green; once
// applied for it is "2_Wolf" in red with the withdraw text.
std::string CorpsListMediator::joinHtml(const std::string& corpsName, bool applied) {
    const std::string value = std::string(applied ? "2_" : "1_") + StringTool::escapeHtml(corpsName);
    const std::string colour = applied ? "#ff0000" : "#00ff00";
    return "<font color='" + colour + "'><a href='event:" + value + "'><u>" +
           ClientText::get(applied ? TEXT_WITHDRAW : TEXT_JOIN) + "</u></a></font>";
}

void CorpsListMediator::init(std::shared_ptr<rt::DisplayObject> view) {
    ComponentBaseMediator::init(std::move(view));
    auto* page = dynamic_cast<rt::DisplayObjectContainer*>(viewComponent().get());
    if (!page) return;
    const boardkit::Parts parts(page, NAME);
    nameLabel = parts.text("nameLabel");
    levelLabel = parts.text("levelLabel");
    tuanzhangLabel = parts.text("tuanzhangLabel");
    numLabel = parts.text("numLabel");
    if (nameLabel) nameLabel->setHtmlText(ClientText::get(TEXT_NAME));
    if (levelLabel) levelLabel->setHtmlText(ClientText::get(TEXT_LEVEL));
    if (tuanzhangLabel) tuanzhangLabel->setHtmlText(ClientText::get(TEXT_LEADER));
    if (numLabel) {
        numLabel->setHtmlText(ClientText::get(TEXT_COUNT));
        // The skin's own position is kept as the base for drawPage(), which moves this label to
        // and fro.
        numLabelX_ = numLabel->x();
    }
    createBtn = parts.child("createBtn");
    if (createBtn) {
        ButtonTool::addLabel(*createBtn, ClientText::get(TEXT_CREATE));
        listeners_.listen(*createBtn, rt::MouseEvent::CLICK,
                          [this](rt::Event&) { send(EventConst::SHOW_UI, &GameConst::ARMYGROUP_CREATE_CONST); });
    }
    column_ = rt::make<ListView>(600, 200, ROW_GAP, ListView::V);
    column_->setPosition(ROWS_X, ROWS_Y);
    page->addChild(column_);
    for (size_t i = 0; i < rows_.size(); ++i) {
        Row& row = rows_[i];
        row.clip = std::dynamic_pointer_cast<rt::MovieClip>(rt::createSkin(LIBRARY, ROW_CLASS));
        if (!row.clip) {
            rt::trace(NAME, ": no row class", ROW_CLASS);
            // A row without a clip keeps its place in the array with empty parts, and drawPage()
            // passes over it.
            continue;
        }
        row.clip->setName("row" + std::to_string(i));
        const rt::DisplayObjectContainer* c = row.clip.get();
        auto part = [&](const char* name) {
            return std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(c, name, ROW_CLASS));
        };
        row.nameText = part("nameText");
        row.juntuanzhangText = part("juntuanzhangText");
        row.renshuText = part("renshuText");
        row.dengjiText = part("dengjiText");
        row.joinText = part("joinText");
        // Kept for the same reason as the label's position: shifts are counted from here, so
        // drawing again does not add them up.
        if (row.renshuText) row.renshuX = row.renshuText->x();
        if (row.joinText)
            listeners_.listen(*row.joinText, rt::TextEvent::LINK, [this](rt::Event& e) {
                if (auto* link = e.as<rt::TextEvent>()) joinLink(link->text);
            });
        // Rows stay hidden until a page brings an entry for them.
        row.clip->setVisible(false);
        column_->addChild(row.clip);
    }
    if (auto bar = parts.as<rt::DisplayObjectContainer>("pageBar")) {
        pageBar_ = std::make_shared<HPageBar>(bar);
        listeners_.listen(*pageBar_, rt::Event::CHANGE, [this](rt::Event&) {
            // drawPage() sets the bar from the page it was given; a CHANGE raised by that must not
            // be taken for the player's choice and ask for yet another page.
            if (!drawing_)
                send(EventConst::ARMYGROUPPAGECHANGE_EVENT,
                     ArmyGroupPageChange{pageBar_->currentPage(), ArmyGroupPageChange::PAGE_BAR});
        });
    }
    if (auto search = parts.as<rt::DisplayObjectContainer>("serachView")) {
        searchText = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(search.get(), "label", NAME));
        if (searchText)
            listeners_.listen(*searchText, rt::Event::CHANGE,
                              [this](rt::Event&) { send(EventConst::ARMYGROUP_SEARCH, searchText->text()); });
    }
    if (createBtn) {
        auto info = rt::find<CorpsInfoProxy>();
        // Creating is offered only to a player without a corps; a missing proxy counts as having
        // none. Later changes come through ARMYGROUP_INFO_CHANGE.
        createBtn->setVisible(!info || !info->vo);
    }
    send(EventConst::ARMYGROUPLISTSHOWCMD_EVENT);
}

void CorpsListMediator::show() {
    ComponentBaseMediator::show();
    send(EventConst::ARMYGROUPLISTSHOWCMD_EVENT);
}

std::vector<std::string> CorpsListMediator::listNotificationInterests() const {
    return {std::string(EventConst::ARMYGROUPITEMSCHANGE_EVENT), std::string(EventConst::ARMYGROUP_INFO_CHANGE)};
}

void CorpsListMediator::handleNotification(const rt::Notification& note) {
    if (!hasComponent()) return;
    if (const auto* page = note.body(EventConst::ARMYGROUPITEMSCHANGE_EVENT)) drawPage(*page);
    else if (const bool* noCorps = note.body(EventConst::ARMYGROUP_INFO_CHANGE); noCorps && createBtn)
        createBtn->setVisible(*noCorps);
}

// Draws one page into the rows. A player without a corps sees the join links; for a member they
// are hidden and the count column moves by JOIN_SHIFT.
void CorpsListMediator::drawPage(const ArmyGroupPage& page) {
    if (!hasComponent()) return;
    if (pageBar_) {
        drawing_ = true;
        // A page count below 1 leaves the bar's numbers as they were.
        if (page.pages >= 1) {
            pageBar_->setMaxPage(page.pages);
            pageBar_->setCurrentPage(page.page);
        }
        drawing_ = false;
        // Hidden for exactly one page, when there is nothing to turn to.
        pageBar_->setVisible(page.pages != 1);
    }
    // The heading and the cells below it shift under the same condition and by the same amount,
    // which keeps the column in line.
    if (numLabel) numLabel->setX(page.noCorps ? numLabelX_ : numLabelX_ + JOIN_SHIFT);
    for (size_t i = 0; i < rows_.size(); ++i) {
        Row& row = rows_[i];
        if (!row.clip) continue;
        // Rows past the end of the page and null entries are hidden, since the clips still hold
        // the texts of the page before. With three items, rows 0 to 2 are filled and the rest
        // disappear.
        if (i >= page.items.size() || !page.items[i]) {
            row.clip->setVisible(false);
            continue;
        }
        const ArmyGroupListItemVo& entry = *page.items[i];
        row.clip->setVisible(true);
        // Frames 1 and 2 take turns from row to row, the first row having frame 1.
        row.clip->gotoAndStop(i % 2 == 0 ? 1 : 2);
        if (row.nameText) row.nameText->setText(entry.name);
        if (row.juntuanzhangText) row.juntuanzhangText->setText(entry.masterSergeant);
        if (row.renshuText) {
            row.renshuText->setText(std::to_string(entry.currentNum) + "/" + std::to_string(entry.maxNum));
            row.renshuText->setX(page.noCorps ? row.renshuX : row.renshuX + JOIN_SHIFT);
        }
        if (row.dengjiText) row.dengjiText->setText(std::to_string(entry.level));
        if (row.joinText) {
            row.joinText->setVisible(page.noCorps);
            // An operation of 1 marks a corps already applied to, so its link offers to withdraw.
            if (page.noCorps) row.joinText->setHtmlText(joinHtml(entry.name, entry.operation == 1));
        }
    }
}

// Takes a row's link apart at the first underscore, so a name may hold more of them: "1_a_b" asks
// to join "a_b". Links with no underscore, nothing before it, or anything but exactly "1" or "2"
// there send nothing; "12_a" is dropped.
void CorpsListMediator::joinLink(const std::string& link) {
    const auto cut = link.find('_');
    if (cut == std::string::npos || cut == 0) return;
    const std::string digit = link.substr(0, cut);
    if (digit != "1" && digit != "2") return;
    CorpsListOperation op;
    op.operation = digit == "1" ? CorpsListOperation::JOIN : CorpsListOperation::WITHDRAW;
    op.name = link.substr(cut + 1);
    send(PacketConst::CORPS_LIST_OPERATION_S, op);
}
