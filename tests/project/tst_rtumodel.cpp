// The RTU model editor, the element page of the manufacturer dialog: device
// types from the database, the connection types each category allows, and
// what a change of device type keeps.
#include "cselementrecord.h"
#include "csmanurecord.h"
#include "gmanudlg.h"
#include "grtutypeedit.h"
#include "tst_library_fixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// Reads column 0 of the top-level rows in display order and ignores child rows, so comparing the
// result checks the order of a list as well as its content.
QStringList texts(const QTreeWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(0);
    return out;
}

// Returns a list, not the one ticked row, so that comparing it with a single name also proves that
// no second row is ticked. A partly checked row does not count.
QStringList ticked(const QTreeWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->checkState(0) == Qt::Checked)
            out << list->topLevelItem(i)->text(0);
    return out;
}

// Matches the whole text: "CPU Card" must not find "CPU Card IEC", and one test switches between
// those two. The result is null when no row has the text, and the first row when several do.
QTreeWidgetItem *itemNamed(QTreeWidget *list, const QString &text)
{
    const QList<QTreeWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    return found.value(0);
}

} // namespace

// Drives the page without showing it. Most tests fetch an element's item from the tree, load it
// into the page, change a list or field and save back into the item's record. Everything is built
// anew for each test function and each data row, so changed records and rows added to the database
// do not reach the next one.
class TestRtuModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void deviceTypesFromTheDatabase();
    void connectionTypesByCategory_data();
    void connectionTypesByCategory();
    void loadsAnElement();
    void newElement();
    void changeOfDeviceType();
    void sameCategoryKeepsTheTick();
    void checkBoxClickChoosesTheItem();
    void deviceTypeNameWithAQuote();
    void savesThePageIntoTheRecord();

private:
    std::unique_ptr<LibrarySession> m_session;
    std::unique_ptr<GManuListView> m_tree;
    std::unique_ptr<GRtuTypeEdit> m_page;

    // Creating the manufacturer item also brings in its element items, which is why they can be
    // searched straight away. The cast skips children of another kind; the result is null when the
    // manufacturer has no element with that id. Each call adds one more manufacturer item to the
    // tree.
    GRtuTypeItem *elementItem(int manuId, int elementId)
    {
        auto *manu = new GManuItem(m_tree.get(), nullptr, manuId);
        for (int i = 0; i < manu->childCount(); ++i)
            if (auto *item = dynamic_cast<GRtuTypeItem *>(manu->child(i)); item && item->record->Id == elementId)
                return item;
        return nullptr;
    }
};

void TestRtuModel::init()
{
    // The session has to come first: the page already shows the device types of the database once
    // it is constructed. If the check of the session fails, QtTest skips the test function.
    m_session = std::make_unique<LibrarySession>();
    QVERIFY(m_session->isOpen());
    m_tree = std::make_unique<GManuListView>();
    m_page = std::make_unique<GRtuTypeEdit>();
}

void TestRtuModel::cleanup()
{
    // Taken down in the reverse order of init(), so that neither the page nor the tree outlives
    // the session it was built on.
    m_page.reset();
    m_tree.reset();
    m_session.reset();
}

void TestRtuModel::deviceTypesFromTheDatabase()
{
    // No load call comes before this, so the rows are those the constructor filled in. The
    // parentheses around the expected list keep its commas from splitting the macro's arguments.
    QCOMPARE(texts(m_page->listView_deviceType),
             (QStringList{"IED", "I/O Card", "RTU", "CPU Card", "Power Supply", "Power Meter", "Modem", "CPU Card IEC"}));
    QVERIFY(ticked(m_page->listView_deviceType).isEmpty());
    QVERIFY(m_page->listView_deviceType->isHeaderHidden());
    QCOMPARE(m_page->listView_deviceType->selectionMode(), QAbstractItemView::SingleSelection);
    // The list of category 1 at start.
    QCOMPARE(texts(m_page->listView_commtype), QStringList{QStringLiteral("RS485")});
    QCOMPARE(m_page->windowTitle(), QStringLiteral("GRtuTypeEdit"));
    QCOMPARE(m_page->buttonGroup1->title(), QStringLiteral("Rtu Model Editor"));
}

