#include "platform/archive.h"
// Implementation follows.
