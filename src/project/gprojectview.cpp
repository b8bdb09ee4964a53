/*
 * Shows one project group as two columns of tiles and carries out the menu commands that create,
 * move and copy projects. loadGroup turns the group's rows into tiles; a later change of size,
 * scroll position, selection or tile list sets needsRedraw, and the next paintEvent redraws the
 * off-screen buffer before copying it to the screen. Painting, hit testing and the menu share
 * tiles, selectedTile and scrollOffset. A tile is hit where its last drawing put it, so tiles have
 * to be arranged and drawn before the mouse can find them.
 */
#include "gprojectview.h"

#include "csprojectrecord.h"
#include "gchangenotice.h"
#include "gexchangefile.h"
#include "gdbutil.h"
#include "gglobal.h"
#include "glog.h"
#include "gmessagebox.h"
#include "gprojectviewitem.h"
#include "gsqllog.h"
#include "gtextdirection.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Scroll bar units: the whole content height counts as 10000, so a bar value is a share of the
// content in ten-thousandths. The factor -0.0001 in doVerticalScrollBarResponse is the inverse and
// must change with it.
constexpr int kBarRange = 10000;
// Distance from one row of tiles to the next; arrangeTiles and computeContentSize must use the
// same value, or the scroll range no longer fits the rows.
constexpr int kTileStep = 50;
// Equals the distance between the two columns (216 - 10), so the hit areas of neighbouring tiles
// meet without overlapping.
constexpr int kSelectionWidth = 206;

// The constants below are zero-based positions in this list, and loadGroup reads Id as column 0;
// inserting or moving a column means adjusting them.
const QString kProjectColumns = QStringLiteral(
        "Id,Name,ProjectGroupId,ProjectType,Description,DeviceNum,CsVersion,EngineerName,Company,Department,"
        "ProjectNumber,ProjectVersion,BuildDate,LicensedPointCount,UsedPointCount,Comment,ImagePath");
constexpr int kNameColumn = 1;
constexpr int kVersionColumn = 11;
constexpr int kBuildDateColumn = 12;
constexpr int kImageColumn = 16;

// One response to the scroll bar at a time, over all views: a response that
// repaints must not start another.
bool scrollResponseRunning = false;

} // namespace

// ---------------------------------------------------------------------------
// Host panel

GProjectScrollView::GProjectScrollView(QWidget *parent)
    : QFrame(parent)
{
    // Qt does not clear the panel before painting: the frame and the hosted widget, kept to
    // contentsRect, cover it between them.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
}

void GProjectScrollView::setWidget(QWidget *w)
{
    // Null is accepted and leaves the panel with nothing to resize.
    hostedWidget = w;
    if (w)
        w->setGeometry(contentsRect());
}

void GProjectScrollView::resizeEvent(QResizeEvent *event)
{
    // The new geometry gives the hosted view its own resizeEvent, which refits the scroll bar.
    QFrame::resizeEvent(event);
    if (hostedWidget)
        hostedWidget->setGeometry(contentsRect());
}

// ---------------------------------------------------------------------------
// Tiles view

GProjectView::GProjectView(GProjectScrollView *host)
    : QWidget(host)
    , m_host(host)
{
    setObjectName(QStringLiteral("GProjectView"));
    // The view is still hidden here, so Qt holds back the resize event of this geometry until it
    // is shown. resizeEvent uses scrollBar, which createScrollBar makes further down.
    if (host)
        host->setWidget(this);
    // No background is erased, so paintEvent must cover the whole view. It does because the buffer
    // is filled white and computeContentSize never makes it smaller than the view.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    createScrollBar();
}

GProjectView::~GProjectView()
{
    // Must happen while the view still exists as a widget: each tile deletes its rename editor,
    // which is a child of this view.
    qDeleteAll(tiles);
}

void GProjectView::createScrollBar()
{
    // With a host the bar is a sibling of the view, not its child, so drawing the view never has
    // to leave room for it; placeScrollBar follows the view's position instead.
    scrollBar = new QScrollBar(Qt::Vertical, m_host ? static_cast<QWidget *>(m_host) : this);
    scrollBar->setObjectName(QStringLiteral("projectScrollBar"));
    scrollBar->setRange(0, 0);
    scrollBar->setSingleStep(0);
    scrollBar->setPageStep(0);
    // The value as the user sees it, whatever moved it (slider, arrows, page
    // clicks, the wheel).
    connect(scrollBar, &QScrollBar::valueChanged, this, [this](int value) { doVerticalScrollBarResponse(value); });
    scrollBar->show();
}

