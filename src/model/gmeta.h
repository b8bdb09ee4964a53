#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QVariant>

class GProObject;
class QAction;
class QMenu;
class QPainter;

// Base of everything that is drawn as an item and selected with the mouse: the
// rack and every device of the rack diagram, the tiles of the component library
// and of the project manager. The views and the other subsystems hit-test,
// draw, open context menus, read and write properties and ask for the kind of
// an item only through these operations.
//
// Every item has a position in diagram coordinates. A view scrolled by
// (offX >= 0, offY <= 0) draws the item at (x - offX, y + offY) and keeps the
// screen rectangle of its last drawing; hit tests take canvas coordinates.
class GMeta : public QObject
{
    Q_OBJECT

public:
    // The value typeId answers (2 and 3 are not used; ports and sockets share 1).
    enum TypeId {
        PortType = 1,
        ProjectTileType = 4,
        ModelTileType = 5,
        CardType = 6,
        RtuType = 7,
        CpuType = 8,
        IedType = 9,
        PowerSupplyType = 10,
        PowerMeterType = 11,
        ChargerType = 12,
        ModemType = 13,
    };

    GMeta() = default;
    ~GMeta() override = default;

    virtual bool hitTest(double x, double y, double tolerance) = 0;
    virtual void draw(QPainter *p, double offX, double offY) = 0;
    virtual void drawHighlight(QPainter *p) {}
    // The item's outline displaced by (dx, dy) in screen terms, while dragged.
    virtual void drawFrame(QPainter *p, double dx, double dy) = 0;
    virtual QString tipText() { return QString(); }
    virtual QString tipTitle() { return QString(); }
    // The selection outline, in the painter's current pen.
    virtual void drawSelection(QPainter *p) = 0;
    // Adds the item's context-menu entries; each action's data is its entry id.
    virtual void buildContextMenu(QMenu *menu) {}
    virtual void menuActivated(int id) {}
    // Binds the property object to the item: target, mode, definition section.
    virtual void setupProperties(GProObject *obj) {}
    // The value of a property key; invalid for a key the item does not have.
    virtual QVariant getProperty(const QString &key) { return QVariant(); }
    // True only when the value changed and was stored.
    virtual bool setProperty(const QString &key, const QVariant &value) { return false; }
    virtual int typeId() = 0;
    virtual GMeta *clone() = 0;
    virtual void openConfigDialog() {}

    // The base rectangle, read only by moveTo.
    QRect rect() const { return m_rect; }

    // Adds a menu entry whose action carries the id; the icon is a picture file.
    static QAction *addMenuEntry(QMenu *menu, int id, const QString &iconFile, const QString &text);

public Q_SLOTS:
    // Adds dx and dy to the item's position.
    virtual void move(double dx, double dy) = 0;
    // Moves the item so that the base rectangle's top-left corner comes to (x, y).
    void moveTo(double x, double y) { move(x - m_rect.left(), y - m_rect.top()); }
    void show() { Q_EMIT visibleChanged(true); }
    void hide() { Q_EMIT visibleChanged(false); }

Q_SIGNALS:
    void visibleChanged(bool visible);

private:
    QRect m_rect;
};
