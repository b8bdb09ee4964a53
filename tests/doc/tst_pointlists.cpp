// The real-time point lists of the CPU card as the monitor's tables, the
// printed point lists and the workbook's point-list sheets show them: the same
// points in the same order with the same texts, read from the shipped
// definitions in English and in Persian.
#include "docproject.h"
#include "gchanneltext.h"
#include "gcommservices.h"
#include "gdocumentation.h"
#include "gexcelexport.h"
#include "gpointaccess.h"
#include "grealtable.h"
#include "workbookreader.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The rack's IEDs as the main window gives them to the monitor.
class RackServices : public GCommServices
{
public:
    GRtuDevice *rtu = nullptr;
    QList<CsIedDeviceRecord *> rackIeds() override { return rtu ? rtu->iedRecords() : QList<CsIedDeviceRecord *>(); }
};

// The text before a "(" at position 1 or later, and the rest from it.
QString head(const QString &text)
{
    const int open = text.indexOf(QLatin1Char('('));
    return open < 1 ? text : text.left(open);
}

QString note(const QString &text)
{
    const int open = text.indexOf(QLatin1Char('('));
    return open < 1 ? QString() : QLatin1Char('\n') + text.mid(open);
}

QString ticks(const QString &text)
{
    return QString::number(text.toInt() * 50) + QStringLiteral(" ms");
}

// What a printed row and a sheet row hold, from the monitor's texts of the row
// (c): the printed cells in order, the sheet's cells by column.
struct Shown
{
    QStringList printed;
    QMap<int, QString> sheet;
};

struct Kind
{
    const char *table;
    const char *section;
    const char *title;
    const char *sheet;
    const char *iedList;      // "ai", "di", "do", "acc": the IED's list the kind reads
    int gainColumn;           // -1: the kind has no scaling
    const char *negativeKey;  // a list field given the option index -1
    int negativeColumn;
    std::function<Shown(const QStringList &c)> shown;
};

QString slot(const QString &terminals, const QString &channel, const char *between)
{
    return terminals + QLatin1Char('\n') + QLatin1String(between) + channel + QLatin1Char(')');
}

const QList<Kind> &kinds()
{
    static const QList<Kind> list = {
        {"table_ai", "realAi_DNP", "ANALOG INPUTS POINT LIST", "AI List", "ai", 8, "Class", 5,
         [](const QStringList &c) {
             return Shown{{c[0], c[2].left(80) + note(c[5]), head(c[5]), c[6], c[7], "* " + c[8] + " + " + c[9],
                           slot(c[10], c[1], "(Channel:")},
                          {{2, c[0]}, {9, head(c[5])}, {10, c[2].left(80)}, {11, c[7]}, {12, c[6]},
                           {13, "raw * " + c[8] + " + " + c[9]}, {14, slot(c[10], c[1], "(Channel: ")}}};
         }},
        {"table_di", "realDi_DNP", "BINARY INPUTS POINT LIST", "DI List", "di", -1, "Class", 4,
         [](const QStringList &c) {
             return Shown{{c[0], c[2].left(80) + note(c[4]), head(c[4]), c[5], slot(c[6], c[1], "(Channel:")},
                          {{2, c[0]}, {9, head(c[4])}, {10, c[2].left(80)}, {11, c[5]},
                           {12, slot(c[6], c[1], "(Channel: ")}}};
         }},
        {"table_do", "realDo_DNP", "BINARY OUTPUTS POINT LIST", "DO List", "do", -1, "Attribute", 3,
         [](const QStringList &c) {
             return Shown{{c[0], c[2].left(80), c[3], c[4] + " *tc", c[5], slot(c[6], c[1], "(Channel:")},
                          {{2, c[0]}, {9, c[3]}, {10, c[2].left(80)}, {11, ticks(c[4])}, {12, c[5]},
                           {13, slot(c[6], c[1], "(Channel: ")}}};
         }},
        {"table_acc", "realAcc_DNP", "ACCUMULATOR COUNTERS POINT LIST", "ACC List", "acc", 9, "Class", 5,
         [](const QStringList &c) {
             return Shown{{c[0], c[2].left(80) + note(c[5]), head(c[5]), head(c[6]), c[7], c[8],
                           "* " + c[9] + " + " + c[10], slot(c[11], c[1], "(Channel:")},
                          {{2, c[0]}, {9, head(c[5])}, {10, head(c[6])}, {11, c[2].left(80)}, {12, c[8]}, {13, c[7]},
                           {14, "raw * " + c[9] + " + " + c[10]}, {15, slot(c[11], c[1], "(Channel: ")}}};
         }},
    };
    return list;
}

