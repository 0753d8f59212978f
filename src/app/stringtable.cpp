#include "app/stringtable.h"

#include <QFile>
#include <map>

#include "app/appglobals.h"
#include "model/nametables.h"

static void InitStringResources() { Q_INIT_RESOURCE(tamsoeditor); }

namespace {
using StringTable = std::map<int, QString>;

QString Unescape(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\\') || i + 1 == text.size()) {
            out.append(text[i]);
            continue;
        }
        const QChar next = text[++i];
        if (next == QLatin1Char('n'))
            out.append(QLatin1Char('\n'));
        else if (next == QLatin1Char('t'))
            out.append(QLatin1Char('\t'));
        else
            out.append(next);
    }
    return out;
}

StringTable LoadTable(const QString& strResource) {
    InitStringResources();
    StringTable table;
    QFile file(strResource);
    if (!file.open(QIODevice::ReadOnly)) return table;
    const QString text = QString::fromUtf8(file.readAll());
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab <= 0) continue;
        bool bOk = false;
        const int nId = line.left(tab).toInt(&bOk);
        if (bOk) table[nId] = Unescape(line.mid(tab + 1));
    }
    return table;
}

const StringTable& English() {
    static const StringTable table = LoadTable(QStringLiteral(":/strings/en.txt"));
    return table;
}

const StringTable& Chinese() {
    static const StringTable table = [] {
        StringTable chinese = LoadTable(QStringLiteral(":/strings/zh.txt"));
        // The Chinese block names live once, in the model's name table.
        for (int nId : ChineseNameStringIds()) chinese[nId] = ChineseNameString(nId);
        return chinese;
    }();
    return table;
}

QString Find(const StringTable& table, int nId) {
    const auto it = table.find(nId);
    return it != table.end() ? it->second : QString();
}
}  // namespace

QString LoadEnglishString(int nId) { return Find(English(), nId); }

bool HasStringRes(int nId) { return English().count(nId) != 0; }

QString LoadStringRes(int nId) {
    if (g_bChineseUi) {
        const auto it = Chinese().find(nId);
        if (it != Chinese().end()) return it->second;
    }
    return LoadEnglishString(nId);
}

QString FormatText(const QString& strFormat, const QStringList& args) {
    QString strResult;
    qsizetype nArg = 0;
    for (qsizetype i = 0; i < strFormat.size(); ++i) {
        if (strFormat[i] == QLatin1Char('%') && i + 1 < strFormat.size() && nArg < args.size() &&
            (strFormat[i + 1] == QLatin1Char('s') || strFormat[i + 1] == QLatin1Char('d'))) {
            strResult += args[nArg++];
            ++i;
            continue;
        }
        strResult += strFormat[i];
    }
    return strResult;
}