// Half a row height per tile, plus one half so that an odd last tile gets its full row: 5 tiles
// need 6 * 50 / 2 = 150 pixels, 4 tiles get 125.
void GProjectView::computeContentSize()
{
    const int needed = ((int(tiles.size()) + 1) * kTileStep) / 2;
    // Once everything fits there is nothing to scroll, and an offset left from a longer list would
    // push the first rows out of sight.
    if (needed <= height()) {
        scrollOffset = 0.0;
        contentHeight = height();
    } else {
        contentHeight = needed;
    }
    contentWidth = width();
}

void GProjectView::placeScrollBar()
{
    const int barWidth = scrollBar->sizeHint().width();
    // x() and y() are the view's place in the host, the coordinates a sibling needs. Raising keeps
    // the bar above the view, whose right edge it covers.
    scrollBar->setGeometry(x() + width() - barWidth, y(), barWidth, height());
    scrollBar->raise();
}

// Converts the offset in pixels to bar units. With a view 400 high and content of 1000, the page
// is 4000, the range 0 to 6000 and a single step 400; a scrollOffset of -250 becomes the value
// 2500.
void GProjectView::updateScrollBar()
{
    const int page = contentHeight > 0 ? int(qint64(height()) * kBarRange / contentHeight) : kBarRange;
    // Without the blocker, setting range and value would emit valueChanged and start a scroll
    // response with a repaint in the middle of the update.
    const QSignalBlocker blocker(scrollBar);
    scrollBar->setRange(0, qMax(0, kBarRange - page));
    scrollBar->setPageStep(page);
    scrollBar->setSingleStep(page / 10);
    scrollBar->setValue(contentHeight > 0 ? int(-scrollOffset * kBarRange / contentHeight) : 0);
}

// Turns a bar value back into a pixel offset, zero or negative: value 2500 with content of 1000
// gives -250. The default -1, which the bar's range never contains, means the bar's present value.
// The repaint is immediate, so the guard flag is held until the drawing is done.
void GProjectView::doVerticalScrollBarResponse(int value)
{
    if (scrollResponseRunning)
        return;
    scrollResponseRunning = true;
    const int v = value == -1 ? scrollBar->value() : value;
    needsRedraw = true;
    scrollOffset = contentHeight * v * -0.0001;
    repaint();
    scrollResponseRunning = false;
}

void GProjectView::wheelEvent(QWheelEvent *event)
{
    // A purely horizontal wheel movement has a vertical delta of 0. A page of kBarRange means that
    // the whole content is visible.
    const int delta = event->angleDelta().y();
    if (delta == 0 || scrollBar->pageStep() >= kBarRange)
        return;
    const int step = scrollBar->singleStep();
    // Only the direction of the delta counts: each event moves one single step, a tenth of the
    // visible page. setValue keeps the result within the range.
    scrollBar->setValue(delta >= 1 ? scrollBar->value() - step : scrollBar->value() + step);
    doVerticalScrollBarResponse();
}

void GProjectView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    refitScrollBar();
}

// The content size and the scroll bar after the view or its tiles changed;
// the next paint draws the buffer again.
void GProjectView::refitScrollBar()
{
    computeContentSize();
    placeScrollBar();
    updateScrollBar();
    needsRedraw = true;
}

// After a tile was added or removed: scroll bar, tile places and a repaint.
void GProjectView::relayoutTiles()
{
    refitScrollBar();
    arrangeTiles();
    update();
}

void GProjectView::arrangeTiles()
{
    for (int i = 0; i < tiles.size(); ++i) {
        GProjectViewItem *tile = tiles.at(i);
        // Even indexes go left, odd ones right: tile 3 lands at x 216, y 5 + 50 * 1 = 55. Places
        // are content coordinates; the scroll offset is added only when drawing.
        tile->x = i % 2 == 0 ? 10.0 : 216.0;
        tile->y = 5 + kTileStep * (i / 2);
        tile->setSelectionWidth(kSelectionWidth);
    }
}

void GProjectView::paintEvent(QPaintEvent *)
{
    // The flag is cleared before drawing, so a request made while the buffer is being drawn is
    // kept for the next paint.
    if (needsRedraw) {
        needsRedraw = false;
        renderBuffer();
    }
    QPainter p(this);
    p.drawPixmap(0, 0, buffer);
}

