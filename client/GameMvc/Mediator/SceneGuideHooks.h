#pragma once
// What the tutorial stages in the walkable scene it addresses (the city when
// it is active, else the field, else the dungeon room): figures walked,
// animated, added, removed, shown and made a tap target, the camera moved,
// and the switches that hide and restore groups of the scene.
//
// Every operation is accepted by every scene. The city and the field answer
// the nine figure and camera operations alike (BaseSceneMediator) and each
// its switches in its own way; a scene that has no such operation (the
// dungeon room for the tap target, the visibility and the talk of a
// figure) keeps the defaults here, which do nothing and answer null.
//
// Indexes name figures: "" the own role, any other text the first figure of
// the actor layer whose record has that index.
#include <cstdint>
#include <memory>
#include <string>

#include "VO/GeneralVOPtr.h"

class Role;

class SceneGuideHooks {
public:
    virtual ~SceneGuideHooks() = default;
    // True while this scene is the active one.
    virtual bool inScene() const = 0;

    // The figure walks to (x, y) in scene coordinates; the own role with the
    // camera following. On arrival "HIDE_MASK", and "STEP_OVER" too when
    // autoOver is set; a target within one step is reached at once. A walk
    // that cannot start sends nothing.
    virtual void moveRoleByIndex(const std::string& index, int x, int y, bool autoOver = false) {
        (void)index, (void)x, (void)y, (void)autoOver;
    }
    // The camera glides to x at 150 px a second, for at most 3 s, linearly;
    // the target is not held to the picture.
    virtual void moveScreen(int x) { (void)x; }
    // A plain figure of the skin (see SceneTool::guideFigurePath) at (x, y)
    // in scene coordinates, as the record says (visible, glow, facing).
    virtual std::shared_ptr<Role> addRoleToScene(const GeneralVOPtr& record, const std::string& skin, int x, int y) {
        (void)record, (void)skin, (void)x, (void)y;
        return nullptr;
    }
    virtual void removeRoleFromScene(const std::string& index) { (void)index; }
    // The figure plays the label `repeat` times (-1 for ever) at the frame
    // rate; with listen, the first end of a label sends "STEP_OVER".
    virtual void rolePlayFrame(const std::string& index, const std::string& label, int repeat, int frameRate,
                               bool listen) {
        (void)index, (void)label, (void)repeat, (void)frameRate, (void)listen;
    }
    virtual void blackMyRole() {}
    // The figure becomes a flickering tap target; its first tap walks the
    // own role beside it (x - 120 and y + 10 for offsets of 0), and the
    // arrival sends "STEP_OVER", after a progress bar of `delay` ms when
    // delay is above 0. Answers the figure; null for "" or no figure.
    virtual std::shared_ptr<Role> sceneRoleAddClick(const std::string& index, int delay, int offsetX, int offsetY) {
        (void)index, (void)delay, (void)offsetX, (void)offsetY;
        return nullptr;
    }
    virtual void sceneRoleVisible(const std::string& index, bool visible) { (void)index, (void)visible; }
    // A text shows the figure's talk bubble; an empty one takes it away.
    virtual void sceneRoleTalk(const std::string& index, const std::string& text) { (void)index, (void)text; }

    // ---- switches
    virtual void rightTopVisible(bool show) { (void)show; }
    // 0 hides the fight result clip; other values do nothing.
    virtual void resultMcVisible(int v) { (void)v; }
    virtual void monsterVisible(bool show) { (void)show; }
    virtual void myHeroVisible(bool show) { (void)show; }
    virtual void otherPlayerVisible(bool show) { (void)show; }

    // ---- the hooks' numbers
    static constexpr double CAMERA_SPEED = 150;      // px a second
    static constexpr double CAMERA_MAX_SECONDS = 3;  // the longest camera move
    static constexpr int APPROACH_X = -120;          // where a tap target's walk ends, offsets 0
    static constexpr int APPROACH_Y = 10;
};
