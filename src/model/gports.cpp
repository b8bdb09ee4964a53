/*
 * Draws the serial port, LAN port and sockets of a CPU card and passes edits of their properties
 * to the card's record. Each placeAtCpu derives the diagram position from the card's, and each
 * draw turns that into a screen rectangle with placeOnScreen before it paints. Captions and texts
 * are read from the record again at every drawing, so a changed setting shows the next time the
 * port is drawn.
 */
#include "gports.h"

#include "cscpurecord.h"
#include "gcpudevice.h"
#include "gproobject.h"

#include <QMenu>
#include <QPainter>

GCpuPort::GCpuPort(GCpuDevice *cpu, double width, double height)
    : GDevice(width, height)
    , m_cpu(cpu)
{
}

void GCpuPort::buildContextMenu(QMenu *menu)
{
    // A port has no entries of its own and also drops those the menu already held.
    menu->clear();
}

void GCpuPort::setupProperties(GProObject *obj)
{
    // The values live in the CPU card's record: the card is the target.
    obj->setTarget(m_cpu);
    obj->setMode(GProObject::ItemMode);
    obj->parseDefineFile(definitionSection(), QString());
}

QVariant GCpuPort::recordField(const QString &key) const
{
    return getCpuRecordField(m_cpu ? m_cpu->getRecord() : nullptr, key);
}

bool GCpuPort::storeRecordField(const QString &key, const QVariant &value)
{
    // False means that there is no card or that the record did not take the value; the card is
    // then not marked as changed.
    if (!m_cpu || !setCpuRecordField(m_cpu->getRecord(), key, value))
        return false;
    // The altered record is the card's, so the card carries the change flag, not the port.
    m_cpu->changed = true;
    return true;
}

void GCpuPort::drawPortBox(QPainter *p, const QColor &squareFill, const QString &number)
{
    // Works from screenRect, so the caller must have run placeOnScreen for this drawing first.
    const int left = screenRect.left();
    const int top = screenRect.top();
    const int width = int(w);
    const int height = int(h);
    const int mid = int(top + h * 0.5);

    p->setBrush(kBodyColor);
    p->setPen(kLineColor);
    p->drawRect(left, top, width, height);
    // Splits the 90 wide box into cells of 20, 20, 20 and 30 pixels, for the picture, the number,
    // the square and the mark.
    for (int divider : {20, 40, 60})
        p->drawLine(left + divider, top, left + divider, int(top + h - 1));
    p->drawLine(left - 15, mid, left, mid);

    p->setPen(Qt::black);
    p->setBrush(squareFill);
    p->drawRect(QRect(QPoint(left + 43, top + 3), QPoint(left + 56, top + 16)));
    p->setBrush(kBodyColor);
    // The mark and the number fit their cells of the 20 pixel high box.
    const QFont kept = p->font();
    QFont small = kept;
    small.setPixelSize(10);
    p->setFont(small);
    p->drawText(left + 66, int(top + h - 6), mark);
    p->drawText(left + 25, top + 14, number);
    // The callers write their captions after this and need the painter's own font back.
    p->setFont(kept);

    if (!image.isNull()) {
        // A picture narrower than 20 pixels keeps its width and is centred on left + 10, the
        // middle of the first cell: 16 pixels wide, it starts at left + 2. A wider one is squeezed
        // to 10 pixels from left + 5, which has the same centre.
        int pw = image.width();
        int px = left - pw / 2 + 10;
        if (pw >= 20) {
            pw = 10;
            px = int(left + 5.0);
        }
        int ph = image.height();
        int py = height / 2 - ph / 2 + top;
        // A picture at least as tall as the box gets half the box's height, a quarter of the way
        // down: in a 20 pixel box, 10 pixels from top + 5.
        if (height <= image.height()) {
            ph = int(height * 0.5);
            py = int(top + h * 0.25);
        }
        p->drawPixmap(QRect(px, py, pw, ph), image);
    }
    p->setPen(kLineColor);
    p->drawLine(int(left + w), mid, int(left + stubLength + w), mid);
}

// --- COM port --------------------------------------------------------------------

GComPort::GComPort(GCpuDevice *cpu)
    : GCpuPort(cpu, 90.0, 20.0)
{
    // A starting value; draw replaces it with lineCaption().
    caption = QStringLiteral("RS485");
    mark = QStringLiteral("M<<");
    image.load(QStringLiteral("./images/system/com.png"));
}

void GComPort::placeAtCpu()
{
    // The position is computed once from the card's, so this has to run again after the card has
    // moved.
    x = m_cpu->x + 39.5;
    y = m_cpu->y + 378.5;
}

QString GComPort::lineCaption() const
{
    // The stored baud rate is an index into this table: "5" gives 9600. Text that is no number, or
    // a code outside 0 to 7, leaves the speed empty, as in "RS485 (,n,8,1)".
    static const char *const speeds[] = {"300", "600", "1200", "2400", "4800", "9600", "19200", "38400"};
    const CsCpuDeviceRecord *r = m_cpu->getRecord();
    bool ok = false;
    const int code = r->IedBaudrate.toInt(&ok);
    const QString speed = ok && code >= 0 && code < 8 ? QLatin1String(speeds[code]) : QString();
    // The stored "0" stands for one stop bit; every other text, an empty one included, is shown as
    // 2.
    const QString stopBits = r->IedStopBit == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("2");
    return QStringLiteral("RS485 (") + speed + QStringLiteral(",n,8,") + stopBits + QLatin1Char(')');
}

