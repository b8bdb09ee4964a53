#pragma once

#include <QMainWindow>

class QMdiArea;

// The main window: the workspace of project windows with the docks around it.
class GMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit GMainWindow(QWidget *parent = nullptr);
    ~GMainWindow() override;

    QMdiArea *workspace() const { return m_workspace; }

public Q_SLOTS:
    void dealProjectAction();
    virtual void languageChange();

protected:
    void changeEvent(QEvent *event) override;

private:
    QMdiArea *m_workspace = nullptr;
};

extern GMainWindow *gMainWindow;
