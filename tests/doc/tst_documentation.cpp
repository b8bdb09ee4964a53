// The documentation pages of a project: their order and separators, the
// title and diagram pages, the fixed profile and implementation pages, the
// point lists, the setting tables and the IED pages, built from a diagram of
// library models and the shipped definition files.
#include "docproject.h"
#include "gdocdata.h"
#include "gdocprotocoltable.h"
#include "gdocumentation.h"
#include "gdocpointtable.h"
#include "gcolumnroles.h"
#include "gcpucardsetdlg.h"
#include "gcpucardtable.h"
#include "gpointaccess.h"
#include "grealtable.h"
#include "gprotocoltable.h"
#include "grealstatustable.h"
#include "gconfreader.h"

#include <QFile>
#include <QtTest>

#include <memory>

namespace {

using DocProject::assign;

// The text that closes a page. Splitting relies on it exactly, so a page must not contain it by
// itself; typedTextsAreEscaped() checks that for text typed by users.
const QString kSeparator = QStringLiteral("\r\n<break>\r\n");

// Each page ends with a separator, so splitting leaves an empty last piece, which is dropped: two
// closed pages split into three pieces and give two. An empty text gives no pages at all, which
// the paging tests rely on.
QStringList pagesOf(const QString &text)
{
    QStringList pages = text.split(kSeparator);
    if (!pages.isEmpty() && pages.last().isEmpty())
        pages.removeLast();
    return pages;
}

// Keeps the order of the document. Callers take value(0) of the result, which is an empty string
// when no page matches, so a missing page fails the next check instead of reading past the end.
QStringList pagesWith(const QStringList &pages, const QString &marker)
{
    QStringList found;
    for (const QString &page : pages)
        if (page.contains(marker))
            found << page;
    return found;
}

} // namespace

// Builds the documentation of a sample project and checks the resulting markup page by page. One
// session and one project group serve the whole run, while init() opens a new project with its own
// diagram for each test and each data row, so a test may change points and records freely. Most
// tests alter the RTU's records or the project's point pools, call build() and pick out pages by
// their titles. Others call collect(), settingPages() or titlePage() directly, or compare the
// documentation's tables with those of the dialogs and the monitor.
class TestDocumentation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void documentStructure();
    void titlePage_data();
    void titlePage();
    void typedTextsAreEscaped();
    void nothingToDocument();
    void pointListPaging_data();
    void pointListPaging();
    void pointListCells();
    void outputKindAsChosen_data();
    void outputKindAsChosen();
    void settingTables_data();
    void settingTables();
    void collection();
    void iedPages();
    void meterOfUnknownLayout();
    void settingsReadAlike_data();
    void settingsReadAlike();
    void protocolTable();
    void protocolTableReadsAsEditor_data();
    void protocolTableReadsAsEditor();
    void iecCardConfiguration();
    void pointFieldsReadAsEditor_data();
    void pointFieldsReadAsEditor();
    void profileSettings();
    void projectLogo_data();
    void projectLogo();

private:
    // Documents whatever project is open at the moment, with the picture taken from m_view. The
    // view is only lent, and the test keeps it.
    QString build(int width = 700) { return GDocumentation::buildDocumentation(*gGlobal->currentProject, width, 900, m_view.get()); }

    // Declared before the view, so that it is destroyed after it even when the clean-up functions
    // have not run.
    std::unique_ptr<ProjectSession> m_session;
    std::unique_ptr<GGraphView> m_view;
    int m_group = 0;
    // Numbers the projects "Doc 1", "Doc 2" and so on, so that each has a name of its own within
    // the shared group.
    int m_projects = 0;
};

// Runs once, before the first test. The group made here is needed by each init(), and a failure
// here stops the whole run.
void TestDocumentation::initTestCase()
{
    m_session = std::make_unique<ProjectSession>();
    QVERIFY(m_session->isOpen());
    m_group = Sample::createGroup(QStringLiteral("Documentation"));
    QVERIFY(m_group > 0);
}

// Runs before each test and each data row. openSampleProject() returns null when the project
// cannot be made or opened, and then the test is not run.
void TestDocumentation::init()
{
    m_view.reset(DocProject::openSampleProject(m_group, QStringLiteral("Doc %1").arg(++m_projects)));
    QVERIFY(m_view);
    // Removes the picture of an earlier test, so that finding the file afterwards proves that this
    // test's build wrote it. The path is relative to the working directory.
    QFile::remove(QStringLiteral("tmp/ostrale.png"));
}

// Drops the diagram after each test, before the next init() opens another project and before the
// session ends.
void TestDocumentation::cleanup()
{
    m_view.reset();
}

void TestDocumentation::cleanupTestCase()
{
    m_session.reset();
}

