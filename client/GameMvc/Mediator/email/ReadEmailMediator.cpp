/*
 * Shows the player's mails in tabs and pages with one opened mail in a pane, and sends the read,
 * delete and attachment requests. A tab choice runs through chooseTab, which picks the list, sets
 * the page range and fills the rows through setPageEmail. The lists and their mail records belong
 * to EmailProxy; ticks are stored in those records, so rows, buttons and deletions all work from
 * the same flags. Opening a mail shows it at once if its contents are present, else it asks the
 * server, and readByEmail fills the pane. The last tab shows the form of SendEmailMediator.
 */
#include "GameMvc/Mediator/email/ReadEmailMediator.h"

#include <algorithm>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/GameEvent.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/email/SendEmailMediator.h"
#include "GameMvc/Proxy/email/EmailProxy.h"
#include "rt/core/Event.h"
#include "rt/platform/Platform.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/StringTool.h"
#include "view/Tab/TabBar.h"
#include "view/comm/BoardKit.h"
#include "view/comm/CheckBox.h"
#include "view/comm/HPageBar.h"
#include "view/email/AppendComponent.h"
#include "view/email/EmailInfoCell.h"

namespace {

// field() compares by index, so the order is fixed: title, sender, contents.
constexpr const char* PANE_FIELDS[] = {"nameText", "senderText", "contentText"};

// chosen() returns a reference, so the empty case needs a list that outlives the call; a temporary
// would leave the caller with a dangling reference.
const std::vector<EmailVoPtr>& noMails() {
    static const std::vector<EmailVoPtr> none;
    return none;
}

}  // namespace

ReadEmailMediator::ReadEmailMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(name, std::move(view)) {}

// Both are null if the board was never built or its skin lacks them.
ReadEmailMediator::~ReadEmailMediator() {
    if (selectAll_) selectAll_->destroy();
    if (pageBar_) pageBar_->destroy();
}

// The mail's name is escaped because it is placed inside HTML: a "<" in it would otherwise be read
// as the start of a tag.
std::string ReadEmailMediator::titleHtml(const EmailVo& mail) {
    return StringTool::escapeHtml(mail.name) + "<font color='" + KIND_COLOUR + "'>(" + EmailInfoCell::kindText(mail) +
           ")</font>";
}

// ---- building

void ReadEmailMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(boardkit::text(TITLE));
    setWindowBorderVisible(false);
    setHelpID(int(HELP));

    readView_ = boardkit::child(board, "readEmail_mc", NAME);
    sendView_ = boardkit::child(board, "sendEmail_mc", NAME);
    // The form's view lies inside this board's skin, so it is handed over here, before any tab can
    // ask the form to show itself.
    if (auto form = rt::find<SendEmailMediator>(); form && sendView_) form->setViewComponent(sendView_);
    auto* read = dynamic_cast<rt::DisplayObjectContainer*>(readView_.get());
    const boardkit::Parts parts(read, NAME);

    for (size_t r = 0; r < rows_.size(); ++r) {
        auto skin =
            std::dynamic_pointer_cast<rt::DisplayObjectContainer>(parts.child(("email" + std::to_string(r)).c_str()));
        rows_[r] = std::make_shared<EmailInfoCell>(skin);
        // A plain pointer is enough for the listener, as rows_ owns the row. The mail is read from
        // the row at the tap, so turning the page needs no new listeners.
        EmailInfoCell* row = rows_[r].get();
        listeners_.listen(*row, EmailInfoCell::OPEN, [this, row](rt::Event&) { open(row->data()); });
        listeners_.listen(*row, EmailInfoCell::TICK, [this](rt::Event&) { updateDeleteButton(); });
    }

    nameText_ = parts.text("nameText");
    senderText_ = parts.text("senderText");
    contentText_ = parts.text("contentText");
    if (contentText_)
        listeners_.listen(*contentText_, rt::TextEvent::LINK, [this](rt::Event& e) {
            if (const auto* tapped = e.as<rt::TextEvent>()) link(tapped->text);
        });

    // Pairs each member with its child name and label text. A part the skin lacks leaves its
    // member null, hence the checks before the click listeners below.
    const std::pair<std::shared_ptr<rt::DisplayObject>*, std::pair<const char*, uint32_t>> buttons[] = {
        {&replyBtn_, {"reSendButton", TEXT_REPLY}},
        {&deleteBtn_, {"delSelectButton", TEXT_DELETE}},
        {&deleteReadBtn_, {"delAllButton", TEXT_DELETE_READ}},
        {&takeBtn_, {"pickButton", TEXT_TAKE}}};
    for (const auto& [slot, what] : buttons) {
        *slot = parts.child(what.first);
        if (*slot) ButtonTool::addLabel(**slot, boardkit::text(what.second));
    }
    if (replyBtn_) listeners_.listen(*replyBtn_, rt::MouseEvent::CLICK, [this](rt::Event&) { reply(); });
    if (deleteBtn_) listeners_.listen(*deleteBtn_, rt::MouseEvent::CLICK, [this](rt::Event&) { deleteTicked(); });
    if (deleteReadBtn_) listeners_.listen(*deleteReadBtn_, rt::MouseEvent::CLICK, [this](rt::Event&) { deleteRead(); });
    if (takeBtn_) listeners_.listen(*takeBtn_, rt::MouseEvent::CLICK, [this](rt::Event&) { take(); });

    if (auto box = parts.child("selectedAllCheckBox")) {
        selectAll_ = std::make_unique<CheckBox>(box, true);
        selectAll_->setLabel(boardkit::text(TEXT_SELECT_ALL));
        listeners_.listen(*selectAll_, rt::Event::CHANGE, [this](rt::Event&) { selectAllChanged(); });
    }
    noBg_ = parts.child("noBgSp");
    appendRow_ = std::make_unique<AppendComponent>(parts.as<rt::DisplayObjectContainer>("appendSp"));
    if (auto bar = parts.as<rt::DisplayObjectContainer>("pageBar")) {
        pageBar_ = std::make_unique<HPageBar>(bar);
        listeners_.listen(*pageBar_, rt::Event::CHANGE, [this](rt::Event&) { setPageEmail(); });
    }

    // The first three tabs share one view and differ only in the list that chosen() returns; only
    // the writing tab swaps the view.
    menuTabBarInit(
        {boardkit::text(TAB_ALL), boardkit::text(TAB_SYSTEM), boardkit::text(TAB_PLAYER), boardkit::text(TAB_WRITE)},
        {readView_, readView_, readView_, sendView_});
    clear();
    // Comes last, since it fills the rows and sets the page bar, the delete button and the
    // select-all box created above.
    chooseTab(0);
}

// ---- tabs and pages

std::vector<std::string> ReadEmailMediator::listNotificationInterests() const {
    return {EventConst::READ_EMAIL_INIT, EventConst::SEND_EMAIL_INIT};
}

void ReadEmailMediator::handleNotification(const rt::Notification& note) {
    // Notifications can arrive before the board is built, when there is no tab bar to switch.
    if (!hasComponent() || !menuTabBar) return;
    if (note.is(EventConst::READ_EMAIL_INIT)) menuTabBar->selectItemByIndex(0);
    else if (note.body(EventConst::SEND_EMAIL_INIT)) menuTabBar->selectItemByIndex(WRITE_TAB);
}

void ReadEmailMediator::tabBarSelectHandler(rt::Event& e) {
    const auto* event = e.as<GameEvent>();
    // An event of another type, or one whose data is not an int, is ignored.
    if (const int* index = event ? std::any_cast<int>(&event->data) : nullptr) chooseTab(*index);
}

void ReadEmailMediator::chooseTab(int tab) {
    // An index out of range is pulled to the nearest tab: -1 becomes 0, and anything above
    // WRITE_TAB becomes WRITE_TAB.
    tab_ = std::clamp(tab, 0, WRITE_TAB);
    if (tab_ == WRITE_TAB) {
        if (auto form = rt::find<SendEmailMediator>()) form->show();
    } else {
        // Not changed by the writing tab, so chosen() still has a list while tab_ points at the
        // form.
        listTab_ = tab_;
    }
    // The order matters: the page range must fit the new list before the page is set, and
    // setPageEmail reads the current page to find its first mail.
    setMaxPage();
    if (pageBar_) pageBar_->setCurrentPage(1);
    setPageEmail();
    updateDeleteButton();
    updateSelectAll();
}

