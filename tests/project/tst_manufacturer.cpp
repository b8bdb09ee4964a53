// The manufacturer and device-type dialog: the tree, the protected makers of
// the database-connection file, validation, the save as one change (and its
// failure), deletes refused while in use, "Change Device", and the picture
// chooser of its pages.
#include "typeddescriptions.h"
#include "cselementrecord.h"
#include "csmanurecord.h"
#include "gcarddevice.h"
#include "gmanudlg.h"
#include "gmanuedit.h"
#include "gnamerule.h"
#include "gpicturechooser.h"
#include "grtudevice.h"
#include "grtutypeedit.h"
#include "modalcloser.h"
#include "tst_library_fixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Gives the first tree item whose shown text matches, or null. Callers mostly use the result
// without a check, so the name must be one the library holds at that moment; after a live rename
// the old name no longer finds the item.
GManuItem *manufacturer(GManuDlg &dialog, const QString &name)
{
    for (GManuItem *manu : dialog.listView1->manufacturers())
        if (manu->text(0) == name)
            return manu;
    return nullptr;
}

// A null manufacturer ends the loop at once and gives null, so a failed manufacturer lookup can be
// passed straight in and be caught by one check on the final result.
GRtuTypeItem *element(GManuItem *manu, const QString &name)
{
    for (int i = 0; manu && i < manu->childCount(); ++i)
        if (manu->child(i)->text(0) == name)
            return dynamic_cast<GRtuTypeItem *>(manu->child(i));
    return nullptr;
}

// Selects the item and types its name into the page shown.
void rename(GManuDlg &dialog, QTreeWidgetItem *item, const QString &name)
{
    // The selection has to come first: it decides which page is shown and which item takes the
    // typed text. The current item then stays selected, and later steps that act on the selection
    // rely on this.
    dialog.listView1->setCurrentItem(item);
    // The item's own type chooses the page: a manufacturer goes to the manufacturer page, and
    // whatever else is passed is taken to be a device type.
    QLineEdit *edit = dynamic_cast<GManuItem *>(item) ? dialog.manuEdit->lineEdit_Name
                                                       : dialog.rtuTypeEdit->lineEdit_Name;
    edit->setText(name);
}

GManuItem *addManufacturer(GManuDlg &dialog, const QString &name)
{
    // The new item is picked up from lastManuItem directly after the add, before another add can
    // replace it. With an empty name the rename is skipped, which leaves the entry as the dialog
    // made it; the check for unnamed entries depends on that.
    dialog.listView1->dealAddManuAction();
    GManuItem *manu = dialog.listView1->lastManuItem;
    if (!name.isEmpty())
        rename(dialog, manu, name);
    return manu;
}

GRtuTypeItem *addElement(GManuDlg &dialog, GManuItem *manu, const QString &name)
{
    // The add action takes no argument and works on the selection, so the manufacturer must be
    // current before it runs. The new type is then read from lastChild, and the static_cast relies
    // on that being a device type.
    dialog.listView1->setCurrentItem(manu);
    dialog.listView1->dealAddRtuTypeAction();
    auto *item = static_cast<GRtuTypeItem *>(manu->lastChild);
    rename(dialog, item, name);
    return item;
}

