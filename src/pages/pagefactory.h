#pragma once

#include <QString>
#include <functional>
#include <map>
#include <string>

#include "pages/parampage.h"

// Makes the parameter pages by the class names of the sheet's page table.
// Each page is registered by an explicit call; a class that is not
// registered gives no page (the sheet then shows its other pages).
class CPageFactory {
public:
    using Factory = std::function<CParamPage*(const PageServices& services, QWidget* pParent)>;

    void Register(const char* pszClassName, Factory factory) {
        m_factories[pszClassName] = std::move(factory);
    }
    // A new page of the class, or null when the class is not registered.
    CParamPage* Create(const char* pszClassName, const PageServices& services, QWidget* pParent) const;
    bool Has(const char* pszClassName) const { return pszClassName && m_factories.count(pszClassName) != 0; }

private:
    std::map<std::string, Factory> m_factories;
};

// The factory with every page built so far.
CPageFactory BuildPageFactory();
