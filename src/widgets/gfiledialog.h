#pragma once

#include <QFileDialog>
#include <QString>

class QWidget;

// The file dialogs of the program. Qt's file dialog first goes to the folder
// that a Qt program visited last (the "lastVisited" of the user's
// QtProject.conf, which every Qt program shares), even when it is given a
// folder to start in; a folder there that does not answer, such as /proc,
// whose files can block a read, stalls the dialog before it shows. The
// program's dialogs therefore store their own start folder as the folder
// visited last before they open, as the dialog itself stores the folder it
// ends in when it closes.
namespace GFileDialog {

// Makes the folder of startPath (a folder, or a file in one) the folder that
// the next file dialog starts in.
void startIn(const QString &startPath);

QString getOpenFileName(QWidget *parent, const QString &caption, const QString &startPath, const QString &filter);
QString getSaveFileName(QWidget *parent, const QString &caption, const QString &startPath, const QString &filter,
                        QFileDialog::Options options = QFileDialog::Options());

} // namespace GFileDialog