QStringList menuTexts(GManuListView *tree, QTreeWidgetItem *item)
{
    // The menu is filled but not opened, so no event loop waits for a click. A null item stands
    // for the empty part of the tree. Tests call this several times on one tree and compare whole
    // lists, so entries of an earlier fill must not remain.
    tree->fillPopupMenu(item);
    QStringList texts;
    for (QAction *action : tree->popupMenu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

bool writePicture(const QString &file, const QColor &color)
{
    // The folder is made first because saving an image does not create missing folders. PNG keeps
    // colours exactly, so a test can later compare a single pixel with the colour filled in here.
    QImage image(12, 12, QImage::Format_RGB32);
    image.fill(color);
    return QDir().mkpath(QFileInfo(file).path()) && image.save(file, "PNG");
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init and cleanup around
// every data row. A slot ending in _data supplies the rows for the slot of the same name without
// that ending. Since every row gets a new library session, tests may change the database and the
// configuration file without undoing it.
class TestManufacturer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void treeHoldsManufacturersAndTypes();
    void protectedManufacturers_data();
    void protectedManufacturers();
    void refusedNameStaysEditable_data();
    void refusedNameStaysEditable();
    void pageRoundTrip();
    void liveRenameAndExit();
    void saveValidation_data();
    void saveValidation();
    void namesWithDirectionControls_data();
    void namesWithDirectionControls();
    void typedDescriptions_data();
    void typedDescriptions();
    void saveWritesTheTree();
    void refusedSaveKeepsTheDialogOpen();
    void deleteWhileInUse_data();
    void deleteWhileInUse();
    void deletedManufacturerTakesItsTypes();
    void changeDeviceMovesTheProjectsDevices();
    void tileOfMissingElementAsksForAnother();
    void pictureChooser_data();
    void pictureChooser();

private:
    // Holds the library of the running test together with its installation folder; replaced in
    // init and released in cleanup.
    std::unique_ptr<LibrarySession> m_session;
    // Installed by address, so it has to be a member that outlives each test. Tests change its
    // fields in place, such as the view the dialog works on.
    LibraryTestServices m_services;
};

void TestManufacturer::init()
{
    m_session = std::make_unique<LibrarySession>();
    QVERIFY(m_session->isOpen());
    // Assigning a fresh object drops what an earlier row left behind, for instance a view pointer
    // when a failed check returned before the test could clear it.
    m_services = LibraryTestServices();
    GDiagramServices::install(&m_services);
}

void TestManufacturer::cleanup()
{
    // Runs after a failed check too, because a failing QVERIFY just returns from the test
    // function. The next row therefore does not meet this session's data.
    m_session.reset();
}

void TestManufacturer::treeHoldsManufacturersAndTypes()
{
    // An element whose device type is missing is left out of the tree.
    QVERIFY(Db::exec(QStringLiteral("insert into CsElement (Id, Name, ManuId, DeviceTypeId) values (95, 'Orphan', 4, 77)")));
    // Built after the insert, so the orphan row is already in the database when the tree is
    // filled.
    GManuDlg dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("manudlg"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit manufacturers and devices"));
    QCOMPARE(dialog.size(), QSize(599, 600));
    QVERIFY(!dialog.btnChange->isEnabled());
    const QList<GManuItem *> manus = dialog.listView1->manufacturers();
    QCOMPARE(manus.size(), 4);
    QCOMPARE(manus.first()->childCount(), 27);
    // The orphan was inserted for manufacturer 4. Had it been listed, this count would be 2
    // instead of 1.
    QCOMPARE(manufacturer(dialog, QStringLiteral("Ambrose Controls"))->childCount(), 1);
    // The first manufacturer's page is shown.
    QCOMPARE(dialog.currentItem, static_cast<QTreeWidgetItem *>(manus.first()));
    QCOMPARE(dialog.manuEdit->lineEdit_Name->text(), QStringLiteral("Ostrale"));
    QVERIFY(!dialog.manuEdit->isHidden());
    QVERIFY(dialog.rtuTypeEdit->isHidden());
}

void TestManufacturer::protectedManufacturers_data()
{
    // The complete ninth line of the configuration file. A null string means that the file is cut
    // off before that line.
    QTest::addColumn<QString>("line9");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<bool>("locked");
    // False as soon as the list names a maker, even for makers that are not on it. The value is
    // compared for unlocked makers only, so in the locked rows it has no effect.
    QTest::addColumn<bool>("iedTypesOffered");
    QTest::newRow("names joined by @") << "ProtectedManufacturers=Kolbrin@Ostrale" << "Kolbrin" << true << false;
    QTest::newRow("an unlisted maker") << "ProtectedManufacturers=Kolbrin@Ostrale" << "Harwick Protection" << false
                                       << false;
    // Names may be divided by commas as well as by @, and a comma after the last name must not
    // count as a further name.
    QTest::newRow("names ending in commas") << "ProtectedManufacturers=ABC,Kolbrin," << "ABC" << true << false;
    // BC is contained in the text "ABC," but is not a listed name. This row and the next one fail
    // if the list is searched as plain text instead of name by name.
    QTest::newRow("part of a listed name") << "ProtectedManufacturers=ABC," << "BC" << false << false;
    QTest::newRow("a listed name's beginning") << "ProtectedManufacturers=ABC," << "AB" << false << false;
    QTest::newRow("empty list") << "ProtectedManufacturers=" << "Kolbrin" << false << true;
    QTest::newRow("no line 9") << QString() << "Kolbrin" << false << true;
}

void TestManufacturer::protectedManufacturers()
{
    QFETCH(QString, line9);
    QFETCH(QString, maker);
    QFETCH(bool, locked);
    QFETCH(bool, iedTypesOffered);
    // The file is split so that one line can be exchanged while the others stay as they are. Index
    // 8 is the ninth line; keeping the first eight entries removes it. The installed file must
    // have at least nine lines for the exchange to work.
    QStringList lines = QString::fromUtf8(m_session->installation().readFile(QStringLiteral("init/csDbConn.conf")))
                                .split(QLatin1Char('\n'));
    if (line9.isEmpty())
        lines = lines.mid(0, 8);
    else
        lines[8] = line9;
    QVERIFY(m_session->installation().writeFile(QStringLiteral("init/csDbConn.conf"), lines.join('\n').toUtf8()));
    // The comma rows need makers called ABC, BC and AB. One existing maker is renamed and two are
    // added, so that every row finds its maker in the tree.
    QVERIFY(Db::exec(QStringLiteral("update CsManu set Name = 'ABC' where Id = 4")));
    QVERIFY(Db::exec(QStringLiteral("insert into CsManu (Id, Name) values (5, 'BC'), (6, 'AB')")));
    // The test looks at the first device type of its maker, so the two added makers need one
    // element each; without them child(0) would be null.
    QVERIFY(Db::exec(QStringLiteral("insert into CsElement (Id, Name, ManuId, DeviceTypeId, ConnectionType) "
                                    "values (96, 'Unit', 5, 7, 'GPRS'), (97, 'Unit', 6, 7, 'GPRS')")));

    // The configuration and the rows are in place before the dialog is made, so it starts from the
    // changed state.
    GManuDlg dialog;
    GManuItem *manu = manufacturer(dialog, maker);
    QVERIFY(manu);
    dialog.listView1->setCurrentItem(manu);
    QCOMPARE(dialog.manuEdit->lineEdit_Name->isEnabled(), !locked);
    QCOMPARE(dialog.manuEdit->btn_image->isEnabled(), !locked);
    // The picture itself stays enabled for a locked maker; just the button that changes it is
    // disabled.
    QVERIFY(dialog.manuEdit->pixmapLabel1->isEnabled());
    const QStringList manuMenu{QStringLiteral("Add Model"), QStringLiteral("-"), QStringLiteral("Delete Factory")};
    QCOMPARE(menuTexts(dialog.listView1, manu), locked ? QStringList() : manuMenu);
    QTreeWidgetItem *type = manu->child(0);
    const QStringList typeMenu{QStringLiteral("Delete Model")};
    QCOMPARE(menuTexts(dialog.listView1, type), locked ? QStringList() : typeMenu);
    // Adding a manufacturer is offered on the empty part of the tree whatever the list holds,
    // since a new maker does not alter a protected one.
    QCOMPARE(menuTexts(dialog.listView1, nullptr), QStringList{QStringLiteral("Add Factory")});

    dialog.listView1->setCurrentItem(type);
    QVERIFY(!dialog.rtuTypeEdit->isHidden());
    QCOMPARE(dialog.rtuTypeEdit->lineEdit_Name->isEnabled(), !locked);
    QCOMPARE(dialog.rtuTypeEdit->listView_deviceType->isEnabled(), !locked);
    // Only the protected makers supply IEDs, when there are protected makers.
    QTreeWidgetItem *ied = dialog.rtuTypeEdit->listView_deviceType->topLevelItem(0);
    QCOMPARE(ied->text(0), QStringLiteral("IED"));
    // For a locked maker the whole type list is disabled, as checked above, so the state of the
    // single IED entry matters only where the list can be used.
    if (!locked)
        QCOMPARE(!ied->isDisabled(), iedTypesOffered);
}

// A new maker given the name of a protected or an existing one is refused,
// and stays editable: it can be renamed and saved, or deleted.
void TestManufacturer::refusedNameStaysEditable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("thenDelete");
    QTest::newRow("protected name, renamed") << "Kolbrin" << false;
    QTest::newRow("existing name, deleted") << "Harwick Protection" << true;
    // Vantor is on the protected list but has no row in the library. The refusal must therefore
    // come from the list and cannot be explained by a duplicate name.
    QTest::newRow("protected maker not in the library") << "Vantor" << false;
}

void TestManufacturer::refusedNameStaysEditable()
{
    QFETCH(QString, name);
    QFETCH(bool, thenDelete);
    QStringList lines = QString::fromUtf8(m_session->installation().readFile(QStringLiteral("init/csDbConn.conf")))
                                .split(QLatin1Char('\n'));
    lines[8] = QStringLiteral("ProtectedManufacturers=Kolbrin@Vantor");
    QVERIFY(m_session->installation().writeFile(QStringLiteral("init/csDbConn.conf"), lines.join('\n').toUtf8()));
    GManuDlg dialog;
    dialog.changeMode = true;   // stays open after a save
    // Taken before the new maker is added. Adding changes the dialog alone, so the counts must
    // still be the same after the refused save.
    const QList<int> before = Db::libraryCounts();
    GManuItem *manu = addManufacturer(dialog, name);
    {
        // The message box of the save runs its own event loop and would wait for a user; the
        // closer answers it and records its text. The block ends the closer before the next one is
        // made.
        ModalCloser closer;
        dialog.dealBtnSave();
        QCOMPARE(closer.texts.size(), 1);
    }
    QCOMPARE(Db::libraryCounts(), before);
    dialog.listView1->setCurrentItem(manu);
    // The item carries a protected or duplicate name at this point and must still be editable. The
    // lock therefore cannot simply follow the text now in the name field, or the user could not
    // correct the entry.
    QVERIFY(dialog.manuEdit->lineEdit_Name->isEnabled());
    QCOMPARE(menuTexts(dialog.listView1, manu),
             (QStringList{QStringLiteral("Add Model"), QStringLiteral("-"), QStringLiteral("Delete Factory")}));
    if (thenDelete) {
        // Deleting asks for confirmation, and the closer presses Ok. In this case the refused
        // entry is removed instead of renamed, and the next save must pass all the same.
        ModalCloser ok({QStringLiteral("Ok")});
        dialog.listView1->dealDelManuAction();
    } else {
        rename(dialog, manu, QStringLiteral("Tessaly"));
    }
    ModalCloser closer;
    dialog.dealBtnSave();
    QVERIFY(closer.texts.isEmpty());
    // A renamed maker is stored once. A deleted one was not saved before, so nothing of it may
    // appear in the table.
    QCOMPARE(Db::count(QStringLiteral("CsManu where Name = 'Tessaly'")), thenDelete ? 0 : 1);
}

void TestManufacturer::pageRoundTrip()
{
    GManuListView tree;
    // The last argument is the manufacturer's Id: 2 loads the stored row for Kolbrin, while 0,
    // used further down, makes a new entry. Only the item and the page are needed here, so no
    // dialog is opened.
    auto *manu = new GManuItem(&tree, nullptr, 2);
    GManuEdit page;
    page.loadFromItem(manu);
    QCOMPARE(page.lineEdit_Email->text(), QStringLiteral("support@kolbrin.example"));
    QCOMPARE(page.imagePath, QStringLiteral("system/manu.png"));
    QVERIFY(!page.pixmapLabel1->pixmap().isNull());
    // The blanks at both ends are deliberate: the page must hand the text to the record unchanged,
    // without trimming it.
    page.lineEdit_Tel->setText(QStringLiteral("  +98 41 555  "));
    page.saveToItem(manu);
    QCOMPARE(manu->record->Tel, QStringLiteral("  +98 41 555  "));
    QCOMPARE(manu->record->Name, QStringLiteral("Kolbrin"));

    // A new manufacturer shows the default picture, which the installation has.
    auto *fresh = new GManuItem(&tree, manu, 0);
    page.loadFromItem(fresh);
    QCOMPARE(page.imagePath, QStringLiteral("system/substation.png"));
    QVERIFY(!page.pixmapLabel1->pixmap().isNull());
}

void TestManufacturer::liveRenameAndExit()
{
    GManuDlg dialog;
    GManuItem *manu = manufacturer(dialog, QStringLiteral("Harwick Protection"));
    rename(dialog, manu, QStringLiteral("Harwick Relays"));
    // The tree follows the name field at once, without a save. The text was set by the program, so
    // this must not depend on a signal that is sent for keyboard input alone.
    QCOMPARE(manu->text(0), QStringLiteral("Harwick Relays"));
    dialog.dealBtnExit();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The renamed item existed only in the dialog. Leaving by Exit gives Rejected, and the stored
    // name is the old one.
    QCOMPARE(Db::value(QStringLiteral("select Name from CsManu where Id = 3")), QStringLiteral("Harwick Protection"));
}

void TestManufacturer::saveValidation_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<bool>("refused");
    QTest::newRow("new maker left unnamed") << "unnamed" << true;
    QTest::newRow("unnamed maker deleted") << "unnamed deleted" << false;
    QTest::newRow("two makers of one name") << "same maker" << true;
    // A deleted entry no longer takes part in validation, so the name it shared becomes valid
    // again for the entry that remains.
    QTest::newRow("one of them deleted") << "same maker deleted" << false;
    QTest::newRow("two types of one name") << "same type" << true;
    // Device type names have to differ within one manufacturer only. AMX-20 is refused a second
    // time under Ambrose Controls but accepted under Harwick Protection.
    QTest::newRow("same type name, other maker") << "same type other maker" << false;
    QTest::newRow("new type left unnamed") << "unnamed type" << true;
    QTest::newRow("maker named by blanks only") << "blank maker" << true;
    QTest::newRow("type named by blanks only") << "blank type" << true;
}

void TestManufacturer::saveValidation()
{
    QFETCH(QString, scenario);
    QFETCH(bool, refused);
    GManuDlg dialog;
    if (scenario.startsWith(QLatin1String("unnamed"))) {
        GManuItem *manu = addManufacturer(dialog, QString());
        if (scenario.endsWith(QLatin1String("deleted"))) {
            dialog.listView1->setCurrentItem(manu);
            ModalCloser ok({QStringLiteral("Ok")});
            dialog.listView1->dealDelManuAction();
        }
    } else if (scenario.startsWith(QLatin1String("same maker"))) {
        GManuItem *manu = addManufacturer(dialog, QStringLiteral("Ambrose Controls"));
        if (scenario.endsWith(QLatin1String("deleted"))) {
            dialog.listView1->setCurrentItem(manu);
            ModalCloser ok({QStringLiteral("Ok")});
            dialog.listView1->dealDelManuAction();
        }
    } else if (scenario == QLatin1String("same type")) {
        addElement(dialog, manufacturer(dialog, QStringLiteral("Ambrose Controls")), QStringLiteral("AMX-20"));
    } else if (scenario == QLatin1String("same type other maker")) {
        addElement(dialog, manufacturer(dialog, QStringLiteral("Harwick Protection")), QStringLiteral("AMX-20"));
    } else if (scenario == QLatin1String("blank maker")) {
        addManufacturer(dialog, QStringLiteral("   "));
    } else if (scenario == QLatin1String("blank type")) {
        addElement(dialog, manufacturer(dialog, QStringLiteral("Harwick Protection")), QStringLiteral("  "));
    } else if (scenario == QLatin1String("unnamed type")) {
        dialog.listView1->setCurrentItem(manufacturer(dialog, QStringLiteral("Harwick Protection")));
        dialog.listView1->dealAddRtuTypeAction();
    }
    // Read after the scenario has filled the dialog and directly before the save, so a difference
    // can come from the save alone.
    const QList<int> before = Db::libraryCounts();
    ModalCloser closer;
    dialog.dealBtnSave();
    if (refused) {
        // One wording serves every refused scenario. Comparing the whole list also proves that a
        // single box appeared and that no second message followed.
        QCOMPARE(closer.texts, QStringList{QStringLiteral(
                                       "There is an unnamed entry or the existence of the same name, or no choice of the protocol!")});
        QCOMPARE(Db::libraryCounts(), before);
        QVERIFY(dialog.result() != QDialog::Accepted);
    } else {
        QVERIFY(closer.texts.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
}

// A manufacturer's or a device type's name with a direction control, new or
// renamed, is refused with the words of every name's rule and nothing is
// written; a name stored so (by an earlier build) keeps working.
void TestManufacturer::namesWithDirectionControls_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::newRow("new manufacturer") << "new maker";
    QTest::newRow("renamed manufacturer") << "renamed maker";
    QTest::newRow("new device type") << "new type";
    QTest::newRow("renamed device type") << "renamed type";
    QTest::newRow("stored manufacturer name") << "stored maker";
}

void TestManufacturer::namesWithDirectionControls()
{
    QFETCH(QString, scenario);
    // U+202E, the right-to-left override, sits between the two halves of an otherwise ordinary
    // name. It is written as an escape because it is invisible in an editor and would change how
    // the line is shown.
    const QString name = QStringLiteral("Har\u202Ewick");
    // The name is put into the table before the dialog exists, so the dialog meets it as stored
    // data and not as something typed. Binding it as a value keeps the special character out of
    // the SQL text.
    if (scenario == QLatin1String("stored maker")) {
        QSqlQuery query(*gGlobal->database);
        QVERIFY(query.prepare(QStringLiteral("update CsManu set Name = :name where Id = 3")));
        query.bindValue(QStringLiteral(":name"), name);
        QVERIFY(query.exec());
    }
    GManuDlg dialog;
    auto *element = static_cast<GRtuTypeItem *>(manufacturer(dialog, QStringLiteral("Ambrose Controls"))->child(0));
    // Id and name are kept before the rename below, which works on this same element. They are
    // needed afterwards to find its row and to know what it should still contain.
    const int elementId = element->record->Id;
    const QString elementName = element->record->Name;
    if (scenario == QLatin1String("new maker"))
        addManufacturer(dialog, name);
    else if (scenario == QLatin1String("renamed maker"))
        rename(dialog, manufacturer(dialog, QStringLiteral("Harwick Protection")), name);
    else if (scenario == QLatin1String("new type"))
        addElement(dialog, manufacturer(dialog, QStringLiteral("Harwick Protection")), name);
    else if (scenario == QLatin1String("renamed type"))
        rename(dialog, element, name);
    const QList<int> before = Db::libraryCounts();
    ModalCloser closer;
    dialog.dealBtnSave();
    if (scenario == QLatin1String("stored maker")) {
        // The same name that is refused when typed passes here because this entry was not changed.
        // Checking every entry on every save would lock users out of a library that already holds
        // such a name.
        QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join(QLatin1Char('\n'))));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(Db::value(QStringLiteral("select Name from CsManu where Id = 3")), name);
        return;
    }
    QCOMPARE(closer.texts, QStringList{GNameRule::refusal(name)});
    QVERIFY(dialog.result() != QDialog::Accepted);
    // Counts reveal added or removed rows but not a changed name, so the two stored names are
    // compared as well to cover the rename scenarios.
    QCOMPARE(Db::libraryCounts(), before);
    QCOMPARE(Db::value(QStringLiteral("select Name from CsManu where Id = 3")), QStringLiteral("Harwick Protection"));
    QCOMPARE(Db::value(QStringLiteral("select Name from CsElement where Id = %1").arg(elementId)), elementName);
}

