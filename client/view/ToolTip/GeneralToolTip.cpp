/*
 * Opens a card for the general behind a tapped area and fills one reused skin with that general's
 * data. A tap looks its area up in a table, asks the stored getter for the general and passes both
 * to showFor, which may first wait for the skin library, then fills, places and shows the card.
 * What is shown is kept outside the tooltip instance, so the static calls can answer and cancel
 * without one. Filling runs from top to bottom, because each block's position depends on the
 * measured bottom of the one before it.
 */
#include "view/ToolTip/GeneralToolTip.h"

#include <algorithm>
#include <map>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralRecruit.h"
#include "VO/GeneralTip.h"
#include "VO/GeneralVOPtr.h"
#include "VO/SkillVO.h"
#include "VO/TalentVO.h"
#include "VO/VocationVO.h"
#include "rt/assets/AssetQueue.h"
#include "rt/assets/PictureLoader.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/display/Bitmap.h"
#include "rt/display/DisplayObject.h"
#include "rt/display/Shape.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/NumberText.h"
#include "tool/ObjectUtils.h"
#include "tool/StringTool.h"
#include "view/ToolTip/GeneralCardSeam.h"
#include "xmlUtils/GenTipCfgUtild.h"

namespace {

constexpr const char* WHO = "GeneralToolTip";
// The order must match the slots returned by attributeTexts, since fillAttributes pairs the two by
// index.
constexpr const char* ATTRIBUTE_NAMES[8] = {"powerTxt",  "physiqueTxt", "willTxt",    "toughnessTxt",
                                            "attackTxt", "defenseTxt",  "sattackTxt", "defense1Txt"};
// The kinds a recruit need can have, read from its first field; recruitLines skips a need of
// another kind.
constexpr int32_t NEED_GOLD = 1, NEED_VOTES = 2, NEED_ITEM = 3;

// The scope sits behind a pointer, so the entry can be moved into the table while the scope stays
// where it is. Erasing the entry destroys the scope and with it the tap.
struct Registered {
    GeneralToolTip::GeneralOf general;
    std::unique_ptr<rt::ListenerScope> tap;
};

// The registered areas of one game; an area unregisters before it goes.
// The table lives as long as the program: cells still alive when the
// program's statics go (the facade's boards among them) unregister from it
// on their way out.
std::map<const rt::DisplayObject*, Registered>& areas() {
    static auto* registered = new std::map<const rt::DisplayObject*, Registered>;
    return *registered;
}

// The area serves only as an identity here: its address is compared, not followed. Both fields are
// empty when nothing is shown or waited for.
struct Shown {
    const rt::DisplayObject* area = nullptr;
    GeneralVOPtr general;
};

// Allocated once and not freed, like the table above, because unregister reads it too and may run
// while the program's statics go.
Shown& shown() {
    static auto* card = new Shown;
    return *card;
}

void open(const rt::DisplayObject* area, rt::Event& e) {
    const auto it = areas().find(area);
    // The getter runs at each tap, so the card follows the general the area stands for now, not
    // the one it had when registered. An area missing from the table gives null and opens nothing.
    GeneralVOPtr general = it != areas().end() && it->second.general ? it->second.general() : nullptr;
    if (!general) return;
    auto* me = e.as<rt::MouseEvent>();
    const rt::Point at = me ? rt::Point{me->stageX, me->stageY} : rt::Point{};
    if (auto* tip = GeneralToolTip::instance()) tip->showFor(area, general, at);
    else shown() = {area, std::move(general)};
}

std::string info(uint32_t id) { return ClientText::get(id); }

std::string coloured(const std::string& text, uint32_t colour) { return StringTool::getColorStr(text, colour); }

std::string bold(const std::string& html) { return "<b>" + html + "</b>"; }

// Label text, a blank and the value.
std::string stat(uint32_t label, int64_t value) { return info(label) + " " + std::to_string(value); }

// A talent's line: client text 187 with its name and the effect before the
// first at sign.
std::string giftLine(const TalentVO& talent) {
    // Without an at sign find returns npos and substr keeps the whole text; "Power +5@12" gives
    // "Power +5".
    const std::string effect = talent.desc.substr(0, talent.desc.find('@'));
    return StringTool::replace(StringTool::replace(info(GeneralToolTip::TEXT_GIFT), "{p}", talent.name), "{x}", effect);
}

double bottom(const rt::DisplayObject& o) { return o.y() + o.height(); }

}  // namespace

