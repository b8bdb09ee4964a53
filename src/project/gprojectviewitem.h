#pragma once

#include "gmeta.h"
#include "gprolineedit.h"

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QRect>

class GProjectView;

// One project's tile in the project manager: a 40-pixel picture box with the
// project's picture and three text lines beside it (name, version, build
// date). Its context-menu entries delete the project, rename it in place and
// edit its properties.
class GProjectViewItem : public GMeta
{
    Q_OBJECT

public:
    GProjectViewItem(GProjectView *view, int projectId, const QString &name, const QString &version,
                     const QString &buildDate, const QString &imageName);
    // An empty tile: no texts, picture, editor or view (what clone makes).
    GProjectViewItem();
    ~GProjectViewItem() override;

    bool hitTest(double x, double y, double tolerance) override;
    void draw(QPainter *p, double dx, double dy) override;
    void drawFrame(QPainter *, double, double) override {}
    QString tipText() override { return tr("This is the device"); }
    QString tipTitle() override { return tr("This is the device"); }
    void drawSelection(QPainter *p) override;
    void buildContextMenu(QMenu *menu) override;
    void menuActivated(int id) override;
    QVariant getProperty(const QString &) override { return QVariant(); }
    bool setProperty(const QString &, const QVariant &) override { return true; }
    int typeId() override { return ProjectTileType; }
    GMeta *clone() override { return new GProjectViewItem; }

    void setSelectionWidth(int width) { selectionWidth = width; }
    void deleteProject();
    void renameInPlace();
    void showProperties();

    QPointer<GProLineEdit> renameEditor;   // a child of the view
    QColor nameColor = QColor(0, 0, 255);
    int projectId = 0;
    QPixmap picture;
    int selectionWidth = 0;
    QString name;
    QString version;
    QString buildDate;
    QRect drawnRect;
    double x = 10.0;
    double y = 5.0;
    double width = 120.0;
    double height = 40.0;
    QString imageName;

public Q_SLOTS:
    void move(double dx, double dy) override;
    void dealReName(const QString &text);

private:
    bool isOpenProject() const;

    QPointer<GProjectView> m_view;
};
