#pragma once

#include <QDialog>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

// Form of the system-parameter dialog: the language, and three tabs for the
// maintenance connection, the meter connection and the real-time settings,
// whose pages the working class places into frame5, frame6 and frame7.
class CSSystemParamDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CSSystemParamDlg(QWidget *parent = nullptr, const char *name = nullptr,
                              bool modal = false, Qt::WindowFlags fl = {});

    QLabel *textLabel1;
    QComboBox *comboBox_language;
    QFrame *line1;
    QPushButton *pushButton_cancel;
    QPushButton *pushButton_save;
    QTabWidget *tabWidget4;
    QWidget *tab;
    QGroupBox *buttonGroup1_2_2;
    QLabel *textLabel1_2;
    QRadioButton *radioButton_Serial;
    QRadioButton *radioButton_Ethernet;
    QGroupBox *groupBox;
    QFrame *frame5;
    QWidget *tab_2;
    QGroupBox *buttonGroup_Cards;
    QLabel *textLabel1_2_2;
    QRadioButton *radioButton_RS232;
    QRadioButton *radioButton_RS485;
    QGroupBox *groupBox_2;
    QFrame *frame6;
    QWidget *TabPage;
    QFrame *frame7;

public Q_SLOTS:
    virtual void languageChange();

protected:
    void changeEvent(QEvent *event) override;
};