GeneralToolTip::GeneralToolTip() : TipSingleton("GeneralToolTip") {}

GeneralToolTip::~GeneralToolTip() = default;

// Dropping the old entry first also closes a card open for this area, so it can't go on showing
// the former getter's general.
void GeneralToolTip::register_(rt::DisplayObject& area, GeneralOf general) {
    unregister(area);
    Registered entry{std::move(general), std::make_unique<rt::ListenerScope>()};
    const rt::DisplayObject* key = &area;
    entry.tap->listen(area, rt::MouseEvent::CLICK, [key](rt::Event& e) { open(key, e); });
    areas()[key] = std::move(entry);
}

void GeneralToolTip::unregister(rt::DisplayObject& area) {
    areas().erase(&area);
    if (shown().area == &area) hideCard();
}

bool GeneralToolTip::isRegistered(const rt::DisplayObject& area) { return areas().count(&area) > 0; }

GeneralVOPtr GeneralToolTip::shownGeneral() { return shown().general; }

const rt::DisplayObject* GeneralToolTip::shownArea() { return shown().area; }

// Clearing the shown area also cancels a showing that still waits for the library: its callback
// compares the area and gives up when it differs.
void GeneralToolTip::hideCard() {
    shown() = {};
    if (auto* tip = instance()) {
        tip->setVisible(false);
        tip->stageWatch_.clear();
    }
}

void GeneralToolTip::reset() {
    shown() = {};
    stageWatch_.clear();
    setVisible(false);
}

// The skin's own children win over those of info when both have the name. Before the skin is built
// the result is null, so callers test each part before using it.
std::shared_ptr<rt::DisplayObject> GeneralToolTip::part(const std::string& name) const {
    if (!skin_) return nullptr;
    if (auto child = skin_->getChildByName(name)) return child;
    return info_ ? info_->getChildByName(name) : nullptr;
}

std::shared_ptr<rt::TextField> GeneralToolTip::text(const std::string& name) const {
    return std::dynamic_pointer_cast<rt::TextField>(part(name));
}

// built_ is set only once the skin exists, so a failed attempt is tried again on the next call,
// while a finished card is not assembled twice.
bool GeneralToolTip::build() {
    if (built_) return skin_ != nullptr;
    skin_ = std::dynamic_pointer_cast<rt::Sprite>(rt::createSkin(LIBRARY, SKIN_CLASS));
    if (!skin_) return false;
    built_ = true;
    addChild(skin_);
    info_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::skinPart(skin_.get(), "info", WHO));

    // The model area: clipped to 163 x 230 at (4, 4), just above bg.
    modelArea_ = rt::make<rt::Sprite>();
    modelArea_->setPosition(MODEL_LEFT, MODEL_TOP);
    auto mask = rt::make<rt::Shape>();
    mask->graphics().beginFill(0xFFFFFF);
    mask->graphics().drawRect(0, 0, MODEL_W, MODEL_H);
    mask->graphics().endFill();
    modelArea_->addChild(mask);
    modelArea_->setMask(mask);
    // The model stands on its bottom centre; a new picture replaces the old.
    model_ = rt::make<rt::PictureLoader>();
    modelWatch_.listen(*model_, rt::Event::COMPLETE, [this](rt::Event&) {
        // Content of 100 x 200 goes to (-50, -200), which puts its bottom centre on the loader's
        // origin, the point that fill positions. The qualified calls read the display object's own
        // size, whatever the content's class defines under those names. This has to wait for
        // COMPLETE, as the size is unknown before.
        if (auto& content = model_->content())
            content->setPosition(-content->DisplayObject::width() / 2, -content->DisplayObject::height());
    });
    modelArea_->addChild(model_);
    auto bg = rt::skinPart(skin_.get(), "bg", WHO);
    // Without a bg the model area goes to the very bottom, so the other parts still draw over it.
    skin_->addChildAt(modelArea_, bg ? skin_->getChildIndex(bg.get()) + 1 : 0);

    for (auto& icon : giftIcons_) {
        icon = rt::make<rt::PictureLoader>();
        icon->setScale(GIFT_ICON_SCALE);
        icon->setX(GIFT_ICON_X);
        icon->setVisible(false);
        skin_->addChild(icon);
    }

    // Both bars slide behind a window of their own width at the life bar's x.
    auto life = part("lifeview");
    // Both bars use the life bar's x as their rest position, here for the windows and later in
    // fillBars.
    barRestX_ = life ? life->x() : 0;
    for (const char* name : {"lifeview", "expview"}) {
        auto bar = part(name);
        if (!bar || !bar->parent()) continue;
        auto window = rt::make<rt::Shape>();
        window->graphics().beginFill(0xFFFFFF);
        window->graphics().drawRect(barRestX_, bar->y(), bar->width(), std::max(1.0, bar->height()));
        window->graphics().endFill();
        // The window joins the bar's own parent because it is drawn in that parent's coordinates.
        // It stays put while the bar moves behind it.
        bar->parent()->addChild(window);
        bar->setMask(window);
    }
    if (auto desc = part("descText")) descRestY_ = desc->y();
    for (const char* name : {"giftText0", "giftText1", "conditionText", "tipDescText"})
        if (auto t = text(name)) t->setMouseEnabled(false);
    return true;
}

