/*
 * Binds one row skin to one mail and turns taps on the row into events. The constructor looks up
 * the skin's parts once and setData swaps the mail; both end in draw, which rewrites the row from
 * the mail. The tick is written straight into the mail object, and a change made to that object
 * elsewhere shows only at the next setData. The highlight is not part of draw, so it stays as it
 * was when the mail changes.
 */
#include "view/email/EmailInfoCell.h"

#include "rt/core/Event.h"
#include "rt/display/Sprite.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/FilterEffect.h"
#include "view/comm/BoardKit.h"
#include "view/comm/CheckBox.h"

namespace {

constexpr const char* OWNER = "EmailInfoCell";

void grey(const std::shared_ptr<rt::DisplayObject>& part, bool on) {
    if (!part) return;
    // The filter list is replaced whole, so a part greyed for a read mail gets its colour back
    // when the row is drawn for an unread one.
    if (on) part->setFilters({FilterEffect::grayFilter()});
    else part->setFilters({});
}

void write(const std::shared_ptr<rt::TextField>& field, const std::string& text) {
    if (field) field->setText(text);
}

}  // namespace

EmailInfoCell::EmailInfoCell(std::shared_ptr<rt::DisplayObjectContainer> skin) : skin_(std::move(skin)) {
    if (!skin_) return;
    const boardkit::Parts parts(skin_.get(), OWNER);
    typeText_ = boardkit::mouseOff(parts.text("typeText"));
    nameText_ = boardkit::mouseOff(parts.text("nameText"));
    senderText_ = boardkit::mouseOff(parts.text("senderText"));
    timerText_ = boardkit::mouseOff(parts.text("timerText"));
    appendMark_ = boardkit::mouseOff(parts.child("appendText"));
    highlight_ = boardkit::mouseOff(parts.child("selectSp"));
    boardkit::setShown(highlight_, false);
    tickSkin_ = parts.child("selecteBox");
    if (tickSkin_) {
        tick_ = std::make_unique<CheckBox>(tickSkin_, false);
        listeners_.listen(*tick_, rt::Event::CHANGE, [this](rt::Event&) {
            // draw sets the tick while drawing_ is true, so filling the row neither writes to the
            // mail nor raises TICK.
            if (drawing_ || !mail_) return;
            mail_->selected = tick_->selected();
            rt::Event tick(TICK);
            dispatchEvent(tick);
        });
    }
    listeners_.listen(*skin_, rt::MouseEvent::CLICK, [this](rt::Event& e) {
        if (!mail_) return;
        auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
        // A tap on the tick box reaches the skin's listener too. The box itself and whatever lies
        // inside it are skipped here, so ticking a mail does not also open it.
        if (tickSkin_ && target) {
            if (target == tickSkin_.get()) return;
            if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(tickSkin_.get()); box && box->contains(target))
                return;
        }
        rt::Event open(OPEN);
        dispatchEvent(open);
    });
    draw();
}

EmailInfoCell::~EmailInfoCell() {
    if (tick_) tick_->destroy();
}

std::string EmailInfoCell::kindText(const EmailVo& mail) {
    return ClientText::get(mail.fromPlayer() ? TEXT_PLAYER : TEXT_SYSTEM);
}

void EmailInfoCell::setData(EmailVoPtr mail) {
    mail_ = std::move(mail);
    draw();
}

void EmailInfoCell::setHighlight(bool on) {
    if (highlight_) highlight_->setVisible(on);
}

bool EmailInfoCell::highlighted() const { return highlight_ && highlight_->visible(); }

std::shared_ptr<rt::TextField> EmailInfoCell::field(const char* name) const {
    const std::string n = name;
    if (n == "typeText") return typeText_;
    if (n == "nameText") return nameText_;
    if (n == "senderText") return senderText_;
    if (n == "timerText") return timerText_;
    return nullptr;
}

void EmailInfoCell::draw() {
    if (!skin_) return;
    drawing_ = true;
    const EmailVo* mail = mail_.get();
    write(typeText_, mail ? kindText(*mail) : "");
    write(nameText_, mail ? mail->name : "");
    write(senderText_, mail ? mail->sender : "");
    write(timerText_, mail ? ClientText::get(TEXT_TIME) + mail->time : "");
    if (tick_) {
        tick_->setSelected(mail && mail->selected);
        tick_->setVisible(mail != nullptr);
    }
    if (appendMark_) appendMark_->setVisible(mail && mail->hasAppends);
    const bool read = mail && mail->isRead;
    for (const std::shared_ptr<rt::DisplayObject>& part :
         {std::shared_ptr<rt::DisplayObject>(typeText_), std::shared_ptr<rt::DisplayObject>(nameText_),
          std::shared_ptr<rt::DisplayObject>(senderText_), appendMark_})
        grey(part, read);
    // Only a Sprite has a button mode; a skin of another container kind is left without the tap
    // cursor.
    if (auto* row = dynamic_cast<rt::Sprite*>(skin_.get())) row->setButtonMode(mail != nullptr);
    drawing_ = false;
}
