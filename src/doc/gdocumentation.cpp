/*
 * Builds the project documentation as one string of HTML pages divided by a break marker.
 * Collection comes first: it picks the RTU and its first CPU from the diagram view, writes the
 * diagram picture to disk and gathers labelled property entries into a GDocData. The page builders
 * then only read that data, the project record and the point tables, so they depend on collection
 * having run. Tables are cut into pages after a fixed number of rows, and the full table head is
 * repeated on each page. Field text is escaped in the small cell helpers, which the row builders
 * chain into complete table rows.
 */
#include "gdocumentation.h"

#include "gdocpointtable.h"
#include "gdocprotocoltable.h"

#include "cscpurecord.h"
#include "csieddevicerecord.h"
#include "csprojectrecord.h"
#include "gcolumnroles.h"
#include "gcpudevice.h"
#include "gdiagramservices.h"
#include "gfilenames.h"
#include "ggraph.h"
#include "ggraphview.h"
#include "gieddevice.h"
#include "glanguagemanager.h"
#include "greportengine.h"
#include "gmeta.h"
#include "gpmlayout.h"
#include "gproitem.h"
#include "gproobject.h"
#include "grtudevice.h"
#include "gtextdirection.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

namespace GDocumentation {

namespace {

// The head builders open the body and this table, and closePage ends both with kPageEnd. A new
// head must therefore open exactly these two, or the closing tags no longer match.
const QString kTableOpen = QStringLiteral("<table width=100% border=1 cellspacing=-1 cellpadding=-1>");
const QString kPageEnd = QStringLiteral("</table></body>");
// The head rows of a table page: the report repeats them on every sheet the
// table continues on.
const QString kHeadOpen = QStringLiteral("<thead>");
const QString kHeadClose = QStringLiteral("</thead>");

QString configurationFile()
{
    // Without a language manager the English definitions are read, from a path relative to the
    // working directory.
    return gLanguageManager ? gLanguageManager->getConfFile(GLanguageManager::ConfigurationConf)
                            : QStringLiteral("./init/csConfiguration_en.conf");
}

bool isDnp(const GCpuDevice *cpu)
{
    // A CPU without a record counts as not DNP and so gets the IEC sections.
    return cpu->getRecord() && cpu->getRecord()->Category == QLatin1String("4");
}

// Reads one property section of the table definitions with the device as
// target and appends an entry per descriptor; labelPrefix goes before each
// label. Returns the number of entries added.
int readSection(GProObject &properties, QObject *target, const QString &section, GDocEntryMap &map,
                const QString &labelPrefix = QString())
{
    // The one GProObject is reused for section after section: target and mode are set before
    // parsing, and the descriptors are cleared at the end so that the next call does not see them.
    // The entries are appended to the map, so several sections can share one list, as the LAN port
    // and its sockets do.
    properties.setTarget(target);
    properties.setMode(GProObject::ItemMode);
    properties.parseDefineFile(section, QString());
    for (int i = 0; i < properties.count(); ++i) {
        GProItem *item = properties.at(i);
        const QVariant value = properties.getValue(item->key());
        GDocEntry entry;
        entry.label = labelPrefix + item->label;
        // A combo property holds the number of its option, so the page needs the option's text
        // instead of the number.
        entry.value = item->editorKind() == GProItem::ComboEditor ? item->optionText(value.toInt())
                                                                  : value.toString();
        entry.description = item->description;
        map.append(entry);
    }
    // Must be taken before clear() empties the list.
    const int added = properties.count();
    properties.clear();
    return added;
}

void report(const Progress &progress, int stage, int percent)
{
    // An empty callback is allowed; buildDocumentation passes one to collect silently.
    if (progress)
        progress(stage, percent);
}

// Appends the head and the rows of one page of a table to the group.
void closePage(QString &group, const QString &head, QString &rows)
{
    // Clearing the rows is what lets callers go on filling the same string for the next page, and
    // what makes a non-empty string mean that rows are still waiting for a page.
    group += head + rows + kPageEnd + pageSeparator();
    rows.clear();
}

QString titleParagraph(const QString &style, const QString &text)
{
    // The text goes in as markup, so callers escape it first. It is joined on after arg() has run,
    // so a "%1" inside a project name is left as it is.
    return QStringLiteral("<p align=center><span style=\"%1\">").arg(style) + text + QStringLiteral("</span></p>");
}

QString orDot(const QString &text)
{
    // An empty field prints as a single dot, so its paragraph is never empty.
    return text.isEmpty() ? QStringLiteral(".") : escaped(text);
}

// A description as the page shows it: one that an earlier build stored with
// a direction control is set apart, so that it turns nothing beside it.
QString description(const QString &text)
{
    return orDot(holdsDirectionControl(text) ? isolated(text) : text);
}

} // namespace

QString pageSeparator()
{
    // Field text cannot produce this marker by accident, because escaped() turns its angle
    // brackets into entities.
    return QStringLiteral("\r\n<break>\r\n");
}

QString escaped(const QString &text)
{
    // Line and paragraph breaks become spaces one for one, so "a\r\nb" gets two spaces and the
    // length stays the same. Quotes are escaped as well, which the image paths placed inside
    // src="..." rely on.
    QString result = text.toHtmlEscaped();
    for (QChar &c : result) {
        const ushort u = c.unicode();
        if (u == '\r' || u == '\n' || u == 0x0b || u == 0x0c || u == 0x85 || u == 0x2028 || u == 0x2029)
            c = QLatin1Char(' ');
    }
    return result;
}

QString projectLogoPath(const CsProjectRecord &project)
{
    // An empty image name and a name that confinedImagePath answers with an empty string both end
    // in the standard project picture. The result is absolute, resolved against the working
    // directory.
    const QString confined = project.ImagePath.isEmpty()
                                 ? QString()
                                 : confinedImagePath(QStringLiteral("images/") + project.ImagePath);
    return QDir::cleanPath(QDir::current().absoluteFilePath(confined.isEmpty() ? QStringLiteral("images/system/project.png")
                                                                               : confined));
}

QString diagramPictureFile()
{
    // Relative to the working directory. diagramPage spells out the same file as an absolute path,
    // so the two must be changed together.
    return QStringLiteral("tmp/ostrale.png");
}

bool saveDiagramPicture(GGraph *graph, QString *cause)
{
    QImage picture(1200, 600, QImage::Format_RGB32);
    // A new QImage has undefined contents, so it is painted white before anything is drawn.
    // Without a graph the saved picture stays plain white.
    picture.fill(QColor(255, 255, 255));
    // The captions in the report's font at the report's 96 dots per inch,
    // not in the interface font of the desktop and at its screen's.
    const int dotsPerMeter = qRound(GReportEngine::kResolution / 0.0254);
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&picture);
    painter.setFont(GReportEngine::font(GReportEngine::kTextPoints));
    if (graph)
        for (GMeta *item : std::as_const(graph->items))
            item->draw(&painter, 0.0, 0.0);
    // Painting has to be finished before the image is encoded.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    // A disk that fills up on the way leaves no empty or cut picture behind,
    // and the write that fails says why.
    QSaveFile file(diagramPictureFile());
    // The file is written beside the target and replaces it only on commit(), so a failure at any
    // of the three steps leaves the previous picture in place. Unbuffered writing makes a full
    // disk show up in the write itself, while its error text is still available.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeAll(file, png) && file.commit())
        return true;
    if (cause)
        *cause = writeFailureCause(file.fileName(), file.errorString());
    return false;
}

