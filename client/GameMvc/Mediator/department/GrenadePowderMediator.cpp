/*
 * Fills in the powder side of a page whose flow belongs to GrenadeLineMediator. takeRow stores the
 * row of the asked level and its successor, and the drawing hooks then read those two, so a row
 * must be taken before they have figures to show. The player's own level and experience are not
 * kept here but read from GrenadeProxy at each call, with 0 when the proxy or its row is absent.
 */
#include "GameMvc/Mediator/department/GrenadePowderMediator.h"

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/department/GrenadeProxy.h"
#include "rt/core/Event.h"
#include "rt/text/TextField.h"
#include "view/comm/BoardKit.h"
#include "view/grenade/GrenadeEffectCells.h"
#include "xmlUtils/GrenadeXmlUtild.h"

namespace {
GrenadeVOPtr playerRow() {
    auto proxy = rt::find<GrenadeProxy>();
    return proxy ? proxy->powder : nullptr;
}
}  // namespace

GrenadePowderMediator::GrenadePowderMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : GrenadeLineMediator(std::move(name), std::move(view)) {
    expose("btn", [this]() -> rt::Exposable* { return btn.get(); });
    expose("expLabel", [this]() -> rt::Exposable* { return expLabel.get(); });
}

GrenadePowderMediator::~GrenadePowderMediator() = default;

void GrenadePowderMediator::init(std::shared_ptr<rt::DisplayObject> view) {
    // Once a component is bound, a further init ends here, so the bar is not looked up again and
    // the effect cells are not built twice.
    if (hasComponent()) return;
    GrenadeLineMediator::init(std::move(view));
    // The base init can leave the skin null, and everything below dereferences it.
    if (!skin) return;
    if (auto mask = boardkit::child(skin.get(), "powderMask", NAME))
        maskBar = boardkit::child(mask.get(), "maskBar", NAME);
    cells = std::make_unique<GrenadeEffectCells>(*skin, 40, 250);
}

uint32_t GrenadePowderMediator::lineType() const { return GrenadeProxy::POWDER; }
size_t GrenadePowderMediator::rowCount() const { return GrenadeXmlUtild::getPowderLength(); }

// A level without a row returns false before anything is assigned, so row_ and next_ keep the last
// good pair. At the last level next_ becomes null and nextGain gives empty text: with 5 rows,
// level 4 holds rows 4 and 5, level 5 holds row 5 alone.
bool GrenadePowderMediator::takeRow(uint32_t level) {
    auto row = GrenadeXmlUtild::createPowderByIndex(level);
    if (!row) return false;
    row_ = row;
    next_ = level < rowCount() ? GrenadeXmlUtild::createPowderByIndex(level + 1) : nullptr;
    return true;
}

std::string GrenadePowderMediator::nextGain() const { return next_ ? std::to_string(next_->hurt) : ""; }

uint32_t GrenadePowderMediator::playerLevel() const {
    auto row = playerRow();
    return row ? row->lv : 0;
}

uint32_t GrenadePowderMediator::playerExp() const {
    auto row = playerRow();
    return row ? row->currentExp : 0;
}

std::string GrenadePowderMediator::experienceLine(uint32_t exp, uint32_t maxExp) const {
    return "<a href=\"event:mine\"><u><b>" + boardkit::text(TEXT_EXP) + "\t" + std::to_string(exp) + "/" +
           std::to_string(maxExp) + "</b></u></a>";
}

std::string GrenadePowderMediator::picturePath() const {
    return GameConst::IMAGE_URL + "grenade/powder/pic/" + (row_ ? row_->img : "") + ".p";
}

void GrenadePowderMediator::drawPage(bool ownLevel) {
    const uint32_t hurt = row_ ? row_->hurt : 0;
    boardkit::setHtml(desc, describe(TEXT_DESC, hurt));
    if (hurtLabel) hurtLabel->setText(std::to_string(hurt));
    if (maskBar) {
        const uint32_t maxExp = rowMaxExp();
        // The test for 0 guards the division, and the casts keep the fraction that integer
        // division would drop: 150 of 600 gives a scale of 0.25, while 700 of 600 is cut to 1.
        const double full = ownLevel && maxExp != 0 ? std::min(1.0, double(playerExp()) / double(maxExp)) : 0.0;
        maskBar->setScaleY(full);
    }
    if (cells) cells->fill(row_ ? row_->addEffectArr : std::vector<GrenadeEffectVO>{});
    showDamage("-" + std::to_string(hurt));
}

std::string GrenadePowderMediator::explosionClass() const { return shellRow_ ? "Bomb" + shellRow_->img : ""; }

// Returning before stopPropagation is what lets a "mine" tap travel on to the board. An event that
// is not a TextEvent has no link and is stopped like any other link.
void GrenadePowderMediator::linkTapped(rt::Event& e) {
    auto* link = e.as<rt::TextEvent>();
    if (link && link->text == "mine") return;  // the board opens the mining tab
    e.stopPropagation();
    setDataByPage(playerLevel());
}

GAME_MEDIATOR(GrenadePowderMediator)
