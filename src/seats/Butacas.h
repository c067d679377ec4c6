#pragma once
// Moved to src/ui/, where every area that draws a seat map reaches it.
#include "ui/Butacas.h"
