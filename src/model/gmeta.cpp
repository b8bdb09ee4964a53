/*
 * Stores the entry id as the action's data; the menu owns the returned action.
 */
#include "gmeta.h"

#include <QAction>
#include <QIcon>
#include <QMenu>

QAction *GMeta::addMenuEntry(QMenu *menu, int id, const QString &iconFile, const QString &text)
{
    QAction *action = menu->addAction(QIcon(iconFile), text);
    action->setData(id);
    return action;
}
