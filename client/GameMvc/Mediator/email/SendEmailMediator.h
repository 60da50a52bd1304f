#pragma once
// The mail write form ("SendEmailMediator"), the fourth tab of the mail
// board: the board hands it the write view "sendEmail_mc" once. Skin
// children: "descText" (client text 118), the input fields "nameText"
// (title, at most 20 characters), "targetText" (recipient, 15) and
// "contentText" (text, 200), "sendButton" (113) and "noBtn" (221, always
// hidden).
//
// The title shows the greyed placeholder (client text 119) until the
// player types one; focus on the title removes it. The send button is
// enabled exactly when the title is neither empty nor the placeholder, the
// recipient is not empty and the text holds a character that is not white
// space; it is re-evaluated at every edit and every write from elsewhere.
// A tap sends "MAIL_SEND_S" with the texts as typed; the form keeps them
// until the server's answer (isSuccess): success empties it, failure
// leaves it for another try.
//
// "SEND_EMAIL_INIT" writes the recipient (an empty name empties it), and so
// does the friend picker's "SOCIAL_ITEM_SELECTED" with its entry's name. Each
// showing of the tab places the friend picker into the form
// ("SHOWSOCIAL_SHOW" [view, 23, 58, 2]). What was typed lasts for the run.
#include <memory>
#include <string>
#include <vector>

#include "rt/core/EventDispatcher.h"
#include "rt/mvc/Facade.h"

namespace rt {
class TextField;
}

class SendEmailMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "SendEmailMediator";
    static constexpr uint32_t TEXT_DESC = 118, TEXT_PLACEHOLDER = 119, TEXT_SEND = 113, TEXT_NO = 221;
    static constexpr int TITLE_CHARS = 20, RECIPIENT_CHARS = 15, CONTENT_CHARS = 200;
    static constexpr uint32_t PLACEHOLDER_COLOUR = 0x999999;
    static constexpr double PICKER_X = 23, PICKER_Y = 58;
    static constexpr int32_t PICKER_MODE = 2;

    explicit SendEmailMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~SendEmailMediator() override;

    // Binds the write view (once) and empties the form.
    void setViewComponent(std::shared_ptr<rt::DisplayObject> view) override;
    // The write tab is chosen.
    void show();
    // The send result: true empties the form, false changes nothing.
    void isSuccess(bool success);
    // Whether the three texts allow sending.
    static bool canSend(const std::string& title, const std::string& recipient, const std::string& content);

    bool bound() const { return bound_; }
    const std::shared_ptr<rt::TextField>& titleField() const { return title_; }
    const std::shared_ptr<rt::TextField>& recipientField() const { return recipient_; }
    const std::shared_ptr<rt::TextField>& contentField() const { return content_; }
    const std::shared_ptr<rt::DisplayObject>& sendButton() const { return sendBtn_; }
    bool sendEnabled() const { return enabled_; }

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

private:
    void empty();
    void evaluate();
    void sendMail();

    bool bound_ = false;
    bool enabled_ = false;
    uint32_t titleColour_ = 0xffffff;
    std::shared_ptr<rt::TextField> title_, recipient_, content_;
    std::shared_ptr<rt::DisplayObject> sendBtn_;
    rt::ListenerScope listeners_;
};
