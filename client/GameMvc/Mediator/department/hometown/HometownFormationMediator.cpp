/*
 * Draws the formation page from the general and formation proxies. init has to run first: it
 * collects the page's parts, builds the seat cells and cuts the tips, then calls both refresh
 * methods. Each refresh reads the proxies afresh and redraws everything it covers, so it can be
 * repeated after any change. Name lookups under seatArr go through SeatList, which reads the same
 * cell vector.
 */
#include "GameMvc/Mediator/department/hometown/HometownFormationMediator.h"

#include <charconv>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/department/FormationProxy.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Trace.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"

// The whole segment has to parse: "3" gives seat 3, while "3x", "-1", an empty name or a number
// too large for size_t gives null.
rt::Exposable* HometownFormationMediator::SeatList::member(std::string_view name) const {
    size_t index = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
    if (ec != std::errc{} || end != name.data() + name.size()) return nullptr;
    return index < owner_.seatArr_.size() ? owner_.seatArr_[index].get() : nullptr;
}

HometownFormationMediator::HometownFormationMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(name, std::move(view)) {
    expose("seatArr", [this]() -> rt::Exposable* { return &seatList_; });
}

HometownFormationMediator::~HometownFormationMediator() = default;

void HometownFormationMediator::init(std::shared_ptr<rt::Sprite> page) {
    // A null page leaves the tab unbound, so a later call can still bind it.
    if (hasComponent_ || !page) return;
    page_ = std::move(page);
    setViewComponent(page_);
    formationNumText_ = page_->getChildByName("formationNumText");
    if (!formationNumText_) rt::trace("HometownFormationMediator: the page lacks \"formationNumText\"");
    tips_ = StringTool::split(ClientText::get(TIPS_TEXT), "|");
    for (int i = 0; i < SEATS; ++i) {
        auto clip = std::dynamic_pointer_cast<rt::Sprite>(page_->getChildByName("seat" + std::to_string(i)));
        if (!clip) {
            rt::trace("HometownFormationMediator: the page lacks \"seat" + std::to_string(i) + "\"");
            // The blank sprite keeps the vector aligned: without it a missing "seat3" would move
            // seat 4 to index 3.
            clip = rt::make<rt::Sprite>();
        }
        seatArr_.push_back(std::make_shared<FormationSeatCell>(clip));
    }
    hasComponent_ = true;
    updataFormationNum();
    updataFormation();
}

void HometownFormationMediator::updataFormation() {
    auto generals = rt::find<GeneralInfosProxy>();
    auto formation = rt::find<FormationProxy>();
    const GeneralInfosProxy::GeneralList fighting =
        generals ? generals->generalArr().value_or(GeneralInfosProxy::GeneralList{}) : GeneralInfosProxy::GeneralList{};
    // A curFormationNum of 3 picks tip 1; values below 2, or a missing proxy (0 - 2 = -2), pick
    // none. The sign is tested before the cast to size_t.
    const int32_t tipAt = (formation ? formation->curFormationNum : 0) - 2;
    const std::string tip = tipAt >= 0 && size_t(tipAt) < tips_.size() ? tips_[size_t(tipAt)] : std::string();
    for (size_t i = 0; i < seatArr_.size(); ++i) {
        GeneralVOPtr seated;
        for (const GeneralVOPtr& g : fighting)
            if (g && placeOf(*g).seatID == i) {
                seated = g;
                break;
            }
        FormationSeatCell& seat = *seatArr_[i];
        seat.setTipText("");
        seat.setData(seated);
        // Clears the hit state, so a redraw also drops a highlight left on the seat.
        seat.setIsHit(false);
        if (!seated) seat.setTipText(tip);
    }
}

void HometownFormationMediator::updataFormationNum() {
    auto generals = rt::find<GeneralInfosProxy>();
    auto formation = rt::find<FormationProxy>();
    const size_t fighting = generals && generals->generalArr() ? generals->generalArr()->size() : 0;
    const std::string text = ClientText::get(COUNT_TEXT) + std::to_string(fighting) + "/" +
                             std::to_string(formation ? formation->curFormationNum : 0);
    if (auto* field = dynamic_cast<rt::TextField*>(formationNumText_.get())) field->setText(text);
}

GAME_MEDIATOR(HometownFormationMediator)
