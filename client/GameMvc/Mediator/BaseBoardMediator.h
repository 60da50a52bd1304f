#pragma once
// The base of every board: a window-like screen in the board layer. The
// board's view sits in a frame (`boardParent`) chosen by `bgType`
// (BoardFrame; the numbers are the kinds' numbers in the board tables):
//   FullScreen (1) full-screen window: background, border, view, title bar,
//     close button at the stage's right edge, help button, tab bar;
//   SmallWindow (2) small window of width `bgWidth`, centred: window skin,
//     view, title bar, close button, help button, tab bar (shown over the
//     dim mask);
//   CentredView (4) centred view with the close button at the stage's top
//     right corner;
//   Bare (3) no frame: the view, named "closeBtn", centred.
// The frame skins come from the library "mainUISwf". Full-screen boards
// pause the walkable scene and stop task tracing while they are open and
// are listed in `openMediatorArray`.
//
// Other parts reach `menuTabBar`, `closeBtn`, `helpBtn` and `boardParent`
// by property path from the mediator.
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseUIMediator.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinLibrary.h"

class TabBar;

enum class BoardFrame { FullScreen = 1, SmallWindow = 2, Bare = 3, CentredView = 4 };

class BaseBoardMediator : public BaseUIMediator {
public:
    static constexpr const char* SKIN_LIBRARY = "mainUISwf";
    // The classes the frames and tab bars take from that library.
    static constexpr const char* WINDOW_BG = "WindowBgSkin";
    static constexpr const char* WINDOW_BORDER = "WindowBorderSkin";
    static constexpr const char* MIN_WINDOW_BORDER = "MinWindowBorderSkin";
    static constexpr double WINDOW_MARGIN = 4;  // the small window below its view
    static constexpr const char* TITLE_BAR = "BaseBoardTitleUI";
    static constexpr const char* TITLE_TEXT = "titleText";  // text field of the title bar
    static constexpr const char* CLOSE_BUTTON = "WindowCloseSkin";
    static constexpr const char* HELP_BUTTON = "WindowHelpSkin";
    static constexpr const char* TAB_ITEM = "TabBarItemSkin";  // two frames; children "label", "tip"

    explicit BaseBoardMediator(std::string name, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~BaseBoardMediator() override;

    // The full-screen boards now open, in the order they were opened.
    static std::vector<BaseBoardMediator*>& openMediatorArray();
    // The tab button class, fetched by the first tab bar.
    static rt::SkinClass& tabBarItemClass();

    BoardFrame bgType() const { return bgType_; }
    // Also decides the dim mask: on for SmallWindow, off for any other kind.
    void setBgType(BoardFrame type);
    bool windowBorderVisible() const { return windowBorderVisible_; }
    void setWindowBorderVisible(bool v);

    // Receives the tab bar's "selectItem" (a GameEvent with the index).
    virtual void tabBarSelectHandler(rt::Event& e) { (void)e; }

    void init() override;
    void setUIBg() override;
    void hide() override;

    // ---- frame parts (absent until the frame is built)
    std::shared_ptr<rt::Sprite> boardParent;
    std::shared_ptr<rt::DisplayObject> closeBtn;
    std::shared_ptr<rt::DisplayObject> helpBtn;
    std::shared_ptr<rt::DisplayObject> windowBorder;
    std::shared_ptr<rt::DisplayObject> baseBoardTitle;
    std::shared_ptr<rt::DisplayObject> minWindowBorder;
    std::shared_ptr<TabBar> menuTabBar;

    int bgWidth = 0;
    bool tabIsInitDispatchEvent = false;
    double viewComponentScale = 0.9;
    bool autoCenterX = false;

    int helpId() const { return helpID_; }
    const std::string& titleText() const { return title_; }
    const std::shared_ptr<rt::DisplayObject>& windowBg() const { return windowBg_; }

protected:
    // Builds or refills the tab bar: one tab per title, each view shown
    // only while its tab is selected.
    void menuTabBarInit(const std::vector<std::string>& titles,
                        const std::vector<std::shared_ptr<rt::DisplayObject>>& views = {});
    // Boards do not drag; wires the skin through initBoardUI.
    void initChildUI() override;
    // Places the content once the frame exists; at the end of every setUIBg.
    virtual void setPosition() {}
    // Where a board wires its skin; once.
    virtual void initBoardUI() {}
    void unInit() override;
    virtual void close();
    virtual void closeHandle(rt::Event* e);
    void setTitle(const std::string& text);
    int viewHeight() const;
    int viewWidth() const;
    void setHelpID(int id);

private:
    void buildFrame();
    void buildFullScreen(double windowWidth);
    void applyTitle();
    void applyHelp();
    std::shared_ptr<rt::DisplayObject> frameSkin(const char* className);
    void makeHelpButton();

    BoardFrame bgType_ = BoardFrame::FullScreen;
    bool windowBorderVisible_ = true;
    std::string title_;
    bool hasTitle_ = false;
    int helpID_ = -1;
    std::shared_ptr<rt::DisplayObject> windowBg_;
    rt::ListenerScope frameListeners_;
    rt::ListenerScope tabListeners_;
};
