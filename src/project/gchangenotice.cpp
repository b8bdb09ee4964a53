/*
 * Turns the outcome of a database change into one message box, or none when the change was made.
 * An unknown outcome gets a fixed text with the database's last failure; any other gets the
 * caller's text and, where there is one, the cause.
 */
#include "gchangenotice.h"

#include "gdbmanager.h"
#include "gmessagebox.h"
#include "gsqllog.h"
#include "gtextdirection.h"

#include <QCoreApplication>

namespace GChangeNotice {

void tell(QWidget *parent, const QString &caption, GGlobal::ChangeOutcome outcome, const QString &notMade,
          const QString &rowsHeld)
{
    if (outcome == GGlobal::ChangeOutcome::Done)
        return;
    QString text;
    if (outcome == GGlobal::ChangeOutcome::Unknown) {
        // The database's own words keep their order inside a Persian sentence.
        text = QCoreApplication::translate("GChangeNotice",
                                           "The connection to the database server was lost while the change was "
                                           "being committed; it is not known whether it was made.\n%1\n"
                                           "Look at the database again once the server can be reached, before "
                                           "making the change again.")
                       .arg(isolated(lastDatabaseFailure().simplified()));
    } else {
        // What kept the change from being made, unless the database itself
        // refused it.
        const QString cause = failureCauseText(rowsHeld);
        text = cause.isEmpty() ? notMade : notMade + QLatin1Char('\n') + cause;
    }
    // A caller's text may itself end in a line break: "Not saved.\n" joined to a cause would show
    // a blank line, so each pair of breaks becomes one.
    GMessageBox::inform(parent, caption, text.replace(QLatin1String("\n\n"), QLatin1String("\n")));
}

QString projectHeld()
{
    // The wait is taken from the lock timeout constant, so the message follows a change to it.
    return QCoreApplication::translate("GChangeNotice", "Another session of the database holds this project and did "
                                                        "not release it within %1 seconds.")
            .arg(GDBManager::kLockTimeout);
}

} // namespace GChangeNotice
