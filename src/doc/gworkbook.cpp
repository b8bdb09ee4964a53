/*
 * Loads a spreadsheet package (a zip archive of XML parts) into memory, lets its sheets be edited
 * there, and writes it out again. Opening keeps the bytes of each archive entry and parses into
 * element trees the content types, the workbook, the sheets and those relationship parts that are
 * asked for. Edits change these trees, while pictures and new parts only reserve a part name until
 * saving. Saving lays the serialised trees and the generated drawings over a copy of the bytes, so
 * parts that were not parsed pass through unchanged. A successful open must come before edits and
 * saving, which use the trees without checking them.
 */
#include "gworkbook.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <zip.h>

#include <algorithm>

// The parts are kept as a small element tree: qualified names and attributes
// as the file spells them (namespace declarations are attributes), and the
// text of leaf elements. That is all SpreadsheetML and the package parts use.
struct GXmlNode
{
    QString name;
    QList<QPair<QString, QString>> attributes;
    QString text;
    // Children are held by pointer, so the address of a node stays valid when siblings are
    // inserted or removed around it; callers keep raw pointers across such changes.
    std::vector<std::unique_ptr<GXmlNode>> children;

    // A missing attribute and an empty one both give an empty string, which toInt() turns into 0;
    // callers rely on that for optional numbers.
    QString attribute(const QString &key) const
    {
        for (const auto &a : attributes)
            if (a.first == key)
                return a.second;
        return QString();
    }
    // Replaces the value in place, so the order of the attributes stays and no key appears twice,
    // which would make the XML ill-formed.
    void setAttribute(const QString &key, const QString &value)
    {
        for (auto &a : attributes)
            if (a.first == key) {
                a.second = value;
                return;
            }
        attributes.append({key, value});
    }
    void removeAttribute(const QString &key)
    {
        attributes.erase(std::remove_if(attributes.begin(), attributes.end(),
                                        [&](const auto &a) { return a.first == key; }),
                         attributes.end());
    }
    // Looks at direct children only and returns the first match; the node stays owned by this one.
    GXmlNode *child(const QString &childName) const
    {
        for (const auto &c : children)
            if (c->name == childName)
                return c.get();
        return nullptr;
    }
    // Adds at the end whatever the name. Where the schema fixes the order of the children,
    // orderedChild must be used instead.
    GXmlNode *append(const QString &childName)
    {
        children.push_back(std::make_unique<GXmlNode>());
        children.back()->name = childName;
        return children.back().get();
    }
};

namespace {

const QString kRelNs = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
// Built from kRelNs, which has to be defined above it: objects in one source file are initialised
// in the order they are written.
const QString kRelTypeBase = kRelNs + QLatin1Char('/');
// Drawings measure in EMU, 914400 to the inch; with 72 points to the inch that is 12700 to the
// point.
constexpr double kEmuPerPoint = 12700.0;

// The order of a worksheet's children that the schema fixes.
const QStringList kSheetOrder = QStringLiteral(
    "sheetPr dimension sheetViews sheetFormatPr cols sheetData sheetCalcPr sheetProtection protectedRanges "
    "scenarios autoFilter sortState dataConsolidate customSheetViews mergeCells phoneticPr conditionalFormatting "
    "dataValidations hyperlinks printOptions pageMargins pageSetup headerFooter rowBreaks colBreaks "
    "customProperties cellWatches ignoredErrors smartTags drawing legacyDrawing legacyDrawingHF drawingHF "
    "picture oleObjects controls webPublishItems tableParts extLst").split(QLatin1Char(' '));

// The same kind of order for the children of headerFooter.
const QStringList kFooterOrder =
    QStringLiteral("oddHeader oddFooter evenHeader evenFooter firstHeader firstFooter").split(QLatin1Char(' '));

// The child of that name, made at its place in the schema's order when the
// parent has none.
GXmlNode *orderedChild(GXmlNode *parent, const QString &name, const QStringList &order)
{
    if (GXmlNode *found = parent->child(name))
        return found;
    // The new node goes before the first child of a higher rank. A child that the list does not
    // name has rank -1 and is stepped over. With sheetData and pageMargins present, a new
    // mergeCells lands between the two.
    const int rank = int(order.indexOf(name));
    auto at = parent->children.begin();
    while (at != parent->children.end() && order.indexOf((*at)->name) <= rank)
        ++at;
    auto node = std::make_unique<GXmlNode>();
    node->name = name;
    return parent->children.insert(at, std::move(node))->get();
}

// Returns null for malformed XML and for empty input alike, so a part that is absent from the
// package, handed in as empty bytes, fails here too.
std::unique_ptr<GXmlNode> parseXml(const QByteArray &data)
{
    QXmlStreamReader reader(data);
    // With namespace processing off, prefixes such as "r:" stay in the names and the xmlns
    // declarations are reported as plain attributes, so writing the tree gives back the same
    // spelling.
    reader.setNamespaceProcessing(false);
    std::unique_ptr<GXmlNode> root;
    // The path of open elements from the root down. The tree owns the nodes; the stack only points
    // at them.
    std::vector<GXmlNode *> stack;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            auto node = std::make_unique<GXmlNode>();
            node->name = reader.qualifiedName().toString();
            for (const QXmlStreamAttribute &a : reader.attributes())
                node->attributes.append({a.qualifiedName().toString(), a.value().toString()});
            // The pointer is taken before the node is moved into the tree, since the stack needs
            // it afterwards.
            GXmlNode *raw = node.get();
            if (stack.empty()) {
                if (root)
                    return nullptr;
                root = std::move(node);
            } else {
                stack.back()->children.push_back(std::move(node));
            }
            stack.push_back(raw);
            break;
        }
        case QXmlStreamReader::EndElement:
            stack.pop_back();
            break;
        // The reader may deliver the text of one element in several pieces, so it is appended and
        // not assigned.
        case QXmlStreamReader::Characters:
            if (!stack.empty())
                stack.back()->text += reader.text();
            break;
        default:
            break;
        }
    }
    if (reader.hasError() || !root)
        return nullptr;
    return root;
}

