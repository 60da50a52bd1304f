/*
 * Runs the role creation screen: the player picks one of three vocations in one of two looks,
 * types or draws a name, and sends the request. initChildUI collects the skin's parts and has to
 * precede initBeforeShow, which wires them once and shows a random first role. Choices go through
 * showChoice, which keeps the last shown position and look; confirm, tapRandom and pointerOut read
 * that pair. Buttons and figure positions share one index, position * 2 + look. Drawn names come
 * from a cache per look or from the server.
 */
#include "GameMvc/Mediator/login/CreateRoleMediator.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/Event/CreateRoleRequest.h"
#include "GameLogic/GameConst/EventConst/Session.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/sound/Sound.h"
#include "rt/text/TextField.h"
#include "rt/text/Utf8.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/ResourceTool.h"
#include "tool/SoundTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/ImageComponent.h"
#include "xmlUtils/VocationXmlUtild.h"

namespace {

constexpr uint32_t kTextEmptyName = 1;
constexpr uint32_t kTextPlaceholder = 12;
constexpr uint32_t kTextNameHint = 13;
constexpr uint32_t kTextRandomTip = 321;
constexpr uint32_t kEnterKey = 13;

// Role button frames.
constexpr int kFrameChosenAtRest = 1;
constexpr int kFrameLit = 2;
constexpr int kFrameNotChosen = 3;
// Music toggle frames.
constexpr int kMusicOff = 1;
constexpr int kMusicOn = 2;

// The name kind the server draws from: 2 for look 0, 1 for look 1.
int8_t nameKind(int look) { return look == 0 ? 2 : 1; }

// Gives an index from 0 to n - 1: with n = 3, a draw of 0.5 gives floor(1.5) = 1. The min keeps a
// draw of exactly 1 from yielding n. n has to be positive, since 0 would give -1.
int randomBelow(int n) { return std::min(n - 1, int(std::floor(rt::Runtime::get().randomUnit() * n))); }

// A null parent, an absent child and a child of the wrong type all give null and add the name to
// the list, so the caller can report everything in a single trace.
template <class T>
std::shared_ptr<T> child(const rt::DisplayObjectContainer* parent, const char* name,
                         std::vector<std::string>& missing) {
    auto found = parent ? std::dynamic_pointer_cast<T>(parent->getChildByName(name)) : nullptr;
    if (!found) missing.emplace_back(name);
    return found;
}

}  // namespace

// Bottom centres in the skin's units, fitted to the stage between the role
// buttons and the description panel; the artillery figures are broader and
// stand a little further right.
const std::array<rt::Point, 6> CreateRoleMediator::ROLE_POINTS = {
    rt::Point{392, 404}, rt::Point{392, 404}, rt::Point{400, 404},
    rt::Point{400, 404}, rt::Point{390, 404}, rt::Point{390, 404},
};

CreateRoleMediator::CreateRoleMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseUIMediator(std::move(name), std::move(view)) {}

CreateRoleMediator::~CreateRoleMediator() = default;

std::vector<std::string> CreateRoleMediator::listNotificationInterests() const {
    return {EventConst::CREATE_ROLE_ERROR};
}

void CreateRoleMediator::handleNotification(const rt::Notification& note) {
    if (const std::string* text = note.body(EventConst::CREATE_ROLE_ERROR)) {
        // The next edit of the name puts the usual hint back over this message.
        if (notie2_) notie2_->setHtmlText(*text);
    }
}

