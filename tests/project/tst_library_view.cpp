// The component library: the combo box of manufacturers and device types,
// the tile view (loading, layout, scrolling, selection, the popup menu, the
// property panel's edits written at once, deleting, adding, finding and
// importing models), the drag's picture, and the diagram services through
// which the devices' "Save As Model" and "Find Model" reach the library.
#include "csieddevicerecord.h"
#include "gieddevice.h"
#include "grtudevice.h"
#include "glibraryfile.h"
#include "gmanucombobox.h"
#include "gmodelframe.h"
#include "gmodelview.h"
#include "gnamerule.h"
#include "gproperty.h"
#include "modalcloser.h"
#include "tst_library_fixture.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Gives the names in the order of the tiles on screen, so comparing the list checks the sorting as
// well as the selection of models.
QStringList tileNames(const GModelView *view)
{
    QStringList names;
    for (const GModelViewItem *tile : view->items())
        names << tile->recordName();
    return names;
}

// The point in the middle of tile i of the view.
QPoint tilePoint(const GModelView *view, int i)
{
    return QPoint(60, int(view->items().at(i)->y + view->offset()) + 20);
}

// Gives -1 when no entry has the whole text. If a manufacturer and a device type had the same
// text, the entry nearer the top would be found.
int comboIndex(const GManuComboBox *combo, const QString &text)
{
    return combo->findText(text, Qt::MatchExactly);
}

// Call this before the press that opens the menu. A menu running its own event loop keeps the
// press from returning, and the timer, which fires inside that loop, is what closes it. Without an
// active popup the timer does nothing.
void closePopupSoon()
{
    QTimer::singleShot(50, [] {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
}

} // namespace

// Each test gets a new session and fresh services from init, and most then call showEntry, which
// creates the frame on first use and drives the combo box as a user's choice would. Mouse events
// or direct calls act on the frame's tile view, and the checks look at three places: the view's
// tiles and current item, the property hub in gGlobal, and the database. Dialogs are answered by a
// ModalCloser, which must exist before the call that opens them.
class TestLibraryView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void comboListsManufacturersAndTheirTypes();
    void comboEntrySelectsModels_data();
    void comboEntrySelectsModels();
    void scrollRange_data();
    void scrollRange();
    void wheelScrollsOnlyTallContent();
    void tileHitBands();
    void pressSelectsAndShowsProperties();
    void filterChangeLeavesNoRowBehind();
    void rightPressSelectsWithoutRebinding();
    void popupMenuEntries();
    void modelOfAMissingElement();
    void editWritesModelAtOnce();
    void typedModelNameWithDirectionControlRefused_data();
    void typedModelNameWithDirectionControlRefused();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void addButton_data();
    void addButton();
    void findModel();
    void importShowsResult_data();
    void importShowsResult();
    void exportFileName_data();
    void exportFileName();
    void exportFromTile();
    void dragPicture_data();
    void dragPicture();
    void oneSelectionAcrossLibraryAndDiagram();
    void saveAsModelReachesLibrary();
    void tilesFollowTheLanguage();
    void frameLayout();

private:
    std::unique_ptr<LibrarySession> m_session;
    std::unique_ptr<GModelFrame> m_frame;
    // A member rather than a local, because init installs its address for the whole test. Its
    // counters and pointers are what the tests read back.
    LibraryTestServices m_services;

    // Created on first use, so that a test can insert manufacturers or models beforehand and find
    // them in the combo box, as addButton does with its extra manufacturer. The events are
    // processed so that the layout is done before a test clicks on tile positions.
    GModelFrame *frame()
    {
        if (!m_frame) {
            m_frame = std::make_unique<GModelFrame>(nullptr, "rtuframe");
            m_frame->resize(240, 600);
            m_frame->show();
            QCoreApplication::processEvents();
        }
        return m_frame.get();
    }
    void showEntry(const QString &text)
    {
        const int index = comboIndex(frame()->manuCombo, text);
        QVERIFY(index >= 0);
        // Setting the index from code does not emit the signal that a user's choice does, so the
        // slot is called directly. This also reloads the models when the entry is already the
        // current one.
        frame()->manuCombo->setCurrentIndex(index);
        frame()->dealManuComboActive(index);
    }
};

void TestLibraryView::init()
{
    m_session = std::make_unique<LibrarySession>();
    QVERIFY(m_session->isOpen());
    // Assigning a fresh object clears the counters and the view pointer left by the previous test.
    // The address stays the same.
    m_services = LibraryTestServices();
    GDiagramServices::install(&m_services);
}

void TestLibraryView::cleanup()
{
    // The frame goes first, while gGlobal and its property hub still exist; the session's
    // destructor deletes them. That destructor also uninstalls the services.
    m_frame.reset();
    m_session.reset();
}

