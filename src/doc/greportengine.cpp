#include "greportengine.h"

#include "gfilenames.h"
#include "gmessagebox.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextStream>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

namespace {

// A page of markup that loads its pictures only from the installation,
// through the engine, which reads each file once per report.
class ReportDocument : public QTextDocument
{
public:
    explicit ReportDocument(std::function<QPixmap(const QString &)> picture) : m_picture(std::move(picture)) {}

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type != QTextDocument::ImageResource)
            return QVariant();
        const QPixmap pixmap = m_picture(name.isLocalFile() ? name.toLocalFile() : name.toString());
        // The same pixmap every time: the PDF writer keeps one copy of it.
        return pixmap.isNull() ? QVariant() : QVariant(pixmap);
    }

private:
    std::function<QPixmap(const QString &)> m_picture;
};

// Lays out text as on a device of kResolution dots per inch.
QPaintDevice *layoutDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(GReportEngine::kResolution / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return &device;
}

int toPixels(double millimetres)
{
    return qRound(millimetres * GReportEngine::kResolution / 25.4);
}

// Room between a cell's side borders and its text: right-to-left text,
// aligned to the right border, keeps its first letter clear of it. Above and
// below the text one pixel.
constexpr double kPaddingAbove = 1.0;
constexpr double kPaddingBelow = 1.0;
const QString kCellStyle =
    QStringLiteral("td { padding-left: 3px; padding-right: 3px; padding-top: %1px; padding-bottom: %2px }")
        .arg(kPaddingAbove)
        .arg(kPaddingBelow);
// A page is drawn at no less than this factor: one whose words, kept whole,
// would need less breaks its longest words instead, and one taller than a
// sheet by more goes on over more sheets.
constexpr double kLeastScale = 0.75;

// A place where a sheet may end: the content up to `end` stays on it, the
// next sheet goes on from `next`. Between two rows of a table the next sheet
// first repeats that table's head.
struct SheetBreak
{
    double end = 0.0;
    double next = 0.0;
    const QTextTable *table = nullptr;
};

struct RowSpan
{
    double top = 0.0;      // top of the row's first lines
    double bottom = 0.0;   // bottom of the row's last lines
};

// The extent of each row's text, cells that span rows counted on their last.
QList<RowSpan> rowSpans(const QTextTable *table, QAbstractTextDocumentLayout *layout)
{
    QList<RowSpan> rows(table->rows(), RowSpan{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()});
    for (int r = 0; r < table->rows(); ++r) {
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (!cell.isValid() || cell.row() != r || cell.column() != c)
                continue;
            const QRectF first = layout->blockBoundingRect(cell.firstCursorPosition().block());
            const QRectF last = layout->blockBoundingRect(cell.lastCursorPosition().block());
            rows[r].top = qMin(rows[r].top, first.top());
            const int lastRow = r + cell.rowSpan() - 1;
            rows[lastRow].bottom = qMax(rows[lastRow].bottom, last.bottom());
        }
    }
    // A row where no cell begins or none ends lies within its neighbours.
    for (int r = 0; r < rows.size(); ++r) {
        if (rows[r].top == std::numeric_limits<double>::max())
            rows[r].top = r > 0 ? rows[r - 1].bottom : 0.0;
        rows[r].bottom = qMax(rows[r].bottom, rows[r].top);
    }
    return rows;
}

// The middle of the border between two rows, past the padding around their
// text: a sheet that ends there shows nothing of the next row's background.
double borderBetween(const RowSpan &above, const RowSpan &below)
{
    return (above.bottom + kPaddingBelow + below.top - kPaddingAbove) / 2;
}

// Whether a cell spans from above row r into it, so that no sheet may end
// between row r - 1 and row r.
bool spansInto(const QTextTable *table, int r)
{
    for (int c = 0; c < table->columns(); ++c) {
        const QTextTableCell cell = table->cellAt(r, c);
        if (cell.isValid() && cell.row() < r)
            return true;
    }
    return false;
}

} // namespace

// One page of the data file laid out for printing.
struct GReportEngine::LaidPage
{
    struct Sheet
    {
        double top = 0.0;
        double bottom = 0.0;
        const QTextTable *head = nullptr;   // the table whose head is repeated above
    };