// Picks the slots by vocation id: 2 fills six, 3 fills five, and any other id, or no vocation,
// fills all eight. Unused slots are empty strings rather than left out, so each text keeps its
// index and an earlier general's text is overwritten.
std::array<std::string, 8> GeneralToolTip::attributeTexts(const GeneralVO& g) {
    const uint32_t vocation = fightOf(g).vocation ? fightOf(g).vocation->id : 0;
    if (vocation == 2)
        return {stat(33, fightOf(g).power),   stat(35, fightOf(g).constitution), stat(41, fightOf(g).tenacity), "",
                stat(34, fightOf(g).mAttack), stat(36, fightOf(g).mDefense),     stat(40, fightOf(g).tDefense), ""};
    if (vocation == 3)
        return {stat(35, fightOf(g).constitution), stat(41, fightOf(g).tenacity), "", "", stat(36, fightOf(g).mDefense),
                stat(39, fightOf(g).tAttack),      stat(38, fightOf(g).sAttack),  ""};
    return {stat(33, fightOf(g).power),    stat(35, fightOf(g).constitution), stat(37, fightOf(g).will),
            stat(41, fightOf(g).tenacity), stat(34, fightOf(g).mAttack),      stat(36, fightOf(g).mDefense),
            stat(39, fightOf(g).tAttack),  stat(40, fightOf(g).tDefense)};
}

// A need is a list of strings: kind, amount and, for an item, its id and name. Needs too short for
// their kind are skipped. Gold and vote lines keep the order of the needs, while items are
// collected apart so that they can follow the rank line.
std::vector<std::string> GeneralToolTip::recruitLines(const GeneralVO& g) {
    std::vector<std::string> lines, items;
    for (const auto& need : recruitOf(g).recruitNeeds) {
        if (need.size() < 2) continue;
        const int32_t kind = NumberText::toInt(need[0]);
        const int32_t amount = NumberText::toInt(need[1]);
        if (kind == NEED_GOLD) {
            const bool met = generalcard::playerGold() >= amount;
            lines.push_back(coloured(info(TEXT_GOLD) + std::to_string(amount), met ? MET : UNMET));
        } else if (kind == NEED_VOTES) {
            const bool met = generalcard::playerArmyVotes() >= amount;
            lines.push_back(coloured(info(TEXT_VOTES) + std::to_string(amount), met ? MET : UNMET));
        } else if (kind == NEED_ITEM && need.size() >= 4) {
            std::string name = need[3];
            // The brackets are swapped before the name is escaped, so the angle brackets they
            // become are shown as characters. Swapped after escaping, they would be read as HTML
            // tags.
            std::replace(name.begin(), name.end(), '[', '<');
            std::replace(name.begin(), name.end(), ']', '>');
            const bool met = generalcard::ownedCount(NumberText::toInt(need[2])) >= amount;
            items.push_back(coloured(StringTool::escapeHtml(name), met ? ITEM_MET : UNMET));
        }
    }
    // A negative id is raised to 0 before the cast; -1 would otherwise become 4294967295. A rank
    // that isn't found leaves the name empty and the exploit at 0.
    const auto rank = generalcard::rank(uint32_t(std::max(coreOf(g).militaryId, 0)));
    std::string line = StringTool::replace(info(TEXT_RANK), "{x}", rank ? rank->name : std::string());
    line = StringTool::replace(line, "{y}", StringTool::omitNumber(int32_t(rank ? rank->exploit : 0), 100000));
    // Both ids are widened to 64 bits because one is signed and the other is not. A required id of
    // -1 therefore counts as reached, even for a player of rank 0.
    const bool reached = int64_t(coreOf(g).militaryId) <= int64_t(generalcard::playerRank());
    lines.push_back(coloured(line, reached ? MET : UNMET));
    lines.insert(lines.end(), items.begin(), items.end());
    return lines;
}