bool collect(GDocData &data, GGraphView *view, const Progress &progress, QString *cause)
{
    // The picture is the only part that can fail with a cause. A view without an RTU or a CPU also
    // returns false, but leaves cause as the caller set it.
    if (!collectDiagram(data, view, progress, cause))
        return false;
    collectDocumentationData(data, progress);
    return true;
}

bool collectDiagram(GDocData &data, GGraphView *view, const Progress &progress, QString *cause)
{
    // The check box pictures get absolute paths because they end up in the src attributes of the
    // command output tables.
    const QString work = QDir::currentPath();
    data.checkBoxNoPath = work + QStringLiteral("/images/system/checkboxno.png");
    data.checkBoxYesPath = work + QStringLiteral("/images/system/checkbox.png");
    // A null view gives a null RTU and returns here, which is why view can be used without a
    // further test below.
    data.rtu = view ? view->rtu() : nullptr;
    if (!data.rtu)
        return false;
    // The documentation covers the first CPU only; further ones in the list are not read.
    data.cpu = data.rtu->cpus.isEmpty() ? nullptr : data.rtu->cpus.first();
    if (!data.cpu)
        return false;
    report(progress, 1, 50);
    if (!saveDiagramPicture(view->graph, cause))
        return false;
    report(progress, 1, 100);
    return true;
}

