// The tile view of the component library.
#include "gmodelview.h"

#include "gchangenotice.h"
#include "gdbutil.h"
#include "gdiagramservices.h"
#include "ggraphview.h"
#include "gglobal.h"
#include "gexchangefile.h"
#include "glibraryfile.h"
#include "gmanucombobox.h"
#include "gmessagebox.h"
#include "gmodelframe.h"
#include "gnewmodel.h"
#include "gprojectservices.h"
#include "gproobject.h"
#include "gproperty.h"
#include "greachprobe.h"
#include "gsqllog.h"
#include "gfiledialog.h"
#include "gsqllog.h"

#include <QApplication>
#include <QDrag>
#include <QEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

namespace {

// Height of one tile's row in pixels; the content height and the tile positions are both counted
// in it.
constexpr int kTilePitch = 50;
// The scroll bar counts in ten-thousandths of the content height. The factor 0.0001 in
// doVerticalScrollBarResponse is its inverse, so the two must change together.
constexpr int kBarScale = 10000;

GProObject *propertyHub()
{
    return gGlobal ? gGlobal->propertyHub : nullptr;
}

// Empties the property panel's list (the panel keeps nothing of a tile that
// is going away).
void clearPropertyPanel()
{
    if (GProObject *hub = propertyHub())
        hub->clear();
    if (auto *panel = qobject_cast<GProperty *>(GProjectServices::instance()->propertyPanel()))
        panel->listView->clearProperties();
}

// Override cursors stack, so each one set has to be taken back, on early exits too. Its scopes
// close before a message box opens, which would otherwise show the wait cursor.
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

GModelView::GModelView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GModelView"));
    if (auto *host = qobject_cast<GModelViewFrame *>(parent))
        host->setView(this);
    // Qt no longer clears the background, so paintEvent must cover the whole widget; drawPicture
    // makes the picture at least that large for it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAcceptDrops(true);
    initScrollBar();
    m_retry = new QTimer(this);
    // One shot per try: the next wait starts when the probe has reported, so tries do not pile up
    // behind a slow server.
    m_retry->setSingleShot(true);
    m_probe = new GReachProbe(this);
    connect(m_retry, &QTimer::timeout, this, [this] {
        if (m_trouble != Trouble::None && gGlobal && gGlobal->database)
            m_probe->start(*gGlobal->database);
    });
    connect(m_probe, &GReachProbe::finished, this, &GModelView::retryAnswered);
}

QString GModelView::troubleText() const
{
    switch (m_trouble) {
    case Trouble::Unreachable:
        return tr("The database cannot be reached.\nThe library is shown again as soon as it can be.");
    case Trouble::Silent:
        return tr("The database server does not answer.\nThe library is shown again as soon as it answers.");
    case Trouble::Locked:
        return tr("Another program is using the database and keeps it locked.\nThe library is shown again as soon "
                  "as it can be read.");
    case Trouble::None:
        break;
    }
    return QString();
}

GModelView::~GModelView()
{
    // Goes through releaseItem, so that the property hub does not keep a deleted tile as its
    // target.
    clearItems();
}

GModelFrame *GModelView::frame() const
{
    // The view normally sits in a GModelViewFrame inside the library frame, so the search climbs
    // past the direct parent. It gives null when the view stands elsewhere.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *f = qobject_cast<GModelFrame *>(w))
            return f;
    return nullptr;
}

// --- tiles ---------------------------------------------------------------------------

void GModelView::releaseItem(GModelViewItem *item)
{
    if (!item)
        return;
    // Must come before the delete, while the hub's target is still a living object.
    if (GProObject *hub = propertyHub(); hub && hub->target() == item)
        clearPropertyPanel();
    if (m_current == item)
        m_current = nullptr;
    m_items.removeOne(item);
    delete item;
}

void GModelView::clearItems()
{
    while (!m_items.isEmpty())
        releaseItem(m_items.last());
    m_current = nullptr;
}

void GModelView::loadModels(int manuId, int elementId)
{
    load(manuId, elementId, false);
}

void GModelView::loadElementModels(int elementId)
{
    load(0, elementId, true);
}