void TestManufacturer::typedDescriptions_data()
{
    QTest::addColumn<bool>("deviceType");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");   // refused, at character 4; empty: taken
    // The prefix Har has three characters, so a control character placed directly after it is the
    // fourth. That is where the position in the expected message comes from.
    const QList<QPair<QString, QString>> texts = typedDescriptionCases(QStringLiteral("Har"), QStringLiteral("wick"));
    // Every text is tried on both pages. The row names are put together at run time, which is why
    // addRow with a format is used here.
    for (const bool deviceType : {false, true})
        for (const auto &[typed, code] : texts)
            QTest::addRow("%s %s", deviceType ? "device type" : "manufacturer",
                          code.isEmpty() ? "line breaks" : qPrintable(code))
                    << deviceType << typed << code;
}

// A description typed for a manufacturer or a device type keeps its line
// breaks and is refused for any other control character; nothing is saved.
void TestManufacturer::typedDescriptions()
{
    QFETCH(bool, deviceType);
    QFETCH(QString, typed);
    QFETCH(QString, code);
    GManuDlg dialog;
    GManuItem *maker = manufacturer(dialog, QStringLiteral("Harwick Protection"));
    QTreeWidgetItem *item = deviceType ? maker->child(0) : maker;
    dialog.listView1->setCurrentItem(item);
    (deviceType ? dialog.rtuTypeEdit->lineEdit_Description : dialog.manuEdit->lineEdit_Description)->setText(typed);
    const QString table = deviceType ? QStringLiteral("CsElement") : QStringLiteral("CsManu");
    const int id = deviceType ? static_cast<GRtuTypeItem *>(item)->record->Id : maker->record->Id;
    // One query serves both kinds of entry; it is run before the save and again after it, so the
    // two results can be compared directly.
    const QString select = QStringLiteral("select Description from %1 where Id = %2").arg(table).arg(id);
    const QString before = Db::value(select);
    ModalCloser closer;
    dialog.dealBtnSave();
    if (code.isEmpty()) {
        QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join(QLatin1Char('\n'))));
        QCOMPARE(Db::value(select), typed);
        return;
    }
    QCOMPARE(closer.texts, QStringList{GNameRule::descriptionRefusal(typed)});
    // The message has to name the character and its place. With a code of 0007, for example, it
    // must contain "holds U+0007 at character 4".
    QVERIFY2(closer.texts.first().contains(QStringLiteral("holds U+%1 at character 4").arg(code)),
             qPrintable(closer.texts.first()));
    QVERIFY(dialog.result() != QDialog::Accepted);
    QCOMPARE(Db::value(select), before);
}

