// Diagrams drawn as a user draws them: blocks set down on the area and wires
// drawn by the editor's own connect steps (a press on one pin, a release on
// the other), so that each wire is judged by the editor's compatibility and
// feedback rules; and the checks that an upload, and Separate on each line,
// leave the program the device runs as it was.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <memory>
#include <random>
#include <vector>

#include "integrationdiagrams.h"
#include "rebuildfixture.h"

namespace drawn {

inline QByteArray Bytes(const std::vector<uint8_t>& v) {
    return QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size()));
}

// A document with its view's editing logic, of the series and the size.
struct Drawing : rebuild::UploadTarget {
    explicit Drawing(uint16_t wHardware, QSize extent = {1100, 800}) {
        doc.m_hardware.wHardwareType = wHardware;
        doc.m_hardware.wVersion = wHardware >= 0x5100 ? 0xC100 : 0xB100;
        doc.m_rcExtent = {0, 0, extent.width(), extent.height()};
    }

    // A block of the type with its body's top-left at pt, numbered by the document.
    CBlockObj& Add(int nType, QPoint pt) {
        std::unique_ptr<CBlockObj> p = ops.CreateBlockByType(nType);
        EXPECT_TRUE(p) << nType;
        p->m_ptPos = p->m_ptOrigPos = pt;
        return *doc.AddObject(std::move(p));
    }

    // A block of the type set down by the editor's placement rule at pt, as
    // a click in place mode sets it; null when the editor refuses it.
    CBlockObj* Place(int nType, QPoint pt) {
        std::unique_ptr<CBlockObj> p = ops.PlaceBlock(nType, pt);
        return p ? doc.AddObject(std::move(p)) : nullptr;
    }

    QPoint PinPoint(const CBlockObj& block, int nPin) const {
        DiagramRect rc;
        if (!doc.GetObjectPinRect(rc, &block, nPin)) return {};
        return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }

    // A wire drawn from one pin to the other, as the mouse draws it; false
    // when the editor refuses it.
    bool Wire(CBlockObj& from, int nFromPin, CBlockObj& to, int nToPin) {
        const size_t nBefore = doc.m_listLines.size();
        ops.ConnectStep(PinPoint(from, nFromPin), &from, nFromPin, false);
        ops.ConnectStep(PinPoint(to, nToPin), &to, nToPin, false);
        if (editor.m_nConnectStep != 0) editor.CancelConnect();
        return doc.m_listLines.size() > nBefore;
    }
};

// Every input of the blocks that takes a signal gets, except with a chance
// of one in nSkipOneIn, a wire from one of up to eight random outputs among
// them, drawn from either end; the editor takes the first it accepts. The
// number of wires drawn.
inline int WireAtRandom(Drawing& d, const std::vector<CBlockObj*>& blocks, int nSkipOneIn,
                        std::mt19937& rng) {
    const auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    std::vector<CBlockObj*> sources;
    for (CBlockObj* p : blocks)
        if (p->m_nPinKind[kFirstOutputSlot] != PIN_NONE) sources.push_back(p);
    if (sources.empty()) return 0;
    int nLines = 0;
    for (CBlockObj* pSink : blocks) {
        for (int nPin = 0; nPin < pSink->m_nInputCount && nPin < kFirstOutputSlot; ++nPin) {
            const int nKind = pSink->m_nPinKind[size_t(nPin)];
            if ((nKind != PIN_BIT && nKind != PIN_WORD) || pick(nSkipOneIn) == 0) continue;
            for (int nTry = 0; nTry < 8; ++nTry) {
                CBlockObj& source = *sources[size_t(pick(int(sources.size())))];
                if (pick(2) ? d.Wire(source, kFirstOutputSlot, *pSink, nPin)
                            : d.Wire(*pSink, nPin, source, kFirstOutputSlot)) {
                    ++nLines;
                    break;
                }
            }
        }
    }
    return nLines;
}

