#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// Form of the network settings page of the maintenance link.
class CSEthernetPropertyEdit : public QWidget
{
    Q_OBJECT

public:
    explicit CSEthernetPropertyEdit(QWidget *parent = nullptr, const char *name = nullptr,
                                    Qt::WindowFlags fl = {});

    QLabel *textLabel1;
    QLabel *textLabel2;
    QLabel *textLabel3;
    QLineEdit *edit_IpAddress;
    QLineEdit *edit_PortNo;
    QLineEdit *edit_Timeout;
    QPushButton *btn_SelectAddress;

public Q_SLOTS:
    virtual void languageChange();

protected:
    void changeEvent(QEvent *event) override;
};
