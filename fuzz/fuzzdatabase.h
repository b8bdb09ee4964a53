#pragma once

// The in-memory database of the import fuzzers: the application object on a
// SQLite database built from the program's schema (ZANDREL_SCHEMA).

#include "gexchangefile.h"
#include "gglobal.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdio>
#include <cstdlib>

namespace FuzzDatabase {

[[noreturn]] inline void fail(const char *fuzzer, const char *what)
{
    std::fprintf(stderr, "%s: %s\n", fuzzer, what);
    std::abort();
}

inline bool run(QSqlDatabase &database, const QString &statement)
{
    QSqlQuery query(database);
    return query.exec(statement);
}

// Creates gGlobal (and the Qt application object unless the fuzzer made its
// own) on a new database with every table of the schema; fails the fuzzer
// when that cannot be done.
inline QSqlDatabase *open(const char *fuzzer)
{
    static int argc = 1;
    static char *argv[] = {const_cast<char *>(fuzzer), nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);

    auto *database = new QSqlDatabase(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz")));
    database->setDatabaseName(QStringLiteral(":memory:"));
    if (!database->open())
        fail(fuzzer, "no SQLite database");
    QFile schema(QStringLiteral(ZANDREL_SCHEMA));
    if (!schema.open(QIODevice::ReadOnly))
        fail(fuzzer, "schema not found");
    // Comment lines first (they may hold a ";"), then one statement per ";".
    QStringList lines = QString::fromUtf8(schema.readAll()).split(QLatin1Char('\n'));
    lines.removeIf([](const QString &line) { return line.trimmed().startsWith(QLatin1String("--")); });
    const QStringList statements = lines.join(QLatin1Char('\n')).split(QLatin1Char(';'));
    for (const QString &statement : statements) {
        if (!statement.trimmed().isEmpty() && !run(*database, statement))
            fail(fuzzer, "schema statement refused");
    }
    gGlobal = new GGlobal;
    gGlobal->database = database;
    gGlobal->query = new QSqlQuery(*database);
    return database;
}

// Imports the text as a project of the group (-1: the group its header
// names): the import answers only its result codes, and a project it writes
// exports again. The id of the imported project, 0 when there is none.
inline int importProject(const char *fuzzer, GProjectImporter &importer, const QString &text, int groupId)
{
    int projectId = 0;
    const GProjectText::Result result = importer.import(text, groupId, &projectId);
    if (result < GProjectText::Ok || result > GProjectText::WriteFailed)
        fail(fuzzer, "unknown import result");
    if (result != GProjectText::Ok || projectId == 0)
        return 0;
    QString exported;
    QString reason;
    if (!GExchange::buildProjectText(*gGlobal, projectId, exported, &reason))
        fail(fuzzer, qPrintable(QStringLiteral("imported project does not export: ") + reason));
    return projectId;
}

} // namespace FuzzDatabase
