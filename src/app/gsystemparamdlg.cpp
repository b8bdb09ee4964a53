/*
 * Shows the connection, power-meter, monitor and language settings in one dialog and stores them
 * together. The constructor puts the pages into the dialog's frames and selects the current
 * values. Save tests the pages, copies their values into gGlobal and writes the parameter file,
 * putting the old values back if the write fails. Only after a successful write are the settings
 * published and the language switched. Cancel just closes the dialog.
 */
#include "gsystemparamdlg.h"

#include "gethernetpropertyedit.h"
#include "gfilenames.h"
#include "gglobal.h"
#include "glanguagemanager.h"
#include "gmainwindow.h"
#include "gmessagebox.h"
#include "grealtimepropertyedit.h"
#include "gserialpropertyedit.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>

GSystemParamDlg::GSystemParamDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : CSSystemParamDlg(parent, name, modal, fl)
{
    // Both link pages share frame5, and dealOnStateChanged shows one of them at a time. The frame
    // is their parent and deletes them.
    serialPage = new GSerialPropertyEdit(frame5, "serialPage");
    serialPage->loadSettings(1);
    frame5->layout()->addWidget(serialPage);
    ethernetPage = new GEthernetPropertyEdit(frame5, "ethernetPage");
    frame5->layout()->addWidget(ethernetPage);
    meterSerialPage = new GSerialPropertyEdit(frame6, "meterSerialPage");
    // Any kind but 1 selects the power-meter fields. The page keeps the kind, so Save writes back
    // to the same set.
    meterSerialPage->loadSettings(2);
    frame6->layout()->addWidget(meterSerialPage);
    realTimePage = new GRealTimePropertyEdit(frame7, "realTimePage");
    realTimePage->loadSettings();
    frame7->layout()->addWidget(realTimePage);

    // Has to follow the creation of both link pages, because it ends up showing one and hiding the
    // other.
    loadSettings();

    connect(pushButton_save, &QPushButton::clicked, this, &GSystemParamDlg::dealOnBtnSave);
    connect(pushButton_cancel, &QPushButton::clicked, this, &GSystemParamDlg::dealOnBtnCancel);
    connect(radioButton_Serial, &QRadioButton::clicked, this, &GSystemParamDlg::dealOnStateChanged);
    connect(radioButton_Ethernet, &QRadioButton::clicked, this, &GSystemParamDlg::dealOnStateChanged);
}

void GSystemParamDlg::loadSettings()
{
    // Case does not matter, so "SERIAL" selects the serial link; any other text, an unknown one
    // included, selects Ethernet.
    if (gGlobal->connectionType.toLower() == QLatin1String("serial"))
        radioButton_Serial->setChecked(true);
    else
        radioButton_Ethernet->setChecked(true);
    // Called by hand because setChecked does not emit clicked, the signal that the constructor
    // connects.
    dealOnStateChanged();
    if (gGlobal->pmConnectionType.toLower() == QLatin1String("rs232"))
        radioButton_RS232->setChecked(true);
    else
        radioButton_RS485->setChecked(true);
    fillLanguages();
}

// Both languages, each under its own name; the current one is selected, so
// that Save keeps it unless the user picks the other.
void GSystemParamDlg::fillLanguages()
{
    comboBox_language->clear();
    // The label is translated, while the item data keeps the fixed name that is compared and
    // passed to the language manager.
    comboBox_language->addItem(tr("English"), QStringLiteral("English"));
    comboBox_language->addItem(tr("Persian"), QStringLiteral("Persian"));
    const QString current = gLanguageManager ? gLanguageManager->language() : QStringLiteral("English");
    // findData gives -1 for an unknown language, which becomes 0, the English entry.
    comboBox_language->setCurrentIndex(qMax(0, comboBox_language->findData(current)));
}

void GSystemParamDlg::languageChange()
{
    CSSystemParamDlg::languageChange();
    // The title depends on the chosen link, so for Ethernet it is set again after the base class
    // has renewed its texts.
    if (radioButton_Ethernet->isChecked())
        groupBox->setTitle(tr("Ethernet Port"));
    // Labels are replaced in place instead of refilling the list, so a choice not yet saved
    // survives the change.
    for (int i = 0; i < comboBox_language->count(); ++i) {
        const QString language = comboBox_language->itemData(i).toString();
        comboBox_language->setItemText(i, language == QLatin1String("Persian") ? tr("Persian") : tr("English"));
    }
}

void GSystemParamDlg::dealOnStateChanged()
{
    // The two buttons are read as one choice: whatever is not serial shows the Ethernet page.
    const bool serial = radioButton_Serial->isChecked();
    serialPage->setVisible(serial);
    ethernetPage->setVisible(!serial);
    groupBox->setTitle(serial ? tr("Serial Port") : tr("Ethernet Port"));
}

void GSystemParamDlg::dealOnBtnSave()
{
    // Every page is tested, whichever link is chosen, before anything is
    // stored: a refused Save leaves the application object as it was.
    if (!serialPage->checkValues() || !ethernetPage->checkValues() || !meterSerialPage->checkValues()) {
        GMessageBox box(GMessageBox::Information, tr("Warining"), tr("There is an invalid entry in your data"),
                        GMessageBox::NoButton, this);
        box.addButton(tr("Ok"), GMessageBox::AcceptRole);
        box.exec();
        return;
    }
    // Taken before the first assignment below, since it is what a failed write restores.
    const QStringList kept = gGlobal->systemParamValues();
    gGlobal->pmConnectionType = radioButton_RS232->isChecked() ? QStringLiteral("RS232") : QStringLiteral("RS485");
    gGlobal->connectionType = radioButton_Serial->isChecked() ? QStringLiteral("Serial") : QStringLiteral("Ethernet");
    // Both links are stored, not just the chosen one, so switching later finds the other's
    // settings as they were entered.
    serialPage->saveSettings();
    ethernetPage->saveSettings();
    meterSerialPage->saveSettings();
    realTimePage->saveSettings();
    if (!gGlobal->saveSystemParam()) {
        // Nothing is taken over that the file does not hold; the dialog
        // stays open for another try or Cancel.
        gGlobal->setSystemParamValues(kept);
        GMessageBox box(GMessageBox::Warning, tr("Warning"),
                        tr("The system parameters could not be written to %1.")
                                .arg(shownPath(gGlobal->systemParamFile())),
                        GMessageBox::NoButton, this);
        box.addButton(tr("Ok"), GMessageBox::AcceptRole);
        box.exec();
        return;
    }
    // Reached only when the file holds the new values, so nothing is published that a restart
    // would lose.
    gGlobal->publishSettings();

    const QString chosen = comboBox_language->currentData().toString();
    // An unchanged choice, an empty one or a missing language manager skips the switch.
    if (gLanguageManager && !chosen.isEmpty() && chosen != gLanguageManager->language()) {
        // The manager changes first, so that the main window is told when the new language is
        // already in force.
        gLanguageManager->setLanguage(chosen);
        if (gMainWindow)
            gMainWindow->slotLanguageChanged(chosen);
    }
    // The dialog reports acceptance only here; both failure paths above return and leave it open.
    accept();
}

void GSystemParamDlg::dealOnBtnCancel()
{
    reject();
}
