/*
 * Runs a mail form whose send button follows the text of three input fields. Binding looks up the
 * fields, attaches the listeners and empties the form; from then on player edits and the
 * notifications that write the recipient both end in evaluate(), which stores the verdict of
 * canSend() in enabled_. sendMail() relies on that stored flag, so code that changes a field must
 * call evaluate() afterwards. The fields stay filled after sending until isSuccess(true) arrives.
 */
#include "GameMvc/Mediator/email/SendEmailMediator.h"

#include <algorithm>

#include "GameLogic/Event/SocialPickerBody.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameMvc/ClassFactories.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "VO/email/EmailVo.h"
#include "rt/core/Event.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "view/comm/BoardKit.h"

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

SendEmailMediator::SendEmailMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(name, nullptr) {
    if (view) setViewComponent(std::move(view));
}

SendEmailMediator::~SendEmailMediator() = default;

// White space is tested in the content only: a title or recipient of one space passes. Since
// all_of is true for an empty range, empty content is refused just like " \n". For example, "Hi",
// "Bob", " a" can be sent, while "Hi", "Bob", " " cannot.
bool SendEmailMediator::canSend(const std::string& title, const std::string& recipient, const std::string& content) {
    return !title.empty() && title != boardkit::text(TEXT_PLACEHOLDER) && !recipient.empty() &&
           !std::all_of(content.begin(), content.end(), blank);
}

void SendEmailMediator::setViewComponent(std::shared_ptr<rt::DisplayObject> view) {
    // A second view is ignored, so the listeners are attached once and the fields keep pointing
    // into the first view.
    if (bound_ || !view) return;
    rt::Mediator::setViewComponent(view);
    bound_ = true;
    const rt::DisplayObject* form = view.get();
    auto input = [&](const char* name, int chars) {
        auto field = boardkit::child<rt::TextField>(form, name, NAME);
        if (!field) return field;
        field->setType("input");
        field->setMaxChars(chars);
        listeners_.listen(*field, rt::Event::CHANGE, [this](rt::Event&) { evaluate(); });
        return field;
    };
    boardkit::setHtml(boardkit::child(form, "descText", NAME), boardkit::text(TEXT_DESC));
    title_ = input("nameText", TITLE_CHARS);
    recipient_ = input("targetText", RECIPIENT_CHARS);
    content_ = input("contentText", CONTENT_CHARS);
    if (title_) {
        // Must be read before empty() runs below, because that paints the title in the
        // placeholder's grey.
        titleColour_ = title_->textColor();
        listeners_.listen(*title_, rt::FocusEvent::FOCUS_IN, [this](rt::Event&) {
            // A title already typed differs from the placeholder and survives a new focus.
            if (title_->text() != boardkit::text(TEXT_PLACEHOLDER)) return;
            title_->setText("");
            title_->setTextColor(titleColour_);
        });
    }
    sendBtn_ = boardkit::child(form, "sendButton", NAME);
    if (sendBtn_) {
        ButtonTool::addLabel(*sendBtn_, boardkit::text(TEXT_SEND));
        listeners_.listen(*sendBtn_, rt::MouseEvent::CLICK, [this](rt::Event&) { sendMail(); });
    }
    if (auto no = boardkit::child(form, "noBtn", NAME)) {
        ButtonTool::addLabel(*no, boardkit::text(TEXT_NO));
        no->setVisible(false);
    }
    empty();
}

void SendEmailMediator::show() {
    if (bound_) send(EventConst::SHOWSOCIAL_SHOW, SocialPickerPlace{viewComponent(), PICKER_X, PICKER_Y, PICKER_MODE});
}

void SendEmailMediator::isSuccess(bool success) {
    if (success && bound_) empty();
}

void SendEmailMediator::empty() {
    if (title_) {
        title_->setText(boardkit::text(TEXT_PLACEHOLDER));
        title_->setTextColor(PLACEHOLDER_COLOUR);
    }
    if (recipient_) recipient_->setText("");
    if (content_) content_->setText("");
    evaluate();
}

void SendEmailMediator::evaluate() {
    enabled_ = title_ && recipient_ && content_ && canSend(title_->text(), recipient_->text(), content_->text());
    if (sendBtn_) ButtonTool::setBtnEnadled1(*sendBtn_, enabled_);
}

void SendEmailMediator::sendMail() {
    // The click listener stays attached while the button is disabled, so the flag is what stops
    // the send.
    if (!enabled_) return;
    EmailVo mail;
    mail.name = title_->text();
    // On an outgoing mail the sender field carries the recipient's name.
    mail.sender = recipient_->text();
    mail.content = content_->text();
    send(PacketConst::MAIL_SEND_S, mail);
}

std::vector<std::string> SendEmailMediator::listNotificationInterests() const {
    return {EventConst::SEND_EMAIL_INIT, EventConst::SOCIAL_ITEM_SELECTED};
}

void SendEmailMediator::handleNotification(const rt::Notification& note) {
    // Before the view is bound there is no field to write to, and the notification is dropped.
    if (!recipient_) return;
    if (const std::string* name = note.body(EventConst::SEND_EMAIL_INIT)) {
        recipient_->setText(*name);
    } else if (const GeneralVOPtr* picked = note.body(EventConst::SOCIAL_ITEM_SELECTED)) {
        if (!*picked) return;
        recipient_->setText(coreOf(**picked).name);
    } else {
        return;
    }
    evaluate();
}

GAME_MEDIATOR(SendEmailMediator)
