#pragma once
// The ODBC connection text of a session's settings, built in one place. A
// value holding the text's delimiters (";", "{", "}") goes in braces, so no
// value can add or change a keyword. The driver is named only when the
// installation names one; otherwise the driver manager finds it through the
// data source (DSN).

#include <QString>

struct AjustesConexion {
    QString Servidor;
    QString Base;
    QString FuenteODBC;
    QString Login;
    QString Password;
    QString AppName;
    QString DriverODBC;  // the installed driver's name, with or without braces; empty: by DSN
};

enum class FormaConexion {
    Aplicacion,  // SERVER, DATABASE, DRIVER, DSN, UID, PWD, APP: the application object's connection
    Lateral,     // DATABASE, SERVER, DRIVER, DSN, UID, PWD: the report control and side connections
};

QString TextoConexion(const AjustesConexion& ajustes, FormaConexion forma);
