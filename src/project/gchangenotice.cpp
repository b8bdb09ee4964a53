#include "gchangenotice.h"

#include "gmessagebox.h"
#include "gsqllog.h"
#include "gtextdirection.h"

#include <QCoreApplication>
#include <QSqlDatabase>

namespace GChangeNotice {

void tell(QWidget *parent, const QString &caption, GGlobal::ChangeOutcome outcome, const QString &notMade)
{
    if (outcome == GGlobal::ChangeOutcome::Done)
        return;
    // The database's own words keep their order inside a Persian sentence.
    const QString why = isolated(lastDatabaseFailure().simplified());
    QString text;
    if (outcome == GGlobal::ChangeOutcome::Unknown) {
        text = QCoreApplication::translate("GChangeNotice",
                                           "The connection to the database server was lost while the change was "
                                           "being committed; it is not known whether it was made.\n%1\n"
                                           "Look at the database again once the server can be reached, before "
                                           "making the change again.")
                       .arg(why);
    } else if (gGlobal && gGlobal->database && !gGlobal->database->isOpen()) {
        // Without the driver's words the sentence ends without brackets.
        text = notMade + QLatin1Char('\n')
               + (why.isEmpty() ? QCoreApplication::translate("GChangeNotice", "The connection to the database "
                                                                               "server is lost and could not be "
                                                                               "made again.")
                                : QCoreApplication::translate("GChangeNotice", "The connection to the database "
                                                                               "server is lost and could not be "
                                                                               "made again (%1).")
                                          .arg(why));
    } else {
        text = notMade;
    }
    GMessageBox::inform(parent, caption, text.replace(QLatin1String("\n\n"), QLatin1String("\n")));
}

} // namespace GChangeNotice
