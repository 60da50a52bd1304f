/*
 * Prepares the game's global stage, scale and resource paths, then builds one of two boards and
 * lets a person or a program try the controls on it. On the controls page the build methods look
 * up named children of the board through part(), wrap them in controls and attach listeners that
 * report through note(). The cells page leaves the constructor early, so the control members stay
 * null or empty there. Libraries have to be registered before a skin is created, and the event
 * line has to exist before a control can report.
 */
#include "Gallery.h"

#include <algorithm>
#include <any>

#include "CellsPage.h"
#include "GalleryLibrary.h"
#include "GallerySkins.h"
#include "GalleryText.h"
#include "GameLogic/Event/GameEvent.h"
#include "GameLogic/GameConst/GameConst.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/Assets.h"
#include "tool/IosTool.h"
#include "tool/XmlConvertTool.h"
#include "view/Item/ItemView.h"
#include "view/Tab/CTabBar.h"
#include "view/Tab/TabBar.h"
#include "view/Tab/TabView.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/CheckBox.h"
#include "view/comm/ComboList.h"
#include "view/comm/ComboListTool.h"
#include "view/comm/HPageBar.h"
#include "view/comm/NumericStepper.h"
#include "view/comm/RewardView.h"
#include "view/comm/StateView.h"
#include "view/comm/StateViewEvent.h"
#include "view/layout/GridView.h"
#include "view/layout/IListCell.h"
#include "view/layout/ListView.h"
#include "view/layout/VList.h"
#include "xmlUtils/ItemXmlUtil.h"

namespace gallery {

namespace {

// A row of the virtual list: a two-frame clip of the gallery library, frame
// 2 while selected, with the row's text in "label".
class RowCell : public rt::Sprite, public IListCell {
public:
    // Without the skin the cell stays an empty sprite; the other methods test the pointers for
    // that case.
    RowCell() {
        skin_ = rt::getSkinClass(LIBRARY, "GalleryListCellSkin").createAs<rt::MovieClip>();
        if (!skin_) return;
        addChild(skin_);
        label_ = std::dynamic_pointer_cast<rt::TextField>(skin_->getChildByName("label"));
    }
    void setData(const std::any& row) override {
        data_ = row;
        // The pointer form of any_cast gives null for another type instead of throwing. Only an
        // exact std::string shows; a row holding a const char* would come out blank.
        const auto* text = std::any_cast<std::string>(&data_);
        if (label_) label_->setText(text ? *text : "");
    }
    const std::any& data() const override { return data_; }
    void setSelected(bool s) override {
        selected_ = s;
        if (skin_) skin_->gotoAndStop(s ? 2 : 1);
    }
    bool selected() const override { return selected_; }
    // An empty any fails the cast in setData, which blanks the label. The selection is left as it
    // was.
    void recycle() override { setData({}); }

private:
    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::TextField> label_;
    std::any data_;
    bool selected_ = false;
};

void setLabel(const std::shared_ptr<rt::DisplayObject>& clip, const std::string& s) {
    // The cast of a null clip is null too, so callers may pass a skin that could not be made.
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(clip.get());
    if (!box) return;
    if (auto label = std::dynamic_pointer_cast<rt::TextField>(box->getChildByName("label"))) label->setText(s);
}

}  // namespace

Gallery::Gallery(rt::Stage& stage, const std::string& resRoot, Page page) : stage_(stage) {
    std::string rootDir = resRoot;
    // Paths are joined by plain concatenation below: "res" has to become "res/" to give
    // "res/skins/gallerySwf.xml". An empty root stays empty and leaves the paths relative.
    if (!rootDir.empty() && rootDir.back() != '/') rootDir += '/';
    XmlConvertTool::setResourceRoot(rootDir);
    IosTool::stage = &stage;
    // The screen size is handed over before IosTool::scale is read for the root below.
    IosTool::getScreenSize(stage.stageWidth(), stage.stageHeight());
    // The result is not needed here: a library that fails has been traced, and the missing board
    // has its own fallback below.
    loadLibraries(rootDir);
    GameConst::initUrl(rootDir);

    root = rt::make<rt::Sprite>();
    root->setScale(IosTool::scale);
    stage.addChild(root);
    GameConst::stage = &stage;
    // Plain pointers in globals, set before any control is built. The destructor takes them back.
    GameConst::root = root.get();
    if (page == Page::Cells) {
        Assets::setItemAssets();
        cells = std::make_unique<CellsPage>();
        board = cells->board;
        // Centres the board on a wide stage: with a base width of 800, a stage of 1040 gives (1040
        // - 800) / 2 = 120. A narrower stage would give a negative offset, which max turns into 0.
        board->setX(std::max(0.0, (double(GameConst::STAGE_WIDTH) - GameConst::BASE_STAGE_WIDTH) / 2));
        root->addChild(board);
        ToolTip::init(*root);
        // From here on this page has no event line and no player name, so note() must not be
        // called, while openMenu() returns at once.
        return;
    }
    board = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin(LIBRARY, "GalleryBoardSkin"));
    if (!board) {
        rt::trace("gallery: no board in", rootDir + LIBRARY_FILE);
        // An empty board keeps the pointer valid for part() and the event line; each part looked
        // up on it is then traced as lacking.
        board = rt::make<rt::Sprite>();
    }
    board->setX(std::max(0.0, (double(GameConst::STAGE_WIDTH) - GameConst::BASE_STAGE_WIDTH) / 2));
    root->addChild(board);
    interActive = rt::make<rt::Sprite>();
    interActive->setName("interActiveContainer");
    root->addChild(interActive);
    ToolTip::init(*root);