void TestRtuModel::connectionTypesByCategory_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QStringList>("types");
    QTest::newRow("1 IED") << 1 << QStringList{"RS485"};
    // These 13 kinds are the count that other tests use to recognise the card list.
    QTest::newRow("2 card") << 2 << QStringList{"DI8", "DO8", "DO5", "DO4", "ACC8", "AI4", "AO4", "ACI4", "ACI8",
                                                "ACI12", "ACV4", "ACV8", "ACV12"};
    QTest::newRow("3 rack") << 3 << QStringList{"RKB16", "RKB8", "RKB0G", "RKB5D", "RKB5A", "RKB3A"};
    // "1LAN-2Com" is in this list and in that of category 8, which is what lets a tick survive a
    // switch between the two CPU types.
    QTest::newRow("4 DNP3 CPU") << 4 << QStringList{"1LAN-2Com", "0LAN-2Com"};
    QTest::newRow("5 supply") << 5 << QStringList{"PS", "CHARGER"};
    QTest::newRow("6 meter") << 6 << QStringList{"PM1", "PM2", "PM3"};
    QTest::newRow("7 modem") << 7 << QStringList{"GPRS", "VOICE", "DATA"};
    QTest::newRow("8 IEC CPU") << 8 << QStringList{"1LAN-2Com"};
    // A fresh page lists RS485, so an empty result shows that an unknown category clears the old
    // rows.
    QTest::newRow("other") << 0 << QStringList();
}

void TestRtuModel::connectionTypesByCategory()
{
    QFETCH(int, category);
    QFETCH(QStringList, types);
    // Called directly, with no element loaded, so there is no chosen connection type to tick.
    m_page->fillConnectionTypes(category);
    QCOMPARE(texts(m_page->listView_commtype), types);
    QVERIFY(ticked(m_page->listView_commtype).isEmpty());
}

void TestRtuModel::loadsAnElement()
{
    GRtuTypeItem *item = elementItem(1, 18);   // Card ACI8
    QVERIFY(item);
    m_page->loadFromItem(item);
    QCOMPARE(m_page->lineEdit_Name->text(), QStringLiteral("Card ACI8"));
    QCOMPARE(m_page->lineEdit_Description->text(), QStringLiteral("AC current input card, 8 channels"));
    QCOMPARE(m_page->lineEdit_Manu->text(), QStringLiteral("Ostrale"));
    QCOMPARE(ticked(m_page->listView_deviceType), QStringList{QStringLiteral("I/O Card")});
    QCOMPARE(texts(m_page->listView_commtype).size(), 13);
    // The tick comes from the connection type stored in the element, found among the rows of its
    // device type's category.
    QCOMPARE(ticked(m_page->listView_commtype), QStringList{QStringLiteral("ACI8")});
    QCOMPARE(m_page->currentConnectionType, QStringLiteral("ACI8"));
    QCOMPARE(m_page->imagePath, QStringLiteral("system/card_aci.png"));
    QVERIFY(!m_page->pixmapLabel1->pixmap().isNull());
}

void TestRtuModel::newElement()
{
    // Id 0 for both manufacturer and element gives a record with its default values and no device
    // type.
    auto *manu = new GManuItem(m_tree.get(), nullptr, 0);
    auto *item = new GRtuTypeItem(manu, nullptr, 0);
    m_page->loadFromItem(item);
    QVERIFY(ticked(m_page->listView_deviceType).isEmpty());
    // With no device type there is no category either, so loading has to remove the RS485 row the
    // page started with.
    QVERIFY(texts(m_page->listView_commtype).isEmpty());
    QCOMPARE(m_page->imagePath, QStringLiteral("system/device.png"));
    QCOMPARE(m_page->lineEdit_Name->text(), CsElementRecord().Name);
}

// A rack element given the I/O card type shows the card kinds unticked; the
// subrack code it had stays the chosen one, and a save without a new choice
// keeps it.
void TestRtuModel::changeOfDeviceType()
{
    GRtuTypeItem *item = elementItem(1, 5);   // RTU RKB8
    m_page->loadFromItem(item);
    // Making a row current is enough: the page moves the tick and refills the connection types in
    // response.
    m_page->listView_deviceType->setCurrentItem(itemNamed(m_page->listView_deviceType, QStringLiteral("I/O Card")));
    QCOMPARE(ticked(m_page->listView_deviceType), QStringList{QStringLiteral("I/O Card")});
    QCOMPARE(texts(m_page->listView_commtype).size(), 13);
    QVERIFY(ticked(m_page->listView_commtype).isEmpty());
    // RKB8 is not among the 13 card kinds, so no row can carry the tick. The choice is kept in
    // this field, and the save below takes it from there and not from the ticks.
    QCOMPARE(m_page->currentConnectionType, QStringLiteral("RKB8"));
    m_page->saveToItem(item);
    QCOMPARE(item->record->DeviceTypeName, QStringLiteral("I/O Card"));
    QCOMPARE(item->record->DeviceTypeId, 2);
    QCOMPARE(item->record->ConnectionType, QStringLiteral("RKB8"));

    m_page->listView_commtype->setCurrentItem(itemNamed(m_page->listView_commtype, QStringLiteral("DO5")));
    QCOMPARE(ticked(m_page->listView_commtype), QStringList{QStringLiteral("DO5")});
    m_page->saveToItem(item);
    QCOMPARE(item->record->ConnectionType, QStringLiteral("DO5"));
}