bool GModelView::givenUpSince(quint64 failuresBefore)
{
    // A new failure alone is not enough: a statement refused over a working connection leaves
    // troubleNow at None and is no reason to wait and retry.
    return gGlobal && gGlobal->database && sqlFailureCount() != failuresBefore && troubleNow() != Trouble::None;
}

// Judges by the last failure and the state of the connection. The caller must have made sure that
// gGlobal and its database exist, as givenUpSince does.
GModelView::Trouble GModelView::troubleNow()
{
    // A server that takes connections and says nothing is silent, also when
    // the connection given up on it could not be made again because of it.
    if (failureWaitLimit() == GDbWaitLimit::ServerSilent
        || lastDatabaseFailure() == waitLimitText(GDbWaitLimit::ServerSilent))
        return Trouble::Silent;
    if (failureCause() == GDbCause::LockedByAnotherProgram)
        return Trouble::Locked;
    if (!gGlobal->database->isOpen())
        return Trouble::Unreachable;
    return Trouble::None;
}

// Whether the pane was already in trouble is read before m_trouble is overwritten: it decides if
// the wait grows or starts at the shortest.
void GModelView::giveUp()
{
    // An empty pane would read as a manufacturer without models.
    const bool again = m_trouble != Trouble::None;
    clearItems();
    modelIds.clear();
    m_trouble = troubleNow();
    // The state may have cleared since the caller looked. Leaving None here would make the retry
    // timer do nothing, and the pane would stay empty for good.
    if (m_trouble == Trouble::None)
        m_trouble = Trouble::Unreachable;
    scheduleRetry(again);
    arrangeItems();
}

void GModelView::showGivenUp(std::function<void()> again)
{
    m_again = std::move(again);
    // giveUp starts a new wait, so the one under way is dropped; the work just stored runs when
    // the database answers.
    m_retry->stop();
    giveUp();
}

void GModelView::load(int manuId, int elementId, bool manuOfElement)
{
    clearItems();
    // The arguments are kept as given, before manuId is replaced by the looked-up one, so that a
    // retry repeats the same request, including the manufacturer lookup.
    m_manuId = manuId;
    m_elementId = elementId;
    m_manuOfElement = manuOfElement;
    // Kept so that a load that fails again continues the trouble it came from instead of starting
    // a new one.
    const Trouble before = m_trouble;
    m_trouble = Trouble::None;
    m_retry->stop();
    if (!gGlobal || !gGlobal->database)
        return;
    const quint64 failuresBefore = sqlFailureCount();
    if (manuOfElement)
        manuId = elementId != 0 && gGlobal->query
                ? gGlobal->selectIntValue(QStringLiteral("CsElement"), QStringLiteral("ManuId"), QStringLiteral("Id"),
                                          elementId)
                : 0;
    QSqlQuery query(*gGlobal->database);
    QString statement = QStringLiteral(
            "select Id,DeviceId,Name,ManuId,ConfigParam1,ConfigChsParam1,ConfigParam2,ConfigChsParam2,"
            "ConfigParam3,ConfigChsParam3,ConfigParam4,ConfigChsParam4,CsvContent1,CsvContent2,CsvContent3,"
            "CsvContent4,CsVersion,Description from CsModel where ManuId = ")
            + QString::number(manuId);
    if (elementId != 0)
        statement += QLatin1String(" and DeviceId = ") + QString::number(elementId);
    statement += QLatin1String(" order by DeviceId ASC, Id ASC");
    // When the manufacturer lookup has already given up, the statement is not sent, which spares a
    // second wait on the same database.
    const bool listed = !givenUpSince(failuresBefore) && GDB_EXEC(query, statement);
    // The list is read to its end before a tile is made, because the tiles run reads of their own.
    // A pair holds DeviceId first, then the model's Id.
    QList<QPair<int, int>> rows;
    while (listed && query.next())
        rows.append({query.value(1).toInt(), query.value(0).toInt()});
    QList<int> ids;
    // Each tile reads its model: one that could not is not shown as if the
    // list were whole.
    for (const auto &row : rows) {
        // Stops at the first tile given up, instead of waiting again for the remaining ones.
        if (givenUpSince(failuresBefore))
            break;
        m_items.append(new GModelViewItem(row.first, row.second));
        ids.append(row.second);
    }
    if (givenUpSince(failuresBefore)) {
        // m_trouble was set to None above. Putting the former state back lets giveUp see a
        // repeated failure and double the wait; after a first failure it is None and the wait
        // starts short.
        m_trouble = before;
        giveUp();
        return;
    }
    // The statement failed although the database answers: no retry is planned, and a trouble text
    // shown before is taken off the pane.
    if (!listed) {
        if (before != Trouble::None)
            arrangeItems();
        return;
    }
    // A load that worked puts the wait back to the shortest, whatever it had grown to.
    m_retryDelay = kRetryInterval;
    modelIds = ids;
    m_current = nullptr;
    arrangeItems();
    // Work given up before (the frame's list) runs now that the database
    // answers.
    if (m_again) {
        // The work is taken out of the member before it runs, because it loads the view again and
        // comes back to this place. Left in the member, it would call itself without end. It may
        // also store new work there through showGivenUp.
        const std::function<void()> again = std::move(m_again);
        m_again = nullptr;
        again();
    }
}

