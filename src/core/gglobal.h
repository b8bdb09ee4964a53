#pragma once

#include "gsystemparameters.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QPixmap;
class QSqlDatabase;
class QSqlDriver;
class QSqlQuery;
class GDBManager;
class GProObject;
struct CsProjectRecord;

// The one application object: settings of csSysParam.conf and csDbConn.conf,
// the open database with its shared query, the open project and the state that
// download dialogs share with their timers.
//
// The object lives in the core, but its member functions are defined by the
// library that owns their subject, block by block below. A library calls only
// the members of its own blocks and of the blocks of the libraries below it
// (core < db < model < project < config < doc < app, and comm on db): a
// member of an upper block is never called from a lower library.
class GGlobal : public QObject, public GSystemParameters
{
    Q_OBJECT

public:
    GGlobal();
    ~GGlobal() override;

    // ===== core (gglobal.cpp, gsettingssnapshot.cpp): the system parameters =====
    // The fields of csSysParam.conf come from GSystemParameters.
    bool loadSystemParam();
    bool saveSystemParam();   // false when the file could not be written
    // The values of the system-parameter file, in file order, to put back
    // when a save did not go through.
    QStringList systemParamValues() const;
    void setSystemParamValues(const QStringList &values);
    static void scaleToIcon(QPixmap &pixmap);

    // Path of csSysParam.conf; defaults to the language manager's lookup.
    QString systemParamFile() const;
    void setSystemParamFile(const QString &path) { m_systemParamFile = path; }

    // The real-time thread reads the system parameters only from a copy that
    // the GUI thread publishes under a lock after loading or saving them.
    void publishSettings();
    class GSettingsSnapshot settingsSnapshot() const;

    int transferBlockSize = 0;   // bytes per section of the configuration download

    // ===== db (gglobal_sql.cpp, gglobal_library.cpp): the database =====
    // The connection values come from csDbConn.conf, which the login dialog
    // reads (app); connectDatabase opens the database with them.
    bool connectDatabase();
    bool updateComponentLibrary();
    void execSql(const QString &statement);
    QString selectValue(const QString &table, const QString &column,
                        const QString &keyColumn, int key);
    int selectIntValueByText(const QString &table, const QString &column,
                             const QString &keyColumn, const QString &key);
    int selectIntValue(const QString &table, const QString &column,
                       const QString &keyColumn, int key);
    int selectCount(const QString &table, const QString &keyColumn, int key);
    // Statements that bind nothing run unprepared: one round trip to a
    // server. selectRows tells in rows how many rows it appended.
    bool selectRows(QString &out, const QString &columns, const QString &table,
                    const QString &keyColumn, int key, int *rows = nullptr);
    bool selectRows(QString &out, const QString &columns, const QString &table,
                    const QString &keyColumn, const QString &key, int *rows = nullptr);


    GDBManager *dbManager = nullptr;
    QSqlDatabase *database = nullptr;
    QSqlQuery *query = nullptr;   // the shared query every record runs on
    QString dbDriverType;
    QString odbcDriver;
    QString dbName;
    QString dbHost;
    QString dbUser;
    QString dbPassword;
    int dbPort = 0;
    bool useOldAccessWord = false;   // read by the maintenance link (comm)
    bool showPmSetupTab = false;     // read by the meter dialogs

