#pragma once

#include "gglobal.h"

class QString;
class QWidget;

// Tells the user of a write to the database that was not made or whose
// outcome is not known (GGlobal::commitChange): notMade says what was not
// done, followed by what kept it from being made when that was not the
// database's refusal (the connection lost, the server silent, rows held by
// another session: rowsHeld, when given, names those rows); a change whose
// COMMIT was sent and whose answer was lost with the connection gets the one
// message that says it is not known.
namespace GChangeNotice {

void tell(QWidget *parent, const QString &caption, GGlobal::ChangeOutcome outcome, const QString &notMade,
          const QString &rowsHeld = QString());
// The rows of the project were held by another session.
QString projectHeld();

} // namespace GChangeNotice
