/*
 * Draws one gate record as a note on the map, decides which taps count and writes the gate's tip.
 * create picks the skin and the private constructor finds its parts and listens; setNoteVo stores
 * the record, redraws through updataNote and registers the tip. sweepOpen is read during the
 * redraw, so it has to be set before. getTipStr depends on the record and a given moment, and also
 * serves callers that have no note.
 */
#include "view/mapGate/NoteComponent.h"

#include <ctime>
#include <tuple>

#include "rt/core/Event.h"
#include "rt/core/Runtime.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/EffectUtils.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapText.h"
#include "view/ToolTip/ToolTip.h"
#include "xmlUtils/FieldXmlUtild.h"

namespace {

constexpr uint32_t WHITE = 0xffffff, RED = 0xff0000;
constexpr int DIGIT_W = 35, DIGIT_H = 40, DIGIT_SPACING = -10;
constexpr double DIGIT_Y = 15;

// Negative values become 0 before the cast, since -1 as unsigned would turn into 4294967295.
std::string two(int v) { return StringTool::getTwoNum(uint32_t(v < 0 ? 0 : v)); }

std::string dateText(int year, int month, int day) {
    std::string text = ClientText::get(NoteComponent::TEXT_DATE);
    text = StringTool::replace(text, "{p0}", std::to_string(year));
    text = StringTool::replace(text, "{p1}", std::to_string(month));
    return StringTool::replace(text, "{p2}", std::to_string(day));
}

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysIn(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The added 12 keeps the index in range for month 0 too, which wraps to December. February
    // 2024 gives 29, February 2023 gives 28.
    return month == 2 && leapYear(year) ? 29 : days[(month - 1 + 12) % 12];
}

// The hour of "hh:mm", or -1.
int hourOf(const std::string& time) {
    // Without a colon the whole text is taken as the hour, so "9" and "09:30" both give 9.
    const size_t colon = time.find(':');
    const std::string h = StringTool::trim(time.substr(0, colon));
    // Letting through only one or two digits means that std::stoi below cannot throw.
    if (h.empty() || h.size() > 2 || h.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(h);
}

}  // namespace

NoteComponent::LocalTime NoteComponent::localNow() {
    const auto seconds = std::time_t(rt::Runtime::get().wallSeconds());
    std::tm tm{};
    localtime_r(&seconds, &tm);
    // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::string NoteComponent::skinName(const FieldVO& gate) {
    return "noteSkin" + std::to_string(gate.hasHero ? 5 : gate.diffcult);
}

std::shared_ptr<NoteComponent> NoteComponent::create(const FieldVO& gate) {
    auto skin = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin(LIBRARY, skinName(gate)));
    // The constructor is private, which std::make_shared cannot reach, so the note is created with
    // new.
    return std::shared_ptr<NoteComponent>(new NoteComponent(skin ? skin : rt::make<rt::Sprite>()));
}

NoteComponent::NoteComponent(std::shared_ptr<rt::DisplayObjectContainer> skin) : skin_(std::move(skin)) {
    addChild(skin_);
    bgMc_ = std::dynamic_pointer_cast<rt::MovieClip>(skin_->getChildByName("bgMc"));
    if (bgMc_) bgMc_->gotoAndStop(1);
    btn_ = skin_->getChildByName("btn");
    nameLabel_ = std::dynamic_pointer_cast<rt::TextField>(skin_->getChildByName("nameLabel"));
    passerLabel_ = std::dynamic_pointer_cast<rt::TextField>(skin_->getChildByName("firstPassedPlayerLabel"));
    if (auto digits = rt::getSkinClass(LIBRARY, DIGITS).picture()) {
        number_ = rt::make<BitmapText>(digits, DIGIT_W, DIGIT_H, DIGIT_SPACING, "1234567890");
        number_->setY(DIGIT_Y);
        skin_->addChild(number_);
    }
    listeners_.listen(*this, rt::MouseEvent::CLICK, [this](rt::Event&) {
        if (noteVo_ && mayEnter(*noteVo_) && onEnter) onEnter(noteVo_);
    });
    if (btn_)
        listeners_.listen(*btn_, rt::MouseEvent::CLICK, [this](rt::Event& e) {
            // The button lies inside the note, so without this the tap would bubble up to the
            // listener above and could enter the gate as well.
            e.stopPropagation();
            if (noteVo_ && onSweep) onSweep(noteVo_);
        });
}

// Difficulties 1 and 5 skip the test for tries: with fightTimes 0 a gate of difficulty 2 is
// refused, while one of difficulty 1 goes on to the last test.
bool NoteComponent::mayEnter(const FieldVO& gate) {
    if (gate.state == 0) return false;
    if (gate.diffcult != 1 && gate.diffcult != 5 && gate.fightTimes <= 0) return false;
    return !(gate.state == 1 && gate.mode == 1);
}

void NoteComponent::setNoteVo(FieldVOPtr gate) {
    noteVo_ = std::move(gate);
    updataNote();
    // Registered after the redraw, so the gate's own tip replaces the hero gate's tip that
    // updataNote() may just have set. A null record leaves the drawing and tip as they were, but
    // taps then do nothing.
    if (noteVo_) registerTip(getTipStr(*noteVo_));
}

void NoteComponent::registerTip(const std::string& text) {
    tip_ = text;
    ToolTip::register_(*this, text, false);
}

