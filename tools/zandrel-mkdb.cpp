// Builds a SQLite project database from SQL scripts: zandrel-mkdb OUT.db SCRIPT...
// The output is written to a temporary file first and renamed at the end, so
// a failed build never leaves a half-filled database behind.
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <cstdio>

namespace {

// Splits a script into statements at ";" outside quotes and comments.
QStringList statements(const QString &script)
{
    QStringList result;
    QString current;
    bool inQuote = false;
    for (int i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        if (!inQuote && c == QLatin1Char('-') && i + 1 < script.size() && script.at(i + 1) == QLatin1Char('-')) {
            while (i < script.size() && script.at(i) != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (c == QLatin1Char('\''))
            inQuote = !inQuote;
        if (!inQuote && c == QLatin1Char(';')) {
            if (!current.trimmed().isEmpty())
                result << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty())
        result << current.trimmed();
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: zandrel-mkdb OUT.db SCRIPT...\n");
        return 2;
    }
    const QString out = args.at(1);
    const QString temp = out + QStringLiteral(".part");
    QFile::remove(temp);
    int failures = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("mkdb"));
        db.setDatabaseName(temp);
        if (!db.open()) {
            std::fprintf(stderr, "cannot create %s: %s\n", qPrintable(temp), qPrintable(db.lastError().text()));
            return 1;
        }
        db.transaction();
        QSqlQuery query(db);
        for (int i = 2; i < args.size() && failures == 0; ++i) {
            QFile file(args.at(i));
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(args.at(i)));
                ++failures;
                break;
            }
            const QStringList list = statements(QString::fromUtf8(file.readAll()));
            for (const QString &statement : list) {
                if (!query.exec(statement)) {
                    std::fprintf(stderr, "%s: %s\n  in: %.200s\n", qPrintable(args.at(i)),
                                 qPrintable(query.lastError().text()), qPrintable(statement));
                    ++failures;
                    break;
                }
            }
        }
        if (failures == 0)
            db.commit();
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("mkdb"));
    if (failures) {
        QFile::remove(temp);
        return 1;
    }
    QFile::remove(out);
    if (!QFile::rename(temp, out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
