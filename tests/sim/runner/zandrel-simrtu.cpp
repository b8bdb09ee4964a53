// Runs the simulated RTU on its own, for trying the program by hand:
//   zandrel-simrtu
// listens on 127.0.0.1 at a free port, prints it and the pseudo-terminal it
// also opens, and keeps producing events and changing point values.

#include "simrtu.h"
#include "simserver.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <cstdio>

namespace {

// Packs two decimal digits into one byte, 59 into 0x59. Holds for 0 to 99 only, which is why the
// year is split into two bytes below.
char bcd(int v) { return char(((v / 10) << 4) | (v % 10)); }

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SimRtu rtu;
    SimRtuServer server(&rtu);
    const quint16 port = server.listenTcp();
    const QString pty = server.openPty();
    std::printf("TCP 127.0.0.1:%u\nserial %s\n", port, qPrintable(pty));
    // Piped output is buffered, so without the flush a reader would wait for the port and the
    // device name.
    std::fflush(stdout);

    int tick = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++tick;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // AI 0..7: 16-bit values that move; DI 0..15 alternate; ACC 0..3 count.
        for (int i = 0; i < 8; ++i) {
            QByteArray ai(24, 0);
            ai[0] = 1;
            ai[4] = 2;
            // Moves between 1000 and 1458. At tick 1, input 2 gives 1000 + 74 + 13 = 1087
            // (0x043F), stored as 0x3F, 0x04.
            const int value = 1000 + 37 * i + (tick * 13) % 200;
            ai[5] = char(value & 0xFF);
            ai[6] = char(value >> 8);
            rtu.setMemory(5999 + 24 * i, ai);
        }
        for (int i = 0; i < 16; ++i) {
            QByteArray di(4, 0);
            // Each input is set on one tick in three, shifted by its index.
            di[0] = char(((i + tick) % 3) == 0 ? 0x80 : 0);
            // The index times 16, low byte first: input 5 gives 0x50, 0x00.
            di[2] = char((i << 4) & 0xFF);
            di[3] = char(i >> 4);
            rtu.setMemory(5487 + 4 * i, di);
        }
        for (int i = 0; i < 4; ++i) {
            QByteArray acc(12, 0);
            acc[0] = 1;
            const int count = 5000 + tick * (i + 1);
            for (int b = 0; b < 4; ++b)
                acc[8 + b] = char((count >> (8 * b)) & 0xFF);
            // Records lie 31 bytes apart but only 12 are written; the bytes between keep their
            // contents.
            rtu.setMemory(9071 + 31 * i, acc);
        }
        if (tick % 3 == 0) {
            QByteArray soe(8, 0);
            soe[0] = bcd(now.date().month());
            soe[1] = bcd(now.date().day());
            soe[2] = bcd(now.time().hour());
            soe[3] = bcd(now.time().minute());
            // Point number in the low bits, state in the top bit: ticks 3, 6, 9 and 12 give 0x81,
            // 0x02, 0x83 and 0x00.
            soe[4] = char(((tick / 3) % 4) | (tick % 2 ? 0x80 : 0));
            // Seconds and milliseconds share three bytes: tens of seconds, then units beside the
            // top bits of the milliseconds, then their low byte. 47.678 s becomes 0x04, 0x72,
            // 0xA6, as 678 is 0x2A6.
            soe[5] = char(now.time().second() / 10);
            soe[6] = char(((now.time().second() % 10) << 4) | ((now.time().msec() >> 8) & 15));
            soe[7] = char(now.time().msec() & 0xFF);
            rtu.addSoeRecord(soe);
        }
        if (tick % 5 == 0) {
            QByteArray ev(8, 0);
            ev[0] = bcd(now.date().year() % 100);
            ev[1] = bcd(now.date().year() / 100);
            ev[2] = bcd(now.date().month());
            ev[3] = bcd(now.date().day());
            ev[4] = bcd(now.time().hour());
            ev[5] = bcd(now.time().minute());
            ev[6] = bcd(now.time().second());
            // Runs through the codes 1 to 24 and starts again; tick 5 gives 2.
            ev[7] = char(1 + (tick / 5) % 24);
            rtu.addSystemEvent(ev);
        }
    });
    timer.start(1000);
    return app.exec();
}
