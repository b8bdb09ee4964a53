/*
 * Lists the rows of CsProjectGroup in a flat tree and lets the user add, delete and rename groups
 * from a context menu. Selection changes and clicks meet in dealChanged(), which keeps
 * currentGroupId and announces it to listeners. Each edit goes to the database first through
 * GGlobal::commitChange(), and the tree follows only when the outcome is Done, so the list is not
 * read again after an edit. The text of column 0 is the only place an item keeps its group's id.
 * The edits and the name lookup share gGlobal->query, so the lookup has to be finished before an
 * edit starts its own statements.
 */
#include "gprogrouplistview.h"

#include "csprojectgrouprecord.h"
#include "csprojectrecord.h"
#include "gchangenotice.h"
#include "gdbutil.h"
#include "gglobal.h"
#include "gmessagebox.h"
#include "gnamerule.h"
#include "gprojectservices.h"
#include "gsqllog.h"
#include "gtextdirection.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QIcon>
#include <QInputDialog>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QStyle>
#include <QVariant>

namespace {

const QString kFolderIcon = QStringLiteral("./images/system/folder.png");

} // namespace

GProGroupListView::GProGroupListView(QWidget *parent, const char *name, Qt::WindowFlags fl)
    : QTreeWidget(parent)
    , m_menu(new QMenu(this))
{
    setObjectName(QLatin1String(name ? name : "GProGroupListView"));
    // Added to the flags the widget already has, so that passing none changes nothing.
    setWindowFlags(windowFlags() | fl);
    setColumnCount(2);
    setHeaderLabels({tr("Id"), tr("ProjectGroup")});
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setStretchLastSection(true);
    header()->setSectionsClickable(false);
    header()->setSectionsMovable(false);
    setColumnWidth(0, 60);
    setColumnWidth(1, 200);
    // Sorting stays off so that an item remains at the position where addGroupItem() inserts it.
    setSortingEnabled(false);
    setRootIsDecorated(false);
    setIndentation(0);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    setContextMenuPolicy(Qt::CustomContextMenu);

    addAction = new QAction(tr("Add"), this);
    delAction = new QAction(tr("Delete"), this);
    renameAction = new QAction(tr("Rename"), this);
    connect(addAction, &QAction::triggered, this, &GProGroupListView::dealAdd);
    connect(delAction, &QAction::triggered, this, &GProGroupListView::dealDel);
    connect(renameAction, &QAction::triggered, this, &GProGroupListView::dealRename);

    connect(this, &QWidget::customContextMenuRequested, this, &GProGroupListView::dealContextMenuRequested);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &GProGroupListView::dealDoubleClicked);
    connect(this, &QTreeWidget::itemClicked, this, &GProGroupListView::dealClicked);
    // value(0) yields a null item when nothing is selected, which dealChanged() turns into -1. A
    // click that also moves the selection therefore emits sigChanged twice, once from here and
    // once from itemClicked.
    connect(this, &QTreeWidget::itemSelectionChanged, this,
            [this] { dealChanged(selectedItems().value(0)); });

    loadGroups();
}

QTreeWidgetItem *GProGroupListView::addGroupItem(int id, const QString &name)
{
    auto *item = new QTreeWidgetItem({QString::number(id), name});
    item->setIcon(0, QIcon(kFolderIcon));
    // Inserting at the top reverses the order of the query: rows 1, 2, 3 are shown as 3, 2, 1, and
    // a newly added group comes first.
    insertTopLevelItem(0, item);
    return item;
}

// Appends to what the tree holds without clearing it, so it suits the single call at the end of
// the constructor; a second call would list the groups twice.
void GProGroupListView::loadGroups()
{
    m_unreadText.clear();
    QSqlQuery query(*gGlobal->database);
    if (!GDB_EXEC(query, QStringLiteral("select Id, Name from CsProjectGroup"))) {
        // An empty list would read as a database without groups. What kept
        // them from being read names itself; else the database's words.
        QString why = failureCauseText();
        if (why.isEmpty())
            why = isolated(driverWords(query.lastError().text()));
        m_unreadText = why.isEmpty() ? tr("The project groups could not be read from the database.")
                                     : tr("The project groups could not be read from the database:\n%1").arg(why);
        // No item was inserted, so nothing else would ask for the repaint in which paintEvent()
        // shows the message.
        viewport()->update();
        return;
    }
    while (query.next())
        addGroupItem(query.value(0).toInt(), query.value(1).toString());
}

