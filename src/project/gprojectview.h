#pragma once

#include <QFrame>
#include <QList>
#include <QPixmap>
#include <QWidget>

class GProjectViewItem;
class QMenu;
class QScrollBar;

// The framed panel that hosts the project tiles view and its scroll bar.
class GProjectScrollView : public QFrame
{
public:
    explicit GProjectScrollView(QWidget *parent = nullptr);

    void setWidget(QWidget *w);

    QWidget *hostedWidget = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
};

// The projects of one group as tiles, two to a row, drawn into an off-screen
// picture and scrolled with the view's own vertical scroll bar. The context
// menu creates a project, cuts, copies and pastes projects between groups (the
// project clipboard is the application object's, so it outlives the dialog)
// and offers the selected tile's own entries.
class GProjectView : public QWidget
{
    Q_OBJECT

public:
    // Context-menu entry ids.
    enum MenuId {
        NewOstraleId = 1,
        NewKolbrinId = 10,
        CutId = 20,
        CopyId = 30,
        PasteId = 40,
        NewOstraleSelectedId = 1000,
    };

    explicit GProjectView(GProjectScrollView *host);
    ~GProjectView() override;

    void loadGroup(int groupId);
    void addProjectTile(int projectId);
    void removeTile(GProjectViewItem *tile);
    void refresh();

    // Fills the context menu for the current selection (what the right button
    // shows at the cursor).
    void buildContextMenu(QMenu *menu);
    GProjectViewItem *tileAt(double x, double y) const;
    QScrollBar *verticalScrollBar() const { return scrollBar; }

    void newProject();
    void cutProject();
    void copyProject();
    void pasteProject();

    int groupId = 0;
    double scrollOffset = 0.0;
    QScrollBar *scrollBar = nullptr;
    QPixmap buffer;
    int contentWidth = 0;
    int contentHeight = 0;
    bool needsRedraw = true;
    QList<GProjectViewItem *> tiles;
    GProjectViewItem *selectedTile = nullptr;

Q_SIGNALS:
    void sigDoubleClickEvent();
    void sigSelected(bool selected);

public Q_SLOTS:
    void doVerticalScrollBarResponse(int value = -1);
    void doMenu(int id);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *) override {}
    void mouseReleaseEvent(QMouseEvent *) override {}
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void createScrollBar();
    void computeContentSize();
    void placeScrollBar();
    void updateScrollBar();
    void arrangeTiles();
    void refitScrollBar();
    void relayoutTiles();
    void renderBuffer();
    void showContextMenu();
    void clearTiles();
    GProjectViewItem *makeTile(int projectId, const QString &name, const QString &version,
                               const QString &buildDate, const QString &imageName);
    void appendSelectedTile(GProjectViewItem *tile);
    void tellPasteRefused(const QString &reason);

    GProjectScrollView *m_host;
};