void GeneralToolTip::fillTitles(const GeneralVO& g) {
    auto value = [](const std::string& v) { return coloured(StringTool::escapeHtml(v), VALUE_COLOUR); };
    if (auto t = text("label0")) t->setHtmlText(bold(colorNameOf(g)));
    if (auto t = text("label1")) t->setHtmlText(info(TEXT_LEVEL) + " " + value(std::to_string(coreOf(g).lv)));
    if (auto t = text("label2"))
        t->setHtmlText(info(TEXT_CLASS) + " " + value(fightOf(g).vocation ? fightOf(g).vocation->name : std::string()));
    // The skill object's name comes first, and the plain skillName stands in when there is no
    // object. If the name is empty, the whole label is blanked, heading included.
    const std::string skill = fightOf(g).skill ? fightOf(g).skill->name : fightOf(g).skillName;
    if (auto t = text("label3")) t->setHtmlText(skill.empty() ? std::string() : info(TEXT_SKILL) + " " + value(skill));
}

void GeneralToolTip::fillAttributes(const GeneralVO& g) {
    const auto texts = attributeTexts(g);
    for (size_t i = 0; i < texts.size(); ++i)
        if (auto t = text(ATTRIBUTE_NAMES[i])) t->setText(texts[i]);
    auto desc = text("descText");
    if (!desc) return;
    desc->setHtmlText(bold(fightOf(g).vocation ? fightOf(g).vocation->desc2 : std::string()));
    const uint32_t vocation = fightOf(g).vocation ? fightOf(g).vocation->id : 0;
    auto last = part("defense1Txt");
    if (!last) return;
    // Vocations 2 and 3 leave the last attribute slot empty, so the description takes that slot's
    // place. For the others it starts 2 pixels below it.
    desc->setY(vocation == 2 || vocation == 3 ? last->y() : bottom(*last) + 2);
}

void GeneralToolTip::fillBars(const GeneralVO& g) {
    if (auto t = text("lifeTxt"))
        t->setText(std::to_string(fightOf(g).currentHP) + "/" + std::to_string(fightOf(g).maxHP));
    if (auto t = text("expText"))
        t->setText(std::to_string(coreOf(g).currentExp) + "/" + std::to_string(coreOf(g).maxExp));
    // Moves a bar left by its missing share. With 30 of 120 and a bar 200 wide the fraction is
    // 0.25, so the bar moves 150 left and its last 50 pixels stay in the window. A maximum of 0
    // gives an empty bar instead of a division by zero, and the clamp holds values above the
    // maximum at full.
    auto slide = [this](const char* name, double current, double most) {
        auto bar = part(name);
        if (!bar) return;
        const double fraction = most > 0 ? std::clamp(current / most, 0.0, 1.0) : 0.0;
        bar->setX(barRestX_ - (1 - fraction) * bar->width());
    };
    slide("lifeview", fightOf(g).currentHP, fightOf(g).maxHP);
    slide("expview", coreOf(g).currentExp, coreOf(g).maxExp);
}

