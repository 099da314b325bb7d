#pragma once
// Runs the right way: high links low.
#include "low/low.h"
#include "platform/base.h"