void writeNode(QXmlStreamWriter &writer, const GXmlNode &node)
{
    writer.writeStartElement(node.name);
    for (const auto &a : node.attributes)
        writer.writeAttribute(a.first, a.second);
    // Text is written only for elements without children, so the white space that indents a file
    // between its elements is dropped.
    if (node.children.empty()) {
        if (!node.text.isEmpty())
            writer.writeCharacters(node.text);
    } else {
        for (const auto &c : node.children)
            writeNode(writer, *c);
    }
    writer.writeEndElement();
}

QByteArray serialise(const GXmlNode &root)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    // The second argument marks the document as standalone.
    writer.writeStartDocument(QStringLiteral("1.0"), true);
    writeNode(writer, root);
    writer.writeEndDocument();
    return data;
}

// XML 1.0 admits no other control characters: they become blanks.
QString xmlSafe(const QString &text)
{
    // One character replaces one, so the length stays the same; tab, line feed and carriage return
    // are kept.
    QString result = text;
    for (QChar &c : result) {
        const ushort u = c.unicode();
        if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0xfffe || u == 0xffff)
            c = QLatin1Char(' ');
    }
    return result;
}

// Columns count from 1 in a base 26 that has no zero digit, hence the "- 1" in both places. For
// 28, 27 % 26 gives "B" and 27 / 26 leaves 1, which gives "A": "AB". For 26 the result is "Z" and
// nothing is left. A column below 1 gives an empty name.
QString columnName(int column)
{
    QString name;
    for (int c = column; c > 0; c = (c - 1) / 26)
        name.prepend(QChar(u'A' + (c - 1) % 26));
    return name;
}

QString cellRef(int row, int column)
{
    return columnName(column) + QString::number(row);
}

// Column and row of a reference such as "AB12"; {0, 0} when it is none.
QPair<int, int> parseRef(const QString &ref)
{
    // The letters are read as digits from 1 to 26: in "AB12", A gives 1, then B gives 1 * 26 + 2 =
    // 28, and the rest is row 12. "A" has no row and "12" has no column, so both give {0, 0}; so
    // does "$A$1", as "$" is no letter.
    int column = 0;
    int i = 0;
    for (; i < ref.size() && ref.at(i).isLetter(); ++i)
        column = column * 26 + (ref.at(i).toUpper().unicode() - u'A' + 1);
    bool ok = false;
    const int row = ref.mid(i).toInt(&ok);
    if (i == 0 || !ok || row < 1)
        return {0, 0};
    return {column, row};
}

QString shiftRef(const QString &ref, int from, int by)
{
    // Text that is no reference parses to row 0, which lies below every row that is shifted from,
    // and so comes back unchanged.
    const auto [column, row] = parseRef(ref);
    if (row < from)
        return ref;
    return cellRef(row + by, column);
}

// The part that a relationship of source names.
QString resolveTarget(const QString &source, const QString &target)
{
    // A leading slash counts from the package root. It is cut off because the names in the archive
    // carry none.
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    // Other targets are relative to the folder of the source part: "../media/image1.png" named by
    // "xl/drawings/drawing1.xml" becomes "xl/media/image1.png". An empty source stands for the
    // package itself, whose targets start at the root.
    const QString dir = source.isEmpty() ? QString() : QFileInfo(source).path();
    return QDir::cleanPath(dir.isEmpty() || dir == QLatin1String(".") ? target : dir + QLatin1Char('/') + target);
}

// The target by which a part in folder `from` names `part`.
QString relativeTarget(const QString &from, const QString &part)
{
    const QStringList base = from.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QStringList path = part.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Counts the leading folders both share, leaving the file name of the part out of the
    // comparison. From "xl/worksheets" to "xl/drawings/drawing1.xml" only "xl" is shared, so one
    // ".." climbs out of "worksheets": "../drawings/drawing1.xml".
    int common = 0;
    while (common < base.size() && common < path.size() - 1 && base.at(common) == path.at(common))
        ++common;
    QStringList target;
    for (int i = common; i < base.size(); ++i)
        target << QStringLiteral("..");
    return (target + path.mid(common)).join(QLatin1Char('/'));
}

// Returns null on failure and puts the reason into error, which must not be null. On success the
// caller has to end the archive with zip_close or zip_discard.
zip_t *openArchive(const QString &path, int flags, QString *error)
{
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), flags, &code);
    if (!archive) {
        // There is no archive to ask for a message when opening fails, so one is made from the
        // code. The text belongs to zipError and is copied before zip_error_fini releases it.
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, code);
        *error = QString::fromLocal8Bit(zip_error_strerror(&zipError));
        zip_error_fini(&zipError);
    }
    return archive;
}

// The relationships of a part lie in a "_rels" folder beside it: those of
// "xl/worksheets/sheet1.xml" are in "xl/worksheets/_rels/sheet1.xml.rels".
QString relsPartOf(const QString &part)
{
    const QFileInfo info(part);
    const QString dir = info.path() == QLatin1String(".") ? QString() : info.path() + QLatin1Char('/');
    return dir + QStringLiteral("_rels/") + info.fileName() + QStringLiteral(".rels");
}

