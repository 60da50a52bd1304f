#pragma once
// The corps create dialog ("CorpsCreateMediator", GameConst::ARMYGROUP_CREATE_CONST,
// skin "corpsCreateSkin" of "corpsSwf", frameless). The player names the
// corps; the create button (or a release of Enter anywhere on the stage)
// sends the name and leaves the dialog open until the server's own-corps
// reply closes it. One request per showing: Enter acts again only when the
// dialog next comes on the stage, or after a refused name's alert.
//
// The name is the input without its first blank; it must hold 2 to 7
// characters (else the rule text) and no word of the forbidden list (else
// client text 3669). Leaving the stage empties the input.
//
// Skin children: descText, nameLabel, desc1label (the name rule), nameText
// (the input), btn and closeBtn1 (each with a label field).
#include <cstdint>
#include <memory>
#include <string>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class TextField;
}

class CorpsCreateMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "CorpsCreateMediator";
    static constexpr uint32_t TEXT_DESC = 3644, TEXT_NAME = 3603, TEXT_RULE = 3645, TEXT_CREATE = 3607,
                              TEXT_CANCEL = 3647, TEXT_FORBIDDEN = 3669;
    static constexpr uint32_t ENTER_KEY = 13;
    static constexpr size_t MIN_NAME = 2, MAX_NAME = 7;  // characters

    enum class NameCheck { Ok, Length, Forbidden };
    // The rule on a name (after its first blank was taken out).
    static NameCheck checkName(const std::string& name);
    static std::string withoutFirstBlank(std::string text);

    explicit CorpsCreateMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    // The create button's action.
    void create();
    // Whether a release of Enter on the stage creates now.
    bool enterActs() const { return !enterListener_.empty(); }

    std::shared_ptr<rt::TextField> descText, nameLabel, desc1label, nameText;
    std::shared_ptr<rt::DisplayObject> btn, closeBtn1;

protected:
    void initBoardUI() override;
    void initAfterShow() override;
    void unInit() override;

private:
    void enterOn();
    void enterOff() { enterListener_.clear(); }
    void refuse(const std::string& text);

    rt::ListenerScope listeners_;
    rt::ListenerScope enterListener_;
};