// New, changed and deleted entries are written in one pass; a second save in
// change mode neither inserts nor removes them again.
void TestManufacturer::saveWritesTheTree()
{
    GManuDlg dialog;
    dialog.changeMode = true;   // stays open after a save
    GManuItem *manu = addManufacturer(dialog, QStringLiteral("Tessaly"));
    GRtuTypeItem *type = addElement(dialog, manu, QStringLiteral("TX-9"));
    QTreeWidget *types = dialog.rtuTypeEdit->listView_deviceType;
    // The new type is still selected after addElement, so this choice applies to it. Row 6 of the
    // list is stored as DeviceTypeId 7, as the query below shows.
    types->setCurrentItem(types->topLevelItem(6));   // Modem
    dialog.rtuTypeEdit->listView_commtype->setCurrentItem(dialog.rtuTypeEdit->listView_commtype->topLevelItem(1));
    // Renaming another entry moves the selection away from the new type. What was chosen on its
    // page must have been kept by then, or the save would write the wrong device type and
    // connection.
    rename(dialog, manufacturer(dialog, QStringLiteral("Harwick Protection")), QStringLiteral("Harwick Relays"));
    ModalCloser closer;
    dialog.dealBtnSave();
    QVERIFY(closer.texts.isEmpty());
    // The save gives the new manufacturer its Id and clears the isNew marks. The second save
    // depends on both: an entry still marked new would be inserted again.
    QVERIFY(manu->record->Id > 0);
    QVERIFY(!manu->isNew && !type->isNew);
    QCOMPARE(Db::value(QStringLiteral("select Name from CsManu where Id = 3")), QStringLiteral("Harwick Relays"));
    // Three columns are joined into one text so that a single comparison covers them: the Id just
    // given to the maker, then 7, then VOICE.
    QCOMPARE(Db::value(QStringLiteral("select ManuId || ' ' || DeviceTypeId || ' ' || ConnectionType from CsElement "
                                      "where Name = 'TX-9'")),
             QStringLiteral("%1 7 VOICE").arg(manu->record->Id));
    const QList<int> after = Db::libraryCounts();
    dialog.dealBtnSave();
    QCOMPARE(Db::libraryCounts(), after);
    QVERIFY(dialog.result() != QDialog::Accepted);
}

