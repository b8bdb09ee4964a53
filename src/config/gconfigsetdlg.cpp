/*
 * Builds the frame around the tabs and decides how a dialog may close. A subclass constructor adds
 * its pages with addPage and then calls finishLayout, which sets the texts and the first size.
 * Save goes to the subclass's dealOnBtnSave, while Cancel goes through reject, which asks
 * hasUnsavedEdits before it lets the dialog go. A language change at run time sets all texts again
 * through the virtual languageChange.
 */
#include "gconfigsetdlg.h"

#include "gconfigmessage.h"
#include "glanguagemanager.h"

#include <QEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>

QString configurationFile()
{
    // Without a language manager the file name is empty.
    return gLanguageManager ? gLanguageManager->getConfFile(GLanguageManager::ConfigurationConf) : QString();
}

Qt::WindowFlags GConfigSetDlg::dialogFlags()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
           | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
}

GConfigSetDlg::GConfigSetDlg(QWidget *parent, const char *name, const char *defaultName, bool modal,
                             Qt::WindowFlags fl)
    : QDialog(parent, fl)
{
    // A null or empty name falls back to the subclass's default name.
    setObjectName(QString::fromLatin1(name && *name ? name : defaultName));
    setModal(modal);
    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(11, 11, 11, 11);
    m_layout->setSpacing(6);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget2"));
    m_layout->addWidget(m_tabs, 0, 0, 1, 5);
    const auto button = [this](const char *objectName) {
        auto *b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(objectName));
        // Push buttons in a QDialog are auto-default, so without this Enter typed in a table could
        // press one of them.
        b->setAutoDefault(false);
        return b;
    };
    m_max = button("btn_max");
    m_normal = button("btn_normal");
    m_save = button("btn_save");
    m_cancel = button("btn_cancel");
    m_layout->addWidget(m_max, 1, 0);
    m_layout->addWidget(m_normal, 1, 1);
    m_layout->addItem(new QSpacerItem(51, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    m_layout->addWidget(m_save, 1, 3);
    m_layout->addWidget(m_cancel, 1, 4);
    connect(m_max, &QPushButton::clicked, this, &QWidget::showMaximized);
    connect(m_normal, &QPushButton::clicked, this, &QWidget::showNormal);
    connect(m_save, &QPushButton::clicked, this, &GConfigSetDlg::dealOnBtnSave);
    connect(m_cancel, &QPushButton::clicked, this, &GConfigSetDlg::dealOnBtnCancel);
}

QWidget *GConfigSetDlg::makePage(const QString &name, QWidget **content)
{
    auto *page = new QWidget;
    page->setObjectName(name);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(11, 11, 11, 11);
    grid->setSpacing(6);
    // The page takes ownership of the content; a null content gives an empty page.
    if (*content) {
        (*content)->setParent(page);
        grid->addWidget(*content, 0, 0);
    }
    return page;
}

QWidget *GConfigSetDlg::addPage(const QString &name, QWidget *content, bool insert)
{
    QWidget *page = makePage(name, &content);
    // A tab starts without a title, which languageChange sets later. A page that is not inserted
    // becomes a hidden child, so the dialog still deletes it.
    if (insert)
        m_tabs->addTab(page, QString());
    else
        page->setParent(this), page->hide();
    return page;
}

// Belongs at the end of the subclass constructor: languageChange is virtual, and an override uses
// the pages and tables built there.
void GConfigSetDlg::finishLayout()
{
    languageChange();
    resize(minimumSizeHint().expandedTo(QSize(800, 600)));
}

void GConfigSetDlg::languageChange()
{
    setWindowTitle(tr("Parameter Configuration"));
    m_max->setText(tr("Maximized"));
    m_normal->setText(tr("Normal"));
    m_save->setText(tr("Save"));
    m_cancel->setText(tr("Cancel"));
}

void GConfigSetDlg::dealOnBtnCancel()
{
    reject();
}

void GConfigSetDlg::reject()
{
    // Calls the base version, since calling reject() here would ask again without end.
    if (!hasUnsavedEdits()) {
        QDialog::reject();
        return;
    }
    switch (GConfigMessage::askToSave(this, tr("Parameter Configuration"),
                                      tr("The changes have not been saved. Save them before closing?"))) {
    case GConfigMessage::SaveAnswer:
        dealOnBtnSave();   // closes the dialog unless the save is refused
        break;
    case GConfigMessage::DiscardAnswer:
        QDialog::reject();
        break;
    case GConfigMessage::StayAnswer:
        break;
    }
}

void GConfigSetDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QDialog::changeEvent(event);
}
