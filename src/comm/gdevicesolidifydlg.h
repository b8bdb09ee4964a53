#pragma once

#include <QDialog>

// Configuration download (setParam(1)) and upload (any other value) over the
// maintenance link.
// While it is open the main window knows it (GCommServices::setDownloading) and opens no
// second dialog of the kind.
class GDeviceSolidifyDlg : public QDialog
{
    Q_OBJECT

public:
    explicit GDeviceSolidifyDlg(QWidget *parent = nullptr, const char *name = nullptr,
                                bool modal = false, Qt::WindowFlags fl = {});

    void setParam(long mode);
    long mode() const { return m_mode; }

public Q_SLOTS:
    void reject() override;

private:
    long m_mode = 0;
};