// Gives the proxy's own list, not a copy, so ticks set through it are kept, and the reference
// should not be held while the proxy may change its lists.
const std::vector<EmailVoPtr>& ReadEmailMediator::chosen() const {
    auto store = rt::find<EmailProxy>();
    if (!store) return noMails();
    if (listTab_ == 1) return store->sysEmails;
    if (listTab_ == 2) return store->plaEmails;
    return store->allEmails;
}

// Pages count from 1; without a page bar there is just page 1.
int ReadEmailMediator::page() const { return pageBar_ ? pageBar_->currentPage() : 1; }

int ReadEmailMediator::maxPage() const { return pageBar_ ? pageBar_->maxPage() : 1; }

void ReadEmailMediator::setMaxPage() {
    const size_t n = chosen().size();
    // Rounds up. If a page held 8 mails, 17 mails would give (17 + 7) / 8 = 3 pages and 16 would
    // give 2. An empty list gives 0, which is raised to 1 so that page 1 exists.
    const int pages = std::max(1, int((n + PER_PAGE - 1) / PER_PAGE));
    if (pageBar_) pageBar_->setMaxPage(pages);
}

// Rows past the end of the list get null and so lose their former mail. The page range is not
// worked out here: after the list's length changes, setMaxPage has to run first.
void ReadEmailMediator::setPageEmail() {
    const auto& list = chosen();
    // The lower bound keeps a page of 0 from becoming -1, which would turn into a huge index in
    // size_t.
    const size_t first = size_t(std::max(page() - 1, 0)) * PER_PAGE;
    for (size_t r = 0; r < rows_.size(); ++r)
        if (rows_[r]) rows_[r]->setData(first + r < list.size() ? list[first + r] : nullptr);
    setHighlights();
    // A ticked mail the server deleted leaves nothing ticked behind it.
    updateDeleteButton();
}

// Mails are compared by id, so the highlight holds even if the row has a different record object
// for the same mail. With nothing opened, every highlight is cleared.
void ReadEmailMediator::setHighlights() {
    for (const auto& row : rows_)
        if (row) row->setHighlight(currentRead_ && row->data() && row->data()->id == currentRead_->id);
}

// Hands the row its own data again to redraw it, and does nothing if the mail is not on the page
// shown.
void ReadEmailMediator::updataCell(const EmailVoPtr& mail) {
    if (!mail) return;
    for (const auto& row : rows_)
        if (row && row->data() && row->data()->id == mail->id) row->setData(row->data());
}

// ---- the pane

void ReadEmailMediator::open(const EmailVoPtr& mail) {
    if (!mail) return;
    // Set before the contents are there, so the highlight follows the tap at once instead of
    // waiting for the server.
    currentRead_ = mail;
    setHighlights();
    // A mail already loaded needs no request. For the other case nothing more happens here: the
    // pane changes when readByEmail is called with the mail.
    if (mail->isData) readByEmail(mail);
    else send(PacketConst::MAIL_READ_S, mail->id);
}

// Only a mail from a player can be answered, so the reply button is hidden for the rest. The take
// button and the noBgSp part are opposites: one shows with attachments, the other without.
void ReadEmailMediator::readByEmail(const EmailVoPtr& mail) {
    if (!mail || !hasComponent()) return;
    boardkit::setShown(replyBtn_, mail->fromPlayer());
    boardkit::setHtml(nameText_, titleHtml(*mail));
    if (senderText_) senderText_->setText(mail->sender);
    boardkit::setHtml(contentText_, mail->content);
    if (appendRow_) appendRow_->setData(mail->hasAppends ? &mail->appends : nullptr);
    boardkit::setShown(takeBtn_, mail->hasAppends);
    boardkit::setShown(noBg_, !mail->hasAppends);
    // Redraws the mail's row, whose look may depend on the record that has just been read.
    updataCell(mail);
}

// Empties the pane's texts and attachments only; currentRead_ and the rows are not touched.
void ReadEmailMediator::clear() {
    boardkit::setShown(replyBtn_, false);
    boardkit::setShown(takeBtn_, false);
    for (const auto& f : {nameText_, senderText_, contentText_})
        if (f) f->setText("");
    if (appendRow_) appendRow_->setData(nullptr);
}

