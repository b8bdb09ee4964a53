#include "glog.h"

#include <QDateTime>
#include <QFile>

namespace {
const char kLogFile[] = "log/Zandrel.log";
}

void prepareLogFile()
{
    QFile file{QLatin1String(kLogFile)};
    if (!file.exists()) {
        if (file.open(QIODevice::ReadWrite))
            file.close();
        return;
    }
    if (file.size() > kLogSizeLimit) {
        if (file.open(QIODevice::ReadWrite | QIODevice::Truncate))
            file.close();
    }
}

void writeLog(const QString &message)
{
    const QString entry = QDateTime::currentDateTime().toString(Qt::TextDate)
            + QLatin1String("\r\n") + message + QLatin1String("\r\n\r\n");
    const QByteArray bytes = entry.toUtf8();
    prepareLogFile();
    QFile file{QLatin1String(kLogFile)};
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(bytes);
    file.close();
}
