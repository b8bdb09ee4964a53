/*
 * Fills the widget with one read-only text pane and keeps a running flag, with a line added to the
 * pane when the flag is set or cleared.
 */
#include "grealtimewindow.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

GRealTimeWindow::GRealTimeWindow(QWidget *parent, const char *name)
    : QWidget(parent)
    , messagePane(new QPlainTextEdit(this))
{
    setObjectName(QLatin1String(name ? name : "GRealTimeWindow"));
    messagePane->setReadOnly(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(messagePane);
}

void GRealTimeWindow::startEngine()
{
    m_running = true;
    messagePane->appendPlainText(QStringLiteral("Real Time Window Opened."));
}

void GRealTimeWindow::stopEngine()
{
    // Without a start before it, a stop writes nothing.
    if (!m_running)
        return;
    m_running = false;
    messagePane->appendPlainText(QStringLiteral("Real Time Window Closed."));
}