void collectDocumentationData(GDocData &data, const Progress &progress)
{
    // Entries are appended to the lists in data, so this expects a GDocData whose lists are still
    // empty; a second run on the same object would list the settings twice. Without an RTU or a
    // CPU nothing is added and no progress is reported.
    if (!data.rtu || !data.cpu)
        return;
    const bool dnp = isDnp(data.cpu);
    const CsCpuDeviceRecord *cpuRecord = data.cpu->getRecord();

    // Without a CPU record the value string is empty and the table shows the defaults of the
    // definitions.
    GDocProtocolTable protocol;
    protocol.loadDefine(configurationFile(),
                        dnp ? QStringLiteral("csCpuDeviceConfig_DNP") : QStringLiteral("csCpuDeviceConfig_IEC"),
                        cpuRecord ? cpuRecord->encodeConfigParam2() : QString());
    // The value column takes text(), so a list setting appears with its label. The order of the
    // rows matters later: pointListPages picks settings out of cpuConfig by position.
    for (int r = 0; r < protocol.numRows(); ++r)
        data.cpuConfig.append({protocol.cellValue(r, 0), protocol.text(r, 1), protocol.cellValue(r, 2)});
    report(progress, 3, 10);

    GProObject properties;
    readSection(properties, data.rtu, QStringLiteral("csRtuDevice"), data.rtuProperties);
    report(progress, 3, 20);
    readSection(properties, data.cpu,
                dnp ? QStringLiteral("csCpuDeviceProperty_DNP") : QStringLiteral("csCpuDeviceProperty_IEC"),
                data.cpuProperties);
    report(progress, 3, 30);

    // The port comes first and sockets 0 to 3 follow in the same list, so they print as one table.
    // For other connection types the list stays empty and settingPages prints no LAN table.
    if (cpuRecord && cpuRecord->ConnectionType.contains(QLatin1String("1LAN"))) {
        readSection(properties, data.cpu, QStringLiteral("csLanPort_DNP"), data.lanProperties);
        report(progress, 3, 40);
        for (int s = 0; s < 4; ++s)
            readSection(properties, data.cpu, QStringLiteral("csSocket%1_DNP").arg(s), data.lanProperties);
    }
    report(progress, 3, 50);

    readSection(properties, data.cpu, QStringLiteral("csPort"), data.serialProperties);
    report(progress, 3, 60);
    // Counts only what the IEDs added, since serialProperties already holds the port's own entries
    // at this point.
    int iedEntries = 0;
    const int places = int(data.rtu->ieds.size());
    for (int j = 0; j < places; ++j) {
        // Places in the list may be null. They are skipped but keep their number, so the label
        // matches the IED number in the headings of iedPages.
        if (GIedDevice *ied = data.rtu->ieds.at(j))
            iedEntries += readSection(properties, ied, QStringLiteral("csIedDevice"), data.serialProperties,
                                      QStringLiteral("IED# %1:").arg(j + 1));
        // The loop covers the range from 60 to 100: with four places it reports 60, 70, 80 and 90.
        // With no places the loop body does not run, so there is no division by zero.
        report(progress, 3, 60 + 40 * j / places);
    }
    // A port that no IED uses is left out altogether. The empty list also tells buildDocumentation
    // to skip the IED pages.
    if (iedEntries == 0)
        data.serialProperties.clear();
    report(progress, 3, 100);
}

QString buildDocumentation(const CsProjectRecord &project, int pageWidth, int pageHeight, GGraphView *view,
                           QString *cause)
{
    // The height has no influence on the paging, which goes by row counts: 11 points or 15
    // settings to a page.
    Q_UNUSED(pageHeight);
    if (!view)
        view = GDiagramServices::instance()->activeView();
    // Collection must come before any page is built: it writes the picture that diagramPage refers
    // to and fills the settings that pointListPages reads. If it fails, the result is an empty
    // string, not a partial document.
    GDocData data;
    if (!collect(data, view, Progress(), cause))
        return QString();
    QString text = titlePage(project);
    text += diagramPage(pageWidth);
    text += profilePages(data);
    text += interoperabilityPages();
    text += pointListPages(data, project);
    text += settingPages(data);
    if (!data.serialProperties.isEmpty())
        text += iedPages(data);
    return text;
}

QString titlePage(const CsProjectRecord &project)
{
    const QString arial = QStringLiteral("font-family:Arial;");
    QString page = QStringLiteral("<body>") + QStringLiteral("<br>").repeated(9);
    page += titleParagraph(arial + QStringLiteral("font-size:22pt;font-weight:600;color:#5500ff"),
                           QStringLiteral("SOFTWARE DOCUMENTATION"));
    page += QStringLiteral("<p align=center><span style=\"font-family:Arial;font-size:16pt;font-weight:600;color:#00007f\">"
                           "DNP3.0 Device Profile / Interoperability Guide for the </span>"
                           "<span style=\"font-family:Arial;font-size:18pt;font-style:italic;font-weight:600;color:#aa00ff\">"
                           "Ostrale Product Series</span></p>");
    page += QStringLiteral("<p align=center><br /><br />In device created by:</p>");
    page += titleParagraph(arial + QStringLiteral("font-size:18pt;font-weight:600;color:#aa0000"), orDot(project.Company));
    page += QStringLiteral("<p align=center><br /><br /><span style=\"text-decoration:underline\">For project of:</span></p>");
    page += titleParagraph(arial + QStringLiteral("font-size:14pt;font-weight:600;color:#005500"), orDot(project.Name));
    page += titleParagraph(arial + QStringLiteral("font-size:11pt;font-style:italic"), description(project.Description));
    // The number is put in brackets only when there is one, so an empty field does not print as
    // "()".
    page += titleParagraph(arial + QStringLiteral("font-size:11pt;font-style:italic"),
                           project.ProjectNumber.isEmpty() ? QStringLiteral(".")
                                                           : QLatin1Char('(') + escaped(project.ProjectNumber) + QLatin1Char(')'));
    page += QStringLiteral("<p align=center><br /><br />Developed by:</p>");
    page += titleParagraph(arial + QStringLiteral("font-size:12pt;font-weight:600;color:#00007f"), description(project.EngineerName));
    page += QStringLiteral("<p align=center><br />Department:</p>");
    page += titleParagraph(arial + QStringLiteral("font-size:12pt;font-weight:600;color:#00007f"), orDot(project.Department));
    return page + QStringLiteral("</body>") + pageSeparator();
}

