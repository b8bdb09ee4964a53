// Runs a libmodbus slave on its own, for trying the power-meter and AC-card
// downloads by hand:
//   zandrel-modbusslave ADDRESS [BAUDRATE] [REGISTER=VALUE ...]
// prints the pseudo-terminal to give the program as the power-meter port,
// then every register that a request changed. SIGINT or SIGTERM ends it
// with its pseudo-terminal pair.

#include "modbusslave.h"

#include <QCoreApplication>
#include <QMap>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <cstdio>

namespace {

std::atomic_bool g_stop{false};

void stopOnSignal(int) { g_stop = true; }

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::signal(SIGINT, stopOnSignal);
    std::signal(SIGTERM, stopOnSignal);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: zandrel-modbusslave ADDRESS [BAUDRATE] [REGISTER=VALUE ...]\n");
        return 2;
    }
    constexpr int kRegisters = 13000;
    ModbusSlave slave(args.at(1).toInt(), kRegisters);
    const int baudrate = args.size() > 2 && !args.at(2).contains(QLatin1Char('=')) ? args.at(2).toInt() : 9600;
    if (!slave.start(baudrate)) {
        std::fprintf(stderr, "%s\n", qPrintable(slave.errorString()));
        return 1;
    }
    for (const QString &arg : args.mid(2)) {
        const QStringList pair = arg.split(QLatin1Char('='));
        if (pair.size() == 2)
            slave.setHoldingRegister(pair.at(0).toInt(), quint16(pair.at(1).toInt(nullptr, 0)));
    }
    std::printf("MODBUS slave %d at %d baud on %s\n", args.at(1).toInt(), baudrate, qPrintable(slave.masterPort()));
    std::fflush(stdout);

    QMap<int, quint16> seen;
    int served = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (g_stop)
            QCoreApplication::quit();
        if (slave.requestsServed() == served)
            return;
        served = slave.requestsServed();
        for (int r = 0; r < kRegisters; ++r) {
            const quint16 value = slave.holdingRegister(r);
            if (value != seen.value(r)) {
                std::printf("register %d = %u (0x%04X)\n", r, value, value);
                seen[r] = value;
            }
        }
        std::printf("requests served: %d\n", served);
        std::fflush(stdout);
    });
    timer.start(500);
    return app.exec();
}