void TestDocumentation::documentStructure()
{
    // Three assigned points are enough for a single page of analog inputs, which keeps the page
    // positions below fixed.
    assign(gGlobal->currentProject->freeAiPoints, 3);
    const QString text = build(700);
    QVERIFY(!text.isEmpty());
    QVERIFY(QFile::exists(QStringLiteral("tmp/ostrale.png")));
    QVERIFY(text.endsWith(QStringLiteral("</body>") + kSeparator));

    // One line of markup per page, each closed by its body and a separator.
    const QStringList pages = pagesOf(text);
    // With no line break inside a page, the breaks in the separator are the only ones in the
    // document.
    for (const QString &page : pages) {
        QVERIFY2(page.endsWith(QLatin1String("</body>")), qPrintable(page.right(40)));
        QVERIFY(!page.contains(QLatin1Char('\r')) && !page.contains(QLatin1Char('\n')));
    }
    QVERIFY(pages.at(0).contains(QLatin1String("SOFTWARE DOCUMENTATION")));
    QVERIFY(pages.at(1).contains(QLatin1String("Ostrale Configuration Diagram")));
    // The picture is made 20 narrower than the width asked for: 700 gives 680. Its path is
    // absolute, built from the working directory.
    QVERIFY(pages.at(1).contains(QStringLiteral("<img width=680 src=\"%1/tmp/ostrale.png\">").arg(QDir::currentPath())));

    // The device profile: fixed boxes and ticks per page.
    const QString yes = QStringLiteral("src=\"%1/images/system/checkbox.png\"").arg(QDir::currentPath());
    const QString no = QStringLiteral("src=\"%1/images/system/checkboxno.png\"").arg(QDir::currentPath());
    // Boxes are ticked and unticked together: the first profile page has 33, of which 9 are
    // ticked, so 24 must show the other picture.
    const int boxes[3] = {33, 64, 12};
    const int ticks[3] = {9, 18, 3};
    for (int p = 0; p < 3; ++p) {
        // The title and the diagram are pages 0 and 1, so the profile takes pages 2 to 4.
        const QString &page = pages.at(2 + p);
        QVERIFY(page.startsWith(QLatin1String("<body><table width=100% border=1 cellspacing=-1 cellpadding=-1>")));
        QVERIFY(page.contains(QLatin1String("DEVICE PROFILE DOCUMENT")));
        QCOMPARE(page.count(yes), ticks[p]);
        QCOMPARE(page.count(yes) + page.count(no), boxes[p]);
    }

    // The implementation table: three pages, each with the head, broken after
    // object 21 variation 10 and object 40 variation 2.
    const QStringList table = pagesWith(pages, QStringLiteral("Ostrale INTEROPERABILITY TABLE"));
    QCOMPARE(table.size(), 3);
    // Follows the three profile pages, so the table takes pages 5 to 7 and the first point list
    // starts at page 8.
    QCOMPARE(pages.indexOf(table.at(0)), 5);
    QVERIFY(table.at(0).contains(QLatin1String("<tr><td>21</td><td>10</td><td>16-Bit Frozen Counter without Flag</td>")));
    // What stands before the first row of object 1 is the head; the second page must begin with
    // the same text.
    QVERIFY(table.at(1).startsWith(table.at(0).left(table.at(0).indexOf(QLatin1String("<tr><td>1</td>")))));
    // Code lists may break after a comma only.
    auto code = [](const QString &codes) {
        // Writes a zero-width space after each comma, as the page does: "00,01" becomes
        // "00,&#8203;01". The expected strings would not match without it.
        return QStringLiteral("<td><span style=font-size:10pt>%1</span></td>")
            .arg(QString(codes).replace(QLatin1Char(','), QLatin1String(",&#8203;")));
    };
    QVERIFY(table.at(1).endsWith(QStringLiteral("<tr><td>40</td><td>2</td><td>16-Bit Analog Output Status</td>") + code("1")
                                 + code("00,01,06") + code("129,130") + code("00,01") + QStringLiteral("</tr></table></body>")));
    QVERIFY(table.at(2).contains(QLatin1String("<tr><td rowspan=3>80</td><td rowspan=3>1</td><td rowspan=3>Internal Indication</td>")));
    QVERIFY(table.at(2).endsWith(QStringLiteral("<tr><td colspan=3>No Object</td>") + code("0") + QStringLiteral("<td></td>")
                                 + code("0") + QStringLiteral("<td></td></tr></table></body>")));
    // The widths stand on the column row, which the head rows end with.
    QVERIFY(table.at(0).contains(QLatin1String("<td colspan=3><b>OBJECT</b></td><td colspan=2><b>REQUEST</b></td>")));
    QVERIFY(table.at(0).contains(QLatin1String("<td width=10%><b>Qual Codes (hex)</b></td></tr></thead>")));
    // Counts only rows whose first cell has no attributes; a row that opens with a rowspan or
    // colspan cell is not among the 28.
    QCOMPARE(table.at(0).count(QLatin1String("<tr><td>")), 28);

    // The point list follows the table, the setting tables follow the lists.
    QCOMPARE(pages.indexOf(pagesWith(pages, QStringLiteral("ANALOG INPUTS POINT LIST")).value(0)), 8);
    QVERIFY(!pagesWith(pages, QStringLiteral("DNP3.0 Detail CPU Configuration List")).isEmpty());

    // Two documentations of the same project are the same text.
    QCOMPARE(build(700), text);
}

void TestDocumentation::titlePage_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("numberText");
    QTest::addColumn<int>("dots");
    // A field left empty prints as a lone dot. Filling in number and company takes away two of the
    // five, and the other three belong to fields that this test never sets. The number gets its
    // parentheses only when there is one.
    QTest::newRow("empty fields") << QString() << QString() << QStringLiteral(".") << 5;
    QTest::newRow("number in parentheses") << QStringLiteral("P-7") << QStringLiteral("Brimel") << QStringLiteral("(P-7)") << 3;
}

void TestDocumentation::titlePage()
{
    QFETCH(QString, number);
    QFETCH(QString, company);
    QFETCH(QString, numberText);
    QFETCH(int, dots);
    CsProjectRecord project;
    project.Name = QStringLiteral("Substation");
    project.ProjectNumber = number;
    project.Company = company;
    const QString page = GDocumentation::titlePage(project);
    // Looks for a dot that fills its whole span, so a dot within other text is not counted.
    QCOMPARE(page.count(QStringLiteral(">.</span>")), dots);
    QVERIFY(page.contains(QStringLiteral(">") + numberText + QStringLiteral("</span>")));
    QVERIFY(page.contains(QLatin1String("color:#005500\">Substation</span>")));
    QVERIFY(page.startsWith(QStringLiteral("<body>") + QStringLiteral("<br>").repeated(9) + QStringLiteral("<p align=center>")));
}

// Texts users typed or definition files hold become text, never markup, a
// line break or a page separator.
void TestDocumentation::typedTextsAreEscaped()
{
    CsProjectRecord project;
    // Contains the page separator character for character. If it went through unescaped, pagesOf()
    // would find two pages.
    project.Company = QStringLiteral("A&B <b>bold</b>\r\n<break>\r\nnext");
    const QString page = GDocumentation::titlePage(project);
    QCOMPARE(pagesOf(page).size(), 1);
    // Carriage return and line feed each become one space, hence the two spaces on either side of
    // the escaped break.
    QVERIFY(page.contains(QLatin1String("A&amp;B &lt;b&gt;bold&lt;/b&gt;  &lt;break&gt;  next")));

    GDocData data;
    // The three fields of an entry each carry a different risk: a Unicode line separator, markup,
    // and a plain line break.
    data.cpuConfig.append({QStringLiteral("Name\u2028x"), QStringLiteral("<img src=\"/etc/passwd\">"), QStringLiteral("a\nb")});
    const QString table = GDocumentation::settingPages(data);
    QCOMPARE(pagesOf(table).size(), 1);
    QVERIFY(!table.contains(QLatin1String("<img")));
    QVERIFY(table.contains(QLatin1String("&lt;img src=&quot;/etc/passwd&quot;&gt;")));
    // Both line feeds belong to the separator that closes the only page, so the one in "a\nb" must
    // be gone.
    QCOMPARE(table.count(QLatin1Char('\n')), 2);
}

