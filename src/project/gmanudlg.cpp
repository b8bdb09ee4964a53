// The manufacturer and device-type dialog.
#include "gmanudlg.h"

#include "gcarddevice.h"
#include "gconfreader.h"
#include "gchangenotice.h"
#include "gcpudevice.h"
#include "gdbutil.h"
#include "gdiagramservices.h"
#include "gdevice.h"
#include "gfilenames.h"
#include "ggraph.h"
#include "ggraphview.h"
#include "gglobal.h"
#include "gieddevice.h"
#include "glanguagemanager.h"
#include "glibraryicons.h"
#include "glog.h"
#include "gmanuedit.h"
#include "gmessagebox.h"
#include "gnamerule.h"
#include "gpowerdevices.h"
#include "grtudevice.h"
#include "grtutypeedit.h"
#include "csmanurecord.h"
#include "cselementrecord.h"
#include "cscardrecord.h"
#include "cscpurecord.h"
#include "csieddevicerecord.h"
#include "cspowerrecords.h"
#include "csrackrecord.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QVariant>

namespace {

// Counted from 1: loadProtectedNames reads this many lines and works on the last one.
constexpr int kProtectedNamesLine = 9;

// The path in a record is relative to images/. When confinedImagePath answers with an empty
// string, or the file does not load as a picture, the icon is empty and the item shows its name
// alone.
QIcon itemIcon(const QString &imagePath)
{
    const QString file = confinedImagePath(QStringLiteral("images/") + imagePath);
    QPixmap picture;
    if (!file.isEmpty())
        picture.load(file);
    if (picture.isNull())
        return QIcon();
    GGlobal::scaleToIcon(picture);
    return QIcon(picture);
}

// The query object that item loading and saveTree share. It is null while gGlobal is missing, so
// callers test it before they use it.
QSqlQuery *sharedQuery()
{
    return gGlobal ? gGlobal->query : nullptr;
}

// Refuses a deletion when a row of ownerTable (a project or a manufacturer)
// with the id ownerId still uses the item: tells the user the owner's name.
// With ownerId 0 or less nothing uses it and the deletion may go on.
bool refusedAsUsed(QWidget *parent, int ownerId, const QString &ownerTable, const QString &message)
{
    if (ownerId <= 0)
        return false;
    const QString name = gGlobal->selectValue(ownerTable, QStringLiteral("Name"), QStringLiteral("Id"), ownerId);
    GMessageBox::inform(parent, GManuListView::tr("Warning"), message + name);
    return true;
}

// Refuses the delete when the library holds a model under the manufacturer.
bool refusedAsLibraryModel(QWidget *parent, int manuId)
{
    return refusedAsUsed(parent, manuId, QStringLiteral("CsManu"),
                         GManuListView::tr("You can not delete this. It has a model in Component Library under Manufacturer: "));
}

// Refuses the delete when a project device has the id in the column of
// CsDevice (DeviceId, ManuId): the device would lose its device type.
bool refusedAsProjectDevice(QWidget *parent, const QString &column, int id)
{
    // One project is enough to refuse: a single ProjectId is fetched, and only its name appears in
    // the message.
    const int projectId = gGlobal->selectIntValue(QStringLiteral("CsDevice"), QStringLiteral("ProjectId"), column, id);
    return refusedAsUsed(parent, projectId, QStringLiteral("CsProject"),
                         GManuListView::tr("You can not delete this. It is used by a device of the project: "));
}

// An item is unique among the items of its level that are not deleted.
bool uniqueAmongSiblings(const QTreeWidgetItem *self, const QString &name, const QList<QTreeWidgetItem *> &siblings)
{
    // The item itself is in the list too and is skipped by its address. The comparison is exact,
    // so "Abc" and "abc" may stand side by side. It reads the siblings' tree text, not their
    // records, so the texts have to be up to date before a validation.
    for (const QTreeWidgetItem *other : siblings) {
        if (other == self)
            continue;
        bool otherDeleted = false;
        if (auto *m = dynamic_cast<const GManuItem *>(other))
            otherDeleted = m->deleted;
        else if (auto *e = dynamic_cast<const GRtuTypeItem *>(other))
            otherDeleted = e->deleted;
        if (!otherDeleted && other->text(0) == name)
            return false;
    }
    return true;
}

// A copy of the child pointers in tree order. Entries marked as deleted are among them, since they
// are only hidden, so callers test the flag themselves.
QList<QTreeWidgetItem *> childrenOf(const QTreeWidgetItem *parent)
{
    QList<QTreeWidgetItem *> list;
    for (int i = 0; i < parent->childCount(); ++i)
        list << parent->child(i);
    return list;
}

} // namespace

