#include "csSystemParamDlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

template <class T>
T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A frame that holds the settings pages placed into it, one above the other.
QFrame *pageFrame(QWidget *parent, const char *name)
{
    auto *frame = named(new QFrame(parent), name);
    frame->setFrameShape(QFrame::NoFrame);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    return frame;
}

} // namespace

CSSystemParamDlg::CSSystemParamDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl)
{
    setObjectName(QLatin1String(name ? name : "CSSystemParamDlg"));
    setModal(modal);

    textLabel1 = named(new QLabel(this), "textLabel1");
    comboBox_language = named(new QComboBox(this), "comboBox_language");
    line1 = named(new QFrame(this), "line1");
    line1->setFrameShape(QFrame::HLine);
    line1->setFrameShadow(QFrame::Sunken);
    pushButton_cancel = named(new QPushButton(this), "pushButton_cancel");
    pushButton_save = named(new QPushButton(this), "pushButton_save");
    pushButton_save->setDefault(true);
    tabWidget4 = named(new QTabWidget(this), "tabWidget4");

    // RTU system setting: the maintenance connection.
    tab = named(new QWidget(tabWidget4), "tab");
    buttonGroup1_2_2 = named(new QGroupBox(tab), "buttonGroup1_2_2");
    textLabel1_2 = named(new QLabel(buttonGroup1_2_2), "textLabel1_2");
    radioButton_Serial = named(new QRadioButton(buttonGroup1_2_2), "radioButton_Serial");
    radioButton_Ethernet = named(new QRadioButton(buttonGroup1_2_2), "radioButton_Ethernet");
    auto *maintenance = new QButtonGroup(buttonGroup1_2_2);
    maintenance->addButton(radioButton_Serial);
    maintenance->addButton(radioButton_Ethernet);
    auto *row = new QHBoxLayout(buttonGroup1_2_2);
    row->addWidget(textLabel1_2);
    row->addWidget(radioButton_Serial);
    row->addWidget(radioButton_Ethernet);
    row->addStretch(1);
    groupBox = named(new QGroupBox(tab), "groupBox");
    frame5 = pageFrame(groupBox, "frame5");
    (new QVBoxLayout(groupBox))->addWidget(frame5);
    auto *tabLayout = new QVBoxLayout(tab);
    tabLayout->addWidget(buttonGroup1_2_2);
    tabLayout->addWidget(groupBox, 1);
    tabWidget4->addTab(tab, QString());

    // RTU cards setting: the serial line of the power meters and AC cards.
    tab_2 = named(new QWidget(tabWidget4), "tab_2");
    buttonGroup_Cards = named(new QGroupBox(tab_2), "buttonGroup_Cards");
    textLabel1_2_2 = named(new QLabel(buttonGroup_Cards), "textLabel1_2_2");
    radioButton_RS232 = named(new QRadioButton(buttonGroup_Cards), "radioButton_RS232");
    radioButton_RS485 = named(new QRadioButton(buttonGroup_Cards), "radioButton_RS485");
    auto *meter = new QButtonGroup(buttonGroup_Cards);
    meter->addButton(radioButton_RS232);
    meter->addButton(radioButton_RS485);
    row = new QHBoxLayout(buttonGroup_Cards);
    row->addWidget(textLabel1_2_2);
    row->addWidget(radioButton_RS232);
    row->addWidget(radioButton_RS485);
    row->addStretch(1);
    groupBox_2 = named(new QGroupBox(tab_2), "groupBox_2");
    frame6 = pageFrame(groupBox_2, "frame6");
    (new QVBoxLayout(groupBox_2))->addWidget(frame6);
    tabLayout = new QVBoxLayout(tab_2);
    tabLayout->addWidget(buttonGroup_Cards);
    tabLayout->addWidget(groupBox_2, 1);
    tabWidget4->addTab(tab_2, QString());

    // Real-time setting.
    TabPage = named(new QWidget(tabWidget4), "TabPage");
    frame7 = pageFrame(TabPage, "frame7");
    (new QVBoxLayout(TabPage))->addWidget(frame7);
    tabWidget4->addTab(TabPage, QString());

    auto *top = new QHBoxLayout;
    top->addWidget(textLabel1);
    top->addWidget(comboBox_language, 1);
    top->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(pushButton_save);
    buttons->addWidget(pushButton_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tabWidget4, 1);
    layout->addWidget(line1);
    layout->addLayout(buttons);

    languageChange();
    resize(560, 420);
}

void CSSystemParamDlg::languageChange()
{
    setWindowTitle(tr("System Parameter Configuration"));
    textLabel1->setText(tr("Language:"));
    pushButton_cancel->setText(tr("Cancel"));
    pushButton_save->setText(tr("Save"));
    tabWidget4->setTabText(tabWidget4->indexOf(tab), tr("RTU System Setting"));
    buttonGroup1_2_2->setTitle(tr("Connection Setting"));
    textLabel1_2->setText(tr("Type of Maintenance Connection :"));
    radioButton_Serial->setText(tr("Serial Port"));
    radioButton_Ethernet->setText(tr("Ethernet Port"));
    groupBox->setTitle(tr("Serial Port"));
    tabWidget4->setTabText(tabWidget4->indexOf(tab_2), tr("RTU Cards Setting"));
    buttonGroup_Cards->setTitle(tr("Connection Setting"));
    textLabel1_2_2->setText(tr("Type of Meter Connection :"));
    radioButton_RS232->setText(tr("RS232"));
    radioButton_RS485->setText(tr("RS485"));
    groupBox_2->setTitle(tr("Serial Port"));
    tabWidget4->setTabText(tabWidget4->indexOf(TabPage), tr("Real Time Setting"));
}

void CSSystemParamDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QDialog::changeEvent(event);
}
