/*
 * Fills a workbook template with the documentation of a project and saves it as an .xlsx file.
 * exportExcel gathers the diagram data, opens a temporary copy of the template, gathers the
 * settings, and then fills the title sheet, the four point lists and the protocol sheet before
 * saving. One SheetSteps object passes through the sheet functions; the title sheet must come
 * first, because it measures the logo size that the later sheets reuse. Progress goes out as stage
 * and percent along the way. The result is a text: the base name on success, otherwise one of the
 * failure constants.
 */
#include "gexcelexport.h"

#include "gdocumentation.h"
#include "gworkbook.h"

#include "csprojectrecord.h"
#include "gcolumnroles.h"
#include "gdiagramservices.h"
#include "gfilenames.h"

#include <QDir>
#include <QFile>

namespace GExcelExport {

namespace {

// The callback is optional, and calling an empty std::function would throw, so progress is sent
// through this check.
void report(const GDocumentation::Progress &progress, int stage, int percent)
{
    if (progress)
        progress(stage, percent);
}

// The item progress rule: after item i of n, start + span * i / n.
int itemPercent(int start, int span, int i, int n)
{
    // Multiplies before it divides, since i / n alone would be 0 in whole numbers. With start 10,
    // span 90 and n 4, the items give 10, 32, 55 and 77; 100 is never reached here, so the end of
    // a stage is reported separately.
    return start + span * i / n;
}

// What every written sheet shares: the footer text and the logo.
struct SheetSteps
{
    // Held by reference, so the workbook must outlive this object.
    GWorkbook &book;
    QString footer;
    QString logo;
    // Both sizes stay -1 until titleSheet has placed and measured the logo; without a title sheet
    // or a picture the later sheets pass -1 too.
    int logoWidth = -1;
    int logoHeight = -1;

