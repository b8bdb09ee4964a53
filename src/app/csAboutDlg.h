#pragma once

#include <QDialog>
#include <QPixmap>

class QFrame;
class QLabel;
class QPushButton;

// Form of the about box: widgets at fixed positions and their texts.
class CSAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CSAboutDlg(QWidget *parent = nullptr, const char *name = nullptr,
                        bool modal = false, Qt::WindowFlags fl = {});

    QLabel *textLabel_img;
    QLabel *textRelease;
    QFrame *line2;
    QPushButton *btn_ok;

public Q_SLOTS:
    virtual void languageChange();

protected:
    void changeEvent(QEvent *event) override;
    QPixmap image0;
};
