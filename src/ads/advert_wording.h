#pragma once
// The words of the simulated adverts' overlays in the player's language (the stored
// "Langvich"; English when none is stored or the code is neither Russian nor English).
#include "platform/services/advert_overlay.h"

namespace lt {

AdvertWording AdvertWordingFor(const Store& store);

}  // namespace lt
