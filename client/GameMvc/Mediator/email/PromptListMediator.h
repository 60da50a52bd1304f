#pragma once
// The prompt row of the HUD, registered as "EmailPromptMediator": three
// places just above the menu bar, 62 apart, for the HUD's VIP-trial and
// online-award buttons (first, when they show) and then the waiting items:
// a minimised or finished sweep, corps applications and unread mail (each
// while its count is above 0), then the server's requests in the order
// they came. Items that do not fit wait for a free place.
//
// The HUD creates the row's container (hidden, at (450, 330)) and hands it
// and its two buttons over before binding. Icons are the clip
// "promptItemSkin" of "mainUISwf": frame 1 mail, frame 2 a question or the
// corps applications, frame 3 the sweep with its done mark "tip". An icon
// is named by what it shows ("promptMail", "promptSweep", "promptCorps",
// "promptRequest"), so that scripts find it.
//
// A tap on a request takes it off the row and asks it in a masked alert;
// only yes answers: a question "CONFIRM_CONFIRM_S" [type, id, true] (type 4
// [4, id, true, 6] when its gate is a known gate, else nothing), a friend
// request "FRIEND_ADD_S". No sends nothing: the request has already left
// the row. The mail icon opens the mail reader and stays until the mail
// count falls to 0; the sweep icon opens the sweep board and goes; the
// corps icon opens the corps board's applications tab.
//
// From the first mail count on (sent shortly after entering) the row lays
// itself out again whenever either HUD button shows or hides.
//
// At most pendingLimit requests wait: a further one drops the oldest. A
// request's text is kept to textLimit bytes. Each bound passed says so in
// one diagnostic line.
#include <array>
#include <memory>
#include <vector>

#include "VO/ConfirmMsgVo.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Limits.h"
#include "rt/display/MovieClip.h"
#include "rt/mvc/Facade.h"
#include "view/main/ActivityItem.h"

class PromptListMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "EmailPromptMediator";
    static constexpr const char* ICON_CLASS = "promptItemSkin";
    static constexpr double STEP = 62;
    static inline rt::Limit pendingLimit{"prompt.maxPending", 20};
    static inline rt::Limit textLimit{"prompt.maxTextBytes", 2048};

    explicit PromptListMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~PromptListMediator() override;

    // Handed over by the HUD before binding; the row places them but does
    // not decide their visibility.
    ActivityItemPtr vipExpBtn;
    ActivityItemPtr onlineAwardBtn;
    int showCount = 3;

    // Binds the row's container (once).
    void setViewComponent(std::shared_ptr<rt::DisplayObject> view) override;

    // Appends a server request (type below 100), its text cut to the bound,
    // dropping the oldest waiting past the bound, and lays the row out.
    void addPrompt(const ConfirmMsgVoPtr& record);
    void updateList();
    // The listed mail icon, or null.
    std::shared_ptr<rt::MovieClip> email() const;
    // The record an icon of the row shows, or null.
    ConfirmMsgVoPtr recordOf(const rt::DisplayObject* icon) const;
    const std::vector<ConfirmMsgVoPtr>& pending() const { return pending_; }
    const std::array<std::shared_ptr<rt::MovieClip>, 3>& icons() const { return icons_; }

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

private:
    void tap(size_t icon);
    void ask(const ConfirmMsgVoPtr& record);
    void placeButtons();

    std::array<std::shared_ptr<rt::MovieClip>, 3> icons_;
    std::array<ConfirmMsgVoPtr, 3> shown_;
    ConfirmMsgVoPtr sweep_, mail_, corps_;
    std::vector<ConfirmMsgVoPtr> pending_;
    rt::LimitNotice pendingNotice_, textNotice_;
    bool buttonsPlaced_ = false;
    bool bound_ = false;
    rt::ListenerScope taps_;
    rt::ListenerScope buttonEvents_;
};
