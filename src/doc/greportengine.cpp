#include "greportengine.h"

#include "gfilenames.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextStream>
#include <QSaveFile>
#include <QUrl>

#include <memory>

namespace {

// A page of markup that loads its pictures only from the installation. The
// pages of one run share their pictures, so that a PDF holds each only once.
class ReportDocument : public QTextDocument
{
public:
    explicit ReportDocument(QHash<QString, QImage> *pictures) : m_pictures(pictures) {}

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type != QTextDocument::ImageResource)
            return QVariant();
        const QString path = GReportEngine::confinedFile(name.isLocalFile() ? name.toLocalFile() : name.toString());
        if (path.isEmpty())
            return QVariant();
        auto it = m_pictures->find(path);
        if (it == m_pictures->end())
            it = m_pictures->insert(path, QImage(path));
        return it->isNull() ? QVariant() : QVariant(*it);
    }

private:
    QHash<QString, QImage> *m_pictures;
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

} // namespace

GReportEngine::GReportEngine(QObject *parent) : QObject(parent) {}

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
        m_error = QStringLiteral("The data file %1 cannot be read: %2").arg(file, data.errorString());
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
    printer->setDocName(m_definition.name);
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
            QFont font(QStringLiteral("Arial"));
            font.setPointSizeF(element.size);
            font.setBold(element.bold);
            font.setItalic(element.italic);
            painter.setFont(font);
            painter.setPen(Qt::black);
            const QString text = substitute(element.text, page, pages);
            painter.drawText(rect, int(element.align | Qt::AlignVCenter | Qt::TextWordWrap), text);
            break;
        }
        case GReportElement::Image: {
            const QImage image(confinedFile(m_parameters.value(element.text)));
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
            painter.drawImage(target, image);
            break;
        }
        }
    }
}

void GReportEngine::print(QPrinter *printer)
{
    // Printing to a PDF file writes beside it and replaces it only when the
    // whole document was written, so that a failed run keeps an earlier file.
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
        if (!writePdf(printer->outputFileName(), printer->resolution())) {
            QMessageBox box(QMessageBox::Critical, tr("Error"), errorText(), QMessageBox::Ok,
                            qobject_cast<QWidget *>(parent()));
            box.setTextFormat(Qt::PlainText);
            box.exec();
        }
        return;
    }
    setupPrinter(printer);
    paint(printer, printer->resolution());
}

void GReportEngine::paint(QPagedPaintDevice *device, int resolution)
{
    const int width = printableWidth();
    const int height = printableHeight();

    // Lay out every page first: the footer names the number of sheets.
    QHash<QString, QImage> pictures;
    std::vector<std::unique_ptr<ReportDocument>> documents;
    int sheets = 0;
    for (const QString &markup : std::as_const(m_pages)) {
        auto document = std::make_unique<ReportDocument>(&pictures);
        document->documentLayout()->setPaintDevice(layoutDevice());
        document->setDocumentMargin(0);
        document->setHtml(markup);
        document->setPageSize(QSizeF(width, height));
        sheets += qMax(1, document->pageCount());
        documents.push_back(std::move(document));
    }
    Q_EMIT processTotal(sheets);

    QPainter painter;
    if (!painter.begin(device)) {
        m_error = QStringLiteral("The printer cannot be opened");
        return;
    }
    const double dotsPerMm = resolution / 25.4;
    const double scale = double(resolution) / kResolution;
    const QSizeF pageMm = m_definition.pageSizeMm();
    int sheet = 0;
    for (const auto &document : documents) {
        const int parts = qMax(1, document->pageCount());
        for (int part = 0; part < parts; ++part) {
            if (sheet > 0)
                device->newPage();
            ++sheet;
            painter.save();
            painter.translate(m_definition.left * dotsPerMm, m_definition.top * dotsPerMm);
            painter.scale(scale, scale);
            painter.translate(0, -part * height);
            const QRectF clip(0, part * height, width, height);
            painter.setClipRect(clip);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = clip;
            document->documentLayout()->draw(&painter, context);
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
        writer.setTitle(m_definition.name);
        paint(&writer, resolution);
    }
    QSaveFile file(path);
    if (!hasError() && file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeAll(file, document.data()) && file.commit())
        return true;
    const QString cause = hasError() ? m_error : writeFailureCause(path, file.errorString());
    m_error = tr("The PDF file %1 could not be written (%2). An earlier file of that name is kept.")
                      .arg(shownPath(path), cause);
    return false;
}

void GReportEngine::runReportToPreview(QWidget *parent)
{
    auto *printer = new QPrinter(QPrinter::HighResolution);
    setupPrinter(printer);
    auto *preview = new QPrintPreviewDialog(printer, parent);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(m_definition.name);
    setParent(preview);
    connect(preview, &QPrintPreviewDialog::paintRequested, this, &GReportEngine::print);
    connect(preview, &QObject::destroyed, preview, [printer] { delete printer; });
    preview->resize(900, 800);
    preview->show();
}
