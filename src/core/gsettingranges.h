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
        enum Kind {
            Range,     // a number row: out of the range its message states
            Options,   // a list row: none of its options
            Rule,      // any other text row (a name): what its rule says
        };

        int position = -1;   // of the value in its "@"-joined list; -1: every value is taken
        Kind kind = Range;
        QString setting;     // the row's name
        QString value;
        QString rule;        // what the row takes: its message, or its options
        QString section;     // the definitions' section that holds the row

        bool isRefused() const { return position >= 0; }
        // "<setting>" cannot take <value> (<what it takes>)
        QString text() const;
        // What the row takes: its message, or "its options: <options>".
        QString takes() const;
        // "which is out of its range (<rule>)", "which is none of its options
        // (<options>)" or "which its rule does not take (<rule>)": what
        // follows "holds <value>," in a sentence that names the device.
        QString verdict() const;
        // The dialog page that shows the row: an AC card's names its slot
        // (counted from 0, as the card record keeps it; a card without one,
        // a library model, shows the row on its "Configuration" page).
        QString page(int slot = -1) const;
        // Where the user changes the setting: the dialog page that shows the
        // row and how that dialog is opened.
        QString where(int slot = -1) const;
    };

    // The first value of a device's or model's settings that its row refuses
    // (category and kind as its CsDevice or CsElement row gives them;
    // ConfigParam2, 3 and 5). Devices without such rows refuse nothing.
    Refusal refused(const QString &category, const QString &kind, const QString &configParam2,
                    const QString &configParam3, const QString &configParam5) const;
    // The row of the configuration value at a position of ConfigParam2 as a
    // refusal names it, whether or not the row takes the value; no setting
    // when the device has no such row.
    Refusal rowOf(const QString &category, const QString &kind, int position, const QString &value) const;

    // The Modbus Address that an IED's or power meter's ConfigParam1 keeps
    // (its fourth "@"-joined field), held to the range of the property
    // panel: 0 to 247, 0 meaning that the device has none yet. A field that
    // is no decimal number is refused as it stands. Other devices refuse
    // nothing.
    static Refusal addressRefused(const QString &category, const QString &configParam1);
    static constexpr int kHighestAddress = 247;

    // The first setup row of an IED or power meter (the numbers of its
    // ConfigChsParam4, five to a row: register, value, function code and
    // two display flags) whose register number or value lies outside 0 to
    // 65535, the 16 bits its entry in the write table holds; a row without
    // a function code (1, 2 or 3) writes nothing and is not held. Its
    // setting names the row, counted from 1 as the "Setup Configuartion"
    // page shows it.
    static Refusal setupRowRefused(const QString &numbers);
    static constexpr qint64 kHighestSetupNumber = 0xFFFF;

    // How many times this run has read the definitions for these checks.
    static int reads();

private:
    const GProtocolSection &section(const QString &name) const;

    QString m_file;
    mutable bool m_read = false;
    mutable QHash<QString, GProtocolSection> m_sections;
};
