// The user's database across builds. data/build-1a27ab0/ holds the scripts of
// an earlier build (git show 1a27ab0:data/database/schema.sql and seed.sql):
// its database, made by zandrel-mkdb as that build made it and holding a
// project that the program stored, goes through a build of today's sources
// (the steps of data/CMakeLists.txt, into an installation folder of the test's
// own) and a start of today's program, and opens with its project.
#include "gprogressdlg.h"
#include "projectfixture.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString kEarlierBuild = TestInstallation::sourceDir() + QStringLiteral("/tests/project/data/build-1a27ab0");

// A start of the program on an installation: the application object, the
// language and the database connection with its start-up steps.
class ProgramStart
{
public:
    explicit ProgramStart(const TestInstallation &installation)
    {
        gLanguageManager = new GLanguageManager;
        gGlobal = new GGlobal;
        gGlobal->propertyHub = new GProObject;
        installation.connectionTo(gGlobal);
        m_name = installation.database().name;
        m_open = gGlobal->connectDatabase();
    }
    ~ProgramStart()
    {
        delete gGlobal->currentProject;
        delete gGlobal->propertyHub;
        delete gGlobal->query;
        delete gGlobal->dbManager;
        delete gGlobal;
        gGlobal = nullptr;
        delete gLanguageManager;
        gLanguageManager = nullptr;
        QSqlDatabase::removeDatabase(m_name);
    }
    bool isOpen() const { return m_open; }

private:
    QString m_name;
    bool m_open = false;
};

// Runs a program to its end; its output goes to the test's when it fails.
bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool ok = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    if (!ok)
        qWarning().noquote() << program << arguments.join(QLatin1Char(' ')) << "\n" << process.readAll();
    return ok;
}

// A build of today's sources into the installation folder: the data steps of
// data/CMakeLists.txt, run by the build tool with today's zandrel-mkdb, as
// the program's build runs them.
bool buildInto(const QString &installation)
{
    QTemporaryDir build;
    return build.isValid()
            && run(QStringLiteral(ZANDREL_CMAKE),
                   {QStringLiteral("-S"), TestInstallation::sourceDir() + QStringLiteral("/tests/project/installation"),
                    QStringLiteral("-B"), build.path(), QStringLiteral("-G"), QStringLiteral(ZANDREL_GENERATOR),
                    QStringLiteral("-DCMAKE_MAKE_PROGRAM=") + QStringLiteral(ZANDREL_MAKE_PROGRAM),
                    QStringLiteral("-DZANDREL_SOURCE_DIR=") + TestInstallation::sourceDir(),
                    QStringLiteral("-DZANDREL_INSTALL_DIR=") + installation,
                    QStringLiteral("-DZANDREL_MKDB=") + QStringLiteral(ZANDREL_MKDB)})
            && run(QStringLiteral(ZANDREL_CMAKE), {QStringLiteral("--build"), build.path()});
}

QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

GGraphView *openAndLoad(int projectId)
{
    if (!GOpenProject::open(projectId))
        return nullptr;
    GProgressDlg loader(nullptr, "progressdlg", false, Qt::FramelessWindowHint);
    loader.setMode(GProgressDlg::Load, nullptr);
    return loader.exec() == QDialog::Accepted ? loader.view() : nullptr;
}

// The project as the program reads it from the database: its exchange text.
QString exported(int projectId)
{
    gGlobal->exportedProjectText.clear();
    return gGlobal->exportProject(QString(), projectId) == 0 ? gGlobal->exportedProjectText : QString();
}

// Every row of a table, in id order, as text.
QStringList rows(const QSqlDatabase &db, const QString &table)
{
    QStringList out;
    QSqlQuery query(QStringLiteral("select * from ") + table + QStringLiteral(" order by Id"), db);
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields << query.value(i).toString();
        out << fields.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace

class TestEarlierDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void survivesABuildAndOpensItsProject();
    void buildMakesTheDatabaseWhereThereIsNone();
};

void TestEarlierDatabase::init()
{
    if (!TestInstallation::serverConnectionFile().isEmpty())
        QSKIP("the build makes and keeps the SQLite file of an installation; a server database is made by hand "
              "(the start-up upgrade on the server is the database tests')");
}

void TestEarlierDatabase::survivesABuildAndOpensItsProject()
{
    TestInstallation installation(false);
    QVERIFY(installation.isValid());
    installation.writeFile(QStringLiteral("init/language.ini"), "English");
    const QString database = installation.filePath(QStringLiteral("database/zandrel.db"));
    QVERIFY(run(QStringLiteral(ZANDREL_MKDB), {database, kEarlierBuild + QStringLiteral("/schema.sql"),
                                                kEarlierBuild + QStringLiteral("/seed.sql")}));

    int project = 0;
    QString stored;
    int items = 0;   // of the diagram: devices, their ports and sockets
    QStringList elements;
    {
        ProgramStart start(installation);
        QVERIFY(start.isOpen());
        Sample::Layout layout;
        layout.meters = 0;   // the meters of that library are brought to today's layout when read
        project = Sample::buildProject(Sample::createGroup(QStringLiteral("Grid")), QStringLiteral("Bay 4"), layout);
        QVERIFY(project > 0);
        stored = exported(project);
        elements = rows(*gGlobal->database, QStringLiteral("CsElement"));
        QVERIFY(stored.contains(QLatin1String("Bay 4")));
        std::unique_ptr<GGraphView> view(openAndLoad(project));
        QVERIFY(view);
        items = view->graph->items.size();
    }

    // Made before the sources were brought up to date: older than every script.
    {
        QFile file(database);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)), QFileDevice::FileModificationTime));
    }
    const QByteArray before = fileHash(database);
    QVERIFY(buildInto(installation.path()));
    QCOMPARE(fileHash(database), before);

    ProgramStart start(installation);
    QVERIFY(start.isOpen());
    QCOMPARE(exported(project), stored);
    // The library update at start finds the earlier library's "Quillet"
    // element and leaves the library as it is.
    QCOMPARE(rows(*gGlobal->database, QStringLiteral("CsElement")), elements);
    QVERIFY(elements.filter(QStringLiteral("|Quillet|")).size() == 1);
    std::unique_ptr<GGraphView> view(openAndLoad(project));
    QVERIFY(view);
    QCOMPARE(gGlobal->projectName, QStringLiteral("Bay 4"));
    QCOMPARE(view->graph->items.size(), items);
}

// The same build where the installation has no database (a new one, or one
// whose user moved the file away to start over): the database of today's
// scripts.
void TestEarlierDatabase::buildMakesTheDatabaseWhereThereIsNone()
{
    TestInstallation installation(false);
    QVERIFY(installation.isValid());
    const QString database = installation.filePath(QStringLiteral("database/zandrel.db"));
    QVERIFY(!QFile::exists(database));
    QVERIFY(buildInto(installation.path()));

    ProgramStart start(installation);
    QVERIFY(start.isOpen());
    QSqlDatabase tests = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tests"));
    tests.setDatabaseName(TestInstallation::builtDatabase());
    QVERIFY(tests.open());
    for (const QString &table : {QStringLiteral("CsElement"), QStringLiteral("CsModel"),
                                 QStringLiteral("CsPointAiModel"), QStringLiteral("CsProject")})
        QCOMPARE(rows(*gGlobal->database, table), rows(tests, table));
    tests.close();
    tests = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("tests"));
}

QTEST_MAIN(TestEarlierDatabase)
#include "tst_earlierdatabase.moc"