// A document that cannot be complete comes back as an empty text. The cases are an RTU without a
// CPU card, a picture that cannot be saved, and no diagram at all.
void TestDocumentation::nothingToDocument()
{
    GRtuDevice *rtu = m_view->rtu();
    QVERIFY(rtu && !rtu->cpus.isEmpty());
    // The list holds plain pointers, so clearing it deletes no card; this copy is what puts the
    // cards back for the cases that follow.
    const QList<GCpuDevice *> cpus = rtu->cpus;
    rtu->cpus.clear();
    QVERIFY(build().isEmpty());
    // The picture is not written either when there is no CPU card; init() had removed any older
    // one.
    QVERIFY(!QFile::exists(QStringLiteral("tmp/ostrale.png")));
    rtu->cpus = cpus;

    // A picture that cannot be written: nothing either.
    QVERIFY(QDir().mkpath(QStringLiteral("tmp/ostrale.png")));
    QVERIFY(build().isEmpty());
    QVERIFY(QDir().rmdir(QStringLiteral("tmp/ostrale.png")));

    QVERIFY(GDocumentation::buildDocumentation(*gGlobal->currentProject, 700, 900, nullptr).isEmpty());
}

void TestDocumentation::pointListPaging_data()
{
    QTest::addColumn<int>("assigned");
    QTest::addColumn<QList<int>>("rowsPerPage");
    QTest::newRow("none") << 0 << QList<int>{};
    QTest::newRow("11") << 11 << QList<int>{11};
    QTest::newRow("12") << 12 << QList<int>{11, 1};
    QTest::newRow("22") << 22 << QList<int>{11, 11};
    // A page takes 11 rows. Eleven full pages hold 121 points, and the twelfth holds the remaining
    // 7 of the 128; the channels above that are left out.
    QTest::newRow("130, only 128 scanned") << 130 << QList<int>{11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 7};
}

void TestDocumentation::pointListPaging()
{
    QFETCH(int, assigned);
    QFETCH(QList<int>, rowsPerPage);
    assign(gGlobal->currentProject->freeAiPoints, assigned);
    const QStringList pages = pagesWith(pagesOf(build()), QStringLiteral("ANALOG INPUTS POINT LIST"));
    QCOMPARE(pages.size(), rowsPerPage.size());
    for (int p = 0; p < pages.size(); ++p) {
        // Counts the opening markup of a point row, which the head does not use.
        QCOMPARE(pages.at(p).count(QLatin1String("<tr><td align=center valign=middle><b><br>")), rowsPerPage.at(p));
        // Compares all that stands before the first row, so each page must repeat the head of the
        // first one unchanged.
        QCOMPARE(pages.at(p).left(pages.at(p).indexOf(QLatin1String("<tr><td align=center"))),
                 pages.at(0).left(pages.at(0).indexOf(QLatin1String("<tr><td align=center"))));
    }
    // The head names the CPU card's variations as its protocol table shows them.
    if (!pages.isEmpty())
        QVERIFY(pages.at(0).contains(QStringLiteral("Static Variation reported when variation 0 requested: "
                                                    "<b>4=16 bit without Flag</b>"
                                                    "<br>Change Event variation reported: <b>2=16 bit without Time</b>")));
}

void TestDocumentation::pointListCells()
{
    CsProjectRecord *project = gGlobal->currentProject;
    // Gives the first four points the channels 1 to 4. ProvPoint holds a number counted from 1, so
    // the "128" set below refers to the point at index 127, whose name is cleared for this.
    assign(project->freeAiPoints, 4);
    project->freeAiPoints[0]->Class = 1;
    project->freeAiPoints[0]->ChannelName = QString(100, QLatin1Char('n'));
    project->freeAiPoints[0]->EngFactor = 2.5;
    project->freeAiPoints[2]->ProvPoint = QStringLiteral("300");   // names no point
    project->freeAiPoints[3]->ProvPoint = QStringLiteral("128");   // a point without name
    project->freeAiPoints[127]->ChannelName.clear();
    // Three outputs, one for each kind: the first keeps its default type and gets a pulse of 4,
    // the second is a latching pair, and the third has type 1, a variable pulse.
    assign(project->freeDoPoints, 3);
    project->freeDoPoints[0]->TimeTick = 4;
    project->freeDoPoints[1]->Type = 2;        // a latching output
    project->freeDoPoints[1]->Attribute = 1;
    project->freeDoPoints[2]->Type = 1;

    const QStringList pages = pagesOf(build());
    const QString ai = pagesWith(pages, QStringLiteral("ANALOG INPUTS POINT LIST")).value(0);
    // The name of 100 characters is cut to 80 in its cell, and the class of the same point follows
    // in the next cell.
    QVERIFY(ai.contains(QStringLiteral("<td valign=middle><span style=font-size:10pt>%1</span></td>"
                                       "<td valign=middle><span style=font-size:9pt>Class 1</span></td>")
                            .arg(QString(80, QLatin1Char('n')))));
    // Factor and offset print as one formula; the offset was not set and shows as 0.
    QVERIFY(ai.contains(QLatin1String("<span style=font-size:9pt>* 2.5 + 0</span>")));
    QVERIFY(ai.contains(QLatin1String("<td valign=middle><span style=font-size:10pt>Signal 2</span></td>"
                                      "<td valign=middle><span style=font-size:9pt>None</span></td>")));
    QVERIFY(ai.contains(QLatin1String("<span style=font-size:8pt><br>(Channel:)</span></td></tr>")));
    QVERIFY(ai.contains(QLatin1String("<span style=font-size:10pt>Missing</span>")));
    // Outputs print their kind and pulse as the CPU card's table offers them.
    const QString dout = pagesWith(pages, QStringLiteral("BINARY OUTPUTS POINT LIST")).value(0);
    QVERIFY(dout.contains(QLatin1String("<span style=font-size:10pt>S:Single</span></td><td valign=middle>"
                                        "<span style=font-size:10pt>4 *tc</span></td><td valign=middle>"
                                        "<span style=font-size:9pt>Fixed Pulse</span>")));
    QVERIFY(dout.contains(QLatin1String("<span style=font-size:10pt>P:Pair</span></td><td valign=middle>"
                                        "<span style=font-size:10pt>0 *tc</span></td><td valign=middle>"
                                        "<span style=font-size:9pt>Latch</span>")));
    QVERIFY(dout.contains(QLatin1String("<span style=font-size:9pt>Variable Pulse</span>")));
    // No binary input has a channel, so its list is left out altogether and not printed with a
    // head alone.
    QVERIFY(pagesWith(pages, QStringLiteral("BINARY INPUTS POINT LIST")).isEmpty());
}