    std::unique_ptr<ReportDocument> document;
    double width = 0.0;   // in the document's pixels
    double scale = 1.0;   // report pixels per document pixel
    QList<Sheet> sheets;

    // The head rows of a table: from its top to the middle of the border
    // below its last head row.
    QPair<double, double> headOf(const QTextTable *table) const
    {
        QAbstractTextDocumentLayout *layout = document->documentLayout();
        const int count = table->format().headerRowCount();
        const QList<RowSpan> rows = rowSpans(table, layout);
        const double top = qMin(layout->frameBoundingRect(const_cast<QTextTable *>(table)).top(),
                                rows.value(0).top - kPaddingAbove - table->format().border());
        const double bottom = borderBetween(rows.value(count - 1), rows.value(count));
        return {top, bottom};
    }
};

GReportEngine::GReportEngine(QObject *parent) : QObject(parent)
{
    // The pages ask for Arial. Where it is not installed, the metric-compatible
    // Liberation Sans stands in for it, and DejaVu Sans for the Persian
    // letters it lacks: fonts named here (both installed with the program),
    // not whatever the machine's font configuration offers in their place, so
    // that a page lays out to the same widths on every machine.
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("Arial"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        return true;
    }();
    Q_UNUSED(substituted);
}

namespace {

bool hasPersianLetters(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Arabic; });
}

// The family and face of italic text with Persian letters: the upright face
// of DejaVu Sans, which the font engine slants. Asked for by the italic
// style, a machine with DejaVu Sans Oblique (without Persian letters) would
// set the letters in another of its fonts.
const QString kPersianItalicFamily = QStringLiteral("DejaVu Sans");

QString persianItalicFace(bool bold)
{
    return bold ? QStringLiteral("Bold") : QStringLiteral("Book");
}

// Names the family of every italic fragment with Persian letters.
void namePersianItalic(QTextDocument *document)
{
    QList<QPair<QTextCursor, QTextCharFormat>> changes;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (!format.fontItalic() || !hasPersianLetters(fragment.text()))
                continue;
            QTextCursor cursor(document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            format.setFontFamilies(QStringList{kPersianItalicFamily});
            format.setFontStyleName(persianItalicFace(format.fontWeight() >= QFont::DemiBold));
            changes.append({cursor, format});
        }
    }
    for (auto &change : changes)
        change.first.setCharFormat(change.second);
}

} // namespace

QFont GReportEngine::font(double points, bool bold, bool italic, const QString &text)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    if (italic && hasPersianLetters(text)) {
        font.setFamilies(QStringList{kPersianItalicFamily});
        font.setStyleName(persianItalicFace(bold));
    }
    return font;
}

// The names of the shipped report definitions, for the translations.
[[maybe_unused]] const char *const kShippedReportNames[] = {
    QT_TRANSLATE_NOOP("GReportDefinition", "Software Documentation"),
};

QString GReportEngine::title() const
{
    return QCoreApplication::translate("GReportDefinition", m_definition.name.toUtf8().constData());
}

QString GReportEngine::confinedFile(const QString &path)
{
    if (path.isEmpty())
        return QString();
    const QDir work = QDir::current();
    const QString root = QDir::cleanPath(work.absolutePath());
    const QString absolute = QDir::cleanPath(work.absoluteFilePath(path));
    if (!absolute.startsWith(root + QLatin1Char('/')))
        return QString();
    // A link inside the folder may still point out of it.
    const QString canonical = QFileInfo(absolute).canonicalFilePath();
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    if (canonical.isEmpty() || !canonical.startsWith(canonicalRoot + QLatin1Char('/')))
        return QString();
    return canonical;
}

bool GReportEngine::setDefinitionFile(const QString &path)
{
    m_error.clear();
    QString error;
    if (!m_definition.load(path, &error)) {
        m_error = error;
        return false;
    }
    return true;
}

void GReportEngine::addParameter(const QString &name, const QString &value)
{
    m_parameters.insert(name, value);
}

int GReportEngine::printableWidth() const
{
    return toPixels(m_definition.printableSizeMm().width());
}

int GReportEngine::printableHeight() const
{
    return toPixels(m_definition.printableSizeMm().height());
}

