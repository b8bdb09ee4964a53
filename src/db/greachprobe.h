#pragma once

#include <QObject>

#include <memory>

class QSqlDatabase;
class QThread;
class QTimer;

// Whether the database answers, found out off the thread that asks, so that
// a window that waits for a server to come back goes on painting while the
// server is silent. Each try makes a connection of its own (in a thread of
// its own: a connection belongs to the thread that made it) with the
// settings of the program's connection, runs one statement on it and lets
// it go: a server that takes connections but whose backends hang, and a
// postmaster that is itself stopped while the kernel still accepts TCP, both
// count as silent. The connection time-out bounds the connecting; a
// statement that gets no answer for GDBManager::kAnswerTimeout has its socket
// shut down, so that no try outlives a hung server.
class GReachProbe : public QObject
{
    Q_OBJECT

public:
    explicit GReachProbe(QObject *parent = nullptr);
    // Ends a try under way: its statement's wait is cut short, its
    // connecting is bounded by the connection time-out.
    ~GReachProbe() override;

    // Starts a try with the settings of db (its driver, name, host, port,
    // user, password and connect options). False, and nothing started, while
    // a try is under way or for an invalid db.
    bool start(const QSqlDatabase &db);
    bool busy() const;
    // Whether the last try that did not get its answer met a server that
    // says nothing (its connecting or its statement ran out of time: a hung
    // server, a link that lets nothing back), rather than one that refused
    // or could not be found.
    bool lastTrySilent() const { return m_lastSilent; }

Q_SIGNALS:
    // The try ended: answered when the statement came back with its row.
    void finished(bool answered);

private:
    struct Try;
    void ended();

    std::shared_ptr<Try> m_try;
    QThread *m_thread = nullptr;
    QTimer *m_guard;   // cuts a statement that waits too long
    bool m_lastSilent = false;
};
