#pragma once
// The mail board ("ReadEmailMediator", GameConst::READ_EMAIL_CONST, skin
// "readEmailSkin" of "emailSwf", full-screen frame without its border,
// title client text 115, help text 123): three list tabs (all mail 105,
// system mail 106, mail from players 107) over one list of four rows a page
// and a reading pane, and a fourth tab (100) with the write form.
//
// Skin children: "readEmail_mc" (the read view: the rows "email0" to
// "email3", the pane's "nameText", "senderText" and "contentText", the
// buttons "reSendButton" 101, "delSelectButton" 102, "delAllButton" 103 and
// "pickButton" 104, the tick box "selectedAllCheckBox" 121, "noBgSp",
// "appendSp" and "pageBar") and "sendEmail_mc" (the write view, handed to
// SendEmailMediator).
//
// The board reads the store's lists in place (tab 0 allEmails, 1
// sysEmails, 2 plaEmails; the write tab keeps the list it had), so what the
// replies change shows at the next redraw. A tap on a row opens its mail:
// the pane shows a body it holds at once, else "MAIL_READ_S" asks for it
// and the pane keeps its content until the body arrives. The delete
// button sends the ticked mails of the chosen list ("MAIL_DELETE_S", no
// question; disabled while none is ticked); the delete-read button asks
// (client text 110, 111 or 112 by tab) and sends the read mails of the
// list; take sends "MAIL_FETCH_ATTACHMENT_S"; reply (a player's mail only)
// opens the write tab and sends "SEND_EMAIL_INIT" with the sender. Links of
// the content ("event:" anchors) open their text as a web address; an empty
// one does nothing.
//
// Titles and senders are plain texts: the rows show them as typed and the
// pane escapes the title where it adds its green kind. The content is the
// body's rich text as the server sends it.
//
// "READ_EMAIL_INIT" chooses tab 0 and "SEND_EMAIL_INIT" tab 3; the tab bar
// ignores the tab already chosen, so a reopening on tab 0 keeps the page.
// The tab, page, ticks, pane and highlight last for the run.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "VO/email/EmailVo.h"
#include "rt/core/EventDispatcher.h"

class AppendComponent;
class CheckBox;
class EmailInfoCell;
class HPageBar;
namespace rt {
class TextField;
}

class ReadEmailMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "ReadEmailMediator";
    static constexpr const char* LIBRARY = "emailSwf";
    static constexpr int PER_PAGE = 4;
    static constexpr int WRITE_TAB = 3;
    static constexpr uint32_t TITLE = 115, HELP = 123;
    static constexpr uint32_t TAB_ALL = 105, TAB_SYSTEM = 106, TAB_PLAYER = 107, TAB_WRITE = 100;
    static constexpr uint32_t TEXT_REPLY = 101, TEXT_DELETE = 102, TEXT_DELETE_READ = 103, TEXT_TAKE = 104;
    static constexpr uint32_t TEXT_SELECT_ALL = 121;
    static constexpr uint32_t ASK_DELETE_READ = 110;  // + the tab (110, 111, 112)
    static constexpr const char* KIND_COLOUR = "#00ff00";

    explicit ReadEmailMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~ReadEmailMediator() override;

    // ---- what the replies call
    const EmailVoPtr& currentRead() const { return currentRead_; }
    // Shows the mail in the pane and redraws its row.
    void readByEmail(const EmailVoPtr& mail);
    // The last page of the chosen list (ceil(n / 4), at least 1); a current
    // page beyond it moves there.
    void setMaxPage();
    // Fills the four rows from the current page, sets the highlights and
    // the delete button's state.
    void setPageEmail();
    // Empties the pane.
    void clear();
    // Redraws the row that shows a mail of that id, if any.
    void updataCell(const EmailVoPtr& mail);

    // ---- the state, for the screens' tests
    int tab() const { return tab_; }
    int listTab() const { return listTab_; }
    // The chosen list (empty without the store).
    const std::vector<EmailVoPtr>& chosen() const;
    int page() const;
    int maxPage() const;
    const std::array<std::shared_ptr<EmailInfoCell>, PER_PAGE>& rows() const { return rows_; }
    const std::shared_ptr<rt::DisplayObject>& readView() const { return readView_; }
    const std::shared_ptr<rt::DisplayObject>& sendView() const { return sendView_; }
    std::shared_ptr<rt::DisplayObject> part(const std::string& name) const;
    std::shared_ptr<rt::TextField> field(const std::string& name) const;
    CheckBox* selectAll() const { return selectAll_.get(); }
    AppendComponent* appendRow() const { return appendRow_.get(); }
    HPageBar* pageBar() const { return pageBar_.get(); }
    // The html the pane's title shows for a mail.
    static std::string titleHtml(const EmailVo& mail);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    void initBoardUI() override;
    void tabBarSelectHandler(rt::Event& e) override;

private:
    void chooseTab(int tab);
    void open(const EmailVoPtr& mail);
    void setHighlights();
    void updateDeleteButton();
    void updateSelectAll();
    void selectAllChanged();
    void deleteTicked();
    void deleteRead();
    void take();
    void reply();
    void link(const std::string& text);

    int tab_ = 0;
    int listTab_ = 0;
    EmailVoPtr currentRead_;
    std::shared_ptr<rt::DisplayObject> readView_, sendView_;
    std::shared_ptr<rt::DisplayObject> replyBtn_, deleteBtn_, deleteReadBtn_, takeBtn_, noBg_;
    std::shared_ptr<rt::TextField> nameText_, senderText_, contentText_;
    std::array<std::shared_ptr<EmailInfoCell>, PER_PAGE> rows_;
    std::unique_ptr<CheckBox> selectAll_;
    std::unique_ptr<AppendComponent> appendRow_;
    std::unique_ptr<HPageBar> pageBar_;
    rt::ListenerScope listeners_;
};