void CreateRoleMediator::initChildUI() {
    auto* view = viewContainer();
    std::vector<std::string> missing;
    bottomMC_ = child<rt::DisplayObjectContainer>(view, "bottomMC", missing);
    sureBtn_ = child<rt::DisplayObject>(bottomMC_.get(), "sureBtn", missing);
    randomBtn_ = child<rt::DisplayObject>(bottomMC_.get(), "randomBtn", missing);
    nameInput_ = child<rt::TextField>(bottomMC_.get(), "nameInput", missing);
    notie2_ = child<rt::TextField>(bottomMC_.get(), "notie2", missing);
    vocationNameMC_ = child<rt::MovieClip>(view, "vocationNameMC", missing);
    descText1_ = child<rt::TextField>(view, "descText1", missing);
    descText2_ = child<rt::TextField>(view, "descText2", missing);
    soundMC_ = child<rt::MovieClip>(view, "soundMC", missing);
    swfProgressText_ = child<rt::TextField>(view, "swfProgressText", missing);
    vocationBtnArr_.clear();
    // A button the skin lacks is stored as null rather than left out, because the index position *
    // 2 + look must keep pointing at the right entry.
    for (uint32_t id : VOCATION_IDS)
        for (int look = 0; look < 2; ++look) {
            // Id 4 with look 1 gives "btn41"; touchRole reads the look back from the fifth
            // character, which holds only for one-digit ids.
            const std::string name = "btn" + std::to_string(id) + std::to_string(look);
            vocationBtnArr_.push_back(child<rt::MovieClip>(view, name.c_str(), missing));
        }
    if (!missing.empty()) {
        std::string list;
        for (const auto& m : missing) list += (list.empty() ? "" : ", ") + m;
        rt::trace("CreateRoleMediator: the skin lacks", list, "; those parts do nothing");
    }
}

void CreateRoleMediator::init() {
    send(EventConst::HIDE_UI, std::string("LoginMediator"));
    if (built_) insertRolePicture();  // it left the view when the screen last left the stage
}

void CreateRoleMediator::insertRolePicture() {
    auto* view = viewContainer();
    // A picture that still has a parent is left where it is, so repeated calls are harmless.
    if (!view || !rolePicture_ || rolePicture_->parent()) return;
    // Inserting at the index of bottomMC_ puts the picture directly beneath it in drawing order.
    // Without bottomMC_ it goes on top of the other children.
    const int at = bottomMC_ ? view->getChildIndex(bottomMC_.get()) : -1;
    view->addChildAt(rolePicture_, at < 0 ? view->numChildren() : at);
}

void CreateRoleMediator::initBeforeShow() {
    // The wiring happens once. A second pass would attach every listener again and overwrite a
    // name already entered.
    if (built_) return;
    built_ = true;
    SoundTool::playMusic(MUSIC);

    if (const auto& view = viewComponent())
        listeners_.listen(*view, rt::KeyboardEvent::KEY_UP, [this](rt::Event& e) {
            if (auto* key = e.as<rt::KeyboardEvent>(); key && key->keyCode == kEnterKey) confirm();
        });

    if (sureBtn_) {
        // Off at first because the field is about to hold only the placeholder; nameEdited and
        // showChoice turn it on once there is a name.
        setConfirmEnabled(false);
        listeners_.listen(*sureBtn_, rt::MouseEvent::CLICK, [this](rt::Event&) { confirm(); });
    }
    if (randomBtn_) {
        ToolTip::register_(*randomBtn_, ClientText::get(kTextRandomTip));
        ButtonTool::setBtnEnadled1(*randomBtn_, false);
        listeners_.listen(*randomBtn_, rt::MouseEvent::CLICK, [this](rt::Event&) { tapRandom(); });
    }
    // Kept as a member because it is written into the field as ordinary text, and nameIsSet can
    // recognise it only by comparison.
    placeholder_ = ClientText::get(kTextPlaceholder);
    if (nameInput_) {
        nameInput_->setMaxChars(MAX_NAME_CHARS);
        nameInput_->setText(placeholder_);
        listeners_.listen(*nameInput_, rt::FocusEvent::FOCUS_IN, [this](rt::Event&) { nameFocus(true); });
        listeners_.listen(*nameInput_, rt::FocusEvent::FOCUS_OUT, [this](rt::Event&) { nameFocus(false); });
        listeners_.listen(*nameInput_, rt::Event::CHANGE, [this](rt::Event&) { nameEdited(); });
    }
    if (notie2_) notie2_->setHtmlText(ClientText::get(kTextNameHint));

    // Has to exist before the showChoice call below, which uses it without a null check.
    rolePicture_ = rt::make<ImageComponent>();
    rolePicture_->setMouseEnabled(false);
    rolePicture_->setMouseChildren(false);
    rolePicture_->isCenterBottom = true;
    insertRolePicture();

    vocationArr_.clear();
    // Ids 1, 4 and 5 land at positions 0, 1 and 2. The result is stored even if it is null, so
    // positions stay aligned with the buttons; later uses test for null.
    for (uint32_t id = 1; id <= 5; ++id) {
        if (id == 2 || id == 3) continue;
        vocationArr_.push_back(VocationXmlUtild::createVocationById(id));
        const int position = int(vocationArr_.size()) - 1;
        wireRoleButton(position, 0);
        wireRoleButton(position, 1);
    }

    sendRequest<PacketConst::CREATE_ROLE_LOADCOMPLETE>(NAME);

    const int position = randomBelow(3);
    const int look = randomBelow(2);
    // Only the current pair is set here. showChoice compares its arguments with the last pair and
    // replaces that pair itself; setting it early would make the first role look unchanged and
    // leave its description out.
    currentSelectedIndex_ = position;
    currentSelectedType_ = look;
    showChoice(position, look);

    if (soundMC_) {
        soundMC_->gotoAndStop(kMusicOn);
        soundMC_->setButtonMode(true);
        listeners_.listen(*soundMC_, rt::MouseEvent::CLICK, [this](rt::Event&) { toggleMusic(); });
    }

    // Yields null when the library has no such class or the class has no sound file; play skips a
    // null sound.
    auto sound = [](const char* className) -> std::shared_ptr<rt::Sound> {
        const rt::SkinClass cls = ResourceTool::getClass(SKIN_LIBRARY, className);
        if (!cls || cls.soundPath().empty()) return nullptr;
        auto s = std::make_shared<rt::Sound>();
        s->load(cls.soundPath());
        return s;
    };
    overSound_ = sound("overSound");
    clickSound_ = sound("clickSound");
    placeView();
}

