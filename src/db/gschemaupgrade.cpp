/*
 * Compares the tables and columns a schema script declares with those a database holds, and runs
 * the CREATE and ALTER statements that close the gap. The upgrade function drives this: plan reads
 * the database's column types into a catalogue, has the script taken apart by tables, and turns
 * each difference into a statement or a conflict without writing anything. Only then does upgrade
 * run the statements, inside one transaction. Table and column names are matched in lower case,
 * column types only by broad kind. Failure texts travel through lastDatabaseFailure, so each is
 * picked up before a further statement runs.
 */
#include "gschemaupgrade.h"

#include "gdblock.h"
#include "gdbutil.h"
#include "gfilenames.h"
#include "gglobal.h"
#include "glog.h"
#include "gnotice.h"
#include "gsqllog.h"
#include "gsqlscript.h"
#include "gtextdirection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <QVariant>

// The resources of a static library are registered by hand, outside any
// namespace.
static void initDbResources()
{
    Q_INIT_RESOURCE(db);
}

namespace GSchemaUpgrade {

namespace {

// Splits a column list at the commas outside parentheses.
QStringList topLevelItems(const QString &body)
{
    // The depth count keeps a comma inside parentheses within its item: "A NUMERIC(10, 2), B TEXT"
    // gives the two items "A NUMERIC(10, 2)" and "B TEXT". Each item is simplified to single
    // spaces, which the split into words in tables() relies on.
    QStringList items;
    QString current;
    int depth = 0;
    for (const QChar c : body) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        if (c == QLatin1Char(',') && depth == 0) {
            items << current.simplified();
            current.clear();
            continue;
        }
        current += c;
    }
    // The last item has no comma after it, so it is added here; blank text after a final comma
    // adds nothing.
    if (!current.simplified().isEmpty())
        items << current.simplified();
    return items;
}

// What kind of value a declared type keeps, by SQLite's rules for type
// names, which read PostgreSQL's names too (int4, float8, citext, varchar).
enum class Kind { Unknown, Integer, Real, Text };

Kind kindOf(const QString &typeName)
{
    // The order of the tests decides for a name that fits several, with INT first. "int4" and
    // "BIGINT" give Integer, "varchar" and "citext" give Text, "float8" gives Real. Names such as
    // "numeric" or "timestamp", and an empty name, give Unknown, which plan never reports as a
    // conflict.
    const QString t = typeName.toUpper();
    if (t.contains(QLatin1String("INT")))
        return Kind::Integer;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) || t.contains(QLatin1String("TEXT")))
        return Kind::Text;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB")))
        return Kind::Real;
    return Kind::Unknown;
}

// The type of a field as a driver that reads no type names gives it.
QString typeNameOf(const QSqlField &field)
{
    // The names returned here are picked so that kindOf sorts them into the matching kind; a type
    // outside these cases goes by its Qt name, such as "QDateTime", which kindOf takes as Unknown.
    switch (field.metaType().id()) {
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Int: case QMetaType::UInt:
    case QMetaType::LongLong: case QMetaType::ULongLong:
        return QStringLiteral("integer");
    case QMetaType::Float: case QMetaType::Double:
        return QStringLiteral("real");
    case QMetaType::QString:
        return QStringLiteral("text");
    default:
        return QString::fromLatin1(field.metaType().name());
    }
}

// Column types by table and column, both in lower case.
using Catalogue = QHash<QString, QHash<QString, QString>>;