void GModelView::scheduleRetry(bool again)
{
    // Repeated failures wait twice as long each time, so one, two, then four times kRetryInterval,
    // up to kRetryIntervalMax.
    m_retryDelay = again ? qMin(2 * m_retryDelay, int(kRetryIntervalMax)) : int(kRetryInterval);
    // With a probe still running no timer is needed: its result arrives in retryAnswered, which
    // loads or plans the next try.
    if (!m_probe->busy())
        m_retry->start(m_retryDelay);
}

void GModelView::retryAnswered(bool answered)
{
    // The user may have chosen another entry while the probe ran, and that load may have worked;
    // the answer is then no longer needed.
    if (m_trouble == Trouble::None || !gGlobal || !gGlobal->database)
        return;
    if (!answered) {
        // A server that stays away may have gone from down to hung or back:
        // the pane says what the last try found (a lock stays a lock).
        if (m_trouble != Trouble::Locked) {
            const Trouble now = m_probe->lastTrySilent() ? Trouble::Silent : Trouble::Unreachable;
            if (now != m_trouble) {
                m_trouble = now;
                refresh();
            }
        }
        scheduleRetry(true);
        return;
    }
    // The database answers again: the window's own connection is made
    // again at once when it was let go (quickly, as the database answers),
    // and the pane loads what it showed before.
    if (!gGlobal->database->isOpen() && !GGlobal::reviveConnection(gGlobal->database->driver())) {
        // The probe got through but the window's own connection could not be made, so a load now
        // would fail; it waits like an unanswered try.
        scheduleRetry(true);
        return;
    }
    // Stored work takes the place of the plain load, since it refills the combo box and then loads
    // the view itself.
    if (m_again) {
        const std::function<void()> again = std::move(m_again);
        m_again = nullptr;
        again();
        return;
    }
    load(m_manuId, m_elementId, m_manuOfElement);
}

void GModelView::arrangeItems()
{
    // Positions are in content coordinates, without the scroll offset: the tiles start at 5, 55,
    // 105 and so on.
    for (int i = 0; i < m_items.size(); ++i)
        m_items.at(i)->y = 5 + kTilePitch * i;
    m_redraw = true;
    // The size comes first: it may reset m_offset, and the bar's page, range and value are worked
    // out from both.
    updateContentSize();
    placeScrollBar();
    updateScrollBar();
    update();
}

GModelViewItem *GModelView::itemAt(double x, double y)
{
    // A pending redraw must go first: m_offset reaches the tiles through draw(), while the point
    // is tested without being corrected for it.
    drawPictureIfNeeded();
    for (GModelViewItem *item : m_items)
        if (item->hitTest(x, y, 3.0))
            return item;
    return nullptr;
}

void GModelView::setCurrentItem(GModelViewItem *item)
{
    if (item && item != m_current) {
        // One selection across the library and the project window.
        if (GGraphView *view = GDiagramServices::instance()->activeView(); view && view->currentItem())
            view->setCurrentItem(nullptr);
    }
    m_current = item;
    refresh();
}

