/*
 * Paints one rank row from a MilitaryRankVOPtr and lends it recruit slots out of a pool that the
 * rows share. The constructor finds the skin's parts once, then setCellValue repaints them for
 * whatever rank the row is given, so it has to set both outcomes of a choice and not just the
 * changed one. Slots move from the pool to slots_ in setCellValue and back through releaseSlots or
 * the destructor. Parts the skin lacks stay null and are skipped, while skin_ and insignia_ are
 * set for the row's whole life.
 */
#include "view/militaryRank/MilitaryRankCell.h"

#include "GameLogic/ClassReset.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Generals.h"
#include "GameLogic/GameConst/GameConst.h"
#include "rt/mvc/Facade.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/FilterEffect.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "view/comm/ImageComponent.h"
#include "view/militaryRank/MilitaryRankGeneralCell.h"
#include "view/militaryRank/MilitaryRankSeam.h"

namespace {
constexpr const char* CELL = "MilitaryRankCell";

// The slots no row shows, shared by every row. Rows may outlive static
// destruction (boards held by the facade), so the pool is never destroyed.
std::vector<std::shared_ptr<MilitaryRankGeneralCell>>& slotPool() {
    static auto* pool = new std::vector<std::shared_ptr<MilitaryRankGeneralCell>>();
    return *pool;
}

void greyBlack(const std::shared_ptr<rt::DisplayObject>& target, bool grey) {
    if (!target) return;
    if (grey) target->setFilters({FilterEffect::grayBlackFilter()});
    else target->setFilters({});
}

// Asked anew at each use and not kept in the row, so a tap is judged by the state at that moment
// and not by the state at the last repaint.
bool talentOpen() { return militaryrank::talentFeatureOpen(); }
}  // namespace

// Drops only the slots that wait in the pool. Slots held by living rows stay in their slots_ and
// enter the emptied pool when those rows release them.
GAME_CLASS_RESET(MilitaryRankCellPool, Game) { slotPool().clear(); }

MilitaryRankCell::MilitaryRankCell() {
    // Added before the skin, so the insignia lies under it.
    insignia_ = rt::make<ImageComponent>();
    insignia_->setPosition(INSIGNIA_X, INSIGNIA_Y);
    addChild(insignia_);
    // A missing skin, or one that is not a Sprite, ends as an empty sprite. Later code uses skin_
    // without a null check and relies on this.
    skin_ = std::dynamic_pointer_cast<rt::Sprite>(rt::createSkin(LIBRARY, SKIN_CLASS));
    if (!skin_) skin_ = rt::make<rt::Sprite>();
    addChild(skin_);
    const rt::DisplayObjectContainer* s = skin_.get();
    nameLabel_ = rt::skinPart(s, "nameLabel", CELL);
    needSp_ = rt::skinPart(s, "needSp", CELL);
    // The threshold label is a child of needSp_, so hiding needSp_ hides the label too. If needSp_
    // is missing or no container, exploitLabel_ stays null.
    if (auto* need = dynamic_cast<rt::DisplayObjectContainer*>(needSp_.get()))
        exploitLabel_ = rt::skinPart(need, "exploitLabel", CELL);
    maskMC_ = rt::skinPart(s, "maskMC", CELL);
    fillMc_ = skin_->getChildByName("fillMc");
    // After this only the mask is scaled; the fill itself is not touched again.
    if (fillMc_ && maskMC_) fillMc_->setMask(maskMC_);
    talentLogo_ = rt::skinPart(s, "talentLogo", CELL);
    upFlag_ = rt::skinPart(s, "upFlag", CELL);
    downFlag_ = rt::skinPart(s, "downFlag", CELL);
    hasGetSp_ = rt::skinPart(s, "hasGetSp", CELL);
    noHeroText_ = rt::skinPart(s, "noHeroText", CELL);
    if (auto* mark = dynamic_cast<rt::InteractiveObject*>(hasGetSp_.get())) mark->setMouseEnabled(false);
    boardkit::setHtml(noHeroText_, ClientText::get(TEXT_NO_HERO));
    // The handler holds a bare this. listeners_ is the last member declared, so it is the first
    // destroyed, while the skin and the logo still exist.
    if (talentLogo_) listeners_.listen(*talentLogo_, rt::MouseEvent::CLICK, [this](rt::Event&) { talentTap(); });
    expose("skin", skin_);
    expose("talentLogo", talentLogo_);
    expose("firstHero", [this]() -> rt::Exposable* {
        auto first = firstHero();
        return first ? first->skin().get() : nullptr;
    });
    // An empty value holds no rank, so a new row starts hidden, without tooltips or slots.
    setCellValue(std::any{});
}

