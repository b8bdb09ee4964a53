#pragma once

#include "csProjectPropertyDlg.h"

// Shows the descriptive fields of one project and writes the changed name,
// description, engineer, company, department, number, comment and picture
// when the user confirms. Version, build date and point counts are shown only.
class GProjectPropertyDlg : public CSProjectPropertyDlg
{
    Q_OBJECT

public:
    explicit GProjectPropertyDlg(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                                 Qt::WindowFlags fl = {});

    void setProject(int projectId);
    // A name that cannot name a project (CsProjectRecord::nameRefusal) is
    // refused: the user is told why, and true is returned.
    static bool refuseName(QWidget *parent, const QString &name);

    int projectId = 0;
    QString imagePath;

public Q_SLOTS:
    void dealOnBtnOk();
    void dealOnBtnCancel();
    void onDealBtnImage();

private:
    void showPicture();

    QString storedName;
    QString storedDescription;
    QString storedEngineerName;
};
