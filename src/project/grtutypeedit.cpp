/*
 * Runs the editing page for one element: it fills two check lists, keeps a single choice in each
 * and moves values between the widgets and the element's record. Choosing a row or clicking its
 * check box ends in the same slot, which ticks that row and unticks the rest; a new device type
 * also refills the connection list through its category. Check marks set from code are set with
 * m_ticking on, because they emit itemChanged just as a user's click does. Between loadFromItem
 * and saveToItem the edits live only in the widgets, imagePath and currentConnectionType.
 */
#include "grtutypeedit.h"

#include "cselementrecord.h"
#include "gdbutil.h"
#include "gglobal.h"
#include "glog.h"
#include "gmanudlg.h"
#include "gpicturechooser.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QVariant>

namespace {

// The untranslated code sits beside the shown text, so comparing and saving do not depend on the
// language of the interface.
constexpr int kCodeRole = Qt::UserRole;

// The item joins the list as it is constructed, so the calls that follow already emit itemChanged;
// callers hold m_ticking meanwhile. Setting a check state is also what makes the box appear.
QTreeWidgetItem *checkItem(QTreeWidget *list, const QString &text, const QString &code)
{
    auto *item = new QTreeWidgetItem(list, QStringList{text});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    item->setData(0, kCodeRole, code);
    return item;
}

// Ticks exactly the items for which the test holds.
template<typename Test>
void tickWhere(QTreeWidget *list, Test test)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = list->topLevelItem(i);
        item->setCheckState(0, test(item) ? Qt::Checked : Qt::Unchecked);
    }
}

} // namespace

GRtuTypeEdit::GRtuTypeEdit(QWidget *parent, const char *name, Qt::WindowFlags fl)
    : CSRtuTypeEdit(parent, name ? name : "rtutypeedit", fl)
{
    listView_deviceType->setHeaderHidden(true);
    listView_commtype->setHeaderHidden(true);
    listView_deviceType->setSortingEnabled(false);
    listView_commtype->setSortingEnabled(false);
    listView_deviceType->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(btn_image, &QPushButton::clicked, this, &GRtuTypeEdit::onDealBtnImage);
    connect(listView_deviceType, &QTreeWidget::itemSelectionChanged, this, &GRtuTypeEdit::onDealDeviceTypeChanged);
    connect(listView_commtype, &QTreeWidget::itemSelectionChanged, this, &GRtuTypeEdit::onDealConnectionTypeChanged);
    // A click into a check box ticks that item as choosing it would.
    connect(listView_deviceType, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item) { dealItemChanged(item); });
    connect(listView_commtype, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item) { dealItemChanged(item); });
    loadDeviceTypes();
    // Category 1 gives the connection list its RS485 entry until a device type is chosen or an
    // element is loaded.
    fillConnectionTypes(1);
}

void GRtuTypeEdit::dealItemChanged(QTreeWidgetItem *item)
{
    if (m_ticking || !item)
        return;
    QTreeWidget *list = item->treeWidget();
    // Making the item current selects it, and itemSelectionChanged then runs the slot that ticks
    // it alone.
    if (list->currentItem() != item || !item->isSelected()) {
        list->setCurrentItem(item);
        return;
    }
    // An item that is already current and selected brings no selection signal, so its slot is
    // called directly. Clicking the ticked box of such an item therefore ticks it again instead of
    // leaving the list without a choice.
    if (list == listView_deviceType)
        onDealDeviceTypeChanged();
    else
        onDealConnectionTypeChanged();
}

