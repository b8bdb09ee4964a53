#pragma once

// The in-memory database of the import fuzzers: the application object on a
// SQLite database built from the program's schema (ZANDREL_SCHEMA).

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

} // namespace FuzzDatabase
