#pragma once

#include <QCoreApplication>
#include <QString>

class QSqlQuery;

// One row of CsManu: a maker of devices in the component library.
struct CsManuRecord
{
    Q_DECLARE_TR_FUNCTIONS(CsManuRecord)

public:
    CsManuRecord();

    // False only when the statement failed; without a row nothing changes.
    bool load(int id, QSqlQuery &query);
    // The new id (also stored in Id), 0 on failure.
    int insert(QSqlQuery &query);
    bool update(QSqlQuery &query);
    // Deletes the manufacturer's row and every CsDevice row of it, in all
    // projects, as one change; its elements and models stay.
    bool remove(QSqlQuery &query, int id);

    int Id;
    QString Name;
    QString Description;
    QString User;
    QString Tel;
    QString Mobile;
    QString Email;
    QString Address;
    QString ImagePath;   // relative to images/
};