namespace {

// The codes by category; they are stored as they are and shown translated.
const char *const kCategory1[] = {QT_TRANSLATE_NOOP("GRtuTypeEdit", "RS485")};
const char *const kCategory2[] = {
    QT_TRANSLATE_NOOP("GRtuTypeEdit", "DI8"), QT_TRANSLATE_NOOP("GRtuTypeEdit", "DO8"),
    QT_TRANSLATE_NOOP("GRtuTypeEdit", "DO5"), QT_TRANSLATE_NOOP("GRtuTypeEdit", "DO4"),
    QT_TRANSLATE_NOOP("GRtuTypeEdit", "ACC8"), QT_TRANSLATE_NOOP("GRtuTypeEdit", "AI4"),
    QT_TRANSLATE_NOOP("GRtuTypeEdit", "AO4"), QT_TRANSLATE_NOOP("GRtuTypeEdit", "ACI4"),
    QT_TRANSLATE_NOOP("GRtuTypeEdit", "ACI8"), QT_TRANSLATE_NOOP("GRtuTypeEdit", "ACI12"),
    QT_TRANSLATE_NOOP("GRtuTypeEdit", "ACV4"), QT_TRANSLATE_NOOP("GRtuTypeEdit", "ACV8"),
    QT_TRANSLATE_NOOP("GRtuTypeEdit", "ACV12")};
const char *const kCategory3[] = {
    QT_TRANSLATE_NOOP("GRtuTypeEdit", "RKB16"), QT_TRANSLATE_NOOP("GRtuTypeEdit", "RKB8"),
    QT_TRANSLATE_NOOP("GRtuTypeEdit", "RKB0G"), QT_TRANSLATE_NOOP("GRtuTypeEdit", "RKB5D"),
    QT_TRANSLATE_NOOP("GRtuTypeEdit", "RKB5A"), QT_TRANSLATE_NOOP("GRtuTypeEdit", "RKB3A")};
const char *const kCategory4[] = {QT_TRANSLATE_NOOP("GRtuTypeEdit", "1LAN-2Com"),
                                  QT_TRANSLATE_NOOP("GRtuTypeEdit", "0LAN-2Com")};
const char *const kCategory5[] = {QT_TRANSLATE_NOOP("GRtuTypeEdit", "PS"), QT_TRANSLATE_NOOP("GRtuTypeEdit", "CHARGER")};
const char *const kCategory6[] = {QT_TRANSLATE_NOOP("GRtuTypeEdit", "PM1"), QT_TRANSLATE_NOOP("GRtuTypeEdit", "PM2"),
                                  QT_TRANSLATE_NOOP("GRtuTypeEdit", "PM3")};
const char *const kCategory7[] = {QT_TRANSLATE_NOOP("GRtuTypeEdit", "GPRS"), QT_TRANSLATE_NOOP("GRtuTypeEdit", "VOICE"),
                                  QT_TRANSLATE_NOOP("GRtuTypeEdit", "DATA")};
const char *const kCategory8[] = {QT_TRANSLATE_NOOP("GRtuTypeEdit", "1LAN-2Com")};

// N is deduced from the array, so a code added to a table needs no count changed elsewhere.
template<size_t N>
QStringList codes(const char *const (&list)[N])
{
    QStringList result;
    for (const char *code : list)
        result << QLatin1String(code);
    return result;
}

} // namespace

// A category outside 1 to 8, such as the -1 from categoryOf, gives an empty list.
QStringList GRtuTypeEdit::connectionTypes(int category)
{
    switch (category) {
    case 1: return codes(kCategory1);
    case 2: return codes(kCategory2);
    case 3: return codes(kCategory3);
    case 4: return codes(kCategory4);
    case 5: return codes(kCategory5);
    case 6: return codes(kCategory6);
    case 7: return codes(kCategory7);
    case 8: return codes(kCategory8);
    default: return {};
    }
}

void GRtuTypeEdit::loadDeviceTypes()
{
    m_ticking = true;
    listView_deviceType->clear();
    if (gGlobal && gGlobal->database) {
        QSqlQuery query(*gGlobal->database);
        if (GDB_EXEC(query, QStringLiteral("select Id,Name,Category from CsDeviceType order by id ASC"))) {
            // The name serves as both text and code, so device types are matched by name
            // throughout the page.
            while (query.next())
                checkItem(listView_deviceType, query.value(1).toString(), query.value(1).toString());
        }
    }
    m_ticking = false;
}

// The codes are stored; the list shows them through the translation.
void GRtuTypeEdit::fillConnectionTypes(int category)
{
    // This silences itemChanged only. If clear() reports a changed selection, the slot finds
    // nothing selected and returns.
    m_ticking = true;
    listView_commtype->clear();
    for (const QString &code : connectionTypes(category))
        checkItem(listView_commtype, tr(code.toLatin1().constData()), code);
    m_ticking = false;
}

int GRtuTypeEdit::categoryOf(const QString &deviceTypeName)
{
    if (!gGlobal || !gGlobal->database)
        return -1;
    QSqlQuery query(*gGlobal->database);
    query.prepare(QStringLiteral("select Category from CsDeviceType where Name = :name"));
    query.bindValue(QStringLiteral(":name"), deviceTypeName);
    if (!GDB_EXEC_PREPARED(query))
        return -1;
    if (!query.next())
        return -1;
    bool ok = false;
    // The column is read as text and trimmed: " 4 " gives 4, while an empty or non-numeric value
    // gives -1, the same answer as for a missing row or a failed query.
    const int category = query.value(0).toString().trimmed().toInt(&ok);
    return ok ? category : -1;
}

// Compares codes, not shown texts. A code that the list lacks leaves its items all unticked, and
// tickedConnectionType then returns an empty string.
void GRtuTypeEdit::tickConnectionType(const QString &connectionType)
{
    m_ticking = true;
    tickWhere(listView_commtype,
              [&](QTreeWidgetItem *item) { return item->data(0, kCodeRole).toString() == connectionType; });
    m_ticking = false;
}

// If several items were ticked, the last in the list would win. With none ticked the result is
// empty, which saveToItem takes as no change to the record.
QString GRtuTypeEdit::tickedDeviceType() const
{
    QString ticked;
    for (int i = 0; i < listView_deviceType->topLevelItemCount(); ++i)
        if (listView_deviceType->topLevelItem(i)->checkState(0) == Qt::Checked)
            ticked = listView_deviceType->topLevelItem(i)->text(0);
    return ticked;
}