void GProGroupListView::paintEvent(QPaintEvent *event)
{
    QTreeWidget::paintEvent(event);
    // The message gives way as soon as the tree has an item, for example after a group is added,
    // although m_unreadText is still set.
    if (m_unreadText.isEmpty() || topLevelItemCount() > 0)
        return;
    // The painter opens on the viewport, because that is the widget a scroll area's paint event is
    // for. It comes after the base class has painted, so the text lies on top.
    QPainter painter(viewport());
    painter.setPen(Qt::darkRed);
    painter.drawText(viewport()->rect().adjusted(8, 8, -8, -8),
                     int(Qt::AlignTop | QStyle::visualAlignment(layoutDirection(), Qt::AlignLeading)
                         | Qt::TextWordWrap),
                     m_unreadText);
}

// The name is bound, not pasted into the statement, so quotes in it do no harm. Whether names that
// differ only in case match is left to the database's comparison.
int GProGroupListView::groupNameCount(const QString &name)
{
    QSqlQuery &query = *gGlobal->query;
    query.prepare(QStringLiteral("select Id, Name from CsProjectGroup where Name = :Name"));
    query.bindValue(QStringLiteral(":Name"), name);
    if (!GDB_EXEC_PREPARED(query))
        return 0;
    int count = 0;
    while (query.next())
        ++count;
    return count;
}

void GProGroupListView::dealClicked(QTreeWidgetItem *item, int)
{
    dealChanged(item);
}

void GProGroupListView::dealChanged(QTreeWidgetItem *item)
{
    // -1 stands for no group, and listeners receive it as well.
    currentGroupId = item ? item->text(0).toInt() : -1;
    Q_EMIT sigChanged(currentGroupId);
}

void GProGroupListView::dealDoubleClicked(QTreeWidgetItem *item, int)
{
    if (item)
        Q_EMIT sigDoubleClicked(item->text(0).toInt());
}

void GProGroupListView::prepareMenu(QTreeWidgetItem *item)
{
    // clear() deletes only actions the menu owns. These three belong to the view, so they survive
    // and can be added again for the next menu.
    m_menu->clear();
    if (item) {
        m_menu->addAction(delAction);
        m_menu->addAction(renameAction);
    } else {
        m_menu->addAction(addAction);
    }
}

void GProGroupListView::dealContextMenuRequested(const QPoint &pos)
{
    QTreeWidgetItem *item = itemAt(pos);
    // dealDel() and dealRename() work on currentItem(), so the item under the pointer has to
    // become current before the menu opens.
    if (item)
        setCurrentItem(item);
    prepareMenu(item);
    m_menu->exec(QCursor::pos());
}

// Returns true only with a trimmed, non-empty name; in the other cases *name is left untouched
// and, unless the user cancelled, a message has been shown.
bool GProGroupListView::askGroupName(const QString &title, const QString &oldName, QString *name)
{
    bool ok = false;
    const QString typed = QInputDialog::getText(this, title, tr("Enter name:"), QLineEdit::Normal, oldName, &ok)
                                  .trimmed();
    if (!ok)
        return false;
    if (typed.isEmpty()) {
        GMessageBox::inform(this, tr("Tips"), tr("Please enter a name for the project group."));
        return false;
    }
    // A stored name left as it stands keeps working.
    const QString refusal = typed == oldName.trimmed() ? QString() : GNameRule::refusal(typed);
    if (!refusal.isEmpty()) {
        GMessageBox::inform(this, tr("Tips"), refusal);
        return false;
    }
    // A change of case alone, "Pumps" to "PUMPS", skips the lookup, which could otherwise find the
    // group's own row. For a new group oldName is empty, so the lookup is always made.
    if (oldName.toUpper() != typed.toUpper() && groupNameCount(typed) > 0) {
        GMessageBox::inform(this, tr("Tips"), tr("Your project group name is exist!!!"));
        return false;
    }
    *name = typed;
    return true;
}