QString diagramPage(int pageWidth)
{
    QString page = QStringLiteral("<body>") + QStringLiteral("<br>").repeated(9);
    page += titleParagraph(QStringLiteral("font-family:Arial;font-size:22pt;font-weight:600;color:#5500ff"),
                           QStringLiteral("Ostrale Configuration Diagram"));
    page += QStringLiteral("<p align=center><br /><br /></p>");
    // The image is drawn 20 units narrower than the page. Only the path is written here; the file
    // itself comes from saveDiagramPicture.
    page += QStringLiteral("<p align=center><img width=%1 src=\"").arg(pageWidth - 20)
            + escaped(QDir::currentPath() + QStringLiteral("/tmp/ostrale.png")) + QStringLiteral("\"></p>");
    return page + QStringLiteral("</body>") + pageSeparator();
}

// --- CPU point lists ---------------------------------------------------------

namespace {

// One kind of point table: where its rows come from and what stands above them. The number of
// heads also sets the colspan of the title rows and has to equal the number of cells that pointRow
// writes for that kind. The info text is inserted as markup, so values in it must already be
// escaped.
struct PointList
{
    const char *table;
    const char *section;
    const char *title;
    QList<QPair<const char *, int>> heads;   // label, width in percent
    QString info;
};

// The text before the first "(" at position 1 or later, and the rest as the
// small-print note; without such a "(" the whole text and no note.
QPair<QString, QString> split(const QString &text)
{
    // For example "Class 1 (fast)" gives "Class 1 " and "(fast)". A text that starts with the
    // bracket stays whole, so the main part is not left empty.
    const int open = text.indexOf(QLatin1Char('('));
    if (open < 1)
        return {text, QString()};
    return {text.left(open), text.mid(open)};
}

QString indexCell(const QString &text)
{
    // Opens the table row. Whatever follows must end in slotCell or lastCell, which close it.
    return QStringLiteral("<tr><td align=center valign=middle><b><br>") + escaped(text) + QStringLiteral("<br></b></td>");
}

QString spanCell(int points, const QString &text)
{
    return QStringLiteral("<td valign=middle><span style=font-size:%1pt>").arg(points) + escaped(text)
           + QStringLiteral("</span></td>");
}

QString nameCell(const QString &name, const QString &note)
{
    QString cell = QStringLiteral("<td valign=middle><span style=font-size:10pt>") + escaped(name) + QStringLiteral("</span>");
    if (!note.isEmpty())
        cell += QStringLiteral("<br><span style=font-size:7pt>") + escaped(note) + QStringLiteral("</span>");
    return cell + QStringLiteral("</td>");
}

QString scalingCell(const QString &factor, const QString &offset)
{
    // Shows the conversion as a formula: factor 0.1 and offset 5 read "* 0.1 + 5".
    return QStringLiteral("<td valign=middle><span style=font-size:9pt>* ") + escaped(factor) + QStringLiteral(" + ")
           + escaped(offset) + QStringLiteral("</span></td>");
}

QString slotCell(const QString &slot, const QString &channel)
{
    // Ends the table row that indexCell opened, so it has to be the last cell of a point.
    return QStringLiteral("<td valign=middle><span style=font-size:10pt>") + escaped(slot)
           + QStringLiteral("</span><span style=font-size:8pt><br>(Channel:") + escaped(channel)
           + QStringLiteral(")</span></td></tr>");
}

QString pointRow(const GRealPointList &t, int i)
{
    using namespace GRealColumns;
    auto c = [&](const GColumnRole &role) { return t.text(i, role.column); };
    // Names are cut at 80 characters before they are escaped, so the cut cannot split an entity
    // such as "&amp;".
    const QString name = c(SourceName).left(80);
    const QString index = c(Index);
    const QString channel = c(Reference);
    switch (t.kind()) {
    case GRealPointList::Ai: {
        // The bracketed part of the class moves into small print under the signal name, which
        // keeps the class column short.
        const auto cls = split(c(AiClass));
        return indexCell(index) + nameCell(name, cls.second) + spanCell(9, cls.first) + spanCell(9, c(AiType))
               + spanCell(9, c(AiDeadband)) + scalingCell(c(AiGain), c(AiOffset)) + slotCell(c(AiSlot), channel);
    }
    case GRealPointList::Di: {
        const auto cls = split(c(DiClass));
        return indexCell(index) + nameCell(name, cls.second) + spanCell(9, cls.first) + spanCell(9, c(DiType))
               + slotCell(c(DiSlot), channel);
    }
    case GRealPointList::Do:
        // The time is given in ticks of the multiplier named in the table head: 4 shows as "4
        // *tc", which is 200 ms at 50 ms a tick.
        return indexCell(index) + spanCell(10, name) + spanCell(10, c(DoAttribute))
               + spanCell(10, c(DoTime) + QStringLiteral(" *tc")) + spanCell(9, c(DoType)) + slotCell(c(DoSlot), channel);
    case GRealPointList::Acc: {
        const auto cls = split(c(AccClass));
        // Only the note of the event class is printed, under the name; the bracketed part of the
        // frozen class is dropped.
        return indexCell(index) + nameCell(name, cls.second) + spanCell(9, cls.first)
               + spanCell(9, split(c(AccFrozenClass)).first) + spanCell(9, c(AccType)) + spanCell(9, c(AccDeadband))
               + scalingCell(c(AccGain), c(AccOffset)) + slotCell(c(AccSlot), channel);
    }
    case GRealPointList::Ao:
        return indexCell(index) + spanCell(10, name) + spanCell(9, c(AoDevice1)) + spanCell(9, c(AoDevice2))
               + spanCell(9, c(AoOffset)) + slotCell(c(AoSlot), channel);
    case GRealPointList::None:
        break;
    }
    return QString();
}

QString listHead(const PointList &list)
{
    // Everything up to the column names lies inside thead. The title and info rows span as many
    // columns as the list has heads.
    QString head = QStringLiteral("<body style=font-family:Arial;font-size:12pt>") + kTableOpen + kHeadOpen;
    head += QStringLiteral("<tr align=center bgcolor=#c8ffff><td colspan=%1>").arg(list.heads.size())
            + QStringLiteral("<span style=font-family:Arial;font-size:16pt;font-weight:600;color:#640000>")
            + QLatin1String(list.title) + QStringLiteral("</span></td></tr>");
    head += QStringLiteral("<tr><td colspan=%1><span style=font-size:10pt>").arg(list.heads.size()) + list.info
            + QStringLiteral("</span></td></tr>");
    head += QStringLiteral("<tr align=center bgcolor=#c8ffff>");
    for (const auto &column : list.heads)
        head += QStringLiteral("<td width=%1% valign=middle><b>").arg(column.second) + QLatin1String(column.first)
                + QStringLiteral("</b></td>");
    return head + QStringLiteral("</tr>") + kHeadClose;
}

} // namespace

