#pragma once

#include "greportdefinition.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

// The report engine of the documentation: lays out each page of the data
// file (lines of rich text up to a "<break>" line) on a text document of the
// printable width, paints it with the definition's header and footer onto a
// printer, and shows the result in a print preview or writes a PDF. A page
// longer than the printable height continues on the next sheet.
//
// Pictures, those of the pages and the logos of the header and footer, are
// read only from inside the installation folder (the working directory).
class GReportEngine : public QObject
{
    Q_OBJECT

public:
    // Pixels of the page markup: the printable size handed to the page
    // builder is in these units.
    static constexpr int kResolution = 96;

    explicit GReportEngine(QObject *parent = nullptr);

    bool setDefinitionFile(const QString &path);
    const GReportDefinition &definition() const { return m_definition; }
    void addParameter(const QString &name, const QString &value);

    // The printable width and height in report pixels.
    int printableWidth() const;
    int printableHeight() const;

    // Reads the pages of the data file (the definition's when path is empty).
    bool loadData(const QString &path = QString());
    int pageCount() const { return int(m_pages.size()); }

    // Paints every page; emits processTotal with the number of sheets and
    // onProcess after each one.
    // A printer that writes a PDF file is served by writePdf, which tells
    // the user when the file could not be written.
    void print(QPrinter *printer);
    // Writes the report as a PDF file, which replaces the file of that name
    // only when it was written whole; on false, errorText says why.
    bool writePdf(const QString &path, int resolution = 1200);
    // Shows the report in a print preview that deletes itself, and this
    // engine with it, when it is closed.
    void runReportToPreview(QWidget *parent = nullptr);

    bool hasError() const { return !m_error.isEmpty(); }
    QString errorText() const { return m_error; }

    // The file of a picture that a report may show: the path made absolute
    // against the working directory when it lies inside it, else empty.
    static QString confinedFile(const QString &path);

Q_SIGNALS:
    void processTotal(int total);
    void onProcess(int step);

private:
    void setupPrinter(QPrinter *printer) const;
    void paint(class QPagedPaintDevice *device, int resolution);
    void drawBand(class QPainter &painter, const GReportBand &band, const QPointF &originMm, double dotsPerMm,
                  int page, int pages) const;
    QString substitute(QString text, int page, int pages) const;

    GReportDefinition m_definition;
    QMap<QString, QString> m_parameters;
    QStringList m_pages;
    QString m_error;
};
