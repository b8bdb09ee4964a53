#include "csDeviceSelect.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

CSDeviceSelect::CSDeviceSelect(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl)
{
    setObjectName(QLatin1String(name ? name : "CSDeviceSelect"));
    setModal(modal);

    table = new QTableWidget(0, 4, this);
    table->setObjectName(QStringLiteral("table"));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    btn_Select = new QPushButton(this);
    btn_Select->setObjectName(QStringLiteral("btn_Select"));
    btn_Close = new QPushButton(this);
    btn_Close->setObjectName(QStringLiteral("btn_Close"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btn_Select);
    buttons->addWidget(btn_Close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addLayout(buttons);

    languageChange();
    resize(520, 300);
}

void CSDeviceSelect::languageChange()
{
    setWindowTitle(tr("Form1"));
    btn_Select->setText(tr("Select"));
    btn_Close->setText(tr("Close"));
}

void CSDeviceSelect::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QDialog::changeEvent(event);
}
