#pragma once

// Shared pieces of the component-library tests: gGlobal on a fresh copy of
// the built database with the property hub and the language manager, an open
// project with its free points, diagram services that hand the diagram the
// library's current tile, and small database helpers.

#include "cscardrecord.h"
#include "cscpurecord.h"
#include "csiedmodelrecord.h"
#include "cspointmodel.h"
#include "cspowerrecords.h"
#include "csprojectgrouprecord.h"
#include "csprojectrecord.h"
#include "csrackrecord.h"
#include "cssetuprow.h"
#include "gdbmanager.h"
#include "gdiagramservices.h"
#include "ggraph.h"
#include "ggraphview.h"
#include "gglobal.h"
#include "glanguagemanager.h"
#include "gmodelviewitem.h"
#include "gprojectservices.h"
#include "gproobject.h"
#include "testinstallation.h"
#include "testsql.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

// The diagram's view of the program around it: one project window and the
// library's current tile.
class LibraryTestServices : public GDiagramServices
{
public:
    GGraphView *view = nullptr;
    GMeta *tile = nullptr;
    int saveEnabledCalls = 0;
    int modifiedCalls = 0;

    GGraphView *activeView() override { return view; }
    GMeta *currentItem(int mode) override { return mode == 1 ? (view ? view->currentItem() : nullptr) : tile; }
    void setSaveEnabled(bool) override { ++saveEnabledCalls; }
    void setProjectModified() override
    {
        ++modifiedCalls;
        if (view)
            view->setModified(true);
    }
};

class LibrarySession
{
public:
    explicit LibrarySession(const QString &language = QStringLiteral("English"))
    {
        if (!m_installation.isValid())
            return;
        m_installation.writeFile(QStringLiteral("init/language.ini"), language.toUtf8());
        gLanguageManager = new GLanguageManager;
        gGlobal = new GGlobal;
        gGlobal->propertyHub = new GProObject;
        m_installation.connectionTo(gGlobal);
        m_open = gGlobal->connectDatabase();
    }

    ~LibrarySession()
    {
        GDiagramServices::install(nullptr);
        if (gGlobal) {
            delete gGlobal->currentProject;
            delete gGlobal->propertyHub;
            delete gGlobal->query;
            delete gGlobal->dbManager;
            delete gGlobal;
            gGlobal = nullptr;
        }
        delete gLanguageManager;
        gLanguageManager = nullptr;
        QSqlDatabase::removeDatabase(m_installation.database().name);
    }

    bool isOpen() const { return m_open; }
    TestInstallation &installation() { return m_installation; }

    // A new project with its free points, made the open one.
    int openNewProject(const QString &name = QStringLiteral("Bay 1"))
    {
        CsProjectGroupRecord group;
        group.Name = QStringLiteral("Library tests");
        const int groupId = group.insert(*gGlobal->query);
        CsProjectRecord record;
        record.Name = name;
        record.ProjectGroupId = groupId;
        QSqlQuery &query = *gGlobal->query;
        bool ok = GGlobal::beginTransaction(query);
        ok = ok && record.insert(query) > 0 && record.createFreePoints(query);
        if (!GGlobal::endTransaction(query, ok))
            return 0;
        GOpenProject::open(record.Id);
        return record.Id;
    }

private:
    TestInstallation m_installation;
    bool m_open = false;
};

namespace Db {

inline bool exec(const QString &statement)
{
    QSqlQuery query(*gGlobal->database);
    return query.exec(testSql(statement, *gGlobal->database));
}

inline int count(const QString &tableAndCondition)
{
    QSqlQuery query(*gGlobal->database);
    if (!query.exec(QLatin1String("select count(*) from ") + tableAndCondition) || !query.next())
        return -1;
    return query.value(0).toInt();
}

inline QString value(const QString &statement)
{
    QSqlQuery query(*gGlobal->database);
    if (!query.exec(statement) || !query.next())
        return QStringLiteral("<none>");
    return query.value(0).toString();
}

// The row counts of the catalogue and the model tables, to show that a
// refused change wrote nothing.
inline QList<int> libraryCounts()
{
    QList<int> counts;
    for (const char *table : {"CsManu", "CsElement", "CsModel", "CsPointAiModel", "CsPointDiModel", "CsPointAoModel",
                              "CsPointDoModel", "CsPointAccModel"})
        counts << count(QLatin1String(table));
    return counts;
}

// A trigger that makes every insert into the table fail.
inline bool refuseInserts(const QString &table)
{
    return exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                        .arg(table));
}

} // namespace Db

// The stored model of the shipped library with that name.
inline int modelIdByName(const QString &name)
{
    QSqlQuery query(*gGlobal->database);
    query.prepare(QStringLiteral("select Id from CsModel where Name = :name order by Id"));
    query.bindValue(QStringLiteral(":name"), name);
    if (!query.exec() || !query.next())
        return 0;
    return query.value(0).toInt();
}

// A tile of a stored model, loaded as the library loads it.
inline GModelViewItem *tileOf(int modelId)
{
    const int element = gGlobal->selectIntValue(QStringLiteral("CsModel"), QStringLiteral("DeviceId"),
                                                QStringLiteral("Id"), modelId);
    return new GModelViewItem(element, modelId);
}
