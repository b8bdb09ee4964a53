#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class CsPoint;
class QSqlQuery;

// The rows of one project read with one statement per table, however many
// devices and points it holds: every CsDevice row of the project, every point
// of its five point tables (the pool's and the devices') and the pictures of
// its devices' elements. While a Scope is alive, the project's pool, the
// device records, the IED and power-meter points and the device pictures are
// taken from here instead of one statement each; anything not found here is
// read from the database as before.
//
// Opening a project reads its rows and keeps them for the load that follows
// (keep, takeKept), so that opening and loading read each table once. The
// kept rows go with the next project opened or closed, and as soon as the
// database is written as one change (GGlobal::beginTransaction).
class CsProjectRows
{
public:
    CsProjectRows() = default;
    ~CsProjectRows();
    CsProjectRows(const CsProjectRows &) = delete;
    CsProjectRows &operator=(const CsProjectRows &) = delete;

    // False, after logging the statement, when one of them failed.
    bool read(QSqlQuery &query, int projectId);
    int projectId() const { return m_projectId; }

    // Makes a set the one the records read from, for as long as it lives.
    class Scope
    {
    public:
        explicit Scope(CsProjectRows *rows);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        CsProjectRows *m_previous;
    };
    static CsProjectRows *active();

    static void keep(std::unique_ptr<CsProjectRows> rows);
    // The kept rows when they are the project's; null otherwise.
    static std::unique_ptr<CsProjectRows> takeKept(int projectId);
    static void dropKept();

    // The device ids in the order the database returned the rows.
    const QList<int> &deviceIds() const { return m_deviceOrder; }
    // The values of a device row in the order of the columns asked for
    // (names as in a select list); false when the set holds no such row.
    bool deviceRow(int id, const QStringList &columns, QVariantList &values) const;
    // Hands over the device's points of a kind (type number) in SeqId
    // order; false when the set does not hold the device.
    bool takePoints(int type, int deviceId, QList<CsPoint *> &points);
    // Hands over the pool's points of a kind in SeqId order; false when they
    // were handed over before.
    bool takePool(int type, QList<CsPoint *> &points);
    // The ImagePath of an element; false when the set does not hold it.
    bool elementImage(int elementId, QString &path) const;

private:
    int m_projectId = 0;
    QHash<QString, int> m_columnIndex;            // lower-case column name
    QHash<int, QVariantList> m_devices;           // by device id
    QList<int> m_deviceOrder;
    QHash<int, QHash<int, QList<CsPoint *>>> m_points;   // by type, then device id
    QHash<int, QList<CsPoint *>> m_pool;          // by type
    QHash<int, QString> m_elementImages;
};

// Reads the row with an id of a table, like "select <columns> from <table>
// where id = <id>", from the active CsProjectRows when it holds the row.
class CsRowReader
{
public:
    CsRowReader(QSqlQuery &query, const QString &table, const QStringList &columns, int id);
    // Runs the statement unless the row was found; false after logging.
    bool exec(const char *sourceFile, int line);
    bool next();
    QVariant value(int index) const;

private:
    QSqlQuery &m_query;
    QString m_table;
    QStringList m_columns;
    int m_id;
    QVariantList m_values;
    bool m_cached = false;
    bool m_taken = false;
};

#define CS_ROW_EXEC(reader) (reader).exec(__FILE__, __LINE__)
