#pragma once

#include "toolkit/cjcontrolbar.h"

// The images of the WorkBox, drawn here: the seven 16 x 16 palette tab icons
// (BSC, TMR, I/O, Misc, Aux, Math, Profile) and the three 13 x 13 caption
// button images that the bar keeps.
ImageList PaletteTabImages();
ImageList CaptionButtonImages();
