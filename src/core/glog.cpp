#include "glog.h"

#include "gfilenames.h"
#include "gnotice.h"
#include "gtextdirection.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

namespace {
const char kLogFile[] = "log/Zandrel.log";
const char kEarlierLogFile[] = "log/Zandrel.log.1";

// Accounts open now: while one is, the log is not set aside.
int g_openAccounts = 0;

// The error messages of the program send the user to the log: when it cannot
// be written, the user hears of it instead of looking there in vain.
void tellLogFailure(const QString &cause)
{
    noticeInstallationProblem(QStringLiteral("log"),
                              QCoreApplication::translate("GLog", "The program log %1 cannot be written (%2). "
                                                                  "Messages that refer to the log find no entry there.")
                                      .arg(shownPath(QLatin1String(kLogFile)), cause));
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
    if (g_openAccounts > 0 || file.size() <= kLogSizeLimit)
        return;
    QFile::remove(QLatin1String(kEarlierLogFile));
    if (file.rename(QLatin1String(kEarlierLogFile))) {
        QFile fresh{QLatin1String(kLogFile)};
        if (fresh.open(QIODevice::ReadWrite))
            fresh.close();
        return;
    }
    // A log that cannot be set aside is emptied: it stays bounded.
    if (file.open(QIODevice::ReadWrite | QIODevice::Truncate))
        file.close();
}

QString logFileName()
{
    return QLatin1String(kLogFile);
}

QString earlierLogFileName()
{
    return QLatin1String(kEarlierLogFile);
}

GLogAccount::GLogAccount()
{
    if (g_openAccounts == 0)
        prepareLogFile();
    ++g_openAccounts;
}

GLogAccount::~GLogAccount()
{
    --g_openAccounts;
}

bool checkLogFile()
{
    prepareLogFile();
    QFile file{QLatin1String(kLogFile)};
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        tellLogFailure(writeFailureCause(file.fileName(), file.errorString()));
        return false;
    }
    return true;
}

bool appendWhole(const QString &path, const QByteArray &bytes, QString *cause)
{
    // Unbuffered: a failed write leaves nothing behind in a buffer that a
    // later flush would add after the cut.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        if (cause)
            *cause = writeFailureCause(path, file.errorString());
        return false;
    }
    const qint64 end = file.size();
    if (writeAll(file, bytes))
        return true;
    const QString systemText = file.errorString();
    file.resize(end);
    if (cause)
        *cause = writeFailureCause(path, systemText);
    return false;
}

void writeLog(const QString &message)
{
    const QString entry = QDateTime::currentDateTime().toString(Qt::TextDate)
            + QLatin1String("\r\n") + withoutDirectionMarks(message) + QLatin1String("\r\n\r\n");
    const QByteArray bytes = entry.toUtf8();
    prepareLogFile();
    QString cause;
    if (!appendWhole(QLatin1String(kLogFile), bytes, &cause))
        tellLogFailure(cause);
}