bool GReportEngine::loadData(const QString &path)
{
    m_pages.clear();
    const QString file = path.isEmpty() ? m_definition.dataFile : path;
    QFile data(file);
    if (!data.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_error = tr("The data file %1 cannot be read: %2").arg(shownPath(file), data.errorString());
        return false;
    }
    QTextStream in(&data);
    in.setEncoding(QStringConverter::Utf8);
    QString page;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line == QLatin1String("<break>")) {
            m_pages << page;
            page.clear();
        } else {
            page += line + QLatin1Char('\n');
        }
    }
    if (!page.trimmed().isEmpty())
        m_pages << page;
    return true;
}

void GReportEngine::setupPrinter(QPrinter *printer) const
{
    printer->setFullPage(true);
    printer->setPageLayout(QPageLayout(m_definition.pageSize, m_definition.orientation, QMarginsF()));
    printer->setDocName(title());
}

QString GReportEngine::substitute(QString text, int page, int pages) const
{
    for (auto it = m_parameters.cbegin(); it != m_parameters.cend(); ++it)
        text.replace(QStringLiteral("$P{%1}").arg(it.key()), it.value());
    text.replace(QLatin1String("$PAGES"), QString::number(pages));
    text.replace(QLatin1String("$PAGE"), QString::number(page));
    return text.simplified();
}

void GReportEngine::drawBand(QPainter &painter, const GReportBand &band, const QPointF &originMm, double dotsPerMm,
                             int page, int pages) const
{
    const double width = m_definition.printableSizeMm().width();
    for (const GReportElement &element : band.elements) {
        const QRectF mm(originMm + element.rect.topLeft(), element.rect.size());
        const QRectF rect(mm.x() * dotsPerMm, mm.y() * dotsPerMm, mm.width() * dotsPerMm, mm.height() * dotsPerMm);
        switch (element.kind) {
        case GReportElement::Line: {
            painter.save();
            painter.setPen(QPen(Qt::darkGray, 0.3 * dotsPerMm));
            painter.drawLine(QPointF(originMm.x() * dotsPerMm, rect.y()), QPointF((originMm.x() + width) * dotsPerMm, rect.y()));
            painter.restore();
            break;
        }
        case GReportElement::Text: {
            const QString text = substitute(element.text, page, pages);
            painter.setFont(font(element.size, element.bold, element.italic, text));
            painter.setPen(Qt::black);
            painter.drawText(rect, int(element.align | Qt::AlignVCenter | Qt::TextWordWrap), text);
            break;
        }
        case GReportElement::Image: {
            const QPixmap image = picture(m_parameters.value(element.text));
            if (image.isNull())
                break;
            QSizeF size = image.size();
            size.scale(rect.size(), Qt::KeepAspectRatio);
            QRectF target(rect.topLeft(), size);
            if (element.align & Qt::AlignRight)
                target.moveRight(rect.right());
            else if (element.align & Qt::AlignHCenter)
                target.moveLeft(rect.center().x() - size.width() / 2);
            target.moveTop(rect.center().y() - size.height() / 2);
            painter.drawPixmap(target, image, QRectF(image.rect()));
            break;
        }
        }
    }
}

QPixmap GReportEngine::picture(const QString &path) const
{
    auto it = m_pictures.find(path);
    if (it == m_pictures.end()) {
        const QString file = confinedFile(path);
        it = m_pictures.insert(path, file.isEmpty() ? QPixmap() : QPixmap(file));
    }
    return *it;
}

