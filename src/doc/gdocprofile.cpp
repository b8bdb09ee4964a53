// The fixed pages of the documentation: the DNP V3.0 device profile, whose
// answers are the product's (four settings come from the project), and the
// DNP3 implementation table of the CPU card.
#include "gdocumentation.h"

#include "gcolumnroles.h"

#include <QStringList>

namespace GDocumentation {

namespace {

// HTML collapses runs of ordinary spaces, so indents and gaps are made of non-breaking ones.
QString nbsp(int count)
{
    return QStringLiteral("&nbsp;").repeated(count);
}

// A tab written as a character reference. Page 2 puts a non-breaking space between two tabs,
// because adjacent white space would collapse into one.
const QString kTab = QStringLiteral("&#09;");

// Makes the recurring pieces of the profile pages: boxes, headings, option lists and the frame
// around a page. Apart from the picture paths, its methods insert text as markup, without
// escaping. Callers rely on that to pass <br> and <b>, so anything that comes from the project
// must be escaped before it gets here, as setting() does.
class Profile
{
public:
    // The paths are escaped once here, since box() puts them into an attribute for every option.
    // They are copied, so the object keeps no reference to data.
    explicit Profile(const GDocData &data)
        : m_yes(escaped(data.checkBoxYesPath)), m_no(escaped(data.checkBoxNoPath))
    {
    }