void CreateRoleMediator::wireRoleButton(int position, int look) {
    const int index = position * 2 + look;
    // A missing button gets no listeners, which is why touchRole, pointerOver and pointerOut can
    // use their entry without a null check.
    if (size_t(index) >= vocationBtnArr_.size() || !vocationBtnArr_[size_t(index)]) return;
    rt::MovieClip& button = *vocationBtnArr_[size_t(index)];
    button.setButtonMode(true);
    button.setMouseChildren(false);
    button.gotoAndStop(kFrameNotChosen);
    listeners_.listen(button, rt::MouseEvent::CLICK, [this, index](rt::Event&) { touchRole(index); });
    listeners_.listen(button, rt::MouseEvent::ROLL_OVER, [this, index](rt::Event&) { pointerOver(index); });
    listeners_.listen(button, rt::MouseEvent::ROLL_OUT, [this, index](rt::Event&) { pointerOut(index); });
}

// ---- choosing

void CreateRoleMediator::touchRole(int button) {
    const auto& clip = vocationBtnArr_[size_t(button)];
    const std::string& name = clip->name();
    const int position = button / 2;
    // "btn41" gives look 1; any other fifth character, or a shorter name, gives 0.
    const int look = name.size() >= 5 && name[4] == '1' ? 1 : 0;
    currentSelectedIndex_ = position;
    currentSelectedType_ = look;
    // Tapping the role already shown makes no sound and redraws nothing.
    if (position == lastSelectedIndex_ && look == lastSelectedType_) return;
    play(clickSound_);
    showChoice(position, look);
}

void CreateRoleMediator::pointerOver(int button) {
    play(overSound_);
    vocationBtnArr_[size_t(button)]->gotoAndStop(kFrameLit);
}

void CreateRoleMediator::pointerOut(int button) {
    // With position 1 and look 0 shown, button 2 returns to the chosen frame and the others to the
    // not-chosen one.
    const bool chosen = button == lastSelectedIndex_ * 2 + lastSelectedType_;
    vocationBtnArr_[size_t(button)]->gotoAndStop(chosen ? kFrameChosenAtRest : kFrameNotChosen);
}