// --- items ---------------------------------------------------------------------------------

GManuItem::GManuItem(GManuListView *tree, QTreeWidgetItem *after, int id)
    : QTreeWidgetItem(tree, after)
    , record(std::make_unique<CsManuRecord>())
{
    // Id 0 makes an entry without a database row: the record keeps its default values and has no
    // stored texts. Otherwise the name and description are kept as they were read, because
    // isProtected and refusedName compare against them later.
    if (id != 0 && sharedQuery()) {
        record->load(id, *sharedQuery());
        storedName = record->Name;
        storedDescription = record->Description;
        loadElements(id);
    }
    refreshFromRecord();
}

// std::unique_ptr needs the complete record type to delete it, and that type is included here.
GManuItem::~GManuItem() = default;

// The record is the source and the tree only mirrors it, so this has to run after a page has
// written its edits into the record.
void GManuItem::refreshFromRecord()
{
    setText(0, record->Name);
    setIcon(0, itemIcon(record->ImagePath));
}

// Adds the manufacturer's device types as child items. The inner join leaves out an element whose
// DeviceTypeId has no row in CsDeviceType. When the read fails the manufacturer simply stands
// without children.
void GManuItem::loadElements(int manuId)
{
    if (!gGlobal || !gGlobal->database)
        return;
    QSqlQuery query(*gGlobal->database);
    const QString statement = QLatin1String("select CsElement.Id from CsElement inner join CsDeviceType"
                                            " on CsElement.DeviceTypeId = CsDeviceType.Id where CsElement.ManuId = ")
            + QString::number(manuId) + QLatin1String(" order by CsElement.Id ASC");
    if (!GDB_EXEC(query, statement))
        return;
    // The ids are collected first, so that no item runs its own load while this result is still
    // being walked.
    QList<int> ids;
    while (query.next())
        ids << query.value(0).toInt();
    // Each item is placed after the one before, which keeps the order by Id. lastChild ends on the
    // last item, where dealAddRtuTypeAction appends.
    for (int id : ids)
        lastChild = new GRtuTypeItem(this, lastChild, id);
}

// A deleted entry always passes, so it cannot block a save. Any other fails while its name is
// blank or still the default of a fresh record, or when another manufacturer that is not deleted
// has the same name.
bool GManuItem::isValid() const
{
    if (deleted)
        return true;
    if (record->Name == CsManuRecord().Name || record->Name.trimmed().isEmpty())
        return false;
    // A protected name belongs to the maker it names.
    auto *list = dynamic_cast<GManuListView *>(treeWidget());
    if (isNew && list && list->isProtected(record->Name))
        return false;
    QList<QTreeWidgetItem *> siblings;
    if (QTreeWidget *tree = treeWidget())
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            siblings << tree->topLevelItem(i);
    return uniqueAmongSiblings(this, record->Name, siblings);
}

// manu is the parent in the tree and is also kept as manuItem, through which the sibling check and
// the protection check reach the manufacturer.
GRtuTypeItem::GRtuTypeItem(GManuItem *manu, QTreeWidgetItem *after, int id)
    : QTreeWidgetItem(manu, after)
    , record(std::make_unique<CsElementRecord>())
    , manuItem(manu)
{
    if (id != 0 && sharedQuery()) {
        record->load(id, *sharedQuery());
        storedName = record->Name;
        storedDescription = record->Description;
    }
    refreshFromRecord();
}

GRtuTypeItem::~GRtuTypeItem() = default;

void GRtuTypeItem::refreshFromRecord()
{
    setText(0, record->Name);
    setIcon(0, itemIcon(record->ImagePath));
}

// Names have to differ only within one manufacturer: two manufacturers may each have a type "X1",
// but one manufacturer may not have it twice.
bool GRtuTypeItem::isValid() const
{
    if (deleted)
        return true;
    if (record->Name == CsElementRecord().Name || record->Name.trimmed().isEmpty())
        return false;
    return uniqueAmongSiblings(this, record->Name, childrenOf(manuItem));
}

// --- tree ------------------------------------------------------------------------------------