void TestLibraryView::comboListsManufacturersAndTheirTypes()
{
    QVERIFY(Db::exec(QStringLiteral("insert into CsManu (Id, Name) values (9, 'Nomad')")));
    // An element whose device type is missing is still listed.
    QVERIFY(Db::exec(QStringLiteral("insert into CsElement (Id, Name, ManuId, DeviceTypeId) values (95, 'Orphan', 4, 77)")));
    GManuComboBox combo(nullptr, "manucombobox");
    // Five manufacturers and 33 device types include the two rows inserted above, so the shipped
    // library accounts for four and 32.
    QCOMPARE(combo.count(), 5 + 33);
    // Both maps go from the entry's index in the combo box to a database id. Index 0 is the
    // manufacturer with id 1, and index 1 its first device type.
    QCOMPARE(combo.manuIds.size(), 5);
    QCOMPARE(combo.elementIds.size(), 33);
    QCOMPARE(combo.itemText(0), QStringLiteral("Ostrale"));
    QCOMPARE(combo.manuIds.value(0), 1);
    QCOMPARE(combo.elementIds.value(1), 1);
    const int nomad = comboIndex(&combo, QStringLiteral("Nomad"));
    // The new manufacturer has no device types, so its entry is followed by nothing and ends the
    // list.
    QCOMPARE(nomad, combo.count() - 1);
    QCOMPARE(combo.manuIds.value(nomad), 9);
    QCOMPARE(combo.elementIds.value(comboIndex(&combo, QStringLiteral("Orphan"))), 95);
    // The inequality of the two flags means that each entry is in exactly one map: a manufacturer
    // or a device type, not both and not neither.
    for (int i = 0; i < combo.count(); ++i)
        QVERIFY(combo.manuIds.contains(i) != combo.elementIds.contains(i));

    // The elements stay in their table, but without a manufacturer to stand under they are not
    // listed. Refreshing must also empty both maps, or old indexes would still lead to ids.
    QVERIFY(Db::exec(QStringLiteral("delete from CsManu")));
    combo.refresh();
    QCOMPARE(combo.count(), 0);
    QVERIFY(combo.manuIds.isEmpty() && combo.elementIds.isEmpty());
}

void TestLibraryView::comboEntrySelectsModels_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("names");
    // The inserted model has id 60 but belongs to device type 28, so it stands before Kolbrin PM2
    // of type 29. Sorting by model id would not guarantee that.
    QTest::newRow("manufacturer") << "Kolbrin" << QStringList{"Kolbrin PM1", "Second PM1", "Kolbrin PM2", "Quillet"};
    QTest::newRow("device type") << "Kolbrin PM1" << QStringList{"Kolbrin PM1", "Second PM1"};
    QTest::newRow("type without models") << "HR-300" << QStringList{"HR-300"};
    QTest::newRow("manufacturer of IEDs") << "Ambrose Controls" << QStringList{"AMX-20"};
}

// A manufacturer entry shows all its models in ascending device-type order,
// a device-type entry only those of the type.
void TestLibraryView::comboEntrySelectsModels()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, names);
    QVERIFY(Db::exec(QStringLiteral("insert into CsModel (Id, DeviceId, Name, ManuId, ConfigParam1) "
                                    "values (60, 28, 'Second PM1', 2, '1@1@0@2@2@1')")));
    showEntry(entry);
    QCOMPARE(tileNames(frame()->modelView), names);
    // Loading a list selects nothing; a tile becomes current by a press or an explicit call.
    QVERIFY(!frame()->modelView->currentItem());
}

// The scroll bar works on a range of 10000 for the whole content. The page is 10000 * height /
// content height, the line a tenth of it, and the maximum 10000 minus the page. For a height of
// 300 this gives 2222, 222 and 7778, cut to whole numbers, and the offset at the maximum is -7778
// / 10000 * 1350 = -1050.03.
void TestLibraryView::scrollRange_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("contentHeight");
    QTest::addColumn<int>("pageStep");
    QTest::addColumn<int>("lineStep");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<double>("offsetAtMaximum");
    // Ostrale has 27 models: 27 tiles of 50 pixels.
    QTest::newRow("all tiles fit") << 1350 << 1350 << 10000 << 1000 << 0 << 0.0;
    QTest::newRow("a fifth shown") << 270 << 1350 << 2000 << 200 << 8000 << -1080.0;
    QTest::newRow("uneven page") << 300 << 1350 << 2222 << 222 << 7778 << -1050.03;
}

void TestLibraryView::scrollRange()
{
    QFETCH(int, height);
    QFETCH(int, contentHeight);
    QFETCH(int, pageStep);
    QFETCH(int, lineStep);
    QFETCH(int, maximum);
    QFETCH(double, offsetAtMaximum);
    GModelView view;
    view.resize(200, height);
    view.loadModels(1);
    QCOMPARE(view.items().size(), 27);
    QCOMPARE(view.contentSize(), QSize(200, contentHeight));
    QCOMPARE(view.scrollBar()->pageStep(), pageStep);
    QCOMPARE(view.scrollBar()->singleStep(), lineStep);
    QCOMPARE(view.scrollBar()->maximum(), maximum);
    view.scrollBar()->setValue(maximum);
    // The offset is a fraction of pixels, so it is compared with a tolerance, not for equality.
    QVERIFY(qAbs(view.offset() - offsetAtMaximum) < 0.01);
    // The last tile is then at the bottom of the view.
    QVERIFY(view.items().last()->y + view.offset() + 40 <= height);
}