GReportEngine::LaidPage GReportEngine::layOutPage(const QString &markup) const
{
    const double printable = printableWidth();
    LaidPage page;
    for (const QTextOption::WrapMode wrap : {QTextOption::WordWrap, QTextOption::WrapAtWordBoundaryOrAnywhere}) {
        page.document = std::make_unique<ReportDocument>([this](const QString &path) { return picture(path); });
        QTextDocument *document = page.document.get();
        document->documentLayout()->setPaintDevice(layoutDevice());
        document->setDocumentMargin(0);
        QTextOption option = document->defaultTextOption();
        option.setWrapMode(wrap);
        document->setDefaultTextOption(option);
        document->setDefaultStyleSheet(kCellStyle);
        document->setDefaultFont(font(kTextPoints));
        document->setTextWidth(printable);
        document->setHtml(markup);
        namePersianItalic(document);
        // Cells that cannot be narrower widen the page: lay it out wider
        // until it holds its content, to be drawn smaller.
        page.width = printable;
        for (int round = 0; round < 8; ++round) {
            document->setTextWidth(page.width);
            const double needed = document->size().width();
            // A border may lie on the edge: the sheet's clip keeps it.
            if (needed <= page.width + 1.5)
                break;
            page.width = needed;
        }
        page.scale = printable / page.width;
        if (page.scale >= kLeastScale)
            break;
    }

    // A page somewhat taller than a sheet is drawn smaller to fit on one,
    // laid out wider by as much so that it still spans the printable width;
    // a longer one goes on over more sheets.
    QTextDocument *document = page.document.get();
    const double printableHigh = printableHeight();
    auto fits = [&](double scale) {
        document->setTextWidth(printable / scale);
        return document->size().height() * scale <= printableHigh + 0.5;
    };
    if (!fits(page.scale)) {
        if (fits(kLeastScale)) {
            // The largest factor at which it fits.
            double low = kLeastScale;
            double high = page.scale;
            for (int round = 0; round < 8; ++round) {
                const double middle = (low + high) / 2;
                (fits(middle) ? low : high) = middle;
            }
            page.scale = low;
        }
        page.width = printable / page.scale;
        document->setTextWidth(page.width);
    }

    // The places where a sheet may end, top to bottom.
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    QList<SheetBreak> breaks;
    for (QTextFrame::iterator it = document->rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *frame = it.currentFrame()) {
            const auto *table = qobject_cast<const QTextTable *>(frame);
            if (!table) {
                const double bottom = layout->frameBoundingRect(frame).bottom();
                breaks << SheetBreak{bottom, bottom};
                continue;
            }
            const QList<RowSpan> rows = rowSpans(table, layout);
            const int head = table->format().headerRowCount();
            for (int r = qMax(1, head + 1); r < rows.size(); ++r) {
                if (spansInto(table, r))
                    continue;
                const double border = borderBetween(rows[r - 1], rows[r]);
                breaks << SheetBreak{border, border, head > 0 ? table : nullptr};
            }
            const double bottom = layout->frameBoundingRect(frame).bottom();
            breaks << SheetBreak{bottom, bottom};
        } else {
            const QTextBlock block = it.currentBlock();
            const QRectF rect = layout->blockBoundingRect(block);
            const QTextLayout *lines = block.layout();
            for (int l = 0; lines && l < lines->lineCount(); ++l) {
                const double y = rect.top() + lines->lineAt(l).rect().bottom();
                breaks << SheetBreak{y, y};
            }
        }
    }

    // Fill each sheet up to the last place where it may end.
    const double total = document->size().height();
    const double sheetHeight = printableHigh / page.scale;
    double top = 0.0;
    const QTextTable *head = nullptr;
    while (true) {
        double headHeight = 0.0;
        if (head) {
            const auto rows = page.headOf(head);
            headHeight = rows.second - rows.first;
        }
        const double room = sheetHeight - headHeight;
        if (total - top <= room + 0.5) {
            page.sheets << LaidPage::Sheet{top, total, head};
            break;
        }
        // Without such a place (a row taller than a sheet) the sheet is cut
        // where it is full.
        SheetBreak chosen{top + room, top + room};
        bool found = false;
        for (const SheetBreak &b : std::as_const(breaks)) {
            if (b.end <= top + room + 0.5 && b.next > top + 0.5 && (!found || b.end > chosen.end)) {
                chosen = b;
                found = true;
            }
        }
        page.sheets << LaidPage::Sheet{top, chosen.end, head};
        top = chosen.next;
        head = chosen.table;
    }
    return page;
}

std::vector<GReportEngine::LaidPage> GReportEngine::layOutPages() const
{
    std::vector<LaidPage> pages;
    pages.reserve(m_pages.size());
    for (const QString &markup : m_pages)
        pages.push_back(layOutPage(markup));
    return pages;
}

QList<GReportEngine::PageFit> GReportEngine::pageFits() const
{
    QList<PageFit> fits;
    for (const LaidPage &page : layOutPages())
        fits << PageFit{int(page.sheets.size()), page.scale};
    return fits;
}

