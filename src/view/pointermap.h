#pragma once

// The pointer map lives in the model, where the image reader's and the
// model's own indexes use it too.
#include "model/pointermap.h"
