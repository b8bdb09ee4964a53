#include "gmanucombobox.h"

#include "gdbutil.h"
#include "glibraryicons.h"
#include "gglobal.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

GManuComboBox::GManuComboBox(QWidget *parent, const char *name)
    : QComboBox(parent)
{
    setObjectName(QLatin1String(name ? name : "GManuComboBox"));
    setEditable(false);
    refresh();
}

// A failed statement adds nothing, silently.
void GManuComboBox::refresh()
{
    clear();
    manuIds.clear();
    elementIds.clear();
    if (!gGlobal || !gGlobal->database)
        return;
    QSqlQuery query(*gGlobal->database);
    if (!GDB_EXEC(query, QStringLiteral("select Id,Name,Description,\"User\",Tel,Mobile,Email,Address,ImagePath "
                                        "from CsManu order by id ASC")))
        return;
    const QIcon manuIcon = GLibraryIcons::manufacturerEntry();
    while (query.next()) {
        const int id = query.value(0).toInt();
        manuIds.insert(count(), id);
        addItem(manuIcon, query.value(1).toString());
        addElements(id);
    }
}

void GManuComboBox::addElements(int manuId)
{
    QSqlQuery query(*gGlobal->database);
    if (!GDB_EXEC(query, QStringLiteral("select id,name from CsElement where manuid = ") + QString::number(manuId)))
        return;
    const QIcon typeIcon = GLibraryIcons::deviceTypeEntry();
    while (query.next()) {
        elementIds.insert(count(), query.value(0).toInt());
        addItem(typeIcon, query.value(1).toString());
    }
}
