# Two modules, high above low, for the check's own test.
set(LAYER_MODULES low high)
set(LAYER_LINKS_low)
set(LAYER_LINKS_high low)
