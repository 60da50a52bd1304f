#pragma once
// The world map ("WorldMapMediator", GameConst::WORLD_MAP_CONST, skin
// "worldMapSkin" of "worldMapSwf", frame type 2 without a title): the eight
// campaign areas on one picture larger than the screen, scrolled by
// dragging; a tap on another area's cell walks the commander's figure there
// at 100 px a second and then asks to move into that area's city
// ("CHECK_GOTO_TOWN_ABLE_S" with the city id).
//
// Skin children: `back_mc` (stretched to the stage), `map` (`bg`, `cell0` to
// `cell7` each with its name clip `nameMC`, the route lines `lineMC`, the
// current-area marker `logo`) and `mapGateBtn`.
//
// The map sits at (PADDING, PADDING) and shows a window of the stage less
// 2 × PADDING each way over MAP_WIDTH × MAP_HEIGHT; a drag moves the window,
// kept inside the map, and a release after a drag that moved is no tap.
// Cell i is the i-th city of the city table, area i + 1, at LOGO_POINT[i].
//
// The figure is the class "skin_s_<skin id>" of the library "s_<skin id>",
// playing "stand" at 12 fps; it is built on the first walk and rebuilt on
// the walk after "SELF_CREATE_ID_UPDATE". A library that is not there
// gives one line and a drawn stand-in figure, so the walk and the town
// request still happen. From a walk on the skin takes no input until the
// board leaves the screen. Progress and the areas come from MapGateProxy.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "GameMvc/Mediator/GuideTargets.h"
#include "GameMvc/Mediator/mapGate/WorldMapTrace.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Geometry.h"

class WorldMapMediator : public BaseBoardMediator, public GuideWorldMap, public WorldMapTrace {
public:
    static constexpr const char* NAME = "WorldMapMediator";
    static constexpr const char* LIBRARY = "worldMapSwf";
    static constexpr double PADDING = 15, MAP_WIDTH = 945, MAP_HEIGHT = 604;
    static constexpr double WALK_SPEED = 100;  // logical pixels per second
    static constexpr double FIGURE_FPS = 12;
    static constexpr double GATE_MAP_DELAY_MS = 500;
    static constexpr int CELLS = 8;
    static constexpr std::array<rt::Point, CELLS> LOGO_POINT{
        {{517, 471}, {275, 452}, {247, 259}, {192, 93}, {433, 184}, {730, 460}, {647, 254}, {777, 137}}};

    explicit WorldMapMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~WorldMapMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // Shows the cells of the cities up to that area, hides the others.
    void updateMap(int32_t area);
    // The tap on cell i.
    void cellTap(int i);
    // The window's top left, kept inside the map.
    void setScroll(double x, double y);
    double scrollX() const { return scrollX_; }
    double scrollY() const { return scrollY_; }
    double windowWidth() const;
    double windowHeight() const;
    // Seconds a walk between two map points takes.
    static double walkSeconds(rt::Point from, rt::Point to);

    // ---- WorldMapTrace
    bool worldMapOnStage() const override { return isStage(); }
    void enterCity(int32_t area, int32_t cityId) override;
    // ---- GuideWorldMap
    bool guideReady() const override { return map_ != nullptr; }
    void setLogoToArea(int32_t area) override;
    void setMapScrollXY(int32_t x, int32_t y) override { setScroll(x, y); }

    std::shared_ptr<rt::DisplayObject> mapGateBtn;
    std::shared_ptr<rt::DisplayObject> viewComp() const { return viewComponent(); }
    const std::shared_ptr<rt::DisplayObjectContainer>& map() const { return map_; }
    std::shared_ptr<rt::DisplayObject> cell(int i) const;
    const std::shared_ptr<rt::DisplayObject>& logo() const { return logo_; }
    const std::shared_ptr<rt::DisplayObject>& figure() const { return figure_; }
    bool walking() const { return walking_; }
    bool dragMoved() const { return dragMoved_; }

protected:
    void initBoardUI() override;
    void initAfterShow() override;
    void unInit() override;
    void closeHandle(rt::Event* e) override;
    // The view fills the stage from its top left; the title is hidden and
    // the close button stands at the stage's right edge.
    void setPosition() override;

private:
    void playRoleGo(rt::Point target, std::function<void()> arrived);
    std::shared_ptr<rt::DisplayObject> makeFigure();
    // Starts loading the figure's skin library ("s_" + skin id) when the
    // loader list has it and it is not loaded yet; true while it loads.
    bool loadFigureLibrary();
    void press(double stageX, double stageY);
    void move(double stageX, double stageY);
    void release();
    void placeLogo(int32_t area);

    std::shared_ptr<rt::DisplayObjectContainer> map_;
    std::shared_ptr<rt::DisplayObject> back_, logo_, figure_;
    std::array<std::shared_ptr<rt::DisplayObject>, CELLS> cells_{};
    double scrollX_ = 0, scrollY_ = 0;
    bool pressed_ = false, dragMoved_ = false, walking_ = false, rebuild_ = false;
    uint64_t walkRequest_ = 0;  // the latest walk asked for; one waiting for the figure's library
    double pressX_ = 0, pressY_ = 0, pressScrollX_ = 0, pressScrollY_ = 0;
    rt::ListenerScope listeners_, stageListeners_;
};