void GProjectView::renderBuffer()
{
    // A pixmap without width or height cannot be painted on, hence at least one pixel each way.
    buffer = QPixmap(qMax(contentWidth, 1), qMax(contentHeight, 1));
    buffer.fill(Qt::white);
    QPainter p(&buffer);
    for (GProjectViewItem *tile : std::as_const(tiles))
        tile->draw(&p, 0.0, scrollOffset);
    // The first pass has set the selected tile's drawnRect, which drawSelection needs. The band
    // covers the tile, so the tile is drawn a second time on top.
    if (selectedTile) {
        selectedTile->drawSelection(&p);
        selectedTile->draw(&p, 0.0, scrollOffset);
    }
}

GProjectViewItem *GProjectView::tileAt(double px, double py) const
{
    // The tiles compare with the rectangles of their last drawing, which already include
    // scrolling, so mouse positions are passed on uncorrected.
    for (GProjectViewItem *tile : tiles)
        if (tile->hitTest(px, py, 3.0))
            return tile;
    return nullptr;
}

// A press on empty space drops the selection. sigSelected is not sent again for a press on the
// tile already selected, but a press on empty space without a selection still reports false.
void GProjectView::mousePressEvent(QMouseEvent *event)
{
    const QPointF point = event->position();
    GProjectViewItem *tile = tileAt(point.x(), point.y());
    if (tile && tile == selectedTile) {
        // the selection stays
    } else if (!tile && !selectedTile) {
        Q_EMIT sigSelected(false);
    } else {
        selectedTile = tile;
        needsRedraw = true;
        repaint();
        Q_EMIT sigSelected(tile != nullptr);
    }
    // Comes after the selection has changed, because the menu's entries depend on the tile under
    // the pointer.
    if (event->button() == Qt::RightButton)
        showContextMenu();
    event->accept();
}

void GProjectView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPointF point = event->position();
    GProjectViewItem *tile = tileAt(point.x(), point.y());
    // Qt delivers a normal press before the double click, so the tile is usually selected already.
    if (tile != selectedTile) {
        selectedTile = tile;
        needsRedraw = true;
        repaint();
    }
    if (tile)
        Q_EMIT sigDoubleClickEvent();
}

// ---------------------------------------------------------------------------
// Tiles from the database

GProjectViewItem *GProjectView::makeTile(int projectId, const QString &name, const QString &version,
                                         const QString &buildDate, const QString &imageName)
{
    // The new tile must be put into the tiles list, since the destructor and clearTiles free only
    // what is listed there.
    return new GProjectViewItem(this, projectId, name, version, buildDate, imageName);
}

// A tile may be in the middle of its own menu entry when its view reloads.
void GProjectView::clearTiles()
{
    for (GProjectViewItem *tile : std::as_const(tiles)) {
        // The tile lives on until control returns to the event loop; its open editor would
        // otherwise stay visible over the new tiles.
        if (tile->renameEditor)
            tile->renameEditor->hide();
        tile->deleteLater();
    }
    tiles.clear();
    selectedTile = nullptr;
}

void GProjectView::loadGroup(int id)
{
    // Stored first because newProject and pasteProject put their projects into this group, even
    // when the rows could not be read.
    groupId = id;
    clearTiles();
    QSqlQuery query(*gGlobal->database);
    if (!GDB_EXEC(query, QLatin1String("select ") + kProjectColumns
                                 + QLatin1String(" from CsProject where projectgroupid = ") + QString::number(id))) {
        // An empty view would read as a group without projects. What kept
        // the rows from being read names itself; else the database's words.
        QString why = failureCauseText();
        if (why.isEmpty())
            why = isolated(driverWords(query.lastError().text()));
        GMessageBox::inform(this, tr("Project Group"),
                            why.isEmpty() ? tr("The projects of this group could not be read from the database.")
                                          : tr("The projects of this group could not be read from the database:\n%1")
                                                    .arg(why));
    } else {
        while (query.next()) {
            tiles.append(makeTile(query.value(0).toInt(), query.value(kNameColumn).toString(),
                                  query.value(kVersionColumn).toString(), query.value(kBuildDateColumn).toString(),
                                  query.value(kImageColumn).toString()));
        }
    }
    computeContentSize();
    arrangeTiles();
    selectedTile = nullptr;
    updateScrollBar();
    needsRedraw = true;
    repaint();
}

// The tile has no place of its own until relayoutTiles has arranged it at the end of the list.
void GProjectView::appendSelectedTile(GProjectViewItem *tile)
{
    tiles.append(tile);
    selectedTile = tile;
    Q_EMIT sigSelected(true);
    relayoutTiles();
}