void NoteComponent::updataNote() {
    if (!noteVo_) return;
    const FieldVO& gate = *noteVo_;
    setVisible(gate.state != 0);
    setButtonMode(gate.state != 0);
    if (gate.diffcult == 1) {
        if (gate.mode == 1) {
            if (auto hero = FieldXmlUtild::createFieldByFatherID(gate.id)) registerTip(getTipStr(*hero));
        } else {
            registerTip(getTipStr(gate));
        }
    }
    // Called for every state, so a redraw also ends the glow of a gate that has left state 1.
    currentLogoVisible(gate.state == 1);
    if (btn_) btn_->setVisible(sweepOpen && gate.state == 2 && !gate.hasHero);

    // "Gate(12)" gives the label "Gate" and the digits "12". Without a closing bracket the digits
    // run to the end of the name; without an opening one they are empty, which clears a number
    // drawn earlier.
    const size_t open = gate.name.find('(');
    std::string label = gate.name, digits;
    if (open != std::string::npos) {
        label = gate.name.substr(0, open);
        const size_t close = gate.name.find(')', open);
        digits = gate.name.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    }
    if (nameLabel_) nameLabel_->setText(label);
    if (passerLabel_) passerLabel_->setText(gate.firstPassedPlayerName);
    if (number_) {
        number_->setText(digits);
        // Centred anew after each text change, as the width follows the digits: a number 60 wide
        // goes to x 12.5.
        number_->setX((WIDTH - number_->width()) / 2);
    }
}

void NoteComponent::currentLogoVisible(bool on) {
    // Stored before the clip is checked, so logoVisible() answers correctly for a skin without a
    // background clip.
    glowing_ = on;
    if (!bgMc_) return;
    if (on) EffectUtils::startFlicker3(bgMc_);
    else EffectUtils::stopFlicker3(bgMc_);
}

// Should be the last call on a note: the record stays, and a later redraw could start the glow and
// register a tip again.
void NoteComponent::destroy() {
    listeners_.clear();
    ToolTip::unregister(*this);
    currentLogoVisible(false);
    onEnter = nullptr;
    onSweep = nullptr;
}

std::string NoteComponent::getTipStr(const FieldVO& gate) { return getTipStr(gate, localNow()); }

std::string NoteComponent::getTipStr(const FieldVO& gate, const LocalTime& now) {
    std::string tip =
        ClientText::get(TEXT_MONSTERS) + std::to_string(gate.mode == 1 ? gate.monsterNum2 : gate.monsterNum1) + "\n";
    // The tries, elite and refresh lines appear only for gates marked limited, and not at
    // difficulties 1 and 5.
    if (gate.diffcult != 1 && gate.diffcult != 5 && gate.limited) {
        if (gate.fightTimes > 0)
            tip += StringTool::getColorStr(ClientText::get(TEXT_TRIES) + std::to_string(gate.fightTimes), WHITE);
        else
            tip += StringTool::getColorStr(
                ClientText::get(TEXT_TRIES) + std::to_string(gate.fightTimes) + ClientText::get(TEXT_NO_TRIES), RED);
        tip += "\n";
        if (gate.diffcult == 2 || gate.diffcult == 6) tip += ClientText::get(TEXT_ELITE) + "\n";
        // The refresh time is hour, minute and an optional second, which counts as 0 when absent.
        // An hour of -1 or fewer than two numbers gives no refresh line.
        if (gate.refushTime.size() >= 2 && gate.refushTime[0] != -1) {
            const int h = gate.refushTime[0], m = gate.refushTime[1];
            const int s = gate.refushTime.size() >= 3 ? gate.refushTime[2] : 0;
            int year = now.year, month = now.month, day = now.day;
            // The tuples compare hour first, then minute, then second. A time already past, or
            // equal to now, belongs to the next day: a refresh at 05:00 seen on 31 December 2023
            // at 18:20 moves to day 32, which rolls over to 1 January 2024.
            const bool ahead = std::tuple(h, m, s) > std::tuple(now.hour, now.minute, now.second);
            if (!ahead && ++day > daysIn(year, month)) {
                day = 1;
                if (++month > 12) {
                    month = 1;
                    ++year;
                }
            }
            tip += ClientText::get(TEXT_REFRESH) + dateText(year, month, day) + two(h) + ":" + two(m) + "\n";
        }
    }
    if (!gate.joinTimeDesc.empty()) {
        tip += ClientText::get(gate.diffcult == 7 ? TEXT_WINDOWS_7 : TEXT_WINDOWS);
        bool first = true;
        for (const std::string& window : StringTool::split(gate.joinTimeDesc, ";")) {
            if (window.empty()) continue;
            const size_t dash = window.find('-');
            const int start = hourOf(window.substr(0, dash));
            const int end = dash == std::string::npos ? -1 : hourOf(window.substr(dash + 1));
            // Only hours are compared and the end is excluded: "12:00-14:00" is white at 13:59 and
            // red at 14:00. A missing dash or an unreadable end gives -1, so such a window stays
            // red.
            const bool inside = start >= 0 && now.hour >= start && now.hour < end;
            std::string line = dateText(now.year, now.month, now.day) + " " + window;
            if (gate.diffcult == 6) line += ClientText::get(TEXT_WINDOW_6);
            // The first window continues the heading's line; later ones are indented by 17 spaces
            // instead.
            tip += (first ? "" : std::string(17, ' ')) + StringTool::getColorStr(line, inside ? WHITE : RED) + "\n";
            first = false;
        }
    }
    if (!gate.itemDesc.empty()) tip += gate.itemDesc;
    return tip;
}