void TestLibraryView::wheelScrollsOnlyTallContent()
{
    GModelView view;
    // 1400 pixels are more than the 1350 of the content, so the wheel has nothing to scroll.
    view.resize(200, 1400);
    view.loadModels(1);
    view.show();
    QWheelEvent down(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &down);
    QCOMPARE(view.offset(), 0.0);

    view.resize(200, 270);
    // One notch moves the bar by one line step, 200 of 10000 at this height, and 200 / 10000 *
    // 1350 moves the tiles up by 27 pixels. sendEvent delivers the event before it returns, so the
    // position can be read at once.
    QApplication::sendEvent(&view, &down);
    QCOMPARE(view.scrollBar()->value(), 200);
    QCOMPARE(view.offset(), -27.0);
    QWheelEvent up(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    // The first notch up already brings the bar back to 0; the second shows that it stops there.
    QApplication::sendEvent(&view, &up);
    QApplication::sendEvent(&view, &up);
    QCOMPARE(view.scrollBar()->value(), 0);
}

// The bands of neighbouring tiles touch without overlapping; the horizontal
// position plays no part.
void TestLibraryView::tileHitBands()
{
    // A tile that has not been drawn has a narrow band around 0, open above and closed below: -5
    // is outside, -4 and 5 are inside, 6 is outside. The x of 500 changes nothing.
    GModelViewItem fresh;
    QVERIFY(!fresh.hitTest(0, -5, 3));
    QVERIFY(fresh.hitTest(500, -4, 3));
    QVERIFY(fresh.hitTest(0, 5, 3));
    QVERIFY(!fresh.hitTest(0, 6, 3));

    GModelView view;
    view.resize(200, 400);
    view.loadModels(2);
    // The view is not shown, so nothing paints it. Drawing the tiles onto a pixmap gives them the
    // bands of 50 pixels that the following checks rely on.
    QPixmap canvas(200, 400);
    QPainter p(&canvas);
    for (GModelViewItem *tile : view.items())
        tile->draw(&p, 0, 0);
    GModelViewItem *first = view.items().at(0);
    GModelViewItem *second = view.items().at(1);
    // Each band leaves out its upper edge and includes its lower one: the first runs from just
    // above 0 to 50, the second from just above 50 to 100. At 50 exactly one of them answers, so
    // no press falls between two tiles or on both.
    QVERIFY(!first->hitTest(10, 0, 3));
    QVERIFY(first->hitTest(10, 0.5, 3));
    QVERIFY(first->hitTest(1000, 50, 3));
    QVERIFY(!second->hitTest(10, 50, 3));
    QVERIFY(second->hitTest(10, 50.5, 3));
    QCOMPARE(view.itemAt(3, 75), second);
    QCOMPARE(view.itemAt(3, 400), nullptr);
}

void TestLibraryView::pressSelectsAndShowsProperties()
{
    showEntry(QStringLiteral("Kolbrin"));
    GModelView *view = frame()->modelView;
    // Attached before the click so that the first signal is counted as well.
    QSignalSpy shown(view, &GModelView::sigShowProperty);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, tilePoint(view, 2));
    GModelViewItem *tile = view->items().at(2);
    QCOMPARE(view->currentItem(), tile);
    QCOMPARE(m_services.currentItem(2), nullptr);   // the test's own services
    GProObject *hub = gGlobal->propertyHub;
    QCOMPARE(hub->target(), static_cast<QObject *>(tile));
    QCOMPARE(hub->mode(), int(GProObject::LibraryMode));
    QVERIFY(hub->count() > 0);
    QCOMPARE(shown.count(), 1);

    // A press on empty space deselects; the panel keeps the tile.
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(60, 300));
    QVERIFY(!view->currentItem());
    QCOMPARE(hub->target(), static_cast<QObject *>(tile));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, tilePoint(view, 2));
    QCOMPARE(view->currentItem(), tile);
    QCOMPARE(shown.count(), 1);   // already shown: not bound again
}

// Another combo entry empties the property panel: the panel keeps no row of
// the list it had, also when it is resized before the next tile is shown.
void TestLibraryView::filterChangeLeavesNoRowBehind()
{
    // Hands the library the property panel in place of the main window. The panel and this object
    // are both locals, hence the uninstall at the end of the test.
    struct PanelServices : GProjectServices
    {
        QWidget *panel = nullptr;
        QWidget *propertyPanel() override { return panel; }
    } services;
    GProperty panel(nullptr, "property");
    panel.resize(240, 400);
    panel.show();
    services.panel = &panel;
    GProjectServices::install(&services);
    GModelView *view = frame()->modelView;
    // Makes the connection through which a press on a tile fills the panel; the frame alone does
    // not have one to this panel.
    connect(view, &GModelView::sigShowProperty, &panel, &GProperty::dealShowProperty);

    showEntry(QStringLiteral("Kolbrin"));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, tilePoint(view, 0));
    GProListView *list = panel.listView;
    QVERIFY(list->topLevelItemCount() > 0);
    QVERIFY(list->currentRow());
    // Moves the current row off its initial place, so that the panel has a row in use when the
    // list is emptied by the next combo entry.
    list->setCurrentItem(list->row(1));

    showEntry(QStringLiteral("Ostrale"));
    QCOMPARE(list->topLevelItemCount(), 0);
    QVERIFY(!list->currentRow());
    // Resizing lays out the panel while it has no rows. A pointer kept to a row of the old list
    // would be used at this moment.
    panel.resize(260, 420);
    QCoreApplication::processEvents();
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, tilePoint(view, 0));
    QVERIFY(list->topLevelItemCount() > 0);
    panel.resize(240, 400);
    QCoreApplication::processEvents();

    // A list cleared directly keeps no row either.
    list->clear();
    QVERIFY(!list->currentRow());
    panel.resize(250, 410);
    QCoreApplication::processEvents();
    GProjectServices::install(nullptr);
}

