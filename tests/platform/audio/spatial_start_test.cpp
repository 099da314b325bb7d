// A positional sound listed in the level before the listener starts as loud as its
// distance allows, not at full volume for its first moment.
#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "support/level_host.h"

namespace lt::test {
namespace {

TEST(SpatialStart, ASourceMadeBeforeTheListenerStartsAtItsDistance) {
    LevelHost lv(R"({"objects": [
      {"name": "Near", "position": [0, 0, 5], "components": [{"type": "AudioSource", "clip": "amb_hum.ogg", "loop": true, "spatial": true, "maxDistance": 10}]},
      {"name": "Far", "position": [0, 0, 50], "components": [{"type": "AudioSource", "clip": "amb_drips.ogg", "loop": true, "spatial": true, "maxDistance": 10}]},
      {"name": "Plain", "components": [{"type": "AudioSource", "clip": "amb_vent.ogg", "loop": true}]},
      {"name": "Ears", "components": [{"type": "AudioListener"}]}
    ]})");
    lv.Frame();
    const auto& heard = lv.Sound().Heard();
    ASSERT_EQ(heard.size(), 3u);
    for (const auto& h : heard) {
        if (h.source == "Near") {
            EXPECT_NEAR(h.gain, 0.5f, 1e-4) << "half way to its reach";
        } else if (h.source == "Far") {
            EXPECT_EQ(h.gain, 0.0f) << "out of reach";
        } else {
            EXPECT_EQ(h.gain, 1.0f) << h.source << " is not positional";
        }
    }
}

}  // namespace
}  // namespace lt::test