// A save that the database refuses is reported, writes nothing and keeps
// the dialog open with its entries as they were, so that it can be saved
// again.
void TestManufacturer::refusedSaveKeepsTheDialogOpen()
{
    // Inserts are refused for CsElement alone. The new manufacturer could still be written, so
    // unchanged counts later show that the save undoes the part that had succeeded.
    QVERIFY(Db::refuseInserts(QStringLiteral("CsElement")));
    GManuDlg dialog;
    GManuItem *manu = addManufacturer(dialog, QStringLiteral("Tessaly"));
    GRtuTypeItem *type = addElement(dialog, manu, QStringLiteral("TX-9"));
    const QList<int> before = Db::libraryCounts();
    {
        ModalCloser closer;
        dialog.dealBtnSave();
        QCOMPARE(closer.texts,
                 QStringList{QStringLiteral("The manufacturers and devices could not be saved. Nothing has been changed.")});
    }
    QVERIFY(dialog.result() != QDialog::Accepted);
    QCOMPARE(Db::libraryCounts(), before);
    // Marks and Ids must be as before the attempt. If the maker kept an Id from the undone insert,
    // the next save would take it for a stored row and the element would point to a manufacturer
    // that does not exist.
    QVERIFY(manu->isNew && type->isNew);
    QCOMPARE(manu->record->Id, 0);
    QCOMPARE(type->record->Id, 0);

    // Removes the trigger that refuseInserts set up, so the same dialog can be saved again without
    // entering anything anew.
    QVERIFY(Db::exec(QStringLiteral("drop trigger refuse_CsElement")));
    // No closer is active because no message is expected; a box appearing here would wait for an
    // answer.
    dialog.dealBtnSave();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(Db::count(QStringLiteral("CsManu where Name = 'Tessaly'")), 1);
    QCOMPARE(Db::count(QStringLiteral("CsElement where Name = 'TX-9'")), 1);
}