void GProGroupListView::dealAdd()
{
    QString name;
    if (!askGroupName(tr("New Project Group"), QString(), &name))
        return;
    CsProjectGroupRecord record;
    record.Name = name;
    QSqlQuery &query = *gGlobal->query;
    const GGlobal::ChangeOutcome added = GGlobal::commitChange(
            query,
            [&query, &record] {
                if (record.insert(query) <= 0)
                    return false;
                // Built inside the change because it names the record's Id, which is there only
                // after the insert. One row with that Id is the sign that the commit took effect.
                const QString check = QLatin1String("select count(*) from CsProjectGroup where Id = ")
                        + QString::number(record.Id);
                GGlobal::confirmCommitBy(query, GDb::countCheck(check, 1));
                return true;
            },
            nullptr);
    if (added == GGlobal::ChangeOutcome::Done)
        addGroupItem(record.Id, name);
    else
        GChangeNotice::tell(this, tr("Warning"), added, tr("The project group could not be created in the database."));
}

// The group goes with its projects, their devices and points, as one change.
void GProGroupListView::dealDel()
{
    QTreeWidgetItem *item = currentItem();
    if (!item)
        return;
    if (!GMessageBox::confirm(this, tr("Warning"), tr("Are you sure you want to delete this project group?")))
        return;

    const int id = item->text(0).toInt();
    QSqlQuery &query = *gGlobal->query;
    CsProjectGroupRecord record;
    record.Id = id;
    // Both removals must succeed for the change to go through, and the second is not tried when
    // the first fails. Here the check expects 0 rows, the reverse of adding.
    const GGlobal::ChangeOutcome deleted = GGlobal::commitChange(
            query, [&query, &record, id] { return record.remove(query, id) && record.removeWithProjects(query); },
            GDb::countCheck(QLatin1String("select count(*) from CsProjectGroup where Id = ") + QString::number(id), 0));
    if (deleted != GGlobal::ChangeOutcome::Done) {
        GChangeNotice::tell(this, tr("Warning"), deleted, tr("The project group could not be deleted from the database."));
        return;
    }
    // Deleting the item also takes it out of the tree; the id was copied beforehand.
    delete item;

    CsProjectRecord open;
    // The open project may have gone with the group. Its row is looked up again, and an Id of 0
    // after the load is taken to mean that it no longer exists.
    open.load(gGlobal->currentProjectId, query);
    if (open.Id == 0)
        GOpenProject::close();
}

void GProGroupListView::dealRename()
{
    QTreeWidgetItem *item = currentItem();
    if (!item)
        return;
    const QString oldName = item->text(1);
    const int id = item->text(0).toInt();
    QString name;
    if (!askGroupName(tr("Rename"), oldName, &name))
        return;
    CsProjectGroupRecord record;
    QSqlQuery &query = *gGlobal->query;
    // Loaded before the new name is set, so that update() works on a record holding the row's
    // stored values and not on a blank one.
    record.load(id, query);
    record.Name = name;
    // The check asks for the name as well as the Id: the row exists before and after a rename, so
    // a count by Id alone would be 1 either way.
    const GGlobal::ChangeOutcome renamed = GGlobal::commitChange(
            query, [&query, &record] { return record.update(query); },
            GDb::countCheck(QLatin1String("select count(*) from CsProjectGroup where Id = ") + QString::number(id)
                                    + QLatin1String(" and Name = :Name"),
                            1, {{QStringLiteral(":Name"), name}}));
    if (renamed == GGlobal::ChangeOutcome::Done)
        item->setText(1, name);
    else
        GChangeNotice::tell(this, tr("Warning"), renamed, tr("The project group could not be renamed in the database."));
}
