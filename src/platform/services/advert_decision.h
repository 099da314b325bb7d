#pragma once
// How the next simulated advert ends, as a script (or a test) decides it. The video-advert
// service and the advertising network share one decision, so one script word decides
// whichever advert shows next.
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/commands/commands.h"

namespace lt {

enum class AdvertOutcome {
    None,      // nothing decided: headless, an advert runs to its end
    Finished,  // runs to its end (a rewarded one grants)
    Skipped,   // closed before its end: grants nothing
    Failed,    // fails to play: grants nothing
    Left,      // the player leaves the game through it: grants nothing
    Unready,   // nothing becomes ready or loaded until another outcome is decided
};

class AdvertDecision {
public:
    void Decide(AdvertOutcome outcome) { next_ = outcome; }
    AdvertOutcome Next() const { return next_; }
    bool Unready() const { return next_ == AdvertOutcome::Unready; }
    // The ending decided for an advert that starts now, used up; None when none was
    // decided (an Unready decision stays).
    AdvertOutcome TakeForShow() {
        if (next_ == AdvertOutcome::None || next_ == AdvertOutcome::Unready) return AdvertOutcome::None;
        AdvertOutcome o = next_;
        next_ = AdvertOutcome::None;
        return o;
    }

    // The script's words for the outcomes ("advert finished" ...), one row each.
    static const WordTable<AdvertOutcome>& Words() {
        static const WordTable<AdvertOutcome> words{{"finished", AdvertOutcome::Finished}, {"skipped", AdvertOutcome::Skipped},
                                                    {"failed", AdvertOutcome::Failed},     {"left", AdvertOutcome::Left},
                                                    {"unready", AdvertOutcome::Unready}};
        return words;
    }
    // The script's word for an outcome; throws std::invalid_argument naming it otherwise.
    static AdvertOutcome Parse(std::string_view word) {
        if (auto outcome = Words().Find(word)) return *outcome;
        throw std::invalid_argument("an advert outcome is " + JoinChoices(Words().Words()) + ", got \"" + std::string(word) + "\"");
    }

private:
    AdvertOutcome next_ = AdvertOutcome::None;
};

}  // namespace lt
