#include "menus/exercise_sounds.h"

namespace lt {

void ExerciseSounds::OnStart() { done_ = game->tart; }

void ExerciseSounds::OnLateUpdate() {
    const InfoGame& g = *game;
    bool newlyDone = false;
    for (std::size_t n = 0; n < g.tart.size() && n < done_.size(); ++n)
        if (g.tart[n] && !done_[n]) newlyDone = true;
    // A restart clears every flag in the frame it refills the countdown, so the run-out is
    // told by the countdown having gone below zero since the last frame.
    const bool restarted = runningOut_ && !g.VremaDeistv.empty() && g.VremaDeistv[0] >= 0;
    done_ = g.tart;
    runningOut_ = !g.VremaDeistv.empty() && g.VremaDeistv[0] < 0;
    if (newlyDone) lit->Play();
    if (restarted) lost->Play();
}

}  // namespace lt
