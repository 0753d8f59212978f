#pragma once

// Result code of one communication step. 0 is success; 1 to 12 are the reply
// checks' codes (their texts are CModBus::m_mapErrorText); 8001 to 8899 a
// failure of the serial port itself (8000 + the port's error number, kept apart
// from the reply checks' codes that the port's numbers overlap); 8900 marks a
// failure already reported to the user; 9000 a time-out; 9011 a Modbus
// exception reply. Sequences stop at once for codes below 9000.
using CommResult = int;

enum : CommResult {
    COMM_OK = 0,
    COMM_RECEIVE_LENGTH_ERROR = 1,
    COMM_DEVICE_ID_ERROR = 2,
    COMM_FUNCTION_CODE_ERROR = 3,
    COMM_ADDRESS_ERROR = 4,
    COMM_REGISTER_NUMBER_ERROR = 5,
    COMM_CHECK_SUM_ERROR = 6,
    COMM_MACHINE_TYPE_MISMATCH = 7,
    COMM_MACHINE_VERSION_MISMATCH = 8,
    COMM_NO_PROGRAM = 9,
    COMM_INVALID_PASSWORD = 10,
    COMM_EXCEPTION_ERROR = 11,
    COMM_MEMORY_CARD_VERSION_MISMATCH = 12,
    COMM_PORT_ERROR_BASE = 8000,
    COMM_ALREADY_REPORTED = 8900,
    COMM_TIMEOUT = 9000,
    COMM_EXCEPTION_REPLY = 9011,
};

// The code of a failure of the serial port with the port's own error number.
constexpr CommResult PortErrorResult(int nPortError) { return COMM_PORT_ERROR_BASE + nPortError; }
// Whether a code stands for a failure of the serial port (not a reply check).
constexpr bool IsPortError(CommResult code) {
    return code > COMM_PORT_ERROR_BASE && code < COMM_ALREADY_REPORTED;
}
