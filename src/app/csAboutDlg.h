#pragma once

#include "ui_csAboutDlg.h"

#include <QDialog>
#include <QPixmap>

// Form of the about box (csAboutDlg.ui): the logo, the release text over it
// and the OK button.
class CSAboutDlg : public QDialog, public Ui::CSAboutDlg
{
    Q_OBJECT

public:
    explicit CSAboutDlg(QWidget *parent = nullptr, const char *name = nullptr,
                        bool modal = false, Qt::WindowFlags fl = {});

public Q_SLOTS:
    virtual void languageChange();

protected:
    void changeEvent(QEvent *event) override;
    // Shows the release text in full, its right edge where the form puts it.
    void setReleaseText(const QString &text);

    QPixmap image0;
};
