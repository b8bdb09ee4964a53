#pragma once

#include <QString>

// The system parameters of csSysParam.conf, in the order of the file. The
// application object holds them (GGlobal derives from this) and the real-time
// thread reads a published copy of them (GSettingsSnapshot).
struct GSystemParameters
{
    QString connectionType;
    QString lastComPort;
    QString comPort;
    QString baudrate;
    QString parity;
    QString stopbit;
    QString timeout;
    QString retryCount;
    QString ipAddress;
    QString portNo;
    QString ethernetTimeout;
    QString pmConnectionType;
    QString pmComPort;
    QString pmBaudrate;
    QString pmParity;
    QString pmStopbit;
    QString pmTimeout;
    QString pmRetryCount;
    QString refreshInterval;
    QString saveSoeLog;
    QString saveSystemLog;
};
