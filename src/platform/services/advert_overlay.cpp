/*
 * Builds an advert's screen from scene objects: a canvas root holding a full-size dark image, a
 * centred caption and one object per button. The scene owns them all; the caller gets pointers to
 * the root and the caption, whose text starts unset and can be filled from AdvertCaption.
 */
#include "platform/services/advert_overlay.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace lt {

namespace {
void Stretch(Rect& r) {
    r.SetAnchorMin({0, 0});
    r.SetAnchorMax({1, 1});
    r.SetOffsetMin({0, 0});
    r.SetOffsetMax({0, 0});
}

Text& AddLabel(Scene& scene, GameObject& parent, const char* name, int size) {
    GameObject& o = scene.CreateObject(name, &parent);
    Stretch(o.AddComponent<Rect>());
    Text& t = o.AddComponent<Text>();
    t.fontSize = size;
    t.color = {0.9f, 0.9f, 0.9f, 1};
    t.SetAlign(TextAlign::MiddleCenter);
    // Leaves touches to what lies under the text, such as a button.
    t.raycastTarget = false;
    return t;
}
}  // namespace

AdvertOverlay BuildAdvertOverlay(Scene& scene, const char* name, int sortOrder, const std::vector<AdvertOverlayButton>& buttons) {
    GameObject& root = scene.CreateObject(name);
    root.AddComponent<Canvas>().sortOrder = sortOrder;
    GameObject& screen = scene.CreateObject("Screen", &root);
    Stretch(screen.AddComponent<Rect>());
    screen.AddComponent<Image>().color = {0.02f, 0.02f, 0.03f, 1};
    AdvertOverlay overlay{&root, &AddLabel(scene, root, "Label", 44)};
    for (const AdvertOverlayButton& b : buttons) {
        GameObject& button = scene.CreateObject(b.name, &root);
        Rect& r = button.AddComponent<Rect>();
        // Anchor and pivot are the same point, so anchor {1, 1} with position {0, 0} puts the
        // button's own {1, 1} corner on its parent's.
        r.SetAnchorMin(b.anchor);
        r.SetAnchorMax(b.anchor);
        r.SetPivot(b.anchor);
        r.SetSizeDelta(b.size);
        r.SetAnchoredPosition(b.position);
        button.AddComponent<Image>().color = {0.25f, 0.25f, 0.28f, 0.95f};
        button.AddComponent<Button>().AddListener(b.onPress);
        AddLabel(scene, button, "Text", 40).text = b.caption;
    }
    return overlay;
}

// An earned reward replaces the countdown, even with seconds left.
std::string AdvertCaption(const AdvertWording& words, std::optional<double> secondsLeft, bool rewardEarned) {
    if (rewardEarned) return words.title + "\n" + words.rewardEarned;
    if (!secondsLeft) return words.title;
    // Rounds up, so 2.1 seconds left shows 3 and 0 appears only once the time is up; a negative
    // rest shows 0 too.
    return words.title + "\n" + std::to_string(std::max(0, static_cast<int>(std::ceil(*secondsLeft))));
}

}  // namespace lt