    // The result may be null when the workbook has no sheet of that name. The helpers below accept
    // null and then do nothing, so a template without one of the sheets still exports the others.
    GWorksheet *openSheet(const QString &name) const { return book.sheet(name); }
    void dropSheet(GWorksheet *sheet) const
    {
        if (sheet)
            book.deleteSheet(sheet);
    }
    void setSheetFooter(GWorksheet *sheet) const
    {
        if (sheet)
            sheet->setLeftFooter(footer);
    }
    GWorkbookPicture *addSheetLogo(GWorksheet *sheet) const
    {
        return sheet ? sheet->addPicture(logo, 0, 0, logoWidth, logoHeight) : nullptr;
    }
    static void setCellValue(GWorksheet *sheet, int row, int column, const QVariant &value)
    {
        if (sheet)
            sheet->setCellValue(row, column, value);
    }
};

// A setting "1=32-bit with flag" as its two halves; a text without "=" after
// its first character is the first half whole.
QPair<QString, QString> halves(const QString &text)
{
    // "1=32-bit with flag" gives "1" and "32-bit with flag". Only the first "=" splits, so a later
    // one stays in the second half.
    const int equals = int(text.indexOf(QLatin1Char('=')));
    if (equals < 1)
        return {text, QString()};
    return {text.left(equals), text.mid(equals + 1)};
}

// The text before its first "(" after the first character.
QString head(const QString &text)
{
    // "ABC(1)" becomes "ABC", while "(1)" stays whole because its bracket is at position 0.
    const int open = int(text.indexOf(QLatin1Char('(')));
    return open < 1 ? text : text.left(open);
}

QString scaling(const QString &factor, const QString &offset)
{
    // Joins the texts without calculating: factor "2" and offset "5" give "raw * 2 + 5".
    return QStringLiteral("raw * ") + factor + QStringLiteral(" + ") + offset;
}

QString slot(const QString &slotText, const QString &channel)
{
    // The line feed puts the channel on a second line within the same cell.
    return slotText + QStringLiteral("\n(Channel: ") + channel + QLatin1Char(')');
}

QString ticksAsTime(const QString &ticks)
{
    // A text that is not a decimal whole number leaves ok false and is shown as "0 ms".
    bool ok = false;
    const qint64 n = ticks.toLongLong(&ok, 10);
    return QString::number(ok ? n * GRealColumns::DoTickMs : 0) + QStringLiteral(" ms");
}

// Ties a sheet of the template to its progress stage and to the table and section that
// realPointList reads for it.
struct ListSheet
{
    const char *name;
    int stage;
    const char *table;
    const char *section;
};

// The stages follow the title sheet's 4 and precede the protocol sheet's 9 and 10, so the order of
// the entries keeps the reported stages rising.
const ListSheet kLists[] = {
    {"AI List", 5, "table_ai", "realAi_DNP"},
    {"DI List", 6, "table_di", "realDi_DNP"},
    {"DO List", 7, "table_do", "realDo_DNP"},
    {"ACC List", 8, "table_acc", "realAcc_DNP"},
};

// The cells of a point's row from column A on.
QVariantList pointRow(const GRealPointList &table, int row, const GDocEntryMap &config)
{
    using namespace GRealColumns;
    using namespace GCpuSettingRows;
    auto c = [&](const GColumnRole &role) { return table.text(row, role.column); };
    // For these roles the column member is used as the index of a setting in config, not as a
    // column of the point table.
    auto setting = [&](const GColumnRole &entry) { return halves(config.at(entry.column).value); };
    const QString name = c(SourceName).left(80);
    const QString index = c(Index);
    const QString channel = c(Reference);
    // The order of the values fixes their columns, so each list must match the layout of its own
    // sheet. The accumulator row has a second class cell, which moves the name from column J to K.
    switch (table.kind()) {
    case GRealPointList::Ai: {
        const auto object = setting(AnalogInputVariation), event = setting(AnalogEventVariation);
        return {QStringLiteral("Analog Input"), index, 30, object.first, object.second, 32, event.first, event.second,
                head(c(AiClass)), name, c(AiDeadband), c(AiType), scaling(c(AiGain), c(AiOffset)), slot(c(AiSlot), channel)};
    }
    case GRealPointList::Di: {
        const auto object = setting(BinaryInputVariation), event = setting(BinaryInputEventVariation);
        return {QStringLiteral("Binary Input"), index, 1, object.first, object.second, 2, event.first, event.second,
                head(c(DiClass)), name, c(DiType), slot(c(DiSlot), channel)};
    }
    case GRealPointList::Do: {
        // Only the object variation comes from the settings here; the second group of cells is the
        // fixed 12, 1 and "CROB".
        const auto object = setting(BinaryOutputVariation);
        return {QStringLiteral("Binary Output"), index, 10, object.first, object.second, 12, 1, QStringLiteral("CROB"),
                c(DoAttribute), name, ticksAsTime(c(DoTime)), c(DoType), slot(c(DoSlot), channel)};
    }
    case GRealPointList::Acc: {
        const auto counter = setting(CounterVariation), frozen = setting(FrozenCounterVariation);
        return {QStringLiteral("Accumulator"), index, 20, counter.first, counter.second, 21, frozen.first, frozen.second,
                head(c(AccClass)), head(c(AccFrozenClass)), name, c(AccDeadband), c(AccType),
                scaling(c(AccGain), c(AccOffset)), slot(c(AccSlot), channel)};
    }
    case GRealPointList::Ao:
    case GRealPointList::None:
        break;
    }
    return {};
}

void titleSheet(SheetSteps &steps, const CsProjectRecord &project, const GDocumentation::Progress &progress)
{
    GWorksheet *sheet = steps.openSheet(QStringLiteral("Title"));
    steps.setSheetFooter(sheet);
    if (GWorkbookPicture *logo = steps.addSheetLogo(sheet)) {
        // Scaled to 40.01 points high; a logo too flat to measure keeps the
        // size of its file, so that no factor is infinite.
        const int height = int(logo->height());
        if (height > 0) {
            const double factor = 40.01 / height;
            logo->scaleHeight(factor);
            logo->scaleWidth(factor);
        }
        // Taken after scaling and cut to whole numbers: a logo 100 high gets the factor 0.4001 and
        // is passed on as 40 high.
        steps.logoWidth = int(logo->width());
        steps.logoHeight = int(logo->height());
    }
    report(progress, 4, 10);
    steps.setCellValue(sheet, 4, 2, project.Company);
    steps.setCellValue(sheet, 5, 2, project.Name);
    steps.setCellValue(sheet, 4, 10, QStringLiteral("Project Version Number:  ") + project.ProjectVersion);
    steps.setCellValue(sheet, 5, 10, QStringLiteral("Build Date: ") + project.BuildDate);
    report(progress, 4, 50);
    steps.setCellValue(sheet, 27, 1, project.Company);
    steps.setCellValue(sheet, 34, 1, project.Name);
    steps.setCellValue(sheet, 35, 1, project.Description);
    // A project number "12" is shown as "(12)"; without one the cell gets a single dot.
    steps.setCellValue(sheet, 36, 1, project.ProjectNumber.isEmpty() ? QStringLiteral(".")
                                                                     : QLatin1Char('(') + project.ProjectNumber + QLatin1Char(')'));
    steps.setCellValue(sheet, 43, 1, project.EngineerName);
    steps.setCellValue(sheet, 47, 1, project.Department);
    report(progress, 4, 100);
}

void listSheet(SheetSteps &steps, const ListSheet &list, const GDocData &data, const CsProjectRecord &project,
               const GDocumentation::Progress &progress)
{
    GWorksheet *sheet = steps.openSheet(QLatin1String(list.name));
    report(progress, list.stage, 10);
    const GRealPointList table = GDocumentation::realPointList(list.table, list.section, project, data);
    const int n = table.numRows();
    // A list without points loses its sheet, so the workbook shows no empty table; the stage still
    // ends at 100 below.
    if (n <= 0) {
        steps.dropSheet(sheet);
    } else {
        steps.setSheetFooter(sheet);
        steps.addSheetLogo(sheet);
        for (int i = 0; i < n; ++i) {
            const QVariantList cells = pointRow(table, i, data.cpuConfig);
            // Points start at row 9, and cells count from column 1, so the first value of the
            // first point goes to A9.
            for (int column = 0; column < cells.size(); ++column)
                steps.setCellValue(sheet, 9 + i, column + 1, cells.at(column));
            report(progress, list.stage, itemPercent(10, 90, i, n));
        }
    }
    report(progress, list.stage, 100);
}

void protocolSheet(SheetSteps &steps, const GDocEntryMap &config, const GDocumentation::Progress &progress)
{
    // Stage 9 has no work of its own here and is reported as passed at once.
    report(progress, 9, 10);
    report(progress, 9, 100);

    GWorksheet *sheet = steps.openSheet(QStringLiteral("DNP3.0 Protocol"));
    report(progress, 10, 10);
    const int n = config.count();
    if (n == 0) {
        steps.dropSheet(sheet);
        return;
    }
    steps.setSheetFooter(sheet);
    steps.addSheetLogo(sheet);
    // insertRow, merge and deleteRow are called on the sheet directly, without the null check of
    // the helpers.
    if (!sheet)
        return;
    for (int i = 0; i < n; ++i) {
        const int r = i + 9;
        // Row 9 is the template's formatting row: each entry's row is
        // inserted above it with its formats.
        sheet->insertRow(r);
        // For row 9 this merges B9:D9, E9:F9 and G9:K9. The values below go to columns 2, 5 and 7,
        // the first cell of each merged range.
        for (const char *range : {"B%1:D%2", "E%1:F%2", "G%1:K%2"})
            sheet->merge(QString::fromLatin1(range).arg(r).arg(r));
        const GDocEntry entry = config.at(i);
        steps.setCellValue(sheet, r, 1, i + 1);
        steps.setCellValue(sheet, r, 2, entry.label);
        steps.setCellValue(sheet, r, 5, entry.value);
        steps.setCellValue(sheet, r, 7, entry.description);
        report(progress, 10, itemPercent(10, 90, i, n));
    }
    // Every insertion pushed the formatting row down by one. After 3 entries in rows 9 to 11 it
    // stands in row 12, which is n + 9, and is removed.
    sheet->deleteRow(n + 9);
}

} // namespace

// The path has no extension; workbookFile adds it. It is built on the current directory at the
// time of the call.
QString baseName(const CsProjectRecord &project)
{
    // Room for ".xlsx" and for the suffix of the file written beside it.
    const int around = int(workbookFile(QString()).size()) + 7;
    // The extension is 5 characters long, so 12 are set aside; the ".part" that exportExcel
    // appends takes 5 of the other 7.
    return QStringLiteral("%1/%2/%3").arg(QDir::currentPath(), QStringLiteral("tmp"), safeFileName(project.Name, around));
}

QString workbookFile(const QString &baseName)
{
    return baseName + QStringLiteral(".xlsx");
}

bool copyFile(const QString &from, const QString &to, QString *error)
{
    // Opening the target truncates it, which would empty the source if both were the same file.
    // Only identical path texts are recognised.
    if (from == to)
        return true;
    QFile source(from);
    QFile target(to);
    // Receives the file that failed, so the error text comes from the right side of the copy. A
    // partly written target is left for the caller to remove.
    const auto fail = [error](const QFile &file) {
        if (error)
            *error = file.errorString();
        return false;
    };
    if (!source.open(QIODevice::ReadOnly))
        return fail(source);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(target);
    QByteArray buffer(16000, Qt::Uninitialized);
    while (!source.atEnd()) {
        const qint64 read = source.read(buffer.data(), buffer.size());
        // Reading nothing before the end counts as a failure; otherwise the loop would never
        // finish.
        if (read <= 0)
            return fail(source);
        if (target.write(buffer.constData(), read) != read)
            return fail(target);
    }
    // QFile buffers its writes, so a full disk may only show when the buffer is flushed.
    return target.flush() || fail(target);
}

QString exportExcel(const CsProjectRecord &project, const QString &baseName, GGraphView *view,
                    const GDocumentation::Progress &progress, QString *cause)
{
    // From here on baseName is the parameter, not the function above; the caller chooses where the
    // workbook goes.
    if (!view)
        view = GDiagramServices::instance()->activeView();
    GDocData data;
    data.projectLogoPath = GDocumentation::projectLogoPath(project);
    QString pictureCause;
    if (!GDocumentation::collectDiagram(data, view, progress, &pictureCause)) {
        // An empty cause means that there is no rack or CPU card to document; a filled one means
        // that the picture could not be saved.
        if (pictureCause.isEmpty())
            return NothingToExport;
        if (cause)
            *cause = pictureCause;
        return PictureFailed;
    }

    report(progress, 2, 10);
    report(progress, 2, 20);
    report(progress, 2, 30);
    // The template is copied beside the workbook and filled there; the
    // workbook itself is replaced only by a complete save, so that a failed
    // export leaves an earlier workbook of the project as it was.
    const QString file = workbookFile(baseName);
    const QString working = file + QStringLiteral(".part");
    const QString templateFile = QDir::currentPath() + QStringLiteral("/init/csExcel_en.conf");
    GWorkbook book;
    // A template that can be read but not copied is a write that failed in
    // tmp/, not a damaged template.
    QFile source(templateFile);
    // Opened only to learn whether the template can be read, which separates TemplateFailed from
    // the SaveFailed of a copy that fails.
    if (!source.open(QIODevice::ReadOnly))
        return TemplateFailed;
    source.close();
    QString copyError;
    if (!copyFile(templateFile, working, &copyError)) {
        if (cause)
            *cause = besideFileFailureCause(working, copyError);
        QFile::remove(working);
        return SaveFailed;
    }
    const bool opened = book.open(working);
    // Removed before the result is checked, so that neither outcome leaves the copy behind.
    QFile::remove(working);
    if (!opened)
        return TemplateFailed;
    report(progress, 2, 50);
    if (book.sheetNames().isEmpty())
        return NoSheets;
    report(progress, 2, 60);
    report(progress, 2, 100);

    // Must run before the sheets are filled, since the point lists and the protocol sheet read
    // data.cpuConfig. Waiting until the template is open spares this work when the template fails.
    GDocumentation::collectDocumentationData(data, progress);

    SheetSteps steps{book, project.Comment, data.projectLogoPath};
    titleSheet(steps, project, progress);
    for (const ListSheet &list : kLists)
        listSheet(steps, list, data, project, progress);
    protocolSheet(steps, data.cpuConfig, progress);

    // Closes stage 10 for the cases where protocolSheet returned early at 10 percent.
    report(progress, 10, 100);
    const bool saved = book.save(file);
    report(progress, 11, 30);
    if (!saved) {
        if (cause)
            *cause = writeFailureCause(file, book.errorString());
        return SaveFailed;
    }
    report(progress, 11, 30);
    report(progress, 11, 30);
    report(progress, 11, 100);
    return baseName;
}

} // namespace GExcelExport