void TestManufacturer::deleteWhileInUse_data()
{
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("type");       // empty: the maker itself
    // Tells which row is added before the delete. For "model" nothing is added, since the library
    // already holds a model for HR-300.
    QTest::addColumn<QString>("use");        // "model", "device", "maker device", "none"
    QTest::addColumn<QString>("message");
    QTest::newRow("type with a library model")
            << "Harwick Protection" << "HR-300" << "model"
            << "You can not delete this. It has a model in Component Library under Manufacturer: Harwick Protection";
    QTest::newRow("maker whose type has a model")
            << "Harwick Protection" << QString() << "model"
            << "You can not delete this. It has a model in Component Library under Manufacturer: Harwick Protection";
    QTest::newRow("type used by a project device")
            << "Nomad" << "Gateway" << "device" << "You can not delete this. It is used by a device of the project: Bay 1";
    QTest::newRow("maker used by a project device")
            << "Nomad" << QString() << "maker device"
            << "You can not delete this. It is used by a device of the project: Bay 1";
    QTest::newRow("free type") << "Nomad" << "Gateway" << "none" << QString();
    QTest::newRow("free maker") << "Nomad" << QString() << "none" << QString();
}

void TestManufacturer::deleteWhileInUse()
{
    QFETCH(QString, maker);
    QFETCH(QString, type);
    QFETCH(QString, use);
    QFETCH(QString, message);
    // The project's name is part of the expected message, so it has to be the same Bay 1 as in the
    // data rows.
    const int project = m_session->openNewProject(QStringLiteral("Bay 1"));
    QVERIFY(Db::exec(QStringLiteral("insert into CsManu (Id, Name) values (9, 'Nomad')")));
    QVERIFY(Db::exec(QStringLiteral("insert into CsElement (Id, Name, ManuId, DeviceTypeId, ConnectionType) "
                                    "values (90, 'Gateway', 9, 7, 'DATA')")));
    // The device refers to element 90 but to manufacturer 1, so just the link to the type can
    // cause the refusal. The next case turns this round with element 25 and manufacturer 9, where
    // only the link to the maker remains.
    if (use == QLatin1String("device"))
        QVERIFY(Db::exec(QStringLiteral("insert into CsDevice (Id, ProjectId, DeviceId, ManuId, Category, Name) "
                                        "values (500, %1, 90, 1, 7, 'Modem')").arg(project)));
    if (use == QLatin1String("maker device"))
        QVERIFY(Db::exec(QStringLiteral("insert into CsDevice (Id, ProjectId, DeviceId, ManuId, Category, Name) "
                                        "values (500, %1, 25, 9, 7, 'Modem')").arg(project)));
    GManuDlg dialog;
    GManuItem *manu = manufacturer(dialog, maker);
    QTreeWidgetItem *target = type.isEmpty() ? static_cast<QTreeWidgetItem *>(manu) : element(manu, type);
    QVERIFY(target);
    dialog.listView1->setCurrentItem(target);
    // Both the question and the refusal are answered with Ok, so the recorded text is what tells
    // the two outcomes apart.
    ModalCloser closer({QStringLiteral("Ok")});
    if (type.isEmpty())
        dialog.listView1->dealDelManuAction();
    else
        dialog.listView1->dealDelRtuTypeAction();
    if (message.isEmpty()) {
        QCOMPARE(closer.texts, QStringList{QStringLiteral("Are you sure you want to delete?")});
        // A confirmed delete hides the item in the tree; the rows leave the database with the
        // save.
        QVERIFY(target->isHidden());
    } else {
        // The refusal has to appear in place of the question. A list with both texts would mean
        // that the user was asked about something that cannot be done.
        QCOMPARE(closer.texts, QStringList{message});
        QVERIFY(!target->isHidden());
    }
}

