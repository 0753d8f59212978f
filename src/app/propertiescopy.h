#pragma once

#include <array>
#include <functional>

class CDorvaDoc;
class CCommentData;
class CComSettingData;
class CGeneralData;
class CParameterData;
class CProtectData;
class CSelectHardwareData;
class CStartUpBmpData;

// The page objects of the project Properties sheet that exchange document fields.
struct PropertiesPages {
    CGeneralData& general;
    CCommentData& comment;
    CParameterData& parameter;
    CProtectData& protect;
    std::array<std::reference_wrapper<CComSettingData>, 3> ports;
    CStartUpBmpData& lcd;
    CSelectHardwareData& hardware;
};

// Copies the document's project settings into the pages before the sheet is
// shown; the Hardware page is given the document itself.
void CopyPropertiesIn(CDorvaDoc& doc, PropertiesPages pages);
// Copies the pages back after OK, with the rules of the series the document
// has now: the older series show one display setting (backlight) and only
// the first ten baud rates.
void CopyPropertiesBack(CDorvaDoc& doc, PropertiesPages pages, bool bParameterShown);