// The image's bytes the device runs: settings, block code and message texts.
inline testing::AssertionResult SameProgram(const DownloadImage& a, const DownloadImage& b) {
    if (!a.IsBuilt() || !b.IsBuilt())
        return testing::AssertionFailure()
               << "not compiled: " << a.strError.toStdString() << " / " << b.strError.toStdString();
    const std::pair<const char*, testing::AssertionResult> parts[] = {
        {"settings", integration::SameBytes(Bytes(a.SettingsWire()), Bytes(b.SettingsWire()))},
        {"block code", integration::SameBytes(Bytes(a.CodeWire()), Bytes(b.CodeWire()))},
        {"message texts", integration::SameBytes(Bytes(a.MessageTextWire()), Bytes(b.MessageTextWire()))},
    };
    testing::Message differences;
    bool bSame = true;
    for (const auto& [pszPart, result] : parts)
        if (!result) {
            differences << pszPart << ": " << result.message() << "\n";
            bSame = false;
        }
    if (bSame) return testing::AssertionSuccess();
    return testing::AssertionFailure() << differences;
}

// Every Male reads its driver and every Female feeds a block: no pair is half-wired.
inline testing::AssertionResult PairsWhole(const CDorvaDoc& doc) {
    for (const auto& p : doc.m_listObjects) {
        if (p->m_nType != kTypeConnectorMale && p->m_nType != kTypeConnectorFemale) continue;
        if (!doc.FindLineIntoConnector(p.get()))
            return testing::AssertionFailure()
                   << (p->m_nType == kTypeConnectorMale ? "Male " : "Female ") << p->m_nNumber << " at ("
                   << p->m_ptPos.x() << "," << p->m_ptPos.y() << ") has no line";
    }
    return testing::AssertionSuccess();
}

// Separate, as the command does it at a click on a line, on every line of
// the document that is not a pair's already, one after another; after each
// every pair is whole and the program compiles to the bytes it did. The
// first line that breaks it is named.
inline testing::AssertionResult SeparateEveryLine(Drawing& d, const DownloadImage& before) {
    std::vector<const CConnectLineObj*> done;
    for (;;) {
        CConnectLineObj* pLine = nullptr;
        for (const auto& p : d.doc.m_listLines) {
            const bool bPairLine =
                (p->m_pSrc &&
                 (p->m_pSrc->m_nType == kTypeConnectorMale || p->m_pSrc->m_nType == kTypeConnectorFemale)) ||
                (p->m_pDst &&
                 (p->m_pDst->m_nType == kTypeConnectorMale || p->m_pDst->m_nType == kTypeConnectorFemale));
            if (!bPairLine && std::find(done.begin(), done.end(), p.get()) == done.end()) {
                pLine = p.get();
                break;
            }
        }
        if (!pLine) return testing::AssertionSuccess();
        done.push_back(pLine);
        const int nFrom = pLine->m_nSrcNumber, nFromPin = pLine->m_nSrcPin;
        const int nTo = pLine->m_nDstNumber, nToPin = pLine->m_nDstPin;
        d.editor.DeselectAll();
        d.editor.m_pCurLine = pLine;
        d.editor.SelectLine(*pLine);
        d.ops.SeparateConnection(*pLine);
        const auto where = [&] {
            return testing::Message()
                   << "separating the line " << nFrom << "/" << nFromPin << " - " << nTo << "/" << nToPin;
        };
        if (testing::AssertionResult whole = PairsWhole(d.doc); !whole)
            return testing::AssertionFailure() << where() << ": " << whole.message();
        const DownloadImage after = integration::Compile(d.doc);
        if (testing::AssertionResult same = SameProgram(before, after); !same)
            return testing::AssertionFailure() << where() << ": " << same.message();
    }
}

// The upload of the document's image rebuilt through the view's logic, in a
// new document of the same size.
struct Upload {
    explicit Upload(const DownloadImage& sent, QSize extent = {1100, 800})
        : target(0x5188, extent), outcome([&] {
              auto pUpload = rebuild::UploadOf(sent);
              return RebuildUploadedDocument(*pUpload, target.ops);
          }()) {}
    Drawing target;
    ImageRebuildOutcome outcome;
};

}  // namespace drawn