void ReadEmailMediator::link(const std::string& text) {
    // Every link of a mail is a web address; the platform opens http and
    // https addresses only.
    if (!text.empty()) rt::Platform::get().openURL(text);
}

// ---- ticks and deletions

void ReadEmailMediator::updateDeleteButton() {
    // Looks through the whole list rather than the visible page, as deleteTicked does: a tick on
    // page 1 keeps the button working on page 3.
    const auto& list = chosen();
    const bool ticked = std::any_of(list.begin(), list.end(), [](const EmailVoPtr& m) { return m->selected; });
    if (deleteBtn_) ButtonTool::setBtnEnadled(*deleteBtn_, ticked);
}

void ReadEmailMediator::updateSelectAll() {
    if (!selectAll_) return;
    const auto& list = chosen();
    const bool all = std::all_of(list.begin(), list.end(), [](const EmailVoPtr& m) { return m->selected; });
    // all_of is true for an empty list, so without the second test the box would appear ticked
    // where there are no mails.
    selectAll_->setSelected(all && !list.empty());
}

void ReadEmailMediator::selectAllChanged() {
    const bool on = selectAll_ && selectAll_->selected();
    // Ticks or unticks the mails on every page of the current list; the rows show it only after
    // setPageEmail hands them their data again.
    for (const auto& mail : chosen()) mail->selected = on;
    setPageEmail();
    updateDeleteButton();
}

// Collects ticked mails from all pages of the current list. The list itself is not changed here,
// only the request is sent, and an empty selection sends nothing.
void ReadEmailMediator::deleteTicked() {
    std::vector<int32_t> ids;
    for (const auto& mail : chosen())
        if (mail->selected) ids.push_back(mail->id);
    if (!ids.empty()) send(PacketConst::MAIL_DELETE_S, ids);
}

void ReadEmailMediator::deleteRead() {
    if (chosen().empty()) return;
    // The question's text number is the base plus the list tab, so the three list tabs need three
    // consecutive client texts.
    boardkit::askYesNo(ASK_DELETE_READ + uint32_t(listTab_), [this] {
        // The ids are gathered when yes is pressed, not when the question opens, so the request
        // matches the list as it is at that moment.
        std::vector<int32_t> ids;
        for (const auto& mail : chosen())
            if (mail->isRead) ids.push_back(mail->id);
        if (!ids.empty()) send(PacketConst::MAIL_DELETE_S, ids);
    });
}

void ReadEmailMediator::take() {
    // Names the mail only, with no choice among its attachments; the pane stays as it is until it
    // is filled again.
    if (currentRead_) send(PacketConst::MAIL_FETCH_ATTACHMENT_S, currentRead_->id);
}

void ReadEmailMediator::reply() {
    if (!currentRead_) return;
    // Copied first, so the name does not depend on what the tab switch does to currentRead_.
    const std::string sender = currentRead_->sender;
    // The form is brought up before the sender's name is sent to it. handleNotification also
    // listens to that event and selects the same tab, which covers senders other than this method.
    if (menuTabBar) menuTabBar->selectItemByIndex(WRITE_TAB);
    send(EventConst::SEND_EMAIL_INIT, sender);
}

// ---- parts

std::shared_ptr<rt::DisplayObject> ReadEmailMediator::part(const std::string& name) const {
    // Goes by the skin's child names used in initBoardUI; null for a name not listed here and for
    // a part the skin lacks.
    if (name == "reSendButton") return replyBtn_;
    if (name == "delSelectButton") return deleteBtn_;
    if (name == "delAllButton") return deleteReadBtn_;
    if (name == "pickButton") return takeBtn_;
    if (name == "noBgSp") return noBg_;
    return nullptr;
}

std::shared_ptr<rt::TextField> ReadEmailMediator::field(const std::string& name) const {
    if (name == PANE_FIELDS[0]) return nameText_;
    if (name == PANE_FIELDS[1]) return senderText_;
    if (name == PANE_FIELDS[2]) return contentText_;
    return nullptr;
}

GAME_MEDIATOR(ReadEmailMediator)