QString newRelId(const GXmlNode *rels)
{
    // One more than the number of entries is mostly free, but ids can have gaps: with rId1 and
    // rId3 the search starts at rId3, finds it taken and returns rId4.
    for (int n = int(rels->children.size()) + 1;; ++n) {
        const QString id = QStringLiteral("rId%1").arg(n);
        if (std::none_of(rels->children.begin(), rels->children.end(),
                         [&](const auto &r) { return r->attribute(QStringLiteral("Id")) == id; }))
            return id;
    }
}

// Footer text in its three parts. "&&" is a literal ampersand; "&L", "&C"
// and "&R" start a part; every other code stays in its part.
struct FooterParts
{
    QString left, centre, right;
};

FooterParts splitFooter(const QString &text)
{
    FooterParts parts;
    // Text ahead of the first part code belongs to the centre: "Page &P&RDraft" splits into centre
    // "Page &P" and right "Draft".
    QString *current = &parts.centre;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('&') && i + 1 < text.size()) {
            const QChar code = text.at(i + 1);
            if (code == QLatin1Char('L') || code == QLatin1Char('C') || code == QLatin1Char('R')) {
                current = code == QLatin1Char('L') ? &parts.left : code == QLatin1Char('C') ? &parts.centre : &parts.right;
                ++i;
                continue;
            }
            *current += c;
            *current += code;
            // The character after the "&" is consumed with it. Otherwise the second "&" of "&&L"
            // would be read as the start of a left part instead of a literal ampersand followed by
            // L.
            ++i;
            continue;
        }
        *current += c;
    }
    return parts;
}

// Writes the parts in a fixed order, each with its code, and leaves empty ones out. Centre text
// that had no code gains one: "Page &P" comes back as "&CPage &P".
QString joinFooter(const FooterParts &parts)
{
    QString text;
    if (!parts.left.isEmpty())
        text += QStringLiteral("&L") + parts.left;
    if (!parts.centre.isEmpty())
        text += QStringLiteral("&C") + parts.centre;
    if (!parts.right.isEmpty())
        text += QStringLiteral("&R") + parts.right;
    return text;
}

QString drawingXml(const std::vector<std::unique_ptr<GWorkbookPicture>> &pictures)
{
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\""
        " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" xmlns:r=\"%1\">").arg(kRelNs);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const GWorkbookPicture &p = *pictures[i];
        // Positions and sizes are in points and are converted here; negative values become 0, as a
        // size in a drawing may not be negative. 72 points give 914400.
        const qint64 x = qRound64(std::max(0.0, p.left()) * kEmuPerPoint);
        const qint64 y = qRound64(std::max(0.0, p.top()) * kEmuPerPoint);
        const qint64 cx = qRound64(std::max(0.0, p.width()) * kEmuPerPoint);
        const qint64 cy = qRound64(std::max(0.0, p.height()) * kEmuPerPoint);
        // Each picture is anchored to the first cell, with its position as the offset from there.
        // Picture i refers to its image as "rId" followed by i + 1; save writes the drawing's
        // relationships with the same numbering, and the two must change together.
        xml += QStringLiteral(
                   "<xdr:oneCellAnchor><xdr:from><xdr:col>0</xdr:col><xdr:colOff>%1</xdr:colOff>"
                   "<xdr:row>0</xdr:row><xdr:rowOff>%2</xdr:rowOff></xdr:from><xdr:ext cx=\"%3\" cy=\"%4\"/>"
                   "<xdr:pic><xdr:nvPicPr><xdr:cNvPr id=\"%5\" name=\"Picture %6\"/><xdr:cNvPicPr>"
                   "<a:picLocks noChangeAspect=\"1\"/></xdr:cNvPicPr></xdr:nvPicPr>"
                   "<xdr:blipFill><a:blip r:embed=\"rId%6\"/><a:stretch><a:fillRect/></a:stretch></xdr:blipFill>"
                   "<xdr:spPr><a:xfrm><a:off x=\"%1\" y=\"%2\"/><a:ext cx=\"%3\" cy=\"%4\"/></a:xfrm>"
                   "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></xdr:spPr></xdr:pic>"
                   "<xdr:clientData/></xdr:oneCellAnchor>")
                   .arg(x).arg(y).arg(cx).arg(cy).arg(i + 2).arg(i + 1);
    }
    return xml + QStringLiteral("</xdr:wsDr>");
}

} // namespace

// ---------------------------------------------------------------------------
// GWorkbookPicture

