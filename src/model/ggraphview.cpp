/*
 * Renders the diagram's items into an off-screen pixmap and copies it to the canvas on every
 * paint, adding the selection and drag marks on top. A press picks the current item, moves track a
 * drag, and the release asks the rack to carry out the move. Scrolling runs from bar value to
 * offset, window rectangle and redraw. Resizing runs from the window rectangle back to the bars,
 * and m_updatingBars keeps the two paths from feeding each other. Code that changes items or
 * offsets has to call redraw, since a plain canvas update shows the old pixmap again.
 */
#include "ggraphview.h"

#include "gdiagramservices.h"
#include "ggraph.h"
#include "gglobal.h"
#include "gmeta.h"
#include "gproobject.h"
#include "gcpudevice.h"
#include "grtudevice.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSizeGrip>
#include <QVBoxLayout>

namespace {

const QColor kCanvasColor(187, 198, 230);
// Bar positions count ten-thousandths of the diagram's visible rectangle. The factor 0.0001 in the
// two scroll responses is the inverse of this value, so they must change together.
constexpr int kBarRange = 10000;

// One guard per direction for every view: a scroll response that redraws and
// processes events must not start a second one.
bool horizontalResponseRunning = false;
bool verticalResponseRunning = false;

// Null while there is no global object, so callers test the result before they fill the hub.
GProObject *propertyHub()
{
    return gGlobal ? gGlobal->propertyHub : nullptr;
}

// Null counts as not draggable; moveCurrentCardTo relies on this when no item is current.
bool isDraggable(GMeta *item)
{
    return item && (item->typeId() == GMeta::CardType || item->typeId() == GMeta::ModemType);
}

} // namespace

// --- canvas ----------------------------------------------------------------

GViewCanvas::GViewCanvas(GGraphView *view, QWidget *parent)
    : QWidget(parent)
    , m_view(view)
{
    // The canvas promises to paint each of its pixels, so Qt does not erase it first.
    // canvasPaintEvent keeps the promise by copying a buffer of the canvas's full size.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::WheelFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAcceptDrops(true);
}

void GViewCanvas::mousePressEvent(QMouseEvent *event) { m_view->canvasMousePressEvent(event); }
void GViewCanvas::mouseReleaseEvent(QMouseEvent *event) { m_view->canvasMouseReleaseEvent(event); }
void GViewCanvas::mouseMoveEvent(QMouseEvent *event) { m_view->canvasMouseMoveEvent(event); }
void GViewCanvas::mouseDoubleClickEvent(QMouseEvent *event) { m_view->canvasMouseDoubleClickEvent(event); }
void GViewCanvas::wheelEvent(QWheelEvent *event) { m_view->canvasWheelEvent(event); }
void GViewCanvas::paintEvent(QPaintEvent *event) { m_view->canvasPaintEvent(event); }
void GViewCanvas::resizeEvent(QResizeEvent *event) { m_view->canvasResizeEvent(event); }

void GViewCanvas::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasImage())
        event->acceptProposedAction();
}

void GViewCanvas::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->proposedAction() == Qt::CopyAction)
        event->acceptProposedAction();
    else
        event->ignore();
}

void GViewCanvas::dragLeaveEvent(QDragLeaveEvent *)
{
    // Takes one cursor off the application's override stack; Qt ignores the call when the stack is
    // empty.
    QGuiApplication::restoreOverrideCursor();
}

void GViewCanvas::dropEvent(QDropEvent *event)
{
    m_view->dropComponent(event);
}

// --- view ------------------------------------------------------------------

