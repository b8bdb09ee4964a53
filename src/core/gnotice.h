#pragma once

#include <QString>

#include <functional>

// What code below the main window has to tell the user. The start-up installs
// the handler that shows it; without one it goes to the debug output. Code
// below the main window reports here instead of opening a message box itself,
// so that the libraries without widgets stay without them.
enum class NoticeKind {
    // A problem of the installation, each once a run: a log that cannot be
    // written, a definition file that is missing or damaged.
    InstallationProblem,
    // A step that failed (the database connection, the start-up update of the
    // component library), each time it fails; the handler returns when the
    // user has seen it.
    Error,
    // A failed step that the program cannot go on without (the database
    // connection), told as an error, with the error icon.
    Critical,
};

// details, when not empty, is the long part of the text that a box keeps
// out of sight until asked for (every damaged line of a file).
using NoticeHandler = std::function<void(NoticeKind kind, const QString &text, const QString &details)>;

// Installs the handler; what was told before is forgotten, so each problem of
// the installation is told again once.
void setNoticeHandler(NoticeHandler handler);

// Tells the text (and its details) unless a notice of the same key was told
// already this run. Returns whether it was told now.
bool noticeInstallationProblem(const QString &key, const QString &text, const QString &details = QString());

// Tells the text of a failed step (and its details, such as the database's
// own words).
void noticeError(const QString &text, const QString &details = QString());
void noticeCritical(const QString &text, const QString &details = QString());

// A step that something outside the program keeps from going on for now
// (another program holding the database locked): the handler shows the
// text (and its details) as an error and answers whether the user wants it
// tried again (true) or given up (false). Without a handler it is given up.
using RetryHandler = std::function<bool(const QString &text, const QString &details)>;
void setRetryHandler(RetryHandler handler);
bool noticeRetry(const QString &text, const QString &details = QString());