void GReportEngine::print(QPrinter *printer)
{
    // Printing to a PDF file writes beside it and replaces it only when the
    // whole document was written, so that a failed run keeps an earlier file.
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
        if (!writePdf(printer->outputFileName(), printer->resolution())) {
            GMessageBox box(GMessageBox::Critical, tr("Error"), errorText(), GMessageBox::Ok,
                            qobject_cast<QWidget *>(parent()));
            box.exec();
        }
        return;
    }
    setupPrinter(printer);
    paint(printer, printer->resolution());
}

void GReportEngine::paint(QPagedPaintDevice *device, int resolution)
{
    // Lay out every page first: the footer names the number of sheets.
    const std::vector<LaidPage> pages = layOutPages();
    int sheets = 0;
    for (const LaidPage &page : pages)
        sheets += int(page.sheets.size());
    Q_EMIT processTotal(sheets);

    QPainter painter;
    if (!painter.begin(device)) {
        m_error = tr("The printer cannot be opened");
        Q_EMIT onProcess(sheets);   // the run is over all the same
        return;
    }
    const double dotsPerMm = resolution / 25.4;
    const double scale = double(resolution) / kResolution;
    const QSizeF pageMm = m_definition.pageSizeMm();
    int sheet = 0;
    for (const LaidPage &page : pages) {
        QAbstractTextDocumentLayout *layout = page.document->documentLayout();
        // Draws the part of the page from top to bottom at height y of the sheet.
        auto drawPart = [&](double top, double bottom, double y) {
            painter.save();
            painter.translate(0, y - top);
            // The borders on the page's edges stay whole.
            const QRectF clip(-2, top, page.width + 4, bottom - top);
            painter.setClipRect(clip);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = clip;
            layout->draw(&painter, context);
            painter.restore();
        };
        for (const LaidPage::Sheet &part : page.sheets) {
            if (sheet > 0)
                device->newPage();
            ++sheet;
            painter.save();
            painter.translate(m_definition.left * dotsPerMm, m_definition.top * dotsPerMm);
            painter.scale(scale * page.scale, scale * page.scale);
            double y = 0.0;
            if (part.head) {
                const auto head = page.headOf(part.head);
                drawPart(head.first, head.second, 0.0);
                y = head.second - head.first;
            }
            drawPart(part.top, part.bottom, y);
            painter.restore();
            drawBand(painter, m_definition.header,
                     QPointF(m_definition.left, m_definition.top - m_definition.header.height), dotsPerMm, sheet, sheets);
            drawBand(painter, m_definition.footer, QPointF(m_definition.left, pageMm.height() - m_definition.bottom),
                     dotsPerMm, sheet, sheets);
            Q_EMIT onProcess(sheet);
        }
    }
    painter.end();
}

bool GReportEngine::writePdf(const QString &path, int resolution)
{
    m_error.clear();
    // The PDF writer takes a short write for a whole one: the document is
    // made in memory and written out with a check of every byte.
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&document);
        writer.setResolution(resolution);
        writer.setPageLayout(QPageLayout(m_definition.pageSize, m_definition.orientation, QMarginsF()));
        writer.setTitle(title());
        paint(&writer, resolution);
    }
    // What a failed write leaves: the earlier file, if there was one.
    const bool earlier = QFileInfo(path).isFile();
    QSaveFile file(path);
    if (!hasError() && file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeAll(file, document.data()) && file.commit())
        return true;
    const QString cause = hasError() ? m_error : writeFailureCause(path, file.errorString());
    m_error = earlier ? tr("The PDF file %1 could not be written (%2). An earlier file of that name is kept.")
                                .arg(shownPath(path), cause)
                      : tr("The PDF file %1 could not be written (%2).").arg(shownPath(path), cause);
    return false;
}

void GReportEngine::runReportToPreview(QWidget *parent)
{
    auto *printer = new QPrinter(QPrinter::HighResolution);
    setupPrinter(printer);
    auto *preview = new QPrintPreviewDialog(printer, parent);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(title());
    setParent(preview);
    connect(preview, &QPrintPreviewDialog::paintRequested, this, &GReportEngine::print);
    connect(preview, &QObject::destroyed, preview, [printer] { delete printer; });
    preview->resize(900, 800);
    preview->show();
}