GManuListView::GManuListView(QWidget *parent, const char *name)
    : QTreeWidget(parent)
{
    setObjectName(QLatin1String(name ? name : "listView1"));
    setColumnCount(1);
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setSortingEnabled(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    popupMenu = new QMenu(this);
    addManuAction = new QAction(GLibraryIcons::addIcon(), QString(), this);
    addManuAction->setObjectName(QStringLiteral("addManuAction"));
    delManuAction = new QAction(GLibraryIcons::deleteIcon(), QString(), this);
    delManuAction->setObjectName(QStringLiteral("delManuAction"));
    addRtuTypeAction = new QAction(GLibraryIcons::addIcon(), QString(), this);
    addRtuTypeAction->setObjectName(QStringLiteral("addRtuTypeAction"));
    delRtuTypeAction = new QAction(GLibraryIcons::deleteIcon(), QString(), this);
    delRtuTypeAction->setObjectName(QStringLiteral("delRtuTypeAction"));
    connect(addManuAction, &QAction::triggered, this, &GManuListView::dealAddManuAction);
    connect(delManuAction, &QAction::triggered, this, &GManuListView::dealDelManuAction);
    connect(addRtuTypeAction, &QAction::triggered, this, &GManuListView::dealAddRtuTypeAction);
    connect(delRtuTypeAction, &QAction::triggered, this, &GManuListView::dealDelRtuTypeAction);
    // The signal's position is in viewport coordinates, as itemAt expects, while the menu needs
    // the same point on the screen. A click on empty space gives a null item, which selects the
    // menu for adding a manufacturer.
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        dealContextMenuRequested(itemAt(pos), viewport()->mapToGlobal(pos), 0);
    });
    // The actions were created without texts and get them here, so they all have to exist by now.
    languageChange();
}

void GManuListView::languageChange()
{
    headerItem()->setText(0, tr("Column 1"));
    addManuAction->setText(tr("Add Factory"));
    delManuAction->setText(tr("Delete Factory"));
    addRtuTypeAction->setText(tr("Add Model"));
    delRtuTypeAction->setText(tr("Delete Model"));
}

// Line 9 holds the names after its "="; the list was written joined by "@",
// older files end each name with ",". Names are matched whole, never as a
// part of another name.
void GManuListView::loadProtectedNames()
{
    // Cleared first, so each early return below leaves the list empty and no manufacturer
    // protected.
    protectedNames.clear();
    const QString path = gLanguageManager ? gLanguageManager->getConfFile(GLanguageManager::DbConnConf)
                                          : QStringLiteral("./init/csDbConn.conf");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    QString line;
    // After the loop, line holds the ninth line. A file that ends earlier names nobody.
    for (int n = 1; n <= kProtectedNamesLine; ++n) {
        if (in.atEnd())
            return;
        line = in.readLine(4096);
    }
    if (!line.contains(QLatin1Char('=')))
        return;
    const QString value = settingValue(line);
    // A value "Alpha@Beta, Gamma," gives Alpha, Beta and Gamma: the empty piece after the last
    // comma is dropped and the space before Gamma is trimmed.
    for (QString name : value.split(QRegularExpression(QStringLiteral("[@,]")), Qt::SkipEmptyParts)) {
        name = name.trimmed();
        if (!name.isEmpty())
            protectedNames << name;
    }
}

bool GManuListView::isProtected(const QString &manuName) const
{
    return protectedNames.contains(manuName);
}

// Judged by the name read from the database, not by the one being edited, so typing another name
// does not lift the lock. An entry just added has no stored name and is not locked; isValid
// refuses it if it takes a protected name.
bool GManuListView::isProtected(const GManuItem *manu) const
{
    return manu && !manu->storedName.isEmpty() && isProtected(manu->storedName);
}

// Includes the manufacturers that are hidden as deleted, because saveTree still has to remove
// their rows.
QList<GManuItem *> GManuListView::manufacturers() const
{
    QList<GManuItem *> list;
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (auto *manu = dynamic_cast<GManuItem *>(topLevelItem(i)))
            list << manu;
    return list;
}

void GManuListView::fillPopupMenu(QTreeWidgetItem *item)
{
    // The actions belong to the view and not to the menu, so clear() takes them out without
    // deleting them and they can be added again. For a protected manufacturer and its types the
    // menu stays empty and is not shown.
    popupMenu->clear();
    if (!item) {
        popupMenu->addAction(addManuAction);
    } else if (auto *manu = dynamic_cast<GManuItem *>(item)) {
        if (!isProtected(manu)) {
            popupMenu->addAction(addRtuTypeAction);
            popupMenu->addSeparator();
            popupMenu->addAction(delManuAction);
        }
    } else if (auto *element = dynamic_cast<GRtuTypeItem *>(item)) {
        if (!isProtected(element->manuItem))
            popupMenu->addAction(delRtuTypeAction);
    }
}

