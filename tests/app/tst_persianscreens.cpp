// The program's screens in Persian, laid out right to left under the
// program's style: the Latin texts of the file dialogs' filters and of the
// configuration dialogs' tables, cell editors and headers read on screen as
// they are written ("(*.db)", "Holding Register (03)").

#include "../model/modelfixture.h"
#include "../project/projectfixture.h"

#include "gcpucardsetdlg.h"
#include "gdevicedownkerneldlg.h"
#include "gdevicesolidifydlg.h"
#include "gieddevicesetdlg.h"
#include "giocardsetdlg.h"
#include "gmodelview.h"
#include "gmodelviewitem.h"
#include "gpicturechooser.h"
#include "gpointtable.h"
#include "gprogrouplistview.h"
#include "gprojectframe.h"
#include "gprojectview.h"
#include "gprotocoldlg.h"
#include "gprotocoltable.h"
#include "gtextdirectionstyle.h"
#include "modalcloser.h"
#include "shownorder.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A text as the style was asked to draw it.
struct DrawnText
{
    // May still hold invisible direction marks; wasDrawn and the failure messages strip them
    // before comparing or printing.
    QString text;
    Qt::LayoutDirection direction;
    QFont font;
};

// Fusion, recording the texts the program's style hands it to draw.
class RecordingStyle : public QProxyStyle
{
public:
    // The proxy owns the Fusion style made here and deletes it with itself.
    RecordingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    // Item and menu texts are taken from the option, because a style can paint them without going
    // through drawItemText. Each is recorded before the call is passed on, so the painting itself
    // is unchanged.
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_ItemViewItem)
            if (const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option))
                texts.append({item->text, item->direction, item->font});
        // A menu item's text holds its shortcut after a tab, so "Open\tCtrl+O" is recorded as
        // "Open".
        if (element == CE_MenuItem)
            if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option))
                texts.append({item->text.section(QLatin1Char('\t'), 0, 0), item->direction, item->font});
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    // There is no style option here, so the direction and font come from the painter as they stand
    // at the call.
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole) const override
    {
        texts.append({text, painter->layoutDirection(), painter->font()});
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    }

    // Mutable because Qt's drawing functions are const. It grows with each paint, so a test clears
    // it just before the part it wants to judge.
    mutable QList<DrawnText> texts;
};

// The drawn texts a reader does not see as written, each with the parts
// out of order.
QStringList shownOutOfOrder(const QList<DrawnText> &texts)
{
    QStringList wrong;
    for (const DrawnText &drawn : texts) {
        // A text laid out left to right keeps its Latin parts in place, so it is left out of the
        // check.
        if (drawn.direction != Qt::RightToLeft)
            continue;
        // The text goes in with its direction marks, since they decide the order on screen; they
        // are stripped just for the message.
        const QStringList parts = latinShownOutOfOrder(drawn.text, drawn.direction, drawn.font);
        if (!parts.isEmpty())
            wrong << withoutDirectionMarks(drawn.text) + QStringLiteral(" : ") + parts.join(QLatin1String(", "));
    }
    // A cell is painted again at each scroll step that shows it, so the same fault would otherwise
    // be listed many times.
    wrong.removeDuplicates();
    return wrong;
}

// The whole text has to match, not a part of it. The marks are stripped from the drawn text alone,
// so the text asked for must be given without them.
bool wasDrawn(const QList<DrawnText> &texts, const QString &text)
{
    return std::any_of(texts.cbegin(), texts.cend(),
                       [&](const DrawnText &drawn) { return withoutDirectionMarks(drawn.text) == text; });
}

// A combo box and the list it drops down, painted.
void paintCombo(QComboBox *combo)
{
    // Grabbing renders the closed box through the application's style, which is what fills the
    // recorder.
    combo->grab();
    combo->showPopup();
    // On a timeout the macro fails the test but returns from this helper alone; the caller goes
    // on.
    QTRY_VERIFY_WITH_TIMEOUT(combo->view()->isVisible(), 30000);
    combo->view()->viewport()->grab();
    combo->hidePopup();
}

