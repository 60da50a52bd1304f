/*
 * Binds one row clip to one record at a time. setData stores the record before the rank is drawn,
 * since the colouring in cellHtml reads it. Derived rows extend setData and clickHandler and use
 * textField and cellHtml for their own columns. Without a clip the parts stay null and the drawing
 * calls do nothing.
 */
#include "view/rank/BaseRankListCell.h"

#include <string>

#include "rt/core/Event.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/StringTool.h"

namespace {
constexpr const char* OWNER = "BaseRankListCell";
}

BaseRankListCell::BaseRankListCell(std::shared_ptr<rt::DisplayObjectContainer> skin) : _skin(std::move(skin)) {
    if (!_skin) return;
    _backGround = std::dynamic_pointer_cast<rt::MovieClip>(_skin->getChildByName("bg"));
    if (_backGround) _backGround->gotoAndStop(1);
    _rankText = textField("rankText");
    listeners_.listen(*_skin, rt::MouseEvent::CLICK, [this](rt::Event& e) {
        if (auto* tap = e.as<rt::MouseEvent>()) clickHandler(*tap);
    });
}

BaseRankListCell::~BaseRankListCell() = default;

std::shared_ptr<rt::TextField> BaseRankListCell::textField(const char* name) const {
    auto field = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(_skin.get(), name, OWNER));
    // With input off, a tap on the text reaches the row clip.
    if (field) field->setMouseEnabled(false);
    return field;
}

void BaseRankListCell::setData(RankVoPtr record) {
    _data = std::move(record);
    if (!_data) {
        setVisible(false);
        return;
    }
    setRank(_data->rank);
    setVisible(true);
}

std::string BaseRankListCell::cellHtml(const std::string& value) const {
    // Escaping comes first, so markup in a value shows as text while the font tag added afterwards
    // still works.
    const std::string text = StringTool::escapeHtml(value);
    if (_data && _data->isSelf) return std::string("<font color='") + SELF_COLOUR + "'>" + text + "</font>";
    return text;
}

void BaseRankListCell::setRank(int32_t rank) {
    _rank = rank;
    // Rank 2 shows frame 3, while ranks 0 and 4 both show frame 1.
    if (_backGround) _backGround->gotoAndStop(rank >= 1 && rank <= 3 ? rank + 1 : 1);
    if (_rankText) _rankText->setHtmlText(rank <= 0 ? std::string() : cellHtml(std::to_string(rank)));
}

void BaseRankListCell::setVisible(bool on) {
    if (_skin) _skin->setVisible(on);
}

bool BaseRankListCell::visible() const { return _skin && _skin->visible(); }

void BaseRankListCell::clickHandler(rt::MouseEvent& e) { e.stopPropagation(); }
