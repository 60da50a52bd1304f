#pragma once
// The one confirm dialog of the client: a panel with a message, a yes
// button, an optional no button and, for reminders the player may silence
// for the day, a "not today" check box.
//
// Skin children: "yesBtn" and "noBtn" (captions in their text field
// "label"), "checkBox" (children "unSelected", "selected", "label"),
// "descText" (the message), "bg" (stretched to the panel height) and
// "line_mc" (the separator above the buttons).
//
// Yes (the button, or releasing Enter while the alert holds the keyboard
// focus): with a today key and the box ticked, the key is switched off
// ("TODAY_NOTICE_SWITCH_ADD_S"); then the yes action runs and the alert
// closes. No: the no action runs and the alert closes. Closing raises
// "alertClose"; the owner takes the alert off the display.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/display/Sprite.h"
#include "view/AlertOptions.h"

namespace rt {
class TextField;
}
class CheckBox;

class Alert : public rt::Sprite {
public:
    // Raised by an alert when it closes.
    static constexpr const char* CLOSE = "alertClose";
    static constexpr uint32_t KEY_ENTER = 13;
    static constexpr double MIN_HEIGHT = 146;

    // The do-not-remind keys switched off for the day; one list for the run,
    // replaced whole by the server's flags.
    static inline std::vector<AlertOptions::TodayKey> notPointArr;
    // True when some entry of notPointArr equals the key, loosely: the text
    // "5" matches the number 5.
    static bool checkPoint(const AlertOptions::TodayKey& key);

    // Builds the panel on `skin` (an AlertSkin instance) for the options,
    // centred on a stage of that logical size. The message is options.desc
    // (rich text); an id has been resolved by the sender.
    Alert(std::shared_ptr<rt::DisplayObject> skin, const AlertOptions& options, uint32_t stageWidth,
          uint32_t stageHeight);
    ~Alert() override;

    // Replaces the message (rich text); the layout stays as it is.
    void updataDesc(const std::string& html);

    // The answers, as the buttons and the Enter key give them.
    void answerYes();
    void answerNo();
    bool closed() const { return closed_; }

    // ---- the parts (the tutorial targets yesBtn)
    std::shared_ptr<rt::DisplayObject> yesBtn;
    const std::shared_ptr<rt::DisplayObject>& panel() const { return skin_; }
    const std::shared_ptr<rt::DisplayObject>& noBtn() const { return noBtn_; }
    const std::shared_ptr<rt::TextField>& descText() const { return descText_; }
    CheckBox* checkBox() const { return checkBox_.get(); }
    double panelHeight() const { return panelHeight_; }

protected:
    void onAddedToStage() override;

private:
    void close();
    void layout();

    std::shared_ptr<rt::DisplayObject> skin_;
    std::shared_ptr<rt::DisplayObject> noBtn_;
    std::shared_ptr<rt::DisplayObject> bg_;
    std::shared_ptr<rt::DisplayObject> line_;
    std::shared_ptr<rt::TextField> descText_;
    std::unique_ptr<CheckBox> checkBox_;
    std::function<void()> yesFun_;
    std::function<void()> noFun_;
    std::optional<AlertOptions::TodayKey> todayKey_;
    bool hasNoBtn_ = false;
    bool closed_ = false;
    double panelHeight_ = 0;
    uint32_t stageWidth_ = 0;
    uint32_t stageHeight_ = 0;
    rt::ListenerScope listeners_;
};