void GComPort::draw(QPainter *p, double offX, double offY)
{
    const QRect box = placeOnScreen(offX, offY);
    const int left = box.left();
    const int top = box.top();
    const int mid = int(top + h * 0.5);
    const QBrush kept = p->brush();
    // Drawn before drawPortBox sets its own pen, so this line has the pen the painter came with.
    p->drawLine(left - 15, mid, left - 15, top - 60);
    drawPortBox(p, kBodyColor, QStringLiteral("2"));
    caption = lineCaption();
    p->setPen(Qt::black);
    p->drawText(int(left + w + 2), int(top + h * 0.5 - 3), caption);
    p->drawText(int(left + w + 2), int(top + h + 2), tr("MODBUS"));
    p->setBrush(kept);
}

// --- LAN port --------------------------------------------------------------------

GLanPort::GLanPort(GCpuDevice *cpu)
    : GCpuPort(cpu, 90.0, 20.0)
{
    x = 0.0;
    y = 0.0;
    caption = QStringLiteral("Lan");
    mark = QStringLiteral("S>>");
    image.load(QStringLiteral("./images/system/net.png"));
}

void GLanPort::placeAtCpu()
{
    x = m_cpu->x + 39.5;
    // With h = 20 this is 458.5 below the card's y, 80 below the COM port.
    y = m_cpu->y + h + 438.5;
}

void GLanPort::draw(QPainter *p, double offX, double offY)
{
    const QRect box = placeOnScreen(offX, offY);
    const int left = box.left();
    const int top = box.top();
    const int mid = int(top + h * 0.5);
    const QBrush kept = p->brush();
    drawPortBox(p, QColor(255, 0, 0), QStringLiteral("1"));
    p->setPen(kLineColor);
    // Ends 70 above the port's top. As the port is 80 below the COM port, that is the level of the
    // COM port's middle, where the COM port's own line starts at the same x.
    p->drawLine(left - 15, mid, left - 15, int(top - 60 - h * 0.5));
    caption = QStringLiteral(" IP: (") + m_cpu->getRecord()->SourceIpAddress + QLatin1Char(')');
    p->setPen(Qt::black);
    p->drawText(int(left + w + 2), int(top + h * 0.5 - 3), caption);
    p->setBrush(kept);
}

// --- socket ----------------------------------------------------------------------

GSocket::GSocket(GCpuDevice *cpu)
    : GCpuPort(cpu, 120.0, 50.0)
{
    x = 0.0;
    y = 0.0;
}

void GSocket::placeAtCpu()
{
    // Needs index to be set first. The boxes are 120 wide and 135 apart, which leaves gaps of 15;
    // index 1 comes to the card's x + 271.
    x = m_cpu->x + 135 * index + 196 - 60;
    y = m_cpu->y + 483.5;
}

QString GSocket::protocolText() const
{
    // For index 2 the parameter is "S2Protocol"; a card without it gives an empty text.
    const QString *stored = m_cpu->getRecord()->parameter(QStringLiteral("S%1Protocol").arg(index));
    const QString protocol = stored ? *stored : QString();
    if (protocol == QLatin1String("0"))
        return tr("TCP Server");
    if (protocol == QLatin1String("1"))
        return tr("TCP Client");
    if (protocol == QLatin1String("2"))
        return tr("UDP");
    return protocol;
}

QString GSocket::portText() const
{
    const QString *stored = m_cpu->getRecord()->parameter(QStringLiteral("S%1PortNo").arg(index));
    return stored ? *stored : QString();
}

void GSocket::draw(QPainter *p, double offX, double offY)
{
    const QRect box = placeOnScreen(offX, offY);
    const int left = box.left();
    const int top = box.top();
    const QBrush kept = p->brush();
    p->setBrush(kBodyColor);
    p->setPen(kLineColor);
    p->drawRect(left, top, 120, 50);
    p->drawLine(left + 60, top, left + 60, top - 15);
    // Runs at the height of the LAN port's middle, and its 135 pixels are one socket step, so it
    // ends above the centre of the socket before.
    p->drawLine(left + 60, top - 15, left - 75, top - 15);
    drawFittedText(p, QRect(QPoint(left, top), QPoint(left + 59, top + 49)), Qt::AlignCenter | Qt::TextWordWrap,
                   tr("Socket #") + QString::number(index));
    p->drawLine(left + 60, top, left + 60, top + 50);
    p->drawLine(left + 60, top + 25, left + 120, top + 25);
    drawFittedText(p, QRect(QPoint(left + 60, top), QPoint(left + 119, top + 24)), Qt::AlignCenter | Qt::TextWordWrap,
                   protocolText());
    drawFittedText(p, QRect(QPoint(left + 60, top + 25), QPoint(left + 119, top + 49)),
                   Qt::AlignCenter | Qt::TextWordWrap, portText());
    p->setBrush(kept);
}