    eventLine_ = text("", 460, 412, 170, 0x90e090);
    eventLine_->setWordWrap(true);
    eventLine_->setMultiline(true);
    eventLine_->setHeight(56);
    board->addChild(eventLine_);

    buildControls();
    buildLists();
    buildTabs();
    buildRewards();
    buildMenus();
    // Setting the initial values may have been reported as events; the list starts afresh with the
    // prompt.
    events_.clear();
    note("点一点每个控件");
}

// The shared menu is closed and the player name withdrawn from it while the gallery's members
// still exist, since the callback registered for the name captures this gallery.
Gallery::~Gallery() {
    ComboListTool::close();
    if (playerName) ComboListTool::unregister(*playerName);
    // Cleared only if they still point to this gallery's objects: a second gallery built meanwhile
    // has put its own there, and those must stay.
    if (GameConst::root == root.get()) GameConst::root = nullptr;
    if (GameConst::stage == &stage_) GameConst::stage = nullptr;
}

// Null both when the child is absent and when it is no container, with the same trace. Callers
// either test the result or hand it on to a control.
std::shared_ptr<rt::DisplayObjectContainer> Gallery::part(const std::string& name) const {
    auto p = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(board->getChildByName(name));
    if (!p) rt::trace("gallery: the board lacks", name);
    return p;
}

void Gallery::note(const std::string& event) {
    events_.push_back(event);
    // One event comes in per call, so dropping one is enough to keep the newest three. The public
    // events() shows this same shortened list.
    if (events_.size() > 3) events_.erase(events_.begin());
    std::string shown;
    for (const auto& e : events_) shown += (shown.empty() ? "" : "\n") + e;
    eventLine_->setText(shown);
}

void Gallery::buildControls() {
    const char* captions[] = {"自动购买", "自动复活 (不可取消)", "<font color='#ffd200'>全选</font>"};
    for (int i = 0; i < 3; ++i) {
        // The first skin has no number: the names run "cbSkin", "cbSkin2", "cbSkin3".
        auto skin = part(i == 0 ? "cbSkin" : "cbSkin" + std::to_string(i + 1));
        auto box = std::make_unique<CheckBox>(skin, i != 2);
        box->setLabel(captions[i]);
        // The listener keeps the plain pointer, since box is moved into checkBoxes below. The move
        // leaves the CheckBox itself where it is, so b stays valid as long as the vector holds it.
        CheckBox* b = box.get();
        for (const char* type : {"change", "select", "cancel"})
            box->addEventListener(type, [this, b, i, type](rt::Event&) {
                note("复选框" + std::to_string(i + 1) + " " + type + (b->selected() ? " ✔" : ""));
            });
        checkBoxes.push_back(std::move(box));
    }
    checkBoxes[0]->setSelected1(true);
    checkBoxes[1]->setAllowCancel(false);

    states = std::make_unique<StateView>();
    states->addEventListener(StateViewEvent::STATEVIEW_SELECTED, [this](rt::Event& e) {
        note("状态 " + std::to_string(e.as<StateViewEvent>()->data.first));
    });
    std::vector<StateView::Clip> clips;
    const char* names[] = {"全部", "主线", "", "日常"};
    for (int i = 0; i < 4; ++i) {
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(board->getChildByName("state" + std::to_string(i)));
        if (clip) setLabel(clip, names[i]);
        // The null is kept so that positions match the names: "state3" stays index 3 and its event
        // reports 3, not 2.
        clips.push_back(clip);  // "state2" is a gap the board leaves
    }
    states->init(clips);
    states->setSelectIndex(1);

    stepper = std::make_unique<NumericStepper>(part("stepper"));
    // The limits are in place before the value 12 is set, so that it is set under them.
    stepper->setMinimum(1);
    stepper->setMaximum(999);
    stepper->setMaxChars(4);
    // The cast keeps the line to a whole number; to_string of a double would add six decimals.
    stepper->addEventListener("change", [this](rt::Event&) { note("步进 " + std::to_string(int(stepper->value()))); });
    stepper->setValue(12);

    pageBar = std::make_unique<HPageBar>(part("pageBar"));
    pageBar->setMaxPage(7);
    pageBar->setCurrentPage(3);
    pageBar->addEventListener("change", [this](rt::Event&) { note("翻页 " + std::to_string(pageBar->currentPage())); });
}