void TestLibraryView::rightPressSelectsWithoutRebinding()
{
    showEntry(QStringLiteral("Kolbrin"));
    GModelView *view = frame()->modelView;
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, tilePoint(view, 0));
    // Must come before the press, which does not return while the menu is open.
    closePopupSoon();
    QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, tilePoint(view, 1));
    QCOMPARE(view->currentItem(), view->items().at(1));
    // The right press changes the current tile to the second, but the panel stays on the first:
    // selection and property target are separate and may differ.
    QCOMPARE(gGlobal->propertyHub->target(), static_cast<QObject *>(view->items().at(0)));
}

void TestLibraryView::popupMenuEntries()
{
    showEntry(QStringLiteral("Kolbrin"));
    GModelView *view = frame()->modelView;
    QMenu none;
    view->buildPopupMenu(&none);
    // Without a current tile, importing is the sole entry, since an export needs a model to take.
    QCOMPARE(none.actions().size(), 1);
    QCOMPARE(none.actions().first()->text(), QStringLiteral("Import Model Library"));
    QCOMPARE(none.actions().first()->data().toInt(), 1);

    view->setCurrentItem(view->items().at(0));
    QMenu tileMenu;
    view->buildPopupMenu(&tileMenu);
    QCOMPARE(tileMenu.actions().size(), 2);
    QCOMPARE(tileMenu.actions().at(1)->text(), QStringLiteral("Export This Model Library"));
    QCOMPARE(tileMenu.actions().at(1)->data().toInt(), 2);
    QVERIFY(tileMenu.actions().at(1)->isEnabled());

    // A tile made without a model still lists the export entry but disabled, so the positions in
    // the menu do not depend on the tile.
    GModelViewItem empty;
    QMenu emptyMenu;
    empty.buildContextMenu(&emptyMenu);
    QVERIFY(!emptyMenu.actions().at(1)->isEnabled());
}

// A stored model whose element is gone keeps its id but has no kind: no
// text, no export, no edits, and deleting it removes no row.
void TestLibraryView::modelOfAMissingElement()
{
    QVERIFY(Db::exec(QStringLiteral("insert into CsModel (Id, DeviceId, Name, ManuId) values (70, 4711, 'Lost', 1)")));
    std::unique_ptr<GModelViewItem> tile(tileOf(70));
    QCOMPARE(tile->modelId, 70);
    QVERIFY(tile->category.isEmpty());
    QVERIFY(tile->kindLine().isEmpty() && tile->recordName().isEmpty());
    QMenu menu;
    tile->buildContextMenu(&menu);
    QVERIFY(!menu.actions().at(1)->isEnabled());
    // The call returns true although the name cannot be read back afterwards, so for a tile
    // without a kind the result does not show that a value was stored.
    QVERIFY(tile->setProperty(QStringLiteral("Name"), QStringLiteral("Found")));
    QVERIFY(!tile->getProperty(QStringLiteral("Name")).isValid());
    tile->deleteModel();
    QCOMPARE(Db::count(QStringLiteral("CsModel where Id = 70")), 1);
}

// A change through the property panel writes the model's row at once and
// leaves the open project alone; the same value again changes nothing.
void TestLibraryView::editWritesModelAtOnce()
{
    showEntry(QStringLiteral("RTU RKB8"));
    GModelView *view = frame()->modelView;
    view->selectItem(view->items().first());
    GProObject *hub = gGlobal->propertyHub;
    // The signal's first argument is the hub's mode, checked below, by which a receiver can tell
    // an edit in the library from one in the diagram.
    QSignalSpy refreshed(hub, &GProObject::sigRefreshView);
    QVERIFY(hub->setValue(QStringLiteral("StationName"), QStringLiteral("NORTH1")));
    QCOMPARE(refreshed.count(), 1);
    QCOMPARE(refreshed.first().first().toInt(), int(GProObject::LibraryMode));
    const int id = view->items().first()->modelId;
    // The settings are packed into one text with @ between them. Searching with both separators
    // finds the station name as a whole field and not as a part of another.
    QVERIFY(Db::value(QStringLiteral("select ConfigParam1 from CsModel where Id = %1").arg(id))
                    .contains(QStringLiteral("@NORTH1@")));
    // False means that nothing changed. The same value was accepted with true a few lines above,
    // so the result distinguishes a change from a repetition.
    QVERIFY(!hub->setValue(QStringLiteral("StationName"), QStringLiteral("NORTH1")));
    QCOMPARE(m_services.modifiedCalls, 0);

    showEntry(QStringLiteral("HR-300"));
    view->selectItem(view->items().first());
    QVERIFY(hub->setValue(QStringLiteral("ScanTime2"), 7));
    // A second tile is loaded from the row, so the value is checked in the database and not in the
    // tile that was edited.
    std::unique_ptr<GModelViewItem> again(tileOf(view->items().first()->modelId));
    QCOMPARE(again->getProperty(QStringLiteral("ScanTime2")).toInt(), 7);
    QVERIFY(!again->getProperty(QStringLiteral("StationName")).isValid());
}

// The panel says that it shows a library model; a model name with a
// direction control typed there is refused with the words of every name's
// rule, and the model's row keeps its name.
void TestLibraryView::typedModelNameWithDirectionControlRefused_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("subrack") << "RTU RKB8";
    QTest::newRow("IED") << "HR-300";
    QTest::newRow("power meter") << "Kolbrin PM1";
}