// The printed rows of a list: each row's cells as plain text.
QList<QStringList> printedRows(const QString &documentation, const QString &title)
{
    static const QRegularExpression row(QStringLiteral("<tr><td align=center valign=middle><b>.*?</td></tr>"));
    static const QRegularExpression cell(QStringLiteral("<td[^>]*>(.*?)</td>"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QList<QStringList> rows;
    for (const QString &page : documentation.split(GDocumentation::pageSeparator())) {
        if (!page.contains(title))
            continue;
        for (auto r = row.globalMatch(page); r.hasNext();) {
            QStringList cells;
            const QString html = r.next().captured(0);
            for (auto c = cell.globalMatch(html); c.hasNext();) {
                QString text = c.next().captured(1).replace(QLatin1String("<br>"), QLatin1String("\n")).remove(tag);
                text.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"))
                    .replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&amp;"), QLatin1String("&"));
                // The index stands between two line breaks.
                if (cells.isEmpty() && text.startsWith(QLatin1Char('\n')) && text.endsWith(QLatin1Char('\n')))
                    text = text.mid(1).chopped(1);
                cells << text;
            }
            rows << cells;
        }
    }
    return rows;
}

QString column(int n)
{
    return QString(QChar('A' + n - 1));
}

template<typename Point>
QList<CsPoint *> points(const QList<Point *> &list)
{
    return QList<CsPoint *>(list.cbegin(), list.cend());
}

} // namespace

class TestPointLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void sameTextsEverywhere_data();
    void sameTextsEverywhere();

private:
    QList<CsPoint *> pool(const Kind &kind) const;
    QList<CsPoint *> iedPoints(const Kind &kind) const;
    void assignPoints(const Kind &kind);

    std::unique_ptr<ProjectSession> m_session;
    std::unique_ptr<GGraphView> m_view;
    RackServices m_services;
    int m_group = 0;
};

void TestPointLists::initTestCase()
{
    m_session = std::make_unique<ProjectSession>();
    QVERIFY(m_session->isOpen());
    m_group = Sample::createGroup(QStringLiteral("Point lists"));
    QVERIFY(m_group > 0);
    GCommServices::install(&m_services);
}

void TestPointLists::cleanupTestCase()
{
    GCommServices::install(nullptr);
    m_view.reset();
    m_session.reset();
}

QList<CsPoint *> TestPointLists::pool(const Kind &kind) const
{
    const CsProjectRecord *project = gGlobal->currentProject;
    const QString table = QLatin1String(kind.table);
    return table == QLatin1String("table_ai")   ? points(project->freeAiPoints)
           : table == QLatin1String("table_di") ? points(project->freeDiPoints)
           : table == QLatin1String("table_do") ? points(project->freeDoPoints)
                                                : points(project->freeAccPoints);
}

QList<CsPoint *> TestPointLists::iedPoints(const Kind &kind) const
{
    const CsIedDeviceRecord *ied = m_view->rtu()->ieds.value(0) ? m_view->rtu()->ieds.at(0)->getRecord() : nullptr;
    if (!ied)
        return {};
    const QString list = QLatin1String(kind.iedList);
    return list == QLatin1String("ai")   ? ied->aiPoints
           : list == QLatin1String("di") ? ied->diPoints
           : list == QLatin1String("do") ? ied->doPoints
                                         : ied->accPoints;
}

// Rows 0 to 6 of the list: a plain point; one fed from a point whose gain is
// 1/3; one whose list field holds the index -1; one fed from another named
// pool point; one fed from the second point of the first IED; one fed from a
// point that does not exist; one fed from a pool point without a name.
void TestPointLists::assignPoints(const Kind &kind)
{
    const QList<CsPoint *> list = pool(kind);
    for (int i = 0; i < list.size(); ++i) {
        setPointValue(list.at(i), "ProvPoint", QString());
        setPointValue(list.at(i), "ChannelName", QStringLiteral("Signal %1").arg(i + 1));
    }
    const QStringList references = {"1", "2", "3", "6", "1i2", "999", "8"};
    for (int i = 0; i < references.size(); ++i)
        setPointValue(list.at(i), "ProvPoint", references.at(i));
    if (kind.gainColumn > 0) {
        setPointValue(list.at(1), "EngFactor", 1.0 / 3);
        setPointValue(list.at(1), "EngOffset", 0.5);
    }
    setPointValue(list.at(2), kind.negativeKey, -1);
    setPointValue(list.at(5), "ChannelName", QStringLiteral("Feeder 6"));
    setPointValue(list.at(7), "ChannelName", QString());
    setPointValue(iedPoints(kind).value(1), "ChannelName", QStringLiteral("Meter %1 2").arg(QLatin1String(kind.iedList)));
}

void TestPointLists::sameTextsEverywhere_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "English";
    QTest::newRow("Persian") << "Persian";
}