void GManuListView::dealContextMenuRequested(QTreeWidgetItem *item, const QPoint &globalPos, int)
{
    // The add and delete handlers work on currentItem(), so the clicked item has to become current
    // before the menu opens. The change of the current item also makes the dialog store the page
    // that is being left.
    if (item)
        setCurrentItem(item);
    fillPopupMenu(item);
    if (!popupMenu->isEmpty())
        popupMenu->popup(globalPos);
}

void GManuListView::dealAddManuAction()
{
    // Nothing is written to the database yet. isNew tells saveTree to insert a row instead of
    // updating one, and lastManuItem moves on so that the next addition lands below this entry.
    auto *manu = new GManuItem(this, lastManuItem, 0);
    manu->isNew = true;
    lastManuItem = manu;
}

void GManuListView::dealAddRtuTypeAction()
{
    auto *manu = dynamic_cast<GManuItem *>(currentItem());
    if (!manu)
        return;
    auto *element = new GRtuTypeItem(manu, manu->lastChild, 0);
    element->isNew = true;
    manu->lastChild = element;
    manu->setExpanded(true);
}

bool GManuListView::confirmDelete()
{
    return GMessageBox::confirm(this, tr("Warning"), tr("Are you sure you want to delete?"));
}

void GManuListView::dealDelManuAction()
{
    auto *manu = dynamic_cast<GManuItem *>(currentItem());
    if (!manu)
        return;
    // All stored types are checked before anything is marked, so a single refusal leaves the
    // manufacturer and its types as they were. Types added in this dialog have no row that a model
    // or project device could refer to and need no check.
    for (QTreeWidgetItem *child : childrenOf(manu)) {
        auto *element = dynamic_cast<GRtuTypeItem *>(child);
        if (element && !element->isNew && !dealDelOK(element->record->Id))
            return;
    }
    if (!manu->isNew && !manufacturerDeletable(manu->record->Id))
        return;
    if (!confirmDelete())
        return;
    // The entries are only flagged and hidden. They have to stay in the tree, where saveTree finds
    // the ids of the rows to remove, and leaving the dialog without saving keeps those rows.
    manu->deleted = true;
    for (QTreeWidgetItem *child : childrenOf(manu))
        if (auto *element = dynamic_cast<GRtuTypeItem *>(child))
            element->deleted = true;
    manu->setHidden(true);
}

void GManuListView::dealDelRtuTypeAction()
{
    auto *element = dynamic_cast<GRtuTypeItem *>(currentItem());
    if (!element)
        return;
    if (!element->isNew && !dealDelOK(element->record->Id))
        return;
    if (!confirmDelete())
        return;
    element->deleted = true;
    element->setHidden(true);
}

// Tells whether a stored device type may go, and informs the user when it may not. Library models
// are looked up first, then project devices; the && stops at the first refusal, so one message
// appears at most. Without a database connection there is nothing to ask and the answer is true.
bool GManuListView::dealDelOK(int elementId)
{
    if (!gGlobal || !gGlobal->query)
        return true;
    const int manuId = gGlobal->selectIntValue(QStringLiteral("CsModel"), QStringLiteral("ManuId"),
                                               QStringLiteral("DeviceId"), elementId);
    return !refusedAsLibraryModel(this, manuId)
            && !refusedAsProjectDevice(this, QStringLiteral("DeviceId"), elementId);
}

bool GManuListView::manufacturerDeletable(int manuId)
{
    if (!gGlobal || !gGlobal->query)
        return true;
    if (refusedAsProjectDevice(this, QStringLiteral("ManuId"), manuId))
        return false;
    const bool hasModels = gGlobal->selectCount(QStringLiteral("CsModel"), QStringLiteral("ManuId"), manuId) > 0;
    // refusedAsUsed takes 0 as "no owner", so a count of 0 lets the deletion go on. With models
    // present, the manufacturer's own id is passed, which puts its name into the message.
    return !refusedAsLibraryModel(this, hasModels ? manuId : 0);
}

// --- dialog ------------------------------------------------------------------------------------