// The slots go back to the pool as they are (the next row gives them their
// general): a cell may end with the run, after the pictures' tables.
MilitaryRankCell::~MilitaryRankCell() {
    for (auto& slot : slots_) {
        if (auto* parent = slot->skin()->parent()) parent->removeChild(slot->skin().get());
        slotPool().push_back(slot);
    }
}

std::shared_ptr<rt::DisplayObject> MilitaryRankCell::part(const char* name) const {
    return skin_ ? skin_->getChildByName(name) : nullptr;
}

std::shared_ptr<MilitaryRankGeneralCell> MilitaryRankCell::getGeneralSpView(rt::DisplayObjectContainer& rowSkin,
                                                                            size_t slot) {
    // The slot given back last is taken first. A pooled slot may still carry an old general after
    // a row's destructor, so the caller must follow with setData.
    auto& pool = slotPool();
    std::shared_ptr<MilitaryRankGeneralCell> cell;
    if (!pool.empty()) {
        cell = pool.back();
        pool.pop_back();
    } else {
        cell = std::make_shared<MilitaryRankGeneralCell>();
    }
    // Set on every call, because a reused slot may have stood at another index: slot 2 goes to x =
    // 156 + 76 * 2 = 308.
    cell->skin()->setPosition(SLOT_X + SLOT_STEP * double(slot), SLOT_Y);
    rowSkin.addChild(cell->skin());
    return cell;
}

size_t MilitaryRankCell::pooledSlots() { return slotPool().size(); }

void MilitaryRankCell::releaseSlots() {
    // Clearing the data hides the slot and lets go of its general. The skin must leave its parent
    // as well, or a waiting slot would remain a child of this row.
    for (auto& slot : slots_) {
        slot->setData(nullptr);
        if (auto* parent = slot->skin()->parent()) parent->removeChild(slot->skin().get());
        slotPool().push_back(slot);
    }
    // Without this a second release would put the same slots into the pool twice, and two rows
    // could then be handed one slot.
    slots_.clear();
}

// Texts, pictures and tooltips keep their last state until the next setCellValue. With rank_
// empty, talentTap does nothing in the meantime.
void MilitaryRankCell::recycle() {
    releaseSlots();
    row_.reset();
    rank_.reset();
}

void MilitaryRankCell::setTip(const std::shared_ptr<rt::DisplayObject>& target, std::string& held,
                              const std::string& tip) {
    // Kept even when the target is missing, so needTip and talentTip report the text for the rank
    // in any case.
    held = tip;
    if (!target) return;
    // The old tooltip goes first, so an empty tip leaves the target with none.
    ToolTip::unregister(*target);
    if (!tip.empty()) ToolTip::register_(*target, tip);
}

