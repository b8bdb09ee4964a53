/*
 * Keeps one diagram's items and size, finds the item under a point and points the property panel
 * at the diagram.
 */
#include "ggraph.h"

#include "gmeta.h"
#include "gproobject.h"

GGraph::GGraph() = default;

GGraph::~GGraph()
{
    items.clear();
}

void GGraph::resetSize()
{
    m_width = 2500;
    m_height = 900;
    m_visibleRect = QRect(0, 0, m_width, m_height);
}

void GGraph::setGraphView(GGraphView *view)
{
    m_view = view;
}

GMeta *GGraph::itemAt(double x, double y) const
{
    // Null entries are skipped. Each item decides what the tolerance of 3.0 means; GDevice ignores
    // it.
    for (int i = items.size() - 1; i >= 0; --i) {
        GMeta *item = items.at(i);
        if (item && item->hitTest(x, y, 3.0))
            return item;
    }
    return nullptr;
}

void GGraph::setupProperties(GProObject *obj)
{
    obj->setTarget(this);
    obj->setMode(GProObject::DiagramMode);
    obj->parseDefineFile(QStringLiteral("csGraph"), QString());
}
