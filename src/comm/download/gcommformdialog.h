#pragma once

#include <QDialog>

// The shell the download forms share: registers the library's pictures, takes
// the given object name and window modality, and retranslates the form through
// its languageChange() when the application's language changes. The form
// itself sets up its widgets and calls languageChange() once they exist.
class GCommFormDialog : public QDialog
{
    Q_OBJECT

public:
    GCommFormDialog(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl);

public Q_SLOTS:
    virtual void languageChange() = 0;

protected:
    void changeEvent(QEvent *event) override;
};