GManuDlg::GManuDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl)
{
    setObjectName(QLatin1String(name ? name : "manudlg"));
    setModal(modal);
    setWindowIcon(QIcon(QStringLiteral("./images/system/manu.png")));
    setFixedSize(599, 600);

    auto *grid = new QGridLayout(this);
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    listView1 = new GManuListView(splitter, "listView1");
    listView1->setFixedWidth(200);
    frame3 = new QFrame(splitter);
    frame3->setObjectName(QStringLiteral("frame3"));
    frame3->setFrameShape(QFrame::StyledPanel);
    frame3->setFrameShadow(QFrame::Raised);
    splitter->setStretchFactor(1, 1);
    grid->addWidget(splitter, 0, 0);

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 1, 0);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnChange = new QPushButton(this);
    btnChange->setObjectName(QStringLiteral("btnChange"));
    btnChange->setEnabled(false);
    btnSave = new QPushButton(this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnExit = new QPushButton(this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    buttons->addWidget(btnChange);
    buttons->addWidget(btnSave);
    buttons->addWidget(btnExit);
    grid->addLayout(buttons, 2, 0);

    connect(btnChange, &QPushButton::clicked, this, &GManuDlg::dealBtnChange);
    connect(btnSave, &QPushButton::clicked, this, &GManuDlg::dealBtnSave);
    connect(btnExit, &QPushButton::clicked, this, &GManuDlg::dealBtnExit);
    // The signal also brings the previous item, which is dropped here: dealSelectChanged keeps its
    // own record of the open page in currentItem.
    connect(listView1, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { dealSelectChanged(current); });

    // Has to come before loadTree, which opens the first manufacturer's page and asks isProtected
    // for it.
    listView1->loadProtectedNames();

    manuEdit = new GManuEdit(frame3);
    rtuTypeEdit = new GRtuTypeEdit(frame3);
    // Both editors share one layout and are never shown together. A hidden widget takes no room in
    // a layout, so the visible one fills the frame.
    auto *pages = new QHBoxLayout(frame3);
    pages->setContentsMargins(0, 0, 0, 0);
    pages->addWidget(manuEdit);
    pages->addWidget(rtuTypeEdit);
    manuEdit->hide();
    rtuTypeEdit->hide();
    connect(manuEdit->lineEdit_Name, &QLineEdit::textChanged, this, &GManuDlg::dealTextChanged);
    connect(rtuTypeEdit->lineEdit_Name, &QLineEdit::textChanged, this, &GManuDlg::dealTextChanged);

    languageChange();
    loadTree();
}

GManuDlg::~GManuDlg() = default;

void GManuDlg::languageChange()
{
    setWindowTitle(tr("Edit manufacturers and devices"));
    btnChange->setText(tr("Change Device"));
    btnSave->setText(tr("Save"));
    btnExit->setText(tr("Exit"));
}

void GManuDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QDialog::changeEvent(event);
}

void GManuDlg::loadTree()
{
    if (!gGlobal || !gGlobal->database)
        return;
    QSqlQuery query(*gGlobal->database);
    if (!GDB_EXEC(query, QStringLiteral("select Id,Name,Description,\"User\",Tel,Mobile,Email,Address,ImagePath "
                                        "from CsManu order by id ASC")))
        return;
    // Only the ids are taken from this result. Each GManuItem then loads its own record and its
    // device types.
    QList<int> ids;
    while (query.next())
        ids << query.value(0).toInt();
    for (int id : ids)
        listView1->lastManuItem = new GManuItem(listView1, listView1->lastManuItem, id);
    // Called directly, so that the dialog opens with the first manufacturer's page whatever the
    // tree holds as its current item.
    if (!listView1->manufacturers().isEmpty())
        dealSelectChanged(listView1->manufacturers().first());
}