GRealPointList realPointList(const char *table, const char *section, const CsProjectRecord &project,
                             const GDocData &data)
{
    GRealPointList list;
    // Without an RTU the table is loaded with an empty list of IED records.
    list.load(QLatin1String(table), GProObject::tableDefinitionFile(), QLatin1String(section), &project,
              data.rtu ? data.rtu->iedRecords() : QList<CsIedDeviceRecord *>());
    return list;
}

QString pointListPages(const GDocData &data, const CsProjectRecord &project)
{
    // The role's column number serves here as a row number in cpuConfig, so moving rows in the CPU
    // configuration section changes which value appears. The values are escaped here because the
    // info texts are inserted as markup.
    auto v = [&](const GColumnRole &row) { return escaped(data.cpuConfig.at(row.column).value); };
    using namespace GCpuSettingRows;
    const QString staticInfo = QStringLiteral(
        "Static (Steady-State) Object Number: <b>%1</b><br>Change Event Object Number: <b>%2</b><br>"
        "Static Variation reported when variation 0 requested: <b>%3</b><br>Change Event variation reported: <b>%4</b>");
    // All five entries are built before a table is loaded, so these settings are read even when a
    // table turns out to have no points. The widths in each entry add up to 100 percent; a column
    // added here also needs its cell in pointRow.
    const QList<PointList> lists = {
        {"table_ai", "realAi_DNP", "ANALOG INPUTS POINT LIST",
         {{"Index", 10}, {"Signal Name", 30}, {"Class", 15}, {"Type", 25}, {"Deadband", 5}, {"EngValue", 5}, {"Slot:Terminal", 10}},
         QString(staticInfo).replace(QLatin1String("%1"), QLatin1String("30")).replace(QLatin1String("%2"), QLatin1String("32"))
             .replace(QLatin1String("%3"), v(AnalogInputVariation)).replace(QLatin1String("%4"), v(AnalogEventVariation))},
        {"table_di", "realDi_DNP", "BINARY INPUTS POINT LIST",
         {{"Index", 10}, {"Signal Name", 40}, {"Class", 15}, {"Type", 25}, {"Slot:Terminal", 10}},
         QString(staticInfo).replace(QLatin1String("%1"), QLatin1String("1")).replace(QLatin1String("%2"), QLatin1String("2"))
             .replace(QLatin1String("%3"), v(BinaryInputVariation)).replace(QLatin1String("%4"), v(BinaryInputEventVariation))},
        {"table_do", "realDo_DNP", "BINARY OUTPUTS POINT LIST",
         {{"Index", 10}, {"Signal Name", 35}, {"Attribute", 15}, {"Time", 15}, {"Type", 15}, {"Slot:Terminal", 10}},
         QStringLiteral("Binary Output Status Points Object Number: <b>10</b><br>Control Relay Output Blocks Object Number: <b>12</b><br>"
                        "Time Tick Multiplier (<i>tc</i>)= <b>50ms</b> &nbsp;&nbsp;&nbsp;<i>(It must multiplied to Time column value)</i><br>"
                        "Default Variation reported when variation 0 requested: <b>")
             + v(BinaryOutputVariation) + QStringLiteral("</b>")},
        {"table_acc", "realAcc_DNP", "ACCUMULATOR COUNTERS POINT LIST",
         {{"Index", 10}, {"Signal Name", 25}, {"Class", 10}, {"Frozen", 10}, {"Type", 15}, {"Deadband", 10}, {"EngValue", 10}, {"Slot:Terminal", 10}},
         QStringLiteral("Static (Steady-State) Object Number: <b>20</b><br>Frozen Counter Static Object Number: <b>21</b><br>"
                        "Static Variation reported for binary counters: <b>")
             + v(CounterVariation) + QStringLiteral("</b><br>Static Variation reported for <i>Frozen binary counters</i>: <b>")
             + v(FrozenCounterVariation)
             + QStringLiteral("</b>")},
        {"table_ao", "realAo_DNP", "ANALOG OUTPUTS POINT LIST",
         {{"Index", 10}, {"Signal Name", 30}, {"Scale/Device1", 15}, {"Device2", 25}, {"Offset", 10}, {"Slot:Terminal", 10}},
         QStringLiteral("<br>Analog Output Status Points Object Number: <b>40</b><br>Analog Output Blocks Object Number: <b>41</b><br>"
                        "Default Variation reported when variation 0 requested: <b>")
             + v(AnalogOutputVariation) + QStringLiteral("</b>")},
    };

    QString text;
    for (const PointList &list : lists) {
        const GRealPointList table = realPointList(list.table, list.section, project, data);
        const int n = table.numRows();
        // An empty table leaves no page behind, not even its heading.
        if (n == 0)
            continue;
        const QString head = listHead(list);
        QString rows;
        for (int i = 0; i < n; ++i) {
            rows += pointRow(table, i);
            // Closes a page after every 11th point. With 25 points this happens after 11 and 22,
            // and the test below the loop closes the last 3. With 22 points that test fails, so no
            // empty page follows.
            if ((i + 1) % 11 == 0)
                closePage(text, head, rows);
        }
        if (n % 11 != 0)
            closePage(text, head, rows);
    }
    return text;
}