// One statement for the whole database where the driver allows it: a server
// is asked once, not once per table.
bool readCatalogue(const QSqlDatabase &db, QSqlQuery &query, Catalogue &out)
{
    const QString driver = db.driverName();
    QString statement;
    // Both statements return table, column and type in that order, which the loop below reads by
    // position. The SQLite one leaves out views; the PostgreSQL one looks only at the current
    // schema, so a table of the same name in another schema does not count as present.
    if (driver == QLatin1String("QSQLITE"))
        statement = QStringLiteral("select m.name, p.name, p.type from sqlite_master m "
                                   "join pragma_table_info(m.name) p where m.type = 'table'");
    else if (driver == QLatin1String("QPSQL"))
        statement = QStringLiteral("select table_name, column_name, udt_name from information_schema.columns "
                                   "where table_schema = current_schema()");
    if (!statement.isEmpty()) {
        if (!GDB_EXEC(query, statement))
            return false;
        while (query.next())
            out[query.value(0).toString().toLower()][query.value(1).toString().toLower()] = query.value(2).toString();
        // Ends the read, so that no open result still holds the database when upgrade goes on to
        // change tables with the same query.
        query.finish();
        return true;
    }
    const QSqlDriver *sqlDriver = db.driver();
    const QStringList tableNames = sqlDriver->tables(QSql::Tables);
    for (const QString &table : tableNames) {
        const QSqlRecord record = sqlDriver->record(table);
        // Taking the reference creates the table's entry even when its record has no fields, so
        // the table still counts as present.
        QHash<QString, QString> &columns = out[table.toLower()];
        for (int i = 0; i < record.count(); ++i)
            columns[record.fieldName(i).toLower()] = typeNameOf(record.field(i));
    }
    return true;
}

void tell(const QString &text, const QString &cause)
{
    writeLog(cause.isEmpty() ? text : text + QLatin1String("\r\n") + cause);
    noticeError(text, cause);
}

void tellNotUpToDate(const QString &database, const Plan &plan, const QString &cause)
{
    QStringList lines;
    lines << QCoreApplication::translate(
                     "GSchemaUpgrade",
                     "The database %1 could not be brought up to date for this version of the program; it was left "
                     "as it was.")
                     .arg(database);
    if (!plan.additions.isEmpty())
        lines << QCoreApplication::translate("GSchemaUpgrade", "It lacks: %1.")
                         .arg(plan.additions.join(QLatin1String(", ")));
    if (!plan.conflicts.isEmpty())
        lines << QCoreApplication::translate(
                         "GSchemaUpgrade",
                         "These of its columns have another type than this version of the program gives them: %1.")
                         .arg(plan.conflicts.join(QLatin1String(", ")));
    lines << QCoreApplication::translate(
            "GSchemaUpgrade",
            "The program goes on with the database as it is, and whatever needs these tables or columns fails. Start "
            "the program again once the cause is mended (the database file made writable, for instance), or start "
            "over with a fresh database as the README says.");
    tell(lines.join(QLatin1Char('\n')), cause);
}

} // namespace

