/*
 * Builds the narration box, the alert and the speaker box of a movie scene and reports the
 * player's progress through them. Each create adopts a skin and looks up its named parts, and
 * parts that are missing stay null and are skipped later. The boxes do not advance the scene
 * themselves: they send bubbling events, STEP_OVER when a text is typed out or an alert confirmed
 * and NEXT when a box is tapped, and leave the next step to whoever listens above them.
 */
#include "view/movie/MovieBoxes.h"

#include "rt/core/Event.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"

namespace {

// Puts the skin at the box's origin and returns it as a container (null
// when it has no children to look up).
rt::DisplayObjectContainer* adopt(rt::Sprite& box, const std::shared_ptr<rt::DisplayObject>& skin) {
    // Without a skin the box stays empty. The lookups below accept the null returned here, so the
    // create functions need no check of their own.
    if (!skin) return nullptr;
    skin->setPosition(0, 0);
    box.addChild(skin);
    return dynamic_cast<rt::DisplayObjectContainer*>(skin.get());
}

std::shared_ptr<rt::TextField> textChild(rt::DisplayObjectContainer* skin, const char* name) {
    return skin ? std::dynamic_pointer_cast<rt::TextField>(skin->getChildByName(name)) : nullptr;
}

std::shared_ptr<rt::DisplayObject> child(rt::DisplayObjectContainer* skin, const char* name) {
    return skin ? skin->getChildByName(name) : nullptr;
}

void showHint(const std::shared_ptr<rt::TextField>& hint) {
    if (hint) hint->setHtmlText("<b>" + ClientText::get(MovieEvents::REDO_TEXT) + "</b>");
}

// The true asks for bubbling, so a container above the box can listen once for the boxes inside
// it.
void bubble(rt::DisplayObject& from, const char* type) { from.dispatchEvent(type, true); }

// A box over a new skin of the class; null (with the registry's line) when
// the library lacks it.
template <class Box>
std::shared_ptr<Box> fromLibrary(const std::string& skinClass) {
    auto skin = rt::createSkin(MovieEvents::LIBRARY, skinClass);
    return skin ? Box::create(std::move(skin)) : nullptr;
}

}  // namespace

// ---- narration box

MovieTextComponent::MovieTextComponent()
    : typer_([this](const std::string& shown) { setText(shown); }, [this] { bubble(*this, MovieEvents::STEP_OVER); }) {}

std::shared_ptr<MovieTextComponent> MovieTextComponent::create() { return fromLibrary<MovieTextComponent>(SKIN_CLASS); }

std::shared_ptr<MovieTextComponent> MovieTextComponent::create(std::shared_ptr<rt::DisplayObject> skin) {
    auto box = rt::make<MovieTextComponent>();
    auto* parts = adopt(*box, skin);
    box->backgroundSp = child(parts, "backgroundSp");
    box->labelText = textChild(parts, "labelText");
    box->redoText = textChild(parts, "redoText");
    box->mouseMc = child(parts, "mouseMc");
    // The label's width has to follow its text, because centreLabel computes the position from
    // that width.
    if (box->labelText) box->labelText->setAutoSize(rt::AutoSize::Left);
    showHint(box->redoText);
    return box;
}

// The whole text is set first only to measure and centre it, then cleared for typing. The label
// therefore keeps one x while the text grows, instead of shifting with each character.
void MovieTextComponent::talk(const std::string& text) {
    setText(text);
    centreLabel();
    setText("");
    setVisible(true);
    typer_.start(text);
}

void MovieTextComponent::clickHandle(rt::Event* tap) {
    // Stopped before the typing check, so a tap during typing is swallowed too: it neither
    // finishes the text nor reaches the containers above.
    if (tap) tap->stopPropagation();
    if (typer_.typing()) return;
    bubble(*this, MovieEvents::NEXT);
}

