/*
 * Fills a six-row board from the proxy's report list and turns a tap on a row's link into a replay
 * request. initBoardUI looks up the skin's parts, hides the rows and hooks up the links, then
 * passes any list the proxy already holds to setData. A list that arrives later goes through the
 * same setData. The name setData stores in a row is what replay later hands back to the proxy, so
 * the label and the link refer to the same player.
 */
#include "GameMvc/Mediator/fight/FightReportMediator.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "rt/core/Event.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "xmlUtils/VocationXmlUtild.h"

namespace {

// Gives null when the box is null, the part is absent or it is not a text field, so callers test
// the result before use.
std::shared_ptr<rt::TextField> textPart(rt::DisplayObjectContainer* box, const char* name) {
    return box ? std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(box, name, FightReportMediator::NAME)) : nullptr;
}

}  // namespace

FightReportMediator::FightReportMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    setBgType(BoardFrame::SmallWindow);
    bgWidth = WIDTH;
}

// 0 means "no colour of its own", which setData tests for, so black cannot serve as a real
// vocation colour here.
uint32_t FightReportMediator::vocationColour(uint32_t vocation) {
    switch (vocation) {
    case 1: return 0x4DB41F;
    case 4: return 0x30AEB6;
    case 5: return 0xDAA117;
    default: return 0;
    }
}

void FightReportMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(ClientText::get(TEXT_TITLE));
    titleLabel = textPart(board, "titleLabel");
    descLabel = textPart(board, "descLabel");
    if (descLabel) descLabel->setHtmlText(ClientText::get(TEXT_DESC));
    const std::pair<const char*, uint32_t> headers[] = {
        {"nameLabel", TEXT_NAME}, {"lvLabel", TEXT_LV}, {"vocationLabel", TEXT_VOCATION}, {"reportLabel", TEXT_REPORT}};
    for (auto [part, text] : headers)
        if (auto header = textPart(board, part)) header->setHtmlText(ClientText::get(text));
    const std::string link = "<a href='event:myEvent'><u>" + ClientText::get(TEXT_WATCH) + "</u></a>";
    for (size_t i = 0; i < ROWS; ++i) {
        Row& row = rows_[i];
        const std::string name = "item" + std::to_string(i);
        row.box = rt::skinPart(board, name.c_str(), NAME);
        auto* box = dynamic_cast<rt::DisplayObjectContainer*>(row.box.get());
        if (!box) continue;
        row.nameLabel = textPart(box, "nameLabel");
        row.lvLabel = textPart(box, "lvLabel");
        row.vocationLabel = textPart(box, "vocationLabel");
        row.clickLabel = textPart(box, "clickLabel");
        if (row.clickLabel) {
            row.clickLabel->setHtmlText(link);
            // The listener captures the row index, not a name, so it stays valid when setData
            // refills the row with another player.
            listeners_.listen(*row.clickLabel, rt::TextEvent::LINK, [this, i](rt::Event&) { replay(i); });
        }
        row.box->setVisible(false);
    }
    if (auto proxy = rt::find<FightReportProxy>(); proxy && !proxy->fightReportData.empty())
        setData(proxy->fightReportData);
}

void FightReportMediator::initAfterShow() {
    if (!titleLabel) return;
    auto fields = rt::find<FieldSceneProxy>();
    const std::string field = fields && fields->currentField ? fields->currentField->name : "";
    std::string caption = ClientText::get(TEXT_CAPTION);
    // Only the first "{p}" is replaced, 3 being its length. The field name is escaped because the
    // caption is set as HTML.
    if (const size_t at = caption.find("{p}"); at != std::string::npos)
        caption.replace(at, 3, StringTool::escapeHtml(field));
    titleLabel->setHtmlText("<b>" + caption + "</b>");
}

void FightReportMediator::setData(const std::vector<FightReportProxy::Row>& list) {
    // Hiding everything first keeps rows of a longer, earlier list from lingering: after a list of
    // two, item2 to item5 stay hidden.
    for (Row& row : rows_)
        if (row.box) row.box->setVisible(false);
    for (size_t i = 0; i < ROWS && i < list.size(); ++i) {
        Row& row = rows_[i];
        if (!row.box) continue;
        const auto& entry = list[i];
        row.name = entry.name;
        if (row.nameLabel) row.nameLabel->setText(entry.name);
        if (row.lvLabel) row.lvLabel->setText("Lv." + std::to_string(entry.lv));
        if (row.vocationLabel) {
            auto vocation = VocationXmlUtild::createVocationById(entry.vocation);
            const std::string text = StringTool::escapeHtml(vocation ? vocation->name : "");
            const uint32_t colour = vocationColour(entry.vocation);
            // The name was escaped above because this label takes HTML, unlike nameLabel and
            // lvLabel, which take plain text.
            row.vocationLabel->setHtmlText(colour ? StringTool::getColorStr(text, colour) : text);
        }
        row.box->setVisible(true);
    }
}

void FightReportMediator::replay(size_t row) {
    // A hidden row keeps the name of its last entry, so the visibility test stops a replay of a
    // player no longer listed.
    if (row >= ROWS || !rows_[row].box || !rows_[row].box->visible()) return;
    if (auto proxy = rt::find<FightReportProxy>()) proxy->getFightReport(rows_[row].name);
}

GAME_MEDIATOR(FightReportMediator)
