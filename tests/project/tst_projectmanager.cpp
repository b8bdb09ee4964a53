// The project-management dialog: the group list, the project tiles with their
// menus, cut, copy and paste, the tile and its property dialog, opening a
// project, and the export and import buttons with their messages.
#include "typeddescriptions.h"
#include "gexchangefile.h"
#include "gnamerule.h"
#include "gprogrouplistview.h"
#include "gprojectframe.h"
#include "gprojectpropertydlg.h"
#include "gprojectview.h"
#include "gprojectviewitem.h"
#include "modalcloser.h"
#include "projectfixture.h"
#include "testsql.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>

namespace {

// Counts the callbacks that the project dialog makes into the application, without doing anything
// itself. The tests read these counters to tell how often windows were closed, the status bar
// refreshed or a project reported as opened.
class Services : public GProjectServices
{
public:
    int closed = 0;
    int statusBar = 0;
    int opened = 0;
    // The answer hasProjectWindow() gives. While it is true, confirming the project that is
    // already open is rejected; openProject() sets it to false to see the same project opened
    // again.
    bool window = true;
    void closeAllWindows() override { ++closed; }
    bool hasProjectWindow() override { return window; }
    void refreshStatusBar() override { ++statusBar; }
    void projectOpened() override { ++opened; }
};

// The argument is pasted straight after "from ", so it may carry a where clause, as in "CsDevice
// where ProjectId = 3". A failed query yields -1 instead of 0, so a check for no rows cannot pass
// because of a broken statement.
int count(const QString &tableAndCondition)
{
    QSqlQuery query(*gGlobal->database);
    if (!query.exec(QLatin1String("select count(*) from ") + tableAndCondition) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Reads the name from the database and not from a tile or gGlobal->projectName, so that a test can
// tell a name that was saved from one that is merely shown.
QString projectName(int id)
{
    return gGlobal->selectValue(QStringLiteral("CsProject"), QStringLiteral("Name"), QStringLiteral("Id"), id);
}

// Flattens a menu into strings that can be compared in one go. A submenu is listed inside its own
// entry, as in "New > Ostrale Project/Kolbrin Project", so the list keeps one string per top-level
// action.
QStringList entries(QMenu *menu)
{
    QStringList out;
    for (QAction *action : menu->actions()) {
        QString text = action->text();
        if (action->menu())
            text += QLatin1String(" > ") + entries(action->menu()).join(QLatin1Char('/'));
        // The mark comes after the submenu's entries, so a disabled submenu would read "New > A/B
        // (off)", while a disabled plain entry reads "Paste (off)".
        if (!action->isEnabled())
            text += QLatin1String(" (off)");
        out << text;
    }
    return out;
}

// The group names from top to bottom as the list shows them. Column 1 holds the name; column 0
// holds the group's id as text.
QStringList groupRows(GProGroupListView *list)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(1);
    return out;
}

// A point well inside a tile's hit area, for mouse clicks: a tile at (216, 5) gives (276, 25). No
// scroll offset is taken into account, so it fits a view that stands at its top.
QPoint tileCentre(GProjectViewItem *tile)
{
    return QPoint(int(tile->x) + 60, int(tile->y) + 20);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, with init() before and
// cleanup() after each test function and each of its data rows. A slot ending in _data fills the
// table of the slot with the same name. No test can therefore rely on what an earlier one stored.
class TestProjectManager : public QObject
{
    Q_OBJECT

private:
    // Made anew by init() and dropped as the last step of cleanup(), because cleanup() still
    // writes to gGlobal before that.
    std::unique_ptr<ProjectSession> m_session;
    // Installed by its address, so the object stays in place as a member; cleanup() gives it fresh
    // values by assignment after it has been uninstalled.
    Services m_services;
    // The id of "North", created before "South", whose id is m_other. As the list shows the newest
    // group first, North is row 1 and South is row 0, and several tests pick their group by that
    // row.
    int m_group = 0;
    int m_other = 0;

    // Exports the group's first project through the frame; the file dialog
    // is accepted or rejected as asked. Returns the file it proposed, and the
    // texts of the boxes shown.
    QString exportFirstProject(bool accept, QStringList *texts = nullptr)
    {
        GProjectFrame frame;
        frame.slotDoubleClicked(m_group);
        // The selection is set directly, without a mouse click, so the frame needs no drawing or
        // showing here. onBtnExport() then works on this tile.
        frame.projectView->selectedTile = frame.projectView->tiles.first();
        // Must exist before onBtnExport() is called: that call blocks in a modal file dialog until
        // the closer answers it.
        ModalCloser closer;
        QString proposed;
        // The handler holds references to locals of this function. That is sound because it runs
        // while onBtnExport() is still on the stack.
        closer.dialogHandler = [&](QDialog *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            // Inside the lambda a failed QVERIFY leaves the lambda alone and not the test; the
            // failure is still recorded.
            QVERIFY(files);
            // value(0) gives an empty string when the dialog proposes no file, where at(0) would
            // assert.
            proposed = files->selectedFiles().value(0);
            // QFileDialog::accept() is protected, while QDialog::accept() is public and virtual.
            // Calling through the base class compiles and still runs the file dialog's own
            // accept().
            if (accept)
                static_cast<QDialog *>(files)->accept();
            else
                files->reject();
        };
        frame.onBtnExport();
        if (texts)
            *texts = closer.texts;
        return proposed;
    }

private slots:
    void init();
    void cleanup();

    void frameOpensOnTheGroupPage();
    void buttonTextsFit_data();
    void buttonTextsFit();
    void groupsNewestFirst();
    void addGroup_data();
    void addGroup();
    void renameGroup_data();
    void renameGroup();
    void storedGroupNameKeepsWorking();
    void deleteGroupWithItsProjects();
    void groupMenuAndSelection();
    void tilesLayoutAndMenus();
    void longNamesStayInTheirTile();
    void newProjectTile();
    void cutAndPaste();
    void copyAndPaste();
    void copyKeepsTheStoredName();
    void pasteOfARemovedProjectIsTold_data();
    void pasteOfARemovedProjectIsTold();
    void tileHitTestAndPicture_data();
    void tileHitTestAndPicture();
    void renameInPlace_data();
    void renameInPlace();
    void storedNameLeftAsItStands();
    void deleteOpenProject();
    void refusedDeleteKeepsProjectOpen();
    void propertiesDialog();
    void typedProjectDescriptions_data();
    void typedProjectDescriptions();
    void pictureChoice();
    void openProject();
    void unreadableProjectsAreReported();
    void exportAsksAndAppendsExtension();
    void importProjectShowsTile();
    void importRefusalMessages_data();
    void importRefusalMessages();
    void groupImportReloads();
    void exportNameStaysInItsFolder();
    void exportSuggestionFits_data();
    void exportSuggestionFits();
};

// Sets up what the tests share: an open session, the recording services and two empty groups.
void TestProjectManager::init()
{
    m_session = std::make_unique<ProjectSession>();
    // When this fails, init() returns at once and Qt Test does not run the test function, so no
    // test works on a session that is not open.
    QVERIFY(m_session->isOpen());
    GProjectServices::install(&m_services);
    // The order of these two calls matters: groupsNewestFirst() and the tests that pick a group by
    // its row expect South to be the newer one.
    m_group = Sample::createGroup(QStringLiteral("North"));
    m_other = Sample::createGroup(QStringLiteral("South"));
}

void TestProjectManager::cleanup()
{
    // Uninstalled before the object is overwritten, so that nothing reaches m_services while its
    // counters go back to zero and its window flag back to true. This also covers a test that
    // failed before it put the flag back.
    GProjectServices::install(nullptr);
    m_services = Services();
    // A project cut or copied by one test would otherwise leave Paste enabled in the next;
    // tilesLayoutAndMenus() expects it to be off at first.
    gGlobal->clipboardSet = false;
    m_session.reset();
}

// A new frame starts on the group page, with the export and open buttons off because nothing is
// chosen yet.
void TestProjectManager::frameOpensOnTheGroupPage()
{
    GProjectFrame frame;
    QCOMPARE(frame.windowTitle(), QStringLiteral("Project Management"));
    QCOMPARE(frame.size(), QSize(450, 400));
    // Switches to the project page ahead of the first show. The checks below then prove that
    // showing the frame brings the group page back, and not merely that it was there from the
    // start.
    frame.slotDoubleClicked(m_group);   // the project page, before the first show
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QVERIFY(frame.groupList->isVisible());
    QVERIFY(!frame.tileHost->isVisible());
    // List and exit button share their right edge: 8 + 434 and 360 + 82 both make 442, which
    // leaves a margin of 8 in the width of 450.
    QCOMPARE(frame.groupList->geometry(), QRect(8, 8, 434, 353));
    QCOMPARE(frame.exitButton->geometry(), QRect(360, 368, 82, 25));
    // The blanks before the text belong to the button's label, so the comparison has to include
    // them.
    QCOMPARE(frame.exportButton->text(), QStringLiteral("  Export"));
    QCOMPARE(frame.groupImportButton->text(), QStringLiteral(" Project Group Import"));
    QVERIFY(!frame.groupExportButton->isEnabled());
    QVERIFY(!frame.openButton->isEnabled());
}

void TestProjectManager::buttonTextsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("English");
    QTest::newRow("Persian") << QStringLiteral("Persian");
}

// Every button is wide enough for its text, and none covers another.
void TestProjectManager::buttonTextsFit()
{
    QFETCH(QString, language);
    // The language is changed before the frame is built, and the events this queues are handled
    // first, so that the frame starts out with the new texts.
    gLanguageManager->setLanguage(language);
    QCoreApplication::processEvents();
    GProjectFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // The buttons are grouped by the page that shows them, with the exit button on both. Overlap
    // is tested within a page, since buttons of different pages are not seen together and may
    // share a place. The geometry can be read while a button is hidden.
    for (const QList<QPushButton *> &page : {QList<QPushButton *>{frame.groupExportButton, frame.groupImportButton,
                                                                  frame.exitButton},
                                             QList<QPushButton *>{frame.upButton, frame.exportButton,
                                                                  frame.importButton, frame.openButton,
                                                                  frame.exitButton}}) {
        for (QPushButton *button : page) {
            if (!button->text().isEmpty())   // the up button shows its picture only
                QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
            QVERIFY(frame.rect().contains(button->geometry()));
            // A button's rectangle meets itself, so the pointer comparison comes first and lets
            // the button pass against itself.
            for (QPushButton *other : page)
                QVERIFY2(other == button || !other->geometry().intersects(button->geometry()),
                         qPrintable(button->text() + QLatin1String(" / ") + other->text()));
        }
    }
    // The other tests compare English texts, so the language goes back once the checks are done.
    gLanguageManager->setLanguage(QStringLiteral("English"));
    QCoreApplication::processEvents();
}

void TestProjectManager::groupsNewestFirst()
{
    // The list fills itself when constructed; no load call is needed before its rows are read.
    GProGroupListView list;
    QCOMPARE(groupRows(&list), (QStringList{QStringLiteral("South"), QStringLiteral("North")}));
    QCOMPARE(list.topLevelItem(0)->text(0), QString::number(m_other));
    QCOMPARE(list.headerItem()->text(1), QStringLiteral("ProjectGroup"));
}

void TestProjectManager::addGroup_data()
{
    // Three columns: what is typed into the input dialog, the names the list shows afterwards, and
    // the message texts that appear. An empty message list means the name was taken without a
    // word.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("messages");
    // The blanks around the name are trimmed, and the new group goes to the top of the list as the
    // newest.
    QTest::newRow("new name") << QStringLiteral("  West ") << QStringList{QStringLiteral("West"), QStringLiteral("South"),
                                                                          QStringLiteral("North")}
                              << QStringList();
    QTest::newRow("name taken") << QStringLiteral("North")
                                << QStringList{QStringLiteral("South"), QStringLiteral("North")}
                                << QStringList{QStringLiteral("Your project group name is exist!!!")};
    const QStringList noName{QStringLiteral("Please enter a name for the project group.")};
    QTest::newRow("blanks only") << QStringLiteral("   ")
                                 << QStringList{QStringLiteral("South"), QStringLiteral("North")} << noName;
    QTest::newRow("empty") << QString() << QStringList{QStringLiteral("South"), QStringLiteral("North")} << noName;
    // A direction control would show the name reversed ("Subssnoitat").
    QTest::newRow("right-to-left override") << QStringLiteral("Sub\u202Estation")
                                            << QStringList{QStringLiteral("South"), QStringLiteral("North")}
                                            << QStringList{GNameRule::refusal(QStringLiteral("Sub\u202Estation"))};
    // Characters are counted from 1: B, a and y are 1 to 3, so the escape character is number 4.
    // The hex escape ends at the bracket, which is not a hex digit.
    QTest::newRow("escape sequence") << QStringLiteral("Bay\x1b[2J")
                                     << QStringList{QStringLiteral("South"), QStringLiteral("North")}
                                     << QStringList{QStringLiteral("A name cannot hold control characters or line "
                                                                   "breaks; this one holds U+001B at character 4.")};
}

void TestProjectManager::addGroup()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, messages);
    GProGroupListView list;
    ModalCloser closer;
    // Set before dealAdd(), which waits in its input dialog until this handler has entered the
    // text and closed it.
    closer.dialogHandler = ModalCloser::answering(typed);
    list.dealAdd();
    QCOMPARE(groupRows(&list), rows);
    QCOMPARE(closer.texts, messages);
    // The table must hold as many groups as the list shows: three after a good name, two after a
    // refused one. A refused name that was stored without being shown would be caught here.
    QCOMPARE(count(QStringLiteral("CsProjectGroup")), rows.size());
}