// Moves the dialog from one entry to another. The two editors are reused for all entries, so the
// open page is first stored in its item; otherwise loading the next entry would lose what was
// typed. A null item stores the old page and leaves the dialog without a current entry.
void GManuDlg::dealSelectChanged(QTreeWidgetItem *item)
{
    if (currentItem) {
        if (auto *manu = dynamic_cast<GManuItem *>(currentItem)) {
            manuEdit->saveToItem(manu);
            manu->refreshFromRecord();
        } else if (auto *element = dynamic_cast<GRtuTypeItem *>(currentItem)) {
            rtuTypeEdit->saveToItem(element);
            element->refreshFromRecord();
        }
    }
    // Has to change before an editor is loaded: filling a name field fires textChanged, and
    // dealTextChanged writes the text to currentItem. With the old item still here, its tree entry
    // would take the new item's name.
    currentItem = item;
    if (!item)
        return;
    if (auto *manu = dynamic_cast<GManuItem *>(item)) {
        rtuTypeEdit->hide();
        manuEdit->show();
        manuEdit->setEditable(!listView1->isProtected(manu));
        manuEdit->loadFromItem(manu);
    } else if (auto *element = dynamic_cast<GRtuTypeItem *>(item)) {
        rtuTypeEdit->show();
        const bool locked = listView1->isProtected(element->manuItem);
        rtuTypeEdit->setEditable(!locked);
        // Only the makers named as protected supply IEDs.
        if (!locked && !listView1->protectedNames.isEmpty()) {
            // The match is made anywhere in the text and ignores case, so "IED" and "Ied unit" are
            // both disabled. Without any protected names the list stays open to every
            // manufacturer.
            QTreeWidget *types = rtuTypeEdit->listView_deviceType;
            for (int i = 0; i < types->topLevelItemCount(); ++i)
                if (types->topLevelItem(i)->text(0).toLower().contains(QLatin1String("ied")))
                    types->topLevelItem(i)->setDisabled(true);
        }
        manuEdit->hide();
        rtuTypeEdit->loadFromItem(element);
    }
}

// Lets the tree follow the name field while the user types. Only the shown text changes here; the
// record gets the name when the page is stored.
void GManuDlg::dealTextChanged(const QString &text)
{
    if (currentItem)
        currentItem->setText(0, text);
}

// Looks at records and tree texts, not at the edit fields, so commitPage has to run before it.
// Types under a deleted manufacturer are still visited, but dealDelManuAction has marked them as
// deleted and they pass.
bool GManuDlg::validateAll() const
{
    for (GManuItem *manu : listView1->manufacturers()) {
        if (!manu->isValid())
            return false;
        for (QTreeWidgetItem *child : childrenOf(manu))
            if (auto *element = dynamic_cast<GRtuTypeItem *>(child); element && !element->isValid())
                return false;
    }
    return true;
}

// A name or description typed for a manufacturer or an element that its
// rule refuses: why, for the first one. Stored texts left as they stand keep
// working.
QString GManuDlg::refusedName() const
{
    // A generic lambda, as it serves both record types. A name is tested only if it differs from
    // the stored one: stored "A" and still "A" passes without a test, while "B" is put to the
    // rule. The description is handled alike. A new entry has no stored texts, so whatever was
    // typed is tested.
    const auto refused = [](const auto *record, const QString &storedName, const QString &storedDescription) {
        if (record->Name != storedName)
            if (const QString refusal = GNameRule::refusal(record->Name); !refusal.isEmpty())
                return refusal;
        return record->Description == storedDescription ? QString()
                                                        : GNameRule::descriptionRefusal(record->Description);
    };
    for (GManuItem *manu : listView1->manufacturers()) {
        // Skips the device types as well, since they go together with their manufacturer.
        if (manu->deleted)
            continue;
        if (const QString refusal = refused(manu->record.get(), manu->storedName, manu->storedDescription);
            !refusal.isEmpty())
            return refusal;
        for (QTreeWidgetItem *child : childrenOf(manu)) {
            auto *element = dynamic_cast<GRtuTypeItem *>(child);
            if (!element || element->deleted)
                continue;
            if (const QString refusal = refused(element->record.get(), element->storedName, element->storedDescription);
                !refusal.isEmpty())
                return refusal;
        }
    }
    return QString();
}

// Passing the open item itself makes dealSelectChanged store the page and load the same entry
// again. Without an open item nothing happens.
void GManuDlg::commitPage()
{
    dealSelectChanged(currentItem);
}

