#pragma once

#include <QDialog>

// Function-table download into the CPU card over the maintenance link.
// While it is open the main window knows it (GCommServices::setDownloading) and opens no
// second dialog of the kind.
class GCpuFunctionDownloadDlg : public QDialog
{
    Q_OBJECT

public:
    explicit GCpuFunctionDownloadDlg(QWidget *parent = nullptr, const char *name = nullptr,
                                     bool modal = false, Qt::WindowFlags fl = {});

    void setParam(long) {}

public Q_SLOTS:
    void reject() override;
};
