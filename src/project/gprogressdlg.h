#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>

#include <memory>

#include "csprojectrows.h"
#include "ggraphview.h"

class QFrame;
class QGridLayout;
class QLabel;
class QProgressBar;

// The project loader and saver: a small frameless box with a progress bar and
// one message line. In load mode it builds the open project's window with its
// rack and devices; in the save modes it writes the given window back to the
// database. The job runs once, from a 10 ms timer started by the constructor,
// and ends the dialog as accepted; the dialog cannot be closed otherwise.
class GProgressDlg : public QDialog
{
    Q_OBJECT

public:
    enum Mode {
        Load = 0,
        Save = 1,             // the window's devices only (closing the program)
        SaveNewVersion = 2,   // the "Save" command: the project's version is raised with a save that goes through
    };

    explicit GProgressDlg(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                          Qt::WindowFlags fl = {});

    void setMode(int mode, GGraphView *view);
    // Runs the job at once instead of from the timer; the dialog ends as the
    // job decides. For callers that need no event loop (the benchmark).
    void runJob();
    // The window loaded or saved (in load mode, once the job has run).
    GGraphView *view() const { return m_view; }

    QFrame *frame3;
    QProgressBar *progressBar1;
    QLabel *textLabel_msg;

public Q_SLOTS:
    virtual void languageChange();
    void slotCurPort(int n);

protected:
    void timerEvent(QTimerEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct DeviceRow
    {
        int id;
        QString category;
        QString connection;
    };
    // What the load reads before it builds the window.
    struct ProjectRows
    {
        int count = 0;
        int rackId = 0;
        QList<DeviceRow> devices;
        std::unique_ptr<CsProjectRows> records;
    };

    void loadData();
    void saveData();
    bool readRows(int projectId, ProjectRows &rows, QString *reason);
    void loadDevices(int projectId, ProjectRows &rows);
    // Shows the last progress value that the bounded repaint held back.
    void flushProgress();

    QGridLayout *GProgressDlgLayout;
    QGridLayout *frame3Layout;
    int m_timerId = 0;
    int m_mode = Load;
    QElapsedTimer m_paintClock;
    int m_pendingProgress = -1;
    QPointer<GGraphView> m_view;
};
