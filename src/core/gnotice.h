#pragma once

#include <QString>

#include <functional>

// Problems of the installation that the user must hear of, each once a run: a
// log that cannot be written, a definition file that is missing or damaged.
// The start-up installs the handler that shows them; without one they go to
// the debug output. Code below the main window reports here instead of
// opening a message box itself.
using InstallationNoticeHandler = std::function<void(const QString &text)>;

// Installs the handler; what was told before is forgotten, so each problem is
// told again once.
void setInstallationNoticeHandler(InstallationNoticeHandler handler);

// Tells the text unless a notice of the same key was told already this run.
// Returns whether it was told now.
bool noticeInstallationProblem(const QString &key, const QString &text);