void TestLibraryView::typedModelNameWithDirectionControlRefused()
{
    QFETCH(QString, entry);
    GProperty panel(nullptr, "property");
    panel.resize(300, 500);
    panel.show();
    // The editor needs a window that is really on screen to take the focus and the key below.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    showEntry(entry);
    GModelView *view = frame()->modelView;
    connect(view, &GModelView::sigShowProperty, &panel, &GProperty::dealShowProperty);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, tilePoint(view, 0));
    const int id = view->items().first()->modelId;
    // Read before the edit, since both the row and the tile are compared with it afterwards.
    const QString before = Db::value(QStringLiteral("select Name from CsModel where Id = %1").arg(id));
    QCOMPARE(panel.caption->text(), QStringLiteral("Library model: ") + before);

    GProListView *list = panel.listView;
    GProListViewItem *name = nullptr;
    for (int i = 0; i < list->topLevelItemCount() && !name; ++i)
        if (list->row(i)->item()->key() == QLatin1String("Name"))
            name = list->row(i);
    QVERIFY(name);
    // Making the row current comes before asking its provider for the editor, which is then
    // expected to be a line edit.
    list->setCurrentItem(name);
    auto *edit = qobject_cast<QLineEdit *>(name->provider()->editor());
    QVERIFY(edit);
    edit->setFocus();
    edit->selectAll();
    // U+202E is the right-to-left override, which makes the text after it display reversed. As all
    // text was selected, the insertion replaces the old name.
    const QString typed = QStringLiteral("AI\u202Etsew");
    edit->insert(typed);
    // Must exist before Return is pressed, because the refusal opens a dialog that waits for an
    // answer.
    ModalCloser closer;
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(closer.texts, QStringList{GNameRule::refusal(typed)});
    QCOMPARE(Db::value(QStringLiteral("select Name from CsModel where Id = %1").arg(id)), before);
    QCOMPARE(view->items().first()->getProperty(QStringLiteral("Name")).toString(), before);
}

void TestLibraryView::deleteAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("Ok") << "Ok" << true;
    QTest::newRow("Cancel") << "Cancel" << false;
}

void TestLibraryView::deleteAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(bool, deleted);
    showEntry(QStringLiteral("Harwick Protection"));
    GModelView *view = frame()->modelView;
    // Kept apart from the tile, which no longer exists once the model is deleted, while the id is
    // still needed to query the tables.
    const int id = view->items().first()->modelId;
    view->selectItem(view->items().first());
    QVERIFY(Db::count(QStringLiteral("CsPointAiModel where ModelId = %1").arg(id)) > 0);
    // The closer presses the button with the given name, so the same test covers consent and
    // refusal.
    ModalCloser closer({answer});
    frame()->onBtnDel();
    QCOMPARE(closer.texts, QStringList{QStringLiteral("Are you sure you want to delete this model?")});
    QCOMPARE(Db::count(QStringLiteral("CsModel where Id = %1").arg(id)), deleted ? 0 : 1);
    // Compares two truth values: the points are gone exactly when the model was deleted. A model
    // removed without its points would fail here.
    QCOMPARE(Db::count(QStringLiteral("CsPointAiModel where ModelId = %1").arg(id)) == 0, deleted);
    // This manufacturer has a single model, so deleting it leaves the view empty.
    QCOMPARE(view->items().isEmpty(), deleted);
    // Binds just the case of deletion, where no tile may stay current. After Cancel either state
    // is accepted.
    QVERIFY(!view->currentItem() || !deleted);
    // The panel showed a library model: it is emptied either way.
    QCOMPARE(gGlobal->propertyHub->count(), 0);

    // Without a current tile nothing is asked.
    view->setCurrentItem(nullptr);
    ModalCloser silent;
    frame()->onBtnDel();
    QVERIFY(silent.texts.isEmpty());
}

void TestLibraryView::addButton_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("newName");
    QTest::newRow("device-type entry") << "Card AI4" << QString() << "Card AI4";
    // Here the entry names no device type, yet a model is added: AMX-20. Only a manufacturer with
    // no types at all gets the message.
    QTest::newRow("manufacturer entry") << "Ambrose Controls" << QString() << "AMX-20";
    QTest::newRow("manufacturer without types") << "Nomad" << "Need to add the rtu model!" << QString();
}

void TestLibraryView::addButton()
{
    QFETCH(QString, entry);
    QFETCH(QString, message);
    QFETCH(QString, newName);
    // Inserted before showEntry creates the frame, whose combo box reads the manufacturers at that
    // time.
    QVERIFY(Db::exec(QStringLiteral("insert into CsManu (Id, Name) values (9, 'Nomad')")));
    showEntry(entry);
    GModelView *view = frame()->modelView;
    const int before = view->items().size();
    const int models = Db::count(QStringLiteral("CsModel"));
    ModalCloser closer;
    frame()->onBtnAdd();
    // A message means that nothing may have been added, neither a tile nor a row, and the checks
    // on a new tile would not apply.
    if (!message.isEmpty()) {
        QCOMPARE(closer.texts, QStringList{message});
        QCOMPARE(view->items().size(), before);
        QCOMPARE(Db::count(QStringLiteral("CsModel")), models);
        return;
    }
    QVERIFY(closer.texts.isEmpty());
    QCOMPARE(view->items().size(), before + 1);
    // The new tile goes to the end of the list and becomes current, whichever entry was chosen.
    QCOMPARE(view->currentItem(), view->items().last());
    QCOMPARE(view->currentItem()->recordName(), newName);
    QCOMPARE(Db::count(QStringLiteral("CsModel where Id = %1").arg(view->currentItem()->modelId)), 1);
    // The new tile is current but not shown in the panel.
    QVERIFY(gGlobal->propertyHub->target() != view->currentItem());
}

