#pragma once

#include "gmeta.h"

#include <QWidget>

class GProObject;

// A tile of the component library: one model of one element.
class GModelViewItem : public GMeta
{
    Q_OBJECT

public:
    bool hitTest(double, double, double) override { return false; }
    void draw(QPainter *, double, double) override {}
    void drawFrame(QPainter *, double, double) override {}
    void drawSelection(QPainter *) override {}
    int typeId() override { return ModelTileType; }
    GMeta *clone() override { return new GModelViewItem; }

public Q_SLOTS:
    void move(double, double) override {}
};

// The tile view of the component library.
class GModelView : public QWidget
{
    Q_OBJECT

public:
    explicit GModelView(QWidget *parent = nullptr);

    GModelViewItem *selectedItem() const { return m_selected; }
    void setSelectedItem(GModelViewItem *item) { m_selected = item; }
    void refresh();

Q_SIGNALS:
    void sigShowProperty(GProObject *object);

private:
    GModelViewItem *m_selected = nullptr;
};