void MilitaryRankCell::setCellValue(const std::any& row) {
    row_ = row;
    // The pointer form of any_cast gives null instead of throwing when the value is empty or of
    // another type. Such a row is treated as having no rank, though data() still returns the
    // value.
    const MilitaryRankVOPtr* r = std::any_cast<MilitaryRankVOPtr>(&row_);
    rank_ = r ? *r : nullptr;
    releaseSlots();
    skin_->setVisible(rank_ != nullptr);
    insignia_->setVisible(rank_ != nullptr);
    if (!rank_) {
        setTip(exploitLabel_, needTip_, "");
        setTip(talentLogo_, talentTip_, "");
        insignia_->setUrl("");
        return;
    }
    const MilitaryRankVO& rank = *rank_;
    // Only OPEN counts as reached. CURRENT and LOCK both get the grey look and the tooltip of
    // missing exploit; they differ in needSp_ and in the fill.
    const bool open = rank.state == MilitaryRankVO::OPEN;
    const auto tint = [open](const std::string& html) { return open ? html : StringTool::getColorStr(html, GREY); };
    // 1, 2, 3: the name, the threshold and its tooltip.
    boardkit::setHtml(nameLabel_, tint("<b>" + StringTool::escapeHtml(rank.name) + "</b>"));
    boardkit::setHtml(exploitLabel_, tint(StringTool::omitNumber(int32_t(rank.exploit), OMIT_LIMIT)));
    std::string need;
    if (!open) {
        // Subtracted in 64 bits. A threshold of 5000 with 1200 held puts 3800 in place of {p0}.
        const int64_t missing = int64_t(rank.exploit) - int64_t(rank.selfExploit);
        need = StringTool::replace(ClientText::get(TEXT_NEED), "{p0}", std::to_string(missing));
        need = StringTool::replace(need, "{p1}", rank.name);
    }
    setTip(exploitLabel_, needTip_, need);
    if (needSp_) needSp_->setVisible(rank.state != MilitaryRankVO::LOCK);
    // 4: the progress fill.
    if (maskMC_) {
        // CURRENT shows its own share, so a scale of 0.4 uncovers 40 percent of the mask's height.
        // OPEN is full and LOCK is empty.
        const double scale = rank.state == MilitaryRankVO::CURRENT ? rank.scale : open ? 1.0 : 0.0;
        maskMC_->setScaleY(scale);
    }
    // 5, 6: the talent logo and the granted mark.
    const bool talentFeature = talentOpen();
    if (talentLogo_) {
        talentLogo_->setVisible(rank.talent != 0);
        greyBlack(talentLogo_, !open);
        // Separate from visibility: while the feature is closed, a rank with a talent still shows
        // its logo, but the logo takes no taps.
        if (auto* logo = dynamic_cast<rt::InteractiveObject*>(talentLogo_.get())) logo->setMouseEnabled(talentFeature);
        if (auto* logo = dynamic_cast<rt::Sprite*>(talentLogo_.get())) logo->setButtonMode(talentFeature);
    }
    setTip(talentLogo_, talentTip_, rank.talent != 0 ? ClientText::get(TEXT_TALENT) + std::to_string(rank.talent) : "");
    // Stricter than the logo, which needs only a talent: on a rank not reached the logo stands
    // grey without this mark.
    if (hasGetSp_) hasGetSp_->setVisible(rank.talent > 0 && open);
    // 7: the flags of the lowest and the highest rank.
    if (downFlag_) downFlag_->setVisible(rank.id == 1);
    if (upFlag_) upFlag_->setVisible(rank.id == MilitaryRankVO::MAX);
    // 8: the rank offers generals but lists none now.
    if (noHeroText_) noHeroText_->setVisible(rank.hasGeneral && rank.generals.empty());
    // 9: one slot per general, in list order.
    for (size_t k = 0; k < rank.generals.size(); ++k) {
        // The list index fixes the place. A general whose slot hides itself still takes up its
        // index, so the row shows a gap there, and firstHero can return a hidden slot.
        auto slot = getGeneralSpView(*skin_, k);
        slot->setData(rank.generals[k]);
        slots_.push_back(std::move(slot));
    }
    // 10: the insignia.
    insignia_->setUrl(GameConst::IMAGE_URL + "military/" + std::to_string(rank.img) + ".p");
    // Runs for both outcomes, so a row reused for a reached rank loses the grey of the one before.
    greyBlack(insignia_, !open);
}

void MilitaryRankCell::talentTap() {
    // This can be called without a tap on the logo, so the conditions are checked here and not
    // left to the logo's mouse state.
    if (!rank_ || rank_->talent == 0 || !talentOpen()) return;
    rt::Facade::getInstance().send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::TALENT_CONST));
}
