#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Form of the manufacturer page of the manufacturer dialog: widgets and
// texts only.
class CSManuEdit : public QWidget
{
    Q_OBJECT

public:
    explicit CSManuEdit(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags fl = {});

    QGroupBox *buttonGroup1;
    QLabel *textLabel_Name;
    QLineEdit *lineEdit_Name;
    QLabel *textLabel_Description;
    QLineEdit *lineEdit_Description;
    QLabel *textLabel_User;
    QLineEdit *lineEdit_User;
    QLabel *textLabel_Tel;
    QLineEdit *lineEdit_Tel;
    QLabel *textLabel_Mobile;
    QLineEdit *lineEdit_Mobile;
    QLabel *textLabel_Email;
    QLineEdit *lineEdit_Email;
    QLabel *textLabel_Address;
    QLineEdit *lineEdit_Address;
    QLabel *textLabel_Picture;
    QLabel *pixmapLabel1;
    QPushButton *btn_image;

public Q_SLOTS:
    virtual void languageChange();

protected:
    void changeEvent(QEvent *event) override;
};