// The chosen type is ticked again after each refill if the new category has it. Here the list goes
// from two rows (category 4) to one (category 8) and back to two, with 1LAN-2Com ticked
// throughout; the final count shows that the list really was refilled.
void TestRtuModel::sameCategoryKeepsTheTick()
{
    GRtuTypeItem *item = elementItem(1, 7);   // CPU Card DNP3, 1LAN-2Com
    m_page->loadFromItem(item);
    m_page->listView_deviceType->setCurrentItem(itemNamed(m_page->listView_deviceType, QStringLiteral("CPU Card IEC")));
    QCOMPARE(ticked(m_page->listView_commtype), QStringList{QStringLiteral("1LAN-2Com")});
    m_page->listView_deviceType->setCurrentItem(itemNamed(m_page->listView_deviceType, QStringLiteral("CPU Card")));
    QCOMPARE(ticked(m_page->listView_commtype), QStringList{QStringLiteral("1LAN-2Com")});
    QCOMPARE(texts(m_page->listView_commtype).size(), 2);
}

// A click into an item's check box chooses that item: one tick per list.
void TestRtuModel::checkBoxClickChoosesTheItem()
{
    GRtuTypeItem *item = elementItem(1, 25);   // Modem GPRS
    m_page->loadFromItem(item);
    // Setting the check state from code changes the item as a click into its box does, without
    // making it the current row first.
    itemNamed(m_page->listView_commtype, QStringLiteral("DATA"))->setCheckState(0, Qt::Checked);
    QCOMPARE(ticked(m_page->listView_commtype), QStringList{QStringLiteral("DATA")});
    QCOMPARE(m_page->currentConnectionType, QStringLiteral("DATA"));
    // Unticking the chosen one keeps it chosen.
    itemNamed(m_page->listView_commtype, QStringLiteral("DATA"))->setCheckState(0, Qt::Unchecked);
    QCOMPARE(ticked(m_page->listView_commtype), QStringList{QStringLiteral("DATA")});
}

void TestRtuModel::deviceTypeNameWithAQuote()
{
    // The doubled quote is SQL for a single one, so the stored name is Bay's Unit. Category 7 is
    // the modem's, so the element's GPRS stays available and ticked after the switch.
    QVERIFY(Db::exec(QStringLiteral("insert into CsDeviceType (Id, Name, Category) values (9, 'Bay''s Unit', '7')")));
    // The page read the device types when it was built, before this row existed, so they have to
    // be read again.
    m_page->loadDeviceTypes();
    QCOMPARE(m_page->categoryOf(QStringLiteral("Bay's Unit")), 7);
    // An unknown name gives -1, which differs from every category number in use.
    QCOMPARE(m_page->categoryOf(QStringLiteral("No such type")), -1);
    GRtuTypeItem *item = elementItem(1, 25);
    m_page->loadFromItem(item);
    m_page->listView_deviceType->setCurrentItem(itemNamed(m_page->listView_deviceType, QStringLiteral("Bay's Unit")));
    QCOMPARE(texts(m_page->listView_commtype), (QStringList{"GPRS", "VOICE", "DATA"}));
    QCOMPARE(ticked(m_page->listView_commtype), QStringList{QStringLiteral("GPRS")});
    m_page->saveToItem(item);
    // The id is found through the name, so this also covers the quote on the way into the record.
    QCOMPARE(item->record->DeviceTypeId, 9);
}

// Name, description, device type, connection type and picture reach the
// record; the "Factory:" field does not.
void TestRtuModel::savesThePageIntoTheRecord()
{
    GRtuTypeItem *item = elementItem(3, 30);   // HR-300
    m_page->loadFromItem(item);
    m_page->lineEdit_Name->setText(QStringLiteral("HR-310"));
    m_page->lineEdit_Description->setText(QStringLiteral("Feeder relay"));
    // Typed in only to show that saving ignores it: the manufacturer's name is checked below in
    // its record and in the database.
    m_page->lineEdit_Manu->setText(QStringLiteral("Somebody else"));
    m_page->imagePath = QStringLiteral("system/cpu.png");
    m_page->saveToItem(item);
    QCOMPARE(item->record->Name, QStringLiteral("HR-310"));
    QCOMPARE(item->record->Description, QStringLiteral("Feeder relay"));
    QCOMPARE(item->record->ImagePath, QStringLiteral("system/cpu.png"));
    QCOMPARE(item->record->ConnectionType, QStringLiteral("RS485"));
    QCOMPARE(item->manuItem->record->Name, QStringLiteral("Harwick Protection"));
    // Saving the page changes only the record in memory; this call writes it to the database, so
    // the manufacturer's row is read after a real write.
    QVERIFY(item->record->update(*gGlobal->query));
    QCOMPARE(Db::value(QStringLiteral("select Name from CsManu where Id = 3")), QStringLiteral("Harwick Protection"));
}

// The tree and the page are widgets, so the test needs the full application object that this macro
// creates.
QTEST_MAIN(TestRtuModel)
#include "tst_rtumodel.moc"
