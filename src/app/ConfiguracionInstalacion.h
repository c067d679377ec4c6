#pragma once
// The installation settings: the database login and password, the key and
// suffix of user passwords, the web-service key, the parent company, the
// branding key, the ODBC driver's name and the host of the web map. They
// live in a file of the user's configuration folder
// (~/.config/Zolm/Vardel32/Instalacion.ini), outside the program folder and
// readable only by its owner; a missing file is written with the demo
// installation's values at first start. No value is ever logged or shown.

#include <QString>

struct ConfiguracionInstalacion {
    QString Login;
    QString Password;
    QString CEncripcionUsuarios;
    QString BasuraUsuarios;
    QString ClaveServicioWeb;
    QString EmpresaMadre;
    QString ClaveMarca;
    // SHA-256 of the updater program, for servers that do not announce it (optional).
    QString DigestActualizador;
    // The installed ODBC driver's name; empty: found through the data source.
    QString DriverODBC;
    // The public web map of a bus's position: its scheme and host ("https://
    // host" for https; a bare host is reached over http). Empty: the default.
    QString ServidorMapas;
    static QString ServidorMapasPredeterminado();

    // The values of the demo installation.
    static ConfiguracionInstalacion Demo();

    // The settings file (tests point it elsewhere).
    static QString Ruta();
    static void FijarRuta(const QString& ruta);

    // Reads the settings file, writing it with the demo values first when it is
    // missing; false (and the values read so far) when it cannot be read or written.
    static bool Cargar(ConfiguracionInstalacion* destino);

    // Writes the file (folder 0700, file 0600), replacing it atomically.
    bool Guardar(const QString& ruta) const;
};
