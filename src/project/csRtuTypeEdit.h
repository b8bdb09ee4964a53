#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// Form of the element page (the RTU model editor) of the manufacturer
// dialog: widgets and texts only.
class CSRtuTypeEdit : public QWidget
{
    Q_OBJECT

public:
    explicit CSRtuTypeEdit(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags fl = {});

    QGroupBox *buttonGroup1;
    QLabel *textLabel_DeviceTypes;
    QTreeWidget *listView_deviceType;
    QLabel *textLabel_ConnectionTypes;
    QTreeWidget *listView_commtype;
    QLabel *textLabel_Name;
    QLineEdit *lineEdit_Name;
    QLabel *textLabel_Description;
    QLineEdit *lineEdit_Description;
    QLabel *textLabel_Manu;
    QLineEdit *lineEdit_Manu;
    QLabel *textLabel_Picture;
    QLabel *pixmapLabel1;
    QPushButton *btn_image;

public Q_SLOTS:
    virtual void languageChange();

protected:
    void changeEvent(QEvent *event) override;
};
