#pragma once

#include "gprotocolrows.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>

// The ranges that the configuration dialogs hold a device's settings to: the
// text rows of the configuration definitions (a CPU card's DNP3 settings, a
// power meter's configuration, display and setpoints, an AC card's
// configuration) with the range their message states. The definitions are
// read once, when the first device that has such rows is asked about, so one
// object serves a whole import or image build.
class GSettingRanges
{
    Q_DECLARE_TR_FUNCTIONS(GSettingRanges)

public:
    // The configuration definitions of the current language.
    GSettingRanges();
    explicit GSettingRanges(const QString &file);

    struct Refusal
    {
        int position = -1;   // of the value in its "@"-joined list; -1: every value is taken
        QString setting;     // the row's name
        QString value;
        QString rule;        // the row's message: what it takes
        QString section;     // the definitions' section that holds the row

        bool isRefused() const { return position >= 0; }
        // "<setting>" cannot take <value> (<rule>)
        QString text() const;
        // Where the user changes the setting: the dialog page that shows the
        // row and how that dialog is opened.
        QString where() const;
    };

    // The first value of a device's or model's settings that its row refuses
    // (category and kind as its CsDevice or CsElement row gives them;
    // ConfigParam2, 3 and 5). Devices without such rows refuse nothing.
    Refusal refused(const QString &category, const QString &kind, const QString &configParam2,
                    const QString &configParam3, const QString &configParam5) const;

    // How many times this run has read the definitions for these checks.
    static int reads();

private:
    const GProtocolSection &section(const QString &name) const;

    QString m_file;
    mutable bool m_read = false;
    mutable QHash<QString, GProtocolSection> m_sections;
};