QByteArray GWorkbookPicture::png() const
{
    // The picture is stored at the pixel size it has on the sheet at 96 dots per inch: a width of
    // 36 points becomes 48 pixels. At least one pixel is kept in each direction, since an image
    // without pixels cannot be encoded.
    constexpr double kPixelsPerPoint = 96.0 / 72.0;
    const QSize placed(std::max(1, qRound(m_width * kPixelsPerPoint)), std::max(1, qRound(m_height * kPixelsPerPoint)));
    // Width and height are set independently of each other, so the aspect ratio is not enforced.
    // The scaled image is a separate one; m_image keeps the full resolution for a later size.
    QImage image = placed == m_image.size()
                       ? m_image
                       : m_image.scaled(placed, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // PNG stores dots per metre: 96 / 0.0254 rounds to 3780.
    image.setDotsPerMeterX(qRound(96 / 0.0254));
    image.setDotsPerMeterY(qRound(96 / 0.0254));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// ---------------------------------------------------------------------------
// GWorksheet

GWorksheet::GWorksheet(GWorkbook *book) : m_book(book) {}
// Defined here and not in the header because the owned GXmlNode is a complete type only in this
// file, and deleting it needs the full type.
GWorksheet::~GWorksheet() = default;

// Finds the row by its number, or with create inserts an empty one at its place. Without create a
// missing row gives null, though a missing sheetData element is still made.
GXmlNode *GWorksheet::rowNode(int row, bool create)
{
    GXmlNode *data = orderedChild(m_xml.get(), QStringLiteral("sheetData"), kSheetOrder);
    auto &rows = data->children;
    // The binary search depends on the rows standing in ascending order of "r"; inserting at the
    // position found keeps that order.
    auto at = std::lower_bound(rows.begin(), rows.end(), row, [](const auto &node, int r) {
        return node->attribute(QStringLiteral("r")).toInt() < r;
    });
    if (at != rows.end() && (*at)->attribute(QStringLiteral("r")).toInt() == row)
        return at->get();
    if (!create)
        return nullptr;
    auto node = std::make_unique<GXmlNode>();
    node->name = QStringLiteral("row");
    node->setAttribute(QStringLiteral("r"), QString::number(row));
    return rows.insert(at, std::move(node))->get();
}

// A col element covers the columns from min to max, both included. Style 0, the default cell
// format, is returned when no range holds the column or its range names no style.
int GWorksheet::columnStyle(int column) const
{
    if (const GXmlNode *cols = m_xml->child(QStringLiteral("cols")))
        for (const auto &col : cols->children)
            if (col->attribute(QStringLiteral("min")).toInt() <= column
                && column <= col->attribute(QStringLiteral("max")).toInt())
                return col->attribute(QStringLiteral("style")).toInt();
    return 0;
}

// Writes a number or a text into a cell, making the row and the cell when needed. Positions below
// 1 are ignored. A cell that exists keeps its style, as only its content and type are replaced.
void GWorksheet::setCellValue(int row, int column, const QVariant &value)
{
    if (row < 1 || column < 1)
        return;
    GXmlNode *rowXml = rowNode(row, true);
    const QString ref = cellRef(row, column);
    auto &cells = rowXml->children;
    // Cells are compared by column number and not by the text of their references, since "AA1"
    // sorts before "Z1" as text but stands after it in the row.
    auto at = cells.begin();
    while (at != cells.end() && parseRef((*at)->attribute(QStringLiteral("r"))).first < column)
        ++at;
    GXmlNode *cell = nullptr;
    if (at != cells.end() && (*at)->attribute(QStringLiteral("r")) == ref) {
        cell = at->get();
    } else {
        auto node = std::make_unique<GXmlNode>();
        node->name = QStringLiteral("c");
        node->setAttribute(QStringLiteral("r"), ref);
        // A new cell takes over the format that the empty place showed: that of the row when the
        // row is marked as having one of its own, else that of the column.
        const int style = rowXml->attribute(QStringLiteral("customFormat")) == QLatin1String("1")
                              ? rowXml->attribute(QStringLiteral("s")).toInt()
                              : columnStyle(column);
        if (style > 0)
            node->setAttribute(QStringLiteral("s"), QString::number(style));
        cell = cells.insert(at, std::move(node))->get();
    }
    // This also drops a formula the cell had, which would otherwise replace the new value at the
    // next calculation.
    cell->children.clear();
    cell->text.clear();
    const int type = value.typeId();
    // Other types go in as text, so a string "12" stays text and does not become a number. An
    // invalid variant gives an empty text.
    if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt || type == QMetaType::Double) {
        // Without "t" the value is read as a number. If the "s" of a shared string stayed, the
        // number would be taken as an index into the shared strings.
        cell->removeAttribute(QStringLiteral("t"));
        cell->append(QStringLiteral("v"))->text = value.toString();
    } else {
        // An inline text is never read as a formula, "=" or not.
        cell->setAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
        GXmlNode *t = cell->append(QStringLiteral("is"))->append(QStringLiteral("t"));
        // Keeps blanks at the start and end of the text, which readers may otherwise strip.
        t->setAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        t->text = xmlSafe(value.toString());
    }
}

// Moves every row from `from` on, its cells and the merged ranges that start
// there, by `by` rows.
void GWorksheet::shiftRows(int from, int by)
{
    // All rows from the given one on move by the same distance, so their order holds without
    // sorting. For a negative distance the caller must have removed the rows that would be landed
    // on, as deleteRow does.
    if (GXmlNode *data = m_xml->child(QStringLiteral("sheetData")))
        for (const auto &row : data->children) {
            const int r = row->attribute(QStringLiteral("r")).toInt();
            if (r < from)
                continue;
            row->setAttribute(QStringLiteral("r"), QString::number(r + by));
            // Each cell repeats the row number in its own reference, so it has to move along with
            // the row.
            for (const auto &cell : row->children)
                cell->setAttribute(QStringLiteral("r"), shiftRef(cell->attribute(QStringLiteral("r")), from, by));
        }
    if (GXmlNode *merges = m_xml->child(QStringLiteral("mergeCells")))
        for (const auto &merge : merges->children) {
            // The two ends move separately, so a range that spans the insertion grows: with a row
            // inserted at 3, "A2:C4" becomes "A2:C5", while "A5:B5" becomes "A6:B6".
            const QStringList ends = merge->attribute(QStringLiteral("ref")).split(QLatin1Char(':'));
            if (ends.size() == 2)
                merge->setAttribute(QStringLiteral("ref"),
                                    shiftRef(ends.at(0), from, by) + QLatin1Char(':') + shiftRef(ends.at(1), from, by));
        }
}

// The new row looks like the row that stood there: it takes over that row's attributes, such as
// its height, and the styles of its cells, but none of their values. Rows below 1 are ignored.
void GWorksheet::insertRow(int row)
{
    if (row < 1)
        return;
    // The shift comes first, to free the number for the new row; the former row is then found at
    // row + 1.
    shiftRows(row, 1);
    GXmlNode *inserted = rowNode(row, true);
    // When the sheet has no row below, there is nothing to copy and the new row stays empty.
    if (const GXmlNode *below = rowNode(row + 1, false)) {
        for (const auto &a : below->attributes)
            if (a.first != QLatin1String("r"))
                inserted->setAttribute(a.first, a.second);
        // The cells are copied in the order they stand in, so appending keeps them sorted by
        // column.
        for (const auto &cell : below->children) {
            GXmlNode *copy = inserted->append(QStringLiteral("c"));
            copy->setAttribute(QStringLiteral("r"),
                               cellRef(row, parseRef(cell->attribute(QStringLiteral("r"))).first));
            const QString style = cell->attribute(QStringLiteral("s"));
            if (!style.isEmpty())
                copy->setAttribute(QStringLiteral("s"), style);
        }
    }
}

void GWorksheet::deleteRow(int row)
{
    if (GXmlNode *data = m_xml->child(QStringLiteral("sheetData"))) {
        auto &rows = data->children;
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [&](const auto &r) { return r->attribute(QStringLiteral("r")).toInt() == row; }),
                   rows.end());
    }
    // A merged range that lies wholly in the deleted row goes with it. This has to happen before
    // the shift, while the references still carry the old numbers.
    if (GXmlNode *merges = m_xml->child(QStringLiteral("mergeCells"))) {
        auto &list = merges->children;
        list.erase(std::remove_if(list.begin(), list.end(), [&](const auto &m) {
                       const QStringList ends = m->attribute(QStringLiteral("ref")).split(QLatin1Char(':'));
                       return ends.size() == 2 && parseRef(ends.at(0)).second == row && parseRef(ends.at(1)).second == row;
                   }),
                   list.end());
        merges->setAttribute(QStringLiteral("count"), QString::number(list.size()));
        // The schema does not allow a mergeCells element without entries, so the last range takes
        // the element with it. The node is destroyed here and must not be used below.
        if (list.empty())
            m_xml->children.erase(std::find_if(m_xml->children.begin(), m_xml->children.end(),
                                               [&](const auto &c) { return c.get() == merges; }));
    }
    // Closes the gap; the row is already gone, so no two rows get the same number.
    shiftRows(row + 1, -1);
}

