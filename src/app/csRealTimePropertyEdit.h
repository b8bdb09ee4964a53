#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QSpinBox;

// Form of the real-time settings page: refresh interval and event logs.
class CSRealTimePropertyEdit : public QWidget
{
    Q_OBJECT

public:
    explicit CSRealTimePropertyEdit(QWidget *parent = nullptr, const char *name = nullptr,
                                    Qt::WindowFlags fl = {});

    QLabel *textLabel1;
    QLabel *textLabel2;
    QSpinBox *spinBox_refreshInterval;
    QCheckBox *check_log;
    QCheckBox *check_syslog;

public Q_SLOTS:
    virtual void languageChange();

protected:
    void changeEvent(QEvent *event) override;
};