// The kind of output chosen in the CPU card's dialog is the one the monitor
// lists (and opens the manual command for) and the point list prints.
void TestDocumentation::outputKindAsChosen_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("attribute");
    QTest::newRow("latch") << "Latch" << "S:Single";
    QTest::newRow("variable pulse") << "Variable Pulse" << "P:Pair";
    QTest::newRow("fixed pulse") << "Fixed Pulse" << "S:Single";
}

void TestDocumentation::outputKindAsChosen()
{
    QFETCH(QString, chosen);
    QFETCH(QString, attribute);
    // Channel 1 goes to the first output, which is the row edited in the dialog and read back
    // everywhere else.
    assign(gGlobal->currentProject->freeDoPoints, 1);
    {
        // The dialog lives only within this block, so the monitor and the documentation read what
        // saving left in the project and not an open editor.
        GCpuCardSetDlg dialog(nullptr, "rtusetdlg", true);
        dialog.setDevice(m_view->rtu()->cpus.first());
        GCpuCardTable *outputs = dialog.pointTable(3);
        // The column is found by its key. If there were none, value(-1) would give an empty
        // definition without options, and the check after the loop would fail before any cell is
        // set.
        int type = -1;
        for (int c = 0; c < outputs->columnDefs().size(); ++c)
            if (outputs->columnDefs().at(c).key == QLatin1String("Type"))
                type = c;
        QVERIFY(outputs->columnDefs().value(type).options.contains(chosen));
        outputs->setCellText(0, type, chosen);
        outputs->setCellText(0, GCpuColumns::DoAttribute.column, attribute);
        // Called directly, in place of a click on the button. Without it the chosen texts would
        // stay in the dialog's table.
        dialog.dealOnBtnSave();
    }
    GRealTable monitor(nullptr, "table_do");
    monitor.loadTable(QStringLiteral("realDo_DNP"), 0);
    QCOMPARE(monitor.text(0, GRealColumns::DoType.column), chosen);
    QCOMPARE(monitor.text(0, GRealColumns::DoAttribute.column), attribute);
    const QString page = pagesWith(pagesOf(build()), QStringLiteral("BINARY OUTPUTS POINT LIST")).value(0);
    QVERIFY(page.contains(QStringLiteral("<span style=font-size:10pt>%1</span>").arg(attribute)));
    QVERIFY(page.contains(QStringLiteral("<span style=font-size:9pt>%1</span>").arg(chosen)));
}

void TestDocumentation::settingTables_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("first");
    QTest::addColumn<QList<int>>("rowsPerPage");
    QTest::newRow("15") << 15 << 0 << QList<int>{15};
    QTest::newRow("16") << 16 << 0 << QList<int>{15, 1};
    QTest::newRow("30") << 30 << 0 << QList<int>{15, 15};
    // In the CPU property list the entry at index 0 is not printed. Sixteen entries therefore
    // still fit on one page of 15, and a single entry gives no page.
    QTest::newRow("CPU 16, first not printed") << 16 << 1 << QList<int>{15};
    QTest::newRow("CPU 1") << 1 << 1 << QList<int>{};
}

void TestDocumentation::settingTables()
{
    QFETCH(int, entries);
    QFETCH(int, first);
    QFETCH(QList<int>, rowsPerPage);
    GDocData data;
    // Only one of the maps is filled. The others stay empty and add no pages, so the page count
    // belongs to this table alone.
    GDocEntryMap &map = first ? data.cpuProperties : data.cpuConfig;
    for (int i = 0; i < entries; ++i)
        map.append({QStringLiteral("L%1").arg(i), QStringLiteral("V%1").arg(i), QStringLiteral("D%1").arg(i)});
    const QStringList pages = pagesOf(GDocumentation::settingPages(data));
    QCOMPARE(pages.size(), rowsPerPage.size());
    for (int p = 0; p < pages.size(); ++p)
        QCOMPARE(pages.at(p).count(QLatin1String("<tr><td valign=middle><br>")), rowsPerPage.at(p));
    if (!pages.isEmpty()) {
        // The item number is the entry's index where the first entry is left out.
        QVERIFY(pages.at(0).contains(QStringLiteral("<tr><td valign=middle><br>1<br></td><td valign=middle>"
                                                    "<span style=font-size:10pt;color:darkblue>L%1</span></td>").arg(first)));
        // L0 must be absent when the first entry is skipped. Otherwise L15 must be, since as the
        // sixteenth entry it belongs on the second page.
        QVERIFY(!pages.at(0).contains(first ? QStringLiteral(">L0<") : QStringLiteral(">L15<")));
    }
}