// Accepts only two plain references in capitals, such as "A1:C3"; "a1:c3", "$A$1:$C$3" and a lone
// "A1" return false and leave the sheet as it was. Only the form is checked, so the caller chooses
// a range that overlaps no other.
bool GWorksheet::merge(const QString &range)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Z]{1,3}[1-9][0-9]*:[A-Z]{1,3}[1-9][0-9]*$"));
    if (!pattern.match(range).hasMatch())
        return false;
    GXmlNode *merges = orderedChild(m_xml.get(), QStringLiteral("mergeCells"), kSheetOrder);
    merges->append(QStringLiteral("mergeCell"))->setAttribute(QStringLiteral("ref"), range);
    // The stored count has to match the number of entries after each change.
    merges->setAttribute(QStringLiteral("count"), QString::number(merges->children.size()));
    return true;
}

// Replaces only the left part of the footer for odd pages; its centre and right parts are split
// off and joined again unchanged. "R&D" is stored as "&LR&&D".
void GWorksheet::setLeftFooter(const QString &text)
{
    GXmlNode *headerFooter = orderedChild(m_xml.get(), QStringLiteral("headerFooter"), kSheetOrder);
    GXmlNode *footer = orderedChild(headerFooter, QStringLiteral("oddFooter"), kFooterOrder);
    FooterParts parts = splitFooter(footer->text);
    // A lone "&" would start a formatting code.
    parts.left = xmlSafe(text).replace(QLatin1Char('&'), QLatin1String("&&"));
    footer->text = joinFooter(parts);
}

