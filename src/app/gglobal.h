#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

class QPixmap;
class QSqlDatabase;
class QSqlQuery;
class GDBManager;
class GProObject;
struct CsProjectRecord;

// The one application object: settings of csSysParam.conf and csDbConn.conf,
// the open database with its shared query, the open project and the state that
// download dialogs share with their timers. Its member functions are spread
// over the subsystems that own their subjects (settings here, SQL helpers in
// db, exchange files in project).
class GGlobal : public QObject
{
    Q_OBJECT

public:
    GGlobal();
    ~GGlobal() override;

    // --- settings (this library) ---
    bool loadSystemParam();
    bool saveSystemParam();   // false when the file could not be written
    bool runLogin();
    static void scaleToIcon(QPixmap &pixmap);

    // Path of csSysParam.conf; defaults to the language manager's lookup.
    QString systemParamFile() const;
    void setSystemParamFile(const QString &path) { m_systemParamFile = path; }

    // --- database (db library) ---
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
    bool selectRows(QString &out, const QString &columns, const QString &table,
                    const QString &keyColumn, int key);
    bool selectRows(QString &out, const QString &columns, const QString &table,
                    const QString &keyColumn, const QString &key);

    // --- the open project ---
    CsProjectRecord *currentProject = nullptr;
    int currentProjectId = 0;
    int deviceCount = 0;
    int runningDeviceCount = 0;
    QString projectName;
    QString csVersion = QStringLiteral("V5.0.0");
    QString projectVersion = QStringLiteral("1.0.0");
    int transferBlockSize = 0;

    // --- system parameters, in the order of csSysParam.conf ---
    QString connectionType;
    QString lastComPort;
    QString comPort;
    QString baudrate;
    QString parity;
    QString stopbit;
    QString timeout;
    QString retryCount;
    QString ipAddress;
    QString portNo;
    QString ethernetTimeout;
    QString pmConnectionType;
    QString pmComPort;
    QString pmBaudrate;
    QString pmParity;
    QString pmStopbit;
    QString pmTimeout;
    QString pmRetryCount;
    QString refreshInterval;
    QString saveSoeLog;
    QString saveSystemLog;

    // --- download job state ---
    int jobStep = 0;
    bool downloadDone = false;
    bool uploadDone = false;
    bool downloadFailed = false;
    bool uploadFailed = false;
    QString exportedProjectText;

    // --- database connection (csDbConn.conf) ---
    GDBManager *dbManager = nullptr;
    QSqlDatabase *database = nullptr;
    QString dbDriverType;
    QString odbcDriver;
    QString dbName;
    QString dbHost;
    QString dbUser;
    QString dbPassword;
    bool useOldAccessWord = false;
    bool showPmSetupTab = false;
    int dbPort = 0;

    // --- project clipboard of the project manager ---
    bool clipboardSet = false;
    int pasteMode = 1;   // 1 copy, 2 move
    int clipboardProjectId = 0;

    QSqlQuery *query = nullptr;
    GProObject *propertyHub = nullptr;   // created by the start-up right after this object
    QMap<int, QVector<int>> pmConfigWrites;

private:
    QString m_systemParamFile;
};

extern GGlobal *gGlobal;