void TestProjectManager::renameGroup_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("other name") << QStringLiteral("Nord") << QStringLiteral("Nord");
    // Differs from the present name in case alone. The group must not be taken for a duplicate of
    // itself.
    QTest::newRow("letter case only") << QStringLiteral("NORTH") << QStringLiteral("NORTH");
    // Names are compared without regard to case, so "south" counts as the name of the group South
    // and North keeps its own.
    QTest::newRow("name of another group") << QStringLiteral("south") << QStringLiteral("North");
    QTest::newRow("blanks only") << QStringLiteral("  ") << QStringLiteral("North");
    QTest::newRow("empty") << QString() << QStringLiteral("North");
    QTest::newRow("right-to-left override") << QStringLiteral("Sub\u202Estation") << QStringLiteral("North");
}

void TestProjectManager::renameGroup()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    GProGroupListView list;
    // Row 1 is North, the older group. dealRename() works on the current item.
    list.setCurrentItem(list.topLevelItem(1));
    ModalCloser closer;
    closer.dialogHandler = ModalCloser::answering(typed);
    list.dealRename();
    // The message is compared for the direction control alone; the other rows are judged by
    // whether the name changed.
    if (stored != typed && typed.contains(QChar(0x202E)))
        QCOMPARE(closer.texts, QStringList{GNameRule::refusal(typed)});
    // Checked in the list and again in the database, so a rename that reaches just one of them
    // fails.
    QCOMPARE(list.topLevelItem(1)->text(1), stored);
    QCOMPARE(gGlobal->selectValue(QStringLiteral("CsProjectGroup"), QStringLiteral("Name"), QStringLiteral("Id"),
                                  m_group), stored);
}

// A group name stored with a direction control (by an earlier build) keeps
// working: renaming the group without changing its name takes it as it is.
void TestProjectManager::storedGroupNameKeepsWorking()
{
    const QString stored = QStringLiteral("Sub\u202Estation");
    // Written with plain SQL, because dealRename() would refuse this name. Binding the value
    // carries the control character unchanged into the table.
    QSqlQuery query(*gGlobal->database);
    QVERIFY(query.prepare(QStringLiteral("update CsProjectGroup set Name = :name where Id = :id")));
    query.bindValue(QStringLiteral(":name"), stored);
    query.bindValue(QStringLiteral(":id"), m_group);
    QVERIFY(query.exec());
    GProGroupListView list;
    // Looked up by id in column 0, so the test does not depend on the row or on a name with a
    // direction control in it.
    const QList<QTreeWidgetItem *> found = list.findItems(QString::number(m_group), Qt::MatchExactly, 0);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first()->text(1), stored);
    list.setCurrentItem(found.first());
    ModalCloser closer;
    // Types the stored name again as it stands, which is the case that has to pass without the
    // refusal a new name of this kind would get.
    closer.dialogHandler = ModalCloser::answering(stored);
    list.dealRename();
    QVERIFY(closer.texts.isEmpty());
    QCOMPARE(gGlobal->selectValue(QStringLiteral("CsProjectGroup"), QStringLiteral("Name"), QStringLiteral("Id"),
                                  m_group), stored);
}

