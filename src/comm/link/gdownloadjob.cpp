/*
 * Binds callers to the global job block and turns the settings texts of a serial line into port
 * settings.
 */
#include "gdownloadjob.h"

#include "gglobal.h"

GJobFlags GJobFlags::program()
{
    // The members are references, so a write through the returned struct changes gGlobal itself.
    return GJobFlags{gGlobal->jobStep, gGlobal->downloadDone, gGlobal->downloadFailed};
}

#include <QSerialPort>

int serialBaudrate(const QString &baudrate)
{
    bool ok = false;
    // " 4800 " gives 4800, while "0", "-5", "fast" and an empty text all end at 9600.
    const int value = baudrate.trimmed().toInt(&ok, 10);
    return ok && value > 0 ? value : 9600;
}

void configureSerialPort(QSerialPort &port, const QString &name, const QString &baudrate,
                         const QString &parity, const QString &stopbit)
{
    port.setPortName(name);
    port.setBaudRate(serialBaudrate(baudrate));
    port.setDataBits(QSerialPort::Data8);
    const QString p = parity.trimmed().toUpper();
    port.setParity(p == QLatin1String("ODD")    ? QSerialPort::OddParity
                   : p == QLatin1String("EVEN") ? QSerialPort::EvenParity
                                                : QSerialPort::NoParity);
    port.setStopBits(stopbit.trimmed() == QLatin1String("2") ? QSerialPort::TwoStop : QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
}
