#pragma once
// The layer manager, registered as "GameUIMediator" with the root (Main) as
// its view. It owns the order of the screen layers, the stack of boards in
// the board layer with its one shared dim mask, the greying of the scene,
// and the two keys that act on the whole screen: Escape closes the boards,
// M switches the dungeon map.
//
// Board stacking: a board's holder (its frame, or the bare view) goes on top
// of the board layer; a masked board puts the dim mask directly below
// itself, so everything under the mask is darkened and cannot be touched.
// Removing a board moves the mask below every board while masked boards
// remain, and takes it away with the last one.
//
// It also holds the two load bars of the root (the start-up bar and the
// small in-game bar under its 30 % black mask) and shows alerts on top of
// the root.
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Event/ScreenPlacement.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/mvc/Facade.h"

class Alert;
class LoadBar;
class LoadBarMain;
class GameRoot;
struct AlertOptions;
struct BoardKeepList;

namespace rt {
class KeyboardEvent;
}

// How a board enters the board layer: only isMask takes effect; the
// placement is handed on and unused (a board places itself).
struct BoardOptions {
    bool isMask = false;  // put the dim mask directly below the board
    ScreenPlacement placement;
};

class MainMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "GameUIMediator";
    // The screens the keys ask (LayerKeys.h).
    static constexpr const char* SWEEP_BOARD = "MopupBoardMediator";
    static constexpr const char* ROOM_SCENE = "FbSceneMediator";
    static constexpr uint32_t KEY_ESCAPE = 27;
    static constexpr uint32_t KEY_M = 77;
    static constexpr int FULL_MAP_WIDTH = 687;
    static constexpr int FULL_MAP_HEIGHT = 328;

    explicit MainMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~MainMediator() override;

    GameRoot* main() const { return main_; }

    // ---- layers (the root's children)
    std::shared_ptr<rt::Sprite> sceneContainer;
    std::shared_ptr<rt::Sprite> boardContainer;
    std::shared_ptr<rt::Sprite> effectContainer;

    void addScene(const std::shared_ptr<rt::DisplayObject>& view);
    void removeScene(const std::shared_ptr<rt::DisplayObject>& view);
    // Directly below the board layer.
    void addMainUI(const std::shared_ptr<rt::DisplayObject>& view);
    // Directly above the board layer.
    void addOverBoard(const std::shared_ptr<rt::DisplayObject>& view);
    void addBoard(const std::shared_ptr<rt::DisplayObject>& view, const BoardOptions& options = {});
    void removeBoard(const std::shared_ptr<rt::DisplayObject>& view, const ScreenPlacement& placement = {});
    // True when the view lies anywhere inside the board layer.
    bool hasBoard(const rt::DisplayObject* view) const;
    // True while some board shown with the dim mask is open.
    bool hasMask() const { return !masked_.empty(); }
    void addEffect(const std::shared_ptr<rt::DisplayObject>& view);
    void removeEffect(const std::shared_ptr<rt::DisplayObject>& view);
    void removeEffectByName(const std::string& name);
    void addInterActive(const std::shared_ptr<rt::DisplayObject>& view);
    void removeInterActive(const std::shared_ptr<rt::DisplayObject>& view);
    void removeInterActiveByName(const std::string& name);
    void addTalk(const std::shared_ptr<rt::DisplayObject>& view);
    void removeTalk();
    rt::Sprite* talkLayer() const { return talkContainer_.get(); }

    // Closes every board with a close button except those the list keeps
    // (body of "REMOVE_ALLBOARD": views, mediator names and board
    // descriptors; none keeps nothing).
    void removeAllBoard(const BoardKeepList& keep);

    // ---- load bars (the root's children; absent ones are skipped)
    // Shows or hides the start-up bar; showing empties it first.
    void loadBarMainVisible(bool visible);
    // Shows or hides the small bar with its mask; showing empties it first.
    // Shows or hides the small bar with its mask; a shown mask takes
    // presses once any request that showed it does (LoadBarRequest).
    void loadBarVisible(bool visible, bool takesPresses = true);
    // The description of both bars.
    void loadBarDesc(const std::string& text);
    // Progress of the current load on both bars.
    void setProgress(double p);
    std::shared_ptr<LoadBar> loadBar() const;
    std::shared_ptr<LoadBarMain> loadBarMain() const;
    const std::shared_ptr<rt::DisplayObject>& loadBarMask() const { return loadBarMask_; }

    // ---- alerts
    void showAlert(const AlertOptions& options);
    // The alert built last.
    std::shared_ptr<Alert> alert() const;

    // ---- state, for the screens that look
    const std::shared_ptr<rt::Sprite>& dimMask() const { return mask_; }
    const std::shared_ptr<rt::Shape>& sceneCover() const { return sceneContainerMask_; }
    const std::vector<rt::DisplayObject*>& maskedBoards() const { return masked_; }

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

private:
    void watchStage();
    void keyUp(rt::KeyboardEvent& e);
    void mapKey();
    void gray();
    void unGray();
    void addToFront(const std::shared_ptr<rt::DisplayObject>& view);
    void drawDimMask();
    void unmask(const rt::DisplayObject* holder);
    rt::DisplayObject* holderOf(const std::shared_ptr<rt::DisplayObject>& view) const;
    void handOutLayers();
    void resized();
    void layoutLoadBars();

    GameRoot* main_ = nullptr;
    std::shared_ptr<rt::Sprite> movieContainer_, interActiveContainer_, guideContainer_, talkContainer_;
    std::shared_ptr<rt::Sprite> mask_;
    std::shared_ptr<rt::Shape> sceneContainerMask_;
    std::shared_ptr<rt::DisplayObject> loadBar_, loadBarMask_, loadBarMain_;
    std::vector<rt::DisplayObject*> masked_;
    rt::ListenerScope stageListeners_;
    rt::ListenerScope rootListeners_;
};
