#pragma once

#include <QString>
#include <optional>

#include "image/downloadimage.h"

class IUiServices;

// The start-up logo file: a 108 x 64 bitmap of one bit per pixel, turned into
// the 960-byte picture of the device's display (8 pages of 120 columns, the
// top row of a page in bit 0).
namespace StartupLogoFile {
constexpr int kWidth = 108;
constexpr int kHeight = 64;
constexpr int kColumns = 120;  // the image bits of a row and the 12 bits after them
constexpr int kRowBytes = 16;  // a row of 108 bits padded to whole 32-bit words
}  // namespace StartupLogoFile

// Results of ConvertStartupLogo.
enum class LogoResult { ok = 0, cannotOpen = 1, wrongFormat = 3 };

// Checks the logo file and, with pLogo given, converts it. A file that cannot
// be opened gives cannotOpen without a message. A file that is not an
// uncompressed bottom-up 108 x 64 bitmap with one plane, one bit per pixel,
// its palette and all of its rows gives wrongFormat after the format message
// (the longer one, which points at the project field, when pLogo is given).
// The pixels are read from the file's pixel offset and the palette after the
// information header of its stated size. When the first palette colour is
// black the picture is inverted, so that a set bit is always a dark pixel.
LogoResult ConvertStartupLogo(const QString& strPath, StartupLogo* pLogo, IUiServices* pUi);

// The project property string that names the logo file.
constexpr int kLogoPathProperty = 6;

// The logo a download sends from the project's logo file (the seventh
// property string): the converted picture, or none when the project names no
// file, the file cannot be opened (no message) or is no logo bitmap (the
// longer message). BuildDownloadImage takes the result.
std::optional<StartupLogo> ConvertProjectLogo(const CDorvaDoc& doc, IUiServices* pUi);
