#pragma once

#include <modbus/modbus.h>

#include <QString>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

#include "ptypair.h"

// A libmodbus RTU server for slave 1 on the master end of a pseudo-terminal,
// with holding registers from `firstRegister` (1000 from 0 unless told).
class LibmodbusServer {
public:
    explicit LibmodbusServer(int firstRegister = 0, int registers = 1000) : m_firstRegister(firstRegister) {
        m_ctx = modbus_new_rtu("/dev/null", 115200, 'N', 8, 1);
        modbus_set_slave(m_ctx, 1);
        modbus_set_socket(m_ctx, m_pty.MasterFd());
        modbus_set_indication_timeout(m_ctx, 0, 20000);
        m_map = modbus_mapping_new_start_address(0, 0, 0, 0, firstRegister, registers, 0, 0);
        m_thread = std::thread([this] { Serve(); });
    }
    ~LibmodbusServer() {
        m_stop = true;
        m_thread.join();
        modbus_mapping_free(m_map);
        modbus_free(m_ctx);  // the descriptor belongs to the pty pair
    }

    QString Path() const { return m_pty.SlavePath(); }
    void SetRegister(int index, uint16_t value) {
        std::lock_guard lock(m_mutex);
        m_map->tab_registers[index - m_firstRegister] = value;
    }
    uint16_t Register(int index) const {
        std::lock_guard lock(m_mutex);
        return m_map->tab_registers[index - m_firstRegister];
    }

private:
    void Serve() {
        uint8_t query[MODBUS_RTU_MAX_ADU_LENGTH];
        while (!m_stop) {
            const int length = modbus_receive(m_ctx, query);
            if (length <= 0) continue;
            std::lock_guard lock(m_mutex);
            modbus_reply(m_ctx, query, length, m_map);
        }
    }

    PtyPair m_pty;
    int m_firstRegister = 0;
    modbus_t* m_ctx = nullptr;
    modbus_mapping_t* m_map = nullptr;
    mutable std::mutex m_mutex;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
