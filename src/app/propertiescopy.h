#pragma once

class CDorvaDoc;
class CCommentData;
class CGeneralData;
class CParameterData;
class CProtectData;

// The page objects of the project Properties sheet that exchange document fields.
struct PropertiesPages {
    CGeneralData& general;
    CCommentData& comment;
    CParameterData& parameter;
    CProtectData& protect;
};

// Copies the document's project settings into the pages before the sheet is shown.
void CopyPropertiesIn(const CDorvaDoc& doc, PropertiesPages pages);
// Copies the pages back after OK, with the rules of the series the document
// has now: the older series show one display setting (backlight) and only
// the first ten baud rates.
void CopyPropertiesBack(CDorvaDoc& doc, PropertiesPages pages, bool bParameterShown);
