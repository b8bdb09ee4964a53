#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// Form of a serial-port settings page: port, baud rate, parity, stop bits,
// time-out and retry count.
class CSSerialPropertyEdit : public QWidget
{
    Q_OBJECT

public:
    explicit CSSerialPropertyEdit(QWidget *parent = nullptr, const char *name = nullptr,
                                  Qt::WindowFlags fl = {});

    QLabel *textLabel1;
    QLabel *textLabel2;
    QLabel *textLabel3;
    QLabel *textLabel4;
    QLabel *textLabel5;
    QLabel *textLabel6;
    QComboBox *combo_com;
    QComboBox *combo_baudrate;
    QComboBox *combo_parity;
    QComboBox *combo_stopbit;
    QLineEdit *edit_timeout;
    QSpinBox *spinBox_retryCount;

public Q_SLOTS:
    virtual void languageChange();

protected:
    void changeEvent(QEvent *event) override;
};
