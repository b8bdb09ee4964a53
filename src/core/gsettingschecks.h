#pragma once

#include <QString>

// Tests of the values typed into the settings pages.

// A decimal number from 0 to 65535 as a whole text: one to four digits, or
// five digits from 10000 to 65535 (so "0000" passes and "00000" does not).
bool isUInt16Text(const QString &text);

// Four numbers from 0 to 255 of at most three digits each, joined by dots,
// as a whole text ("192.168.001.010" passes).
bool isIpv4Text(const QString &text);
