#pragma once

class CIconButton;

// Shows an icon of the simulation panels on a button and records its id
// there (CIconButton::GetIconId): the hot icon, and the normal icon shown
// while the button is neither checked nor, for a push button, pressed or
// hovered (0: the hot icon serves for both). 187/188 Power, 191/192 clock
// and the lamps 204 on and 209 off come from the toolkit's icon resources;
// 176 Start, 177 Stop, 184 Resume, 186 Suspend, 200 Step and its animation
// frames 196..199 are drawn here. An unknown id leaves the button without
// icons.
void ShowSimPanelIcon(CIconButton& button, int nHotId, int nNormalId = 0);
