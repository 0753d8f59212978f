#pragma once

#include <cstdint>

// Modbus RTU CRC-16 (reflected polynomial 0xA001, initial value 0xFFFF, no final
// inversion) over `length` bytes. The result is in wire order: its high byte is
// the CRC byte sent first (the CRC's low-order byte), so for 01 03 00 00 00 01 it
// is 0x840A and the frame ends 84 0A. A length of 0 gives 0xFFFF. The frame layer
// and the CRC block both use this one routine.
uint16_t CalcCrc16(const uint8_t* data, uint16_t length);
