#pragma once

#include <QDialog>

// The manufacturer and device-type editor; accepted after a change or a save.
class GManuDlg : public QDialog
{
    Q_OBJECT

public:
    explicit GManuDlg(QWidget *parent = nullptr, const char *name = nullptr,
                      bool modal = false, Qt::WindowFlags fl = {});
};