void TestDocumentation::collection()
{
    GRtuDevice *rtu = m_view->rtu();
    GDocData data;
    // Records each report as a pair of stage and percent, so that both their values and their
    // order can be compared.
    QList<QPair<int, int>> progress;
    QVERIFY(GDocumentation::collect(data, m_view.get(), [&](int stage, int percent) { progress.append({stage, percent}); }));
    QList<QPair<int, int>> expected = {{1, 50}, {1, 100}, {3, 10}, {3, 20}, {3, 30}, {3, 40}, {3, 50}, {3, 60}};
    // Ten places, at 60, 64 and so on up to 96. Places without an IED report too, and 60 comes
    // twice, once from the fixed steps and once from the first place.
    for (int place = 0; place < 10; ++place)
        expected.append({3, 60 + 4 * place});
    expected.append({3, 100});
    QCOMPARE(progress, expected);
    QCOMPARE(data.cpu, rtu->cpus.first());
    QCOMPARE(data.cpuConfig.count(), 56);
    QCOMPARE(data.cpuConfig.at(5).label, QStringLiteral("Data Link Confirmation"));
    QCOMPARE(data.cpuConfig.at(5).value, QStringLiteral("Never"));
    QVERIFY(data.cpuProperties.count() > 10);
    QVERIFY(!data.lanProperties.isEmpty());   // the sample CPU card has "1LAN"
    QCOMPARE(data.cpuProperties.at(200).label, QString());
    QCOMPARE(data.cpuProperties.count(), data.cpuProperties.count());

    // IEDs keep their place numbers in the labels.
    const QList<GIedDevice *> places = rtu->ieds;
    int firstIed = -1;
    for (int i = 0; i < data.serialProperties.count(); ++i)
        if (data.serialProperties.at(i).label.startsWith(QLatin1String("IED# ")) && firstIed < 0)
            firstIed = i;
    // Above 0, because the settings of the COM port come before those of the first IED.
    QVERIFY(firstIed > 0);
    QVERIFY(data.serialProperties.at(firstIed).label.startsWith(QLatin1String("IED# 1:")));
    // Moves the IED from the second place to the fifth. Its label must then read 5, the number of
    // the place, and not 2 as a running count would give.
    rtu->ieds[4] = rtu->ieds[1];
    rtu->ieds[1] = nullptr;
    GDocData moved;
    QVERIFY(GDocumentation::collect(moved, m_view.get()));
    bool placeFive = false, placeTwo = false;
    for (int i = 0; i < moved.serialProperties.count(); ++i) {
        placeFive |= moved.serialProperties.at(i).label.startsWith(QLatin1String("IED# 5:"));
        placeTwo |= moved.serialProperties.at(i).label.startsWith(QLatin1String("IED# 2:"));
    }
    QVERIFY(placeFive && !placeTwo);

    // Without IEDs the COM port's settings are left out too, and so are the
    // IED pages; without "1LAN" there is no LAN port table.
    for (auto &place : rtu->ieds)
        place = nullptr;
    rtu->cpus.first()->getRecord()->ConnectionType = QStringLiteral("2Com");
    GDocData bare;
    QVERIFY(GDocumentation::collect(bare, m_view.get()));
    QVERIFY(bare.serialProperties.isEmpty());
    QVERIFY(bare.lanProperties.isEmpty());
    const QStringList pages = pagesOf(build());
    QVERIFY(pagesWith(pages, QStringLiteral("(COM2) Property List")).isEmpty());
    QVERIFY(pagesWith(pages, QStringLiteral("LAN Port Property List")).isEmpty());
    // With the IED pages gone, the hardware properties end the document.
    QVERIFY(pages.last().contains(QLatin1String("RTU Hardware System Property List")));
    rtu->ieds = places;

    // An IEC card: its own sections, the same profile pages.
    rtu->cpus.first()->getRecord()->Category = QStringLiteral("8");
    GDocData iec;
    QVERIFY(GDocumentation::collect(iec, m_view.get()));
    QCOMPARE(iec.cpuConfig.count(), 15);
    // It keeps its own stored values, as a DNP3 card does.
    QCOMPARE(iec.cpuConfig.at(0).value,
             rtu->cpus.first()->getRecord()->encodeConfigParam2().section(QLatin1Char('@'), 0, 0));
    QCOMPARE(pagesWith(pagesOf(build()), QStringLiteral("DEVICE PROFILE DOCUMENT")).size(), 3);
}

void TestDocumentation::iedPages()
{
    GRtuDevice *rtu = m_view->rtu();
    // The sample: IEDs on places 1 and 2, a PM1 meter on place 3.
    QVERIFY(rtu->ieds.at(0) && rtu->ieds.at(2));
    QCOMPARE(rtu->ieds.at(2)->getRecord()->Category, QStringLiteral("6"));
    GIedDevice *ied = rtu->ieds.at(0);
    CsIedDeviceRecord *record = ied->getRecord();
    // The record holds plain pointers, so the old points are deleted before the list is cleared
    // and filled with known ones.
    qDeleteAll(record->aiPoints);
    record->aiPoints.clear();
    for (int i = 0; i < 20; ++i) {
        auto *point = new CsPointAiRecord;
        point->SeqId = i + 1;
        point->ChannelName = QStringLiteral("Reg %1").arg(i);
        point->IedRegNum = 100 + i;
        // Type 4 takes two registers. The second point, on register 101, therefore lies in the
        // upper half of the first value and must print as paired with point 1.
        point->IedType = i == 0 ? 4 : 1;   // a 32-bit value on registers 100 and 101
        // Even points get 0, the fast scan, and odd points 1, the slow one, both on holding
        // registers.
        point->IedScanType = i % 2;
        point->Deadband = 7;
        point->IedMaxEu = 9;
        record->aiPoints << point;
    }
    auto ai = [&](int i) { return static_cast<CsPointAiRecord *>(record->aiPoints.at(i)); };
    ai(16)->ChannelName.clear();   // empty name, register 116: printed
    ai(17)->ChannelName.clear();   // empty name, register 0: the list ends
    ai(17)->IedRegNum = 0;
    // Clears the flag on each output, so that the single tick expected later can only come from
    // the one set below.
    for (CsPoint *point : record->doPoints)
        static_cast<CsPointDoRecord *>(point)->IedInvert = 0;
    // The lines below take points by index and by first(), which needs lists that are not empty.
    QVERIFY(record->doPoints.size() >= 2 && !record->diPoints.isEmpty() && !record->accPoints.isEmpty());
    auto *on = static_cast<CsPointDoRecord *>(record->doPoints.at(0));
    on->IedInvert = 1;
    on->IedOnData = 65280;
    on->IedOffData = 17;
    auto *di = static_cast<CsPointDiRecord *>(record->diPoints.first());
    di->IedMask = QStringLiteral("0x0004");
    di->IedScanType = 3;
    di->Class = 2;
    auto *acc = static_cast<CsPointAccRecord *>(record->accPoints.first());
    acc->IedScanType = 1;
    acc->IedType = 1;
    acc->Class = 3;

    const QStringList pages = pagesOf(build());
    const QStringList analog = pagesWith(pages, QStringLiteral("IED# 1: Analog Data Point List"));
    // Points 0 to 16 print, 17 rows in all: 15 on the first page and 2 on the second. The points
    // after the end mark are left out although they have names.
    QCOMPARE(analog.size(), 2);
    QCOMPARE(analog.at(0).count(QLatin1String("<tr><td align=center")), 15);
    QCOMPARE(analog.at(1).count(QLatin1String("<tr><td align=center")), 2);
    QVERIFY(analog.at(0).contains(QLatin1String("<span style=font-size:9pt>Paired With : 1</span>")));
    QVERIFY(analog.at(1).contains(QLatin1String("<span style=font-size:10pt>116</span>")));
    QVERIFY(!analog.at(1).contains(QLatin1String("Reg 18")));
    // Each column under its own head: the scan type under "Scan Type".
    const auto cell = [](const QString &text) { return QStringLiteral("<span style=font-size:9pt>%1</span></td></tr>").arg(text); };
    QVERIFY(analog.at(0).contains(QStringLiteral("<span style=font-size:10pt>Reg 1</span></td>") + QStringLiteral(
        "<td valign=middle><span style=font-size:10pt>101</span></td><td valign=middle><span style=font-size:9pt>"
        "Paired With : 1</span></td><td valign=middle>") + cell(QStringLiteral("Holding Register (03), Slow Scan"))));
    QVERIFY(analog.at(0).contains(QLatin1String("16 bit Signed</span></td><td valign=middle>")
                                  + cell(QStringLiteral("Holding Register (03), Fast Scan"))));
    const QString digital = pagesWith(pages, QStringLiteral("IED# 1: Digital Data Point List")).value(0);
    QVERIFY(digital.contains(QStringLiteral("<span style=font-size:9pt>0x0004</span></td><td valign=middle>")
                             + cell(QStringLiteral("Input Register (04), Slow Scan"))));
    const QString counters = pagesWith(pages, QStringLiteral("IED# 1: Counters Accumulator Data Point List")).value(0);
    QVERIFY(counters.contains(cell(QStringLiteral("Holding Register (03), Slow Scan"))));
    QVERIFY(!counters.contains(QLatin1String("Class 3")));

    // The invert flag ticks its box; the on and off values stand under their heads.
    const QString outputs = pagesWith(pages, QStringLiteral("IED# 1: Command Output Point List")).value(0);
    const QString yes = QStringLiteral("<img height=18 width=18 src=\"%1/images/system/checkbox.png\">").arg(QDir::currentPath());
    QVERIFY(outputs.contains(yes + QStringLiteral("</span></td><td valign=middle><span style=font-size:9pt>65280</span></td>")
                             + QStringLiteral("<td valign=middle>") + cell(QStringLiteral("17"))));
    // One tick in the whole list, for the one inverted output.
    QCOMPARE(outputs.count(yes), 1);
    // The meter: its configuration first, numbered by its place.
    const QStringList meter = pagesWith(pages, QStringLiteral("IED# 3: "));
    QVERIFY(!meter.isEmpty());
    QVERIFY(meter.at(0).contains(QLatin1String("IED# 3: Configuration Property List")));
    QVERIFY(meter.at(0).contains(QLatin1String("<span style=font-size:10pt;color:darkblue>Baud Rate</span>")));
    // Only the meter gets a configuration page; the ordinary IED on place 1 has none.
    QVERIFY(pagesWith(pages, QStringLiteral("IED# 1: Configuration Property List")).isEmpty());
    // The pages of the IEDs come after the property list of the port.
    QVERIFY(pages.indexOf(meter.at(0)) > pages.indexOf(pagesWith(pages, QStringLiteral("(COM2) Property List")).value(0)));
}