// The group goes with its projects; the open one among them leaves the
// application with the empty project.
void TestProjectManager::deleteGroupWithItsProjects()
{
    // Built with devices and points, so that the deletion has dependent rows to take along. The
    // project in the other group shows that the deletion stops at its own group.
    const int open = Sample::buildProject(m_group, QStringLiteral("A"), Sample::Layout());
    const int kept = Sample::createProject(m_other, QStringLiteral("B"));
    GOpenProject::open(open);
    GProGroupListView list;
    list.setCurrentItem(list.topLevelItem(1));
    // The closer presses the listed buttons in turn; here it confirms the one question that
    // dealDel() asks.
    ModalCloser closer({QStringLiteral("Ok")});
    list.dealDel();
    QCOMPARE(closer.texts, QStringList{QStringLiteral("Are you sure you want to delete this project group?")});
    QCOMPARE(groupRows(&list), QStringList{QStringLiteral("South")});
    // The project, its devices and its points are counted separately, since a deletion that forgot
    // one table would leave rows without a project.
    QCOMPARE(count(QStringLiteral("CsProject where ProjectGroupId = %1").arg(m_group)), 0);
    QCOMPARE(count(QStringLiteral("CsDevice where ProjectId = %1").arg(open)), 0);
    QCOMPARE(count(QStringLiteral("CsPointAi where ProjectId = %1").arg(open)), 0);
    QCOMPARE(count(QStringLiteral("CsProject where Id = %1").arg(kept)), 1);
    QCOMPARE(gGlobal->currentProjectId, 0);
    QCOMPARE(gGlobal->projectName, QStringLiteral("Empty Project"));
    QCOMPARE(gGlobal->projectVersion, QStringLiteral("1.0.0"));
    QCOMPARE(m_services.closed, 1);
}

void TestProjectManager::groupMenuAndSelection()
{
    GProjectFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    GProGroupListView *list = frame.groupList;
    // Without an item the menu offers Add; with one it offers Delete and Rename. The menu is
    // prepared by hand, since a real context menu would block the test.
    list->prepareMenu(nullptr);
    QCOMPARE(entries(list->menu()), QStringList{QStringLiteral("Add")});
    list->prepareMenu(list->topLevelItem(0));
    QCOMPARE(entries(list->menu()), (QStringList{QStringLiteral("Delete"), QStringLiteral("Rename")}));

    QSignalSpy changed(list, &GProGroupListView::sigChanged);
    // visualItemRect() is given in viewport coordinates, so the click goes to the viewport and not
    // to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(1)).center());
    QCOMPARE(list->currentGroupId, m_group);
    QVERIFY(frame.groupExportButton->isEnabled());
    // Five pixels above the lower edge, below the two rows. A click on empty space must clear the
    // selection, report -1 and turn the group export off again.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(50, list->viewport()->height() - 5));
    QCOMPARE(list->currentGroupId, -1);
    QCOMPARE(changed.last().at(0).toInt(), -1);
    QVERIFY(!frame.groupExportButton->isEnabled());

    QSignalSpy opened(list, &GProGroupListView::sigDoubleClicked);
    const QPoint first = list->visualItemRect(list->topLevelItem(0)).center();
    // Qt's item views report a double click just for the index that was pressed before it, so a
    // press on the same spot comes first.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first);
    QCOMPARE(opened.last().at(0).toInt(), m_other);
    QVERIFY(frame.tileHost->isVisible());
    QVERIFY(frame.upButton->isVisible());
    QVERIFY(!frame.groupImportButton->isVisible());
    QCOMPARE(frame.projectView->groupId, m_other);
    // The way back: the list returns and the buttons of the project page are hidden again.
    frame.onBtnUp();
    QVERIFY(frame.groupList->isVisible());
    QVERIFY(!frame.openButton->isVisible());
}

// Two tiles to a row; the menu follows the selection and the clipboard.
void TestProjectManager::tilesLayoutAndMenus()
{
    // Three projects, so that the third has to start a second row.
    for (const char *name : {"A", "B", "C"})
        Sample::createProject(m_group, QLatin1String(name));
    GProjectScrollView host;
    // At 434 wide the host holds two tiles, at x 10 and x 216, which is a step of 206; a third
    // would start at 422. At 60 high it is lower than the two rows of 50, so there is something to
    // scroll.
    host.resize(434, 60);
    GProjectView view(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    view.loadGroup(m_group);   // drawn at once: hit tests need a drawing
    QCOMPARE(view.tiles.size(), 3);
    QCOMPARE(QPointF(view.tiles.at(1)->x, view.tiles.at(1)->y), QPointF(216, 5));
    QCOMPARE(QPointF(view.tiles.at(2)->x, view.tiles.at(2)->y), QPointF(10, 55));
    QCOMPARE(view.contentHeight, 100);
    QVERIFY(view.verticalScrollBar()->pageStep() < 10000);

    // Built before anything is selected or copied: New opens a submenu and Paste is off.
    QMenu empty;
    view.buildContextMenu(&empty);
    QCOMPARE(entries(&empty), (QStringList{QStringLiteral("New > Ostrale Project/Kolbrin Project"),
                                           QStringLiteral("Paste (off)")}));
    QSignalSpy selected(&view, &GProjectView::sigSelected);
    QTest::mouseClick(&view, Qt::LeftButton, {}, tileCentre(view.tiles.at(1)));
    QCOMPARE(view.selectedTile, view.tiles.at(1));
    QCOMPARE(selected.last().at(0).toBool(), true);
    // Fills the clipboard, which is why the second menu lists Paste without "(off)". The selected
    // tile adds the entries that work on a project.
    view.copyProject();
    QMenu onTile;
    view.buildContextMenu(&onTile);
    QCOMPARE(entries(&onTile), (QStringList{QStringLiteral("New Ostrale Project"), QStringLiteral("Cut"),
                                            QStringLiteral("Copy"), QStringLiteral("Paste"), QStringLiteral("Delete"),
                                            QStringLiteral("Rename"), QStringLiteral("Properties")}));
    // Beside the tiles: the hit area ends 196 to the right of a tile's x, so the second column
    // ends at 216 + 196 = 412 and a click at 420 clears the selection.
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(420, 55));
    QVERIFY(!view.selectedTile);
    QCOMPARE(selected.last().at(0).toBool(), false);

    ModalCloser closer;
    // This kind of project answers with a message and adds no tile, so the count stays at three.
    view.doMenu(GProjectView::NewKolbrinId);
    QCOMPARE(closer.texts, QStringList{QStringLiteral("Comming Soon!")});
    QCOMPARE(view.tiles.size(), 3);
}

