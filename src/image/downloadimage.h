#pragma once

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "image/dorvacorerule.h"
#include "model/dorvadoc.h"

// The program image of a download, built from a function block diagram the
// way the transfer sends it: the builder's settings image with the logo,
// checksums and message-text totals filled in, and the wire copies of the
// settings image, the block code and the message texts.

// The start-up logo picture, as the document stores it (8 pages x 120 columns).
using StartupLogo = std::array<uint8_t, kLogoBytes>;

struct DownloadImageRequest {
    // The project's logo file converted by the application shell; null when
    // there is no file or it could not be converted. Sent inverted when the
    // project asks for it; without it the logo stored in the project (from
    // an upload) is sent when no logo file is named.
    const StartupLogo* pConvertedLogo = nullptr;
    // The download time stamp of region "ID"; the local time when empty.
    std::optional<QDateTime> timeStamp;
};

struct DownloadImage {
    // The builder holding the image; null when the document was refused.
    std::unique_ptr<CDorvaCoreRule> pBuilder;
    // The message for the user when the document was refused.
    QString strError;

    bool IsBuilt() const { return pBuilder != nullptr; }
    // What the transfer sends, in this order (the message texts only on the
    // newer generation and when there are any).
    const std::vector<uint8_t>& SettingsWire() const { return pBuilder->m_pWire[0]; }
    const std::vector<uint8_t>& CodeWire() const { return pBuilder->m_pWire[1]; }
    const std::vector<uint8_t>& MessageTextWire() const { return pBuilder->m_pMsgTextWire; }
};

// The messages of a refused document.
QString ModbusPortNotMasterMessage(int nBlockNumber);
QString InsufficientResourcesMessage();
QString TooManyNamedBlocksMessage(int nNamedBlocks);
QString InternalErrorMessage();

// Builds the whole download image of a function block diagram (a ladder
// diagram is converted by the caller first): recounts the capability
// counters, checks the Modbus ports, fixes the generation's record sizes,
// allocates, puts the logo in, compiles every object in device order, and
// fills the checksums and wire copies. A document that cannot be sent is
// refused with its message and nothing built. Throws std::bad_alloc only.
DownloadImage BuildDownloadImage(CDorvaDoc& doc, const DownloadImageRequest& request = {});

// Compiles the document's objects in device order into an allocated builder:
// function blocks, Q, M, X, AQ with AM, the header regions, I, the settings
// regions; each list in ascending block number, equal numbers in list order.
// True when every list compiled.
bool BuildProgramImage(CDorvaCoreRule& builder, CDorvaDoc& doc);
