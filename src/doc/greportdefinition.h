#pragma once

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>

// The report definition (init/csProfile_en.conf): our own small XML format.
//
//   <report name="...">
//     <page size="A4" orientation="portrait" left="15" right="15" top="30" bottom="20"/>
//     <data file="tmp/csReport1_resource_en.txt"/>
//     <header height="24"> elements </header>
//     <footer height="14"> elements </footer>
//   </report>
//
// Lengths are millimetres. The header is drawn in the top margin, the footer
// in the bottom margin, each from the left margin; an element's x and y are
// taken from the corner of its band. Elements:
//   <text x y width height size bold italic align="left|center|right">...</text>
//     with $P{name} for a report parameter, $PAGE and $PAGES for the page
//     number and the page count;
//   <image x y width height param="name"/>: the picture file named by a
//     parameter, drawn inside the rectangle keeping its proportions;
//   <line y/>: a rule across the band.
struct GReportElement
{
    enum Kind { Text, Image, Line };
    Kind kind = Text;
    QRectF rect;        // millimetres, relative to the band
    QString text;       // text, or the parameter of an image
    double size = 9.0;  // points
    bool bold = false;
    bool italic = false;
    Qt::Alignment align = Qt::AlignLeft;
};

struct GReportBand
{
    double height = 0.0;
    QList<GReportElement> elements;
};

struct GReportDefinition
{
    QString name;
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double left = 15.0;
    double right = 15.0;
    double top = 20.0;
    double bottom = 20.0;
    QString dataFile;
    GReportBand header;
    GReportBand footer;

    // The page in millimetres as the orientation turns it.
    QSizeF pageSizeMm() const;
    // The page less the four margins, in millimetres.
    QSizeF printableSizeMm() const;

    // Reads the definition; on failure returns false with the reason in
    // error (with the line of the file where there is one).
    bool load(const QString &path, QString *error);
    bool parse(const QByteArray &xml, QString *error);
};
