#pragma once

// A fresh installation with the built database opened as the shared query of
// gGlobal, plus small helpers to look at the tables and the program log.

#include "gdbmanager.h"
#include "gglobal.h"
#include "testinstallation.h"
#include "testsql.h"

#include <QApplication>
#include <QAbstractButton>
#include <QDebug>
#include <QFile>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <memory>

class DbSession
{
public:
    // driverType "SQLITE" (QSQLITE) or "ODBC3" with the SQLite3 ODBC driver;
    // "SQLITE" and "PSQL7" take the database of the installation, which is
    // the test server's when the tests run against one.
    explicit DbSession(const QString &driverType = QStringLiteral("SQLITE"))
        : m_driverType(driverType)
    {
        if (m_installation.isValid())
            open();
    }

    ~DbSession() { close(); }

    // Closes the connection and connects again, as a new start of the program.
    bool reopen()
    {
        close();
        return open();
    }

    bool isOpen() const { return m_open; }
    TestInstallation &installation() { return m_installation; }
    QSqlQuery &query() { return *gGlobal->query; }

    // Runs a statement on a query of its own; false when it fails.
    static bool exec(const QString &statement)
    {
        gGlobal->query->finish();   // an open result set would lock the schema
        QSqlQuery q(*gGlobal->database);
        if (q.exec(testSql(statement, *gGlobal->database)))
            return true;
        qWarning() << statement << q.lastError().text();
        return false;
    }

    // The first column of the first row, as a variant (invalid without a row).
    static QVariant value(const QString &statement)
    {
        QSqlQuery q(*gGlobal->database);
        if (!q.exec(testSql(statement, *gGlobal->database)) || !q.next())
            return QVariant();
        return q.value(0);
    }

    static int count(const QString &tableAndCondition)
    {
        return value(QLatin1String("select count(*) from ") + tableAndCondition).toInt();
    }

    // The failure entries written to log/Zandrel.log so far.
    int failureEntries() const
    {
        const QByteArray log = m_installation.readFile(QStringLiteral("log/Zandrel.log"));
        return log.count("Exec sql failed!");
    }

    QByteArray log() const { return m_installation.readFile(QStringLiteral("log/Zandrel.log")); }

private:
    bool open()
    {
        gGlobal = new GGlobal;
        if (m_driverType == QLatin1String("SQLITE") || m_driverType == QLatin1String("PSQL7")) {
            m_installation.connectionTo(gGlobal);
        } else {
            gGlobal->dbDriverType = m_driverType;
            gGlobal->dbName = QStringLiteral("zandrel");
        }
        if (m_driverType == QLatin1String("ODBC3"))
            gGlobal->odbcDriver = QStringLiteral("SQLite3");
        m_open = gGlobal->connectDatabase();
        return m_open;
    }

    void close()
    {
        if (gGlobal) {
            delete gGlobal->query;
            delete gGlobal->dbManager;
            delete gGlobal;
            gGlobal = nullptr;
        }
        QSqlDatabase::removeDatabase(m_installation.database().name);
        QSqlDatabase::removeDatabase(QStringLiteral("zandrel"));   // the ODBC connection
        m_open = false;
    }

    TestInstallation m_installation;
    QString m_driverType;
    bool m_open = false;
};

// Answers every modal message box (the error boxes) as soon as it shows.
class ModalCloser
{
public:
    ModalCloser()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w)
                return;
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                m_texts << box->text();
                if (!box->buttons().isEmpty()) {
                    box->buttons().first()->click();
                    return;
                }
            }
            w->close();
        });
        m_timer.start();
    }
    // Texts of the message boxes closed so far.
    QStringList texts() const { return m_texts; }

private:
    QTimer m_timer;
    QStringList m_texts;
};