// Resizes the background and keeps the two hints at fixed distances from its right edge: at w =
// 600 a mouseMc 20 wide goes to x = 565 and a redoText 50 wide to x = 480. The label is not
// centred again until the next talk or preText.
void MovieTextComponent::setWidth(double w) {
    if (backgroundSp) backgroundSp->setWidth(w);
    if (mouseMc) mouseMc->setX(w - 15 - mouseMc->width());
    if (redoText) redoText->setX(w - 70 - redoText->width());
}

void MovieTextComponent::setText(const std::string& value) {
    if (labelText) labelText->setHtmlText("<b>" + value + "</b>");
}

// Shows the text at once, without the typer and without the bold tags that setText adds. The box's
// visibility is left as it is.
void MovieTextComponent::preText(const std::string& text) {
    if (!labelText) return;
    labelText->setHtmlText(text);
    centreLabel();
}

// Works from the text now in the label, so it must run after the text is set. A 600 wide
// background and a 200 wide label give x = 200.
void MovieTextComponent::centreLabel() {
    if (labelText && backgroundSp) labelText->setX((backgroundSp->width() - labelText->width()) / 2);
}

// ---- alert

std::shared_ptr<MovieAlert> MovieAlert::create() { return fromLibrary<MovieAlert>(SKIN_CLASS); }

std::shared_ptr<MovieAlert> MovieAlert::create(std::shared_ptr<rt::DisplayObject> skin) {
    auto alert = rt::make<MovieAlert>();
    auto* parts = adopt(*alert, skin);
    alert->descTxt = textChild(parts, "descTxt");
    alert->yesBtn = child(parts, "yesBtn");
    if (alert->yesBtn) {
        ButtonTool::addLabel(*alert->yesBtn, ClientText::get(YES_TEXT));
        // The handler takes a bare pointer, since a shared one stored in the alert's own listeners
        // would keep the alert alive.
        alert->listeners_.listen(*alert->yesBtn, rt::MouseEvent::CLICK,
                                 [a = alert.get()](rt::Event& e) { a->confirm(&e); });
    }
    return alert;
}

void MovieAlert::show(const std::string& html) {
    if (descTxt) descTxt->setHtmlText(html);
    setVisible(true);
}

void MovieAlert::confirm(rt::Event* tap) {
    // The tap may be null, which lets code confirm the alert without one.
    if (tap) tap->stopPropagation();
    // Hidden before the event goes out. A listener may show this alert again for the next step,
    // and hiding it afterwards would undo that.
    setVisible(false);
    bubble(*this, MovieEvents::STEP_OVER);
}

// ---- speaker box

MovieTalkComponent::MovieTalkComponent() = default;

std::shared_ptr<MovieTalkComponent> MovieTalkComponent::create(const std::string& skinClass, bool mirrored) {
    // A class missing from the library gives no box at all, unlike the overload below, which
    // builds an empty box from a null skin.
    auto skin = rt::createSkin(MovieEvents::LIBRARY, skinClass);
    return skin ? create(std::move(skin), mirrored) : nullptr;
}

std::shared_ptr<MovieTalkComponent> MovieTalkComponent::create(std::shared_ptr<rt::DisplayObject> skin, bool mirrored) {
    auto box = rt::make<MovieTalkComponent>();
    box->mirrored_ = mirrored;
    auto* parts = adopt(*box, skin);
    box->nameTxt = textChild(parts, "nameTxt");
    box->descText = textChild(parts, "descText");
    box->redoText = textChild(parts, "redoText");
    box->icon = child(parts, "icon");
    showHint(box->redoText);
    // Listens on the box itself, so a tap on a part inside it counts as well once it bubbles up.
    box->listeners_.listen(*box, rt::MouseEvent::CLICK, [b = box.get()](rt::Event& e) { b->clickHandle(&e); });
    return box;
}

// There is no typing to wait for here, so each tap asks for the next step at once.
void MovieTalkComponent::clickHandle(rt::Event* tap) {
    if (tap) tap->stopPropagation();
    bubble(*this, MovieEvents::NEXT);
}
