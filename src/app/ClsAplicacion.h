#pragma once
// The application object: the one road to the database (connection, statement,
// query buffer), the loaders that fill grids, combos and windows, the text
// exports, the session fields and the bus-position web service.

#include <QObject>
#include <QString>

#include "DatosSesion.h"

namespace Db { class Odbc; }

class ClsAplicacion : public QObject, public DatosSesion {
    Q_OBJECT
public:
    // ---- connection and statements

    // ---- query buffer

    // ---- grid, combo and form loaders

    // ---- text export and import

    // ---- session and settings

    // ---- web service

private:
    // ---- connection and statements state

    // ---- loaders state

    // ---- export state

    // ---- session state

    // ---- web service state
};
