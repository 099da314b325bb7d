/*
 * Runs one endless sequence, begun at start: wait tm seconds, move the source's object to a random
 * offset from the hero, play a random clip, then draw the next tm.
 */
#include "world/audio_scrimer.h"

#include "platform/audio/audio_source.h"
#include "platform/loop/log.h"
#include "platform/loop/random.h"
#include "platform/services/services.h"

namespace lt {

// The upper bound is excluded for whole numbers, so the longest wait is 119.
int AudioScrimer::NextWait() { return Svc().random->Range(35, 120); }

void AudioScrimer::OnStart() {
    // Drawn before the sequence starts, because Haunt waits on tm first; a value loaded into the
    // field is overwritten.
    tm = static_cast<float>(NextWait());
    StartSequence(Haunt());
}

Sequence AudioScrimer::Haunt() {
    Random& random = *Svc().random;
    for (;;) {
        co_await Wait(tm);
        const float ox = random.Range(min, max);
        const float oy = random.Range(min, max);
        const float oz = random.Range(min, max);
        nowe = plaer->transform.Position() + Vec3{ox, oy, oz};
        my->transform.SetPosition(nowe);
        // With 3 clips k is 0, 1 or 2.
        const int k = random.Range(0, static_cast<int>(adk.size()));
        if (adk.empty()) {
            // Nothing to play; said once, and the sounds' rhythm goes on.
            if (!reportedEmpty_) {
                reportedEmpty_ = true;
                Svc().diag->Line("AudioScrimer on '" + Object().Path() + "': adk has no clips; nothing is played");
            }
        } else {
            ads->SetClip(adk[static_cast<std::size_t>(k)]);
            ads->Play();
        }
        tm = static_cast<float>(NextWait());
        co_await NextFrame();
    }
}

}  // namespace lt
