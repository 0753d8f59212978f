#pragma once

#include <QStringList>

// Names of the eight I/O modules ("Main", "Ext.1" ... "Ext.7") that the block
// property sheets show.
const QStringList& ViewModuleNames();
