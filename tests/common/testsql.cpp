/*
 * Rewrites three SQLite phrasings, found by pattern, for PostgreSQL and passes everything else
 * through. A refusing trigger's table is remembered for the whole process, so its creation must
 * come through here before its drop does.
 */
#include "testsql.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlDatabase>

QString testSql(const QString &statement, const QSqlDatabase &db)
{
    if (db.driverName() != QLatin1String("QPSQL"))
        return statement;
    static QHash<QString, QString> triggerTables;
    static const QRegularExpression trigger(
            QStringLiteral("^\\s*create\\s+trigger\\s+(\\w+)\\s+before\\s+(insert|update|delete)\\s+on\\s+(\\w+)"
                           "(?:\\s+when\\s+(.*?))?\\s+begin\\s+select\\s+raise\\s*\\(\\s*abort\\s*,\\s*'([^']*)'\\s*\\)\\s*;"
                           "\\s*end\\s*$"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression drop(QStringLiteral("^\\s*drop\\s+trigger\\s+(\\w+)\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression typeOf(QStringLiteral("\\btypeof\\((\\w+)\\)"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = trigger.match(statement); m.hasMatch()) {
        const QString name = m.captured(1);
        // Keyed in lower case because unquoted SQL names ignore case, so a drop may spell the name
        // differently.
        triggerTables.insert(name.toLower(), m.captured(3));
        const QString when = m.captured(4).isEmpty() ? QString()
                                                     : QStringLiteral(" WHEN (%1)").arg(m.captured(4));
        // For "create trigger t before insert on x when new.a > 1 ..." this makes t_raise() and a
        // trigger with WHEN (new.a > 1). Dropping the trigger leaves the function behind, hence OR
        // REPLACE for a name used again. All values go into one arg() call, so a percent sign in
        // the message or condition is not taken for a placeholder.
        return QStringLiteral("CREATE OR REPLACE FUNCTION %1_raise() RETURNS trigger LANGUAGE plpgsql AS "
                              "$$BEGIN RAISE EXCEPTION '%2'; END$$; "
                              "CREATE TRIGGER %1 BEFORE %3 ON %4 FOR EACH ROW%5 EXECUTE FUNCTION %1_raise()")
                .arg(name, m.captured(5), m.captured(2), m.captured(3), when);
    }
    if (const QRegularExpressionMatch m = drop.match(statement); m.hasMatch())
        return QStringLiteral("DROP TRIGGER %1 ON %2").arg(m.captured(1), triggerTables.value(m.captured(1).toLower()));
    QString text = statement;
    text.replace(typeOf, QStringLiteral("pg_typeof(\\1)::text"));
    return text;
}
