/*
 * Holds the current language as one of two names and derives from it the installed translators,
 * the layout direction and the paths of the definition files. The name is read from a small text
 * file at construction, which needs the application object to exist already. A change installs the
 * new translation, then saves the name, then emits the signal, so that receivers already get the
 * new texts.
 */
#include "glanguagemanager.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

GLanguageManager *gLanguageManager = nullptr;

namespace {
const char kLanguageFile[] = "./init/language.ini";
const QLatin1String kEnglish("English");
const QLatin1String kPersian("Persian");
}

GLanguageManager::GLanguageManager()
{
    // The file's text must be exactly the English name; anything else, a missing file included,
    // ends as Persian.
    m_language = loadLanguage();
    if (m_language != kEnglish)
        m_language = kPersian;
    installTranslation();
}

// Only uninstalls the translators: the application object is their parent and deletes them.
GLanguageManager::~GLanguageManager()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator);
    if (m_qtTranslator)
        QCoreApplication::removeTranslator(m_qtTranslator);
}

// Returns the raw text and leaves m_language alone; empty when the file cannot be opened.
QString GLanguageManager::loadLanguage()
{
    QFile file{QLatin1String(kLanguageFile)};
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Writes the bare name without a line end, since the constructor compares the whole text. If the
// file cannot be opened, the choice lasts for this run only.
void GLanguageManager::saveLanguage()
{
    QFile file{QLatin1String(kLanguageFile)};
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(m_language.toUtf8());
}

void GLanguageManager::installTranslation()
{
    m_qmFile = m_language == kEnglish ? QStringLiteral("./qm/Zandrel_en.qm")
                                      : QStringLiteral("./qm/Zandrel_fa.qm");
    // Goes over the addresses of the members so that each can be reset to null here; English
    // installs no Qt translation and would otherwise keep a dangling pointer.
    for (QTranslator **installed : {&m_translator, &m_qtTranslator}) {
        if (*installed) {
            QCoreApplication::removeTranslator(*installed);
            delete *installed;
            *installed = nullptr;
        }
    }
    // Qt's translation first: translators installed later are asked first,
    // so the program's own texts win.
    if (m_language == kPersian) {
        m_qtTranslator = new QTranslator(QCoreApplication::instance());
        if (m_qtTranslator->load(QStringLiteral("qtbase_fa"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(m_qtTranslator);
    }
    m_translator = new QTranslator(QCoreApplication::instance());
    // A translation that cannot be loaded leaves the texts in English.
    if (m_translator->load(m_qmFile))
        QCoreApplication::installTranslator(m_translator);

    // The layout direction that the translations give (Qt's own entry for
    // it); drawings of hardware keep theirs, set where they are drawn.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // Must follow the installation above. Without a translation the key itself comes back,
        // which is not "RTL", so the layout runs left to right.
        const bool rightToLeft = QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION")
                == QLatin1String("RTL");
        QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    }
}

void GLanguageManager::setLanguage(const QString &language)
{
    if (language == m_language)
        return;
    // Any name but English is stored as Persian, and the signal carries the stored name: "German"
    // is announced as "Persian".
    m_language = language == kEnglish ? QString(kEnglish) : QString(kPersian);
    installTranslation();
    saveLanguage();
    Q_EMIT languageChanged(m_language);
}

// The connection and system-parameter files are shared by both languages; the others change with
// the language, so a path obtained before a switch is out of date after it. An unknown kind gives
// an empty path.
QString GLanguageManager::getConfFile(int kind) const
{
    const QString suffix = m_language == kEnglish ? QStringLiteral("_en.conf")
                                                  : QStringLiteral("_fa.conf");
    switch (kind) {
    case ProtocolConf: return QStringLiteral("./init/csProtocol") + suffix;
    case RtuConf: return QStringLiteral("./init/csRtu") + suffix;
    case MeasureConf: return QStringLiteral("./init/csMeasure") + suffix;
    case TableConf: return QStringLiteral("./init/csTable") + suffix;
    case UdpConnConf: return QStringLiteral("./init/csUdpConn.conf");
    case DbConnConf: return QStringLiteral("./init/csDbConn.conf");
    case ConfigurationConf: return QStringLiteral("./init/csConfiguration") + suffix;
    case SysParamConf: return QStringLiteral("./init/csSysParam.conf");
    default: return QString();
    }
}