// A name wider than its tile is cut short with an ellipsis, never drawn over
// the tile beside it.
void TestProjectManager::longNamesStayInTheirTile()
{
    const QString longName = QStringLiteral("Substation North 132/33 kV Feeder Bay Extension Phase Two");
    // The long name is created first and so gets the left tile; the project B puts a tile to its
    // right that an overlong text would run into.
    Sample::createProject(m_group, longName);
    Sample::createProject(m_group, QStringLiteral("B"));
    GProjectScrollView host;
    host.resize(434, 60);
    GProjectView view(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    view.loadGroup(m_group);
    QCOMPARE(view.tiles.size(), 2);
    QCOMPARE(view.tiles.at(0)->name, longName);
    // grab() paints the view into a picture, so the check works on real pixels and not on the
    // layout's numbers.
    const QImage drawn = view.grab().toImage();
    // Between the end of the first tile's band and the second tile's box.
    for (int x = 206; x < 216; ++x)
        for (int y = 5; y < 50; ++y)
            QVERIFY2(drawn.pixelColor(x, y) == QColor(Qt::white), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

void TestProjectManager::newProjectTile()
{
    GProjectScrollView host;
    GProjectView view(&host);
    view.loadGroup(m_group);
    QSignalSpy selected(&view, &GProjectView::sigSelected);
    // Calls the menu's handler directly, without opening the menu. The new project must become the
    // selected tile, so that it can be renamed or opened at once.
    view.doMenu(GProjectView::NewOstraleId);
    QCOMPARE(view.tiles.size(), 1);
    GProjectViewItem *tile = view.selectedTile;
    QVERIFY(tile);
    QCOMPARE(tile->name, QStringLiteral("Unnamed"));
    QCOMPARE(tile->version, QStringLiteral("1.0.0"));
    QVERIFY(qAbs(QDateTime::fromString(tile->buildDate, QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                         .secsTo(QDateTime::currentDateTime())) < 60);
    QCOMPARE(selected.last().at(0).toBool(), true);
    QCOMPARE(count(QStringLiteral("CsProject where Id = %1 and ProjectGroupId = %2").arg(tile->projectId).arg(m_group)), 1);
    // A project starts out with its points in place: 128 rows in CsPointDo whose DeviceId is 0.
    QCOMPARE(count(QStringLiteral("CsPointDo where ProjectId = %1 and DeviceId = 0").arg(tile->projectId)), 128);
}

// Cut and paste moves the project; pasting again changes nothing more.
void TestProjectManager::cutAndPaste()
{
    const int project = Sample::createProject(m_group, QStringLiteral("Moved"));
    GProjectScrollView host;
    GProjectView view(&host);
    view.loadGroup(m_group);
    view.selectedTile = view.tiles.first();
    view.doMenu(GProjectView::CutId);
    // The paste mode tells the two ways apart: 2 after a cut, 1 after a copy. Paste moves the
    // project in the first case and makes a new one in the second.
    QCOMPARE(gGlobal->pasteMode, 2);
    view.loadGroup(m_other);
    view.doMenu(GProjectView::PasteId);
    QCOMPARE(view.tiles.size(), 1);
    // The same id as before the cut, so the project's row was moved to the other group and not
    // copied.
    QCOMPARE(view.tiles.first()->projectId, project);
    QCOMPARE(gGlobal->selectIntValue(QStringLiteral("CsProject"), QStringLiteral("ProjectGroupId"),
                                     QStringLiteral("Id"), project), m_other);
    // The clipboard stays set after a cut and paste, so a second paste is possible; it must
    // neither duplicate nor remove the project.
    view.doMenu(GProjectView::PasteId);
    QCOMPARE(count(QStringLiteral("CsProject")), 1);
    QVERIFY(gGlobal->clipboardSet);
}

// Copy and paste imports the project's exchange text into the group shown,
// also twice.
void TestProjectManager::copyAndPaste()
{
    const int project = Sample::buildProject(m_group, QStringLiteral("Bay"), Sample::Layout());
    // Counted before the copy, as the measure that both copies have to reach.
    const int devices = count(QStringLiteral("CsDevice where ProjectId = %1").arg(project));
    GProjectScrollView host;
    GProjectView view(&host);
    view.loadGroup(m_group);
    view.selectedTile = view.tiles.first();
    view.doMenu(GProjectView::CopyId);
    QCOMPARE(gGlobal->pasteMode, 1);
    view.loadGroup(m_other);
    // No handler and no buttons are given: the closer is here to record any box, and the check
    // below expects none.
    ModalCloser closer;
    view.doMenu(GProjectView::PasteId);
    view.doMenu(GProjectView::PasteId);
    QVERIFY(closer.captions.isEmpty());
    QCOMPARE(view.tiles.size(), 2);
    // Both copies carry the same name, so equal project names within a group are accepted and the
    // ids tell them apart.
    for (GProjectViewItem *tile : std::as_const(view.tiles)) {
        QCOMPARE(tile->name, QStringLiteral("Copy Of Bay"));
        QCOMPARE(count(QStringLiteral("CsDevice where ProjectId = %1").arg(tile->projectId)), devices);
    }
}

// A name an earlier import stored, which the dialogs now refuse, is what the
// database holds: the copy keeps it, with the copy's prefix, and says
// nothing as any copy does.
void TestProjectManager::copyKeepsTheStoredName()
{
    const int project = Sample::buildProject(m_group, QStringLiteral("Bay"), Sample::Layout());
    const QString stored = QStringLiteral("Bay \x1b[2J1");
    // Stored past the dialogs with a bound value, because they refuse a name that holds an escape
    // character.
    QSqlQuery query(*gGlobal->database);
    QVERIFY(query.prepare(QStringLiteral("update CsProject set Name = :name where Id = :id")));
    query.bindValue(QStringLiteral(":name"), stored);
    query.bindValue(QStringLiteral(":id"), project);
    QVERIFY(query.exec());
    const int devices = count(QStringLiteral("CsDevice where ProjectId = %1").arg(project));
    GProjectScrollView host;
    GProjectView view(&host);
    view.loadGroup(m_group);
    view.selectedTile = view.tiles.first();
    view.doMenu(GProjectView::CopyId);
    view.loadGroup(m_other);
    ModalCloser closer;
    view.doMenu(GProjectView::PasteId);
    // On failure the joined texts are printed, which shows what the box said and not just that
    // there was one.
    QVERIFY2(closer.captions.isEmpty(), qPrintable(closer.texts.join(QLatin1Char('|'))));
    QCOMPARE(view.tiles.size(), 1);
    // The tile and the database are compared separately, so a name cleaned up for display or on
    // saving would be noticed in either place.
    QCOMPARE(view.tiles.first()->name, QLatin1String("Copy Of ") + stored);
    QCOMPARE(projectName(view.tiles.first()->projectId), QLatin1String("Copy Of ") + stored);
    QCOMPARE(count(QStringLiteral("CsDevice where ProjectId = %1").arg(view.tiles.first()->projectId)), devices);
}

void TestProjectManager::pasteOfARemovedProjectIsTold_data()
{
    QTest::addColumn<int>("menuId");
    QTest::newRow("copy") << int(GProjectView::CopyId);
    QTest::newRow("cut") << int(GProjectView::CutId);
}

// A project deleted after it was cut or copied cannot be pasted: the paste
// says so and makes nothing.
void TestProjectManager::pasteOfARemovedProjectIsTold()
{
    QFETCH(int, menuId);
    const int project = Sample::createProject(m_group, QStringLiteral("Gone"));
    GProjectScrollView host;
    GProjectView view(&host);
    view.loadGroup(m_group);
    view.selectedTile = view.tiles.first();
    view.doMenu(menuId);
    // Removed through gGlobal and not through the view, after the cut or copy, so the clipboard
    // still refers to a project that is gone by the time of the paste.
    QCOMPARE(gGlobal->removeProject(*gGlobal->query, project), GGlobal::ChangeOutcome::Done);
    view.loadGroup(m_other);
    ModalCloser closer;
    view.doMenu(GProjectView::PasteId);
    QCOMPARE(closer.captions, QStringList{QStringLiteral("Paste")});
    QCOMPARE(closer.texts.first(), QStringLiteral("The project was not pasted.\r\n"
                                                  "The project that was cut or copied is no longer in the database."));
    // Plain text keeps Qt from reading a message as markup.
    QCOMPARE(closer.formats, QList<Qt::TextFormat>{Qt::PlainText});
    QVERIFY(view.tiles.isEmpty());
    QCOMPARE(count(QStringLiteral("CsProject")), 0);
}

void TestProjectManager::tileHitTestAndPicture_data()
{
    // The tile in the test stands at (100, 50). The 32-pixel picture covers 104 to 135 across and
    // the shrunk one 110 to 129, so both are centred on the same spot, 20 pixels right of and
    // below the tile's corner.
    QTest::addColumn<int>("pictureSize");
    QTest::addColumn<QRect>("drawn");
    QTest::newRow("small picture, unscaled and centred") << 32 << QRect(104, 54, 32, 32);
    QTest::newRow("large picture, shrunk") << 64 << QRect(110, 60, 20, 20);
}

// The picture box of a tile at (100, 50); the open project's box is grey.
void TestProjectManager::tileHitTestAndPicture()
{
    QFETCH(int, pictureSize);
    QFETCH(QRect, drawn);
    QPixmap picture(pictureSize, pictureSize);
    picture.fill(Qt::red);
    // Saved into the images folder below the current directory, because the tile is given the bare
    // file name "red.png".
    QVERIFY(picture.save(QStringLiteral("images/red.png")));
    const int project = Sample::createProject(m_group, QStringLiteral("P"));
    // Makes this tile the open project without loading it; the id alone decides the grey box
    // tested below.
    gGlobal->currentProjectId = project;

    GProjectScrollView host;
    GProjectView view(&host);
    // Built on its own instead of by loadGroup(), so its place and selection width have to be set
    // by hand before it can be drawn or hit.
    GProjectViewItem tile(&view, project, QStringLiteral("P"), QStringLiteral("1.0.0"), QString(),
                          QStringLiteral("red.png"));
    tile.x = 100;
    tile.y = 50;
    tile.setSelectionWidth(206);
    QImage canvas(400, 200, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    tile.draw(&p, 0.0, 0.0);
    // Painting has to be finished before the pixels of the canvas are read.
    p.end();

    // If the corner pixel is not red, an empty rectangle is compared with the expected one, so the
    // failure message shows which rectangle was meant.
    QCOMPARE(QRect(canvas.pixelColor(drawn.topLeft()) == Qt::red ? drawn : QRect()), drawn);
    QCOMPARE(canvas.pixelColor(drawn.bottomRight()), QColor(Qt::red));
    // One pixel outside each of the two corners must not be red; without this a picture drawn too
    // large would pass.
    QVERIFY(canvas.pixelColor(drawn.topLeft() - QPoint(1, 1)) != QColor(Qt::red));
    QVERIFY(canvas.pixelColor(drawn.bottomRight() + QPoint(1, 1)) != QColor(Qt::red));
    // Inside the box but outside both pictures, which begin at 104 and 110, so the box's own
    // colour shows here.
    QCOMPARE(canvas.pixelColor(102, 52), QColor(220, 220, 220));

    // The edges of the hit area: it reaches beyond the tile's corner on the left and above, and
    // ends 196 to the right and 45 below it, since 296 and 95 hit while 297 and 96 miss.
    QVERIFY(tile.hitTest(95, 47, 0));
    QVERIFY(!tile.hitTest(90, 60, 0));
    QVERIFY(tile.hitTest(296, 95, 0));
    QVERIFY(!tile.hitTest(200, 96, 0));
    QVERIFY(!tile.hitTest(297, 60, 0));
}

void TestProjectManager::renameInPlace_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("new name") << "New" << "New";
    QTest::newRow("empty refused") << "" << "Old";
    QTest::newRow("blank refused") << "   " << "Old";
    QTest::newRow("escape refused") << "New\x1b[31m" << "Old";
    QTest::newRow("right-to-left override refused") << "New\u202E1.0" << "Old";
    // The zero-width non-joiner is invisible as well, but ordinary Persian spelling needs it, so
    // this name must be taken.
    QTest::newRow("Persian with a zero-width non-joiner") << "پست\u200Cها" << "پست\u200Cها";
}

// A blank name, or one holding a control character, is refused with a word
// to the user; the project keeps its name.
void TestProjectManager::renameInPlace()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    const int project = Sample::createProject(m_group, QStringLiteral("Old"));
    // The project is opened so that a rename also has to reach gGlobal->projectName and the status
    // bar.
    GOpenProject::open(project);
    GProjectScrollView host;
    GProjectView view(&host);
    // A child widget counts as visible when its parents are shown, so the checks on the editor
    // need the host on screen.
    host.show();
    view.loadGroup(m_group);
    GProjectViewItem *tile = view.tiles.first();
    view.selectedTile = tile;
    // Taken after the project was opened, so that refreshes made until then do not count towards
    // the rename.
    const int refreshes = m_services.statusBar;
    view.doMenu(2);
    QVERIFY(tile->renameEditor->isVisible());
    QCOMPARE(tile->renameEditor->text(), QStringLiteral("Old"));
    // The editor lies over the name and not over the picture box: the tile's x is 10, so it starts
    // 44 pixels further right, on the tile's upper edge.
    QCOMPARE(tile->renameEditor->geometry(), QRect(54, 5, 120, 16));
    tile->renameEditor->setText(typed);
    // Created before Return is pressed, because a refused name opens a modal box within that key
    // press.
    ModalCloser closer;
    QTest::keyClick(tile->renameEditor, Qt::Key_Return);
    // Exactly one box for a refused name and none for a good one. In both cases the editor must be
    // gone afterwards.
    QCOMPARE(closer.captions.size(), stored == typed ? 0 : 1);
    if (stored != typed)
        QCOMPARE(closer.texts.first(), CsProjectRecord::nameRefusal(typed));
    QCOMPARE(tile->name, stored);
    QCOMPARE(projectName(project), stored);
    QCOMPARE(gGlobal->projectName, stored);
    // The status bar is refreshed once for a real rename and not at all for a refusal.
    QCOMPARE(m_services.statusBar, refreshes + (stored == typed ? 1 : 0));
    QVERIFY(!tile->renameEditor->isVisible());
}

// Leaving the rename editor with a stored name unchanged (one an earlier
// build kept with a direction control) renames nothing and refuses nothing.
void TestProjectManager::storedNameLeftAsItStands()
{
    const QString stored = QStringLiteral("Bay\u202E1.0");
    const int project = Sample::createProject(m_group, QStringLiteral("Old"));
    // Goes past the rename editor, which would refuse this name, and happens before loadGroup() so
    // that the tile reads it.
    QSqlQuery query(*gGlobal->database);
    QVERIFY(query.prepare(QStringLiteral("update CsProject set Name = :name where Id = :id")));
    query.bindValue(QStringLiteral(":name"), stored);
    query.bindValue(QStringLiteral(":id"), project);
    QVERIFY(query.exec());
    GProjectScrollView host;
    GProjectView view(&host);
    host.show();
    view.loadGroup(m_group);
    GProjectViewItem *tile = view.tiles.first();
    view.selectedTile = tile;
    view.doMenu(2);
    QCOMPARE(tile->renameEditor->text(), stored);
    ModalCloser closer;
    // The same key that ends a real rename. With the text unchanged the name is not put to the
    // check, so no box may appear.
    QTest::keyClick(tile->renameEditor, Qt::Key_Return);
    QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join(QLatin1Char('\n'))));
    QVERIFY(!tile->renameEditor->isVisible());
    QCOMPARE(tile->name, stored);
    QCOMPARE(projectName(project), stored);
}

void TestProjectManager::deleteOpenProject()
{
    const int project = Sample::buildProject(m_group, QStringLiteral("Gone"), Sample::Layout());
    const int other = Sample::createProject(m_group, QStringLiteral("Stays"));
    GProjectScrollView host;
    GProjectView view(&host);
    view.loadGroup(m_group);
    // The first tile is the project created first, the one that is open.
    view.selectedTile = view.tiles.first();
    {
        // In a scope of its own, so that this closer is gone before the next one is made to press
        // Ok. After Cancel both tiles must still be there.
        ModalCloser cancel({QStringLiteral("Cancel")});
        view.doMenu(1);
    }
    QCOMPARE(view.tiles.size(), 2);
    // Attached after the cancelled attempt, so the signal checked below comes from the deletion
    // itself.
    QSignalSpy selected(&view, &GProjectView::sigSelected);
    ModalCloser closer({QStringLiteral("Ok")});
    view.doMenu(1);
    QCOMPARE(view.tiles.size(), 1);
    QCOMPARE(view.tiles.first()->projectId, other);
    QCOMPARE(selected.last().at(0).toBool(), false);
    QCOMPARE(count(QStringLiteral("CsProject where Id = %1").arg(project)), 0);
    QCOMPARE(count(QStringLiteral("CsPointAi where ProjectId = %1").arg(project)), 0);
    QCOMPARE(m_services.closed, 1);
    QCOMPARE(gGlobal->currentProjectId, 0);
    QCOMPARE(gGlobal->projectName, QStringLiteral("Empty Project"));
}

// A removal that the database refuses leaves the open project open.
void TestProjectManager::refusedDeleteKeepsProjectOpen()
{
    const int project = Sample::buildProject(m_group, QStringLiteral("Kept"), Sample::Layout());
    QCOMPARE(gGlobal->currentProjectId, project);
    QSqlQuery query(*gGlobal->database);
    // The trigger makes the database refuse to delete rows of CsPointAcc, so the removal fails
    // although the project itself could be deleted. The row counted at the end shows that nothing
    // was half removed from CsProject.
    QVERIFY(query.exec(testSql(QStringLiteral("create trigger keep before delete on CsPointAcc "
                                              "begin select raise(abort, 'kept'); end"),
                               *gGlobal->database)));
    GProjectScrollView host;
    GProjectView view(&host);
    view.loadGroup(m_group);
    view.selectedTile = view.tiles.first();
    // Building the project may have closed windows already; from here on the counter shows what
    // the refused deletion does.
    m_services.closed = 0;
    ModalCloser closer({QStringLiteral("Ok")});
    view.doMenu(1);
    // The first text is the question confirmed with Ok, the second the failure. value(1) gives an
    // empty string if that box is absent, so the comparison fails without a crash.
    QCOMPARE(closer.texts.value(1), QStringLiteral("The project could not be deleted from the database."));
    QCOMPARE(view.tiles.size(), 1);
    QCOMPARE(m_services.closed, 0);
    QCOMPARE(gGlobal->currentProjectId, project);
    QCOMPARE(gGlobal->projectName, QStringLiteral("Kept"));
    QCOMPARE(count(QStringLiteral("CsProject where Id = %1").arg(project)), 1);
    QVERIFY(query.exec(testSql(QStringLiteral("drop trigger keep"), *gGlobal->database)));
}

// The dialog writes what it shows; the tile view is rebuilt and the open
// project follows.
void TestProjectManager::propertiesDialog()
{
    const int project = Sample::createProject(m_group, QStringLiteral("Before"));
    // Set far back, so that the check for the current year further down proves that saving writes
    // a new build date.
    QVERIFY(QSqlQuery(*gGlobal->database).exec(
            QStringLiteral("update CsProject set BuildDate = '2001-01-01 00:00:00' where Id = %1").arg(project)));
    GOpenProject::open(project);
    GProjectScrollView host;
    GProjectView view(&host);
    view.loadGroup(m_group);
    view.selectedTile = view.tiles.first();
    ModalCloser closer;
    QString versionShown;
    bool placeholderGone = false;
    // Runs while doMenu() waits in the dialog: it notes what was loaded, changes two fields and
    // presses the dialog's own button, so that saving takes the path a user would take.
    closer.dialogHandler = [&](QDialog *dialog) {
        auto *properties = qobject_cast<GProjectPropertyDlg *>(dialog);
        QVERIFY(properties);
        versionShown = properties->lineEdit_Project_Version->text();
        placeholderGone = properties->pixmapLabel1->pixmap().isNull();
        QVERIFY(!properties->lineEdit_Build_Date->isEnabled());
        properties->lineEdit_ProjectName->setText(QStringLiteral("After"));
        properties->lineEdit_Company->setText(QStringLiteral("Brimel"));
        properties->btn_ok->click();
    };
    view.doMenu(3);
    QCOMPARE(versionShown, QStringLiteral("1.0.0"));
    QVERIFY(placeholderGone);
    QCOMPARE(projectName(project), QStringLiteral("After"));
    QCOMPARE(gGlobal->selectValue(QStringLiteral("CsProject"), QStringLiteral("Company"), QStringLiteral("Id"),
                                  project), QStringLiteral("Brimel"));
    // The tiles were replaced by new ones, so the old selection must be cleared or it would point
    // to a tile that no longer exists.
    QVERIFY(!view.selectedTile);
    QCOMPARE(view.tiles.first()->name, QStringLiteral("After"));
    QVERIFY(view.tiles.first()->buildDate.startsWith(QString::number(QDate::currentDate().year())));
    // The dialog writes to the database; the open project's name and record in gGlobal have to be
    // brought up to date as well.
    QCOMPARE(gGlobal->projectName, QStringLiteral("After"));
    QCOMPARE(gGlobal->currentProject->Company, QStringLiteral("Brimel"));

    // A blank name is refused, and the dialog stays open until it has one.
    GProjectPropertyDlg dialog;
    // Shown without blocking, so the test can press the button and look at the dialog afterwards.
    // The closer from above is still in force and records the message boxes.
    dialog.setProject(project);
    dialog.show();
    dialog.lineEdit_ProjectName->setText(QStringLiteral("  "));
    dialog.btn_ok->click();
    // The closer's count runs on through the rest of the test: one after this blank name, still
    // one after the unchanged name, two after the typed one.
    QCOMPARE(closer.captions.size(), 1);
    QVERIFY(dialog.isVisible());
    QCOMPARE(projectName(project), QStringLiteral("After"));

    // A stored name that an earlier import kept with a control character
    // does not keep the other fields from saving while it stands unchanged;
    // typed again with such a character, it is refused.
    const QString stored = QStringLiteral("After \x1b[2J");
    QSqlQuery query(*gGlobal->database);
    QVERIFY(query.prepare(QStringLiteral("update CsProject set Name = :name where Id = :id")));
    query.bindValue(QStringLiteral(":name"), stored);
    query.bindValue(QStringLiteral(":id"), project);
    QVERIFY(query.exec());
    GProjectPropertyDlg kept;
    kept.setProject(project);
    kept.show();
    kept.lineEdit_Company->setText(QStringLiteral("Kolbrin"));
    // The company changes while the name field keeps what was loaded. The dialog closes, which
    // shows that the unchanged name did not stop the save.
    kept.btn_ok->click();
    QCOMPARE(closer.captions.size(), 1);
    QVERIFY(!kept.isVisible());
    QCOMPARE(projectName(project), stored);
    QCOMPARE(gGlobal->selectValue(QStringLiteral("CsProject"), QStringLiteral("Company"), QStringLiteral("Id"),
                                  project), QStringLiteral("Kolbrin"));
    GProjectPropertyDlg typed;
    typed.setProject(project);
    typed.show();
    typed.lineEdit_ProjectName->setText(QStringLiteral("Typed \x1b[2J"));
    typed.btn_ok->click();
    QCOMPARE(closer.captions.size(), 2);
    QVERIFY(typed.isVisible());
    QCOMPARE(projectName(project), stored);
}

void TestProjectManager::typedProjectDescriptions_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");   // refused, at character 4; empty: taken
    // Each pair holds a text and the code of the character it is refused for; the code is empty
    // when the text is to be accepted.
    const QList<QPair<QString, QString>> texts = typedDescriptionCases(QStringLiteral("Bay"), QStringLiteral("North"));
    // Both fields run through the same texts, so a check that covers just one of them would be
    // noticed.
    for (const char *field : {"Description", "EngineerName"})
        for (const auto &[typed, code] : texts)
            QTest::addRow("%s %s", field, code.isEmpty() ? "line breaks" : qPrintable(code))
                    << QString::fromLatin1(field) << typed << code;
}

