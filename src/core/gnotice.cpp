#include "gnotice.h"

#include <QDebug>
#include <QSet>

namespace {

InstallationNoticeHandler &handler()
{
    static InstallationNoticeHandler h;
    return h;
}

QSet<QString> &told()
{
    static QSet<QString> keys;
    return keys;
}

} // namespace

void setInstallationNoticeHandler(InstallationNoticeHandler h)
{
    handler() = std::move(h);
    told().clear();
}

bool noticeInstallationProblem(const QString &key, const QString &text)
{
    if (told().contains(key))
        return false;
    told().insert(key);
    if (handler())
        handler()(text);
    else
        qWarning().noquote() << text;
    return true;
}