void TestLibraryView::findModel()
{
    showEntry(QStringLiteral("Ostrale"));
    GModelView *view = frame()->modelView;
    const int shown = frame()->manuCombo->currentIndex();
    ModalCloser closer;
    // An unknown model id gives the message and leaves the 27 tiles on display, so a failed search
    // does not cost the user the current list.
    frame()->findModel(4711, 28, 2);
    QCOMPARE(closer.texts, QStringList{QStringLiteral("Model not Found!")});
    QCOMPARE(view->items().size(), 27);

    const int pm2 = modelIdByName(QStringLiteral("Kolbrin PM2"));
    GDiagramServices::instance()->findModel(pm2, 29, 2);   // the test's services: nothing
    frame()->findModel(pm2, 29, 2);
    // The view is reduced to the one model found, which is both selected and shown in the panel,
    // unlike a newly added one.
    QCOMPARE(tileNames(view), QStringList{QStringLiteral("Kolbrin PM2")});
    QCOMPARE(view->currentItem()->modelId, pm2);
    QCOMPARE(gGlobal->propertyHub->target(), static_cast<QObject *>(view->currentItem()));
    // The combo box keeps its entry, although the tile shown belongs to another manufacturer.
    QCOMPARE(frame()->manuCombo->currentIndex(), shown);
}

void TestLibraryView::importShowsResult_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    const QString failure = QStringLiteral("Import Model Library Failure!\r\n");
    QTest::newRow("empty") << QByteArray() << "Importing Model Library..."
                           << failure + "The file that you selected could not open, or invalid, please check again!";
    QTest::newRow("project file") << QByteArray("Zandrel Database File\r\nV5.0.0") << "Importing Model Library..."
                                  << failure + "The file is Project file and it is not a Model Library file, please try again!";
    QTest::newRow("group file") << QByteArray("Zandrel Database Group File\r\nx") << "Importing Model Library..."
                                << failure + "The file is Project Group file and it is not a Model Library file, please try again!";
    QTest::newRow("other") << QByteArray("hello") << "Importing Model Library..."
                           << failure + "The file is not valid Model Library file, please try again!";
    // The literals are split after \x07 because a hexadecimal escape takes in all hex digits that
    // follow: "\x07a" would be the single character 0x7A. Keep the split when editing these rows.
    QTest::newRow("damaged") << QByteArray("Zandrel Library File\r\nV5.0.0\x07" "a") << "Importing Model Library..."
                             << failure + "The file is not valid Model Library file, please try again!\r\n"
                                          "The header is missing or incomplete.";
    // The file is well formed as far as the header goes, but its manufacturer row gives another
    // name. The message quotes both names so that the user can see the conflict.
    QTest::newRow("row names another manufacturer")
            << QByteArray("Zandrel Library File\r\nV5.0.0\x07" "Acme\x07" "B\x07" "0\x07" "0\x07" "0\x07" "0\x07" "0\r\n"
                          "1\x07" "Kolbrin\x07\x07\x07\x07\x07\x07\x07\r\n"
                          "1\x07" "B\x07\x07" "1\x07\x07" "2\x07\x07" "1\x07" "RS485\x07" "1@")
            << "Importing Model Library..."
            << failure + "The file is not valid Model Library file, please try again!\r\n"
                         "The header names the manufacturer \"Acme\", its row \"Kolbrin\".";
    // A name from the file is shown as it is written, never as markup.
    QTest::newRow("manufacturer written as markup")
            << QByteArray("Zandrel Library File\r\nV5.0.0\x07" "<b>x</b><img src=\"/tmp/zandrel-test-picture.png\">\x07"
                          "B\x07" "0\x07" "0\x07" "0\x07" "0\x07" "0\r\n"
                          "1\x07" "Kolbrin\x07\x07\x07\x07\x07\x07\x07\r\n"
                          "1\x07" "B\x07\x07" "1\x07\x07" "2\x07\x07" "1\x07" "RS485\x07" "1@")
            << "Importing Model Library..."
            << failure + "The file is not valid Model Library file, please try again!\r\n"
                         "The header names the manufacturer \"<b>x</b><img src=\"/tmp/zandrel-test-picture.png\">\", "
                         "its row \"Kolbrin\".";
    // An old version is told in words of its own, without the failure line that begins the other
    // texts.
    QTest::newRow("old") << QByteArray("Zandrel Library File\r\nV4.0\x07" "a\x07" "b\x07" "0\x07" "0\x07" "0\x07" "0\x07" "0")
                         << "Importing Model Library..."
                         << "The Model Library file is too old.\r\nPlease contact technical support and report it.\r\n"
                            "If you need to import this type of library, it is need to get support.\r\n"
                            "Import library has been canceled now";
}