// The project's description and engineer keep their line breaks and are
// refused for any other control character; a stored one left unchanged
// keeps the other fields from nothing.
void TestProjectManager::typedProjectDescriptions()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, code);
    const int project = Sample::createProject(m_group, QStringLiteral("Bay"));
    GProjectPropertyDlg dialog;
    dialog.setProject(project);
    dialog.show();
    // The column name picks the matching line edit; the same name is used further down to read and
    // write the column.
    QLineEdit *edit = field == QLatin1String("Description") ? dialog.lineEdit_ProjectDescription
                                                            : dialog.lineEdit_EngineerName;
    edit->setText(typed);
    {
        // The closer ends with this block, so its record is not mixed with that of keptCloser,
        // which watches the second save.
        ModalCloser closer;
        dialog.btn_ok->click();
        const QString stored = gGlobal->selectValue(QStringLiteral("CsProject"), field, QStringLiteral("Id"), project);
        if (code.isEmpty()) {
            QVERIFY(closer.texts.isEmpty());
            // Compared character for character, so line breaks that were dropped or replaced on
            // saving would show.
            QCOMPARE(stored, typed);
        } else {
            QCOMPARE(closer.texts, QStringList{GNameRule::descriptionRefusal(typed)});
            QVERIFY2(closer.texts.first().contains(QStringLiteral("holds U+%1 at character 4").arg(code)),
                     qPrintable(closer.texts.first()));
            QVERIFY(dialog.isVisible());
            QVERIFY(stored != typed);
        }
    }

    // Stored so by an earlier build, it stands while the company changes. A
    // server's text holds no NUL, so no build can have stored one there.
    if (typed.contains(QChar(0)) && gGlobal->database->driverName() != QLatin1String("QSQLITE"))
        return;
    QSqlQuery query(*gGlobal->database);
    // A column name cannot be bound as a value, so it is put into the text; it is one of the two
    // fixed names from the data table. The text itself is bound, which keeps its control
    // characters intact.
    QVERIFY(query.prepare(QStringLiteral("update CsProject set %1 = :text where Id = :id").arg(field)));
    query.bindValue(QStringLiteral(":text"), typed);
    query.bindValue(QStringLiteral(":id"), project);
    QVERIFY(query.exec());
    // A new dialog loads the text just stored, so its field is unchanged when the button is
    // pressed and just the company differs.
    GProjectPropertyDlg kept;
    kept.setProject(project);
    kept.show();
    kept.lineEdit_Company->setText(QStringLiteral("Kolbrin"));
    ModalCloser keptCloser;
    kept.btn_ok->click();
    QVERIFY(keptCloser.texts.isEmpty());
    QCOMPARE(gGlobal->selectValue(QStringLiteral("CsProject"), QStringLiteral("Company"), QStringLiteral("Id"),
                                  project), QStringLiteral("Kolbrin"));
    QCOMPARE(gGlobal->selectValue(QStringLiteral("CsProject"), field, QStringLiteral("Id"), project), typed);
}

