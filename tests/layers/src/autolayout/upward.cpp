// A layout file that reaches up into the view: the layers test must refuse it.
#include "view/vieweditops.h"
