// GGlobal's library-file functions: the file around the widget-free writer,
// reader and importer of glibraryfile, and the four row writers of the import.
#include "gglobal.h"

#include "gdbutil.h"
#include "gexchangefile.h"
#include "gfilenames.h"
#include "glibraryfile.h"
#include "glog.h"
#include "gsqllog.h"

#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringDecoder>
#include <QVariant>

namespace {

// Inserts one row under the table's next id; every value is bound as the text
// of the file (a number column takes an empty text as NULL on a server), the
// id as its decimal text. The id, 0 on failure (logged).
int insertRow(QSqlQuery &query, const QString &table, const QStringList &columns, const QStringList &values)
{
    int id = GDB_NEXT_ID(query, table);
    if (id < 0)
        id = 1;
    query.prepare(GDb::insertStatement(table, columns));
    const QSqlRecord declared = GDb::declaredColumns(*gGlobal->database, table);
    for (int i = 0; i < columns.size(); ++i) {
        const QString value = i == 0 ? QString::number(id) : values.value(i);
        query.bindValue(QLatin1Char(':') + columns.at(i), GDb::fileValue(query, declared, columns.at(i), value));
    }
    return GDB_EXEC_PREPARED(query) ? id : 0;
}

} // namespace

int GGlobal::exportLibrary(const QString &fileName, int modelId)
{
    if (!query)
        return 1;
    if (selectIntValue(QStringLiteral("CsModel"), QStringLiteral("ManuId"), QStringLiteral("Id"), modelId) == 0)
        return 1;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    GExchange::lastChanges().clear();
    QString text;
    int result = GLibraryFile::buildText(*this, modelId, text) ? 0 : 1;
    if (result == 0) {
        QSaveFile file(fileName);
        const QByteArray bytes = text.toUtf8();
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeAll(file, bytes) || !file.commit())
            result = 2;
    }
    if (result == 0) {
        // The file keeps what the database holds; the names and descriptions
        // an import would change are told.
        GLibraryText written;
        written.read(text);
        GExchange::tellChanges(written.changes, true, fileName);
    }
    QApplication::restoreOverrideCursor();
    return result;
}

int GGlobal::importLibrary(const QString &fileName, int *manuId, int *modelId)
{
    exchangeError.clear();
    GExchange::lastChanges().clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return GLibraryFile::Unreadable;
    // A library file holds one model: anything as large as this is no library
    // file, and it is not read.
    if (file.size() > GExchange::kMaxFileSize) {
        writeLog(QStringLiteral("Library file %1 refused: larger than %2 bytes").arg(fileName).arg(GExchange::kMaxFileSize));
        return GLibraryFile::Malformed;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return GLibraryFile::Unreadable;
    QStringDecoder decoder(QStringConverter::Utf8);
    const QString text = decoder(bytes);

    GLibraryText library;
    QString reason;
    GLibraryFile::Result result = library.read(text, &reason);
    if (result == GLibraryFile::Ok && decoder.hasError()) {
        result = GLibraryFile::Malformed;
        reason = GLibraryText::tr("The file is no UTF-8 text.");
    }
    if (result == GLibraryFile::Ok)
        result = importLibraryText(*this, library, manuId, modelId);
    if (result == GLibraryFile::Ok)
        GExchange::tellChanges(library.changes, false, fileName);
    if (result != GLibraryFile::Ok && !reason.isEmpty()) {
        exchangeError = reason;
        writeLog(QStringLiteral("Library file %1 refused: %2").arg(fileName, reason));
    }
    return result;
}

int GGlobal::importManuRow(const QStringList &fields, const QString &manuName)
{
    const int existing = selectIntValueByText(QStringLiteral("CsManu"), QStringLiteral("Id"), QStringLiteral("Name"),
                                              manuName);
    if (existing != 0)
        return existing;
    const GLibraryFile::TableLayout &layout = GLibraryFile::manuLayout();
    // Name, Description, User, Tel, Mobile, Email, Address, ImagePath: fields 1 to 8.
    return insertRow(*query, layout.table, layout.columns, fields);
}

int GGlobal::importElementRow(const QStringList &fields, const QString &typeName, int manuId)
{
    const int existing = selectIntValueByText(QStringLiteral("CsElement"), QStringLiteral("Id"),
                                              QStringLiteral("ManuId=") + QString::number(manuId)
                                                      + QLatin1String(" AND Name"),
                                              typeName);
    if (existing != 0)
        return existing;
    const GLibraryFile::TableLayout &layout = GLibraryFile::elementLayout();
    // The exporting database's ManuId (field 3) gives way to the importing one's.
    QStringList values = fields;
    values[3] = QString::number(manuId);
    return insertRow(*query, layout.table, layout.columns, values);
}

int GGlobal::importModelRow(const QStringList &fields, int elementId, int manuId)
{
    const GLibraryFile::TableLayout &layout = GLibraryFile::modelLayout();
    QStringList values = fields;
    while (values.size() < layout.columns.size())
        values << QString();
    values[1] = QString::number(elementId);
    values[3] = QString::number(manuId);
    return insertRow(*query, layout.table, layout.columns, values);
}
