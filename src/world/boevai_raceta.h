#pragma once
// A combat rocket: burns 1.6875 s once lit, and bursts at once on any trigger contact,
// lit or not (the flying object fires copies of one at the hero).
#include "world/small_rocket.h"

namespace lt {

class BoevaiRaceta final : public SmallRocket {
public:
    LT_COMPONENT_TYPE(BoevaiRaceta)
    BoevaiRaceta() : SmallRocket(6.75f) {}

protected:
    bool BurstsOnContact() const override { return true; }
};

}  // namespace lt
