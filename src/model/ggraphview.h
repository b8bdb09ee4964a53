#pragma once

#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class GGraph;
class GGraphView;
class GMeta;
class GProObject;
class GRtuDevice;
class QDropEvent;
class QFrame;
class QScrollBar;
class QSizeGrip;

// The drawing child of a project window: hands every event to its view.
class GViewCanvas : public QWidget
{
    Q_OBJECT

public:
    GViewCanvas(GGraphView *view, QWidget *parent);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    GGraphView *m_view;
};

// The project window: shows one open project as a rack diagram, drawn through
// an off-screen buffer onto its canvas, scrolled with two scroll bars. The user
// selects an item, drags I/O and AC cards and modems between rack slots, opens
// an item's context menu or configuration dialog and deletes items. The window
// keeps the project's modified flag and the devices deleted since the last
// save. The selection outline and the frame of a dragged card are drawn over
// the buffer when the canvas is painted.
//
// Coordinates: with the scroll offsets offX (>= 0) and offY (<= 0) an item at
// diagram position (x, y) stands on the canvas at (x - offX, y + offY).
class GGraphView : public QWidget
{
    Q_OBJECT

public:
    explicit GGraphView(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags f = {});
    ~GGraphView() override;

    // Takes the diagram (owned from now on) and shows its own properties.
    void setGraph(GGraph *graph);
    // The diagram's rack: its first item when that is a rack, else null.
    GRtuDevice *rtu() const;

    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    GMeta *currentItem() const { return m_currentItem; }
    void setCurrentItem(GMeta *item);

    void refresh(const QString & = QString()) { redraw(); }
    // Draws the items into the buffer now and repaints the canvas.
    void redraw();
    void refreshItems() { redraw(); }
    // Takes the current item off the diagram and the rack (the object stays
    // alive: its menu has put it on the deleted list).
    void deleteCurrentItem();
    // Moves the current card or modem to the slot under the canvas point.
    void moveCurrentCardTo(const QPointF &canvasPoint);
    // No item current, the diagram's own properties shown, "Save" enabled as
    // the modified flag says.
    virtual void activateView();
    // Writes the diagram to the database; clears the modified flag when it
    // saved. False when it refused to save.
    virtual bool saveProject();
    // The check a save makes before it writes anything: the IEDs of the
    // rack each need an address of their own other than 0. False, the user
    // told and "Save" enabled again, when it refuses the save.
    bool checkIedAddresses();
    // A save that claimed the project's row itself, in the transaction that
    // also runs saveProject, says so here: the row is then not claimed twice.
    void setProjectRowClaimed(bool claimed) { m_projectRowClaimed = claimed; }
    // Tells the user that another copy saved the project as that version
    // since this copy read it, so nothing was saved.
    static void tellNewerVersion(QWidget *parent, const QString &version);
    // Tells the user that the database did not take the save, so nothing was
    // saved, and why; the edits stay in the window.
    static void tellSaveFailed(QWidget *parent);
    // The cause told when the project's rows are held by a session of this
    // program given up with its connection: the server has not ended it
    // yet, or refused to end it (refusal: the server's words).
    static QString givenUpSessionText(const QString &refusal);
    // After a save that went through: when the server left its COMMIT
    // unanswered until the connection was given up, and the save was then
    // found in the database, tells the user so. False when there was nothing
    // to tell.
    static bool tellSavedAfterSilence(QWidget *parent);
    // Asks whether to save over the older version that the database holds
    // (it lost the saves since the window's last one); true for "Yes".
    static bool askSaveOverOlder(QWidget *parent, const QString &storedVersion);
    // The next save writes every device afresh: the project's device and
    // point rows are replaced by the window's, whatever the database held.
    void setSaveOver(bool saveOver) { m_saveOver = saveOver; }
    // A model dropped from the component library.
    virtual void dropComponent(QDropEvent *event);

    GViewCanvas *canvas() const { return m_canvas; }
    QScrollBar *horizontalBar() const { return m_hbar; }
    QScrollBar *verticalBar() const { return m_vbar; }
    bool isDragging() const { return m_dragging; }
    // The canvas point as a diagram point.
    QPointF toDiagram(const QPointF &canvasPoint) const;

    GGraph *graph = nullptr;
    double offX = 0.0;
    double offY = 0.0;
    QList<GMeta *> deletedItems;
    QPointer<QWidget> realTimeWindow;

    // Canvas event handlers (canvas coordinates).
    virtual void canvasMousePressEvent(QMouseEvent *event);
    virtual void canvasMouseReleaseEvent(QMouseEvent *event);
    virtual void canvasMouseMoveEvent(QMouseEvent *event);
    virtual void canvasMouseDoubleClickEvent(QMouseEvent *event);
    virtual void canvasWheelEvent(QWheelEvent *event);
    virtual void canvasPaintEvent(QPaintEvent *event);
    virtual void canvasResizeEvent(QResizeEvent *event);

public Q_SLOTS:
    void doHorizontalScrollBarResponse(int value = -1);
    void doVerticalScrollBarResponse(int value = -1);
    void doMenu(int id);

Q_SIGNALS:
    void sigShowProperty(GProObject *object);
    void sigCurPort(int port);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void layoutChildren();
    void drawItems(QPainter *p);
    void drawBuffer();
    void updateWindowRect();
    void updateScrollBars();
    void openContextMenu(const QPoint &globalPos);
    void updateDragCursor(const QPointF &canvasPoint);

    QFrame *m_frame;
    bool m_frameShown = true;
    GViewCanvas *m_canvas;
    bool m_scrollBarsShown = true;
    QScrollBar *m_hbar;
    QScrollBar *m_vbar;
    QSizeGrip *m_resizer;
    QRect m_windowRect;
    QPixmap m_buffer;
    bool m_needsRedraw = true;
    GMeta *m_currentItem = nullptr;
    bool m_dragging = false;
    QPointF m_dragStart;
    QPointF m_dragLast;
    bool m_modified = false;
    bool m_projectRowClaimed = false;
    bool m_saveOver = false;
    bool m_updatingBars = false;
};
