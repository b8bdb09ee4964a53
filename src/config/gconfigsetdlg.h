#pragma once

#include <QDialog>

class QGridLayout;
class QPushButton;
class QTabWidget;
class QWidget;

// The frame the three parameter dialogs share, laid out in code: the tab
// widget "tabWidget2" over the buttons "Maximized", "Normal", "Save" and
// "Cancel". Save and Cancel call the dialog's own slots.
class GConfigSetDlg : public QDialog
{
    Q_OBJECT

public:
    // The window flags the configuration commands pass: a title, a system
    // menu and a maximize button.
    static Qt::WindowFlags dialogFlags();

    QTabWidget *tabWidget() const { return m_tabs; }

    // Whether a table holds a value the dialog has not saved.
    virtual bool hasUnsavedEdits() const { return false; }

public Q_SLOTS:
    virtual void languageChange();
    virtual void dealOnBtnSave() = 0;
    void dealOnBtnCancel();
    // Every way of closing without Save (Cancel, Escape, the window's close
    // button) comes here: with unsaved edits the user chooses to save them,
    // to drop them or to stay.
    void reject() override;

protected:
    GConfigSetDlg(QWidget *parent, const char *name, const char *defaultName, bool modal, Qt::WindowFlags fl);
    // A tab page named name holding the widget in a grid.
    QWidget *addPage(const QString &name, QWidget *content, bool insert = true);
    static QWidget *makePage(const QString &name, QWidget **content);
    void finishLayout();
    void changeEvent(QEvent *event) override;

    QTabWidget *m_tabs;
    QPushButton *m_max;
    QPushButton *m_normal;
    QPushButton *m_save;
    QPushButton *m_cancel;

private:
    QGridLayout *m_layout;
};

// The configuration definition file of the current language.
QString configurationFile();