void GeneralToolTip::fillGifts(const GeneralVO& g) {
    // The icons and texts are reused for each general, so all are cleared first; a general with
    // fewer talents would otherwise keep the previous one's.
    for (auto& icon : giftIcons_) icon->setVisible(false);
    for (const char* name : {"giftText0", "giftText1"})
        if (auto t = text(name)) t->setText("");
    double infoTop = INFO_TOP;
    double textTop = INFO_TOP;
    for (size_t i = 0; i < giftIcons_.size() && i < gearOf(g).giftInfos.size(); ++i) {
        const TalentVOPtr& talent = gearOf(g).giftInfos[i];
        auto t = text("giftText" + std::to_string(i));
        // A skipped talent leaves textTop unchanged, so the next one moves up and no gap remains.
        if (!talent || !t) continue;
        t->setHtmlText(giftLine(*talent));
        t->setY(textTop);
        auto& icon = *giftIcons_[i];
        // An icon that already has this address is not loaded again.
        if (const std::string url = GameConst::IMAGE_URL + "icon/" + talent->img + ".j"; url != icon.url())
            icon.load(url);
        // The grey is taken off first because the icon may still carry it from the previous
        // general.
        ObjectUtils::gray(icon, false);
        if (gearOf(g).bookNum < int32_t(talent->needGift)) ObjectUtils::gray(icon, true);
        icon.setY(textTop + 3);
        icon.setVisible(true);
        // A text at 38 that is 20 high puts the next talent, and the info block after the last
        // one, at 60. With no talents the info block stays at INFO_TOP.
        textTop = bottom(*t) + 2;
        infoTop = bottom(*t) + 2;
    }
    if (info_) info_->setY(infoTop);
}

// Returns the bottom edge of the conditions block, or -1 when there is none to stack below. An
// already recruited general gets no conditions, and the text and its separator are hidden, as they
// may still show from the general before.
double GeneralToolTip::fillConditions(const GeneralVO& g, double top) {
    auto t = text("conditionText");
    auto line = part("lineSp");
    if (recruitOf(g).hasRecruit) {
        if (t) {
            t->setText("");
            t->setVisible(false);
        }
        if (line) line->setVisible(false);
        return -1;
    }
    std::string html = info(TEXT_CONDITIONS);
    for (const std::string& l : recruitLines(g)) html += "<br>" + l;
    if (!t) return -1;
    t->setHtmlText(html);
    // The height follows the wrapped text plus 6 pixels, and it must be set before bottom is read
    // at the end.
    t->setHeight(t->textHeight() + 6);
    t->setVisible(true);
    if (line) {
        line->setVisible(true);
        // For a top of 240 the separator goes to 244 and the text to 252, the same place the text
        // takes without a separator.
        line->setY(top + 4);
        t->setY(line->y() + 8);
    } else {
        t->setY(top + 12);
    }
    return bottom(*t);
}

// Works like fillConditions: the block goes below top and its bottom edge is returned, or -1 when
// the general has no description or the skin no text field for it.
double GeneralToolTip::fillDescription(const GeneralVO& g, double top) {
    auto t = text("tipDescText");
    auto line = part("lineSp1");
    if (tipOf(g).tipDesc.empty() || !t) {
        if (t) {
            t->setText("");
            t->setVisible(false);
        }
        if (line) line->setVisible(false);
        return -1;
    }
    t->setHtmlText(bold(tipOf(g).tipDesc));
    t->setHeight(t->textHeight() + 6);
    t->setVisible(true);
    if (line) {
        line->setVisible(true);
        line->setY(top + 4);
    }
    t->setY(top + 12);
    return bottom(*t);
}

void GeneralToolTip::fill(const GeneralVO& g) {
    if (!build()) {
        rt::trace("GeneralToolTip: no skin ", SKIN_CLASS, " in ", LIBRARY, "; the card shows nothing");
        return;
    }
    // Model: the placement table's row when it has one, else (81, 190) at 1.
    const std::string file = "k_" + std::to_string(skinIdOf(g));
    // The file name is both the key of the placement row and the name of the picture. Position and
    // scale are set on the loader at each fill, because the previous general may have had a row of
    // its own.
    const auto placement = GenTipCfgUtild::getInfoByName(file);
    model_->setPosition(placement ? placement->x : MODEL_X, placement ? placement->y : MODEL_Y);
    model_->setScale(placement ? placement->scale : 1.0);
    if (const std::string url = GameConst::SWF_URL + file + ".p"; url != model_->url()) model_->load(url);

    fillTitles(g);
    fillAttributes(g);
    fillBars(g);
    fillGifts(g);

    // Read only after fillGifts, which moves info_. The model area ends at 4 + 230 = 234, so the
    // lower blocks never start above that, however short the info block is.
    const double blockBottom = std::max(MODEL_TOP + MODEL_H, info_ ? info_->y() + info_->height() : 0.0);
    const double conditions = fillConditions(g, blockBottom);
    // A result of -1 means the block is absent, so the next one stacks on the last block that is
    // present.
    const double description = fillDescription(g, conditions >= 0 ? conditions : blockBottom);
    const double last = description >= 0 ? description : conditions >= 0 ? conditions : blockBottom;
    if (auto bg = part("bg")) {
        auto label = part("label0");
        // The background ends 10 pixels below the last block; with neither conditions nor
        // description and a block bottom of 234 it is 244 high, unless the title reaches lower.
        bg->setHeight(std::max(label ? bottom(*label) + 10 : 0.0, last + 10));
    }
}

