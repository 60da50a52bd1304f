#pragma once
// The role-creation screen ("CreateRoleSkin" of "createRoleSwf", a scene
// screen): an account without a role on this server picks one of three
// vocations (1, 4 and 5) and one of two looks of it, types a name of at
// most five characters or draws one from the server, and confirms.
//
// Built once, on its first showing: the music starts, op
// CREATE_ROLE_LOADCOMPLETE goes out, and a vocation and look are chosen at
// random, which draws a first random name for that look. Before every
// showing it hides the development login board.
//
// Random names: the server's names are kept per look (nameArr); a draw for
// a look whose cache holds more than TOTAL_NAME_COUNT names takes one of
// them and sends nothing, else it queues the look (nameType) and sends
// "RANDOM_NAME_S" (2 for look 0, 1 for look 1). Each reply is filed under
// the oldest queued look and, cut to five characters, replaces the name
// field's text. A tap on the random button waits for the reply
// (waitRandom); a reply that never comes leaves the button without effect,
// typing still works. A change of look draws a new name only while the
// field holds the last drawn name or the placeholder.
//
// Confirm (the button, or Enter on the screen) sends "CREATE_ROLE_S" with
// the field's text and the general template of the choice; an empty field
// shows client text 1 in the hint line instead. The client checks nothing
// else of the name: the server answers, and its refusals arrive as
// "CREATE_ROLE_ERROR" with the text for the hint line.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseUIMediator.h"
#include "VO/VocationVO.h"
#include "rt/display/Geometry.h"

namespace rt {
class MovieClip;
class Sound;
class TextField;
}  // namespace rt
class ImageComponent;

class CreateRoleMediator : public BaseUIMediator {
public:
    static constexpr const char* NAME = "CreateRoleMediator";
    static constexpr const char* SKIN_LIBRARY = "createRoleSwf";
    static constexpr int TOTAL_NAME_COUNT = 50;
    static constexpr int MAX_NAME_CHARS = 5;
    static constexpr const char* MUSIC = "xrhm_1";
    // The vocations offered, in screen order.
    static constexpr std::array<uint32_t, 3> VOCATION_IDS = {1, 4, 5};
    // Where the role picture stands (bottom centre) for choice p * 2 + l.
    static const std::array<rt::Point, 6> ROLE_POINTS;

    explicit CreateRoleMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~CreateRoleMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    void init() override;
    void initBeforeShow() override;

    // Puts a drawn name into the name field (its first five characters).
    void randomName(const std::string& str);
    // Files a drawn name under the look of the oldest outstanding request.
    void remeberName(const std::string& str);
    // From a tap on the random button until the next random-name reply.
    bool waitRandom = false;

    // ---- state (read by tests and by the reply commands)
    const std::vector<VocationVOPtr>& vocationArr() const { return vocationArr_; }
    const std::vector<std::shared_ptr<rt::MovieClip>>& vocationBtnArr() const { return vocationBtnArr_; }
    int currentSelectedIndex() const { return currentSelectedIndex_; }
    int currentSelectedType() const { return currentSelectedType_; }
    int lastSelectedIndex() const { return lastSelectedIndex_; }
    int lastSelectedType() const { return lastSelectedType_; }
    const std::array<std::vector<std::string>, 2>& nameArr() const { return nameArr_; }
    const std::vector<int>& nameType() const { return nameType_; }
    const std::string& lastRandomName() const { return _randomName; }
    const std::shared_ptr<ImageComponent>& rolePicture() const { return rolePicture_; }
    // The placeholder of the empty name field (client text 12).
    const std::string& placeholder() const { return placeholder_; }

protected:
    void initChildUI() override;
    void resizeHandle(rt::Event* e) override;
    void unInit() override;

private:
    void insertRolePicture();
    void wireRoleButton(int position, int look);
    void touchRole(int button);
    void pointerOver(int button);
    void pointerOut(int button);
    void showChoice(int position, int look);
    void drawRandomName(int look);
    void tapRandom();
    void confirm();
    void nameFocus(bool in);
    void nameEdited();
    void setConfirmEnabled(bool on);
    void toggleMusic();
    void placeView();
    bool nameIsSet() const;
    void play(const std::shared_ptr<rt::Sound>& sound);
    std::string nameText() const;

    std::shared_ptr<rt::DisplayObjectContainer> bottomMC_;
    std::shared_ptr<rt::DisplayObject> sureBtn_, randomBtn_;
    std::shared_ptr<rt::TextField> nameInput_, notie2_, descText1_, descText2_, swfProgressText_;
    std::shared_ptr<rt::MovieClip> vocationNameMC_, soundMC_;
    std::shared_ptr<ImageComponent> rolePicture_;
    std::shared_ptr<rt::Sound> overSound_, clickSound_;

    std::vector<VocationVOPtr> vocationArr_;
    std::vector<std::shared_ptr<rt::MovieClip>> vocationBtnArr_;
    int currentSelectedIndex_ = 0;
    int currentSelectedType_ = 0;
    int lastSelectedIndex_ = -1;
    int lastSelectedType_ = -1;
    std::array<std::vector<std::string>, 2> nameArr_;
    std::vector<int> nameType_;
    std::string _randomName;
    std::string placeholder_;
    bool built_ = false;
    rt::ListenerScope listeners_;
};