// A meter whose stored values fit no known layout keeps its configuration
// page, which says that its settings are left out and why, and lists none.
void TestDocumentation::meterOfUnknownLayout()
{
    // Index 2 is place 3, where the sample has its power meter.
    CsIedDeviceRecord *record = m_view->rtu()->ieds.at(2)->getRecord();
    // The angle brackets must come out escaped, since the notice quotes this name.
    record->Name = QStringLiteral("Feeder <9>");
    // Three values, the number that the notice has to state. The layout is cleared too, so that no
    // earlier one is left on the record.
    record->ConfigParam2 = QStringLiteral("1@2@3");
    record->ConfigLayout.clear();
    const QStringList meter = pagesWith(pagesOf(build()), QStringLiteral("IED# 3: Configuration Property List"));
    QCOMPARE(meter.size(), 1);
    QVERIFY2(meter.at(0).contains(QLatin1String(
                     "The configuration of the power meter &quot;Feeder &lt;9&gt;&quot; is left out: it keeps 3 "
                     "configuration values, which fit no layout this program knows, so they cannot be listed under "
                     "its settings. Open the meter's Configuration dialog, set its values, press Save and save the "
                     "project.")),
             qPrintable(meter.at(0)));
    // The notice replaces the settings; none may be listed beside it under a name that does not
    // fit.
    QVERIFY(!meter.at(0).contains(QLatin1String("Baud Rate")));
}

// The CPU card's protocol table and its property list show one setting
// with one text.
void TestDocumentation::settingsReadAlike_data()
{
    // The key names the parameter in the record and the value is what is stored there. The other
    // two are the text that both lists must show and the label under which the property list has
    // it.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("property");
    QTest::newRow("confirm always") << "Confirm" << "1" << "Always" << "Data Link Confirm";
    QTest::newRow("confirm sometimes") << "Confirm" << "2" << "Sometimes" << "Data Link Confirm";
    QTest::newRow("test state") << "State" << "1" << "Test" << "Start State";
    QTest::newRow("time from IRIG-B") << "TimeSyncMode" << "2" << "IRIG-B" << "Time Sync Mode";
    QTest::newRow("direct operate") << "SboRelayMode" << "0" << "Direct Operate" << "SBO Relay Mode";
}

void TestDocumentation::settingsReadAlike()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    QFETCH(QString, property);
    CsCpuDeviceRecord *record = m_view->rtu()->cpus.first()->getRecord();
    *record->parameter(key) = value;
    GDocData data;
    QVERIFY(GDocumentation::collect(data, m_view.get()));
    // The configuration list starts at the key with index 50, so the position within the rest of
    // the keys is the row of the setting.
    QCOMPARE(data.cpuConfig.at(int(CsCpuDeviceRecord::parameterKeys().mid(50).indexOf(key))).value, shown);
    int found = 0;
    for (int i = 0; i < data.cpuProperties.count(); ++i)
        if (data.cpuProperties.at(i).label == property) {
            QCOMPARE(data.cpuProperties.at(i).value, shown);
            ++found;
        }
    // Exactly one: a label that is missing and one that is listed twice both fail.
    QCOMPARE(found, 1);
}

