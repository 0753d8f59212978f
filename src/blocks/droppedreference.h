#pragma once

class CBlockObj;

// A parameter reference of a block that loses its block (the referenced
// block is deleted): the use flag and the resolved block go, and the
// parameter the reference fed returns to the value its class gives it.
// Classes whose fed parameter has no return value keep the parameter.
void DropDeletedReference(CBlockObj& block, int k);
