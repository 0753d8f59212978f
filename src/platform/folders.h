#pragma once

#include <QString>

// Sets the application name ("TamsoEditor") that the per-user folders are
// named after. The program calls it before anything asks for a folder.
void SetApplicationNames();

// The per-user configuration folder (the application's config location, for
// example ~/.config/TamsoEditor), created when missing. Empty when it cannot be
// created.
QString ConfigFolderPath();

// The settings file "VeltoEditor.ini" in the configuration folder (the folder
// is created when missing); empty when the folder cannot be created.
QString SettingsFilePath();

// The astronomical-clock places file "Astro.Property" in the configuration
// folder (the folder is created when missing); empty when the folder cannot be
// created.
QString PlacesFilePath();