// Places a picture file on the sheet, with all measures in points; a width or height of 0 or less
// takes the file's own. Returns null when the file cannot be read as an image. The sheet owns the
// picture, and the returned pointer is only borrowed.
GWorkbookPicture *GWorksheet::addPicture(const QString &file, double left, double top, double width, double height)
{
    const QImage image(file);
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        return nullptr;
    auto picture = std::make_unique<GWorkbookPicture>();
    picture->m_image = image;
    // The file's own resolution gives its size in points; 96 dots per inch
    // when it states none. Files store dots per metre: 72 dpi reads as
    // 72.009, so the resolution is taken in whole dots per inch.
    const double dpiX = image.dotsPerMeterX() > 0 ? std::max(1, qRound(image.dotsPerMeterX() * 0.0254)) : 96.0;
    const double dpiY = image.dotsPerMeterY() > 0 ? std::max(1, qRound(image.dotsPerMeterY() * 0.0254)) : 96.0;
    // An image 300 pixels wide at 150 dots per inch is 300 * 72 / 150 = 144 points wide.
    picture->m_fileWidth = image.width() * 72.0 / dpiX;
    picture->m_fileHeight = image.height() * 72.0 / dpiY;
    picture->m_width = width > 0 ? width : picture->m_fileWidth;
    picture->m_height = height > 0 ? height : picture->m_fileHeight;
    picture->m_left = left;
    picture->m_top = top;
    // The name ends in png whatever the format of the file, because the image is encoded as PNG
    // when the book is saved.
    picture->m_mediaPart = m_book->newPartName(QStringLiteral("xl/media/image%1.png"));
    m_book->m_parts.append({picture->m_mediaPart, QByteArray()});   // reserves the name

    // The first picture added makes the drawing part and ties it in: a relationship of the sheet,
    // the drawing element that names it by id, and an entry in the content types. Later pictures
    // share this part.
    if (m_drawingPart.isEmpty()) {
        m_drawingPart = m_book->newPartName(QStringLiteral("xl/drawings/drawing%1.xml"));
        m_book->m_parts.append({m_drawingPart, QByteArray()});
        GXmlNode *rels = m_book->relationships(m_part, true);
        const QString id = newRelId(rels);
        GXmlNode *rel = rels->append(QStringLiteral("Relationship"));
        rel->setAttribute(QStringLiteral("Id"), id);
        rel->setAttribute(QStringLiteral("Type"), kRelTypeBase + QStringLiteral("drawing"));
        rel->setAttribute(QStringLiteral("Target"),
                          relativeTarget(QFileInfo(m_part).path(), m_drawingPart));
        // The "r:id" attribute set next needs its prefix declared on the sheet's root, or the XML
        // could not be read with namespaces.
        if (m_xml->attribute(QStringLiteral("xmlns:r")).isEmpty())
            m_xml->setAttribute(QStringLiteral("xmlns:r"), kRelNs);
        orderedChild(m_xml.get(), QStringLiteral("drawing"), kSheetOrder)->setAttribute(QStringLiteral("r:id"), id);
        GXmlNode *over = m_book->contentTypes()->append(QStringLiteral("Override"));
        // Content types name a part with a leading slash, while m_parts holds the names without
        // it.
        over->setAttribute(QStringLiteral("PartName"), QLatin1Char('/') + m_drawingPart);
        over->setAttribute(QStringLiteral("ContentType"),
                           QStringLiteral("application/vnd.openxmlformats-officedocument.drawing+xml"));
    }
    // One default entry for the extension covers all PNG parts of the package, so it is added only
    // once. Extensions are compared without regard to case.
    GXmlNode *types = m_book->contentTypes();
    const bool hasPng = std::any_of(types->children.begin(), types->children.end(), [](const auto &t) {
        return t->name == QLatin1String("Default") && t->attribute(QStringLiteral("Extension")).toLower() == QLatin1String("png");
    });
    if (!hasPng) {
        GXmlNode *png = types->append(QStringLiteral("Default"));
        png->setAttribute(QStringLiteral("Extension"), QStringLiteral("png"));
        png->setAttribute(QStringLiteral("ContentType"), QStringLiteral("image/png"));
    }
    m_pictures.push_back(std::move(picture));
    return m_pictures.back().get();
}

// ---------------------------------------------------------------------------
// GWorkbook

GWorkbook::GWorkbook() = default;
GWorkbook::~GWorkbook() = default;

bool GWorkbook::open(const QString &path)
{
    // Everything of a book opened before is dropped, which also ends the life of sheets and
    // pictures handed out from it.
    m_parts.clear();
    m_types.reset();
    m_book.reset();
    m_rels.clear();
    m_sheets.clear();
    m_error.clear();
    zip_t *archive = openArchive(path, ZIP_RDONLY, &m_error);
    if (!archive)
        return false;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    bool ok = true;
    for (zip_int64_t i = 0; i < count && ok; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // The size is checked before memory of that size is allocated: an entry with no stated
        // size, or of more than 256 MiB unpacked, makes the whole open fail.
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)
            || stat.size > 256u * 1024 * 1024) {
            ok = false;
            break;
        }
        QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
        zip_file_t *entry = zip_fopen_index(archive, zip_uint64_t(i), 0);
        // Fewer bytes than the stated size count as damage, since the rest of the buffer would be
        // uninitialised.
        ok = entry && zip_fread(entry, data.data(), stat.size) == zip_int64_t(stat.size);
        if (entry)
            zip_fclose(entry);
        m_parts.append({QString::fromUtf8(stat.name), data});
    }
    // The archive is only read, so it is discarded and not closed with changes. Names and contents
    // have been copied out by now.
    zip_discard(archive);
    if (!ok) {
        m_error = QStringLiteral("damaged archive");
        return false;
    }

    auto partData = [this](const QString &name) {
        for (const auto &p : std::as_const(m_parts))
            if (p.first == name)
                return p.second;
        return QByteArray();
    };
    m_types = parseXml(partData(QStringLiteral("[Content_Types].xml")));
    // The usual place of the workbook, used unless the package's own relationships name another.
    // The type is compared by its ending, which the variants of the format share although their
    // namespaces differ.
    m_bookPart = QStringLiteral("xl/workbook.xml");
    if (GXmlNode *root = relationships(QString(), false))
        for (const auto &rel : root->children)
            if (rel->attribute(QStringLiteral("Type")).endsWith(QLatin1String("/officeDocument")))
                m_bookPart = resolveTarget(QString(), rel->attribute(QStringLiteral("Target")));
    m_book = parseXml(partData(m_bookPart));
    GXmlNode *bookRels = relationships(m_bookPart, false);
    GXmlNode *sheets = m_book ? m_book->child(QStringLiteral("sheets")) : nullptr;
    // Checked before any sheet is read: the loop below and later edits use these trees without
    // asking again.
    if (!m_types || !sheets || !bookRels) {
        m_error = QStringLiteral("no workbook");
        return false;
    }
    // The workbook lists the sheets in tab order but gives only an id for each; the part that
    // holds the sheet comes from the relationship with that id. An entry whose id matches none
    // gets no sheet object.
    for (const auto &entry : sheets->children) {
        const QString id = entry->attribute(QStringLiteral("r:id"));
        for (const auto &rel : bookRels->children) {
            if (rel->attribute(QStringLiteral("Id")) != id)
                continue;
            auto sheet = std::unique_ptr<GWorksheet>(new GWorksheet(this));
            sheet->m_name = entry->attribute(QStringLiteral("name"));
            sheet->m_part = resolveTarget(m_bookPart, rel->attribute(QStringLiteral("Target")));
            sheet->m_xml = parseXml(partData(sheet->m_part));
            if (!sheet->m_xml) {
                m_error = QStringLiteral("damaged sheet %1").arg(sheet->m_name);
                return false;
            }
            m_sheets.push_back(std::move(sheet));
        }
    }
    return true;
}