void TestManufacturer::deletedManufacturerTakesItsTypes()
{
    QVERIFY(Db::exec(QStringLiteral("insert into CsManu (Id, Name) values (9, 'Nomad')")));
    QVERIFY(Db::exec(QStringLiteral("insert into CsElement (Id, Name, ManuId, DeviceTypeId, ConnectionType) "
                                    "values (90, 'Gateway', 9, 7, 'DATA')")));
    GManuDlg dialog;
    dialog.listView1->setCurrentItem(manufacturer(dialog, QStringLiteral("Nomad")));
    {
        ModalCloser ok({QStringLiteral("Ok")});
        dialog.listView1->dealDelManuAction();
    }
    dialog.dealBtnSave();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(Db::count(QStringLiteral("CsManu where Id = 9")), 0);
    // The user deleted the manufacturer alone. Element 90 must go with it, otherwise it would stay
    // behind with a ManuId that no longer exists.
    QCOMPARE(Db::count(QStringLiteral("CsElement where ManuId = 9")), 0);
}

// In change mode the open project's devices of a missing element are moved
// to the element the user chose.
void TestManufacturer::changeDeviceMovesTheProjectsDevices()
{
    QVERIFY(m_session->openNewProject() > 0);
    GGraphView view;
    view.setGraph(new GGraph);
    // Gives the dialog access to the open project's devices through the installed services. The
    // view is local to this test, so the pointer is cleared again at the end.
    m_services.view = &view;
    std::unique_ptr<GModelViewItem> rackTile(tileOf(modelIdByName(QStringLiteral("RKB8"))));
    std::unique_ptr<GModelViewItem> cardTile(tileOf(modelIdByName(QStringLiteral("DI8"))));
    auto *rack = new GRtuDevice(*rackTile->rtuRecord);
    auto *card = new GCardDevice(*cardTile->cardRecord, 0);
    auto *other = new GCardDevice(*cardTile->cardRecord, 1);
    // Just this card is made to refer to a missing element, 99, and to an unknown maker, 42. The
    // second card comes from the same tile and keeps its valid element, so it shows whether other
    // devices are left alone.
    card->getRecord()->DeviceId = 99;
    card->getRecord()->ManuId = 42;
    view.graph->items << rack << card << other;

    GManuDlg dialog(nullptr, nullptr, true);
    // The button is disabled in a dialog opened for editing, so the state for changing a device is
    // set by hand, including the Id of the element to be replaced.
    dialog.btnChange->setEnabled(true);
    dialog.changeMode = true;
    dialog.currentElementId = 99;
    // A manufacturer is not a device, so the change must be refused with a message before the
    // question about saving is asked.
    dialog.listView1->setCurrentItem(manufacturer(dialog, QStringLiteral("Ostrale")));
    {
        ModalCloser closer;
        dialog.dealBtnChange();
        QCOMPARE(closer.texts, QStringList{QStringLiteral("Please Select A Device With Same Type.")});
    }
    GRtuTypeItem *chosen = element(manufacturer(dialog, QStringLiteral("Ostrale")), QStringLiteral("Card DO8"));
    dialog.listView1->setCurrentItem(chosen);
    {
        // Button texts are matched with their ampersand, which marks the shortcut key. After No
        // the dialog stays open, and the same selection is used again for Yes.
        ModalCloser closer({QStringLiteral("&No")});
        dialog.dealBtnChange();
        QCOMPARE(closer.captions, QStringList{QStringLiteral("Save Data?")});
        QVERIFY(dialog.result() != QDialog::Accepted);
    }
    ModalCloser closer({QStringLiteral("&Yes")});
    dialog.dealBtnChange();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The dialog now reports the chosen element: Card DO8 has Id 11 and belongs to manufacturer 1.
    // The card that held 99 and 42 must hold exactly these two values.
    QCOMPARE(dialog.currentElementId, 11);
    QCOMPARE(card->getRecord()->DeviceId, 11);
    QCOMPARE(card->getRecord()->ManuId, 1);
    // The moved device is marked as changed and the untouched one is not, so the mark shows
    // precisely which devices the replacement reached.
    QVERIFY(card->changed);
    QCOMPARE(other->getRecord()->DeviceId, cardTile->cardRecord->DeviceId);
    QVERIFY(!other->changed);
    m_services.view = nullptr;
}