    QString box(bool ticked) const
    {
        return QStringLiteral("<img height=18 width=18 src=\"%1\">").arg(ticked ? m_yes : m_no);
    }
    // Ends with a line break, so what follows starts on its own line. Where the answer has to stay
    // beside the heading, the span is written out instead, as on page 3.
    static QString heading(const QString &text)
    {
        return QStringLiteral("<span style=\"font-family:Arial;font-size:12pt;font-weight:600;color:#792b15\">") + text
               + QStringLiteral("</span><br>");
    }
    static QString text(const QString &text)
    {
        return QStringLiteral("<span style=\"font-family:Arial;font-size:12pt\">") + text + QStringLiteral("</span>");
    }
    // Lines of four spaces, a box, two spaces and the option's text.
    QString options(const QList<QPair<bool, QString>> &items) const
    {
        QStringList lines;
        // The break stands between the lines, not after the last one. A caller that adds a line
        // below the options therefore starts it with its own <br>, as "(Unsolicited)" does.
        for (const auto &item : items)
            lines << nbsp(4) + box(item.first) + nbsp(2) + item.second;
        return text(lines.join(QStringLiteral("<br>")));
    }
    // One line: the label, a gap, then each option with the gap after it.
    QString optionLine(const QString &label, const QString &gap, const QList<QPair<bool, QString>> &items,
                       const QStringList &gaps) const
    {
        QString line = nbsp(4) + label + gap;
        // value() gives an empty string past the end of the gaps. Four options with three gaps
        // thus get a gap after the first three and none after the last.
        for (int i = 0; i < items.size(); ++i)
            line += box(items.at(i).first) + nbsp(2) + items.at(i).second + gaps.value(i);
        return line;
    }
    // Opens the body and the table and leaves both open for the page's rows, which have two
    // columns; end() closes them. A page is therefore head(), rows, end(), in that order.
    QString head() const
    {
        return QStringLiteral("<body><table width=100% border=1 cellspacing=-1 cellpadding=-1><thead>"
                              "<tr><td colspan=2><span style=\"font-family:Arial;font-size:20pt;font-weight:600\">DNP V3.0</span><br>"
                              "<span style=\"font-family:Arial;font-size:14pt;font-weight:600\">DEVICE PROFILE DOCUMENT</span></td></tr>")
               + QStringLiteral("<tr><td colspan=2>") + text(QStringLiteral("Vendor Name: ")) + maker(QStringLiteral(
                     "Brimel Automation Co. (web site: www.brimel.com)"))
               + QStringLiteral("</td></tr><tr><td colspan=2>") + text(QStringLiteral("Device Name: "))
               + maker(QStringLiteral("Ostrale, Brimel Ostrale Product Series.")) + QStringLiteral("<br></td></tr></thead>");
    }
    // The bold blue counterpart of text(), used for the answers in the head rows.
    static QString maker(const QString &text)
    {
        return QStringLiteral("<span style=\"font-family:Arial;font-size:12pt;font-weight:600;color:#00007f\">") + text
               + QStringLiteral("</span>");
    }
    // Closes what head() opened. The separator is part of the page, so pages can be joined by
    // plain concatenation, and one also follows the last page.
    static QString end() { return QStringLiteral("</table></body>") + pageSeparator(); }

private:
    QString m_yes;
    QString m_no;
};

// The index comes from the column member of a GCpuSettingRows constant. A value of 3 reads
// "setting=3"; an index that was not collected gives an empty entry and so a bare "setting=". The
// value is escaped because the Profile methods take it as markup.
QString setting(const GDocEntryMap &map, int index)
{
    return QStringLiteral("setting=") + escaped(map.at(index).value);
}

// Pairs each text with whether its position, counted from 0, is among the ticked ones: {1, 4}
// ticks the second and fifth options. Adding or moving an option means adjusting the numbers
// passed with it; a position beyond the list ticks nothing.
QList<QPair<bool, QString>> choose(const QStringList &texts, const QList<int> &ticked)
{
    QList<QPair<bool, QString>> items;
    for (int i = 0; i < texts.size(); ++i)
        items.append({ticked.contains(i), texts.at(i)});
    return items;
}

// The one profile page that reads the project. The settings come from two maps, cpuConfig and
// cpuProperties, and each constant has to be used with the map it indexes: the retries and the
// confirmation of the data link with cpuConfig, the frame size and the application retries with
// cpuProperties.
QString profilePage1(const Profile &p, const GDocData &data)
{
    using namespace GCpuSettingRows;
    // One setting serves both directions, so the transmitted and received sizes below are the same
    // text.
    const QString frame = setting(data.cpuProperties, PropertyMaxFrameSize.column);
    QString page = p.head();
    // The two boxes stand side by side on one line, so they are put together by hand instead of
    // with options(), which gives each option its own line.
    page += QStringLiteral("<tr><td width=50%>") + Profile::heading(QStringLiteral("Highest DNP Level Supported:"))
            + Profile::text(nbsp(4) + QStringLiteral("For Requests: Level 3.<br>") + nbsp(4)
                            + QStringLiteral("For Responses: Level 3."))
            + QStringLiteral("</td><td width=50%>") + Profile::heading(QStringLiteral("Device Funtion:"))
            + Profile::text(nbsp(4) + p.box(false) + nbsp(2) + QStringLiteral("Master") + nbsp(14) + nbsp(2) + p.box(true)
                            + nbsp(2) + QStringLiteral("Slave"))
            + QStringLiteral("</td></tr>");
    page += QStringLiteral("<tr><td colspan=2>")
            + Profile::text(QStringLiteral("Notable objects, functions, and/or qualifiers supported in addition to the "
                                           "Highest DNP Levels Supported (the complete list is described in the attached table) :"))
            + QStringLiteral("<br></td></tr>");
    page += QStringLiteral("<tr><td width=50%>") + Profile::heading(QStringLiteral("Maximum Data Link Frame Size (octets):"))
            + Profile::text(nbsp(4) + QStringLiteral("Trasnmitted: ") + frame + QStringLiteral("<br>") + nbsp(4)
                            + QStringLiteral("Received: ") + frame)
            + QStringLiteral("</td><td width=50%>") + Profile::heading(QStringLiteral("Maximum Application Fragment Size:"))
            + Profile::text(nbsp(4) + QStringLiteral("Trasnmitted: 2048<br>") + nbsp(4) + QStringLiteral("Received: 2048"))
            + QStringLiteral("</td></tr>");
    // Position 2 on the left and position 1 on the right both tick "Configurable": the right list
    // has no "Fixed" entry before it. The setting is part of the option's text, so a value of 3 on
    // the left reads "Configurable, range 0 to 7 (setting=3)" with the brackets in bold.
    page += QStringLiteral("<tr><td width=50%>") + Profile::heading(QStringLiteral("Maximum Data Link Re-tries:"))
            + p.options(choose({QStringLiteral("None"), QStringLiteral("Fixed"),
                                QStringLiteral("Configurable, range 0 to 7 <b>(") + setting(data.cpuConfig, DataLinkRetries.column)
                                    + QStringLiteral(")</b>")},
                               {2}))
            + QStringLiteral("</td><td width=50%>") + Profile::heading(QStringLiteral("Maximum Application Layer Re-tries:"))
            + p.options(choose({QStringLiteral("None"), QStringLiteral("Configurable, range 0 to 10 <b>(")
                                                            + setting(data.cpuProperties, PropertyAppRetries.column) + QStringLiteral(")</b>")},
                               {1}))
            + QStringLiteral("<br>") + nbsp(10) + QStringLiteral("(Unsolicited)</td></tr>");
    // "Configurable" is ticked whatever the project holds; the value chosen there shows only in
    // the brackets after it.
    page += QStringLiteral("<tr><td colspan=2>") + Profile::heading(QStringLiteral("Required Data Link Layer Confimation:"))
            + p.options(choose({QStringLiteral("Never"), QStringLiteral("Always"), QStringLiteral("Sometimes"),
                                QStringLiteral("Configurable (never or always or sometimes) <b>(") + setting(data.cpuConfig, DataLinkConfirm.column)
                                    + QStringLiteral(")</b>")},
                               {3}))
            + QStringLiteral("</td></tr>");
    // Takes nothing from the project: position 2, the reporting of event data, is the fixed
    // answer, and "Configurable" stays without a tick.
    page += QStringLiteral("<tr><td colspan=2>") + Profile::heading(QStringLiteral("Required Application Layer Confimation:"))
            + p.options(choose({QStringLiteral("Never"), QStringLiteral("Always"), QStringLiteral("When reporting Event Data"),
                                QStringLiteral("When sending multi-fragment responses"), QStringLiteral("Sometimes"),
                                QStringLiteral("Configurable")},
                               {2}))
            + QStringLiteral("</td></tr>");
    const QStringList kinds = {QStringLiteral("None"), QStringLiteral("Fixed"), QStringLiteral("Variable"),
                               QStringLiteral("Configurable")};
    // The gaps after the first, second and third option. They are sized to the option texts, so
    // that the boxes of the lines below one another stand roughly in columns; a changed text needs
    // its gap changed too.
    const QStringList gaps = {nbsp(4), nbsp(9), nbsp(4)};
    // A copy in which just the text at position 1 differs, so the tick positions mean the same as
    // in kinds.
    QStringList fixed2s = kinds;
    fixed2s[1] = QStringLiteral("Fixed (2S)");
    // The gap after each label makes up for the label's length: 16 spaces after "Data Link
    // Confirm:" but 3 after the longer "Complete Appl. Response:". The line with "Fixed (2S)" has
    // 1 space after that option where the others have 9, because the longer text takes up the
    // room.
    const QStringList lines = {
        p.optionLine(QStringLiteral("Data Link Confirm:"), nbsp(16), choose(kinds, {3}), gaps),
        p.optionLine(QStringLiteral("Complete Appl. Fragment:"), nbsp(4), choose(kinds, {0}), gaps),
        p.optionLine(QStringLiteral("Application Confirm:"), nbsp(14), choose(fixed2s, {1}), {nbsp(4), nbsp(1), nbsp(4)}),
        p.optionLine(QStringLiteral("Complete Appl. Response:"), nbsp(3), choose(kinds, {3}), gaps),
        nbsp(4) + QStringLiteral("Others (none)"),
    };
    page += QStringLiteral("<tr><td colspan=2>") + Profile::heading(QStringLiteral("Timeouts while waiting for:"))
            + Profile::text(lines.join(QStringLiteral("<br>"))) + QStringLiteral("</td></tr>");
    return page + Profile::end();
}

// The answers here are fixed, so the page needs the box pictures and no project data.
QString profilePage2(const Profile &p)
{
    const QStringList choices = {QStringLiteral("Never"), QStringLiteral("Always"), QStringLiteral("Sometimes"),
                                 QStringLiteral("Configurable")};
    const QStringList gaps = {nbsp(3), nbsp(3), nbsp(4)};
    // Short labels need more tabs to bring their first box under those of the long ones: "Queue:"
    // gets three, "Clear Queue:" two and "WRITE Binary Outputs:" one.
    const QString wide = nbsp(4) + kTab + nbsp(1) + kTab + nbsp(1) + kTab;
    const QString middle = nbsp(4) + kTab + nbsp(1) + kTab;
    // label is plain text, escaped when the line is built, while gap and after are markup. ticked
    // is a position in choices, and after holds the line breaks, with a second break where an
    // empty line separates two groups.
    struct Line { const char *label; QString gap; int ticked; QString after; };
    const QString br = QStringLiteral("<br>");
    // The two "DIRECT / OPERATE:" rows are both meant to be there: the second is told apart by the
    // "(NO ACK)" line that its after text puts beneath it.
    const QList<Line> lines = {
        {"WRITE Binary Outputs:", kTab, 0, br},
        {"SELECT / OPERATE:", nbsp(4) + kTab, 1, br},
        {"DIRECT / OPERATE:", nbsp(4) + kTab, 1, br},
        {"DIRECT / OPERATE:", nbsp(4) + kTab, 1, br + nbsp(8) + QStringLiteral("(NO ACK)") + br + br},
        {"COUNT>1:", wide, 0, br},
        {"Pulse ON:", wide, 2, br},
        {"Pulse OFF:", wide, 0, br},
        {"Latch ON:", wide, 2, br},
        {"Latch OFF:", wide, 2, br + br},
        {"Queue:", wide, 0, br},
        {"Clear Queue:", middle, 0, br + br},
        {"Trip / Close:", middle, 2, br},
    };
    QString body;
    // The label alone is escaped, since "COUNT>1:" holds a character that HTML reserves. Escaping
    // the whole line would show the tabs and breaks as text.
    for (const Line &line : lines)
        body += p.optionLine(escaped(QLatin1String(line.label)), line.gap, choose(choices, {line.ticked}), gaps) + line.after;

    QString page = p.head();
    page += QStringLiteral("<tr><td colspan=2>") + Profile::heading(QStringLiteral("Send / Execute Control Operations:"))
            + Profile::text(body) + QStringLiteral("</td></tr>");
    // Position 3 is the configurable answer in both cells, though its wording differs.
    page += QStringLiteral("<tr><td width=50%>")
            + Profile::heading(QStringLiteral("Reports Binary Input Change Events when no specific variations requested:"))
            + p.options(choose({QStringLiteral("Never"), QStringLiteral("Only time-tagged"), QStringLiteral("Only Non-time-tagged"),
                                QStringLiteral("Configurable to send one or the other")},
                               {3}))
            + QStringLiteral("</td><td width=50%>")
            + Profile::heading(QStringLiteral("Reports time-tagged Binary Input Change Events when no specific variation requested:"))
            + p.options(choose({QStringLiteral("Never"), QStringLiteral("Binary Input Change With Time"),
                                QStringLiteral("Binary Input Change With Relative Time"), QStringLiteral("Configurable")},
                               {3}))
            + QStringLiteral("</td></tr>");
    // Two boxes are ticked in each cell. "(Function codes supported)" explains the last option on
    // the left, so that option has to stay last for the remark to stand directly below it.
    page += QStringLiteral("<tr><td width=40%>") + Profile::heading(QStringLiteral("Send Unsolicited Responses:"))
            + p.options(choose({QStringLiteral("Never"), QStringLiteral("Configurable"), QStringLiteral("Only certain Object"),
                                QStringLiteral("Sometimes"), QStringLiteral("ENABLE/DISABLE UNSOLICITED")},
                               {1, 4}))
            + QStringLiteral("<br>") + nbsp(8) + QStringLiteral("(Function codes supported)")
            + QStringLiteral("</td><td width=60%>") + Profile::heading(QStringLiteral("Send Static Data in Unsolicited Responses:"))
            + p.options(choose({QStringLiteral("Never"), QStringLiteral("When Device Restarts"),
                                QStringLiteral("When Status Flags Changes")},
                               {1, 2}))
            + QStringLiteral("</td></tr>");
    return page + Profile::end();
}

QString profilePage3(const Profile &p)
{
    QString page = p.head();
    // The ticks fall on "Configurable" for the default counter and on "32 Bits" for the roll-over.
    // The "__" marks are blanks of the form belonging to options that are not ticked.
    page += QStringLiteral("<tr><td width=50%>") + Profile::heading(QStringLiteral("Default Counter Object/Variation:"))
            + p.options(choose({QStringLiteral("No Counters Reported"), QStringLiteral("Configurable"),
                                QStringLiteral("Default Object __ Default Variation __"),
                                QStringLiteral("Point-by-point list attached")},
                               {1}))
            + QStringLiteral("<br></td><td width=50%>") + Profile::heading(QStringLiteral("Counter Roll Over at:"))
            + p.options(choose({QStringLiteral("No Counters Reported"), QStringLiteral("Configurable"), QStringLiteral("16 Bits"),
                                QStringLiteral("32 Bits"), QStringLiteral("Other Value __"),
                                QStringLiteral("Point-by-point list attached")},
                               {3}))
            + QStringLiteral("<br></td></tr>");
    // The heading's span is written out here because Profile::heading() ends with a line break,
    // which would push the Yes and No boxes onto the next line.
    page += QStringLiteral("<tr><td colspan=2><br>")
            + QStringLiteral("<span style=\"font-family:Arial;font-size:12pt;font-weight:600;color:#792b15\">"
                             "Sends Multi-Fragment Responses:</span>")
            + Profile::text(nbsp(12) + p.box(true) + nbsp(2) + QStringLiteral("Yes") + nbsp(10) + p.box(false) + nbsp(2)
                            + QStringLiteral("No"))
            + QStringLiteral("<br></td></tr>");
    return page + Profile::end();
}

// --- implementation table ---

struct Entry
{
    // Tested through its first character, so it must point to a string, an empty one for no
    // object, and never be null.
    const char *obj;        // empty for a "No Object" entry
    const char *var;
    // Goes into the table as markup, like obj and var, so a reserved character would have to be
    // written as an entity.
    const char *description;
    // One inner list per table row, its codes in the order of the four code columns. Codes missing
    // at the end leave blank cells; a gap before a later code needs an empty string to hold its
    // place.
    QList<QStringList> lines;   // request functions, qualifiers, response functions, qualifiers
};

// Gives the table rows of one entry. An entry with several lines has its object, variation and
// description cells span them: "Time and Date" with two lines gets rowspan=2, a first row of three
// plus four cells and a second row of the four code cells alone.
QString entryRows(const Entry &entry)
{
    // A code list may break after a comma, never inside a number.
    auto cells = [](const QStringList &codes) {
        QString row;
        // Always four cells, however short the list, so that the row fills the table: {"1,22",
        // "00,01,06"} gives two filled cells and two blank ones.
        for (int i = 0; i < 4; ++i) {
            const QString code = codes.value(i);
            // The zero-width space after each comma is what allows the break: "00,01,06" may wrap
            // after "00," or "01,". It is inserted after escaping, which would otherwise turn the
            // reference itself into visible text.
            row += code.isEmpty() ? QStringLiteral("<td></td>")
                                  : QStringLiteral("<td><span style=font-size:10pt>")
                                        + escaped(code).replace(QLatin1Char(','), QLatin1String(",&#8203;"))
                                        + QStringLiteral("</span></td>");
        }
        return row;
    };
    QString rows;
    // One cell across three columns stands in for object, variation and description. Such an entry
    // shows its first line of codes and no further ones.
    if (!*entry.obj) {
        return QStringLiteral("<tr><td colspan=3>No Object</td>") + cells(entry.lines.value(0)) + QStringLiteral("</tr>");
    }
    // An entry with one line, or with none, gets plain cells; with none its four code cells are
    // blank.
    const int span = int(entry.lines.size());
    const QString open = span > 1 ? QStringLiteral("<td rowspan=%1>").arg(span) : QStringLiteral("<td>");
    rows += QStringLiteral("<tr>") + open + QLatin1String(entry.obj) + QStringLiteral("</td>") + open
            + QLatin1String(entry.var) + QStringLiteral("</td>") + open + QLatin1String(entry.description)
            + QStringLiteral("</td>") + cells(entry.lines.value(0)) + QStringLiteral("</tr>");
    // The spanning cells of the first row already cover the first three columns here, so these
    // rows must hold the code cells alone or they would run past the table's edge.
    for (int i = 1; i < span; ++i)
        rows += QStringLiteral("<tr>") + cells(entry.lines.at(i)) + QStringLiteral("</tr>");
    return rows;
}

// The widths stand on the column row alone (a width on a cell that spans
// columns would be taken for its first column). Each code column holds the
// widest code list of its kind in the table's text size.
QString tableHead()
{
    // Leaves the body and table open; interoperabilityPages() closes them. The column widths add
    // up to 100% (5 + 5 + 50 and four times 10), and the cells of the rows above span the same
    // seven columns, as 7 and as 3 + 2 + 2. A new column has to be entered in all three rows and
    // in entryRows().
    return QStringLiteral(
        "<body style=font-family:Arial;font-size:12pt><table width=100% border=1 cellspacing=-1 cellpadding=-1><thead>"
        "<tr align=center bgcolor=#ffffd4><td colspan=7><br>"
        "<span style=font-family:Arial;font-size:16pt;font-weight:600;color:#640000>Ostrale INTEROPERABILITY TABLE</span><br></td></tr>"
        "<tr align=center bgcolor=#ffffd4><td colspan=3><b>OBJECT</b></td><td colspan=2><b>REQUEST</b></td>"
        "<td colspan=2><b>RESPONSE</b></td></tr>"
        "<tr align=center bgcolor=#ffffd4><td width=5%><b>Obj</b></td><td width=5%><b>Var</b></td>"
        "<td width=50%><b>Description</b></td><td width=10%><b>Func Codes (dec)</b></td><td width=10%><b>Qual Codes (hex)</b></td>"
        "<td width=10%><b>Func Codes (dec)</b></td><td width=10%><b>Qual Codes (hex)</b></td></tr></thead>");
}

// The entries are split into pages by hand, one inner list per page, and printed in the order
// written; nothing sorts them or moves them when a page grows too long. Entries with several lines
// take several rows, which counts when moving entries between pages.
QList<QList<Entry>> implementationEntries()
{
    // The lines that many entries share. Those with two codes fill the request columns and leave
    // the response blank; all the variation 0 entries are of that form. A change here alters every
    // row that uses the line.
    const QStringList all = {QStringLiteral("1"), QStringLiteral("00,01,06")};
    const QStringList staticResp = {QStringLiteral("1"), QStringLiteral("00,01,06"), QStringLiteral("129,130"), QStringLiteral("00,01")};
    const QStringList eventAll = {QStringLiteral("1"), QStringLiteral("06,07,08")};
    const QStringList eventResp = {QStringLiteral("1"), QStringLiteral("06,07,08"), QStringLiteral("129,130"), QStringLiteral("17,28")};
    const QStringList read22 = {QStringLiteral("1,22"), QStringLiteral("00,01,06")};
    // The last cell is a remark rather than a list of codes; it has no comma, so entryRows() adds
    // no break point to it.
    const QStringList echo = {QStringLiteral("3,4,5,6"), QStringLiteral("17,28"), QStringLiteral("129"), QStringLiteral("Echo of request")};
    // The two empty strings keep the request cells blank and the codes in the response columns;
    // without them the codes would move to the request side.
    const QStringList cto = {QString(), QString(), QStringLiteral("129,130"), QStringLiteral("07 Quality=1")};
    const QStringList delay = {QString(), QString(), QStringLiteral("129"), QStringLiteral("07 Quality=1")};
    // The second line of the four class entries, below the line of codes that differs between
    // Class 0 and the others.
    const QStringList classPoll = {QStringLiteral("20,21,22"), QStringLiteral("06")};

    QList<Entry> page1 = {
        {"1", "0", "Binary Input - All Variations", {read22}},
        {"1", "1", "Binary Input", {staticResp}},
        {"1", "2", "Binary Input With Status", {staticResp}},
        {"2", "0", "Binary Input Change - All Variations", {eventAll}},
        {"2", "1", "Binary Input Change Without Time", {eventResp}},
        {"2", "2", "Binary Input Change With Time", {eventResp}},
        {"2", "3", "Binary Input Change With Relative Time", {eventResp}},
        {"10", "0", "Binary Output - All Variations", {all}},
        {"10", "2", "Binary Output Status", {staticResp}},
        {"12", "1", "Control Relay Output Block", {echo}},
        {"12", "2", "Pattern Control Block", {{QStringLiteral("5,6"), QStringLiteral("17,28"), QStringLiteral("129"), QStringLiteral("Echo of request")}}},
        {"12", "3", "Pattern Mask", {{QStringLiteral("5,6"), QStringLiteral("00,01"), QStringLiteral("129"), QStringLiteral("Echo of request")}}},
        {"20", "0", "Binary Counter - All Variations", {{QStringLiteral("1,7,8,9,10,22"), QStringLiteral("00,01,06")}}},
        {"20", "1", "32-Bit Binary Counter", {staticResp}},
        {"20", "2", "16-Bit Binary Counter", {staticResp}},
        {"20", "3", "32-Bit Delta Counter", {staticResp}},
        {"20", "4", "16-Bit Delta Counter", {staticResp}},
        {"20", "5", "32-Bit Binary Counter Without Flag", {staticResp}},
        {"20", "6", "16-Bit Binary Counter Without Flag", {staticResp}},
        {"20", "7", "32-Bit Delta Counter Without Flag", {staticResp}},
        {"20", "8", "16-Bit Delta Counter Without Flag", {staticResp}},
        {"21", "0", "Frozen Counter - All Variations", {read22}},
        {"21", "1", "32-Bit Frozen Counter", {staticResp}},
        {"21", "2", "16-Bit Frozen Counter", {staticResp}},
        {"21", "3", "32-Bit Frozen Delta Counter", {staticResp}},
        {"21", "4", "16-Bit Frozen Delta Counter", {staticResp}},
        {"21", "9", "32-Bit Frozen Counter without Flag", {staticResp}},
        {"21", "10", "16-Bit Frozen Counter without Flag", {staticResp}},
    };
    QList<Entry> page2 = {
        {"22", "0", "Counter Change Event - All Variations", {eventAll}},
        {"22", "1", "32-Bit Counter Change Event without Time", {eventResp}},
        {"22", "2", "16-Bit Counter Change Event without Time", {eventResp}},
        {"22", "3", "32-Bit Delta Counter Change Event without Time", {eventResp}},
        {"22", "4", "16-Bit Delta Counter Change Event without Time", {eventResp}},
        {"23", "0", "Frozen Counter Event - All Variations", {eventAll}},
        {"23", "1", "32-Bit Frozen Counter Event without Time", {eventResp}},
        {"23", "2", "16-Bit Frozen Counter Event without Time", {eventResp}},
        {"23", "3", "32-Bit Frozen Delta Counter Event without Time", {eventResp}},
        {"23", "4", "16-Bit Frozen Delta Counter Event without Time", {eventResp}},
        {"30", "0", "Analog Input - All Variations", {read22}},
        {"30", "1", "32-Bit Analog Input", {staticResp}},
        {"30", "2", "16-Bit Analog Input", {staticResp}},
        {"30", "3", "32-Bit Analog Input without Flag", {staticResp}},
        {"30", "4", "16-Bit Analog Input without Flag", {staticResp}},
        {"30", "5", "32-Bit IEEE754 floating point Analog Input", {staticResp}},
        {"32", "0", "Analog Change Event Input - All Variations", {eventAll}},
        {"32", "1", "32-Bit Analog Change Event without Time", {eventResp}},
        {"32", "2", "16-Bit Analog Change Event without Time", {eventResp}},
        {"32", "5", "32-Bit IEEE754 floating point Analog Change Event without Time", {eventResp}},
        {"40", "0", "Analog Output - All Variations", {read22}},
        {"40", "1", "32-Bit Analog Output Status", {staticResp}},
        {"40", "2", "16-Bit Analog Output Status", {staticResp}},
    };
    // The entries without an object stand at the end and show their codes behind a "No Object"
    // cell. In the last one the empty second string keeps the request qualifier blank, so that its
    // final "0" lands in the column of the response function.
    QList<Entry> page3 = {
        {"41", "1", "32-Bit Analog Output Block", {echo}},
        {"41", "2", "16-Bit Analog Output Block", {echo}},
        {"50", "1", "Time and Date", {{QStringLiteral("1"), QStringLiteral("07"), QStringLiteral("129"), QStringLiteral("07")},
                                      {QStringLiteral("2"), QStringLiteral("07")}}},
        {"51", "1", "Time and Date CTO", {cto}},
        {"51", "2", "Unsynchronized Time and Date CTO", {cto}},
        {"52", "1", "Time Delay Coarse", {delay}},
        {"52", "2", "Time Delay Fine", {delay}},
        {"60", "1", "Class 0", {{QStringLiteral("1"), QStringLiteral("06")}, classPoll}},
        {"60", "2", "Class 1", {eventAll, classPoll}},
        {"60", "3", "Class 2", {eventAll, classPoll}},
        {"60", "4", "Class 3", {eventAll, classPoll}},
        {"80", "1", "Internal Indication", {{QStringLiteral("1"), QStringLiteral("00,01"), QStringLiteral("129"), QStringLiteral("00,01")},
                                            {QStringLiteral("2"), QStringLiteral("00")},
                                            {QStringLiteral("2"), QStringLiteral("00")}}},
        {"", "", "", {{QStringLiteral("13")}}},
        {"", "", "", {{QStringLiteral("23")}}},
        {"", "", "", {{QStringLiteral("0"), QString(), QStringLiteral("0")}}},
    };
    // The order here is the order of the pages in the document.
    return {page1, page2, page3};
}

} // namespace

QString profilePages(const GDocData &data)
{
    // One object serves the three pages, so the picture paths are escaped a single time. Each page
    // brings its own head and end and can be moved or dropped without touching the others.
    const Profile profile(data);
    return profilePage1(profile, data) + profilePage2(profile) + profilePage3(profile);
}

QString interoperabilityPages()
{
    QString text;
    for (const QList<Entry> &page : implementationEntries()) {
        // Every page is a table of its own with the full head, so the column titles are repeated
        // on each page.
        text += tableHead();
        for (const Entry &entry : page)
            text += entryRows(entry);
        // Closes what tableHead() opened. As with the profile, a separator also follows the last
        // page.
        text += QStringLiteral("</table></body>") + pageSeparator();
    }
    return text;
}

} // namespace GDocumentation