void Gallery::buildLists() {
    list = std::make_unique<VList>(part("list"), VList::cellClass<RowCell>(), 2);
    std::vector<std::any> rows;
    const char* names[] = {"隆美尔", "巴顿", "朱可夫", "蒙哥马利", "古德里安", "艾森豪威尔", "麦克阿瑟", "科涅夫"};
    for (int i = 0; i < 24; ++i)
        rows.emplace_back("第" + std::to_string(i + 1) + "名  " + names[i % 8] + "  " + std::to_string(9800 - i * 310));
    list->setDataProvider(rows);
    // The rows are set first, because the scroll position and the selection refer to them. The
    // listener comes after both, so the initial selection is not reported.
    list->scrollBar()->setCurrentScroll(1);
    list->setSelectedIndex(2);
    list->addEventListener(
        "select", [this](rt::Event&) { note("列表 选中第" + std::to_string(list->selectedIndex() + 1) + "行"); });

    // Four cells of 58 with gaps of 6 take 4 * 58 + 3 * 6 = 250 of the width of 256, and two rows
    // take exactly 122.
    grid = rt::make<GridView>(256, 122, 4, 58, 58, 6, 6);
    if (auto holder = part("gridHolder")) holder->addChild(grid);
    int slot = 0;
    for (const SampleItem& s : sampleItems()) {
        auto item = ItemXmlUtil::createItemById(s.id, 1);
        // An item the tables lack does not use up a slot, so the special cases below go by the
        // items that were made.
        if (!item) continue;
        item->currentStack = slot == 1 ? 12345 : slot + 1;
        item->number = 1000 + slot;
        item->isLock = slot == 4;
        // The fourth item moves to cell 6 to leave cell 3 free for the empty one. Slot 6 would ask
        // for cell 6 as well, so the cells stay distinct with at most six items.
        grid->addItemAt(slot == 3 ? 6 : slot, rt::make<ItemView>(item));
        ++slot;
    }
    grid->addItemAt(3, rt::make<GridItemView>(58, 58));  // an empty slot cell
    grid->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event& e) {
        auto* m = e.as<rt::MouseEvent>();
        if (!m) return;
        // The event carries stage coordinates, while the grid counts in its own units below a
        // scaled root and a shifted board.
        const rt::Point p = grid->globalToLocal({m->stageX, m->stageY});
        note("网格 格子" + std::to_string(grid->getGridIndex(p.x, p.y)));
    });

    row = rt::make<ListView>(256, 26, 4, ListView::H);
    if (auto holder = part("rowHolder")) holder->addChild(row);
    for (int i = 0; i < 6; ++i) {
        auto chip = rt::createSkin(LIBRARY, "GalleryStateSkin");
        // The same skin class is asked for each time, so once it is missing there is no use in
        // going on.
        if (!chip) break;
        setLabel(chip, std::string(1, char('A' + i)));
        row->addChild(chip);
    }
}