// One pass over the tree as one change. A deleted manufacturer takes its
// elements with it (they would otherwise be left behind under an id that a
// later manufacturer gets). The items' states change only once the change
// stands.
bool GManuDlg::saveTree()
{
    QSqlQuery *query = sharedQuery();
    if (!query)
        return false;
    // Points at the id fields that an insert fills in, so they can be set back to 0 if the change
    // does not stand. manuId is null for a manufacturer, which has no parent id.
    struct Undo { int *id; int *manuId; };
    QList<Undo> inserted;
    QList<GManuItem *> insertedManus;
    QList<GRtuTypeItem *> insertedElements;
    QList<GManuItem *> removedManus;
    QList<GRtuTypeItem *> removedElements;

    // The rows inserted and deleted show whether the change stands after its
    // COMMIT's answer was lost; updates leave no mark of their own.
    const auto mark = [query](const char *table, int id, int wanted) {
        const QString check = QLatin1String("select count(*) from ") + QLatin1String(table)
                + QLatin1String(" where Id = ") + QString::number(id);
        GGlobal::confirmCommitBy(*query, GDb::countCheck(check, wanted));
    };
    const bool begun = GGlobal::beginTransaction(*query);
    // Starting from begun means that no statement runs when the transaction could not be opened.
    bool ok = begun;
    for (GManuItem *manu : listView1->manufacturers()) {
        if (!ok)
            break;
        // There is no row to remove: the entry was added and deleted before any save, or an
        // earlier save already removed it and set isNew again.
        if (manu->isNew && manu->deleted)
            continue;
        int manuId = manu->record->Id;
        if (manu->deleted) {
            // The device types are removed before the manufacturer they refer to. Those that are
            // new have no row yet and are passed over.
            for (QTreeWidgetItem *child : childrenOf(manu)) {
                auto *element = dynamic_cast<GRtuTypeItem *>(child);
                if (element && !element->isNew && ok) {
                    ok = element->record->remove(*query, element->record->Id);
                    mark("CsElement", element->record->Id, 0);
                    removedElements << element;
                }
            }
            // A type that could not be removed leaves ok false, and the manufacturer's row is then
            // not touched.
            ok = ok && manu->record->remove(*query, manuId);
            mark("CsManu", manuId, 0);
            removedManus << manu;
            continue;
        }
        if (manu->isNew) {
            // The new id replaces the one taken from the record above, because the device types
            // below need it as their parent.
            manuId = manu->record->insert(*query);
            ok = manuId != 0;
            mark("CsManu", manuId, 1);
            inserted << Undo{&manu->record->Id, nullptr};
            insertedManus << manu;
        } else {
            ok = manu->record->update(*query);
        }
        for (QTreeWidgetItem *child : childrenOf(manu)) {
            auto *element = dynamic_cast<GRtuTypeItem *>(child);
            // After a failure the remaining children are passed over, and the outer loop stops at
            // its next turn. A type that was added and deleted again has no row to deal with.
            if (!ok || !element || (element->isNew && element->deleted))
                continue;
            if (element->deleted) {
                ok = element->record->remove(*query, element->record->Id);
                mark("CsElement", element->record->Id, 0);
                removedElements << element;
            } else if (element->isNew) {
                // Set only now, because a new manufacturer has no id until its own insert: if that
                // returned 12, its new types are inserted with ManuId 12.
                element->record->ManuId = manuId;
                ok = element->record->insert(*query) != 0;
                mark("CsElement", element->record->Id, 1);
                inserted << Undo{&element->record->Id, &element->record->ManuId};
                insertedElements << element;
            } else {
                ok = element->record->update(*query);
            }
        }
    }
    GGlobal::ChangeOutcome outcome = GGlobal::ChangeOutcome::NotDone;
    if (begun) {
        // Called even when ok is false, so that a transaction that was begun is also ended. The
        // outcome is read afterwards, because statements that all succeeded do not yet mean that
        // the commit did.
        GGlobal::endTransaction(*query, ok);
        outcome = GGlobal::lastChangeOutcome();
    }
    if (outcome != GGlobal::ChangeOutcome::Done) {
        // The entries go back to having no id. Their isNew flag was not touched, so the next
        // attempt inserts them again instead of updating rows that are not there.
        for (const Undo &undo : inserted) {
            *undo.id = 0;
            if (undo.manuId)
                *undo.manuId = 0;
        }
        GChangeNotice::tell(this, tr("Warning"), outcome,
                            tr("The manufacturers and devices could not be saved. Nothing has been changed."));
        return false;
    }
    // From here on these entries have rows, and a further save updates them.
    for (GManuItem *manu : insertedManus)
        manu->isNew = false;
    for (GRtuTypeItem *element : insertedElements)
        element->isNew = false;
    // Removed entries stay hidden in the tree with deleted set. Together with isNew this marks
    // them as having no row, so another save from the same dialog does not try to remove them
    // twice.
    for (GManuItem *manu : removedManus)
        manu->isNew = true;
    for (GRtuTypeItem *element : removedElements)
        element->isNew = true;
    return true;
}