void TestLibraryView::importShowsResult()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    const QString file = m_session->installation().filePath(QStringLiteral("tmp/in.db"));
    QVERIFY(m_session->installation().writeFile(QStringLiteral("tmp/in.db"), bytes));
    showEntry(QStringLiteral("Ostrale"));
    const QList<int> before = Db::libraryCounts();
    ModalCloser closer;
    // 0 stands for success, as the import of an exported file shows; every file of this table must
    // give something else.
    QVERIFY(frame()->modelView->importLibraryFile(file) != 0);
    QCOMPARE(closer.captions, QStringList{caption});
    QCOMPARE(closer.texts, QStringList{text});
    // Plain text keeps the dialog from interpreting tags in a name taken from the file, such as
    // the <b> and <img> of the markup row.
    QCOMPARE(closer.formats, QList<Qt::TextFormat>{Qt::PlainText});
    // Neither the catalogue nor the model tables may change, including for files that fail only
    // after their header was read.
    QCOMPARE(Db::libraryCounts(), before);
    QCOMPARE(frame()->modelView->items().size(), 27);
}

void TestLibraryView::exportFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("no ending") << "tmp/pm" << "tmp/pm.db";
    QTest::newRow("ending") << "tmp/pm.db" << "tmp/pm.db";
    QTest::newRow("upper case") << "tmp/pm.DB" << "tmp/pm.DB";
    // The ending must be exactly .db, in either case: .dbx merely starts with it, so the ending is
    // added and the result is pm.dbx.db.
    QTest::newRow("other ending") << "tmp/pm.dbx" << "tmp/pm.dbx.db";
}

void TestLibraryView::exportFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    QCOMPARE(GModelViewItem::libraryFileName(name), fileName);
}

// Exported from a tile and imported through the view: the library then shows
// the imported model's manufacturer with the model selected.
void TestLibraryView::exportFromTile()
{
    std::unique_ptr<GModelViewItem> tile(tileOf(modelIdByName(QStringLiteral("AMX-20"))));
    const QString file = m_session->installation().filePath(QStringLiteral("tmp/amx.db"));
    {
        // The inner block ends this closer before the one for the import is made, so each records
        // the texts of its own step.
        ModalCloser closer;
        QCOMPARE(tile->exportLibraryFile(file), 0);
        QCOMPARE(closer.texts, QStringList{QStringLiteral("Export Model Library success!")});
    }
    showEntry(QStringLiteral("Ostrale"));
    ModalCloser closer;
    QCOMPARE(frame()->modelView->importLibraryFile(file), 0);
    QCOMPARE(closer.texts, QStringList{QStringLiteral("Import Model Library success!")});
    QCOMPARE(frame()->manuCombo->currentText(), QStringLiteral("Ambrose Controls"));
    GModelView *view = frame()->modelView;
    // The import adds a second model of the same name and does not replace the first. The added
    // one is last and becomes current.
    QCOMPARE(tileNames(view), (QStringList{QStringLiteral("AMX-20"), QStringLiteral("AMX-20")}));
    QCOMPARE(view->currentItem(), view->items().last());
    QCOMPARE(gGlobal->propertyHub->target(), static_cast<QObject *>(view->currentItem()));
}

void TestLibraryView::dragPicture_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("cursor");
    // A picture wider than 16 or taller than 96 pixels becomes exactly 16 by 96 without keeping
    // its proportions, so 40 by 40 turns out tall. One within both limits keeps its size, as 16 by
    // 16 does.
    QTest::newRow("wide") << QSize(40, 40) << QSize(16, 96);
    QTest::newRow("small") << QSize(16, 16) << QSize(16, 16);
    QTest::newRow("narrow and tall") << QSize(10, 200) << QSize(16, 96);
    QTest::newRow("limits") << QSize(16, 96) << QSize(16, 96);
}

void TestLibraryView::dragPicture()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, cursor);
    QPixmap pixmap(picture);
    pixmap.fill(Qt::red);
    QCOMPARE(GModelView::dragPixmap(pixmap).size(), cursor);
}

// Selecting a tile clears the active project window's item; selecting an
// item there clears the tile.
void TestLibraryView::oneSelectionAcrossLibraryAndDiagram()
{
    // Puts the frame's services over those installed by init. Questions about the project window
    // still reach m_services, as the last check shows, while the current item of mode 2 now comes
    // from the library.
    frame()->installServices();
    GGraphView view;
    view.setGraph(new GGraph);
    std::unique_ptr<GModelViewItem> rackTile(tileOf(modelIdByName(QStringLiteral("RKB8"))));
    auto *rack = new GRtuDevice(*rackTile->rtuRecord);
    view.graph->items.append(rack);
    // Makes this local view the active project window, which is how a press in the library finds
    // the item to deselect.
    m_services.view = &view;

    view.setCurrentItem(rack);
    showEntry(QStringLiteral("Kolbrin"));
    GModelView *library = frame()->modelView;
    QTest::mouseClick(library, Qt::LeftButton, Qt::NoModifier, tilePoint(library, 0));
    QVERIFY(!view.currentItem());
    QCOMPARE(GDiagramServices::instance()->currentItem(2), static_cast<GMeta *>(library->currentItem()));

    view.setCurrentItem(rack);
    QVERIFY(!library->currentItem());
    QCOMPARE(GDiagramServices::instance()->activeView(), &view);
    // The view ends with this test function, while m_services lives on and stays installed until
    // cleanup.
    m_services.view = nullptr;
}

