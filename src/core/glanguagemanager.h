#pragma once

#include <QObject>
#include <QString>

class QTranslator;

// Knows the current language (English or Persian), installs its translation
// and tells where the definition and settings files of that language are.
class GLanguageManager : public QObject
{
    Q_OBJECT

public:
    enum ConfKind {
        ProtocolConf = 0,
        RtuConf = 1,
        MeasureConf = 2,
        TableConf = 3,
        UdpConnConf = 4,
        DbConnConf = 5,
        ConfigurationConf = 6,
        SysParamConf = 7
    };

    GLanguageManager();
    ~GLanguageManager() override;

    QString language() const { return m_language; }
    bool isPersian() const { return m_language == QLatin1String("Persian"); }
    void setLanguage(const QString &language);
    QString getConfFile(int kind) const;

    QString loadLanguage();
    void saveLanguage();

Q_SIGNALS:
    void languageChanged(const QString &language);

private:
    void installTranslation();

    QString m_language;
    QString m_qmFile;
    QTranslator *m_translator = nullptr;
    // Qt's own texts (buttons of message boxes, the file dialog) in the
    // language; it also brings the language's layout direction.
    QTranslator *m_qtTranslator = nullptr;
};

extern GLanguageManager *gLanguageManager;
