/*
 * Looks up the skin's parts once and redraws them from a row value on each setData(). The row is
 * kept as a std::any, and memberVo(), index() and selected() read it afresh, so setData() stores
 * it before it asks them. The selection lives in the member entry and not in the cell: after a
 * change of that flag showMark() has to run for the mark to follow. Parts the skin lacks are
 * skipped.
 */
#include "view/Corps/CorpsMemberCell.h"

#include <algorithm>

#include "GameLogic/GameConst/GameConst.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/Corps/CorpsRowParts.h"
#include "xmlUtils/VocationXmlUtild.h"

CorpsMemberCell::CorpsMemberCell() {
    skin_ = corpsrows::addSkin(*this, LIBRARY, SKIN_CLASS);
    const rt::DisplayObjectContainer* s = skin_.get();
    auto field = [&](const char* name) {
        return std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(s, name, SKIN_CLASS));
    };
    nameText = field("nameText");
    zhiweiText = field("zhiweiText");
    zhiyeText = field("zhiyeText");
    levelText = field("levelText");
    caifuText = field("caifuText");
    timeText_ = field("timeText");
    tuanzhangImg = rt::skinPart(s, "tuanzhangImg", SKIN_CLASS);
    selectBg = rt::skinPart(s, "selectBg", SKIN_CLASS);
    itembg1 = rt::skinPart(s, "itembg1", SKIN_CLASS);
    itembg2 = rt::skinPart(s, "itembg2", SKIN_CLASS);
    corpsrows::raiseTaps(*this, TAP);
}

ArmyGroupMemberVoPtr CorpsMemberCell::memberVo() const {
    const auto* r = std::any_cast<Row>(&row_);
    return r ? r->member : nullptr;
}

// Gives -1 when the stored value is no Row, which tells it apart from the first row, 0.
int CorpsMemberCell::index() const {
    const auto* r = std::any_cast<Row>(&row_);
    return r ? r->index : -1;
}

bool CorpsMemberCell::selected() const {
    const auto m = memberVo();
    return m && m->selected;
}

std::string CorpsMemberCell::timeText(const ArmyGroupMemberVo& m) {
    if (m.onLine) return ClientText::get(TEXT_ONLINE);
    if (m.offLineDay <= 0) return ClientText::get(TEXT_OFFLINE);
    // The cap limits the length of the text: 1500 days show as 999, 12 days as 12, each followed
    // by the client text.
    return std::to_string(std::min(m.offLineDay, MAX_DAYS)) + ClientText::get(TEXT_DAYS);
}

uint32_t CorpsMemberCell::qualityColor(int32_t quality) {
    const auto& colors = GameConst::QUALITY_COLORS;
    // Qualities count from 1 and the table from 0, so quality 3 takes colors[2]. Values below 1 or
    // past the end fall back to the first colour. The sign is tested first, as a negative value
    // cast to size_t would become huge.
    if (quality < 1 || size_t(quality) > colors.size()) return colors[0];
    return colors[size_t(quality - 1)];
}

void CorpsMemberCell::setData(const std::any& row) {
    row_ = row;
    const auto m = memberVo();
    auto put = [](const std::shared_ptr<rt::TextField>& f, const std::string& text, uint32_t color) {
        if (!f) return;
        f->setText(text);
        f->setTextColor(color);
    };
    if (m) {
        // Being offline outranks the rank: an offline leader is grey, yet still gets the leader's
        // rank text and badge, which do not look at onLine.
        const uint32_t others = !m->onLine                       ? OFFLINE_COLOR
                                : m->position() == corps::LEADER ? LEADER_COLOR
                                                                 : PLAIN_COLOR;
        const uint32_t rank = m->position() == corps::LEADER   ? TEXT_LEADER
                              : m->position() == corps::DEPUTY ? TEXT_DEPUTY
                                                               : TEXT_MEMBER;
        put(nameText, m->name, m->onLine ? qualityColor(m->quality) : OFFLINE_COLOR);
        put(zhiweiText, ClientText::get(rank), others);
        // A vocation without a known name leaves the field empty.
        put(zhiyeText, VocationXmlUtild::getProfessionById(uint32_t(m->vocation)).value_or(""), others);
        put(levelText, std::to_string(m->level), others);
        put(caifuText, std::to_string(m->fortune), others);
        if (timeText_) timeText_->setText(timeText(*m));  // in the skin's own colour
    } else {
        for (const auto* f : {&nameText, &zhiweiText, &zhiyeText, &levelText, &caifuText, &timeText_})
            if (*f) (*f)->setText("");
    }
    if (tuanzhangImg) tuanzhangImg->setVisible(m && m->position() == corps::LEADER);
    // Turns the -1 of a missing row into 0, so the name and the stripe stay valid. Row 5, for
    // example, is named memberRow5 and shows itembg2, as 5 % 2 is 1.
    const int at = std::max(0, index());
    setName("memberRow" + std::to_string(at));
    if (itembg1) itembg1->setVisible(at % 2 == 0);
    if (itembg2) itembg2->setVisible(at % 2 != 0);
    showMark();
}

void CorpsMemberCell::showMark() {
    if (selectBg) selectBg->setVisible(selected());
}

// A default Row has no member, so the texts, badge and mark are cleared and the cell lets go of
// its old entry.
void CorpsMemberCell::recycle() { setData(Row{}); }
