#pragma once

#include <QString>

// A pseudo-terminal pair for tests: the master end stays with the test's peer
// (the emulated device or a libmodbus server); the program opens the slave end
// by its path. The pair keeps its own slave descriptor open, in raw mode, so the
// master sees no hang-up while the program closes and reopens the port.
class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    // Closes both ends: the slave's device node disappears and a program that
    // still has it open sees the line hang up. The descriptors are then -1.
    void Close();

    int MasterFd() const { return m_nMaster; }
    const QString& SlavePath() const { return m_strSlavePath; }

private:
    int m_nMaster = -1;
    int m_nSlave = -1;
    QString m_strSlavePath;
};