// The picture button lists the pictures of the images folder (the file
// dialog filters them by their extensions) and takes the chosen one by its
// path below that folder.
void TestProjectManager::pictureChoice()
{
    const QString picture = QDir::current().absoluteFilePath(QStringLiteral("images/system/power_meter.png"));
    QVERIFY(QFileInfo::exists(picture));
    GProjectPropertyDlg dialog;
    // Starts from another picture, so that the check below shows a real change and not a value
    // left from before.
    dialog.imagePath = QStringLiteral("keep.png");
    ModalCloser closer;
    QStringList filters;
    closer.dialogHandler = [&](QDialog *d) {
        auto *files = qobject_cast<QFileDialog *>(d);
        // Qt's own file dialog keeps its entries in a QFileSystemModel child, whose name filters
        // tell which files are listed. If there is no such child the filters stay empty and the
        // checks below fail.
        auto *model = files ? files->findChild<QFileSystemModel *>() : nullptr;
        if (model)
            filters = model->nameFilters();
        if (files)
            files->selectFile(picture);
        d->accept();
    };
    dialog.onDealBtnImage();
    QVERIFY(filters.contains(QStringLiteral("*.png")));
    QVERIFY(filters.contains(QStringLiteral("*.bmp")));
    // The folder part up to "images/" is cut off while the subfolder "system/" stays.
    QCOMPARE(dialog.imagePath, QStringLiteral("system/power_meter.png"));
    QVERIFY(!dialog.pixmapLabel1->pixmap().isNull());
}

