#include "view/modulenames.h"

const QStringList& ViewModuleNames() {
    static const QStringList names = {
        QStringLiteral("Main"),  QStringLiteral("Ext.1"), QStringLiteral("Ext.2"), QStringLiteral("Ext.3"),
        QStringLiteral("Ext.4"), QStringLiteral("Ext.5"), QStringLiteral("Ext.6"), QStringLiteral("Ext.7")};
    return names;
}
