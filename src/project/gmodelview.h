#pragma once

#include "gmodelviewitem.h"

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QWidget>

#include <functional>

class GModelFrame;
class GProObject;
class GReachProbe;
class QMenu;
class QScrollBar;
class QTimer;

// The tiles of the component library: one column of model tiles of one
// manufacturer (or one device type of it), scrolled by a bar at the right
// edge, drawn through an off-screen picture. A press selects a tile and shows
// its properties, Ctrl and the left button drag it onto a project window, a
// double click opens its configuration dialog, the right button its menu
// (import of a library file, export of the tile's model).
//
// The current tile is the main window's current library model, which a drop
// on a project window creates its device from. Only one selection exists
// across the library and the active project window: a tile that becomes
// current clears the window's current item, and the window clears the
// current tile when it selects an item of its own.
//
// The view owns its tiles. A tile that leaves the view (reload, delete, the
// view's end) is destroyed; the property panel is emptied first when it shows
// that tile.
class GModelView : public QWidget
{
    Q_OBJECT

public:
    // The parent is the view frame of the library frame, which then hosts it.
    explicit GModelView(QWidget *parent = nullptr);
    ~GModelView() override;

    // Replaces the tiles by the models of the manufacturer, of that device
    // type only when elementId is not 0, in ascending device-type order.
    void loadModels(int manuId, int elementId = 0);
    // The same for the device type, of the manufacturer that the database
    // gives it (0 when it gives none).
    void loadElementModels(int elementId);
    // Lays the tiles out again, recomputes the scroll range and repaints.
    void arrangeItems();
    // Makes the tile current and shows its properties.
    void selectItem(GModelViewItem *item);
    // Draws the tiles again.
    void refresh();
    // Asks, then deletes the current tile's model and the tile.
    void deleteCurrentItem();
    // A new model of the element with its defaults, shown as the current tile.
    void addModel(int manuId, int elementId);
    // "Import Model Library": asks for the file, then importLibraryFile.
    void importLibrary();
    // Imports the library file, tells the user the outcome and on success
    // shows the imported model selected. The import's result code.
    int importLibraryFile(const QString &fileName);
    // The tile under a point of the view (as last drawn: a pending redraw is
    // done first, so that the tiles know where they stand).
    GModelViewItem *itemAt(double x, double y);

    GModelViewItem *currentItem() const { return m_current; }
    // Makes the tile current (none: no tile) without touching the property
    // panel; a tile clears the selection of the active project window.
    void setCurrentItem(GModelViewItem *item);
    // The main window's names for the current tile.
    GModelViewItem *selectedItem() const { return m_current; }
    void setSelectedItem(GModelViewItem *item) { setCurrentItem(item); }
    // Makes the tile current and nothing else: neither the property panel
    // nor the project window's selection changes.
    void markCurrent(GModelViewItem *item)
    {
        m_current = item;
        refresh();
    }

    const QList<GModelViewItem *> &items() const { return m_items; }
    // The last load was given up because the database could not be reached,
    // did not answer, or another program held it locked (also midway: a part
    // of the list is never shown as the whole): the pane says which and
    // loads the same models again once the database answers. Whether it does
    // is tried off the window's thread (GReachProbe), first after
    // kRetryInterval, then after twice as long each time it stays silent, up
    // to kRetryIntervalMax, so that the window goes on painting however long
    // the database is away.
    bool databaseUnreachable() const { return m_trouble != Trouble::None; }
    // The pane's words while it waits for the database; empty when it does
    // not.
    QString troubleText() const;
    // Whether a read failed since failuresBefore (sqlFailureCount) because
    // the database could not be reached, did not answer or was locked by
    // another program: what was read then is not the whole.
    static bool givenUpSince(quint64 failuresBefore);
    // Work that read the library and was given up so (the frame's list of
    // manufacturers and device types): the pane shows no tile and says why,
    // and once the database answers, again runs in place of a load.
    void showGivenUp(std::function<void()> again);
    // Milliseconds before the tries to reach the database again.
    static constexpr int kRetryInterval = 2000;
    static constexpr int kRetryIntervalMax = 10000;
    // The CsModel id of each tile of the last load, in load order.
    QList<int> modelIds;

    double offset() const { return m_offset; }
    QSize contentSize() const { return m_contentSize; }
    QScrollBar *scrollBar() const { return m_scrollBar; }
    // Fills a popup menu: the current tile's entries, else the import entry.
    void buildPopupMenu(QMenu *menu);
    // The cursor picture of a drag: a picture wider than 16 or higher than 96
    // pixels is scaled to 16 by 96.
    static QPixmap dragPixmap(const QPixmap &picture);

public Q_SLOTS:
    void doVerticalScrollBarResponse(int value = -1);
    void doMenu(int id);

Q_SIGNALS:
    void sigShowProperty(GProObject *object);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // The tiles' texts follow the language: the picture is drawn again.
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    GModelFrame *frame() const;
    void initScrollBar();
    void placeScrollBar();
    void updateContentSize();
    void updateScrollBar();
    void drawPicture();
    void drawPictureIfNeeded();
    void bindProperties(GModelViewItem *item);
    // Takes the tile out of the view and destroys it.
    void releaseItem(GModelViewItem *item);
    void clearItems();
    void startDrag(GModelViewItem *item);
    void showImportResult(int result, int manuId, int modelId);
    // manuOfElement: the manufacturer is the one the database gives the
    // device type, read as part of the load.
    void load(int manuId, int elementId, bool manuOfElement);
    enum class Trouble { None, Unreachable, Silent, Locked };
    // What kept the latest read from the database.
    static Trouble troubleNow();
    // No tile, the notice, and a try again later.
    void giveUp();
    void scheduleRetry(bool again);
    void retryAnswered(bool answered);

    double m_offset = 0.0;
    QScrollBar *m_scrollBar = nullptr;
    QPixmap m_picture;
    QSize m_contentSize = QSize(-1, -1);
    bool m_redraw = true;
    bool m_responding = false;
    QList<GModelViewItem *> m_items;
    GModelViewItem *m_current = nullptr;
    Trouble m_trouble = Trouble::None;
    std::function<void()> m_again;   // runs in place of a load once the database answers
    int m_manuId = 0;       // what the last load asked for, to load again
    int m_elementId = 0;
    bool m_manuOfElement = false;
    QTimer *m_retry = nullptr;
    int m_retryDelay = kRetryInterval;
    GReachProbe *m_probe = nullptr;
};