    // ===== db (gglobal_project.cpp): the open project's row =====
    // What a look at the database finds of a change whose COMMIT's answer
    // was lost: its mark is there, it is absent, or the look cannot tell.
    enum class Presence { There, Absent, Unknown };
    // What became of a change: committed, not made, or its COMMIT was sent
    // and whether it took effect is not known.
    enum class ChangeOutcome { Done, NotDone, Unknown };
    // Raises the open project's version and stamps its row (DeviceNum,
    // CsVersion, ProjectVersion, BuildDate) with one update of that row;
    // copies BuildDate and ProjectVersion into currentProject. Inside a
    // transaction it is part of that change. False (the version in memory
    // left as it was) when the row could not be written.
    bool saveProjectNewVersion();
    // Raises projectVersion "a.b.c" by its last (true) or middle (false)
    // part; a part reaching 10 carries. Other texts stay unchanged.
    void incrementProjectVersion(bool lastPart);
    // Renames the project's row; the outcome of the change (commitChange).
    ChangeOutcome renameProject(QSqlQuery &query, int id, const QString &name);
    // Deletes the project with its devices and points as one change: Done
    // when all of it was deleted, NotDone (nothing deleted) or Unknown
    // (commitChange) otherwise.
    ChangeOutcome removeProject(QSqlQuery &query, int id);
    // Work that writes several rows as one change runs between these two.
    // Calls nest: only the outermost pair reaches the database, and a failure
    // reported by an inner end makes the outermost end roll back. end commits
    // when success is true and returns true when the work stands (or, inside
    // an outer transaction, may still stand); otherwise it rolls back and
    // returns false.
    static bool beginTransaction(QSqlQuery &query);
    static bool endTransaction(QSqlQuery &query, bool success);
    // Whether a change is open on the query's connection: no change waits on
    // the user, so nothing asks or tells the user while one is.
    static bool changeOpen(const QSqlQuery &query);
    // Runs work once the change open on the query's connection has been
    // committed (dropped when it is rolled back); at once when none is open.
    static void afterCommit(QSqlQuery &query, std::function<void()> work);
    // Runs work if the change open on the query's connection is rolled back
    // (dropped when it is committed); never when none is open.
    static void afterRollback(QSqlQuery &query, std::function<void()> work);
    // A COMMIT whose answer is lost with the connection may have taken
    // effect. check tells, on the connection made again, whether the change
    // open on the query's connection is there (it finds a mark the change
    // left: its row, a name or a stamp written by it). When every check of
    // the change finds it there, the change counts as committed; when one
    // finds it absent, as not made (a change is committed whole or not at
    // all); otherwise it is rolled back in memory and its outcome noted as
    // unknown (gsqllog.h).
    static void confirmCommitBy(QSqlQuery &query, std::function<Presence(QSqlQuery &)> check);
    // Every write that commits runs through here: work (statements on the
    // query, true when all of them went through) runs as one change, which
    // check can find after a lost COMMIT answer (confirmCommitBy); the
    // outcome tells what the database holds. Inside an open change, work
    // joins it and the outer change's end tells.
    static ChangeOutcome commitChange(QSqlQuery &query, const std::function<bool()> &work,
                                      std::function<Presence(QSqlQuery &)> check);
    // The outcome of the change that the last outermost endTransaction ended.
    static ChangeOutcome lastChangeOutcome();
    // A connection to a server that went away (the driver has closed it) is
    // made again, within the connection time-out, while no change is open on
    // it: at the start of every change, and after a failed statement. True
    // when the connection is open (again). Failed attempts after a statement
    // are not repeated sooner than ten seconds.
    static bool reviveConnection(const QSqlDriver *driver, bool afterFailure = false);

    CsProjectRecord *currentProject = nullptr;
    int currentProjectId = 0;
    int deviceCount = 0;
    int runningDeviceCount = 0;
    QString projectName;
    QString csVersion = QStringLiteral("V5.0.0");
    QString projectVersion = QStringLiteral("1.0.0");

    // ===== db (gglobal_pmconfig.cpp): power-meter configuration maps =====
    // Joins the register maps of section "cs<kind>DeviceConfig_Map" of the
    // configuration definitions with a meter's three "@"-joined setting texts
    // and fills pmConfigWrites with blocks of at most 48 consecutive registers.
    // A limit of 0 or less takes every item of its line. Returns 0 on success,
    // otherwise an error code (pmConfigWrites is then empty).
    int loadPmConfigMaps(const QString &kind, const QString &settings1,
                         const QString &settings2, const QString &settings3,
                         int line2Limit, int line4Limit);
    // Where a plan met a setting of the meter that is no number (an empty or
    // missing value among them): the list (0 the configuration, 1 the
    // display, 2 the setpoints) and the value's position in it.
    struct PmSettingGap
    {
        int list = -1;
        int position = -1;
    };
    // The same plan into plan, leaving pmConfigWrites as it is. The map is
    // read once while its definition file stays as it is, and a plan once
    // for the same settings. gap (when given) says which setting stopped it.
    static int pmConfigPlan(const QString &kind, const QString &settings1, const QString &settings2,
                            const QString &settings3, int line2Limit, int line4Limit,
                            QMap<int, QVector<int>> &plan, PmSettingGap *gap = nullptr);
    QMap<int, QVector<int>> pmConfigWrites;

