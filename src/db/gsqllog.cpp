#include "gsqllog.h"

#include "glog.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

void logSqlFailure(const char *sourceFile, int line, const QString &statement, const QString &error)
{
    const QString file = QFileInfo(QString::fromLatin1(sourceFile)).completeBaseName();
    writeLog(file + QLatin1String("  line: ") + QString::number(line) + QLatin1String("\r\n")
             + QLatin1String("query database : Exec sql failed!\r\n") + statement
             + QLatin1String("\r\n") + error);
}

void logSqlFailure(const char *sourceFile, int line, const QSqlQuery &query)
{
    logSqlFailure(sourceFile, line, query.lastQuery(), query.lastError().text());
}
