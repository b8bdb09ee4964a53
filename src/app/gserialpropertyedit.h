#pragma once

#include "csSerialPropertyEdit.h"

#include <QStringList>

// A serial port's settings: kind 1 the RTU's maintenance link (comPort to
// retryCount of the application object), any other kind the port of the
// power meters and AC input cards (pmComPort to pmRetryCount).
class GSerialPropertyEdit : public CSSerialPropertyEdit
{
    Q_OBJECT

public:
    explicit GSerialPropertyEdit(QWidget *parent = nullptr, const char *name = nullptr,
                                 Qt::WindowFlags fl = {});

    void loadSettings(int kind);
    bool checkValues() const;   // the time-out is a number from 0 to 65535
    void saveSettings() const;

    int portKind = 1;

    // The serial ports of this machine that can be opened, at most maxCount of
    // them, in name order (ttyS0, ttyS1, ..., ttyUSB0).
    using PortLister = QStringList (*)(int maxCount);
    static QStringList systemPorts(int maxCount);
    // Replaces the lister (tests); nullptr restores systemPorts.
    static void setPortLister(PortLister lister);
};
