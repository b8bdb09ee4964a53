#pragma once

#include "gglobal.h"
#include "glanguagemanager.h"
#include "testinstallation.h"

// What the tests without a database stand on: their own installation (the
// working directory), the English language manager and an empty application
// object (gGlobal). The destructor removes them in the reverse order.
class GlobalSession
{
public:
    GlobalSession()
        : m_installation(false)
    {
        gLanguageManager = new GLanguageManager;
        gLanguageManager->setLanguage(QStringLiteral("English"));
        gGlobal = new GGlobal;
    }
    ~GlobalSession()
    {
        delete gGlobal;
        gGlobal = nullptr;
        delete gLanguageManager;
        gLanguageManager = nullptr;
    }
    GlobalSession(const GlobalSession &) = delete;
    GlobalSession &operator=(const GlobalSession &) = delete;

    bool isValid() const { return m_installation.isValid(); }
    TestInstallation &installation() { return m_installation; }

private:
    TestInstallation m_installation;
};