// Shows a role: button, texts, picture and its place. The last pair still describes the previous
// role until near the end, and the steps before that depend on it to see what changed. Both
// arguments must be in range, as they index the arrays unchecked.
void CreateRoleMediator::showChoice(int position, int look) {
    for (const auto& b : vocationBtnArr_)
        if (b) b->gotoAndStop(kFrameNotChosen);
    // Lit for now; pointerOut later settles it on the frame for a chosen button at rest.
    if (const auto& b = vocationBtnArr_[size_t(position * 2 + look)]) b->gotoAndStop(kFrameLit);

    const VocationVOPtr& vocation = vocationArr_[size_t(position)];
    // The name clip and texts belong to the vocation, so switching only the look leaves them
    // alone. Clip frames count from 1, positions from 0.
    if (position != lastSelectedIndex_ && vocation) {
        if (vocationNameMC_) vocationNameMC_->gotoAndStop(position + 1);
        if (descText2_) descText2_->setHtmlText(vocation->desc1);
        if (descText1_) descText1_->setHtmlText(vocation->desc);
    }
    if (nameIsSet()) setConfirmEnabled(true);

    // The previous role's loader is paused if one is found and still loading; a finished one is
    // not touched.
    if (lastSelectedIndex_ >= 0) {
        const VocationVOPtr& before = vocationArr_[size_t(lastSelectedIndex_)];
        if (before && size_t(lastSelectedType_) < before->skinID.size()) {
            auto loader = rt::AssetQueue::get().find("vocationRole" + before->skinID[size_t(lastSelectedType_)]);
            if (loader && loader->status() == rt::AssetStatus::Loading) loader->pause();
        }
    }

    if (swfProgressText_) swfProgressText_->setText("");
    if (vocation && size_t(look) < vocation->skinID.size()) {
        rolePicture_->setUrl(GameConst::IMAGE_URL + "vocationimage/" + vocation->skinID[size_t(look)] + ".p");
    }
    const rt::Point& at = ROLE_POINTS[size_t(position * 2 + look)];
    rolePicture_->setPosition(at.x, at.y);

    if (randomBtn_) ButtonTool::setBtnEnadled1(*randomBtn_, true);

    // Worked out before the last pair is overwritten, since afterwards the two looks would be
    // equal.
    const bool lookChanged = look != lastSelectedType_;
    lastSelectedIndex_ = position;
    lastSelectedType_ = look;
    // Each look has its own kind of name, so a change of look draws a new one, but only over the
    // placeholder or the last drawn name. A name the player typed is kept.
    if (lookChanged) {
        const std::string text = nameText();
        if (text == _randomName || text == placeholder_) drawRandomName(look);
    }
}

// ---- random names

void CreateRoleMediator::drawRandomName(int look) {
    const std::vector<std::string>& cache = nameArr_[size_t(look)];
    // The cache is used only once it holds more than TOTAL_NAME_COUNT names for this look; at
    // exactly that count the server is still asked.
    if (int(cache.size()) > TOTAL_NAME_COUNT) {
        randomName(cache[size_t(randomBelow(int(cache.size())))]);
        waitRandom = false;
        return;
    }
    // Queued before the request goes out, so remeberName can tell which look the name belongs to.
    nameType_.push_back(look);
    send(PacketConst::RANDOM_NAME_S, nameKind(look));
}

void CreateRoleMediator::tapRandom() {
    // While a draw is pending, further taps are dropped; a name from the cache ends the wait at
    // once.
    if (waitRandom || lastSelectedType_ < 0) return;
    waitRandom = true;
    drawRandomName(lastSelectedType_);
}

void CreateRoleMediator::remeberName(const std::string& str) {
    // Names are matched to requests oldest first: with looks 0 and 1 queued, the first name goes
    // to look 0 and the second to look 1. A name with nothing queued is not cached.
    if (nameType_.empty()) return;
    const int look = nameType_.front();
    nameType_.erase(nameType_.begin());
    nameArr_[size_t(look)].push_back(str);
}

