#pragma once
// Pictures of the real levels in a window, as a player sees them, and what their pixels
// show. A software renderer takes a long time over each frame, so the run up to the moment
// looked at draws no 3D (its cameras see no layer) and the level plays exactly as it
// would; only the frames that are looked at are drawn in full.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/render/bitmap.h"
#include "support/level_host.h"

namespace lt {
class Camera;
class Scene;
}  // namespace lt

namespace lt::test::world {

// The game in a window, or null where there is no display (the test then skips).
std::unique_ptr<LevelHost> WindowHost(LevelHostDef def = {});

// Empties every camera's layer mask in the running level (call it after each frame), and
// gives each its own mask back.
class Blindfold {
public:
    void Apply(LevelHost& host);
    void Remove(LevelHost& host);

private:
    const Scene* scene_ = nullptr;
    int level_ = -1;
    std::map<Camera*, int> masks_;
};

// Draws the next frame, writes it as `name`.png into the tests' scratch folder (kept, to be
// looked at) and reads it back.
Bitmap Shoot(LevelHost& host, const std::string& name);

// A rectangle of the picture in pixels, rows counted from the top.
struct Area {
    int x0, y0, x1, y1;  // x1 and y1 excluded
};
inline Area Whole(const Bitmap& b) { return {0, 0, b.width, b.height}; }

using PixelTest = std::function<bool(int r, int g, int b)>;
// The share of the area's pixels that pass.
double Share(const Bitmap& image, Area area, const PixelTest& test);
// The mean of each channel over the area.
struct Mean {
    double r, g, b;
};
Mean MeanColour(const Bitmap& image, Area area);

}  // namespace lt::test::world
