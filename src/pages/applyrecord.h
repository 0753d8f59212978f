#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "model/blockobj.h"
#include "view/blockparamrecords.h"
#include "pages/pagetexts.h"

class CDorvaDoc;
class IBlockFamilyMapping;
class IBlockSheet;

// The parameter record of a modeless sheet's Apply, built from its pages,
// and what the sheet shows afterwards. The widget sheet carries out the
// outcome's display parts; everything else runs without widgets.
struct ApplyOutcome {
    BlockParamRecord record;
    // Nothing is sent and no snapshot taken; the message says why.
    bool bRefused = false;
    QString strRefusal;
    // The type page's "High Speed" box (1215) is unchecked.
    bool bClearHighSpeedCheck = false;
    // The simulation page's members changed: its edits show them again.
    bool bSimulationPageChanged = false;
    // The sheet's new caption; the text of the type page's control 112.
    std::optional<QString> caption;
    std::optional<QString> valueText;
    // The copy of the block that the pages were written into; the record's
    // message-text fields point into it, so it lives as long as the record.
    std::unique_ptr<CBlockObj> pScratch;
};

// The sheet of a block in simulation as its Apply sees it.
struct ApplySource {
    IBlockSheet& sheet;
    int nType;
    int nBlockNumber;
    CDorvaDoc& doc;
    // The family mapping of the block's class; null when none is built.
    const IBlockFamilyMapping* pMapping = nullptr;
    // The string table of the refusal message.
    PageTexts texts{};
};

// String id of the refusal of an operand that another element has.
constexpr int kOperandTakenStringId = 4576001;

namespace ApplyRecord {

// Packs the pages into the record of the sheet's type code, with the
// normalisations and immediate writes of an Apply in simulation (inputs'
// simulation values, an analog input's range, the analog families' scaling,
// a data log's items). The pages' data exchange has run.
ApplyOutcome Build(const ApplySource& source);

// The operand text of an I/O element in the caption form: prefix, module
// index and the rest padded to two characters with "0" (module "Ext.1" and
// "I3" give "I103"); empty when the module text is no module name.
QString CaptionOperand(int nType, const QString& strOperand, const QString& strModule);

// A copy of the block made through its archive record, with the same
// referenced blocks; null when its class cannot be made.
std::unique_ptr<CBlockObj> CloneBlock(CBlockObj& block, CDorvaDoc& doc);

}  // namespace ApplyRecord
