/*
 * Sets the folder in Qt's shared settings first and opens Qt's static dialog second; the dialog
 * would otherwise read the old folder.
 */
#include "gfiledialog.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace GFileDialog {

void startIn(const QString &startPath)
{
    const QFileInfo start(QDir::current(), startPath);
    // A path that is not an existing folder counts as a file, so its parent is taken: with /work
    // current, "out/a.db" gives /work/out.
    const QString folder = start.isDir() ? start.absoluteFilePath() : start.absolutePath();
    // Where Qt's file dialog keeps the folder it visited last.
    QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
    settings.setValue(QStringLiteral("FileDialog/lastVisited"), QUrl::fromLocalFile(QDir::cleanPath(folder)));
}

QString getOpenFileName(QWidget *parent, const QString &caption, const QString &startPath, const QString &filter)
{
    startIn(startPath);
    return QFileDialog::getOpenFileName(parent, caption, startPath, filter);
}

QString getSaveFileName(QWidget *parent, const QString &caption, const QString &startPath, const QString &filter,
                        QFileDialog::Options options)
{
    startIn(startPath);
    return QFileDialog::getSaveFileName(parent, caption, startPath, filter, nullptr, options);
}

} // namespace GFileDialog