void GProjectView::addProjectTile(int projectId)
{
    QSqlQuery query(*gGlobal->database);
    if (!GDB_EXEC(query, QLatin1String("select ") + kProjectColumns + QLatin1String(" from CsProject where id = ")
                                 + QString::number(projectId)))
        return;
    QString name, version, buildDate, image;
    // Without a row the texts stay empty and the tile is still added; a failed query adds none.
    if (query.next()) {
        name = query.value(kNameColumn).toString();
        version = query.value(kVersionColumn).toString();
        buildDate = query.value(kBuildDateColumn).toString();
        image = query.value(kImageColumn).toString();
    }
    appendSelectedTile(makeTile(projectId, name, version, buildDate, image));
}

void GProjectView::removeTile(GProjectViewItem *tile)
{
    tiles.removeOne(tile);
    // Deferred deletion, because deleteProject calls this from inside the very tile being removed.
    tile->deleteLater();
    selectedTile = nullptr;
    Q_EMIT sigSelected(false);
    relayoutTiles();
}

void GProjectView::refresh()
{
    computeContentSize();
    renderBuffer();
    updateScrollBar();
    // Set again after renderBuffer so that the next paint draws the tiles at the places
    // arrangeTiles gives them.
    needsRedraw = true;
    arrangeTiles();
    update();
}

// ---------------------------------------------------------------------------
// Context menu

void GProjectView::buildContextMenu(QMenu *menu)
{
    const QString newIcon = QStringLiteral("./images/system/new.png");
    const QString pasteIcon = QStringLiteral("./images/system/file_paste.png");
    QAction *paste = nullptr;
    if (!selectedTile) {
        QMenu *sub = menu->addMenu(QIcon(newIcon), tr("New"));
        GMeta::addMenuEntry(sub, NewOstraleId, newIcon, tr("Ostrale Project"));
        GMeta::addMenuEntry(sub, NewKolbrinId, newIcon, tr("Kolbrin Project"));
        paste = GMeta::addMenuEntry(menu, PasteId, pasteIcon, tr("Paste"));
    } else {
        GMeta::addMenuEntry(menu, NewOstraleSelectedId, newIcon, tr("New Ostrale Project"));
        GMeta::addMenuEntry(menu, CutId, QStringLiteral("./images/system/file_cut.png"), tr("Cut"));
        GMeta::addMenuEntry(menu, CopyId, QStringLiteral("./images/system/file_copy.png"), tr("Copy"));
        paste = GMeta::addMenuEntry(menu, PasteId, pasteIcon, tr("Paste"));
        selectedTile->buildContextMenu(menu);
    }
    // Paste depends on the shared clipboard alone, so a project cut or copied in one group can be
    // pasted after another has been loaded.
    paste->setEnabled(gGlobal->clipboardSet);
}

void GProjectView::showContextMenu()
{
    QMenu menu(this);
    buildContextMenu(&menu);
    // Every entry, those of the submenu included, carries its id.
    const QList<QAction *> entries = menu.findChildren<QAction *>();
    // The action that opens the submenu is found too, but holds no data and is skipped.
    for (QAction *action : entries) {
        if (action->data().isValid())
            connect(action, &QAction::triggered, this, [this, action] { doMenu(action->data().toInt()); });
    }
    menu.exec(QCursor::pos());
}

// The selection has to be tested before the id, because the ids overlap: 1 is NewOstraleId on
// empty space but Delete for a selected tile. That is why a new project has the separate id 1000
// when a tile is selected; ids not handled here go to the tile.
void GProjectView::doMenu(int id)
{
    if (!selectedTile) {
        switch (id) {
        case NewOstraleId:
            newProject();
            break;
        case PasteId:
            pasteProject();
            break;
        case NewKolbrinId:
            GMessageBox::inform(this, tr("Warning"), tr("Comming Soon!"));
            break;
        default:
            break;
        }
        return;
    }
    switch (id) {
    case NewOstraleSelectedId:
        newProject();
        break;
    case CutId:
        cutProject();
        break;
    case CopyId:
        copyProject();
        break;
    case PasteId:
        pasteProject();
        break;
    default:
        selectedTile->menuActivated(id);
        break;
    }
}

// ---------------------------------------------------------------------------
// Projects

// The project row and its pool of free points are one change.
void GProjectView::newProject()
{
    CsProjectRecord record;
    record.BuildDate = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    record.ProjectGroupId = groupId;
    record.ProjectType = 1;
    QSqlQuery &query = *gGlobal->query;
    const GGlobal::ChangeOutcome made = GGlobal::commitChange(
            query,
            [&query, &record] {
                if (record.insert(query) <= 0 || !record.createFreePoints(query))
                    return false;
                // The check needs the new row's id, which is known only after the insert, so it is
                // registered inside the change and not passed as the last argument as in
                // pasteProject.
                const QString check = QLatin1String("select count(*) from CsProject where Id = ")
                        + QString::number(record.Id);
                GGlobal::confirmCommitBy(query, GDb::countCheck(check, 1));
                return true;
            },
            nullptr);
    if (made != GGlobal::ChangeOutcome::Done) {
        GChangeNotice::tell(this, tr("Warning"), made, tr("The project could not be created in the database."));
        return;
    }
    appendSelectedTile(makeTile(record.Id, record.Name, record.ProjectVersion, record.BuildDate, record.ImagePath));
}