    // ===== model: the property hub of the property panel =====
    GProObject *propertyHub = nullptr;   // created by the start-up right after this object

    // ===== project (gglobal_exchange.cpp): exchange files =====
    // Project and project-group exchange files (UTF-8). An empty file name
    // means the exchange text, exportedProjectText. exportProject: 0 written,
    // 1 the file could not be written, 2 the text could not be built.
    // exportProjectGroup: 0, 1 group id 0, 2 the text could not be built,
    // 3 the file could not be written. importProject: 0 imported, 1 empty or
    // unreadable file, 2 group file, 3 library file, 4 no exchange file,
    // 5 old format, 6 cancelled at the name clash, 7 damaged file refused,
    // 8 the database refused it, 9 the connection was lost as it was being
    // committed and whether it stands is not known (*newProjectId is the
    // project it would be). importFile: 0 imported, 1 empty or unreadable
    // file, 2 one of its projects refused, 3 project file, 4 library file,
    // 5 no group file, 6 damaged file refused, 7 the database refused it,
    // 8 not known whether it stands, as for importProject.
    // A refused import writes nothing; exchangeError says why. namePrefix
    // goes before the imported project's name.
    int exportProject(const QString &fileName, int projectId);
    int exportProjectGroup(const QString &fileName, int groupId);
    int importProject(const QString &fileName, int *newProjectId, int groupId = -1,
                      const QString &namePrefix = QString());
    int importFile(const QString &fileName);
    QMap<int, int> importedProjectIds;
    QMap<int, int> importedDeviceIds;
    QString exchangeError;
    QString exportedProjectText;

    // ===== project (gglobal_libraryfile.cpp): library files =====
    // One model of the component library with its points, its manufacturer
    // and its device type (UTF-8). exportLibrary: 0 written, 1 no such model,
    // 2 the file could not be written. importLibrary: 0 imported, 1 empty or
    // unreadable file, 2 project file, 3 project-group file, 4 no library
    // file, 5 old format, 6 manufacturer, 7 device type, 8 model or point row
    // not written, 9 damaged file refused, 10 the connection was lost as it
    // was being committed and whether it stands is not known; anything else
    // but 0 writes nothing.
    // A header whose manufacturer or device-type name differs from its row's
    // is refused as damaged (9). exchangeError says why a file was refused.
    // The row writers give the row's id, 0 on failure.
    int exportLibrary(const QString &fileName, int modelId);
    int importLibrary(const QString &fileName, int *manuId, int *modelId);
    int importManuRow(const QStringList &fields, const QString &manuName);
    int importElementRow(const QStringList &fields, const QString &typeName, int manuId);
    int importModelRow(const QStringList &fields, int elementId, int manuId);

    // ===== project: the project clipboard of the project manager =====
    bool clipboardSet = false;
    int pasteMode = 1;   // 1 copy, 2 move
    int clipboardProjectId = 0;

    // ===== comm: state the download dialogs share with their timers =====
    int jobStep = 0;
    bool downloadDone = false;
    bool uploadDone = false;
    bool downloadFailed = false;
    bool uploadFailed = false;

    // ===== app (gglobal_login.cpp): the login =====
    // Runs the login dialog, which also reads csDbConn.conf into the database
    // block; true when the user was let in.
    bool runLogin();

private:
    QString m_systemParamFile;
};

extern GGlobal *gGlobal;
