#include "gsqllog.h"

#include "gglobal.h"
#include "glog.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QString &lastFailure()
{
    static QString text;
    return text;
}

} // namespace

void noteDatabaseFailure(const QString &text)
{
    lastFailure() = text.trimmed();
}

QString lastDatabaseFailure()
{
    return lastFailure();
}

namespace {

bool &outcomeUnknown()
{
    static bool unknown = false;
    return unknown;
}

} // namespace

void noteCommitOutcomeUnknown(bool unknown)
{
    outcomeUnknown() = unknown;
}

bool commitOutcomeUnknown()
{
    return outcomeUnknown();
}

void logSqlFailure(const char *sourceFile, int line, const QString &statement, const QString &error)
{
    const QString file = QFileInfo(QString::fromLatin1(sourceFile)).completeBaseName();
    writeLog(file + QLatin1String("  line: ") + QString::number(line) + QLatin1String("\r\n")
             + QLatin1String("query database : Exec sql failed!\r\n") + statement
             + QLatin1String("\r\n") + error);
    if (!error.trimmed().isEmpty())
        noteDatabaseFailure(error);
}

void logSqlFailure(const char *sourceFile, int line, const QSqlQuery &query)
{
    logSqlFailure(sourceFile, line, query.lastQuery(), query.lastError().text());
    if (const QSqlDriver *driver = query.driver(); driver && !driver->isOpen())
        GGlobal::reviveConnection(driver, true);
}
