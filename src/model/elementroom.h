#pragma once

class CDorvaDoc;

// How many more elements of the type (numbered as CDorvaDoc::CanAddElement
// numbers them) the document's limit on the type leaves: the most a paste
// of that many is accepted with, the pools of coils and analog outputs
// aside; 0 for a type without a limit.
int ElementRoom(const CDorvaDoc& doc, int nType);