// "Save As Model" of a device makes a model of the device's element with
// its settings and points; "Find Model" shows it.
void TestLibraryView::saveAsModelReachesLibrary()
{
    // The device works with an open project, so one is created with its free points first.
    QVERIFY(m_session->openNewProject() > 0);
    frame()->installServices();
    showEntry(QStringLiteral("Harwick Protection"));
    GModelView *library = frame()->modelView;
    QCOMPARE(library->items().size(), 1);

    std::unique_ptr<GModelViewItem> source(tileOf(modelIdByName(QStringLiteral("HR-300"))));
    GIedDevice device(*source->iedRecord);
    // Name and address are set on the device, not on the source model, so finding them in the new
    // model shows that it was made from the device's current settings.
    device.getRecord()->Name = QStringLiteral("Feeder 7 relay");
    device.getRecord()->Address = 12;
    device.menuActivated(3);
    // Saving leaves the device linked to the model just made, so its ModelId now differs from that
    // of the source.
    const int id = device.getRecord()->ModelId;
    QVERIFY(id > source->modelId);
    QCOMPARE(Db::value(QStringLiteral("select Name from CsModel where Id = %1").arg(id)), QStringLiteral("Feeder 7 relay"));
    QCOMPARE(Db::count(QStringLiteral("CsPointAiModel where ModelId = %1").arg(id)),
             Db::count(QStringLiteral("CsPointAiModel where ModelId = %1").arg(source->modelId)));

    // The library shows it once the device is done, as its current tile.
    QTRY_COMPARE_WITH_TIMEOUT(library->items().size(), 2, 30000);
    QCOMPARE(library->items().last()->recordName(), QStringLiteral("Feeder 7 relay"));
    QCOMPARE(library->currentItem(), library->items().last());
    QCOMPARE(library->items().last()->iedRecord->Address, 12);
    QCOMPARE(library->items().last()->iedRecord->aiPoints.size(), source->iedRecord->aiPoints.size());

    showEntry(QStringLiteral("Ostrale"));
    // Finding takes effect before the call returns, unlike saving, so the result is compared
    // without waiting.
    device.menuActivated(4);
    QCOMPARE(library->currentItem()->modelId, id);

    // Saved while another manufacturer is on display: the library turns to
    // the device's manufacturer and shows the new model current.
    showEntry(QStringLiteral("Ostrale"));
    device.getRecord()->Name = QStringLiteral("Feeder 8 relay");
    device.menuActivated(3);
    const int second = device.getRecord()->ModelId;
    QVERIFY(second > id);
    // The combo box text is waited for first, because the tiles on display belong to another
    // manufacturer until the library has turned.
    QTRY_COMPARE_WITH_TIMEOUT(frame()->manuCombo->currentText(), QStringLiteral("Harwick Protection"), 30000);
    QVERIFY(library->currentItem());
    QCOMPARE(library->currentItem()->modelId, second);
    QCOMPARE(library->currentItem()->recordName(), QStringLiteral("Feeder 8 relay"));
}

// The tiles' texts follow a change of language: the view draws them again.
void TestLibraryView::tilesFollowTheLanguage()
{
    struct Marking : QTranslator
    {
        // Nothing is loaded into this translator, so it would count as empty, and Qt does not
        // announce an empty translator with a language change.
        bool isEmpty() const override { return false; }
        QString translate(const char *, const char *source, const char *, int) const override
        {
            // Marks every source text with angle brackets, so any text drawn through translation
            // changes the picture without a real language file.
            return QLatin1Char('<') + QString::fromUtf8(source) + QLatin1Char('>');
        }
    } marking;
    showEntry(QStringLiteral("Kolbrin"));
    GModelView *view = frame()->modelView;
    const QImage before = view->grab().toImage();
    QCoreApplication::installTranslator(&marking);
    // Lets the language change and the repainting it causes run before the picture is taken.
    QCoreApplication::processEvents();
    const QImage marked = view->grab().toImage();
    QVERIFY(marked != before);
    QCoreApplication::removeTranslator(&marking);
    QCoreApplication::processEvents();
    // The picture must match the first one exactly, so the tiles may not keep a translated text
    // once the translator is removed.
    QCOMPARE(view->grab().toImage(), before);
}

void TestLibraryView::frameLayout()
{
    GModelFrame *f = frame();
    QCOMPARE(f->objectName(), QStringLiteral("rtuframe"));
    QCOMPARE(f->minimumSize(), QSize(200, 250));
    f->resize(300, 500);
    QCoreApplication::processEvents();
    // At a width of 300 the combo box gets 300 - 2 * 20 = 260 pixels, and the two buttons follow
    // at 260 and 280. The tile area starts one pixel below the row of 20, which leaves 500 - 21 =
    // 479 in height.
    QCOMPARE(f->manuCombo->geometry(), QRect(0, 0, 260, 20));
    QCOMPARE(f->btnAdd->geometry(), QRect(260, 0, 20, 20));
    QCOMPARE(f->btnDel->geometry(), QRect(280, 0, 20, 20));
    QCOMPARE(f->viewFrame->geometry(), QRect(0, 21, 300, 479));
    QCOMPARE(f->modelView->geometry(), f->viewFrame->contentsRect());
    // The first entry's models at start.
    QCOMPARE(f->modelView->items().size(), 27);
}

// The widgets, menus and grabbed pictures of these tests need the application object that this
// macro creates in main.
QTEST_MAIN(TestLibraryView)
#include "tst_library_view.moc"
