#pragma once
// One row of the mail board, over a row skin of "readEmailSkin" ("email0"
// to "email3"). Skin children: "selecteBox" (the tick box, a CheckBox
// skin), "selectSp" (the highlight of the mail being read; hidden at
// first), "typeText" (the kind), "nameText" (title), "senderText",
// "timerText" (time) and "appendText" (the attachment mark). The texts take
// no taps.
//
// With a mail: the tick shows `selected`, the kind is client text 106 (a
// system mail) or 107, the title and the sender as plain texts, the time
// after client text 116, the attachment mark while `hasAppends`; a read
// mail has its kind, title, sender and mark greyed (never its time); the
// row shows the tap cursor. Without one the texts are empty and the tick
// box and the mark hidden.
//
// The row dispatches OPEN on a tap while it holds a mail (a tap on the tick
// box is not one) and TICK after a change of the tick, which it has written
// into the mail's `selected`.
#include <memory>

#include "VO/email/EmailVo.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/DisplayObject.h"

class CheckBox;
namespace rt {
class TextField;
}

class EmailInfoCell : public rt::EventDispatcher {
public:
    static constexpr const char* OPEN = "emailOpen";
    static constexpr const char* TICK = "emailTick";
    static constexpr uint32_t TEXT_SYSTEM = 106, TEXT_PLAYER = 107, TEXT_TIME = 116;

    explicit EmailInfoCell(std::shared_ptr<rt::DisplayObjectContainer> skin);
    ~EmailInfoCell() override;

    const EmailVoPtr& data() const { return mail_; }
    // Shows the mail, or empties the row for none.
    void setData(EmailVoPtr mail);
    void setHighlight(bool on);
    bool highlighted() const;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    CheckBox* tickBox() const { return tick_.get(); }
    std::shared_ptr<rt::TextField> field(const char* name) const;
    const std::shared_ptr<rt::DisplayObject>& appendMark() const { return appendMark_; }

    // The kind text of a mail (client text 106 or 107).
    static std::string kindText(const EmailVo& mail);

private:
    void draw();

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::unique_ptr<CheckBox> tick_;
    std::shared_ptr<rt::DisplayObject> tickSkin_, highlight_, appendMark_;
    std::shared_ptr<rt::TextField> typeText_, nameText_, senderText_, timerText_;
    EmailVoPtr mail_;
    bool drawing_ = false;
    rt::ListenerScope listeners_;
};
