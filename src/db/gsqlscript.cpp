/*
 * Creates a database from script files written in SQLite's words. run() opens one transaction,
 * executes the driver's preamble, then reads the files in the given order, splits each into
 * statements, rewrites every statement for the driver and executes it. The first failure stops the
 * work and rolls everything back. The rewriting steps over string literals, so seed data reaches
 * the database unchanged.
 */
#include "gsqlscript.h"

#include "gdbutil.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace GSqlScript {

QStringList statements(const QString &script)
{
    QStringList result;
    QString current;
    bool inQuote = false;
    for (int i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        // The quote test comes first, so "--" inside a literal is kept as data.
        if (!inQuote && c == QLatin1Char('-') && i + 1 < script.size() && script.at(i + 1) == QLatin1Char('-')) {
            while (i < script.size() && script.at(i) != QLatin1Char('\n'))
                ++i;
            continue;
        }
        // A doubled quote flips the flag twice and so stays inside the literal: 'it''s; here' is
        // not split at its semicolon.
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
    // The last statement of a script may lack its ";".
    if (!current.trimmed().isEmpty())
        result << current.trimmed();
    return result;
}

namespace {

// Rewrites the words outside string literals; literals stay as they are.
QString rewriteOutsideLiterals(const QString &statement, const std::function<QString(const QString &)> &rewrite)
{
    QString result;
    int start = 0;
    while (start < statement.size()) {
        int quote = statement.indexOf(QLatin1Char('\''), start);
        // No further literal: the rest of the statement is rewritten as one piece.
        if (quote < 0)
            quote = int(statement.size());
        result += rewrite(statement.mid(start, quote - start));
        if (quote >= statement.size())
            break;
        int end = quote + 1;
        while (end < statement.size()) {
            if (statement.at(end) == QLatin1Char('\'')) {
                // A doubled quote is a quote within the literal, not its end. In "a 'b''c' d" the
                // literal starts at 2, the pair at 4 and 5 is skipped, the end is found at 7 and
                // rewriting resumes at 8.
                if (end + 1 < statement.size() && statement.at(end + 1) == QLatin1Char('\'')) {
                    end += 2;
                    continue;
                }
                break;
            }
            ++end;
        }
        result += statement.mid(quote, end + 1 - quote);
        start = end + 1;
    }
    return result;
}

// The types are replaced before the quoting pass, since that pass hands each word to
// GDb::sqlColumn, and a quoted word would no longer match the type patterns. Whole words are
// matched, so REAL inside a longer name is left alone.
QString postgresWords(const QString &text)
{
    static const QRegularExpression nocase(QStringLiteral("\\bTEXT\\s+COLLATE\\s+NOCASE\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression real(QStringLiteral("\\bREAL\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression word(QStringLiteral("\\b[A-Za-z_][A-Za-z0-9_]*\\b"));
    QString out = text;
    out.replace(nocase, QStringLiteral("CITEXT"));
    out.replace(real, QStringLiteral("DOUBLE PRECISION"));
    QString quoted;
    int last = 0;
    auto it = word.globalMatch(out);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Copies what lies between two words, such as spaces, commas and brackets, unchanged.
        quoted += out.mid(last, m.capturedStart() - last);
        quoted += GDb::sqlColumn(m.captured());
        last = int(m.capturedEnd());
    }
    quoted += out.mid(last);
    return quoted;
}

} // namespace

QString forDriver(const QString &statement, const QString &qtDriver)
{
    if (qtDriver != QLatin1String("QPSQL"))
        return statement;
    return rewriteOutsideLiterals(statement, postgresWords);
}

// The extension has to exist before the first table with a CITEXT column is created.
QStringList preamble(const QString &qtDriver)
{
    if (qtDriver == QLatin1String("QPSQL"))
        return {QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext")};
    return {};
}

// The caller passes an open connection and a non-null error, which is written on failure only.
bool run(QSqlDatabase &db, const QStringList &files, QString *error)
{
    const QString driver = db.driverName();
    if (!db.transaction()) {
        *error = QStringLiteral("cannot begin a transaction: ") + db.lastError().text();
        return false;
    }
    QSqlQuery query(db);
    bool ok = true;
    for (const QString &statement : preamble(driver)) {
        if (!query.exec(statement)) {
            *error = statement + QStringLiteral(": ") + query.lastError().text();
            ok = false;
            break;
        }
    }
    // The inner break leaves just the statement loop; testing ok here stops the remaining files as
    // well.
    for (int i = 0; ok && i < files.size(); ++i) {
        QFile file(files.at(i));
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read ") + files.at(i);
            ok = false;
            break;
        }
        const QStringList list = statements(QString::fromUtf8(file.readAll()));
        for (const QString &statement : list) {
            const QString text = forDriver(statement, driver);
            if (!query.exec(text)) {
                *error = QStringLiteral("%1: %2\n  in: %3")
                        .arg(files.at(i), query.lastError().text(), text.left(200));
                ok = false;
                break;
            }
        }
    }
    // Releases the last statement before the transaction is ended, so no active query stands in
    // the way.
    query.finish();
    if (ok && db.commit())
        return true;
    // ok is still true here only when the commit itself failed; otherwise error already names the
    // file or statement and must not be overwritten.
    if (ok)
        *error = QStringLiteral("cannot commit: ") + db.lastError().text();
    db.rollback();
    return false;
}

} // namespace GSqlScript
