#include "gdownloaddialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>

namespace {

GDownloadDialog::AskHook &hook()
{
    static GDownloadDialog::AskHook installed;
    return installed;
}

constexpr int kWidth = 423;
constexpr int kCollapsedHeight = 183;
constexpr int kExpandedHeight = 393;

} // namespace

namespace GDownloadDialog {

void setExpanded(QDialog *dialog, QPushButton *vip, QWidget *line, QTextEdit *pane, bool expanded)
{
    line->setVisible(expanded);
    pane->setVisible(expanded);
    vip->setText(expanded ? QCoreApplication::translate("GDownloadDialog", "Advanced -")
                          : QCoreApplication::translate("GDownloadDialog", "Advanced +"));
    // The fixed sizes, or what the texts of the current language need.
    dialog->setMinimumSize(0, 0);
    dialog->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QSize needed = dialog->minimumSizeHint();
    dialog->setFixedSize(qMax(kWidth, needed.width()),
                         qMax(expanded ? kExpandedHeight : kCollapsedHeight, needed.height()));
}

void appendLine(QTextEdit *pane, const QString &line)
{
    pane->append(line.toHtmlEscaped());
}

int ask(QWidget *parent, const QString &title, const QString &text, const QStringList &buttons,
        int defaultButton)
{
    if (hook())
        return hook()(title, text);
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton *> added;
    for (int i = 0; i < buttons.size(); ++i) {
        QPushButton *button = box.addButton(buttons.at(i), i == 0 ? QMessageBox::AcceptRole : QMessageBox::RejectRole);
        added << button;
        if (i == defaultButton)
            box.setDefaultButton(button);
    }
    box.exec();
    return int(added.indexOf(box.clickedButton()));
}

void setAskHook(AskHook hook)
{
    ::hook() = std::move(hook);
}

} // namespace GDownloadDialog
