#pragma once

#include <QString>

class QSqlQuery;

// One row of CsProjectGroup. Deleting a group is remove (the group row) and
// removeWithProjects (its projects with their devices and points).
struct CsProjectGroupRecord
{
    CsProjectGroupRecord();

    // False only when the statement failed; without a row nothing changes.
    bool load(int id, QSqlQuery &query);
    // Deletes the group row only.
    bool remove(QSqlQuery &query, int id);
    // Deletes the projects of group Id with their devices and points, as one
    // change: true when all of it was deleted, false (nothing deleted) otherwise.
    bool removeWithProjects(QSqlQuery &query);
    // The new id, -1 on failure.
    int insert(QSqlQuery &query);
    bool update(QSqlQuery &query);

    int Id;
    QString Name;
};
