#include "gconfigmessage.h"

#include <QMessageBox>

namespace {
bool gRecording = false;
QStringList gRecorded;
} // namespace

namespace GConfigMessage {

void show(QWidget *parent, Kind kind, const QString &caption, const QString &text)
{
    if (gRecording) {
        gRecorded << text;
        return;
    }
    QMessageBox box(kind == Warning ? QMessageBox::Warning : QMessageBox::Information, caption, text,
                    QMessageBox::NoButton, parent);
    box.addButton(QObject::tr("Ok"), QMessageBox::AcceptRole);
    box.exec();
}

void setRecording(bool on)
{
    gRecording = on;
    gRecorded.clear();
}

QStringList takeRecorded()
{
    QStringList out;
    out.swap(gRecorded);
    return out;
}

} // namespace GConfigMessage