// "Open" makes the chosen project the open one; the open one again, or no
// tile, closes the dialog rejected and changes nothing.
void TestProjectManager::openProject()
{
    const int project = Sample::buildProject(m_group, QStringLiteral("Chosen"), Sample::Layout());
    // Building the project leaves it open, and opening it again would be rejected. Clearing the id
    // makes it a project that is not open, and the counter starts from zero for the same reason.
    gGlobal->currentProjectId = 0;
    m_services.opened = 0;
    GProjectFrame frame;
    frame.slotDoubleClicked(m_group);
    frame.projectView->selectedTile = frame.projectView->tiles.first();
    frame.onBtnConfirm();
    QCOMPARE(frame.result(), int(QDialog::Accepted));
    QCOMPARE(gGlobal->currentProjectId, project);
    QCOMPARE(gGlobal->projectName, QStringLiteral("Chosen"));
    QCOMPARE(gGlobal->currentProject->Id, project);
    // Opening loads the points along with the record; 128 free points show that more than the
    // project's row was read.
    QCOMPARE(gGlobal->currentProject->freeAiPoints.size(), 128);
    QCOMPARE(m_services.opened, 1);

    // The same project again while its window is there: the dialog ends as rejected, and
    // projectOpened() is not called a second time.
    GProjectFrame again;
    again.slotDoubleClicked(m_group);
    again.projectView->selectedTile = again.projectView->tiles.first();
    again.onBtnConfirm();
    QCOMPARE(again.result(), int(QDialog::Rejected));
    QCOMPARE(m_services.opened, 1);

    // Once its window is closed the project opens again.
    m_services.window = false;
    GProjectFrame reopen;
    reopen.slotDoubleClicked(m_group);
    reopen.projectView->selectedTile = reopen.projectView->tiles.first();
    reopen.onBtnConfirm();
    QCOMPARE(reopen.result(), int(QDialog::Accepted));
    QCOMPARE(m_services.opened, 2);
    QCOMPARE(gGlobal->currentProjectId, project);
    m_services.window = true;
}

// A project whose points cannot be read is not opened (the open one stays),
// and a group whose projects cannot be read says so.
void TestProjectManager::unreadableProjectsAreReported()
{
    // Built before the other one, because the project built last is the one left open, and that is
    // the one which must stay open.
    Sample::buildProject(m_other, QStringLiteral("Chosen"), Sample::Layout());
    const int open = Sample::buildProject(m_group, QStringLiteral("Open"), Sample::Layout());   // left open
    QVERIFY(open > 0);
    // A select still active on the shared query could keep the table locked in SQLite and make the
    // renaming fail.
    gGlobal->query->finish();
    // With the table under another name, reading the points fails while the project's own row can
    // still be read. The message has to name the table that was missing.
    QSqlQuery(*gGlobal->database).exec(QStringLiteral("alter table CsPointAcc rename to CsPointAccGone"));
    {
        ModalCloser closer;
        GProjectFrame frame;
        frame.slotDoubleClicked(m_other);
        frame.projectView->selectedTile = frame.projectView->tiles.first();
        frame.onBtnConfirm();
        QCOMPARE(frame.result(), int(QDialog::Rejected));
        QCOMPARE(gGlobal->currentProjectId, open);
        QCOMPARE(closer.captions.size(), 1);
        QVERIFY2(closer.texts.first().contains(QStringLiteral("CsPointAcc")), qPrintable(closer.texts.first()));
    }
    // Put back before the next case, so that the second failure comes from CsProject alone.
    QSqlQuery(*gGlobal->database).exec(QStringLiteral("alter table CsPointAccGone rename to CsPointAcc"));
    QSqlQuery(*gGlobal->database).exec(QStringLiteral("alter table CsProject rename to CsProjectGone"));
    {
        ModalCloser closer;
        GProjectFrame frame;
        // Here the failure comes while the group is being loaded: no tiles, and one box that says
        // so instead of a group that merely looks empty.
        frame.slotDoubleClicked(m_other);
        QVERIFY(frame.projectView->tiles.isEmpty());
        QCOMPARE(closer.captions.size(), 1);
    }
    QSqlQuery(*gGlobal->database).exec(QStringLiteral("alter table CsProjectGone rename to CsProject"));
}

// A name without ".db" gets it; an existing file asks Yes / Retry / Cancel,
// and Retry asks for the name again.
void TestProjectManager::exportAsksAndAppendsExtension()
{
    Sample::createProject(m_group, QStringLiteral("Bay"));
    GProjectFrame frame;
    frame.slotDoubleClicked(m_group);
    frame.projectView->selectedTile = frame.projectView->tiles.first();
    // Given without an extension on purpose; the file that must appear is tmp/bay.db.
    const QString target = QDir::current().absoluteFilePath(QStringLiteral("tmp/bay"));
    {
        ModalCloser closer;
        closer.dialogHandler = ModalCloser::answering(target);
        frame.onBtnExport();
        QCOMPARE(closer.texts, QStringList{QStringLiteral("Export project success!")});
        QVERIFY(QFile::exists(target + QStringLiteral(".db")));
    }
    // Emptied but left in place, so the next export meets an existing file, and a size above zero
    // at the end proves that it was written again.
    QFile::resize(target + QStringLiteral(".db"), 0);
    {
        // The order of events: file dialog, warning answered with Retry, file dialog again,
        // warning answered with Yes, success. That makes two file dialogs and three texts.
        ModalCloser closer({QStringLiteral("Retry"), QStringLiteral("Yes")});
        int fileDialogs = 0;
        closer.dialogHandler = [&](QDialog *dialog) {
            ++fileDialogs;
            // answering() returns a handler; calling it here at once lets this lambda count the
            // file dialogs as well.
            ModalCloser::answering(target + QStringLiteral(".db"))(dialog);
        };
        frame.onBtnExport();
        QCOMPARE(fileDialogs, 2);
        QCOMPARE(closer.texts.size(), 3);
        QCOMPARE(closer.captions.at(0), QStringLiteral("Warning"));
        QVERIFY(closer.texts.at(0).endsWith(QStringLiteral("Selected: bay.db")));
        QCOMPARE(closer.texts.at(2), QStringLiteral("Export project success!"));
        QVERIFY(QFileInfo(target + QStringLiteral(".db")).size() > 0);
    }
    ModalCloser closer;
    // The extension is recognised in capitals too; otherwise the file would end up as bay.DB.db.
    closer.dialogHandler = ModalCloser::answering(target + QStringLiteral(".DB"));
    frame.onBtnExport();
    QVERIFY(QFileInfo(target + QStringLiteral(".DB")).size() > 0);
    QVERIFY(!QFile::exists(target + QStringLiteral(".DB.db")));
}

