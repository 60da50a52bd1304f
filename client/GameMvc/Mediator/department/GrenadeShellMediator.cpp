/*
 * Fills in the shell side of a GrenadeLineMediator page, whose damage needs two rows: the shell
 * row stored by takeRow and the powder row handed in by setGrenadePowderVO. They may arrive in
 * either order, since each path draws the damage only if the other row is there. The player's
 * level and experience are read from GrenadeProxy at each call.
 */
#include "GameMvc/Mediator/department/GrenadeShellMediator.h"

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/department/GrenadeProxy.h"
#include "rt/text/TextField.h"
#include "view/comm/BoardKit.h"
#include "xmlUtils/GrenadeXmlUtild.h"

namespace {
GrenadeShellVOPtr playerRow() {
    auto proxy = rt::find<GrenadeProxy>();
    return proxy ? proxy->shell : nullptr;
}
}  // namespace

GrenadeShellMediator::GrenadeShellMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : GrenadeLineMediator(std::move(name), std::move(view)) {
    expose("btn", [this]() -> rt::Exposable* { return btn.get(); });
}

void GrenadeShellMediator::setDataByPage(uint32_t level) {
    // The old page has to be read before showPage changes it; 0 means no page was shown yet. The
    // restart follows showPage because explosionClass reads the new row_: a bomb running on page 3
    // restarts for level 4 but plays on for level 3.
    const uint32_t before = page();
    showPage(level);
    if (before != 0 && before != page() && bombRunning()) {
        stopEffect();
        startEffect();
    }
}

// A null row is accepted too: damage() then yields 0, and that is drawn over the old figure if a
// shell row is shown.
void GrenadeShellMediator::setGrenadePowderVO(const GrenadeVOPtr& row) {
    powderRow_ = row;
    if (row_) drawDamage();
}

uint32_t GrenadeShellMediator::damage() const {
    if (!row_ || !powderRow_) return 0;
    // The product is formed in 64 bits because it can pass the 32-bit range before the division:
    // 15000 x 400000 is 6000000000, which gives 600000. Fractions are dropped, so 1250 x 333 /
    // 10000 gives 41.
    return uint32_t(uint64_t(row_->probability) * powderRow_->hurt / 10000);
}

uint32_t GrenadeShellMediator::lineType() const { return GrenadeProxy::SHELL; }
size_t GrenadeShellMediator::rowCount() const { return GrenadeXmlUtild::getShellLength(); }

bool GrenadeShellMediator::takeRow(uint32_t level) {
    auto row = GrenadeXmlUtild::createShellByIndex(level);
    // Leaving before the assignments keeps the shown row and its successor as a matching pair when
    // the level has no row.
    if (!row) return false;
    row_ = row;
    next_ = level < rowCount() ? GrenadeXmlUtild::createShellByIndex(level + 1) : nullptr;
    return true;
}

std::string GrenadeShellMediator::nextGain() const { return next_ ? rateText(next_->probability) : ""; }

uint32_t GrenadeShellMediator::playerLevel() const {
    auto row = playerRow();
    return row ? row->lv : 0;
}

uint32_t GrenadeShellMediator::playerExp() const {
    auto row = playerRow();
    return row ? row->currentExp : 0;
}

std::string GrenadeShellMediator::experienceLine(uint32_t exp, uint32_t maxExp) const {
    return "<b>" + boardkit::text(TEXT_EXP) + "\t" + std::to_string(exp) + "/" + std::to_string(maxExp) + "</b>";
}

std::string GrenadeShellMediator::picturePath() const {
    return GameConst::IMAGE_URL + "grenade/shell/pic/" + (row_ ? row_->img : "") + ".p";
}

void GrenadeShellMediator::drawPage(bool) {
    if (powderRow_) drawDamage();
}

void GrenadeShellMediator::drawDamage() {
    const uint32_t d = damage();
    boardkit::setHtml(desc, describe(TEXT_DESC, d));
    if (hurtLabel) hurtLabel->setText(std::to_string(d));
    showDamage("-" + std::to_string(d));
}

GAME_MEDIATOR(GrenadeShellMediator)
