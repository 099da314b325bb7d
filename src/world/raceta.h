#pragma once
// A small rocket: lit by fire ("Bum-6.5", "Fire") or by Staaart, it climbs for 0.6875 s
// and bursts.
#include "world/small_rocket.h"

namespace lt {

class Raceta final : public SmallRocket {
public:
    LT_COMPONENT_TYPE(Raceta)
    Raceta() : SmallRocket(2.75f) {}

protected:
    bool BurstsOnContact() const override { return false; }
};

}  // namespace lt