void Gallery::buildTabs() {
    ctab = std::make_unique<CTabBar>(part("ctab"));
    // The listener holds this text by shared pointer, so it can write to it even when the board
    // has no "ctabPages" to show it.
    auto page = text("", 0, 0, 170);
    if (auto pages = part("ctabPages")) pages->addChild(page);
    ctab->addEventListener("change", [this, page](rt::Event&) {
        page->setText("日周月: 第" + std::to_string(ctab->selectIndex() + 1) + "项");
        note("CTabBar " + std::to_string(ctab->selectIndex()));
    });
    ctab->setSelectIndex(1);
    ctab->setLabels({"日", "周", "月"});

    auto tabClass = rt::getSkinClass(LIBRARY, "GalleryTabSkin");
    tabBar = rt::make<TabBar>(tabClass);
    if (auto holder = part("tabHolder")) holder->addChild(tabBar);
    // Skins, titles and views run in parallel by index, so a null skin or a view without a parent
    // is still pushed.
    std::vector<std::shared_ptr<rt::DisplayObject>> views;
    std::vector<TabBar::Tab> skins;
    const char* titles[] = {"道具", "装备", "宝石"};
    auto pages = part("tabPages");
    for (int i = 0; i < 3; ++i) {
        skins.push_back(tabClass.createAs<rt::MovieClip>());
        auto view = text(std::string(titles[i]) + "页: 下一帧才标记", 0, 0, 230);
        if (pages) pages->addChild(view);
        views.push_back(view);
    }
    tabBar->initByBtuutonSkins(skins, {titles[0], titles[1], titles[2]}, 4, false, views);
    tabBar->addEventListener(GameEvent::SELECT_ITEM, [this](rt::Event& e) {
        // This form of any_cast throws if the data is not an int, so the event has to carry
        // exactly that type.
        note("TabBar selectItem " + std::to_string(std::any_cast<int>(e.as<GameEvent>()->data)));
    });
    tabBar->selectItemByIndex(1);

    tabView = std::make_unique<TabView>();
    std::vector<TabViewRecord> records;
    const char* kinds[] = {"好友", "最近"};
    for (int i = 0; i < 2; ++i) {
        auto tab = tabClass.createAs<rt::MovieClip>();
        if (!tab || !pages) break;
        setLabel(tab, kinds[i]);
        tab->setPosition(74.0 * i, 42);
        pages->addChild(tab);
        // Both views take the same place, to the right of the tabs at 0 and 74.
        auto view = text(std::string(kinds[i]) + "列表", 150, 46, 90, 0xffd200);
        pages->addChild(view);
        records.push_back({tab, view});
    }
    tabView->setDataProvider(records);
    tabView->addEventListener("change",
                              [this](rt::Event&) { note("TabView " + std::to_string(tabView->selectedIndex())); });
}

void Gallery::buildRewards() {
    // Makes a view, fills it and keeps it in rewards. A null skin name skips the lookup on the
    // board and creates the view without a skin; the caller then has to place it.
    auto add = [this](const char* skinName, int showType, RewardVo reward) {
        auto skin = skinName ? part(skinName) : nullptr;
        auto view = RewardView::create(skin);
        view->setShowType(showType);
        view->setData(std::move(reward));
        rewards.push_back(view);
        return view;
    };
    add("reward0", 0, RewardVo(RewardVo::TYPE_THREE, 0, 500));
    add("reward1", 1, RewardVo(RewardVo::TYPE_TEN, 0, 1200));
    RewardVo general(RewardVo::TYPE_EIGHT, 0, 1);
    general.setName("<font color='#d100fe'>隆美尔</font>");
    add("reward2", 2, general);
    // Takes the second sample item, so the list needs at least two.
    auto item = add(nullptr, 0, RewardVo(RewardVo::TYPE_SEVEN, sampleItems()[1].id, 3));
    if (auto holder = part("rewardItem")) holder->addChild(item);
    auto empty = add(nullptr, 0, RewardVo());
    // add() has already given the view a blank record; the flag is set before the data is taken
    // away, so that it is in force when the view gets nothing.
    empty->showNullData = true;
    empty->setData(std::nullopt);
    empty->setPosition(70, 16);
    if (auto holder = part("rewardItem")) holder->addChild(empty);
}

void Gallery::buildMenus() {
    playerName = std::dynamic_pointer_cast<rt::TextField>(board->getChildByName("playerName"));
    if (playerName)
        ComboListTool::register_(playerName, {"查看信息", "加为好友", ComboEntry("私聊", "chat")},
                                 [this](rt::TextEvent& e) { note("菜单 " + e.text); });
    // The classes come from the library that loadLibraries registers under this same name, so they
    // are found only after that.
    combo = rt::make<ComboList>(rt::getSkinClass(ComboListTool::SKIN_LIBRARY, ComboListTool::CELL_CLASS),
                                rt::getSkinClass(ComboListTool::SKIN_LIBRARY, ComboListTool::BACKGROUND_CLASS));
    combo->setData({"组队", "交易", ComboEntry("踢出", "7")});
    combo->labelFormate("#2fba18", true);
    combo->addEventListener(rt::TextEvent::LINK,
                            [this](rt::Event& e) { note("ComboList link " + e.as<rt::TextEvent>()->text); });
    if (auto holder = part("comboHolder")) holder->addChild(combo);
}

// Sends a pointer press and release through the stage, so the menu opens by the same path as a
// real tap. Without a player name there is nothing to tap.
void Gallery::openMenu() {
    if (!playerName) return;
    const rt::Rect r = playerName->getBounds(nullptr);
    // The bounds are on the stage's scale, so the 20 design units are scaled too: at a scale of
    // 1.5 the tap lands 30 from the left edge, at half height.
    const double x = r.x + 20 * IosTool::scale, y = r.y + r.height / 2;
    stage_.pointerDown(x, y);
    stage_.pointerUp(x, y);
}

}  // namespace gallery