// A new model whose element is gone asks for another element; the tile then
// belongs to the chosen one.
void TestManufacturer::tileOfMissingElementAsksForAnother()
{
    ModalCloser closer({QStringLiteral("-"), QStringLiteral("&Yes")});
    // Called while the tile's constructor is still running, because the dialog is opened from
    // inside it. The closer and this handler must therefore be ready before the tile is made. A
    // failed check in here leaves the handler alone, not the test function.
    closer.dialogHandler = [](QDialog *d) {
        auto *dialog = qobject_cast<GManuDlg *>(d);
        QVERIFY(dialog);
        QVERIFY(dialog->changeMode);
        QCOMPARE(dialog->currentElementId, 4711);
        GManuItem *ostrale = dialog->listView1->manufacturers().first();
        dialog->listView1->setCurrentItem(ostrale->child(9));   // Card DI8
        // Pressed once the closer is free to answer the question it asks.
        QTimer::singleShot(0, dialog, [dialog] { dialog->dealBtnChange(); });
    };
    // Does not return until the message, the dialog and the question have been answered. The
    // missing Id 4711 is the one the handler finds in currentElementId.
    GModelViewItem tile(4711, 0);
    QCOMPARE(closer.texts.first(), QStringLiteral("Factory and/or device not found. please select a device from list."));
    QVERIFY(tile.valid);
    QCOMPARE(tile.category, QStringLiteral("2"));
    QCOMPARE(tile.connectionType, QStringLiteral("DI8"));
    // Card DI8, the child at index 9, is element 10. The tile has taken over this Id in place of
    // the missing 4711.
    QCOMPARE(tile.modelContent().elementId, 10);

    ModalCloser rejecting({QStringLiteral("-")});
    // This time no handler chooses an element, so the tile ends up invalid and has no card content
    // that a caller could use.
    GModelViewItem refused(4711, 0);
    QVERIFY(!refused.valid);
    QVERIFY(refused.modelContent().card == nullptr);
}

void TestManufacturer::pictureChooser_data()
{
    QTest::addColumn<QString>("where");
    // The expected path below the images folder; empty means that the file must be refused.
    QTest::addColumn<QString>("stored");
    // A picture already below the images folder keeps its subfolder and is used where it lies,
    // while pictures from elsewhere end up directly in the images folder.
    QTest::newRow("inside the program's images") << "own" << "system/pic.png";
    QTest::newRow("another folder named images") << "other images" << "pic.png";
    QTest::newRow("anywhere else") << "elsewhere" << "pic.png";
    QTest::newRow("name taken by another picture") << "name taken" << "pic_1.png";
    QTest::newRow("same picture again") << "same picture" << "pic.png";
    // Both leading dots of "..pic.png" become underscores, so the stored name cannot be read as a
    // step to the parent folder.
    QTest::newRow("name with a folder climb") << "climb" << "__pic.png";
    QTest::newRow("no picture") << "text" << QString();
}

// The stored path is always one below the program's images folder where the
// picture can be shown.
void TestManufacturer::pictureChooser()
{
    QFETCH(QString, where);
    QFETCH(QString, stored);
    QTemporaryDir outside;
    const QString images = m_session->installation().filePath(QStringLiteral("images"));
    QString chosen;
    if (where == QLatin1String("own")) {
        chosen = images + QStringLiteral("/system/pic.png");
        QVERIFY(writePicture(chosen, Qt::red));
    } else if (where == QLatin1String("other images")) {
        // The path ends in images/system/pic.png like the program's own, but starts in another
        // folder. Recognising the folder by its name alone would store system/pic.png, where the
        // program has no such picture.
        chosen = outside.filePath(QStringLiteral("images/system/pic.png"));
        QVERIFY(writePicture(chosen, Qt::red));
    } else if (where == QLatin1String("text")) {
        chosen = outside.filePath(QStringLiteral("pic.png"));
        QFile file(chosen);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The name ends in .png but the content is text, so the refusal has to come from reading
        // the file. The QFile is closed when this block ends, before the chooser opens the file.
        file.write("no picture");
    } else {
        chosen = outside.filePath(where == QLatin1String("climb") ? QStringLiteral("..pic.png") : QStringLiteral("pic.png"));
        QVERIFY(writePicture(chosen, Qt::red));
        // The picture already there is blue and the chosen one red. The colour check below thus
        // notices if the chooser returned the existing file instead of storing the new one as
        // pic_1.png.
        if (where == QLatin1String("name taken"))
            QVERIFY(writePicture(images + QStringLiteral("/pic.png"), Qt::blue));
        // An exact copy is already in place, so the chooser should reuse pic.png and not add a
        // numbered second file.
        if (where == QLatin1String("same picture"))
            QVERIFY(QFile::copy(chosen, images + QStringLiteral("/pic.png")));
    }
    // Listed after the scenario's own files have been written, so in the refused case an extra
    // name could only come from the chooser.
    const QStringList before = QDir(images).entryList(QDir::Files);
    // A recognisable start value: if the file is refused, the caller's path must still hold this
    // text and not be emptied.
    QString path = QStringLiteral("unchanged");
    QString reason;
    const GPictureChooser::Outcome outcome = GPictureChooser::takePicture(chosen, &path, &reason);
    if (stored.isEmpty()) {
        QCOMPARE(int(outcome), int(GPictureChooser::Refused));
        QCOMPARE(path, QStringLiteral("unchanged"));
        QVERIFY(!reason.isEmpty());
        QCOMPARE(QDir(images).entryList(QDir::Files), before);
        return;
    }
    QCOMPARE(int(outcome), int(GPictureChooser::Chosen));
    QCOMPARE(path, stored);
    QImage shown(images + QLatin1Char('/') + path);
    // Reads the picture back through the stored path, which shows that the path leads to the
    // chosen picture and not merely to some file of that name.
    QCOMPARE(shown.pixelColor(1, 1), QColor(Qt::red));

    QLabel label;
    GPictureChooser::show(&label, path);
    QVERIFY(!label.pixmap().isNull());
    // A path that climbs out of the images folder must not be shown. The label held a picture a
    // moment ago, so an empty pixmap also proves that the old picture is cleared and not left
    // standing.
    GPictureChooser::show(&label, QStringLiteral("../../etc/passwd"));
    QVERIFY(label.pixmap().isNull());
}

// Supplies main with an application object, which the dialogs and labels need. The moc file is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestManufacturer)
#include "tst_manufacturer.moc"
