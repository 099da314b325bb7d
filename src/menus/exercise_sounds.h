#pragma once
// What the look-around exercise sounds like: a chime when a target lights up and a sting
// when the time runs out and everything starts over. It only listens to the exercise's
// state, which the exercise itself keeps silent.
#include <vector>

#include "menus/info_game.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class ExerciseSounds : public Component {
public:
    LT_COMPONENT_TYPE(ExerciseSounds)

    void OnStart() override;
    void OnLateUpdate() override;

    void Fields(FieldVisitor& v) override {
        v("game", game);
        v("lit", lit);
        v("lost", lost);
    }
    Link<InfoGame> game;
    Link<AudioSource> lit;   // a target lit up
    Link<AudioSource> lost;  // the time ran out: the exercise starts over

private:
    std::vector<bool> done_;
    bool runningOut_ = false;  // the countdown was below zero at the last look
};

}  // namespace lt