// Every cell and header of a table, page by page, and the list editor of
// each cell that opens one in the first rows that have it.
void paintTable(QTableWidget *table)
{
    // The page of each tab widget it lies on comes to the front.
    for (QWidget *page = table; page->parentWidget(); page = page->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget()))
            tabs->setCurrentWidget(page);
    // Lets the layout settle after the page change, since the scroll ranges read below depend on
    // the table's final size.
    QCoreApplication::processEvents();
    table->horizontalHeader()->grab();
    QScrollBar *down = table->verticalScrollBar();
    QScrollBar *across = table->horizontalScrollBar();
    // The exit test sits at the end, so a table that needs no scrolling is still painted once. The
    // position is clamped to the end: a range of 0 to 25 with a page of 10 is painted at 0, 10, 20
    // and 25. The step is at least 1, or a page step of 0 would loop for ever.
    for (int y = down->minimum();; y += qMax(1, down->pageStep())) {
        down->setValue(qMin(y, down->maximum()));
        // The same walk sideways, done in full for each vertical position, so that wide tables are
        // covered band by band.
        for (int x = across->minimum();; x += qMax(1, across->pageStep())) {
            across->setValue(qMin(x, across->maximum()));
            table->viewport()->grab();
            if (x >= across->maximum())
                break;
        }
        if (y >= down->maximum())
            break;
    }
    // Back to the first row and column before cells are clicked to open their editors.
    down->setValue(0);
    across->setValue(0);
    // Limits the search for a row that opens a list, so that a long table does not slow the test
    // down.
    const int rows = qMin(table->rowCount(), 40);
    if (auto *points = qobject_cast<GPointTable *>(table)) {
        for (int c = 0; c < points->columnCount(); ++c) {
            if (points->isColumnHidden(c) || points->columnDefs().value(c).kind != GColumnDef::Combo)
                continue;
            for (int r = 0; r < rows; ++r) {
                // Calls the click handler directly with row and column, so no mouse position has
                // to be worked out for the cell.
                points->OnClick(r, c);
                // The click may leave the list editor hidden in some rows; the search then goes on
                // with the next row.
                if (!points->comboEditor()->isHidden()) {
                    paintCombo(points->comboEditor());
                    // One opened list is enough for a column, so the remaining rows are skipped.
                    break;
                }
            }
            // Without this the editor left open by one column would pass the isHidden test for the
            // next, even if the click there opened nothing.
            points->hideEditors();
        }
    } else if (auto *protocol = qobject_cast<GProtocolTable *>(table)) {
        // Unlike the point tables, each row is tried here, without a limit and without stopping at
        // the first list, and just column 1 is clicked.
        for (int r = 0; r < protocol->rowCount(); ++r) {
            protocol->OnClick(r, 1);
            if (!protocol->comboEditor()->isHidden()) {
                paintCombo(protocol->comboEditor());
                // Hidden again so that the test in the next row tells whether that row's own click
                // opened it.
                protocol->comboEditor()->hide();
            }
        }
    }
}

// Gives the Id of the model with this exact name, or 0 when the query fails or finds no row. It
// needs an open session, because it reads through gGlobal's database.
int modelId(const QString &name)
{
    QSqlQuery query(*gGlobal->dbManager->getDatabase());
    query.prepare(QStringLiteral("select Id from CsModel where Name = :name"));
    query.bindValue(QStringLiteral(":name"), name);
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

// Looks up the DeviceId of the CsModel row with this Id. GModelViewItem takes it together with the
// model's Id.
int elementId(int model)
{
    return gGlobal->selectValue(QStringLiteral("CsModel"), QStringLiteral("DeviceId"), QStringLiteral("Id"), model)
            .toInt();
}

} // namespace

