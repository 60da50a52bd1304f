#pragma once
// The camera rule of every walkable scene (the city, the field and the
// dungeon room): the camera only scrolls horizontally and follows the own
// role. While the role walks towards the screen's centre the camera stands
// still; once it passes the centre in the direction it faces, the camera
// keeps it centred. The camera never shows left of x 0, and is then
// lowered to `sceneWidth - stageWidth`, so for a picture narrower than the
// stage the picture's right edge meets the stage's right edge (a negative
// offset).
#include <optional>

namespace camerarule {

struct Follow {
    double roleX = 0;
    double facing = 1;  // the role's skin scale x: above 0 faces right
    double cameraX = 0;
    double cameraWidth = 0;
    double halfStageWidth = 0;
    double sceneWidth = 0;
    double stageWidth = 0;
};

// The camera's new x, or nothing when it stays (only with the check: the
// role faces right inside the left half, or faces left inside the right
// half of the camera).
inline std::optional<double> follow(const Follow& f, bool check) {
    if (check) {
        const double s = f.roleX - f.cameraX;
        if (f.facing > 0 && s > 0 && s < f.halfStageWidth) return std::nullopt;
        if (f.facing < 0 && s > f.halfStageWidth && s < f.cameraWidth) return std::nullopt;
    }
    double x = f.roleX - f.halfStageWidth;
    if (x < 0) x = 0;
    if (x > f.sceneWidth - f.stageWidth) x = f.sceneWidth - f.stageWidth;
    return x;
}

// A camera x moved by a manual pan, kept within 0 .. sceneWidth -
// stageWidth in the same order as follow.
inline double pan(double cameraX, double step, double sceneWidth, double stageWidth) {
    double x = cameraX + step;
    if (x < 0) x = 0;
    if (x > sceneWidth - stageWidth) x = sceneWidth - stageWidth;
    return x;
}

}  // namespace camerarule
