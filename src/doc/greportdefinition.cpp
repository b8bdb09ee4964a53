/*
 * Turns the XML report definition into a filled structure of page, margins, data file and two
 * bands. Loading reads the whole file and hands its bytes to the parser, which walks the children
 * of the root once and passes header and footer to the band reader, which in turn reads each
 * element. They share one stream reader, so each step must leave it at the end tag of what it
 * read. The fit of margins and bands is checked last, once the values are in.
 */
#include "greportdefinition.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

// A missing or empty attribute succeeds and leaves *value alone, so the caller's default stands.
// *value is written only after the checks pass; error must not be null.
bool number(const QXmlStreamAttributes &attributes, const char *name, double *value, QString *error)
{
    const QStringView text = attributes.value(QLatin1String(name));
    if (text.isEmpty())
        return true;
    bool ok = false;
    // The conversion ignores the locale and takes the whole text: "7.5" is read, while "7,5" and
    // "7.5mm" fail.
    const double read = text.toDouble(&ok);
    if (!ok || read < 0 || read > 10000) {
        *error = QStringLiteral("The value of \"%1\" is not a length: %2").arg(QLatin1String(name), text.toString());
        return false;
    }
    *value = read;
    return true;
}

bool flag(const QXmlStreamAttributes &attributes, const char *name)
{
    const QStringView text = attributes.value(QLatin1String(name));
    return text == QLatin1String("1") || text == QLatin1String("true");
}

bool readElement(QXmlStreamReader &xml, GReportBand &band, QString *error)
{
    GReportElement element;
    // Copied before the element's text is read, because reading it moves the reader on.
    const QXmlStreamAttributes a = xml.attributes();
    double x = 0, y = 0, width = 0, height = 0;
    if (!number(a, "x", &x, error) || !number(a, "y", &y, error) || !number(a, "width", &width, error)
        || !number(a, "height", &height, error) || !number(a, "size", &element.size, error))
        return false;
    element.rect = QRectF(x, y, width, height);
    element.bold = flag(a, "bold");
    element.italic = flag(a, "italic");
    const QStringView align = a.value(QLatin1String("align"));
    // A missing or unknown align gives left.
    element.align = align == QLatin1String("center") ? Qt::AlignHCenter
                    : align == QLatin1String("right") ? Qt::AlignRight
                                                      : Qt::AlignLeft;
    if (xml.name() == QLatin1String("text")) {
        element.kind = GReportElement::Text;
        // A tag inside the text raises an error in the reader instead of failing here; it ends the
        // loops above, and parse() reports it.
        element.text = xml.readElementText();
    } else if (xml.name() == QLatin1String("image")) {
        element.kind = GReportElement::Image;
        element.text = a.value(QLatin1String("param")).toString();
        xml.skipCurrentElement();
    } else if (xml.name() == QLatin1String("line")) {
        element.kind = GReportElement::Line;
        // A rule has no height, whatever the attribute says.
        element.rect.setHeight(0);
        xml.skipCurrentElement();
    } else {
        *error = QStringLiteral("Unknown element <%1> in a band").arg(xml.name().toString());
        return false;
    }
    band.elements.append(element);
    return true;
}

bool readBand(QXmlStreamReader &xml, GReportBand &band, QString *error)
{
    if (!number(xml.attributes(), "height", &band.height, error))
        return false;
    // The loop ends at the band's own end tag, which works because readElement() consumes each
    // element up to its end.
    while (xml.readNextStartElement())
        if (!readElement(xml, band, error))
            return false;
    return true;
}

} // namespace

QSizeF GReportDefinition::pageSizeMm() const
{
    const QSizeF size = pageSize.size(QPageSize::Millimeter);
    // The listed sizes are upright, so landscape swaps the sides: A4 goes from 210 x 297 to 297 x
    // 210.
    return orientation == QPageLayout::Landscape ? size.transposed() : size;
}

QSizeF GReportDefinition::printableSizeMm() const
{
    const QSizeF page = pageSizeMm();
    // With the defaults, A4 leaves 210 - 15 - 15 = 180 by 297 - 20 - 20 = 257.
    return QSizeF(page.width() - left - right, page.height() - top - bottom);
}

bool GReportDefinition::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("The file %1 cannot be read: %2").arg(path, file.errorString());
        return false;
    }
    return parse(file.readAll(), error);
}

// Starts from the defaults, so nothing of an earlier definition remains; after a failure the
// object holds what was read up to then.
bool GReportDefinition::parse(const QByteArray &bytes, QString *error)
{
    *this = GReportDefinition();
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("report")) {
        *error = xml.hasError() ? xml.errorString() : QStringLiteral("The definition does not begin with <report>");
        return false;
    }
    name = xml.attributes().value(QLatin1String("name")).toString();
    while (xml.readNextStartElement()) {
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            const QString id = a.value(QLatin1String("size")).toString();
            const QPageSize::PageSizeId ids[] = {QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::Letter,
                                                 QPageSize::Legal};
            // No size given keeps the default page.
            bool known = id.isEmpty();
            for (QPageSize::PageSizeId candidate : ids) {
                if (QPageSize::key(candidate).compare(id, Qt::CaseInsensitive) == 0) {
                    pageSize = QPageSize(candidate);
                    known = true;
                }
            }
            if (!known) {
                *error = QStringLiteral("Unknown page size \"%1\"").arg(id);
                return false;
            }
            const QStringView turn = a.value(QLatin1String("orientation"));
            orientation = turn == QLatin1String("landscape") ? QPageLayout::Landscape : QPageLayout::Portrait;
            if (!number(a, "left", &left, error) || !number(a, "right", &right, error) || !number(a, "top", &top, error)
                || !number(a, "bottom", &bottom, error))
                return false;
            // Moves past the end tag of page; left unread, it would end the loop and the elements
            // after it would be lost.
            xml.skipCurrentElement();
        } else if (xml.name() == QLatin1String("data")) {
            dataFile = a.value(QLatin1String("file")).toString();
            xml.skipCurrentElement();
        } else if (xml.name() == QLatin1String("header")) {
            if (!readBand(xml, header, error))
                return false;
        } else if (xml.name() == QLatin1String("footer")) {
            if (!readBand(xml, footer, error))
                return false;
        } else {
            *error = QStringLiteral("Unknown element <%1>").arg(xml.name().toString());
            return false;
        }
    }
    // The loop stops alike at the end of the report and at malformed XML; only this test tells
    // them apart.
    if (xml.hasError()) {
        *error = QStringLiteral("%1 (line %2)").arg(xml.errorString()).arg(xml.lineNumber());
        return false;
    }
    const QSizeF printable = printableSizeMm();
    if (printable.width() < 20 || printable.height() < 20) {
        *error = QStringLiteral("The margins leave no room on the page");
        return false;
    }
    // The engine draws the header directly above the printable area: a height of 24 under a top
    // margin of 30 starts 6 mm from the edge, while a height above 30 would start off the page.
    if (header.height > top || footer.height > bottom) {
        *error = QStringLiteral("The header and the footer must fit into the top and bottom margins");
        return false;
    }
    return true;
}
