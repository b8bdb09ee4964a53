#include "glog.h"

#include "gfilenames.h"
#include "gnotice.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {
const char kLogFile[] = "log/Zandrel.log";

// The error messages of the program send the user to the log: when it cannot
// be written, the user hears of it instead of looking there in vain.
void tellLogFailure(const QFile &file)
{
    const QFileInfo folder(QFileInfo(file.fileName()).path());
    const QString reason = !folder.isDir()
            ? QCoreApplication::translate("GLog", "The folder %1 does not exist.")
                      .arg(shownPath(folder.filePath()))
            : file.errorString();
    noticeInstallationProblem(QStringLiteral("log"),
                              QCoreApplication::translate("GLog", "The program log %1 cannot be written (%2). "
                                                                  "Messages that refer to the log find no entry there.")
                                      .arg(shownPath(file.fileName()),
                                           reason));
}

} // namespace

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

bool checkLogFile()
{
    prepareLogFile();
    QFile file{QLatin1String(kLogFile)};
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        tellLogFailure(file);
        return false;
    }
    return true;
}

void writeLog(const QString &message)
{
    const QString entry = QDateTime::currentDateTime().toString(Qt::TextDate)
            + QLatin1String("\r\n") + message + QLatin1String("\r\n\r\n");
    const QByteArray bytes = entry.toUtf8();
    prepareLogFile();
    QFile file{QLatin1String(kLogFile)};
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size()
        || !file.flush()) {
        tellLogFailure(file);
        return;
    }
    file.close();
}
