#pragma once

#include <QString>

#include <functional>

// The job block that a download dialog shares between its start, its timer
// ticks and its steps (GGlobal's jobStep, downloadDone and downloadFailed in
// the program; fields of a test's own in tests).
struct GJobFlags
{
    int &step;
    bool &done;
    bool &failed;

    // GGlobal's job block; gGlobal must exist.
    static GJobFlags program();
};

// Where a job's message lines go (the dialog's message pane).
using GJobSink = std::function<void(const QString &)>;

constexpr char kJobRule[] = "--------------------------------------------";

class QSerialPort;

// Sets the port's name, 8 data bits, no flow control and the baud rate
// ("1200" to "19200"; another positive number as it stands, else 9600),
// parity ("NONE", "ODD", "EVEN", in any case; else none) and stop bits ("2",
// else one) of the settings texts. Called before open(): a pseudo-terminal
// refuses some of them once open.
void configureSerialPort(QSerialPort &port, const QString &name, const QString &baudrate,
                         const QString &parity, const QString &stopbit);

// The baud rate of a settings text as configureSerialPort takes it.
int serialBaudrate(const QString &baudrate);