// Needs a filled card, since the skin's height depends on the general's texts. The card starts 5
// pixels right of the point and moves left by its own width if it would cross the right edge: with
// a stage 1000 wide, a card 300 wide and a tap at 800, x goes from 805 to 505. Near the lower edge
// it is raised until its bottom meets the stage's.
void GeneralToolTip::place(rt::Point stagePoint) {
    const rt::Point p = parent() ? parent()->globalToLocal(stagePoint) : stagePoint;
    auto bg = part("bg");
    const double w = bg ? bg->width() : 0;
    const double h = skin_ ? skin_->height() : 0;
    double x = p.x + 5;
    if (x + w > GameConst::STAGE_WIDTH) x -= w;
    x = std::max(0.0, x);
    double y = p.y;
    if (y + h > GameConst::STAGE_HEIGHT) y = GameConst::STAGE_HEIGHT - h;
    setPosition(x, y);
}

void GeneralToolTip::showFor(const rt::DisplayObject* area, const GeneralVOPtr& general, rt::Point stagePoint) {
    if (!general) return;
    // Recorded before any waiting, so that hideCard, unregister or another tap can make the
    // pending showing out of date.
    shown() = {area, general};
    if (!built_ && !rt::skinLibrary(LIBRARY)) {
        // The card's library loads on the first showing; the card opens when
        // it arrives, unless another tap or a press came first.
        auto loader = rt::AssetQueue::get().findLoader(LIBRARY);
        if (loader && !loader->failed()) {
            // Each waiting call takes a new number. If area A waits with 1 and area B then with 2,
            // A's callback finds 2 in waiting_ and gives up, and only B's card opens.
            const uint64_t ask = ++waiting_;
            loader->load();
            loader->whenDone([ask, area, general, stagePoint](rt::AssetItem&) {
                auto* tip = instance();
                // The library is tested again because the loader may finish without providing it.
                // Only when it is there is showFor called again, so the call can't end up waiting
                // a second time.
                if (!tip || tip->waiting_ != ask || shown().area != area || !rt::skinLibrary(LIBRARY)) return;
                tip->showFor(area, general, stagePoint);
            });
            return;
        }
    }
    // This order matters: place measures what fill has laid out, and the card becomes visible only
    // when it is filled and in position.
    fill(*general);
    place(stagePoint);
    watchStage();
    setVisible(true);
}

void GeneralToolTip::watchStage() {
    // Clearing first keeps repeated showings from stacking listeners on the stage.
    stageWatch_.clear();
    rt::Stage* st = GameConst::stage ? GameConst::stage : stage();
    if (!st) return;
    // The next press anywhere hides the card (capture: before the target).
    stageWatch_.listen(
        *st, rt::MouseEvent::MOUSE_DOWN, [](rt::Event&) { hideCard(); }, true);
    // This listener takes the press on the bare stage, where the stage itself is the target.
    // Presses that bubble up from an object have another target and are left to the capturing
    // listener above.
    stageWatch_.listen(*st, rt::MouseEvent::MOUSE_DOWN, [](rt::Event& e) {
        if (e.target() == e.currentTarget()) hideCard();
    });
}

GAME_CLASS_RESET(GeneralToolTip, Game) {
    // Clearing the table destroys the tap scopes, so areas from before the reset no longer open a
    // card until they are registered again.
    areas().clear();
    shown() = {};
}