void GModelView::bindProperties(GModelViewItem *item)
{
    GProObject *hub = propertyHub();
    if (!hub || !item)
        return;
    // The hub is emptied, filled from the tile and then announced, so that receivers of the signal
    // find the new properties and nothing of the former target.
    hub->clear();
    item->setupProperties(hub);
    Q_EMIT sigShowProperty(hub);
}

void GModelView::selectItem(GModelViewItem *item)
{
    setCurrentItem(item);
    if (item)
        bindProperties(item);
}

void GModelView::refresh()
{
    // Without the flag, update() would just paint the old picture again.
    m_redraw = true;
    update();
}

void GModelView::deleteCurrentItem()
{
    if (!m_current)
        return;
    // m_current is tested again because the box runs an event loop: a retry that loads the view
    // meanwhile deletes the tiles, and the pointer becomes null.
    if (!GMessageBox::confirm(this, tr("Warning"), tr("Are you sure you want to delete this model?")) || !m_current)
        return;
    GModelViewItem *item = m_current;
    // The tile goes once its row is gone.
    const GGlobal::ChangeOutcome deleted = item->deleteModel();
    // Unless the deletion is known to be done, the tile stays, also when the outcome is unknown.
    if (deleted != GGlobal::ChangeOutcome::Done) {
        GChangeNotice::tell(this, tr("Warning"), deleted, tr("The model could not be deleted from the database."));
        return;
    }
    releaseItem(item);
    m_current = nullptr;
    arrangeItems();
}

void GModelView::addModel(int manuId, int elementId)
{
    bool failed = false;
    GGlobal::ChangeOutcome made = GGlobal::ChangeOutcome::Done;
    GModelViewItem *item = GNewModel::create(manuId, elementId, &failed, &made);
    // The two results are separate: failed means that there is no model to show, while another
    // outcome in made is reported and a returned tile is still added.
    if (failed || made != GGlobal::ChangeOutcome::Done)
        GChangeNotice::tell(this, tr("Warning"), failed ? GGlobal::ChangeOutcome::NotDone : made,
                            tr("The model could not be created in the database."));
    if (failed)
        return;
    if (item) {
        m_items.append(item);
        modelIds.append(item->modelId);
        setCurrentItem(item);
    }
    arrangeItems();
}

// --- import --------------------------------------------------------------------------

void GModelView::importLibrary()
{
    const QString fileName = GFileDialog::getOpenFileName(this, tr("Import Model Library"), QStringLiteral("./tmp"),
                                                          tr("Library-Files (*.db)\nAll files (*.*)"));
    if (fileName.isEmpty())
        return;
    importLibraryFile(fileName);
}

int GModelView::importLibraryFile(const QString &fileName)
{
    // Lets the closed file dialog disappear and the window repaint before the import blocks the
    // event loop.
    QCoreApplication::processEvents();
    int manuId = 0;
    int modelId = 0;
    // This result stands when there is no gGlobal to import with.
    int result = GLibraryFile::Unreadable;
    {
        WaitCursor wait;
        if (gGlobal)
            result = gGlobal->importLibrary(fileName, &manuId, &modelId);
    }
    showImportResult(result, manuId, modelId);
    return result;
}