GGraphView::GGraphView(QWidget *parent, const char *name, Qt::WindowFlags f)
    : QWidget(parent, f)
    , m_frame(new QFrame(this))
    , m_canvas(new GViewCanvas(this, m_frame))
    , m_hbar(new QScrollBar(Qt::Horizontal, m_frame))
    , m_vbar(new QScrollBar(Qt::Vertical, m_frame))
    , m_resizer(new QSizeGrip(m_frame))
{
    setObjectName(QLatin1String(name ? name : "GGraphView"));
    // The diagram is a picture of the hardware: it is never mirrored, also
    // not in a right-to-left language.
    setLayoutDirection(Qt::LeftToRight);
    m_resizer->setObjectName(QStringLiteral("resizer"));
    // Range and value are set before the signals are connected, so this setup cannot start a
    // scroll response.
    for (QScrollBar *bar : {m_hbar, m_vbar}) {
        bar->setRange(0, kBarRange);
        bar->setValue(0);
    }
    connect(m_hbar, &QScrollBar::valueChanged, this, [this](int v) {
        if (!m_updatingBars)
            doHorizontalScrollBarResponse(v);
    });
    connect(m_vbar, &QScrollBar::valueChanged, this, [this](int v) {
        if (!m_updatingBars)
            doVerticalScrollBarResponse(v);
    });
    setWindowIcon(QIcon(QStringLiteral("./images/system/anybus.png")));
    setWindowTitle(QStringLiteral("127.0.0.1"));
    resize(600, 450);
    setAcceptDrops(true);
    layoutChildren();
}

GGraphView::~GGraphView()
{
    // Ports and sockets belong to their CPU card; every other item of the
    // diagram, and every device deleted since the last save, to this window.
    if (graph) {
        // The list is copied and emptied first, so the graph holds no pointers to items that are
        // being destroyed. Ports are skipped because deleting their CPU card as well would free
        // them twice.
        const QList<GMeta *> items = graph->items;
        graph->items.clear();
        for (GMeta *item : items)
            if (item && item->typeId() != GMeta::PortType)
                delete item;
    }
    qDeleteAll(deletedItems);
    delete graph;
}

void GGraphView::setGraph(GGraph *newGraph)
{
    // Setting the same diagram again must stop here: going on would delete it and then keep using
    // the dead pointer.
    if (graph == newGraph)
        return;
    delete graph;
    graph = newGraph;
    // The current item belonged to the previous diagram, and a later paint would draw its
    // selection through this pointer.
    m_currentItem = nullptr;
    updateWindowRect();
    updateScrollBars();
    if (GProObject *hub = propertyHub()) {
        hub->clear();
        if (graph)
            graph->setupProperties(hub);
        Q_EMIT sigShowProperty(hub);
    }
}

// The type check is what makes the static_cast valid. An empty list, a null first entry or a first
// item of another type gives null, so callers must test for it.
GRtuDevice *GGraphView::rtu() const
{
    if (!graph || graph->items.isEmpty() || !graph->items.first()
        || graph->items.first()->typeId() != GMeta::RtuType)
        return nullptr;
    return static_cast<GRtuDevice *>(graph->items.first());
}

// Inverse of the drawing offset. With offX 100 and offY -200, canvas point (50, 30) becomes
// diagram point (150, 230).
QPointF GGraphView::toDiagram(const QPointF &canvasPoint) const
{
    return QPointF(canvasPoint.x() + offX, canvasPoint.y() - offY);
}

