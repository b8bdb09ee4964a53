/*
 * Holds the system parameters of the program and moves them between their file, a plain list of
 * values and the object's fields. One table, kSysParamLines, drives loading, saving and both list
 * functions, so its order is at once the line order of the file and the order of the list. Loading
 * goes by line position alone, while saving writes the section and key texts from the table. A
 * small helper brings pixmaps down to icon size.
 */
#include "gglobal.h"

#include "gfilenames.h"
#include "glanguagemanager.h"
#include "gconfreader.h"

#include <QFile>
#include <QPixmap>
#include <QSaveFile>
#include <QTextStream>

GGlobal *gGlobal = nullptr;

namespace {

// The 26 lines of csSysParam.conf: section lines are null, value lines give
// their key and the field they fill, in file order.
struct SysParamLine {
    const char *section;
    const char *key;
    // A pointer to member, so that the loops can reach a field through this; it is null on section
    // lines, which is how the loops know to pass over them.
    QString GGlobal::*field;
};

// Adding, removing or moving a row shifts which line fills which field, so files already written
// would be read differently. Keys could not replace the position as they stand: "Timeout" occurs
// three times.
const SysParamLine kSysParamLines[] = {
    {"[System Parameter Configuration]", nullptr, nullptr},
    {nullptr, "Connection Type", &GGlobal::connectionType},
    {nullptr, "LastComPort", &GGlobal::lastComPort},
    {"[Serial Connection Property]", nullptr, nullptr},
    {nullptr, "ComPort", &GGlobal::comPort},
    {nullptr, "Baudrate", &GGlobal::baudrate},
    {nullptr, "Parity", &GGlobal::parity},
    {nullptr, "Stopbit", &GGlobal::stopbit},
    {nullptr, "Timeout", &GGlobal::timeout},
    {nullptr, "RetryCount", &GGlobal::retryCount},
    {"[Ethernet Connection Property]", nullptr, nullptr},
    {nullptr, "IPAddress", &GGlobal::ipAddress},
    {nullptr, "PortNo", &GGlobal::portNo},
    {nullptr, "Timeout", &GGlobal::ethernetTimeout},
    {"[Power Meter Serial Connection Property]", nullptr, nullptr},
    {nullptr, "Power Meter Connection Type", &GGlobal::pmConnectionType},
    {nullptr, "ComPort", &GGlobal::pmComPort},
    {nullptr, "Baudrate", &GGlobal::pmBaudrate},
    {nullptr, "Parity", &GGlobal::pmParity},
    {nullptr, "Stopbit", &GGlobal::pmStopbit},
    {nullptr, "Timeout", &GGlobal::pmTimeout},
    {nullptr, "RetryCount", &GGlobal::pmRetryCount},
    {"[Real Time Setting]", nullptr, nullptr},
    {nullptr, "RefreshInterval", &GGlobal::refreshInterval},
    {nullptr, "SaveSOELog", &GGlobal::saveSoeLog},
    {nullptr, "SaveSystemLog", &GGlobal::saveSystemLog},
};

} // namespace

GGlobal::GGlobal()
    : projectName(tr("Empty Project"))
{
}

GGlobal::~GGlobal() = default;

QString GGlobal::systemParamFile() const
{
    // A path set in the object wins over the language manager's file; the fixed path, relative to
    // the working directory, serves only while there is no language manager.
    if (!m_systemParamFile.isEmpty())
        return m_systemParamFile;
    return gLanguageManager ? gLanguageManager->getConfFile(GLanguageManager::SysParamConf)
                            : QStringLiteral("./init/csSysParam.conf");
}

bool GGlobal::loadSystemParam()
{
    QFile file(systemParamFile());
    // When the file cannot be opened, the fields keep their present values.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    // Values are taken by position, not by key. A file that ends early leaves
    // the fields it does not reach empty, as after construction.
    for (const SysParamLine &line : kSysParamLines) {
        // Taken before readLine, which may itself reach the end of the file. Section lines are
        // read and dropped, so that the position stays in step with the table.
        const bool present = !in.atEnd();
        const QString text = present ? in.readLine() : QString();
        if (line.field)
            this->*line.field = present ? settingValue(text) : QString();
    }
    // Has no line in the file, so each successful load puts it back to this value.
    transferBlockSize = 256;
    return true;
}

QStringList GGlobal::systemParamValues() const
{
    QStringList values;
    for (const SysParamLine &line : kSysParamLines) {
        if (line.field)
            values << this->*line.field;
    }
    return values;
}

void GGlobal::setSystemParamValues(const QStringList &values)
{
    int i = 0;
    for (const SysParamLine &line : kSysParamLines) {
        // The index moves on only at value lines, so the list must be in the order
        // systemParamValues gives, 21 entries in all. A shorter list empties the remaining fields.
        if (line.field)
            this->*line.field = values.value(i++);
    }
}

bool GGlobal::saveSystemParam()
{
    QString text;
    // The text is built from the table alone, so anything else that stood in the file is gone
    // after saving.
    for (const SysParamLine &line : kSysParamLines) {
        if (line.section)
            text += QLatin1String(line.section);
        else
            text += QLatin1String(line.key) + QLatin1Char('=') + this->*line.field;
        text += QLatin1String("\r\n");
    }
    // The file is opened without the Text flag because the line ends are already written as
    // "\r\n"; on Windows that flag would add a second "\r". Unbuffered passes each write on
    // directly, so that writeAll sees it fail.
    QSaveFile file(systemParamFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // QSaveFile replaces the old file only in commit, which is not reached after a failed write,
    // so the old settings then stay in place.
    return writeAll(file, text.toUtf8()) && file.commit();
}

void GGlobal::scaleToIcon(QPixmap &pixmap)
{
    const int w = pixmap.width();
    const int h = pixmap.height();
    // A null pixmap and one that already fits are left alone, so a 10 by 12 picture is not
    // enlarged. A 32 by 8 one becomes 16 by 16, as its proportions are not kept.
    if (w == 0 || h == 0 || (w <= 16 && h <= 16))
        return;
    pixmap = pixmap.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
