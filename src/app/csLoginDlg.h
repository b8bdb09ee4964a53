#pragma once

#include <QDialog>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Form of the login dialog: widgets and texts only.
class CSLoginDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CSLoginDlg(QWidget *parent = nullptr, const char *name = nullptr,
                        bool modal = false, Qt::WindowFlags fl = {});

    QLabel *pixmapLabel1;
    QGroupBox *buttonGroup37;
    QLabel *textLabel1;
    QComboBox *comboBox_name;
    QLabel *textLabel1_2;
    QLineEdit *lineEdit_password;
    QLabel *textLabel1_3;
    QPushButton *pushButton_exit;
    QPushButton *pushButton_login;
    QFrame *line1;

public Q_SLOTS:
    virtual void languageChange();

protected:
    void changeEvent(QEvent *event) override;
};
