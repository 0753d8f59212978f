#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>

// One QApplication for all tests of a binary, on the offscreen platform,
// with the per-user folders in a temporary folder of their own.
inline QApplication& TestApplication() {
    static QTemporaryDir* pHome = [] {
        auto* pDir = new QTemporaryDir;
        setenv("XDG_CONFIG_HOME", qPrintable(pDir->filePath(QStringLiteral("config"))), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return pDir;
    }();
    static int argc = 1;
    static char arg0[] = "tamso_test";
    static char* argv[] = {arg0, nullptr};
    static QApplication* pApp = [] {
        auto* p = new QApplication(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("TamsoEditorTest"));
        return p;
    }();
    (void)pHome;
    return *pApp;
}

// The bytes of a text as UTF-16 little-endian without a byte-order mark, the
// form of the settings and places files, built here apart from the code under test.
inline QByteArray Utf16(const QString& text) {
    QByteArray bytes;
    for (QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

// Qt's own text of a standard button, as its button boxes and message boxes
// show it: in the language of the Qt translation installed, else English.
inline QString QtButtonText(QDialogButtonBox::StandardButton button) {
    const QDialogButtonBox box(button);
    return box.button(button)->text();
}
