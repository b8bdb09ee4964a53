#include "csSerialPropertyEdit.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

CSSerialPropertyEdit::CSSerialPropertyEdit(QWidget *parent, const char *name, Qt::WindowFlags fl)
    : QWidget(parent, fl)
{
    setObjectName(QLatin1String(name ? name : "CSSerialPropertyEdit"));
    auto *grid = new QGridLayout(this);

    QLabel **labels[] = {&textLabel1, &textLabel2, &textLabel3, &textLabel4, &textLabel5, &textLabel6};
    for (int i = 0; i < 6; ++i) {
        *labels[i] = new QLabel(this);
        (*labels[i])->setObjectName(QStringLiteral("textLabel%1").arg(i + 1));
        grid->addWidget(*labels[i], i, 0);
    }
    combo_com = new QComboBox(this);
    combo_com->setObjectName(QStringLiteral("combo_com"));
    combo_baudrate = new QComboBox(this);
    combo_baudrate->setObjectName(QStringLiteral("combo_baudrate"));
    combo_parity = new QComboBox(this);
    combo_parity->setObjectName(QStringLiteral("combo_parity"));
    combo_stopbit = new QComboBox(this);
    combo_stopbit->setObjectName(QStringLiteral("combo_stopbit"));
    edit_timeout = new QLineEdit(this);
    edit_timeout->setObjectName(QStringLiteral("edit_timeout"));
    spinBox_retryCount = new QSpinBox(this);
    spinBox_retryCount->setObjectName(QStringLiteral("spinBox_retryCount"));
    spinBox_retryCount->setRange(0, 99);

    QWidget *fields[] = {combo_com, combo_baudrate, combo_parity, combo_stopbit, edit_timeout, spinBox_retryCount};
    for (int i = 0; i < 6; ++i)
        grid->addWidget(fields[i], i, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(6, 1);

    languageChange();
}

void CSSerialPropertyEdit::languageChange()
{
    textLabel1->setText(tr("Com Port :"));
    textLabel2->setText(tr("Baudrate :"));
    textLabel3->setText(tr("Parity :"));
    textLabel4->setText(tr("Stop Bit :"));
    textLabel5->setText(tr("Timeout :"));
    textLabel6->setText(tr("Retry Count :"));
}

void CSSerialPropertyEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QWidget::changeEvent(event);
}
