#pragma once
// The list part of the general boards: a column of general cells beside
// the detail view, the selection, the two innate talent pictures and the
// VIP badge. The own board (GeneralListInfoMediator) and the other
// player's card board (PlayGeneralListInfoMediator) derive from it.
//
// Cells (named "general_" + id) are instances of "itemSkin" of "generalSwf" (text fields idTxt,
// hidden, nameTxt and levelTxt; frame 1 normal, frame 2 selected), shared
// by both boards through one pool: a removed cell is pooled and the next
// added cell takes the last pooled one before a new one is made. A tap on a
// cell other than the selected one sends "GENERALLIST_SELECT_ITEM"
// [mtype, id] once; the selection command shows the general.
//
// Filling (initItems) is skipped while the list has cells, force is off and
// the first cell's general is the first given one; changes then arrive one
// by one (addItem, removeGeneral, updateGeneral). Showing a general
// (showItem) redraws its detail only when it is another object than the
// one shown or force is on; the selection marks, talents and badge are
// set every time.
//
// Hooks for the subclasses: setVipVisible (the badge after a general is
// shown), changeItemTip (a cell's tooltip when it is refreshed) and
// setGiftImgInfo (once per talent picture when it is made).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/General/GeneralInfoMediator.h"

class ListView;
namespace rt {
class MovieClip;
}

class GeneralListInfoBaseMediator : public GeneralInfoMediator {
public:
    static constexpr const char* SKIN_LIBRARY = "generalSwf";
    static constexpr const char* CELL_CLASS = "itemSkin";
    // A cell is named by its general: CELL_PREFIX + id (scripts tap it so).
    static constexpr const char* CELL_PREFIX = "general_";
    static constexpr double CELL_GAP = 7;
    static constexpr double GIFT_SCALE = 0.76;
    static constexpr uint32_t TEXT_LEVEL = 3328, TEXT_EXP = 3329, TEXT_GIFT = 187;
    static constexpr std::array<rt::Point, 2> GIFT_POINTS{{{280, 263}, {331, 263}}};

    explicit GeneralListInfoBaseMediator(std::string name, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~GeneralListInfoBaseMediator() override;

    int32_t selectId = 0;

    // Fills the list with the generals, the cell of selectedId selected.
    virtual void initItems(const std::vector<GeneralVOPtr>& generals, int32_t selectedId, bool force = false);
    // Shows the general in detail and marks its cell.
    virtual void showItem(const GeneralVOPtr& general, bool force = false);
    // Appends a cell for the general.
    virtual void addItem(const GeneralVOPtr& general);
    // Takes the general's cell out; a removed selection passes to the first
    // remaining cell.
    void removeGeneral(int32_t id);
    // Rewrites the cells of the generals given; the selected one is shown
    // again (not forced).
    void updateGeneral(const std::vector<GeneralVOPtr>& generals);
    // Selects the cell at that index (the tutorial's step).
    void selectItemByIndex(int32_t index = 0);

    // ---- what the list shows, for the tests and the tutorial
    const std::shared_ptr<ListView>& itemsview() const { return itemsview_; }
    // The cells in list order.
    std::vector<std::shared_ptr<rt::MovieClip>> cells() const;
    std::shared_ptr<rt::MovieClip> cellOf(int32_t id) const;
    static int32_t cellId(const rt::MovieClip& cell);
    const std::vector<std::shared_ptr<ImageComponent>>& gifts() const { return gifts_; }
    std::shared_ptr<rt::MovieClip> vipView() const;
    // The pooled cells (shared by both boards).
    static std::vector<std::shared_ptr<rt::MovieClip>>& pool();

    // The cell tooltip of a general: colour name (level + text 3328) and
    // the experience line, a line break more at the end when `trailing`.
    static std::string cellTip(const GeneralVO& general, bool trailing);

protected:
    virtual void setVipVisible() {}
    virtual void changeItemTip(rt::MovieClip& cell, const GeneralVO& general) { (void)cell, (void)general; }
    virtual void setGiftImgInfo(ImageComponent& picture) { (void)picture; }
    // Fills a cell's texts from the general and gives it its tooltip.
    void writeCell(rt::MovieClip& cell, const GeneralVO& general);
    // The badge to frame (VIP level + 1), hidden at level 0.
    void showVipLevel(int32_t level);
    void changeGiftsInfo(const GeneralVO& general);
    // The generals whose cells the list holds, in order.
    std::vector<GeneralVOPtr> listed_;

private:
    std::shared_ptr<rt::MovieClip> takeCell();
    void releaseCell(const std::shared_ptr<rt::MovieClip>& cell);
    void tapCell(const std::shared_ptr<rt::MovieClip>& cell);
    void ensureList();
    void markSelected();

    std::shared_ptr<ListView> itemsview_;
    std::vector<std::shared_ptr<ImageComponent>> gifts_;
    rt::ListenerScope cellTaps_;
};