void TestDocumentation::protocolTable()
{
    const QString file = QStringLiteral("init/protocol_fixture.conf");
    // A row gives name, default, description and kind of cell, parted by @. The rows with # in
    // their names are repeated as often as the row "Channels" says.
    QVERIFY(m_session->installation().writeFile(file,
        "[rows]\n"
        "define: Speed @ 2 @ Line speed @ comboInt!0:2400$1:4800$2:9600\n"
        "define: Kind @ 1 @ Kind @ comboIntStr!1:Fast$2:Slow\n"
        "define: Channels @ 1 @ Channel count @ textx!#!1!%d\n"
        "define: Channel # Port @ 0 @ Port of channel # @ text!%d\n"
        "define: Channel # Mode @ 0 @ Mode of channel # @ text!%d\n"
        "define: Last @ z @ Last row @ text!%s\n"));
    GDocProtocolTable table;
    table.loadDefine(file, QStringLiteral("rows"), QString());
    // Without stored values the defaults apply. One channel gives one port row and one mode row,
    // which with the four other rows makes six.
    QCOMPARE(table.numRows(), 6);
    QCOMPARE(table.text(0, 1), QStringLiteral("9600"));
    QCOMPARE(table.text(1, 1), QStringLiteral("Fast"));
    QCOMPARE(table.text(3, 0), QStringLiteral("Channel 1 Port"));

    table.loadDefine(file, QStringLiteral("rows"), QStringLiteral("0@2@2@10@11@20@21@end"));
    // Two channels make eight rows. The values are handed out in row order: after the count come
    // 10 and 11 for the first channel, 20 and 21 for the second, and "end" for the last row.
    QCOMPARE(table.numRows(), 8);
    QCOMPARE(table.text(0, 1), QStringLiteral("2400"));
    QCOMPARE(table.text(1, 1), QStringLiteral("Slow"));
    // The cell shows the option's text, while cellValue() keeps the stored number.
    QCOMPARE(table.cellValue(1, 1), QStringLiteral("2"));
    QCOMPARE(table.text(5, 0), QStringLiteral("Channel 2 Port"));
    QCOMPARE(table.text(6, 1), QStringLiteral("21"));
    QCOMPARE(table.text(7, 1), QStringLiteral("end"));
    QCOMPARE(table.text(7, 2), QStringLiteral("Last row"));

    table.loadDefine(file, QStringLiteral("missing"), QStringLiteral("1@2"));
    // A section that is not found must also clear the rows of the earlier load.
    QCOMPARE(table.numRows(), 0);
}

// The shipped configuration sections read the same in the documentation and
// in the monitor's status tables as in the CPU card's protocol table: names,
// shown values and stored values.
void TestDocumentation::protocolTableReadsAsEditor_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<bool>("edited");
    // Two languages, four sections and two sets of values give 16 rows. The files are read from
    // the source tree, not from the test's installation.
    for (const char *language : {"en", "fa"}) {
        const QString file = TestInstallation::sourceDir() + QStringLiteral("/data/init/csConfiguration_%1.conf").arg(QLatin1String(language));
        for (const char *section : {"csCpuDeviceConfig_DNP", "csCpuDeviceConfig_IEC", "csRealTimeStatus", "csRealTimeLANStatus"}) {
            QTest::addRow("%s %s defaults", section, language) << file << QString::fromLatin1(section) << false;
            QTest::addRow("%s %s edited", section, language) << file << QString::fromLatin1(section) << true;
        }
    }
}

void TestDocumentation::protocolTableReadsAsEditor()
{
    QFETCH(QString, file);
    QFETCH(QString, section);
    QFETCH(bool, edited);
    GProtocolTable editor(nullptr, "protocol");
    editor.loadDefine(file, section, QString());
    // Ensures that the section was found; with empty tables the comparisons below would pass
    // without checking anything.
    QVERIFY(editor.rowCount() >= 15);
    QString values = editor.joinedValues();
    if (edited) {
        // Every list row takes its last option, every text row a new number.
        QStringList list = values.split(QLatin1Char('@'));
        for (int r = 0; r < list.size(); ++r) {
            const GProtocolRowDef *def = editor.rowDefs().at(r);
            // A text row gets its row number plus 3, so row 4 stores "7" and neighbouring rows
            // differ, which would show a shifted value. A list row stores the first half of the
            // option pair, not the text shown.
            list[r] = def->options.isEmpty() ? QString::number(r + 3) : def->options.last().first;
        }
        values = list.join(QLatin1Char('@'));
        editor.loadDefine(file, section, values);
        // The values must survive loading and joining again, otherwise the other two tables would
        // be compared with something else.
        QCOMPARE(editor.joinedValues(), values);
    }
    GDocProtocolTable doc;
    doc.loadDefine(file, section, values);
    QCOMPARE(doc.numRows(), editor.rowCount());
    for (int r = 0; r < doc.numRows(); ++r) {
        for (int c = 0; c < 3; ++c)
            QCOMPARE(doc.text(r, c), editor.item(r, c)->text());
        QCOMPARE(doc.cellValue(r, 1), editor.cellValue(r, 1));
    }
    GRealStatusTable status(nullptr, "table1_4");
    status.loadDefine(file, section, values);
    QCOMPARE(status.rowCount(), editor.rowCount());
    for (int r = 0; r < status.rowCount(); ++r) {
        for (int c = 0; c < 3; ++c)
            QCOMPARE(status.item(r, c)->text(), editor.item(r, c)->text());
        // The status table must hide the same rows as the editor as well as show the same texts.
        QCOMPARE(status.isRowHidden(r), editor.isRowHidden(r));
    }
}

// Every column of the shipped point sections that the documentation prints
// sits where the point lists read it, and names a field the point accessor
// knows.
void TestDocumentation::pointFieldsReadAsEditor_data()
{
    QTest::addColumn<int>("type");              // CsPoint type of the section's points
    QTest::addColumn<QString>("section");
    // The position in this list is the column number. A section with an empty list has only its
    // field names checked.
    QTest::addColumn<QStringList>("printed");   // the keys the point list prints, by column; "" not printed
    const QStringList head = {"SeqNum", "ProvPoint", "ChannelName"};
    QTest::newRow("realAi_DNP") << 0 << "realAi_DNP"
                                << head + QStringList{"", "", "Class", "Type", "Deadband", "EngFactor", "EngOffset", "SlotDesc"};
    QTest::newRow("realDi_DNP") << 1 << "realDi_DNP" << head + QStringList{"", "Class", "Type", "SlotDesc"};
    QTest::newRow("realDo_DNP") << 3 << "realDo_DNP" << head + QStringList{"Attribute", "TimeTick", "Type", "SlotDesc"};
    QTest::newRow("realAcc_DNP") << 4 << "realAcc_DNP"
                                 << head + QStringList{"", "", "Class", "FrozenClass", "Type", "Deadband", "EngFactor", "EngOffset", "SlotDesc"};
    QTest::newRow("realAo_DNP") << 2 << "realAo_DNP" << head + QStringList{"", "Device1", "Device2", "Offset", "SlotDesc"};
    QTest::newRow("csIedAi") << 0 << "csIedAi" << QStringList();
    QTest::newRow("csIedDi") << 1 << "csIedDi" << QStringList();
    QTest::newRow("csIedDo") << 3 << "csIedDo" << QStringList();
    QTest::newRow("csIedAcc") << 4 << "csIedAcc" << QStringList();
}

