#pragma once
// Fixtures of the administration windows' tests: the application object on a
// fresh demo database, logged in as a demo user (its rights loaded and the
// server's session user set, as the login leaves them), and small readers of
// grids and message boxes.
//
//   Administracion::Cliente c;               // SUPERV (ZOL, 1001): every right
//   Administracion::Cliente despachante(1003);

#include <QString>
#include <QStringList>

#include "AplicacionEnServidor.h"
#include "ui/ClsSeguridad.h"

class vaSpread;

namespace Administracion {

struct Cliente : AplicacionEnServidor {
    explicit Cliente(int legajo = 1001);
    ~Cliente();
    ClsSeguridad seguridad;
    QString Valor(const QString& sql) const { return servidor.ConsultarSql(sql); }
};

// The text of a grid's cell under the header; empty when there is no such column.
QString Celda(const vaSpread* grilla, const QString& columna, int fila);
// The grid's row whose column holds the text (trimmed); 0 when none.
int FilaDe(const vaSpread* grilla, const QString& columna, const QString& texto);
// The texts of the message boxes shown since the last clean.
QStringList Mensajes();

} // namespace Administracion
