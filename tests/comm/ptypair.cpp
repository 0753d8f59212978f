#include "ptypair.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>

PtyPair::PtyPair() {
    char name[256] = {};
    if (openpty(&m_nMaster, &m_nSlave, name, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    termios tio{};
    tcgetattr(m_nSlave, &tio);
    cfmakeraw(&tio);
    tcsetattr(m_nSlave, TCSANOW, &tio);
    fcntl(m_nMaster, F_SETFL, fcntl(m_nMaster, F_GETFL) | O_NONBLOCK);
    m_strSlavePath = QString::fromLocal8Bit(name);
}

PtyPair::~PtyPair() { Close(); }

void PtyPair::Close() {
    if (m_nSlave >= 0) close(m_nSlave);
    if (m_nMaster >= 0) close(m_nMaster);
    m_nSlave = m_nMaster = -1;
}