void GModelView::showImportResult(int result, int manuId, int modelId)
{
    const QString caption = tr("Importing Model Library...");
    const QString failure = tr("Import Model Library Failure!") + QLatin1String("\r\n");
    switch (result) {
    case GLibraryFile::Ok: {
        {
            WaitCursor wait;
            if (GModelFrame *f = frame()) {
                // The refill must come first, as the imported manufacturer may be new to the combo
                // box. It also loads the entry shown before, which loadModels below replaces with
                // the imported manufacturer's models.
                f->refreshManuCombo();
                const QString name = gGlobal->selectValue(QStringLiteral("CsManu"), QStringLiteral("Name"),
                                                          QStringLiteral("Id"), manuId);
                const int index = f->manuCombo->findText(name, Qt::MatchExactly);
                // Found by name, the entry is just displayed: setCurrentIndex does not emit
                // activated, so no load comes from it.
                if (index >= 0)
                    f->manuCombo->setCurrentIndex(index);
            }
            loadModels(manuId, 0);
            const int index = modelIds.indexOf(modelId);
            if (index >= 0 && index < m_items.size()) {
                setCurrentItem(m_items.at(index));
                arrangeItems();
                bindProperties(m_items.at(index));
            }
        }
        const QString &changes = GExchange::lastChanges();
        GMessageBox::inform(this, tr("Tips"),
                            tr("Import Model Library success!")
                                    + (changes.isEmpty() ? QString() : QLatin1String("\r\n\r\n") + changes));
        break;
    }
    // Neither success nor failure can be claimed here, so the tiles and the combo box are left as
    // they are.
    case GLibraryFile::OutcomeUnknown:
        GChangeNotice::tell(this, caption, GGlobal::ChangeOutcome::Unknown, QString());
        break;
    case GLibraryFile::Unreadable:
        GMessageBox::inform(this, caption,
                 failure + tr("The file that you selected could not open, or invalid, please check again!"));
        break;
    case GLibraryFile::ProjectKind:
        GMessageBox::inform(this, caption,
                 failure + tr("The file is Project file and it is not a Model Library file, please try again!"));
        break;
    case GLibraryFile::GroupKind:
        GMessageBox::inform(this, caption,
                 failure + tr("The file is Project Group file and it is not a Model Library file, please try again!"));
        break;
    case GLibraryFile::UnknownKind:
        GMessageBox::inform(this, caption, failure + tr("The file is not valid Model Library file, please try again!"));
        break;
    case GLibraryFile::Malformed:
        GMessageBox::inform(this, caption,
                 failure + tr("The file is not valid Model Library file, please try again!")
                         + (gGlobal && !gGlobal->exchangeError.isEmpty()
                                    ? QLatin1String("\r\n") + gGlobal->exchangeError
                                    : QString()));
        break;
    case GLibraryFile::OldFormat:
        GMessageBox::critical(this, caption,
                              tr("The Model Library file is too old.") + QLatin1String("\r\n")
                                      + tr("Please contact technical support and report it.") + QLatin1String("\r\n")
                                      + tr("If you need to import this type of library, it is need to get support.")
                                      + QLatin1String("\r\n") + tr("Import library has been canceled now"));
        break;
    case GLibraryFile::ManuFailed:
    case GLibraryFile::ElementFailed:
    case GLibraryFile::ModelFailed: {
        // The database refused the file's rows, which the file's own text
        // blames on the file; what else kept them from it names itself.
        const QString cause = failureCauseText();
        if (!cause.isEmpty()) {
            GMessageBox::inform(this, caption,
                                failure + tr("The model could not be written to the database; nothing was imported.")
                                        + QLatin1String("\r\n") + cause);
            break;
        }
        GMessageBox::inform(this, caption,
                 tr("Import Model Library failure during importing data! please check if your file do not "
                    "corrupted!")
                         + QStringLiteral(" (ret=%1)").arg(result));
        break;
    }
    default:
        GMessageBox::inform(this, tr("Tips"), tr("Import Model Library Failure!"));
        break;
    }
}

// --- scrolling -----------------------------------------------------------------------

void GModelView::initScrollBar()
{
    // As a child of the view's parent the bar lies beside the view in the widget tree, not in it;
    // placeScrollBar has to allow for both cases.
    QWidget *host = parentWidget() ? parentWidget() : this;
    m_scrollBar = new QScrollBar(Qt::Vertical, host);
    m_scrollBar->setObjectName(QStringLiteral("modelViewScrollBar"));
    m_scrollBar->setRange(0, 0);
    m_scrollBar->setSingleStep(0);
    m_scrollBar->setPageStep(0);
    // Slider moves, line and page steps all end in a new value.
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) { doVerticalScrollBarResponse(value); });
    m_scrollBar->show();
}

void GModelView::placeScrollBar()
{
    if (!m_scrollBar)
        return;
    const int barWidth = m_scrollBar->sizeHint().width();
    // Geometry is relative to the bar's parent. Beside the view its position must be added: a view
    // at x 2, 196 wide, with a 16 wide bar puts the bar at 182.
    if (m_scrollBar->parentWidget() == this)
        m_scrollBar->setGeometry(width() - barWidth, 0, barWidth, height());
    else
        m_scrollBar->setGeometry(x() + width() - barWidth, y(), barWidth, height());
    m_scrollBar->raise();
}

