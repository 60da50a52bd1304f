#pragma once
// What the three item dialogs (discard, split, sale) share: a frameless
// board (background type 3: no frame, title or close button, centred, no
// dimming whatever the descriptor says), an OK and a cancel button
// ("okBtn", "cancelBtn" with a label field each), the typed confirmation of
// quality 5 ("yesTxt" with its caption "affirmLabel" and background
// "inputBg"; the dialog's background "bg" grows and the buttons move below
// the input) and the Enter key: from a fill until the dialog leaves the
// screen, the release of key 13 on the stage does what OK does.
#include <cstdint>
#include <memory>
#include <string>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "VO/ItemVo.h"
#include "rt/core/EventDispatcher.h"

class ItemView;
namespace rt {
class TextField;
}

class ItemDialogMediator : public BaseBoardMediator {
public:
    static constexpr uint32_t ENTER_KEY = 13;
    static constexpr const char* WORD = "yes";
    static constexpr int32_t WORD_QUALITY = 5;

    ItemDialogMediator(std::string name, std::shared_ptr<rt::DisplayObject> view);
    ~ItemDialogMediator() override;

    const ItemVoPtr& item() const { return item_; }
    // Whether the dialog asks for the typed word (a quality-5 item).
    bool asksWord() const { return item_ && item_->quality == WORD_QUALITY; }
    // OK (and Enter): the word test for quality 5, then confirmed().
    void okHandle();
    void cancelHandle() { hide(); }
    // The typed word is "yes" in any letter case; false empties the input
    // and gives it the focus again.
    bool wordAccepted();
    static bool isWord(const std::string& typed);
    // The whole number a count field shows (0 when empty or not a number).
    static int64_t typedCount(const std::shared_ptr<rt::TextField>& field);

    std::shared_ptr<rt::DisplayObject> okBtn, cancelBtn, bg, inputBg;
    std::shared_ptr<rt::TextField> yesTxt, affirmLabel;
    const std::shared_ptr<ItemView>& itemCell() const { return cell_; }

protected:
    // Looks up the shared children, labels the buttons, wires them.
    void bindShared(uint32_t okText, uint32_t cancelText);
    // Starts a fill: keeps the item, listens for Enter, shows or hides the
    // word input (background heights without and with it, buttons at y
    // and y + the difference).
    void beginFill(const ItemVoPtr& item, double height, double heightWithWord, double buttonsY);
    // Shows the item in a cell with the small background at (x, y).
    void showCell(double x, double y);
    virtual void confirmed() = 0;
    void unInit() override;
    std::shared_ptr<rt::DisplayObject> child(const char* name);
    std::shared_ptr<rt::TextField> textChild(const char* name);

    rt::ListenerScope listeners_;

private:
    ItemVoPtr item_;
    std::shared_ptr<ItemView> cell_;
    rt::ListenerScope enter_;
};
