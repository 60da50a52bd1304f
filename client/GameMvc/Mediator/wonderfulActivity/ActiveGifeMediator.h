#pragma once
// The gift-code tab of the activity center ("ActiveGifeMediator", the page
// "item5"): the code input and the get button. A tap sends
// "ACTIVATE_GIFT_CODE_S" with the typed code unchanged; an empty input
// floats client text 7439 and takes the focus instead. The server sends no
// answer the tab reads.
//
// Page children: keyInputText (an input field), getBtn.
#include <memory>
#include <string>

#include "GameMvc/Mediator/ComponentBaseMediator.h"

namespace rt {
class TextField;
}

class ActiveGifeMediator : public ComponentBaseMediator {
public:
    static constexpr const char* NAME = "ActiveGifeMediator";
    static constexpr uint32_t TEXT_EMPTY = 7439;

    explicit ActiveGifeMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~ActiveGifeMediator() override;

    void init(std::shared_ptr<rt::DisplayObject> view = nullptr) override;
    // Gives the input the keyboard focus while it is on the stage.
    void focuse();
    void getClick();

    std::shared_ptr<rt::DisplayObject> getBtn;
    std::shared_ptr<rt::TextField> keyInputText;

private:
    rt::ListenerScope listeners_;
};
