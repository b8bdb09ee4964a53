/*
 * Shows the library's manufacturers and their device types as one flat list. refresh reads the
 * complete list first and touches the combo and its two maps only after all reads succeeded, so
 * the index in the combo and the keys of the maps stay in step. The constructor fills it once;
 * later changes in the database show after another refresh.
 */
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

bool GManuComboBox::refresh()
{
    // Having no database counts as an empty list, not as a failed read.
    if (!gGlobal || !gGlobal->database) {
        clear();
        manuIds.clear();
        elementIds.clear();
        return true;
    }
    QList<Entry> manufacturers;
    QSqlQuery query(*gGlobal->database);
    if (!GDB_EXEC(query, QStringLiteral("select Id,Name,Description,\"User\",Tel,Mobile,Email,Address,ImagePath "
                                        "from CsManu order by id ASC")))
        return false;
    while (query.next())
        manufacturers.append({true, query.value(0).toInt(), query.value(1).toString()});
    query.finish();
    // Each manufacturer followed by its device types.
    QList<Entry> entries;
    for (const Entry &manufacturer : std::as_const(manufacturers)) {
        entries.append(manufacturer);
        if (!readElements(manufacturer.id, entries))
            return false;
    }
    clear();
    manuIds.clear();
    elementIds.clear();
    const QIcon manuIcon = GLibraryIcons::manufacturerEntry();
    const QIcon typeIcon = GLibraryIcons::deviceTypeEntry();
    // count() is taken before addItem, so it is the index the entry is about to get: manufacturer
    // 3 with types 7 and 9 gives manuIds {0: 3} and elementIds {1: 7, 2: 9}.
    for (const Entry &entry : std::as_const(entries)) {
        (entry.manufacturer ? manuIds : elementIds).insert(count(), entry.id);
        addItem(entry.manufacturer ? manuIcon : typeIcon, entry.name);
    }
    return true;
}

bool GManuComboBox::readElements(int manuId, QList<Entry> &entries)
{
    QSqlQuery query(*gGlobal->database);
    if (!GDB_EXEC(query, QStringLiteral("select id,name from CsElement where manuid = ") + QString::number(manuId)))
        return false;
    while (query.next())
        entries.append({false, query.value(0).toInt(), query.value(1).toString()});
    return true;
}