void TestDocumentation::pointFieldsReadAsEditor()
{
    QFETCH(int, type);
    QFETCH(QString, section);
    QFETCH(QStringList, printed);
    std::unique_ptr<CsPoint> point;
    // The numbers are those of the data rows: 0 analog input, 1 digital input, 2 analog output, 3
    // digital output, and the rest accumulators.
    switch (type) {
    case 0: point = std::make_unique<CsPointAiRecord>(); break;
    case 1: point = std::make_unique<CsPointDiRecord>(); break;
    case 2: point = std::make_unique<CsPointAoRecord>(); break;
    case 3: point = std::make_unique<CsPointDoRecord>(); break;
    default: point = std::make_unique<CsPointAccRecord>(); break;
    }
    for (const char *language : {"fa", "en"}) {
        QList<QStringList> lines;
        QVERIFY(readConfSection(TestInstallation::sourceDir() + QStringLiteral("/data/init/csTable_%1.conf").arg(QLatin1String(language)),
                                section, lines));
        // A section with too few columns gives an empty key here, which fails the comparison
        // without reading past the end.
        for (int c = 0; c < printed.size(); ++c)
            if (!printed.at(c).isEmpty())
                QCOMPARE(lines.value(c).value(0), printed.at(c));
        for (const QStringList &fields : std::as_const(lines)) {
            const QByteArray key = fields.value(0).toLatin1();
            if (key == "RawValue" || key == "Value" || key == "State")
                continue;   // live values of the real-time table, not point fields
            // An unknown key gives an invalid value, and the message then names it. A new column
            // in a shipped section must therefore be known to getPointValue().
            QVERIFY2(getPointValue(point.get(), key.constData()).isValid(), key.constData());
        }
    }
}

// An IEC 60870-5 card is documented with its own settings, not the DNP3 ones.
void TestDocumentation::iecCardConfiguration()
{
    CsCpuDeviceRecord *record = m_view->rtu()->cpus.first()->getRecord();
    record->Category = QStringLiteral("8");
    // A text without @ is a single value, so it fills the first setting only.
    record->decodeConfigParam2(QStringLiteral("iec value"));
    GDocData data;
    QVERIFY(GDocumentation::collect(data, m_view.get()));
    QCOMPARE(data.cpuConfig.count(), 15);
    QCOMPARE(data.cpuConfig.at(0).value, QStringLiteral("iec value"));

    // A card without IEC values of its own shows its IEC defaults, not the
    // DNP3 ones under IEC names.
    record->decodeConfigParam2(QString());
    // Collected into a new object, so that nothing from the first collection can be mistaken for a
    // default.
    GDocData defaults;
    QVERIFY(GDocumentation::collect(defaults, m_view.get()));
    const QList<QPair<QString, QString>> expected = {{"Link Address", "1"}, {"Object Address Size", "2 bytes"},
                                                     {"t1 Send Timeout (s)", "15"}, {"w Acknowledge After", "8"}};
    // Settings are looked up by label and not by position. The flag makes a missing label fail,
    // since the comparison inside the loop would then never run.
    for (const auto &[label, value] : expected) {
        bool found = false;
        for (int i = 0; i < defaults.cpuConfig.count(); ++i)
            if (defaults.cpuConfig.at(i).label == label) {
                QCOMPARE(defaults.cpuConfig.at(i).value, value);
                found = true;
            }
        QVERIFY2(found, qPrintable(label));
    }
    // The pages are joined, so it does not matter on which one the setting is printed.
    QVERIFY(pagesOf(build()).join(QString()).contains(QLatin1String("<span style=font-size:10pt;color:darkblue>"
                                                                       "Link Address</span></td><td align=center valign=middle>"
                                                                       "<span style=font-size:9pt><b>1</b>")));
}

// The device profile shows the card's frame size and application retries.
void TestDocumentation::profileSettings()
{
    CsCpuDeviceRecord *record = m_view->rtu()->cpus.first()->getRecord();
    // One stored size that the page shows twice, for frames sent and for frames received.
    record->MaxFrameSize = QStringLiteral("250");
    record->AppRetry = QStringLiteral("7");
    // Page 2 is the first of the profile pages, after the title and the diagram.
    const QString page = pagesOf(build()).value(2);
    QVERIFY(page.contains(QLatin1String("Trasnmitted: setting=250<br>")));
    QVERIFY(page.contains(QLatin1String("Received: setting=250</span>")));
    QVERIFY(page.contains(QLatin1String("Configurable, range 0 to 10 <b>(setting=7)</b>")));
}

void TestDocumentation::projectLogo_data()
{
    QTest::addColumn<QString>("imagePath");
    QTest::addColumn<QString>("logo");
    // Without a picture of its own a project gets the standard one.
    QTest::newRow("none") << QString() << QStringLiteral("images/system/project.png");
    // The stored path counts from the images folder, which is put in front of it.
    QTest::newRow("own picture") << QStringLiteral("projects/north.png") << QStringLiteral("images/projects/north.png");
    // A path that climbs out of the images folder is not followed; the standard picture takes its
    // place.
    QTest::newRow("outside the images") << QStringLiteral("../../etc/passwd") << QStringLiteral("images/system/project.png");
}

void TestDocumentation::projectLogo()
{
    QFETCH(QString, imagePath);
    QFETCH(QString, logo);
    CsProjectRecord project;
    project.ImagePath = imagePath;
    // The result is an absolute path, so the expected one is completed from the working directory
    // too.
    QCOMPARE(GDocumentation::projectLogoPath(project), QDir::current().absoluteFilePath(logo));
}

QTEST_MAIN(TestDocumentation)
#include "tst_documentation.moc"
