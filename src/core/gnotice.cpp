#include "gnotice.h"

#include <QDebug>
#include <QSet>

namespace {

NoticeHandler &handler()
{
    static NoticeHandler h;
    return h;
}

QSet<QString> &told()
{
    static QSet<QString> keys;
    return keys;
}

void tell(NoticeKind kind, const QString &text)
{
    if (handler())
        handler()(kind, text);
    else
        qWarning().noquote() << text;
}

} // namespace

void setNoticeHandler(NoticeHandler h)
{
    handler() = std::move(h);
    told().clear();
}

bool noticeInstallationProblem(const QString &key, const QString &text)
{
    if (told().contains(key))
        return false;
    told().insert(key);
    tell(NoticeKind::InstallationProblem, text);
    return true;
}

void noticeError(const QString &text)
{
    tell(NoticeKind::Error, text);
}