// --- setting tables ----------------------------------------------------------

namespace {

QString settingHead(const QString &title, int descriptionWidth, const QString &colour, const QString &titleColour)
{
    // The table has four columns, matching the cells of settingRow. The title is inserted as
    // markup.
    QString head = QStringLiteral("<body style=font-family:Arial;font-size:10pt>") + kTableOpen + kHeadOpen;
    head += QStringLiteral("<tr align=center bgcolor=%1><td colspan=4>").arg(colour)
            + QStringLiteral("<span style=font-family:Arial;font-size:16pt;font-weight:600;color:%1>").arg(titleColour)
            + title + QStringLiteral("</span></td></tr>");
    head += QStringLiteral("<tr align=center bgcolor=%1>").arg(colour)
            + QStringLiteral("<td width=5% valign=middle><b>It.</b></td>"
                             "<td width=30% valign=middle><b>Property</b></td>"
                             "<td width=20% valign=middle><b>Value</b></td>")
            + QStringLiteral("<td width=%1% valign=middle><b>Description</b></td></tr>").arg(descriptionWidth) + kHeadClose;
    return head;
}

QString settingRow(int item, const QString &label, const QString &value, const QString &description)
{
    // Writes a complete row and escapes the three texts itself, so callers pass plain text.
    return QStringLiteral("<tr><td valign=middle><br>%1<br></td>").arg(item)
           + QStringLiteral("<td valign=middle><span style=font-size:10pt;color:darkblue>") + escaped(label)
           + QStringLiteral("</span></td><td align=center valign=middle><span style=font-size:9pt><b>") + escaped(value)
           + QStringLiteral("</b></span></td><td valign=middle><span style=font-size:8pt>") + escaped(description)
           + QStringLiteral("</span></td></tr>");
}

// Pages of at most 15 entries of the map, from entry `first` on.
QString settingTable(const QString &head, const GDocEntryMap &map, int first)
{
    QString group;
    if (map.isEmpty())
        return group;
    QString rows;
    // A map with fewer entries than `first` would give a negative count, so it is held at 0 and
    // prints nothing. With 17 entries and first = 1, 16 are printed: 15 on one page and 1 on the
    // next.
    const int printed = qMax(0, map.count() - first);
    for (int i = 0; i < printed; ++i) {
        const GDocEntry entry = map.at(i + first);
        // Numbering starts at 1 with the first printed entry, whatever was skipped before it.
        rows += settingRow(i + 1, entry.label, entry.value, entry.description);
        if ((i + 1) % 15 == 0)
            closePage(group, head, rows);
    }
    if (printed % 15 != 0)
        closePage(group, head, rows);
    return group;
}

} // namespace

