#pragma once

// Qt's own print and page setup dialogs answered as a user answers them;
// their controls are found by the names Qt gives them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QObject>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <utility>

#include "view/capbitmap.h"

// Once `watch` finds a modal Dialog active, stops and hands it to `answer`,
// from inside the dialog's own loop.
template <class Dialog>
void AnswerOnceShown(QTimer& watch, std::function<void(Dialog&)> answer) {
    QObject::connect(&watch, &QTimer::timeout, [&watch, answer = std::move(answer)] {
        auto* pDialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!pDialog) return;
        watch.stop();
        answer(*pDialog);
    });
    watch.start(10);
}

// Types the margins into the page setup dialog in millimetres; its OK
// button, or null with a failure when the dialog lacks one of the controls.
inline QPushButton* FillPageSetupMargins(QPageSetupDialog& dialog, const PageMargins& margins) {
    auto* pUnits = dialog.findChild<QComboBox*>(QStringLiteral("unitCombo"));
    auto* pButtons = dialog.findChild<QDialogButtonBox*>();
    QPushButton* pOk = pButtons ? pButtons->button(QDialogButtonBox::Ok) : nullptr;
    const int nMillimetres = pUnits ? pUnits->findData(QVariant::fromValue(QPageLayout::Millimeter)) : -1;
    if (nMillimetres < 0 || !pOk) {
        ADD_FAILURE() << "the page setup dialog has no margins in millimetres";
        return nullptr;
    }
    pUnits->setCurrentIndex(nMillimetres);
    const std::pair<const char*, int> fields[] = {{"leftMargin", margins.nLeft},
                                                  {"topMargin", margins.nTop},
                                                  {"rightMargin", margins.nRight},
                                                  {"bottomMargin", margins.nBottom}};
    for (const auto& [pszName, nThousandths] : fields) {
        auto* pMargin = dialog.findChild<QDoubleSpinBox*>(QString::fromLatin1(pszName));
        if (!pMargin) {
            ADD_FAILURE() << "the page setup dialog has no " << pszName;
            return nullptr;
        }
        pMargin->setValue(nThousandths / 1000.0);
    }
    return pOk;
}