// Only marks the project; the database changes when it is pasted. Needs a selected tile, which
// doMenu ensures. Mode 2 means move, mode 1 in copyProject means copy.
void GProjectView::cutProject()
{
    gGlobal->clipboardProjectId = selectedTile->projectId;
    gGlobal->clipboardSet = true;
    gGlobal->pasteMode = 2;
}

void GProjectView::copyProject()
{
    gGlobal->clipboardProjectId = selectedTile->projectId;
    gGlobal->clipboardSet = true;
    gGlobal->pasteMode = 1;
}

// The clipboard is not emptied afterwards, so the same project can be pasted again. Only a count
// that was read and is 0 refuses the paste here; if the count itself fails, the move or export
// below goes ahead and reports its own result.
void GProjectView::pasteProject()
{
    if (!gGlobal->clipboardSet || (gGlobal->pasteMode != 1 && gGlobal->pasteMode != 2))
        return;
    const int source = gGlobal->clipboardProjectId;
    QSqlQuery query(*gGlobal->database);
    // The project may have been deleted since it was cut or copied.
    if (GDB_EXEC(query, QLatin1String("select count(*) from CsProject where Id = ") + QString::number(source))
        && query.next() && query.value(0).toInt() == 0) {
        tellPasteRefused(tr("The project that was cut or copied is no longer in the database."));
        return;
    }
    if (gGlobal->pasteMode == 2) {
        QSqlQuery &shared = *gGlobal->query;
        const QString where = QLatin1String(" where Id = ") + QString::number(source);
        const QString group = QString::number(groupId);
        // The move is one update of the group id. The check counts the row under both its id and
        // the new group, so 1 confirms that the move stood.
        const GGlobal::ChangeOutcome moved = GGlobal::commitChange(
                shared,
                [&shared, &where, &group] {
                    return GDB_EXEC(shared, QLatin1String("update CsProject set ProjectGroupId = ") + group + where);
                },
                GDb::countCheck(QLatin1String("select count(*) from CsProject") + where
                                        + QLatin1String(" and ProjectGroupId = ") + group,
                                1));
        GChangeNotice::tell(this, tr("Warning"), moved, tr("The project could not be moved to this group."),
                            GChangeNotice::projectHeld());
        // Reloads whatever the outcome was, so the tiles show what the database holds.
        loadGroup(groupId);
        return;
    }
    // A copy is the project's exchange text imported into this group. The
    // text is what the database holds, so the copy keeps the stored name
    // and settings as they stand.
    if (gGlobal->exportProject(QString(), source) != 0) {
        writeLog(QStringLiteral("Copying project %1 failed: %2").arg(source).arg(gGlobal->exchangeError));
        tellPasteRefused(gGlobal->exchangeError);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int newId = 0;
    // The new name is part of the copy's one change.
    const int result = gGlobal->importProject(QString(), &newId, groupId, QStringLiteral("Copy Of "));
    if (result != GProjectText::Ok) {
        writeLog(QStringLiteral("Copying project %1 failed (%2): %3")
                 .arg(source).arg(result).arg(gGlobal->exchangeError));
    }
    // Restored before any branch opens a message box, so that no box appears under the wait cursor
    // and each set has its restore.
    QApplication::restoreOverrideCursor();
    if (result == GProjectText::Ok) {
        loadGroup(groupId);
        return;
    }
    // The copy may or may not exist, so the text of tellPasteRefused, which says that nothing was
    // pasted, would be wrong here.
    if (result == GProjectText::OutcomeUnknown) {
        GChangeNotice::tell(this, tr("Warning"), GGlobal::ChangeOutcome::Unknown, QString());
        return;
    }
    tellPasteRefused(gGlobal->exchangeError.isEmpty()
                             ? tr("The copy could not be written to the database (code %1).").arg(isolated(result))
                             : gGlobal->exchangeError);
}

// A paste that makes nothing says why.
void GProjectView::tellPasteRefused(const QString &reason)
{
    GMessageBox::inform(this, tr("Paste"), tr("The project was not pasted.\r\n%1").arg(reason));
}
