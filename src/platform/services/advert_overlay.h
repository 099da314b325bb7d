#pragma once
// The full-screen overlay both simulated advert services show in a window: a dark screen
// that takes every touch under it, one caption ("Advertisement" and the seconds left) and
// the service's buttons. The words come from the game, in the player's language; an
// advert never shows its placement or ad-unit name, which only the services know.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/vec.h"

namespace lt {

class GameObject;
class Scene;
class Store;
class Text;

struct AdvertWording {
    std::string title = "Advertisement";
    std::string skip = "Skip";
    std::string visit = "Visit the advertiser";
    std::string rewardEarned = "Reward earned";
};

// The game's words for the player's store (the language stored there); English when unset.
using AdvertWordingSource = std::function<AdvertWording(const Store&)>;

struct AdvertOverlayButton {
    const char* name;     // the object's name under the overlay
    std::string caption;
    Vec2 anchor;          // also its pivot
    Vec2 size;
    Vec2 position;        // from the anchor
    std::function<void()> onPress;
};

struct AdvertOverlay {
    GameObject* root = nullptr;
    Text* caption = nullptr;
};

// Builds the overlay as an object `name` with a canvas at `sortOrder`.
AdvertOverlay BuildAdvertOverlay(Scene& scene, const char* name, int sortOrder, const std::vector<AdvertOverlayButton>& buttons);

// The caption: the title, then the whole seconds left (when counted) or the reward's line.
std::string AdvertCaption(const AdvertWording& words, std::optional<double> secondsLeft, bool rewardEarned = false);

}  // namespace lt