void GGraphView::closeEvent(QCloseEvent *event)
{
    // A refusal from the services keeps the window open; the event must be ignored explicitly, or
    // Qt would go on closing it.
    if (!GDiagramServices::instance()->closeView(this)) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void GGraphView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void GGraphView::layoutChildren()
{
    const QRect area = m_frameShown ? rect().adjusted(1, 1, -1, -1) : rect();
    // Frame style and geometry have to be set before contentsRect is read, because the inner area
    // depends on both.
    m_frame->setFrameStyle(m_frameShown ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    m_frame->setGeometry(area);
    const QRect inner = m_frame->contentsRect();
    if (!m_scrollBarsShown) {
        m_canvas->setGeometry(inner);
        return;
    }
    const int barW = m_vbar->sizeHint().width();
    const int barH = m_hbar->sizeHint().height();
    // QRect::right() is left + width - 1, hence the + 1. With inner.left() 1, width 598 and a bar
    // 16 wide, right() is 598, the bar covers 583 to 598 and the canvas 1 to 582, with no gap or
    // overlap.
    m_vbar->setGeometry(inner.right() - barW + 1, inner.top(), barW, inner.height() - barH);
    m_hbar->setGeometry(inner.left(), inner.bottom() - barH + 1, inner.width() - barW, barH);
    m_resizer->setGeometry(inner.right() - barW + 1, inner.bottom() - barH + 1, barW, barH);
    m_canvas->setGeometry(inner.left(), inner.top(), inner.width() - barW, inner.height() - barH);
}

// Must run after each change of an offset or of the canvas size, since updateScrollBars computes
// from this rectangle. The offsets are cut towards zero: 123.9 gives 123 and -123.9 gives -123.
void GGraphView::updateWindowRect()
{
    m_windowRect = QRect(int(offX), int(offY), m_canvas->width(), m_canvas->height());
}

void GGraphView::updateScrollBars()
{
    if (!graph || !m_scrollBarsShown)
        return;
    QRect visible = graph->visibleRect();
    // An empty diagram gets a nominal area. A canvas 400 wide then yields a page of the full
    // 10000, so the range is 0 to 0 and there is nothing to scroll.
    if (visible.isNull())
        visible = QRect(0, 0, 200, 200);
    // setRange and setValue can emit valueChanged; the flag stops those signals from writing
    // rounded values back into the offsets.
    m_updatingBars = true;
    // The page is the share of the diagram the canvas shows. For a diagram 2000 wide and a canvas
    // 600 wide it is 3000, leaving a range of 0 to 7000. At 7000 the offset is 1400 past the left
    // edge, so the canvas ends exactly at 2000. Multiplying before dividing keeps the integer
    // result from dropping to 0.
    const int hpage = qMin(kBarRange, m_windowRect.width() * kBarRange / qMax(1, visible.width()));
    m_hbar->setRange(0, kBarRange - hpage);
    m_hbar->setPageStep(hpage);
    m_hbar->setSingleStep(qMax(1, hpage / 10));
    m_hbar->setValue((m_windowRect.left() - visible.left()) * kBarRange / qMax(1, visible.width()));
    const int vpage = qMin(kBarRange, m_windowRect.height() * kBarRange / qMax(1, visible.height()));
    m_vbar->setRange(0, kBarRange - vpage);
    m_vbar->setPageStep(vpage);
    m_vbar->setSingleStep(qMax(1, vpage / 10));
    // The subtraction is reversed against the horizontal bar because offY falls as the view moves
    // down. With top 0, height 1000 and offY -250 the value is 2500.
    m_vbar->setValue((visible.top() - m_windowRect.top()) * kBarRange / qMax(1, visible.height()));
    m_updatingBars = false;
}

void GGraphView::doHorizontalScrollBarResponse(int value)
{
    if (!graph || !m_scrollBarsShown || horizontalResponseRunning)
        return;
    const QRect visible = graph->visibleRect();
    if (visible.isNull())
        return;
    horizontalResponseRunning = true;
    // The slot's default of -1 means "use the bar's present position".
    if (value < 0)
        value = m_hbar->value();
    offX = visible.width() * value * 0.0001 + visible.left();
    updateWindowRect();
    redraw();
    horizontalResponseRunning = false;
}

void GGraphView::doVerticalScrollBarResponse(int value)
{
    if (!graph || !m_scrollBarsShown || verticalResponseRunning)
        return;
    const QRect visible = graph->visibleRect();
    if (visible.isNull())
        return;
    verticalResponseRunning = true;
    if (value < 0)
        value = m_vbar->value();
    // Scrolling down makes the offset more negative: top 0, height 1000 and value 2500 give -250.
    offY = visible.top() - visible.height() * value * 0.0001;
    updateWindowRect();
    redraw();
    verticalResponseRunning = false;
}

void GGraphView::canvasResizeEvent(QResizeEvent *)
{
    updateWindowRect();
    updateScrollBars();
    // Only marks the buffer as stale; the next paint rebuilds it, so several resizes in a row cost
    // one drawing.
    m_needsRedraw = true;
}

void GGraphView::drawItems(QPainter *p)
{
    p->fillRect(QRect(QPoint(0, 0), m_buffer.size()), kCanvasColor);
    if (!graph)
        return;
    // List order is paint order: later items cover earlier ones, so a rack standing first lies
    // beneath its cards.
    for (GMeta *item : std::as_const(graph->items))
        if (item)
            item->draw(p, offX, offY);
}

void GGraphView::drawBuffer()
{
    m_needsRedraw = false;
    // At least one pixel each way, because a painter cannot open on an empty pixmap. The pixmap is
    // replaced only when the size changed, and drawItems fills it completely before any item is
    // drawn.
    const QSize size = m_canvas->size().expandedTo(QSize(1, 1));
    if (m_buffer.size() != size)
        m_buffer = QPixmap(size);
    QPainter p(&m_buffer);
    drawItems(&p);
}

void GGraphView::redraw()
{
    drawBuffer();
    m_canvas->update();
}

void GGraphView::canvasPaintEvent(QPaintEvent *)
{
    if (m_needsRedraw || m_buffer.size() != m_canvas->size())
        drawBuffer();
    QPainter p(m_canvas);
    p.drawPixmap(0, 0, m_buffer);
    // The selection outline and the frame of a dragged card are inverted over
    // the picture, so that they show on every colour.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setBrush(Qt::NoBrush);
    if (m_currentItem) {
        p.setPen(QPen(QColor(220, 220, 220), 0, Qt::DotLine));
        m_currentItem->drawSelection(&p);
    }
    if (m_dragging && m_currentItem) {
        // White inverts what lies below: over the canvas colour (187, 198, 230) the line becomes
        // (68, 57, 25).
        p.setPen(QPen(Qt::white, 0));
        // The shift joins the drag distance with the scroll offset. With offX 100 and a drag of 40
        // to the right it is -60, so a card at diagram x 300, drawn at 200, gets its frame at 240.
        m_currentItem->drawFrame(&p, m_dragLast.x() - m_dragStart.x() - offX,
                                 m_dragLast.y() - m_dragStart.y() + offY);
    }
}

void GGraphView::setCurrentItem(GMeta *item)
{
    GProObject *hub = propertyHub();
    // Selecting the same item again does nothing while the hub still shows it. If the hub has
    // moved to another target, the properties are filled again. A null item never stops here, so
    // setCurrentItem(nullptr) always redraws.
    if (item && item == m_currentItem && hub && hub->target() == item)
        return;
    m_currentItem = item;
    if (hub) {
        hub->clear();
        if (item)
            item->setupProperties(hub);
        else if (graph)
            graph->setupProperties(hub);
    }
    if (item)
        GDiagramServices::instance()->clearLibrarySelection();
    redraw();
    // The signal goes out even without a hub, so receivers can get a null pointer here.
    Q_EMIT sigShowProperty(hub);
}

void GGraphView::activateView()
{
    m_currentItem = nullptr;
    if (GProObject *hub = propertyHub()) {
        hub->clear();
        if (graph)
            graph->setupProperties(hub);
        Q_EMIT sigShowProperty(hub);
    }
    // The services object is shared by the views, so the window being activated puts its own
    // modified state in place of the previous one.
    GDiagramServices::instance()->setSaveEnabled(m_modified);
    redraw();
}

void GGraphView::canvasMousePressEvent(QMouseEvent *event)
{
    if (!graph)
        return;
    const QPointF point = event->position();
    // itemAt is asked in canvas coordinates, whereas the rack's slot functions are given diagram
    // coordinates from toDiagram.
    GMeta *item = graph->itemAt(point.x(), point.y());
    // Selection comes before the button is examined, because both the drag and the context menu
    // work on the current item.
    setCurrentItem(item);
    m_dragging = false;
    if (event->button() == Qt::LeftButton) {
        if (item && isDraggable(item)) {
            m_dragging = true;
            m_dragStart = m_dragLast = point;
        }
    } else if (event->button() == Qt::RightButton) {
        openContextMenu(event->globalPosition().toPoint());
    }
    event->accept();
}

// The cursor is only a hint: a free slot shows the four-way arrows, an occupied one the horizontal
// arrows, and a card outside the card area the forbidden sign. Whether the move happens is decided
// by moveItemTo on release.
void GGraphView::updateDragCursor(const QPointF &canvasPoint)
{
    GRtuDevice *rack = rtu();
    if (!rack)
        return;
    const QPointF d = toDiagram(canvasPoint);
    Qt::CursorShape shape = Qt::SizeAllCursor;
    if (rack->isInCardArea(d.x(), d.y())) {
        shape = rack->isCardSlotFree(d.x(), d.y()) ? Qt::SizeAllCursor : Qt::SizeHorCursor;
    } else {
        GMeta *under = graph->itemAt(canvasPoint.x(), canvasPoint.y());
        if (under && under->typeId() == GMeta::CardType)
            shape = Qt::ForbiddenCursor;
    }
    m_canvas->setCursor(shape);
}

void GGraphView::canvasMouseMoveEvent(QMouseEvent *event)
{
    if (!graph || !m_dragging)
        return;
    m_dragLast = event->position();
    // A repaint is enough during a drag: the frame is not part of the buffer, so the items need no
    // new drawing.
    m_canvas->update();
    updateDragCursor(m_dragLast);
}

void GGraphView::canvasMouseReleaseEvent(QMouseEvent *event)
{
    m_canvas->unsetCursor();
    if (graph && event->button() == Qt::LeftButton && m_dragging) {
        // Cleared before the move, so the redraw that follows no longer paints the drag frame.
        m_dragging = false;
        const QPointF point = event->position();
        // Points are compared as whole pixels, so a plain click moves nothing: (100.2, 50.4) and
        // (100.4, 50.1) both round to (100, 50). Holding Ctrl at release drops the move.
        if (point.toPoint() != m_dragStart.toPoint() && !(event->modifiers() & Qt::ControlModifier))
            moveCurrentCardTo(point);
        m_canvas->update();
    }
    event->accept();
}

void GGraphView::moveCurrentCardTo(const QPointF &canvasPoint)
{
    GRtuDevice *rack = rtu();
    if (rack && isDraggable(m_currentItem)) {
        const QPointF d = toDiagram(canvasPoint);
        // Only a move the rack carried out changes the project.
        if (rack->moveItemTo(m_currentItem, d.x(), d.y(), m_currentItem->typeId())) {
            m_modified = true;
            GDiagramServices::instance()->setSaveEnabled(true);
        }
    }
    redraw();
}

void GGraphView::canvasMouseDoubleClickEvent(QMouseEvent *event)
{
    if (!graph)
        return;
    if (GMeta *item = graph->itemAt(event->position().x(), event->position().y()))
        item->openConfigDialog();
}

void GGraphView::canvasWheelEvent(QWheelEvent *event)
{
    const bool horizontal = event->angleDelta().x() != 0 && event->angleDelta().y() == 0;
    // Only the sign of the delta counts: each event moves the bar one single step, and a positive
    // delta goes towards the start. The vertical bar takes the event unless the movement is purely
    // horizontal.
    const int delta = horizontal ? event->angleDelta().x() : event->angleDelta().y();
    QScrollBar *bar = horizontal ? m_hbar : m_vbar;
    // A page of the full range means the whole diagram fits, so there is nowhere to scroll.
    if (delta == 0 || bar->pageStep() >= kBarRange)
        return;
    // The changed bar value emits valueChanged, which runs the scroll response and the redraw.
    bar->triggerAction(delta > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
    event->accept();
}

void GGraphView::openContextMenu(const QPoint &globalPos)
{
    if (!m_currentItem)
        return;
    QMenu menu;
    m_currentItem->buildContextMenu(&menu);
    if (menu.actions().isEmpty())
        return;
    // exec blocks until the menu closes and returns null when it is dismissed. Each action carries
    // its menu id in its data; doMenu tests the current item again, as events were processed
    // meanwhile.
    if (QAction *chosen = menu.exec(globalPos))
        doMenu(chosen->data().toInt());
}

void GGraphView::doMenu(int id)
{
    if (m_currentItem)
        m_currentItem->menuActivated(id);
}

void GGraphView::deleteCurrentItem()
{
    GMeta *item = m_currentItem;
    if (!graph || !item)
        return;
    GRtuDevice *rack = rtu();
    if (item->typeId() == GMeta::RtuType) {
        graph->items.removeAll(item);
    } else {
        // The rack has its own hold on the item, so leaving the diagram's list is not enough.
        if (rack)
            rack->detach(item);
        graph->items.removeAll(item);
        if (item->typeId() == GMeta::CpuType) {
            // A CPU card's ports are entries of their own in the diagram's list and would still be
            // drawn and hit by clicks after their card is gone.
            const QList<GMeta *> ports = static_cast<GCpuDevice *>(item)->portItems();
            for (GMeta *port : ports)
                graph->items.removeAll(port);
        }
    }
    m_modified = true;
    GDiagramServices::instance()->setSaveEnabled(true);
    // Comes last, so that the redraw it makes works on the shortened list and the diagram's own
    // properties replace those of the removed item.
    setCurrentItem(nullptr);
}