void CreateRoleMediator::randomName(const std::string& str) {
    if (!built_) return;
    // The limit is applied to decoded characters, not bytes, so a multi-byte character is never
    // cut in half. The shortened form is what gets stored, because showChoice compares it with the
    // field's text.
    std::u32string chars = rt::utf8::decode(str);
    if (chars.size() > size_t(MAX_NAME_CHARS)) chars.resize(size_t(MAX_NAME_CHARS));
    _randomName = rt::utf8::encode(chars);
    if (nameInput_) nameInput_->setText(_randomName);
    // Called directly so that the hint and the confirm button follow a name set by code just as
    // they follow a typed one.
    nameEdited();
}

// ---- the name field and confirming

std::string CreateRoleMediator::nameText() const { return nameInput_ ? nameInput_->text() : std::string(); }

bool CreateRoleMediator::nameIsSet() const {
    const std::string text = nameText();
    return !text.empty() && text != placeholder_;
}

void CreateRoleMediator::nameFocus(bool in) {
    if (!nameInput_) return;
    // The placeholder gives way when the field gains focus and returns only if it is left empty,
    // so typed text survives both changes.
    if (in && nameInput_->text() == placeholder_) nameInput_->setText("");
    else if (!in && nameInput_->text().empty()) nameInput_->setText(placeholder_);
}

void CreateRoleMediator::nameEdited() {
    if (notie2_) notie2_->setHtmlText(ClientText::get(kTextNameHint));
    setConfirmEnabled(nameIsSet());
}

void CreateRoleMediator::setConfirmEnabled(bool on) {
    if (sureBtn_) ButtonTool::setBtnEnadled1(*sureBtn_, on);
}

// Reached from the button and from the Enter key. The key does not go through the button, so the
// empty name is checked here as well.
void CreateRoleMediator::confirm() {
    const std::string text = nameText();
    if (text.empty()) {
        if (notie2_) notie2_->setHtmlText(ClientText::get(kTextEmptyName));
        return;
    }
    // No role has been shown yet, so there is no vocation to index.
    if (lastSelectedIndex_ < 0) return;
    const VocationVOPtr& vocation = vocationArr_[size_t(lastSelectedIndex_)];
    CreateRoleRequest request;
    request.name = text;
    if (vocation && size_t(lastSelectedType_) < vocation->generalID.size())
        request.generalID = vocation->generalID[size_t(lastSelectedType_)];
    send(PacketConst::CREATE_ROLE_S, request);
}

// ---- music, placement, leaving

void CreateRoleMediator::toggleMusic() {
    SoundTool::setPlayMusic(!SoundTool::isPlayMusic());
    // The frame follows what SoundTool reports after the switch, not what was asked for.
    if (soundMC_) soundMC_->gotoAndStop(SoundTool::isPlayMusic() ? kMusicOn : kMusicOff);
}

// Centres the view: a stage 1200 wide against a fixed width of 1000 gives x = 100, and a narrower
// stage gives a negative x. Rounding keeps it on a whole unit.
void CreateRoleMediator::placeView() {
    if (const auto& view = viewComponent())
        view->setX(std::round((double(GameConst::STAGE_WIDTH) - double(GameConst::STAGE_CONST_WIDTH)) / 2));
}

void CreateRoleMediator::resizeHandle(rt::Event*) {
    placeView();
    // Lines up the right edges of the toggle and the vocation name: a name at 700 with width 200
    // and a toggle 30 wide give x = 870.
    if (soundMC_ && vocationNameMC_)
        soundMC_->setX(vocationNameMC_->x() + vocationNameMC_->width() - soundMC_->width());
}

void CreateRoleMediator::unInit() {
    // Only detached, not released: rolePicture_ keeps the image, and init inserts it again at the
    // next showing.
    if (rolePicture_ && rolePicture_->parent()) rolePicture_->parent()->removeChild(rolePicture_.get());
}

void CreateRoleMediator::play(const std::shared_ptr<rt::Sound>& sound) {
    if (sound) sound->play();
}

GAME_MEDIATOR(CreateRoleMediator)