void GModelView::updateContentSize()
{
    const int needed = kTilePitch * int(m_items.size());
    int contentHeight = needed;
    // When all tiles fit, the content is as high as the view and scrolling is undone: four tiles
    // need 200, so a view 229 high gets 229 and offset 0. Otherwise tiles could stay pushed out of
    // sight with no way back.
    if (needed <= height()) {
        contentHeight = height();
        m_offset = 0.0;
    }
    m_contentSize = QSize(width(), contentHeight);
}

void GModelView::updateScrollBar()
{
    const int contentHeight = m_contentSize.height();
    if (!m_scrollBar || contentHeight <= 0)
        return;
    // The visible share of the content: a view 250 high over ten tiles (500) gives a page of 5000,
    // a range of 0 to 5000 and a single step of 500. The product is made in 64 bits so that it
    // cannot overflow.
    const int page = int(qint64(height()) * kBarScale / contentHeight);
    // The bar follows m_offset here; with its signals on, the new range or value would come back
    // as a scroll and change the offset through rounding.
    const QSignalBlocker block(m_scrollBar);
    m_scrollBar->setRange(0, kBarScale - page);
    m_scrollBar->setPageStep(page);
    m_scrollBar->setSingleStep(page / 10);
    // The offset is zero or negative, so the sign is turned: -100 of 500 gives 2000.
    m_scrollBar->setValue(int(-m_offset * kBarScale / contentHeight));
}

void GModelView::doVerticalScrollBarResponse(int value)
{
    if (m_responding || !m_scrollBar)
        return;
    m_responding = true;
    // -1 asks for the bar's present value; it cannot be a real position, because the range starts
    // at 0.
    if (value == -1)
        value = m_scrollBar->value();
    m_redraw = true;
    // The way back from updateScrollBar: 2000 on a content of 500 gives -100, which moves the
    // tiles up by 100 pixels.
    m_offset = m_contentSize.height() * value * (-0.0001);
    update();
    m_responding = false;
}

void GModelView::wheelEvent(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    // Mostly sideways turns, and any turn while everything fits (the page is then the full scale),
    // are left to the parent widget.
    if (delta.y() == 0 || qAbs(delta.x()) > qAbs(delta.y()) || !m_scrollBar
        || m_scrollBar->pageStep() >= kBarScale) {
        event->ignore();
        return;
    }
    const int step = m_scrollBar->singleStep();
    {
        // The signal is held back so that the scroll is answered once, by the call below. That
        // call reads the value from the bar, which has already limited it to its range.
        const QSignalBlocker block(m_scrollBar);
        m_scrollBar->setValue(m_scrollBar->value() + (delta.y() > 0 ? -step : step));
    }
    doVerticalScrollBarResponse(-1);
    event->accept();
}

// --- drawing ---------------------------------------------------------------------------

void GModelView::drawPicture()
{
    // At least one pixel each way, because an empty pixmap is null and cannot be painted on.
    const QSize size(qMax(1, qMax(width(), m_contentSize.width())), qMax(1, qMax(height(), m_contentSize.height())));
    if (m_picture.size() != size)
        m_picture = QPixmap(size);
    m_picture.fill(Qt::white);
    QPainter p(&m_picture);
    if (m_trouble != Trouble::None) {
        p.setPen(Qt::darkRed);
        // Starts at 8 and keeps 26 pixels free on the right for the scroll bar: a view 200 wide
        // gets text up to 174.
        p.drawText(QRect(8, 8, qMax(1, width() - 34), qMax(1, height() - 16)),
                   int(Qt::AlignTop | QStyle::visualAlignment(layoutDirection(), Qt::AlignLeading) | Qt::TextWordWrap),
                   troubleText());
    }
    for (GModelViewItem *item : m_items)
        item->draw(&p, 0.0, m_offset);
    // The selection is painted over the tile's first drawing, so the current tile is drawn once
    // more on top of it.
    if (m_current) {
        m_current->setSelectionWidth(width() - 18);
        m_current->drawSelection(&p);
        m_current->draw(&p, 0.0, m_offset);
    }
}