QStringList GWorkbook::sheetNames() const
{
    QStringList names;
    for (const auto &s : m_sheets)
        names << s->name();
    return names;
}

// The name must match exactly, including case; null when there is none. The book owns the sheet,
// so the pointer ends with deleteSheet or the next open.
GWorksheet *GWorkbook::sheet(const QString &name) const
{
    for (const auto &s : m_sheets)
        if (s->name() == name)
            return s.get();
    return nullptr;
}

// Takes the first free number from 1 up: with image1 and image2 present, the result is image3.
// Only names in m_parts count as taken, so the caller must add the name there before asking for
// another.
QString GWorkbook::newPartName(const QString &pattern) const
{
    for (int n = 1;; ++n) {
        const QString name = pattern.arg(n);
        if (std::none_of(m_parts.begin(), m_parts.end(), [&](const auto &p) { return p.first == name; }))
            return name;
    }
}

// The relationships of a part (the package's own for the empty name), parsed
// once; made empty when create is set and the part has none.
GXmlNode *GWorkbook::relationships(const QString &part, bool create)
{
    const QString rels = part.isEmpty() ? QStringLiteral("_rels/.rels") : relsPartOf(part);
    // A tree parsed earlier comes first, because it holds edits that the bytes in m_parts do not
    // have.
    for (const auto &r : m_rels)
        if (r.first == rels)
            return r.second.get();
    std::unique_ptr<GXmlNode> tree;
    for (const auto &p : std::as_const(m_parts))
        if (p.first == rels)
            tree = parseXml(p.second);
    if (!tree) {
        if (!create)
            return nullptr;
        tree = std::make_unique<GXmlNode>();
        tree->name = QStringLiteral("Relationships");
        tree->setAttribute(QStringLiteral("xmlns"), QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships"));
        // Enters the name with empty bytes; save fills in the content from the tree.
        m_parts.append({rels, QByteArray()});
    }
    m_rels.emplace_back(rels, std::move(tree));
    return m_rels.back().second.get();
}

// The part has to go from all three places. A relationship tree left in m_rels would be written
// back by save, and a content type entry left behind would name a part that is not there. Default
// entries have no part name and so never match.
void GWorkbook::removePart(const QString &part)
{
    m_parts.erase(std::remove_if(m_parts.begin(), m_parts.end(), [&](const auto &p) { return p.first == part; }),
                  m_parts.end());
    m_rels.erase(std::remove_if(m_rels.begin(), m_rels.end(), [&](const auto &r) { return r.first == part; }),
                 m_rels.end());
    auto &types = m_types->children;
    types.erase(std::remove_if(types.begin(), types.end(), [&](const auto &t) {
                    return t->attribute(QStringLiteral("PartName")) == QLatin1Char('/') + part;
                }),
                types.end());
}

// Removes the sheet with its entry in the workbook, its relationship and its parts. A pointer that
// belongs to no sheet of this book is ignored; after a removal the caller's pointer is no longer
// valid.
void GWorkbook::deleteSheet(GWorksheet *sheet)
{
    auto found = std::find_if(m_sheets.begin(), m_sheets.end(), [&](const auto &s) { return s.get() == sheet; });
    if (found == m_sheets.end())
        return;
    // The position is needed further down, where defined names refer to the sheet by it, counted
    // from 0.
    const int index = int(found - m_sheets.begin());

    GXmlNode *sheets = m_book->child(QStringLiteral("sheets"));
    QString id;
    for (auto it = sheets->children.begin(); it != sheets->children.end(); ++it)
        if ((*it)->attribute(QStringLiteral("name")) == sheet->name()) {
            id = (*it)->attribute(QStringLiteral("r:id"));
            sheets->children.erase(it);
            break;
        }
    GXmlNode *bookRels = relationships(m_bookPart, false);
    auto &rels = bookRels->children;
    rels.erase(std::remove_if(rels.begin(), rels.end(),
                              [&](const auto &r) { return r->attribute(QStringLiteral("Id")) == id; }),
               rels.end());

    // Names and views that count sheets by position.
    if (GXmlNode *names = m_book->child(QStringLiteral("definedNames"))) {
        auto &list = names->children;
        list.erase(std::remove_if(list.begin(), list.end(), [&](const auto &n) {
                       return n->attribute(QStringLiteral("localSheetId")) == QString::number(index);
                   }),
                   list.end());
        // Names local to a later sheet follow it one place down: with sheet 1 deleted, a
        // localSheetId of 2 becomes 1. Names without the attribute belong to the whole book and
        // stay.
        for (const auto &n : list) {
            const QString local = n->attribute(QStringLiteral("localSheetId"));
            if (!local.isEmpty() && local.toInt() > index)
                n->setAttribute(QStringLiteral("localSheetId"), QString::number(local.toInt() - 1));
        }
    }
    // The sheet is still in m_sheets here, so size() - 1 is the number that will remain. An index
    // at or past it would point behind the last tab and falls back to the first.
    if (GXmlNode *views = m_book->child(QStringLiteral("bookViews")))
        for (const auto &view : views->children)
            for (const QString &key : {QStringLiteral("activeTab"), QStringLiteral("firstSheet")})
                if (view->attribute(key).toInt() >= int(m_sheets.size()) - 1)
                    view->setAttribute(key, QStringLiteral("0"));

    for (const auto &picture : sheet->m_pictures)
        removePart(picture->m_mediaPart);
    if (!sheet->m_drawingPart.isEmpty()) {
        removePart(sheet->m_drawingPart);
        removePart(relsPartOf(sheet->m_drawingPart));
    }
    removePart(relsPartOf(sheet->m_part));
    removePart(sheet->m_part);
    // Last, because this destroys the sheet whose name, pictures and part names were used above.
    m_sheets.erase(found);
}

bool GWorkbook::save(const QString &path)
{
    // Works on a copy, so the names and bytes in m_parts stay as they are and the book can be
    // edited further and saved again.
    QList<QPair<QString, QByteArray>> parts = m_parts;
    // Replaces the content of a known part at its place, so the entries keep the order of the
    // archive that was opened; unknown names are added at the end.
    auto put = [&parts](const QString &name, const QByteArray &data) {
        for (auto &p : parts)
            if (p.first == name) {
                p.second = data;
                return;
            }
        parts.append({name, data});
    };
    put(QStringLiteral("[Content_Types].xml"), serialise(*m_types));
    put(m_bookPart, serialise(*m_book));
    for (const auto &r : m_rels)
        put(r.first, serialise(*r.second));
    for (const auto &sheet : m_sheets) {
        // The used range, as readers size the sheet by it.
        int maxRow = 0, maxColumn = 0;
        // Counts from A1 to the furthest row and column in use: with row 12 and column 28 as the
        // largest, "A1:AB12". The rows are all visited because one without cells still counts. A
        // sheet without the element is not given one.
        if (const GXmlNode *data = sheet->m_xml->child(QStringLiteral("sheetData")))
            for (const auto &row : data->children) {
                maxRow = std::max(maxRow, row->attribute(QStringLiteral("r")).toInt());
                for (const auto &cell : row->children)
                    maxColumn = std::max(maxColumn, parseRef(cell->attribute(QStringLiteral("r"))).first);
            }
        if (GXmlNode *dimension = sheet->m_xml->child(QStringLiteral("dimension")))
            dimension->setAttribute(QStringLiteral("ref"), maxRow > 0 && maxColumn > 0
                                                               ? QStringLiteral("A1:") + cellRef(maxRow, maxColumn)
                                                               : QStringLiteral("A1"));
        put(sheet->m_part, serialise(*sheet->m_xml));
        // Only sheets that got pictures through addPicture have a drawing to generate.
        if (sheet->m_drawingPart.isEmpty())
            continue;
        put(sheet->m_drawingPart, drawingXml(sheet->m_pictures).toUtf8());
        QString rels = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                                      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">");
        const QString drawingDir = QFileInfo(sheet->m_drawingPart).path();
        // The ids run from 1 in the order of the pictures, as the drawing expects them.
        for (size_t i = 0; i < sheet->m_pictures.size(); ++i) {
            const GWorkbookPicture &p = *sheet->m_pictures[i];
            put(p.m_mediaPart, p.png());
            rels += QStringLiteral("<Relationship Id=\"rId%1\" Type=\"%2image\" Target=\"%3\"/>")
                        .arg(i + 1).arg(kRelTypeBase, relativeTarget(drawingDir, p.m_mediaPart));
        }
        put(relsPartOf(sheet->m_drawingPart), (rels + QStringLiteral("</Relationships>")).toUtf8());
    }

    // libzip writes a temporary file beside the target and renames it over
    // the target only when the archive is complete.
    zip_t *archive = openArchive(path, ZIP_CREATE | ZIP_TRUNCATE, &m_error);
    if (!archive)
        return false;
    for (const auto &p : std::as_const(parts)) {
        // The source only points at the bytes; libzip reads them during zip_close. So parts must
        // stay alive and unchanged until then, and the 0 leaves the memory to it.
        zip_source_t *source = zip_source_buffer(archive, p.second.constData(), zip_uint64_t(p.second.size()), 0);
        const zip_int64_t index = source ? zip_file_add(archive, p.first.toUtf8().constData(), source,
                                                        ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE)
                                         : -1;
        // A source passes to the archive only when adding succeeds; otherwise it is freed here.
        // The message is copied before the discard, as it belongs to the archive.
        if (index < 0) {
            if (source)
                zip_source_free(source);
            m_error = QString::fromLocal8Bit(zip_strerror(archive));
            zip_discard(archive);
            return false;
        }
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
    }
    // The actual writing happens here, so errors such as a full disk show up only now. A failed
    // close leaves the archive open, and it still has to be discarded.
    if (zip_close(archive) != 0) {
        m_error = QString::fromLocal8Bit(zip_strerror(archive));
        zip_discard(archive);
        return false;
    }
    return true;
}
