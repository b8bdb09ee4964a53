#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlDriver;
class QSqlQuery;

// Many rows written as one change reach the database as a few multi-row
// statements instead of one statement per row. While a batch is open on a
// connection, the rows that GDb::insertRow and GDb::updateRow write on it
// wait in the batch; send() writes them: the rows of one table and column
// list in as few statements as the database takes, every value bound:
//   insert into T (Id, ...) values (?, ...), (?, ...)
//   update T set ... from (values (?, ...), (?, ...)) as v where T.Id = v.column1
// Inserts go before updates, so that a row inserted and then updated in one
// batch ends as updated. GDb::nextId counts the rows waiting, so that rows
// inserted one after another in a batch take ids one after another.
//
// A batch opened while another is open on the same connection joins it: its
// rows wait for the outer batch's send(), and its own send() writes nothing.
// A batch sends nothing by itself: the change it belongs to sends before it
// commits, and rows not sent when the batch closes are dropped with it.
//
// Multi-row statements go to a server (PostgreSQL), where each statement
// costs round trips. Elsewhere (SQLite in the program, ODBC) each table's
// rows run through one statement prepared once and executed per row, which
// there is the cheapest way.
class GRowBatch
{
public:
    explicit GRowBatch(QSqlQuery &query);
    ~GRowBatch();
    GRowBatch(const GRowBatch &) = delete;
    GRowBatch &operator=(const GRowBatch &) = delete;

    // Writes the rows waiting; false, after logging the statement that
    // failed, when the database refused one (the rows stay unwritten then).
    bool send();
    // Rows waiting.
    int pending() const;

    // The batch open on the query's connection, null when there is none.
    static GRowBatch *open(const QSqlQuery &query);

    // Used by GDb: a row waits; the columns name the values in order, and the
    // first column of an update is its Id.
    void insert(const QString &table, const QStringList &columns, const QVariantList &values);
    void update(const QString &table, const QStringList &columns, const QVariantList &values);
    // The table's next free id: its largest id in the database (read once)
    // or of the rows waiting, plus 1; -1 when the read fails (logged).
    int nextId(QSqlQuery &query, const QString &table, const char *sourceFile, int line);

    // Whether rows go to the database as multi-row statements.
    static bool takesMultiRowStatements(const QSqlDriver *driver);

private:
    struct Group
    {
        bool update;
        QString table;
        QStringList columns;
        QList<QVariantList> rows;
    };
    struct Ids
    {
        int next = 0;        // the next id that no row holds, as far as known
        bool read = false;   // the database's largest id has been read
    };

    Group &group(bool update, const QString &table, const QStringList &columns);
    bool sendGroup(const Group &group);
    bool sendOneByOne(const Group &group);

    QSqlQuery &m_query;
    const QSqlDriver *m_driver;
    GRowBatch *m_outer = nullptr;
    QList<Group> m_groups;
    QHash<QString, int> m_groupIndex;
    int m_lastGroup = -1;   // rows mostly come in runs of one group
    QHash<QString, Ids> m_ids;   // by lower-case table name
};
