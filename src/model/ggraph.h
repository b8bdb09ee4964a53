#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <QVariant>

class GGraphView;
class GMeta;
class GProObject;

// The model of one open project's rack diagram: the ordered list of its items,
// the size of the drawing area and the hit test. The rack is always the first
// item; the devices follow in the order they were loaded or dropped (a CPU card
// appends its ports and sockets). Drawing follows the list, hit testing goes
// the other way, so later items win. The list does not own its items: the view
// that shows the diagram releases them.
class GGraph : public QObject
{
    Q_OBJECT

public:
    GGraph();
    ~GGraph() override;

    // Drawing area 2500 by 900, all of it visible.
    void resetSize();
    void setGraphView(GGraphView *view);
    GGraphView *graphView() const { return m_view; }

    QRect rect() const { return QRect(0, 0, m_width, m_height); }
    QRect visibleRect() const { return m_visibleRect; }

    // The item under a canvas point, the last one in the list first.
    GMeta *itemAt(double x, double y) const;

    // The diagram's own properties are shown, never written: every key reads
    // as an invalid value and every write is refused.
    QVariant getProperty(const QString &key) const { return QVariant(); }
    bool setProperty(const QString &key, const QVariant &value) { return false; }
    void setupProperties(GProObject *obj);

    QList<GMeta *> items;

Q_SIGNALS:
    void sigCurPort(int port);

private:
    GGraphView *m_view = nullptr;
    int m_width = 2048;
    int m_height = 4096;
    QRect m_visibleRect;
};
