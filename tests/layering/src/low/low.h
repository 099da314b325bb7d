#pragma once
// Runs backwards: low does not link high.
#include "platform/base.h"
#include "high/high.h"
