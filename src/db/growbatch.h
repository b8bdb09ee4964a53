#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QSqlDriver;
class QSqlQuery;

// Many rows written as one change, with as few statements as the database
// needs. While a batch is open on a connection, GDb::insertRow and
// GDb::updateRow write their rows through it.
//
// On a server (PostgreSQL), where every statement costs round trips, the
// rows wait in the batch, and send() writes the rows of each table and column
// list in as few multi-row statements as the server takes, every value bound:
//   insert into T (Id, ...) values (?, ...), (?, ...)
//   update T set ... from (values (?, ...), (?, ...)) as v where T.Id = v.column1
// Inserts go before updates, so that a row inserted and then updated in one
// batch ends as updated; GDb::nextId counts the rows waiting, so that rows
// inserted one after another take ids one after another. Rows not sent when
// the batch closes are dropped with it: the change they belong to sends
// before it commits.
//
// Elsewhere (SQLite in the program, ODBC) a statement costs no round trip,
// and a statement of many rows would cost more than it saves: each row is
// written at once through a statement prepared once per table and column
// list, and send() only tells whether every row went in.
//
// A batch opened while another is open on the same connection joins it: its
// rows go with the outer batch's, and its own send() writes nothing.
class GRowBatch
{
public:
    explicit GRowBatch(QSqlQuery &query);
    ~GRowBatch();
    GRowBatch(const GRowBatch &) = delete;
    GRowBatch &operator=(const GRowBatch &) = delete;

    // Writes the rows waiting; false, after logging the statement that
    // failed, when the database refused a row (the rows stay unwritten then)
    // or refused one written at once before.
    bool send();

    // The batch open on the query's connection, null when there is none.
    static GRowBatch *open(const QSqlQuery &query);

    // Used by GDb: a row to write; the columns name the values in order, and
    // the first column of an update is its Id. False when a row written at
    // once was refused (logged).
    bool insert(const QString &table, const QStringList &columns, const QVariantList &values);
    bool update(const QString &table, const QStringList &columns, const QVariantList &values);
    // The table's next free id: its largest id in the database (read once)
    // or of the rows waiting, plus 1; -1 when the read fails (logged).
    int nextId(QSqlQuery &query, const QString &table, const char *sourceFile, int line);

    // Whether rows wait and go to the database as multi-row statements.
    static bool takesMultiRowStatements(const QSqlDriver *driver);

private:
    struct Group
    {
        bool update = false;
        QString table;
        QStringList columns;
        QList<QVariantList> rows;           // waiting
        int idColumn = -1;                  // of an insert
        int largestId = 0;                  // of the rows waiting
        QStringList placeholders;           // ":<column>", an update's Id as ":Id"
        std::shared_ptr<QSqlQuery> statement;   // prepared, for rows written at once
    };

    Group &group(bool update, const QString &table, const QStringList &columns);
    bool add(Group &group, const QVariantList &values);
    bool sendGroup(const Group &group);
    bool writeNow(Group &group, const QVariantList &values);

    QSqlQuery &m_query;
    const QSqlDriver *m_driver;
    bool m_waits = false;   // rows wait for send()
    bool m_failed = false;  // a row written at once was refused
    GRowBatch *m_outer = nullptr;
    QList<Group> m_groups;
    QHash<QString, int> m_groupIndex;
    int m_lastGroup = -1;   // rows mostly come in runs of one group
    QHash<QString, int> m_storedNextIds;   // by lower-case table name
};