void TestPointLists::sameTextsEverywhere()
{
    QFETCH(QString, language);
    gLanguageManager->setLanguage(language);
    m_view.reset();
    m_view.reset(DocProject::openSampleProject(m_group, QStringLiteral("Lists ") + language));
    QVERIFY(m_view);
    m_services.rtu = m_view->rtu();
    for (const Kind &kind : kinds()) {
        QVERIFY2(iedPoints(kind).size() >= 2, kind.table);
        assignPoints(kind);
    }
    CsProjectRecord &project = *gGlobal->currentProject;
    const QString documentation = GDocumentation::buildDocumentation(project, 700, 900, m_view.get());
    const QString base = GExcelExport::baseName(project);
    QCOMPARE(GExcelExport::exportExcel(project, base, m_view.get()), base);
    QString error;
    const QJsonObject book = WorkbookReader::read(GExcelExport::workbookFile(base), &error);
    QVERIFY2(!book.isEmpty(), qPrintable(error));
    const QStringList cpuValues = m_view->rtu()->cpus.first()->getRecord()->encodeConfigParam2().split(QLatin1Char('@'));

    for (const Kind &kind : kinds()) {
        GRealTable monitor(nullptr, kind.table);
        monitor.loadTable(QLatin1String(kind.section), 0);
        const QList<GColumnDef> columns = readColumnDefs(gLanguageManager->getConfFile(GLanguageManager::TableConf),
                                                         QLatin1String(kind.section));
        QCOMPARE(monitor.rowCount(), 7);

        // What the monitor shows for the cases.
        auto cell = [&](int row, int col) { return monitor.text(row, col); };
        QCOMPARE(cell(0, 2), QStringLiteral("Signal 1"));
        if (kind.gainColumn > 0) {
            QCOMPARE(cell(1, kind.gainColumn), QStringLiteral("0.333333"));   // six significant digits, as stored
            QCOMPARE(cell(1, kind.gainColumn + 1), QStringLiteral("0.5"));
        }
        QCOMPARE(cell(2, kind.negativeColumn), columns.at(kind.negativeColumn).options.first());
        QCOMPARE(cell(3, 2), QStringLiteral("Feeder 6"));
        QCOMPARE(cell(4, 2), QStringLiteral("Meter %1 2").arg(QLatin1String(kind.iedList)));
        QCOMPARE(cell(5, 0), QStringLiteral("5"));
        for (int c = 1; c < monitor.columnCount(); ++c)
            QVERIFY2(cell(5, c).isEmpty(), qPrintable(QStringLiteral("%1 column %2").arg(kind.table).arg(c)));
        QCOMPARE(cell(6, 2), GChannelText::missingName());   // in the language
        // The cells hold no direction marks: a right-to-left screen lays out
        // a slot when it shows it, and a search finds it as typed.
        const QRegularExpression marks(QStringLiteral("[\\x{202a}-\\x{202e}]"));
        int slotCells = 0;
        for (int r = 0; r < monitor.rowCount(); ++r) {
            for (int c = 0; c < monitor.columnCount(); ++c) {
                QVERIFY2(!cell(r, c).contains(marks), qPrintable(cell(r, c)));
                slotCells += cell(r, c).contains(QRegularExpression(QStringLiteral("^\\d+ : ")));
            }
        }
        QVERIFY2(slotCells > 0, kind.table);

        // The printed list and the sheet hold the monitor's texts.
        const QList<QStringList> printed = printedRows(documentation, QLatin1String(kind.title));
        QCOMPARE(printed.size(), monitor.rowCount());
        for (int r = 0; r < monitor.rowCount(); ++r) {
            QStringList texts;
            for (int c = 0; c < monitor.columnCount(); ++c)
                texts << monitor.text(r, c);
            const Shown shown = kind.shown(texts);
            QCOMPARE(printed.at(r), shown.printed);
            for (auto it = shown.sheet.cbegin(); it != shown.sheet.cend(); ++it)
                QCOMPARE(WorkbookReader::text(book, QLatin1String(kind.sheet), column(it.key()) + QString::number(9 + r)),
                         it.value());
        }
        // The variation settings of the kind's groups, split at their "=".
        const int setting = QLatin1String(kind.table) == QLatin1String("table_ai")   ? 18
                            : QLatin1String(kind.table) == QLatin1String("table_di") ? 11
                            : QLatin1String(kind.table) == QLatin1String("table_do") ? 13
                                                                                     : 14;
        QCOMPARE(WorkbookReader::text(book, QLatin1String(kind.sheet), QStringLiteral("D9")), cpuValues.value(setting));
        const QString description = WorkbookReader::text(book, QLatin1String(kind.sheet), QStringLiteral("E9"));
        QVERIFY2(!description.isEmpty() && !description.contains(QLatin1Char('=')), qPrintable(description));
    }
}

QTEST_MAIN(TestPointLists)
#include "tst_pointlists.moc"