// Takes the open page's edits, checks every entry and writes the tree. False,
// with the user told, when an entry is unnamed, named twice or without a
// protocol, or when the database refused the tree.
bool GManuDlg::commitAndSave()
{
    // The order matters: the checks read the records, so the open page has to be stored first.
    // refusedName comes before validateAll because it can give the exact reason, while validateAll
    // only leads to a general message.
    commitPage();
    if (const QString refusal = refusedName(); !refusal.isEmpty()) {
        GMessageBox::inform(this, tr("Warning"), refusal);
        return false;
    }
    if (!validateAll()) {
        GMessageBox::inform(this, tr("Warning"),
                 tr("There is an unnamed entry or the existence of the same name, or no choice of the protocol!"));
        return false;
    }
    return saveTree();
}

void GManuDlg::dealBtnSave()
{
    if (!commitAndSave())
        return;
    // In change mode the dialog stays open, so the user can go on to pick the replacement type.
    // saveTree can therefore run several times on the same tree.
    if (!changeMode)
        accept();
}

void GManuDlg::dealBtnExit()
{
    // Unsaved edits live only in the items and their records and are dropped. What an earlier Save
    // wrote in change mode stays.
    reject();
}

// Replaces the device type currentElementId by the selected one. It works only in change mode and
// needs a device type as the open entry; the tree is saved first, and if that is declined or fails
// no device is moved.
void GManuDlg::dealBtnChange()
{
    if (!changeMode || !currentItem)
        return;
    if (dynamic_cast<GManuItem *>(currentItem)) {
        GMessageBox::critical(this, QStringLiteral("Error"), QStringLiteral("Please Select A Device With Same Type."));
        return;
    }
    auto *element = dynamic_cast<GRtuTypeItem *>(currentItem);
    if (!element)
        return;
    if (GMessageBox::question(this, QStringLiteral("Save Data?"), QStringLiteral("Do you want to save all changes?"),
                              GMessageBox::Yes | GMessageBox::No)
        != GMessageBox::Yes)
        return;
    if (!commitAndSave())
        return;
    // Read after the save, because a type just added gets its id from the insert in saveTree.
    const int newElementId = element->record->Id;
    // currentElementId still has to hold the old id during this call, as it decides which devices
    // are moved. That is why it takes the new id only afterwards.
    moveDevicesToElement(newElementId, element->record->ManuId);
    currentElementId = newElementId;
    accept();
}

// The active project window's devices of the missing element go to the
// chosen one; the next project save writes them.
void GManuDlg::moveDevicesToElement(int elementId, int manuId)
{
    // With no active view or no graph there are no devices to move; the saved tree and the new
    // choice stand all the same.
    GGraphView *view = GDiagramServices::instance()->activeView();
    if (!view || !view->graph)
        return;
    // Generic over the record types, which all have DeviceId and ManuId. With currentElementId 4
    // and elementId 9, a device with DeviceId 4 gets 9 and the matching manufacturer, while one
    // with DeviceId 5 is left alone. Setting changed marks the device for the next project save.
    const auto move = [&](GDevice *device, auto *record, bool reloadImage) {
        if (!record || record->DeviceId != currentElementId)
            return;
        record->DeviceId = elementId;
        record->ManuId = manuId;
        device->changed = true;
        if (reloadImage)
            device->loadImage();
    };
    for (GMeta *item : view->graph->items) {
        // typeId() decides the class, which is what makes the static_casts valid. Power meters are
        // handled as GIedDevice, and power supplies, chargers and modems share GAccessoryDevice.
        // An item type without a case here keeps its old device type.
        switch (item->typeId()) {
        case GMeta::CardType: {
            auto *card = static_cast<GCardDevice *>(item);
            move(card, card->getRecord(), true);
            break;
        }
        case GMeta::RtuType: {
            auto *rack = static_cast<GRtuDevice *>(item);
            move(rack, rack->getRecord(), false);
            break;
        }
        case GMeta::CpuType: {
            auto *cpu = static_cast<GCpuDevice *>(item);
            move(cpu, cpu->getRecord(), true);
            break;
        }
        case GMeta::IedType:
        case GMeta::PowerMeterType: {
            auto *ied = static_cast<GIedDevice *>(item);
            move(ied, ied->getRecord(), true);
            break;
        }
        case GMeta::PowerSupplyType:
        case GMeta::ChargerType:
        case GMeta::ModemType: {
            auto *accessory = static_cast<GAccessoryDevice *>(item);
            move(accessory, accessory->accessoryRecord(), true);
            break;
        }
        default:
            break;
        }
    }
}
