// The manufacturer record.
#include "csmanurecord.h"

#include "gdbutil.h"
#include "gglobal.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

const QString kTable = QStringLiteral("CsManu");
const QStringList kColumns = QStringLiteral("Id,Name,Description,User,Tel,Mobile,Email,Address,ImagePath")
                                     .split(QLatin1Char(','));

QVariant textValue(const QString &text)
{
    return text.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(text);
}

} // namespace

CsManuRecord::CsManuRecord()
    : Id(0), Name(tr("Unnamed")), ImagePath(QStringLiteral("system/substation.png"))
{
}

bool CsManuRecord::load(int id, QSqlQuery &query)
{
    if (!GDB_EXEC_ID(query, GDb::selectStatement(kTable, kColumns), id))
        return false;
    while (query.next()) {
        Id = query.value(0).toInt();
        Name = query.value(1).toString();
        Description = query.value(2).toString();
        User = query.value(3).toString();
        Tel = query.value(4).toString();
        Mobile = query.value(5).toString();
        Email = query.value(6).toString();
        Address = query.value(7).toString();
        ImagePath = query.value(8).toString();
    }
    return true;
}

int CsManuRecord::insert(QSqlQuery &query)
{
    const int id = GDB_NEXT_ID(query, kTable);
    if (id < 0)
        return 0;
    Id = id;
    query.prepare(GDb::insertStatement(kTable, kColumns));
    query.bindValue(QStringLiteral(":Id"), Id);
    query.bindValue(QStringLiteral(":Name"), textValue(Name));
    query.bindValue(QStringLiteral(":Description"), textValue(Description));
    query.bindValue(QStringLiteral(":User"), textValue(User));
    query.bindValue(QStringLiteral(":Tel"), textValue(Tel));
    query.bindValue(QStringLiteral(":Mobile"), textValue(Mobile));
    query.bindValue(QStringLiteral(":Email"), textValue(Email));
    query.bindValue(QStringLiteral(":Address"), textValue(Address));
    query.bindValue(QStringLiteral(":ImagePath"), textValue(ImagePath));
    if (!GDB_EXEC_PREPARED(query))
        return 0;
    return Id;
}

bool CsManuRecord::update(QSqlQuery &query)
{
    query.prepare(GDb::updateStatement(kTable, kColumns.mid(1)));
    query.bindValue(QStringLiteral(":Id"), Id);
    query.bindValue(QStringLiteral(":Name"), textValue(Name));
    query.bindValue(QStringLiteral(":Description"), textValue(Description));
    query.bindValue(QStringLiteral(":User"), textValue(User));
    query.bindValue(QStringLiteral(":Tel"), textValue(Tel));
    query.bindValue(QStringLiteral(":Mobile"), textValue(Mobile));
    query.bindValue(QStringLiteral(":Email"), textValue(Email));
    query.bindValue(QStringLiteral(":Address"), textValue(Address));
    query.bindValue(QStringLiteral(":ImagePath"), textValue(ImagePath));
    return GDB_EXEC_PREPARED(query);
}

bool CsManuRecord::remove(QSqlQuery &query, int id)
{
    if (!GGlobal::beginTransaction(query))
        return false;
    const bool ok = GDB_EXEC_ID(query, GDb::removeStatement(kTable), id)
            && GDB_EXEC(query, QLatin1String("delete from CsDevice where manuid =") + QString::number(id));
    return GGlobal::endTransaction(query, ok);
}