QString builtInSchema()
{
    // Read once, at the first call, and kept. When the resource cannot be opened the schema is
    // empty: plan then wants no tables and finds nothing lacking, and upgrade leaves the database
    // alone.
    static const QString schema = [] {
        initDbResources();
        QFile file(QStringLiteral(":/db/schema.sql"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    return schema;
}

QList<Table> tables(const QString &script)
{
    // The statement must end with the parenthesis that closes the column list. The greedy capture
    // runs up to that last one, so parentheses inside a column definition stay in the list, and
    // the dot matches line breaks because the list may span lines.
    static const QRegularExpression createTable(
            QStringLiteral("^CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?(\\w+)\\s*\\((.*)\\)$"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression createIndex(
            QStringLiteral("^CREATE\\s+(?:UNIQUE\\s+)?INDEX\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?\\w+\\s+ON\\s+(\\w+)"),
            QRegularExpression::CaseInsensitiveOption);
    static const QStringList constraintWords = {QStringLiteral("CONSTRAINT"), QStringLiteral("PRIMARY"),
                                                QStringLiteral("UNIQUE"), QStringLiteral("CHECK"),
                                                QStringLiteral("FOREIGN")};
    QList<Table> result;
    const QStringList statements = GSqlScript::statements(script);
    for (const QString &statement : statements) {
        const QRegularExpressionMatch table = createTable.match(statement);
        if (table.hasMatch()) {
            Table t;
            t.name = table.captured(1);
            t.create = statement;
            const QStringList items = topLevelItems(table.captured(2));
            for (const QString &item : items) {
                const QStringList words = item.split(QLatin1Char(' '));
                // An item such as "PRIMARY KEY (Id)" belongs to the table and is no column; taken
                // as one, it would be looked for in the database and reported as lacking.
                if (constraintWords.contains(words.first(), Qt::CaseInsensitive))
                    continue;
                // The whole item is kept as the definition, name included, since ADD COLUMN takes
                // it as it stands. The type is the second word alone: "Price DOUBLE PRECISION"
                // gives "DOUBLE", enough for kindOf.
                t.columns.append({words.first(), item, words.size() > 1 ? words.at(1) : QString()});
            }
            result.append(t);
            continue;
        }
        const QRegularExpressionMatch index = createIndex.match(statement);
        if (!index.hasMatch())
            continue;
        // Only tables read so far are searched, so in the script an index must come after the
        // table it is on.
        for (Table &t : result) {
            if (t.name.compare(index.captured(1), Qt::CaseInsensitive) == 0)
                t.indexes << statement;
        }
    }
    return result;
}

Plan plan(const QSqlDatabase &db, QSqlQuery &query, const QString &schema)
{
    Plan result;
    Catalogue catalogue;
    if (!readCatalogue(db, query, catalogue)) {
        result.readable = false;
        result.readError = lastDatabaseFailure();
        // The query's last error still belongs to the failed read here; it tells a lock, which
        // upgrade waits out, from a failure that ends the upgrade.
        result.locked = GDbLock::lockedByAnother(query.lastError());
        return result;
    }
    const QString driver = db.driverName();
    const QList<Table> wanted = tables(schema);
    bool anyThere = false;
    for (const Table &table : wanted) {
        const auto there = catalogue.constFind(table.name.toLower());
        if (there == catalogue.constEnd()) {
            // The table goes before its indexes, as they cannot be made without it. Indexes are
            // added only along with a new table; those of a table already there are not compared.
            result.statements << GSqlScript::forDriver(table.create, driver);
            for (const QString &index : table.indexes)
                result.statements << GSqlScript::forDriver(index, driver);
            result.additions << table.name;
            continue;
        }
        anyThere = true;
        for (const Column &column : table.columns) {
            const auto have = there->constFind(column.name.toLower());
            if (have == there->constEnd()) {
                result.statements << GSqlScript::forDriver(
                        QLatin1String("ALTER TABLE ") + table.name + QLatin1String(" ADD COLUMN ") + column.definition,
                        driver);
                result.additions << table.name + QLatin1Char('.') + column.name;
                continue;
            }
            const Kind want = kindOf(column.type);
            const Kind got = kindOf(*have);
            // A conflict needs two known kinds that differ: INTEGER against "int8" passes, as does
            // INTEGER against "numeric", while INTEGER against "text" is reported. The loop goes
            // on, so the user is told of all conflicts at once.
            if (want != Kind::Unknown && got != Kind::Unknown && want != got)
                result.conflicts << QCoreApplication::translate("GSchemaUpgrade",
                                                                "%1 (%2 in the database, %3 in this version)")
                                            .arg(isolated(table.name + QLatin1Char('.') + column.name),
                                                 isolated(*have), isolated(column.type));
        }
    }
    // A single table of the schema is enough for the database to count as the program's own; a
    // schema without tables makes no database foreign.
    result.foreign = !wanted.isEmpty() && !anyThere;
    return result;
}

bool upgrade(const QSqlDatabase &db, QSqlQuery &query, const QString &schema)
{
    const QString database = GDbLock::shownDatabase(db);
    noteDatabaseFailure(QString());
    // A file database is first looked at without waiting long for a lock,
    // so that a lock is waited for with the window painting.
    const bool file = db.driverName() == QLatin1String("QSQLITE");
    Plan wanted;
    QString lockError;
    for (;;) {
        // A server goes straight to plan. A file is planned only once its lock is gone, and the
        // lock can still be taken between the two calls, so plan's own result is checked as well.
        // Either way lockError holds the reason that waitOut is given, and each successful wait
        // leads to a fresh look.
        if (!file || GDbLock::lockGone(db, 0, &lockError)) {
            wanted = plan(db, query, schema);
            if (!wanted.locked)
                break;
            lockError = wanted.readError;
        }
        if (!GDbLock::waitOut(db,
                              QCoreApplication::translate(
                                      "GSchemaUpgrade",
                                      "Another program is using the database %1 and keeps it locked, so this program "
                                      "cannot read it now; it waited %2 seconds for it.\nClose the other program or "
                                      "let it finish, then press Retry; Cancel ends this program.")
                                      .arg(database, isolated(kLockWaitMs / 1000)),
                              &lockError)) {
            writeLog(QStringLiteral("The database %1 stayed locked; the program ends.").arg(database));
            return false;
        }
    }
    // Must come before the checks below: a plan that could not be read has no statements and no
    // conflicts, and would pass for a database that is up to date.
    if (!wanted.readable) {
        tell(QCoreApplication::translate("GSchemaUpgrade", "The tables of the database %1 could not be read, so the "
                                                           "program cannot work on it.")
                     .arg(database),
             wanted.readError);
        return false;
    }
    // Without this stop the plan, which then holds every table of the schema, would be carried out
    // in a database that belongs to something else.
    if (wanted.foreign) {
        tell(QCoreApplication::translate("GSchemaUpgrade", "The database %1 holds none of the tables of the "
                                                           "program's project database, so the program cannot work "
                                                           "on it. It was left as it was.\nMake the project database "
                                                           "as the README says, or name the right one in "
                                                           "csDbConn.conf.")
                     .arg(database),
             QString());
        return false;
    }
    // One conflict holds back all additions, even those for other tables. The result is still
    // true, since the program goes on with the database.
    if (!wanted.conflicts.isEmpty()) {
        tellNotUpToDate(database, wanted, QString());
        return true;
    }
    // Returning before the transaction means that a database lacking nothing is not written to, so
    // one that is read-only opens without complaint.
    if (wanted.statements.isEmpty())
        return true;

    bool ok = GGlobal::beginTransaction(query);
    if (ok) {
        for (const QString &statement : wanted.statements) {
            ok = GDB_EXEC(query, statement);
            if (!ok)
                break;
        }
        // The cause is taken before the transaction ends, because undoing it may note a failure of
        // its own; the first one is put back below.
        const QString cause = lastDatabaseFailure();
        // The call stands before "&& ok" so that it runs after a failed statement too; the other
        // way round it would be skipped and the transaction left open. A commit that fails also
        // turns ok false.
        ok = GGlobal::endTransaction(query, ok) && ok;
        if (!ok && !cause.isEmpty())
            noteDatabaseFailure(cause);
    }
    if (!ok) {
        // Saved before plan runs, whose own statements may note another failure.
        const QString cause = lastDatabaseFailure();
        // Another start of the program on the same database may have brought
        // it up to date in the meantime.
        const Plan now = plan(db, query, schema);
        // For example, two starts both plan to add the same column: the second fails because it
        // exists by then, but a new plan finds nothing lacking, so the user is told nothing.
        // Otherwise the message lists what the first plan found lacking.
        if (now.readable && now.statements.isEmpty() && now.conflicts.isEmpty())
            return true;
        tellNotUpToDate(database, wanted, cause);
        return true;
    }
    writeLog(QStringLiteral("The database %1 was brought up to date for this version of the program: added %2.")
                     .arg(database, wanted.additions.join(QLatin1String(", "))));
    return true;
}

} // namespace GSchemaUpgrade
