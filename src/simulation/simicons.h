#pragma once

#include <QIcon>

// The icons of the Simulation Control panel, drawn here by id: 176 Start,
// 177 Stop, 184 Resume, 186 Suspend, 187/188 Power, 191/192 clock, 200 Step
// and its animation frames 196..199; the input and output lamps 204 on and
// 209 off. An unknown id gives an empty icon.
QIcon SimPanelIcon(int nId);