QString GRtuTypeEdit::tickedConnectionType() const
{
    QString ticked;
    for (int i = 0; i < listView_commtype->topLevelItemCount(); ++i)
        if (listView_commtype->topLevelItem(i)->checkState(0) == Qt::Checked)
            ticked = listView_commtype->topLevelItem(i)->data(0, kCodeRole).toString();
    return ticked;
}

void GRtuTypeEdit::loadFromItem(GRtuTypeItem *item)
{
    if (!item)
        return;
    const CsElementRecord &r = *item->record;
    lineEdit_Name->setText(r.Name);
    lineEdit_Description->setText(r.Description);
    lineEdit_Manu->setText(item->manuItem ? item->manuItem->text(0) : QString());
    // With the cursor at the start, a text longer than its field shows its beginning.
    for (QLineEdit *edit : {lineEdit_Name, lineEdit_Description, lineEdit_Manu})
        edit->home(false);

    m_ticking = true;
    {
        // The row selected for the previous element is dropped, so that choosing it for this one
        // counts as a change and runs the slot. Loading only ticks; it selects nothing.
        const QSignalBlocker block(listView_deviceType);
        listView_deviceType->clearSelection();
        listView_deviceType->setCurrentItem(nullptr);
    }
    tickWhere(listView_deviceType, [&](QTreeWidgetItem *i) { return i->text(0) == r.DeviceTypeName; });
    m_ticking = false;

    // The category comes from the record's DeviceTypeId, whereas the tick above goes by
    // DeviceTypeName. Without gGlobal it is 0, which leaves the connection list empty.
    const int category = gGlobal ? gGlobal->selectValue(QStringLiteral("csDeviceType"), QStringLiteral("category"),
                                                        QStringLiteral("id"), r.DeviceTypeId)
                                           .toInt()
                                 : 0;
    // Filling comes before ticking because it replaces the items with unticked ones.
    fillConnectionTypes(category);
    tickConnectionType(r.ConnectionType);
    currentConnectionType = r.ConnectionType;
    imagePath = r.ImagePath;
    GPictureChooser::show(pixmapLabel1, imagePath);
}

void GRtuTypeEdit::saveToItem(GRtuTypeItem *item)
{
    if (!item)
        return;
    CsElementRecord &r = *item->record;
    r.Name = lineEdit_Name->text();
    r.Description = lineEdit_Description->text();
    const QString deviceType = tickedDeviceType();
    if (!deviceType.isEmpty())
        r.DeviceTypeName = deviceType;
    // The id is looked up from the name so that both fields of the record point to the same row;
    // loadFromItem relies on each of them.
    if (!r.DeviceTypeName.isEmpty() && gGlobal && gGlobal->database) {
        QSqlQuery query(*gGlobal->database);
        query.prepare(QStringLiteral("select Id,Name from CsDeviceType where Name = :name"));
        query.bindValue(QStringLiteral(":name"), r.DeviceTypeName);
        if (!GDB_EXEC_PREPARED(query))
            return;
        if (query.next())
            r.DeviceTypeId = query.value(0).toInt();
    }
    const QString connection = tickedConnectionType();
    if (!connection.isEmpty())
        r.ConnectionType = connection;
    r.ImagePath = imagePath;
}

void GRtuTypeEdit::setEditable(bool editable)
{
    lineEdit_Name->setEnabled(editable);
    lineEdit_Description->setEnabled(editable);
    lineEdit_Manu->setEnabled(editable);
    listView_deviceType->setEnabled(editable);
    listView_commtype->setEnabled(editable);
    btn_image->setEnabled(editable);
}

void GRtuTypeEdit::onDealBtnImage()
{
    QString path;
    // Any other outcome keeps the present picture. A new path reaches the record only through
    // saveToItem.
    if (GPictureChooser::choose(this, &path) != GPictureChooser::Chosen)
        return;
    imagePath = path;
    GPictureChooser::show(pixmapLabel1, imagePath);
}

void GRtuTypeEdit::onDealDeviceTypeChanged()
{
    QTreeWidgetItem *selected = listView_deviceType->selectedItems().value(0);
    if (!selected)
        return;
    m_ticking = true;
    tickWhere(listView_deviceType, [selected](QTreeWidgetItem *i) { return i == selected; });
    m_ticking = false;
    // With tracking off, refilling the list cannot change currentConnectionType, which is then
    // ticked again if the new category has it. With "1LAN-2Com" remembered, a move from category 4
    // to 8 keeps the tick; a move to category 2 ticks nothing, but going back to 4 ticks it again.
    connectionTrackingOn = false;
    fillConnectionTypes(categoryOf(selected->text(0)));
    connectionTrackingOn = true;
    tickConnectionType(currentConnectionType);
}

void GRtuTypeEdit::onDealConnectionTypeChanged()
{
    if (!connectionTrackingOn)
        return;
    QTreeWidgetItem *selected = listView_commtype->selectedItems().value(0);
    if (!selected)
        return;
    m_ticking = true;
    tickWhere(listView_commtype, [selected](QTreeWidgetItem *i) { return i == selected; });
    m_ticking = false;
    // Remembered so that a later change of device type can tick the same code again.
    currentConnectionType = selected->data(0, kCodeRole).toString();
}
