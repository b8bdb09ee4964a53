#pragma once

#include "greportdefinition.h"

#include <QFont>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <vector>

class QPrinter;
class QWidget;

// The report engine of the documentation: lays out each page of the data
// file (lines of rich text up to a "<break>" line) on a text document of the
// printable width, paints it with the definition's header and footer onto a
// printer, and shows the result in a print preview or writes a PDF.
//
// A page is laid out as it must be read: words and numbers are never broken,
// and a page wider than the printable width (a table whose cells cannot be
// narrower) is drawn smaller until it fits. A page longer than the printable
// height continues on the next sheet, cut between lines or between table
// rows, never through a row; the rows of a table's head (<thead>) repeat at
// the top of each sheet the table continues on.
//
// Pictures, those of the pages and the logos of the header and footer, are
// read only from inside the installation folder (the working directory), and
// each once per report, so that a PDF holds each picture once.
//
// The text of the pages and of the header and footer is set in Arial, or
// where Arial is not installed in its metric-compatible Liberation Sans with
// DejaVu Sans for Persian letters, so that the documentation lays out the
// same on every machine: text whose markup names no font too (not in the
// interface font of the desktop), and italic text with Persian letters in
// DejaVu Sans slanted (no italic face of these fonts has Persian letters, and
// a machine would take whichever of its fonts has them).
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

    // How each page of the data file lies on the sheets: the number of
    // sheets it takes and the factor it is drawn at (below 1 when it is
    // wider than the printable width).
    struct PageFit
    {
        int sheets = 1;
        double scale = 1.0;
    };
    QList<PageFit> pageFits() const;

    // The report's title in the user's language: the definition's name.
    QString title() const;

    // The font of report text of that size and style (the text decides the
    // family of italic text).
    static QFont font(double points, bool bold = false, bool italic = false, const QString &text = QString());
    // The size of text whose markup gives none, in points.
    static constexpr double kTextPoints = 9.0;

    bool hasError() const { return !m_error.isEmpty(); }
    QString errorText() const { return m_error; }

    // The file of a picture that a report may show: the path made absolute
    // against the working directory when it lies inside it, else empty.
    static QString confinedFile(const QString &path);

Q_SIGNALS:
    void processTotal(int total);
    void onProcess(int step);

private:
    struct LaidPage;

    std::vector<LaidPage> layOutPages() const;
    LaidPage layOutPage(const QString &markup) const;
    QPixmap picture(const QString &path) const;
    void setupPrinter(QPrinter *printer) const;
    void paint(class QPagedPaintDevice *device, int resolution);
    void drawBand(class QPainter &painter, const GReportBand &band, const QPointF &originMm, double dotsPerMm,
                  int page, int pages) const;
    QString substitute(QString text, int page, int pages) const;

    GReportDefinition m_definition;
    QMap<QString, QString> m_parameters;
    QStringList m_pages;
    QString m_error;
    // The pictures read for this report, by the path the report names.
    mutable QHash<QString, QPixmap> m_pictures;
};
