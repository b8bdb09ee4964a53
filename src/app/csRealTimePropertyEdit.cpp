#include "csRealTimePropertyEdit.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

CSRealTimePropertyEdit::CSRealTimePropertyEdit(QWidget *parent, const char *name, Qt::WindowFlags fl)
    : QWidget(parent, fl)
{
    setObjectName(QLatin1String(name ? name : "CSRealTimePropertyEdit"));
    auto *grid = new QGridLayout(this);

    textLabel1 = new QLabel(this);
    textLabel1->setObjectName(QStringLiteral("textLabel1"));
    spinBox_refreshInterval = new QSpinBox(this);
    spinBox_refreshInterval->setObjectName(QStringLiteral("spinBox_refreshInterval"));
    spinBox_refreshInterval->setRange(1, 99);
    textLabel2 = new QLabel(this);
    textLabel2->setObjectName(QStringLiteral("textLabel2"));
    check_log = new QCheckBox(this);
    check_log->setObjectName(QStringLiteral("check_log"));
    check_syslog = new QCheckBox(this);
    check_syslog->setObjectName(QStringLiteral("check_syslog"));

    grid->addWidget(textLabel1, 0, 0);
    grid->addWidget(spinBox_refreshInterval, 0, 1);
    grid->addWidget(textLabel2, 0, 2);
    grid->addWidget(check_log, 1, 0, 1, 4);
    grid->addWidget(check_syslog, 2, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(3, 1);

    languageChange();
}

void CSRealTimePropertyEdit::languageChange()
{
    textLabel1->setText(tr("Refresh Interval :"));
    textLabel2->setText(tr("(sec)"));
    check_log->setText(tr("Save Log file of SOE Events in log directory"));
    check_syslog->setText(tr("Save Log file of SYSTEM Events in log directory"));
}

void CSRealTimePropertyEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QWidget::changeEvent(event);
}
