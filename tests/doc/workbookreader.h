#pragma once

// A workbook as openpyxl reads it (read_workbook.py next to this file), and
// a workbook converted to PDF by LibreOffice: what a spreadsheet program
// makes of the files the workbook layer writes.

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

namespace WorkbookReader {

inline QJsonObject read(const QString &file, QString *error = nullptr)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(ZANDREL_SOURCE_DIR "/tests/doc/read_workbook.py"), file});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        if (error)
            *error = QString::fromUtf8(python.readAllStandardError());
        return QJsonObject();
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

inline QJsonArray cell(const QJsonObject &book, const QString &sheet, const QString &ref)
{
    return book.value(sheet).toObject().value(QStringLiteral("cells")).toObject().value(ref).toArray();
}

inline QString text(const QJsonObject &book, const QString &sheet, const QString &ref)
{
    const QJsonValue value = cell(book, sheet, ref).at(0);
    return value.isDouble() ? QString::number(value.toDouble()) : value.toString();
}

inline QString libreOffice()
{
    for (const char *name : {"libreoffice", "soffice"}) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(name));
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

// The PDF that LibreOffice makes of the workbook, as text (pdftotext);
// empty when the conversion fails.
inline QString convertToPdfText(const QString &file, const QString &outDir)
{
    QTemporaryDir profile;
    QProcess office;
    office.start(libreOffice(), {QStringLiteral("-env:UserInstallation=file://") + profile.path(),
                                 QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                                 QStringLiteral("--outdir"), outDir, file});
    if (!office.waitForFinished(240000) || office.exitCode() != 0)
        return QString();
    const QString pdf = outDir + QLatin1Char('/') + QFileInfo(file).completeBaseName() + QStringLiteral(".pdf");
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!text.waitForFinished(60000) || text.exitCode() != 0)
        return QString();
    return QString::fromUtf8(text.readAllStandardOutput());
}

} // namespace WorkbookReader