// Each data row gets a new recording style from init, opens its own Persian session, brings up one
// dialog and paints the parts under test. It then asks two things of the recorded texts: that the
// expected one is among them, and that none shows its Latin parts out of order.
class TestPersianScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The recorder lies beneath the program's style, so it sees the texts after that style has
        // handled them. QApplication takes ownership of the style set on it and deletes it when
        // another is set, so m_recorder is of use just until cleanup.
        m_recorder = new RecordingStyle;
        QApplication::setStyle(new GTextDirectionStyle(m_recorder));
    }
    void cleanup()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        // The direction belongs to the application and outlives the session. Reset here, it makes
        // the right-to-left check in the next row prove that the new session set it.
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // The filters of every file dialog of the program, in its box and in
    // the list it drops down.
    void fileDialogFilters_data()
    {
        // Chooses the branch of the test that opens the dialog, so these values have to match the
        // strings compared there.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("filter");   // in Persian
        for (const char *dialog : {"Export Model Library", "Import Model Library"})
            QTest::newRow(dialog) << dialog << "فایل‌های کتابخانه (*.db)";
        QTest::newRow("Export Project") << "Export Project" << "فایل‌های پروژه (*.db)";
        QTest::newRow("Export Project Group") << "Export Project Group" << "فایل‌های گروه کتابخانه (*.db)";
        QTest::newRow("Import Project") << "Import Project" << "فایل‌های پروژه (*.db)";
        QTest::newRow("Import Project Group") << "Import Project Group" << "فایل‌های گروه پروژه (*.db)";
        QTest::newRow("picture") << "picture" << "فایل‌های تصویری (*.bmp *.jpg *.png)";
        QTest::newRow("configuration image") << "configuration image" << "فایل‌های پیکربندی (*.cfg)";
        QTest::newRow("configuration backup") << "configuration backup" << "فایل‌های پیکربندی (*.cfg)";
        QTest::newRow("firmware") << "firmware" << "پرونده‌های سفت‌افزار (*.K*)";
    }

    void fileDialogFilters()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, filter);
        ProjectSession session(QStringLiteral("Persian"));
        QVERIFY(session.isOpen());
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
        // The project commands work on a group and a project in it; the other rows simply do not
        // use them.
        const int group = Sample::createGroup(QStringLiteral("Substations"));
        QVERIFY(Sample::createProject(group, QStringLiteral("North")) != 0);

        // Has to exist before a dialog is opened, because the call that opens one does not return
        // until the dialog is closed.
        ModalCloser closer;
        QStringList filters;
        // Runs while the call that opened the dialog is still waiting. The filters are copied out
        // here because the dialog may be gone once that call returns.
        closer.dialogHandler = [&](QDialog *shown) {
            auto *files = qobject_cast<QFileDialog *>(shown);
            QVERIFY(files);
            filters = files->nameFilters();
            // The object name that Qt gives the filter box in its own file dialog. A native dialog
            // has no such child, and the check below would fail.
            auto *types = files->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types);
            // Drops what was drawn while the dialog came up, so the checks judge the filter box
            // and its list alone.
            m_recorder->texts.clear();
            paintCombo(types);
            // Closes the dialog without a file chosen, so the command ends there and writes or
            // reads nothing.
            shown->reject();
        };
        if (dialog == QLatin1String("Export Model Library")) {
            const int model = modelId(QStringLiteral("AMX-20"));
            GModelViewItem tile(elementId(model), model);
            tile.menuActivated(2);
        } else if (dialog == QLatin1String("Import Model Library")) {
            GModelView view;
            view.importLibrary();
        } else if (dialog.contains(QLatin1String("Project"))) {
            GProjectFrame frame;
            frame.slotDoubleClicked(group);
            // Sets the selection directly where a user would click. The first tile stands for the
            // project made above; value(0) gives null if the group showed none, which the next
            // check catches.
            frame.groupList->currentGroupId = group;
            frame.projectView->selectedTile = frame.projectView->tiles.value(0);
            QVERIFY(frame.projectView->selectedTile);
            if (dialog == QLatin1String("Export Project"))
                frame.onBtnExport();
            else if (dialog == QLatin1String("Export Project Group"))
                frame.onBtnProjectGroupExport();
            else if (dialog == QLatin1String("Import Project"))
                frame.onBtnImport();
            else
                frame.onBtnProjectGroupImport();
        } else if (dialog == QLatin1String("picture")) {
            QString path;
            GPictureChooser::choose(nullptr, &path);
        } else if (dialog.startsWith(QLatin1String("configuration"))) {
            GDeviceSolidifyDlg image;
            if (dialog.endsWith(QLatin1String("backup")))
                image.pBtnBackUpCfg_clicked();
            else
                image.pBtnSelectCfg_clicked();
        } else {
            GDeviceDownKernelDlg firmware;
            firmware.pBtnSelectCfg_clicked();
        }
        // Shows that the handler ran and that the command opened no second dialog. Without it an
        // unopened dialog would be noticed just through the missing filter.
        QCOMPARE(closer.dialogsSeen, 1);
        QCOMPARE(filters.value(0), filter);   // what the dialog filters by stays as translated
        QVERIFY(wasDrawn(m_recorder->texts, filter));
        const QStringList wrong = shownOutOfOrder(m_recorder->texts);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(" | "))));
    }

    // Every table of the configuration dialogs, with its headers and the
    // lists of its cell editors, for the library's devices.
    void configurationTables_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("model");   // of the library; empty: a CPU card as placed
        QTest::addColumn<QString>("shown");   // a text one of its tables draws
        // Shared by the rows for meters and other devices. It mixes a Latin name, a number in
        // brackets and Persian words, so its parts can easily change places.
        const QString scanType = QStringLiteral("Holding Register (03)، پویش سریع");
        QTest::newRow("DNP3 CPU card") << "rtusetdlg" << QString() << "حالت رله SBO";
        QTest::newRow("DNP3 CPU card of the library") << "rtusetdlg" << "DNP3 CPU Card" << "حالت رله SBO";
        QTest::newRow("IEC CPU card of the library") << "rtusetdlg" << "IEC CPU Card" << "نشانی مشترک (ASDU)";
        for (const char *card : {"DI8", "DO8", "AI4", "AO4", "ACC8"})
            QTest::newRow(card) << "IOCardSetDlg" << card << QString();
        QTest::newRow("ACI8") << "ACICardSetDlg" << "ACI8" << "محدودهٔ ثانویهٔ CT";
        QTest::newRow("ACV12") << "ACVCardSetDlg" << "ACV12" << "محدودهٔ ثانویهٔ PT";
        QTest::newRow("HR-300") << "IedDeviceSetDlg" << "HR-300" << scanType;
        QTest::newRow("AMX-20") << "IedDeviceSetDlg" << "AMX-20" << scanType;
        QTest::newRow("PM1") << "PowerMeterSetDlg" << "Kolbrin PM1" << scanType;
        QTest::newRow("PM2") << "PowerMeterSetDlg" << "Kolbrin PM2" << scanType;
        QTest::newRow("Quillet") << "PowerMeterSetDlg" << "Quillet" << scanType;
        // Neither a model nor an expected text: this row checks just the order of what is drawn.
        QTest::newRow("protocol list") << "protocol" << QString() << QString();
    }

    void configurationTables()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, model);
        QFETCH(QString, shown);
        ModelSession session(QStringLiteral("Persian"));
        QVERIFY(session.isOpen());
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
        // The graph, CPU device and tile are declared before the window because the dialogs are
        // given plain pointers to them; locals are destroyed in reverse order, so these outlive
        // the dialog on an early return too.
        GGraph graph;
        std::unique_ptr<GCpuDevice> cpu;
        std::unique_ptr<GModelViewItem> tile;
        if (!model.isEmpty()) {
            const int id = modelId(model);
            QVERIFY2(id != 0, qPrintable(model));
            tile = std::make_unique<GModelViewItem>(elementId(id), id);
        }
        // Kept in a variable because the constructors below are handed a pointer to its bytes.
        const QByteArray name = dialog.toLatin1();
        std::unique_ptr<QDialog> window;
        // The order of these tests matters: "ACICardSetDlg" ends with "CardSetDlg" and also with
        // "SetDlg", so the longer ending is tried first. The comparison is case-sensitive, and
        // "rtusetdlg" matches neither ending.
        if (dialog == QLatin1String("rtusetdlg")) {
            auto *cpuDialog = new GCpuCardSetDlg(nullptr, name.constData(), true);
            if (tile) {
                cpuDialog->setModel(tile.get());
            } else {
                // With no model named, the dialog is given a CPU device made on the graph instead
                // of a library tile.
                cpu.reset(Make::cpu(&graph));
                cpuDialog->setDevice(cpu.get());
            }
            window.reset(cpuDialog);
        } else if (dialog.endsWith(QLatin1String("CardSetDlg"))) {
            auto *cardDialog = new GIoCardSetDlg(nullptr, name.constData(), true);
            cardDialog->setModel(tile.get());
            window.reset(cardDialog);
        } else if (dialog.endsWith(QLatin1String("SetDlg"))) {
            auto *iedDialog = new GIedDeviceSetDlg(nullptr, name.constData(), true);
            iedDialog->setModel(tile.get());
            window.reset(iedDialog);
        } else {
            window = std::make_unique<GProtocolDlg>(nullptr, "protocol", true);
        }
        window->resize(1200, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Texts drawn while the window came up are dropped, so the expected text has to come from
        // painting the tables.
        m_recorder->texts.clear();
        // Searches the whole widget tree, including tables on tab pages that are not in front;
        // paintTable brings those forward.
        const QList<QTableWidget *> tables = window->findChildren<QTableWidget *>();
        QVERIFY(!tables.isEmpty());
        for (QTableWidget *table : tables) {
            paintTable(table);
            // The cells hold their texts as they are: a list column finds its
            // option by the text.
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (const QTableWidgetItem *cell = table->item(r, c))
                        QCOMPARE(withoutDirectionMarks(cell->text()), cell->text());
        }
        if (!shown.isEmpty())
            QVERIFY2(wasDrawn(m_recorder->texts, shown), qPrintable(shown));
        const QStringList wrong = shownOutOfOrder(m_recorder->texts);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(" | "))));
        // Destroys the dialog while the tile, device and graph it was given still exist.
        window.reset();
    }

private:
    RecordingStyle *m_recorder = nullptr;
};

QTEST_MAIN(TestPersianScreens)
#include "tst_persianscreens.moc"
