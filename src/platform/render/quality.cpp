#include "platform/render/quality.h"

namespace lt {

namespace {
// Fog is part of the mood and costs little per pixel, so every level keeps it; the lower
// ones save the draws of whatever the fog hides completely. (With a background unlike the
// fog colour such objects then show as background instead of fog.)
constexpr QualityLevel kLevels[kQualityLevels] = {
    {"Very Low", 0.5f, 2, true, 0.25f, 0},
    {"Low", 0.6f, 3, true, 0.5f, 0},
    {"Medium", 0.75f, 4, true, 0.75f, 0},
    {"High", 0.85f, 6, false, 1.0f, 0},
    {"Very High", 1.0f, 8, false, 1.0f, 2},
    {"Ultra", 1.0f, 8, false, 1.0f, 4},
};
}  // namespace

const QualityLevel& Quality(int level) {
    if (level < 0) level = 0;
    if (level >= kQualityLevels) level = kQualityLevels - 1;
    return kLevels[level];
}

}  // namespace lt