void TestProjectManager::importProjectShowsTile()
{
    const int source = Sample::buildProject(m_other, QStringLiteral("Feeder"), Sample::Layout());
    // 0 means success. The export comes from the other group, so the tile found later can come
    // from the import alone.
    QCOMPARE(gGlobal->exportProject(QStringLiteral("./tmp/feeder.db"), source), 0);
    GProjectFrame frame;
    frame.slotDoubleClicked(m_group);
    QSignalSpy selected(frame.projectView, &GProjectView::sigSelected);
    ModalCloser closer;
    closer.dialogHandler = ModalCloser::answering(QDir::current().absoluteFilePath(QStringLiteral("tmp/feeder.db")));
    frame.onBtnImport();
    QCOMPARE(closer.texts, QStringList{QStringLiteral("Import project success!")});
    // The imported project is selected straight away, which is also what enables the open button
    // below.
    GProjectViewItem *tile = frame.projectView->selectedTile;
    QVERIFY(tile);
    QCOMPARE(tile->name, QStringLiteral("Imported Feeder"));
    QCOMPARE(projectName(tile->projectId), QStringLiteral("Imported Feeder"));
    // No tile was clicked in this test, so the button can be enabled by the import's own selection
    // alone.
    QVERIFY(frame.openButton->isEnabled());
}

void TestProjectManager::importRefusalMessages_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("group file") << GExchange::kGroupKind.toUtf8()
                                << QStringLiteral("The file is Project Group file not a project file");
    QTest::newRow("old") << (GExchange::kProjectKind + QStringLiteral("\r\nV3.1.0")).toUtf8()
                         << QStringLiteral("The project file is too old.");
    // The literal is split after \x07 because a hex escape takes in every hex digit that follows,
    // so "\x071" would be read as one character. The header then has two fields, "V5.0.0" and "1",
    // as the message says.
    QTest::newRow("damaged") << (GExchange::kProjectKind + QStringLiteral("\r\nV5.0.0\x07" "1")).toUtf8()
                             << QStringLiteral("The file is damaged and was not imported:\r\nThe project header has 2 "
                                               "fields instead of 11.");
}

void TestProjectManager::importRefusalMessages()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    // Written as raw bytes, since no export would produce such files.
    m_session->installation().writeFile(QStringLiteral("tmp/bad.db"), bytes);
    GProjectFrame frame;
    frame.slotDoubleClicked(m_group);
    ModalCloser closer;
    closer.dialogHandler = ModalCloser::answering(QDir::current().absoluteFilePath(QStringLiteral("tmp/bad.db")));
    frame.onBtnImport();
    QCOMPARE(closer.captions, QStringList{QStringLiteral("Importing Project..")});
    // The message may hold more than the expected part, so it is searched and not compared whole.
    QVERIFY2(closer.texts.value(0).contains(message), qPrintable(closer.texts.value(0)));
    QCOMPARE(closer.formats, QList<Qt::TextFormat>{Qt::PlainText});
    // A refused file must leave no project in the group shown.
    QVERIFY(frame.projectView->tiles.isEmpty());
}

void TestProjectManager::groupImportReloads()
{
    Sample::createProject(m_group, QStringLiteral("One"));
    QCOMPARE(gGlobal->exportProjectGroup(QStringLiteral("./tmp/north.db"), m_group), 0);
    GProjectFrame frame;
    ModalCloser closer;
    closer.dialogHandler = ModalCloser::answering(QDir::current().absoluteFilePath(QStringLiteral("tmp/north.db")));
    // No group is selected first: the import makes a group of its own.
    frame.onBtnProjectGroupImport();
    QCOMPARE(closer.texts, QStringList{QStringLiteral("Import projectes from group file success!")});
    QCOMPARE(groupRows(frame.groupList).first(), QStringLiteral("Imported of North"));
    // North, South and the imported group. As the newest it stands first, which shows that the
    // list was loaded again.
    QCOMPARE(frame.groupList->topLevelItemCount(), 3);
}

// A project's name proposes the export file, inside ./tmp whatever it holds.
void TestProjectManager::exportNameStaysInItsFolder()
{
    // Used as it stands, this name would lead out of the folder through its ".." parts.
    Sample::createProject(m_group, QStringLiteral("../../etc/evil"));
    // The dialog is rejected because the proposed path is what counts; nothing is written.
    const QString proposed = exportFirstProject(false);
    QCOMPARE(QFileInfo(proposed).absolutePath(), QDir::current().absoluteFilePath(QStringLiteral("tmp")));
    QVERIFY(!QFileInfo(proposed).fileName().contains(QLatin1Char('/')));
}

void TestProjectManager::exportSuggestionFits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("whole");   // the suggestion is the name itself with ".db"
    const QString pe = QString::fromUtf8("پ");   // two bytes in UTF-8
    // The limit of 255 bytes less 3 for ".db" leaves 252 for the name: 252 letters fit whole,
    // while 253 make 256 with the extension and have to be shortened.
    QTest::newRow("Latin, 252 bytes") << QString(252, QLatin1Char('a')) << true;
    QTest::newRow("Latin, 253 bytes") << QString(253, QLatin1Char('a')) << false;
    QTest::newRow("Latin, 255 bytes") << QString(255, QLatin1Char('a')) << false;
    QTest::newRow("Latin, 300 bytes") << QString(300, QLatin1Char('a')) << false;
    // 126 letters of two bytes make 252, the same limit reached with half as many characters. One
    // letter more makes 254 bytes, or 257 with the extension, though the name has just 127
    // characters.
    QTest::newRow("Persian, 252 bytes") << pe.repeated(126) << true;
    QTest::newRow("Persian, 254 bytes") << pe.repeated(127) << false;
    // Two Latin letters and 126 Persian ones make 254 bytes, so this name has to be shortened as
    // well.
    QTest::newRow("Persian, cut inside a letter") << QStringLiteral("xy") + pe.repeated(126) << false;
}

// The name suggested for a project's file fits the file system with its
// extension (255 bytes of UTF-8), is cut between letters, and the export to
// it goes through.
void TestProjectManager::exportSuggestionFits()
{
    QFETCH(QString, name);
    QFETCH(bool, whole);
    Sample::createProject(m_group, name);
    QStringList texts;
    const QString proposed = exportFirstProject(true, &texts);
    const QString file = QFileInfo(proposed).fileName();
    // Measured in UTF-8 bytes and not in characters, as a file system that limits names to 255
    // bytes counts them.
    QVERIFY2(file.toUtf8().size() <= 255, qPrintable(QString::number(file.toUtf8().size())));
    QVERIFY(file.endsWith(QLatin1String(".db")));
    // A shortened name carries a "~", and what stands before it must be a true beginning of the
    // project's name. Half a letter left by a cut between its bytes would turn into another
    // character and break that match.
    if (whole)
        QCOMPARE(file, name + QLatin1String(".db"));
    else
        QVERIFY2(file.contains(QLatin1Char('~')) && name.startsWith(file.section(QLatin1Char('~'), 0, 0)),
                 qPrintable(file));
    QCOMPARE(texts, QStringList{QStringLiteral("Export project success!")});
    // The file must exist under the proposed name itself, so the suggestion was used unchanged.
    QVERIFY(QFile::exists(proposed));
}

// Builds a QApplication, which the widgets need, and runs the slots. The class is declared in a
// source file and uses Q_OBJECT, so its generated meta-object code has to be included after it.
QTEST_MAIN(TestProjectManager)
#include "tst_projectmanager.moc"