QString settingPages(const GDocData &data)
{
    const QString pink = QStringLiteral("#ffe4ff");
    const QString red = QStringLiteral("#640000");
    QString text;
    // The last argument is the number of leading entries left out: the CPU and RTU property lists
    // start at their second entry, the other three are printed in full. A list without entries
    // adds no page, so its heading disappears too.
    text += settingTable(settingHead(QStringLiteral("DNP3.0 Detail CPU Configuration List"), 45, pink, red), data.cpuConfig, 0);
    text += settingTable(settingHead(QStringLiteral("CPU Card Property List"), 40, pink, red), data.cpuProperties, 1);
    text += settingTable(settingHead(QStringLiteral("RTU Hardware System Property List"), 40, pink, red), data.rtuProperties, 1);
    text += settingTable(settingHead(QStringLiteral("LAN Port Property List"), 40, pink, red), data.lanProperties, 0);
    text += settingTable(settingHead(QStringLiteral("MODBUS - IED Communication Port (COM2) Property List"), 40, pink, red),
                         data.serialProperties, 0);
    return text;
}

// --- IED and power-meter pages -----------------------------------------------

namespace {

// One kind of IED point list. The title carries a "%1" for the IED number, and the heads must
// match in number and order the cells that iedListPages writes for this kind.
struct IedList
{
    GDocPointTable::Kind kind;
    const char *section;
    const char *title;
    QList<QPair<const char *, int>> heads;
};

QString iedHead(const QString &title, const QList<QPair<const char *, int>> &heads)
{
    // The title is inserted before the column heads and spans them all. Callers fill in the IED
    // number beforehand.
    QString head = QStringLiteral("<body style=font-family:Arial;font-size:10pt>") + kTableOpen + kHeadOpen;
    head += QStringLiteral("<tr align=center bgcolor=#dcffdc><td colspan=%1>").arg(heads.size())
            + QStringLiteral("<span style=font-family:Arial;font-size:16pt;font-weight:600;color:#000064>") + title
            + QStringLiteral("</span></td></tr><tr align=center bgcolor=#dcffdc>");
    for (const auto &column : heads)
        head += QStringLiteral("<td width=%1% valign=middle><b>").arg(column.second) + QLatin1String(column.first)
                + QStringLiteral("</b></td>");
    return head + QStringLiteral("</tr>") + kHeadClose;
}

QString lastCell(const QString &text)
{
    // Closes the table row, so it must come last and only once in a row.
    return QStringLiteral("<td valign=middle><span style=font-size:9pt>") + escaped(text) + QStringLiteral("</span></td></tr>");
}

QString pictureCell(const QString &path)
{
    // The path stands inside quotes, where escaped() keeps a quote in it from ending the
    // attribute.
    return QStringLiteral("<td align=center valign=middle><span style=font-size:9pt><img height=18 width=18 src=\"")
           + escaped(path) + QStringLiteral("\"></span></td>");
}

QString configurationPages(const CsIedDeviceRecord &record, int place)
{
    const QString kind = record.ConnectionType;
    const QString head = iedHead(QStringLiteral("IED# %1: Configuration Property List").arg(place),
                                 {{"It.", 5}, {"Property", 30}, {"Value", 20}, {"Description", 45}});
    QString group;
    QString rows;
    // Values of a layout the program does not know (told when the meter was
    // read) are not listed under today's rows: the page says so in their place.
    if (!GPmLayout::inTodaysRows(kind, record.ConfigLayout, record.ConfigParam2)) {
        const QString note = QCoreApplication::translate(
                "GDocumentation",
                "The configuration of the power meter \"%1\" is left out: it keeps %2 configuration values, "
                "which fit no layout this program knows, so they cannot be listed under its settings. Open the "
                "meter's Configuration dialog, set its values, press Save and save the project.")
                .arg(record.Name)
                .arg(record.ConfigParam2.split(QLatin1Char('@')).size());
        // The note takes one row across all four columns, under the same head as a normal
        // configuration page, so the meter still has its place in the document.
        rows = QStringLiteral("<tr><td colspan=4 valign=middle><span style=font-size:10pt><br>") + escaped(note)
               + QStringLiteral("<br></span></td></tr>");
        closePage(group, head, rows);
        return group;
    }
    // Every kind other than PM1 and PM2 is read with the PM3 section.
    const QString section = kind == QLatin1String("PM1")   ? QStringLiteral("csPM1DeviceConfig")
                            : kind == QLatin1String("PM2") ? QStringLiteral("csPM2DeviceConfig")
                                                           : QStringLiteral("csPM3DeviceConfig");
    GDocProtocolTable table;
    table.loadDefine(configurationFile(), section, record.ConfigParam2);
    const int n = table.numRows();
    for (int r = 0; r < n; ++r) {
        // The value is the label shown in the table, while the property name and the description
        // are taken as they are.
        rows += settingRow(r + 1, table.cellValue(r, 0), table.text(r, 1), table.cellValue(r, 2));
        if ((r + 1) % 15 == 0)
            closePage(group, head, rows);
    }
    // closePage empties rows, so anything left here is a last page with fewer than 15 settings. A
    // count that divides evenly by 15 adds no empty page.
    if (!rows.isEmpty())
        closePage(group, head, rows);
    return group;
}

QString iedListPages(const IedList &list, const GIedDevice *ied, int place, const GDocData &data)
{
    GDocPointTable table;
    table.loadIedTable(list.kind, QLatin1String(list.section), ied);
    const QString head = iedHead(QString::fromLatin1(list.title).arg(place), list.heads);
    QString group;
    QString rows;
    using namespace GIedColumns;
    for (int i = 0; i < table.numRows(); ++i) {
        auto c = [&](const GColumnRole &role) { return table.text(i, role.column); };
        // The list ends at the first row with neither a name nor a register number, and points
        // after such a gap are not printed. Text that is no number also counts as register 0. The
        // test comes before the row is opened, so no unfinished row is left behind.
        if (c(Name).isEmpty() && c(Register).toInt() == 0)
            break;
        // These four cells are common to all kinds. The switch below adds the rest, and each of
        // its branches ends in lastCell to close the row.
        rows += indexCell(table.text(i, 0)) + spanCell(10, c(Name).left(80)) + spanCell(10, c(Register))
                + spanCell(9, c(RegisterType));
        switch (list.kind) {
        case GDocPointTable::Ai:
            rows += lastCell(c(AiScanType));
            break;
        case GDocPointTable::Di:
            rows += spanCell(9, c(DiMask)) + lastCell(c(DiScanType));
            break;
        case GDocPointTable::Do:
            // The invert flag is shown as a picture of a check box, using the absolute paths set
            // by collectDiagram.
            rows += pictureCell(table.isChecked(i, DoInvert.column) ? data.checkBoxYesPath : data.checkBoxNoPath)
                    + spanCell(9, c(DoOnData)) + lastCell(c(DoOffData));
            break;
        default:
            rows += lastCell(c(AccScanType));
            break;
        }
        if ((i + 1) % 15 == 0)
            closePage(group, head, rows);
    }
    if (!rows.isEmpty())
        closePage(group, head, rows);
    return group;
}

} // namespace

