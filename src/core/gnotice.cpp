/*
 * Passes notices to the installed handlers, and writes them to the debug output where none is set.
 * The handlers and the keys already told are function-local statics, built at first use, so a
 * notice raised while other static objects are being built still finds them. Retry questions have
 * a handler of their own.
 */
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

void tell(NoticeKind kind, const QString &text, const QString &details = QString())
{
    if (handler())
        handler()(kind, text, details);
    else
        qWarning().noquote() << text << details;
}

} // namespace

void setNoticeHandler(NoticeHandler h)
{
    handler() = std::move(h);
    told().clear();
}

bool noticeInstallationProblem(const QString &key, const QString &text, const QString &details)
{
    if (told().contains(key))
        return false;
    // Recorded before the handler runs, so that a handler which raises the same key again does not
    // tell it twice.
    told().insert(key);
    tell(NoticeKind::InstallationProblem, text, details);
    return true;
}

void noticeError(const QString &text, const QString &details)
{
    tell(NoticeKind::Error, text, details);
}

void noticeCritical(const QString &text, const QString &details)
{
    tell(NoticeKind::Critical, text, details);
}

namespace {

RetryHandler &retryHandler()
{
    static RetryHandler h;
    return h;
}

} // namespace

void setRetryHandler(RetryHandler handler)
{
    retryHandler() = std::move(handler);
}

bool noticeRetry(const QString &text, const QString &details)
{
    if (retryHandler())
        return retryHandler()(text, details);
    qWarning().noquote() << text << details;
    return false;
}