void GModelView::drawPictureIfNeeded()
{
    if (m_redraw) {
        // Cleared before drawing, so that a redraw asked for meanwhile is not lost.
        m_redraw = false;
        drawPicture();
    }
}

void GModelView::changeEvent(QEvent *event)
{
    // The trouble text is translated when it is drawn, so the kept picture still has the former
    // language.
    if (event->type() == QEvent::LanguageChange)
        refresh();
    QWidget::changeEvent(event);
}

void GModelView::paintEvent(QPaintEvent *)
{
    // Exposing the window just copies the kept picture; the tiles are drawn again after a change
    // has set the flag.
    drawPictureIfNeeded();
    QPainter p(this);
    p.drawPixmap(0, 0, m_picture);
}

void GModelView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Qt sends a paint event after a resize, so the flag is enough and update() is not called.
    m_redraw = true;
    updateContentSize();
    placeScrollBar();
    updateScrollBar();
}

// --- mouse and menu ----------------------------------------------------------------------

void GModelView::mousePressEvent(QMouseEvent *event)
{
    const QPointF point = event->position();
    GModelViewItem *item = itemAt(point.x(), point.y());
    // A press beside the tiles makes none current, and the right button then offers the import
    // instead of a tile's menu.
    if (item != m_current)
        setCurrentItem(item);
    if (event->button() == Qt::RightButton) {
        QMenu menu(this);
        buildPopupMenu(&menu);
        if (QAction *chosen = menu.exec(event->globalPosition().toPoint()))
            doMenu(chosen->data().toInt());
        event->accept();
        return;
    }
    GProObject *hub = propertyHub();
    // A tile can be current while the hub shows something else, such as an object of the project;
    // pressing it again brings its properties back.
    if (item && hub && hub->target() != item)
        bindProperties(item);
    // The drag begins at the press itself, with Ctrl held, and not after a distance moved.
    if (item && event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier))
        startDrag(item);
    event->accept();
}

void GModelView::buildPopupMenu(QMenu *menu)
{
    if (m_current)
        m_current->buildContextMenu(menu);
    else
        GMeta::addMenuEntry(menu, 1, QStringLiteral("./images/system/import.png"), tr("Import Model Library"));
}

void GModelView::doMenu(int id)
{
    // Entry 1 is the import, whether or not a tile is current; other ids go to the current tile.
    if (id == 1)
        importLibrary();
    else if (m_current)
        m_current->menuActivated(id);
}

void GModelView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPointF point = event->position();
    if (GModelViewItem *item = itemAt(point.x(), point.y()))
        item->openConfigDialog();
}

void GModelView::contextMenuEvent(QContextMenuEvent *event)
{
    // The right press has already shown the menu. Accepting the event keeps it from reaching the
    // parents, which could open a second one.
    event->accept();
}

// --- drag and drop -----------------------------------------------------------------------

QPixmap GModelView::dragPixmap(const QPixmap &picture)
{
    // The proportions are given up: a 40 by 40 picture becomes 16 by 96, while one within both
    // limits keeps its size.
    if (picture.width() > 16 || picture.height() > 96)
        return picture.scaled(16, 96, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return picture;
}

// The drag carries only the picture: the drop takes the model from the
// current tile, which the press has just made current.
void GModelView::startDrag(GModelViewItem *item)
{
    QPixmap picture = item->image;
    // A tile without a picture still needs one to drag, since dragEnterEvent accepts nothing but
    // image data.
    if (picture.isNull()) {
        picture = QPixmap(40, 40);
        picture.fill(QColor(236, 233, 216));
    }
    auto *data = new QMimeData;
    data->setImageData(picture.toImage());
    // The drag takes over the data, and Qt deletes the drag object after exec(), so neither is
    // deleted here.
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(dragPixmap(picture));
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

void GModelView::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasImage())
        event->acceptProposedAction();
}

void GModelView::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->proposedAction() == Qt::CopyAction)
        event->acceptProposedAction();
    else
        event->ignore();
}

void GModelView::dropEvent(QDropEvent *)
{
    // A drop on the library itself adds no model; the tiles are just laid out and drawn again.
    arrangeItems();
}
