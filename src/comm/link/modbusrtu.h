#pragma once

#include <QtGlobal>

// MODBUS RTU master frames: slave address, function, data, CRC. Register
// addresses, counts and values go high byte first, the CRC low byte first.
// Plain functions on byte buffers; no input or output.

constexpr int kModbusFrameMax = 255;
constexpr int kModbusMaxWriteRegisters = 123;

// CRC-16 of the first count bytes (initial value 0xFFFF). The high half holds
// the byte sent first (the CRC's low-order byte). A count of 0 gives 0xFFFF.
quint16 modbusCrc16(const quint8 *bytes, quint16 count);

// Puts the CRC of the first n bytes of frame at frame[n] and frame[n + 1] and
// copies the n + 2 bytes to out. n is at most 253.
void modbusAppendCrc(quint8 *out, quint8 *frame, quint8 n);

// Function 3; out takes 8 bytes. Returns 8.
int modbusReadHoldingRegisters(quint8 slave, quint8 *out, int start, int count);
// Function 6; out takes 8 bytes. Returns 8.
int modbusWriteSingleRegister(quint8 slave, quint8 *out, int address, int value);
// Function 16; out takes 9 + 2 * count bytes. Returns that length, or 0 with
// nothing written when count is outside 0..123.
int modbusWriteMultipleRegisters(quint8 slave, quint8 *out, int start, int count, const quint16 *values);

enum ModbusParseResult {
    ModbusReplyOk = 0,
    ModbusReplyUnhandled = 1,   // another function, among them every exception reply
    ModbusReplyBad = 2,         // too short, CRC wrong, or data that does not fit
};

// Checks a reply of length bytes and unpacks its data into values, from
// index on, within capacity entries: functions 1 and 2 give 8 entries per data
// byte, 3 and 4 one per register, 6 and 16 the echoed address and the value
// or count. A byte count that runs past the reply, a function 6 or 16 reply
// shorter than 8 bytes, or entries beyond capacity give 2 and write nothing.
int modbusParseReply(int *values, int capacity, const quint8 *reply, int index, int length);

// Whether a reply answers a request: the same slave address and the same
// function, or its exception form (function + 0x80).
bool modbusReplyMatches(const quint8 *request, int requestLength, const quint8 *reply, int replyLength);

// The exception code of a well-formed exception reply (function with the
// high bit set, correct CRC); -1 for any other reply.
int modbusExceptionCode(const quint8 *reply, int length);
