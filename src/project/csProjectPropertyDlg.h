#pragma once

#include <QDialog>

class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// Form of the project property dialog: widgets and texts only.
class CSProjectPropertyDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CSProjectPropertyDlg(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                                  Qt::WindowFlags fl = {});

    QLabel *textLabel_ProjectName;
    QLineEdit *lineEdit_ProjectName;
    QLabel *textLabel_ProjectDescription;
    QLineEdit *lineEdit_ProjectDescription;
    QLabel *textLabel_EngineerName;
    QLineEdit *lineEdit_EngineerName;
    QLabel *textLabel_Company;
    QLineEdit *lineEdit_Company;
    QLabel *textLabel_Department;
    QLineEdit *lineEdit_Department;
    QLabel *textLabel_Project_Number;
    QLineEdit *lineEdit_Project_Number;
    QLabel *textLabel_Project_Version;
    QLineEdit *lineEdit_Project_Version;
    QLabel *textLabel_Build_Date;
    QLineEdit *lineEdit_Build_Date;
    QLabel *textLabel_Licensed_Point_Count;
    QLineEdit *lineEdit_Licensed_Point_Count;
    QLabel *textLabel_Used_Point_Count;
    QLineEdit *lineEdit_Used_Point_Count;
    QLabel *textLabel_Comment;
    QLineEdit *lineEdit_Comment;
    QLabel *textLabel_Picture;
    QLabel *pixmapLabel1;
    QPushButton *btn_image;
    QFrame *line1;
    QPushButton *btn_ok;
    QPushButton *btn_cancel;

public Q_SLOTS:
    virtual void languageChange();

protected:
    void changeEvent(QEvent *event) override;

private:
    QLineEdit *addRow(QGridLayout *grid, int row, QLabel **label, const char *editName, bool editable);
};
