#pragma once

class CBlockObj;

// The parameter references of a pasted block: the blocks they named stay
// behind in the project they were copied from, so each reference in use is
// dropped (use flag and resolved block cleared, the stored number kept) and
// the parameter it fed takes the value its class gives a pasted block.
void DropPastedReferences(CBlockObj& block);
