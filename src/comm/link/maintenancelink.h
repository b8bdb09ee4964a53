#pragma once

#include "maintenanceframe.h"

#include <QByteArray>

// The settings that one exchange on the maintenance link reads, as numbers.
// Texts that are not numbers count as 0; the link itself raises what is too
// small (time-out to 100 ms, serial retries to 1, a baud rate that is not
// positive to 9600).
struct MaintenanceLinkSettings {
    int baudrate = 9600;       // serial Baudrate
    int serialTimeout = 0;     // serial Timeout, ms
    int retryCount = 0;        // serial RetryCount
    int ethernetTimeout = 0;   // Ethernet Timeout, ms
    bool useOldAccessWord = false;   // sub-code 241 sends word A instead of B
    QByteArray accessWordA;          // 6 characters
    QByteArray accessWordB;          // 6 characters
    QByteArray clearDatabaseWord;    // 12 characters

    // The program's settings now (GGlobal and the installation settings);
    // without words when only the receive needs them.
    static MaintenanceLinkSettings fromProgram(bool withWords = true);
};

// The send and the receive with the settings given; the one-argument forms
// in maintenanceframe.h take the record's snapshot or the program's settings.
int maintenanceSendCommand(maintenance_frame *frame, const MaintenanceLinkSettings &settings);
int maintenanceReceiveReply(maintenance_frame *frame, const MaintenanceLinkSettings &settings);

// Line time of a number of bytes at 10 bits each, in whole milliseconds; a
// baud rate that is not positive counts as 9600.
int maintenanceLineTime(int bytes, int baudrate);
