/*
 * Edits one of two sets of serial port settings, which gGlobal holds as text. loadSettings chooses
 * the set by kind, fills the lists and selects the stored values; saveSettings writes to the set
 * that was loaded last. Both reach the fields through a table of member pointers, so the same code
 * serves either set. saveSettings tests nothing itself, so checkValues has to be asked first.
 */
#include "gserialpropertyedit.h"

#include "gglobal.h"
#include "gsettingschecks.h"

#include <QCollator>
#include <QComboBox>
#include <QLineEdit>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QSpinBox>

#include <algorithm>

namespace {

// Shared by every page in the process; null means that systemPorts does the listing.
GSerialPropertyEdit::PortLister g_portLister = nullptr;

// These name members of GGlobal, not values, and need an object to be read, as in g.*f.port. All
// have the same type and fieldsOf fills them by position, so a swapped pair would still compile.
struct SerialFields {
    QString GGlobal::*port;
    QString GGlobal::*baudrate;
    QString GGlobal::*parity;
    QString GGlobal::*stopbit;
    QString GGlobal::*timeout;
    QString GGlobal::*retryCount;
};

SerialFields fieldsOf(int kind)
{
    if (kind == 1)
        return {&GGlobal::comPort, &GGlobal::baudrate, &GGlobal::parity,
                &GGlobal::stopbit, &GGlobal::timeout, &GGlobal::retryCount};
    return {&GGlobal::pmComPort, &GGlobal::pmBaudrate, &GGlobal::pmParity,
            &GGlobal::pmStopbit, &GGlobal::pmTimeout, &GGlobal::pmRetryCount};
}

void selectText(QComboBox *combo, const QString &text)
{
    // Text that is not in the list leaves the selection as it was.
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

} // namespace

GSerialPropertyEdit::GSerialPropertyEdit(QWidget *parent, const char *name, Qt::WindowFlags fl)
    : CSSerialPropertyEdit(parent, name, fl)
{
}

QStringList GSerialPropertyEdit::systemPorts(int maxCount)
{
    QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    QCollator collator;
    // Digits compare as numbers, so ttyS2 comes before ttyS10. The order matters beyond display,
    // because it decides which ports fall within maxCount.
    collator.setNumericMode(true);
    std::sort(ports.begin(), ports.end(), [&collator](const QSerialPortInfo &a, const QSerialPortInfo &b) {
        return collator.compare(a.portName(), b.portName()) < 0;
    });
    QStringList names;
    // maxCount limits the ports tried, not those returned: with a limit of 3 and one of the first
    // three busy, two names come back and the fourth port is not tried.
    for (int i = 0; i < ports.size() && i < maxCount; ++i) {
        // A port that cannot be opened, for example one in use, is not offered.
        QSerialPort port(ports.at(i));
        // The probe opens with fixed line settings, not with the configured ones.
        port.setBaudRate(QSerialPort::Baud9600);
        port.setDataBits(QSerialPort::Data8);
        port.setParity(QSerialPort::NoParity);
        port.setStopBits(QSerialPort::OneStop);
        port.setFlowControl(QSerialPort::NoFlowControl);
        if (port.open(QIODevice::ReadWrite)) {
            names << ports.at(i).portName();
            port.close();
        }
    }
    return names;
}

void GSerialPropertyEdit::setPortLister(PortLister lister)
{
    // Takes effect at the next loadSettings; a list already filled stays as it is.
    g_portLister = lister;
}

void GSerialPropertyEdit::loadSettings(int kind)
{
    // Remembered for saveSettings, which must write to the same fields.
    portKind = kind;
    const SerialFields f = fieldsOf(kind);
    const GGlobal &g = *gGlobal;

    // lastComPort bounds how many of the machine's ports are probed: the
    // ports below it, as COM1 up to lastComPort - 1 were on the original
    // system.
    const int probeCount = std::max(0, g.lastComPort.trimmed().toInt() - 1);
    // A lastComPort of "5" probes four ports. "1", "0" or text that is no number gives a count of
    // 0, and then only the configured port is offered.
    combo_com->clear();
    if (probeCount > 0)
        combo_com->addItems(g_portLister ? g_portLister(probeCount) : systemPorts(probeCount));
    // A configured port that is absent or busy now stays offered, so that a
    // Save elsewhere in the dialog does not drop it.
    const QString port = g.*f.port;
    // The search keeps a port that was already found from being listed twice.
    if (!port.isEmpty() && combo_com->findText(port, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        combo_com->addItem(port);

    combo_baudrate->clear();
    combo_baudrate->addItems({QStringLiteral("1200"), QStringLiteral("2400"), QStringLiteral("4800"),
                              QStringLiteral("9600"), QStringLiteral("19200")});
    combo_parity->clear();
    combo_parity->addItems({QStringLiteral("NONE"), QStringLiteral("EVEN"), QStringLiteral("ODD")});
    combo_stopbit->clear();
    combo_stopbit->addItems({QStringLiteral("1"), QStringLiteral("2")});

    // The selections come after the lists are filled, as selectText can only pick an entry that is
    // there.
    selectText(combo_com, port);
    selectText(combo_baudrate, g.*f.baudrate);
    selectText(combo_parity, g.*f.parity);
    selectText(combo_stopbit, g.*f.stopbit);
    edit_timeout->setText(g.*f.timeout);
    // Text that is no number reads as 0, and the spin box then holds the value to its own range.
    spinBox_retryCount->setValue((g.*f.retryCount).trimmed().toInt());
}

bool GSerialPropertyEdit::checkValues() const
{
    return isUInt16Text(edit_timeout->text());
}

void GSerialPropertyEdit::saveSettings() const
{
    // Without an earlier loadSettings, portKind is 1 and the maintenance link's fields are
    // written.
    const SerialFields f = fieldsOf(portKind);
    GGlobal &g = *gGlobal;
    g.*f.port = combo_com->currentText();
    g.*f.baudrate = combo_baudrate->currentText();
    g.*f.parity = combo_parity->currentText();
    g.*f.stopbit = combo_stopbit->currentText();
    g.*f.timeout = edit_timeout->text();
    g.*f.retryCount = spinBox_retryCount->text();
}