QString iedPages(const GDocData &data)
{
    if (!data.rtu)
        return QString();
    // The lists print in this order for each IED. Widths are percentages that add up to 100 in
    // each entry.
    const QList<IedList> lists = {
        {GDocPointTable::Ai, "csIedAi", "IED# %1: Analog Data Point List",
         {{"ID", 5}, {"Name", 40}, {"Register#", 10}, {"Type", 20}, {"Scan Type", 25}}},
        {GDocPointTable::Di, "csIedDi", "IED# %1: Digital Data Point List",
         {{"ID", 5}, {"Name", 35}, {"Register#", 5}, {"Type", 20}, {"Mask", 8}, {"Scan Type", 27}}},
        {GDocPointTable::Do, "csIedDo", "IED# %1: Command Output Point List",
         {{"ID", 5}, {"Name", 35}, {"Register#", 5}, {"Type", 20}, {"Invert", 5}, {"ON Data", 15}, {"OFF Data", 15}}},
        {GDocPointTable::Acc, "csIedAcc", "IED# %1: Counters Accumulator Data Point List",
         {{"ID", 5}, {"Name", 40}, {"Register#", 10}, {"Type", 20}, {"Scan Type", 25}}},
    };
    QString text;
    for (int p = 0; p < data.rtu->ieds.size(); ++p) {
        const GIedDevice *ied = data.rtu->ieds.at(p);
        // Empty places are passed over without renumbering: with places 1 and 3 in use, the
        // headings read IED# 1 and IED# 3.
        if (!ied)
            continue;
        const CsIedDeviceRecord *record = ied->getRecord();
        // Only devices of this category get configuration pages, placed before their point lists.
        // An IED without a record still has its point lists printed.
        if (record && record->Category == QLatin1String("6"))
            text += configurationPages(*record, p + 1);
        for (const IedList &list : lists)
            text += iedListPages(list, ied, p + 1, data);
    }
    return text;
}

} // namespace GDocumentation
