/*
 * Shows one general that a rank offers and sends the request to recruit it. setData decides what
 * the slot looks like by comparing the general's rank with the player's, and recruit later works
 * from the general kept by that call. The slot is not a display object itself: its owner places
 * skin() and may hand the same slot one general after another, so setData sets the visibility
 * again each time.
 */
#include "view/militaryRank/MilitaryRankGeneralCell.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralRecruit.h"
#include "VO/GeneralVOPtr.h"
#include "rt/display/MovieClip.h"
#include "rt/mvc/Facade.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/NumberText.h"
#include "view/General/GeneralView.h"
#include "view/militaryRank/MilitaryRankSeam.h"

namespace {
constexpr const char* CELL = "MilitaryRankGeneralCell";
constexpr int32_t GOLD_KIND = 1;
}  // namespace

MilitaryRankGeneralCell::MilitaryRankGeneralCell() {
    skin_ = std::dynamic_pointer_cast<rt::Sprite>(rt::createSkin(LIBRARY, SKIN_CLASS));
    if (!skin_) skin_ = rt::make<rt::Sprite>();
    const rt::DisplayObjectContainer* s = skin_.get();
    firstSp_ = rt::skinPart(s, "firstSp", CELL);
    recruitBtn_ = rt::skinPart(s, "recruitBtn", CELL);
    // Mouse enabling covers the mark alone and mouse children covers what lies inside it, so both
    // are switched off.
    if (auto* mark = dynamic_cast<rt::InteractiveObject*>(firstSp_.get())) mark->setMouseEnabled(false);
    if (auto* mark = dynamic_cast<rt::DisplayObjectContainer*>(firstSp_.get())) mark->setMouseChildren(false);
    // The portrait (small form; a tap opens the general card) lies under the
    // mark and the button.
    portrait_ = rt::make<GeneralView>(false);
    portrait_->setPosition(PORTRAIT_X, PORTRAIT_Y);
    skin_->addChildAt(portrait_, 0);
    if (recruitBtn_)
        listeners_.listen(*recruitBtn_, rt::MouseEvent::CLICK, [this](rt::Event& e) {
            // Keeps the tap from reaching the row and the containers above it.
            e.stopPropagation();
            recruit();
        });
    skin_->expose("recruitBtn", recruitBtn_);
    skin_->setVisible(false);
}

MilitaryRankGeneralCell::~MilitaryRankGeneralCell() = default;

int32_t MilitaryRankGeneralCell::goldNeed(const GeneralVO& general) {
    for (const auto& need : recruitOf(general).recruitNeeds) {
        // A need is a list of texts with the kind first and the amount second; shorter ones are
        // skipped. Needs (3, 5), (1, 200), (1, 900) give 200, as the first match ends the search.
        if (need.size() < 2 || NumberText::toInt(need[0]) != GOLD_KIND) continue;
        return NumberText::toInt(need[1]);
    }
    return 0;
}

void MilitaryRankGeneralCell::setData(GeneralVOPtr general) {
    general_ = std::move(general);
    // A general marked isRecruit hides the slot but stays in general_, so data() still returns it.
    if (!general_ || recruitOf(*general_).isRecruit) {
        skin_->setVisible(false);
        portrait_->setData(nullptr);
        return;
    }
    skin_->setVisible(true);
    // Types count from 0 and frames from 1, so type 0 stops on frame 1.
    if (auto* mark = dynamic_cast<rt::MovieClip*>(firstSp_.get()))
        mark->gotoAndStop(recruitOf(*general_).recruitType + 1);
    portrait_->setData(general_);
    // Both sides are widened so that the unsigned player rank and the general's rank id compare by
    // value. At player rank 5, a general of rank 5 is reached and one of rank 6 is not.
    const bool reached = int64_t(coreOf(*general_).militaryId) <= int64_t(militaryrank::currentRank());
    portrait_->setY(reached ? PORTRAIT_Y : PORTRAIT_LOW_Y);
    if (!recruitBtn_) return;
    recruitBtn_->setVisible(reached);
    if (reached)
        ButtonTool::addLabel(*recruitBtn_,
                             ClientText::get(recruitOf(*general_).hasRecruit ? TEXT_RETURN : TEXT_RECRUIT));
}

void MilitaryRankGeneralCell::recruit() {
    if (!general_) return;
    const std::vector<int32_t> body{coreOf(*general_).militaryId, coreOf(*general_).id};
    auto& facade = rt::Facade::getInstance();
    // A general recruited before costs nothing, so it skips the recharge alert whatever its needs
    // say.
    const int32_t gold = recruitOf(*general_).hasRecruit ? 0 : goldNeed(*general_);
    if (gold <= 0) {
        facade.send(PacketConst::GENERALLIST_ADD_S, body);
        return;
    }
    RechargeAlertRequest recharge;
    recharge.needed = gold;
    recharge.message = ClientText::get(TEXT_RECHARGE);
    // The action holds its own copy of the ids and not the slot, so it sends the general that was
    // tapped even if the slot has since been given another.
    recharge.action = [body] { rt::Facade::getInstance().send(PacketConst::GENERALLIST_ADD_S, body); };
    facade.send(EventConst::SHOW_RECHARGE_ALERT, recharge);
}
