#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QPushButton;
class QTextEdit;
class QWidget;

// What the download dialogs do alike: the "Advanced" switch between the
// collapsed size (423 x 183, message pane hidden) and the expanded one
// (423 x 393), the message pane's lines, and their message boxes.
namespace GDownloadDialog {

void setExpanded(QDialog *dialog, QPushButton *vip, QWidget *line, QTextEdit *pane, bool expanded);
void appendLine(QTextEdit *pane, const QString &line);

// An information box with the buttons given; returns the index of the
// button chosen (-1 when the box was closed otherwise).
int ask(QWidget *parent, const QString &title, const QString &text, const QStringList &buttons,
        int defaultButton = 0);

// Tests answer the boxes themselves: the hook gets the title and the text
// and returns the index of the button; an empty hook shows the boxes.
using AskHook = std::function<int(const QString &title, const QString &text)>;
void setAskHook(AskHook hook);

} // namespace GDownloadDialog
