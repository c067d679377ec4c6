#pragma once
// Fixtures of the bus windows' tests: the application object on a fresh demo
// database with the demo supervisor's session, a caller window that takes the
// results dialogs write into it, demo services and buses picked by what a
// test needs, and reads whose next answer a test makes up (a refusal of a
// write is RechazoServidor's).
//
//   Flota::Cliente c;                        // session of SUPERV (ZOL, 1001)
//   Flota::Forzar("Unidades_Asignacion_Grilla5", Flota::Filas("SELECT ..."));
//   ... the next call of that read answers those rows; later calls run its script.

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "AplicacionEnServidor.h"
#include "ui/ClsSeguridad.h"
#include "ui/Ventana.h"

class vaSpread;

namespace Flota {

// The application object on a fresh database with the session and the
// rights of a demo user (by default the supervisor, 1001; 1003 the clerk,
// 1005 a user without the bus register's rights).
struct Cliente : AplicacionEnServidor {
    explicit Cliente(const QString& legajo = QStringLiteral("1001"));
    ~Cliente();
    ClsSeguridad seguridad;
    // The first value of a query on the database file, as text.
    QString Valor(const QString& sql) const { return servidor.ConsultarSql(sql); }
};

// A window that opens dialogs and takes what they write into it (Exito,
// Chasis, Interno, EmpresaInterno) as dynamic properties.
class Llamador : public Ventana {
public:
    Llamador()
        : Ventana(nullptr, QStringLiteral("Llamador"))
    {
        setObjectName(QStringLiteral("Llamador"));
    }
};

// What the next call of a read answers instead of its script: the rows of
// an SQL statement run as the script would (statements separated by ";").
struct Forzado {
    QString sql;
};
inline Forzado Filas(const QString& sql) { return {sql}; }
void Forzar(const QString& procedimiento, const Forzado& forzado);
void LimpiarForzados();
// Records the arguments of every later call of a procedure (forced or not), as texts ("NULL" for none).
void Observar(const QString& procedimiento);
QList<QStringList> Llamadas(const QString& procedimiento);

// A demo service: its company, code, departure and class, and its pair.
struct Servicio {
    int Id = 0;
    QString Empresa, Codigo, Calidad;
    QString Salida;     // "dd/MM/yyyy HH:mm", as the board gives it
    QString SalidaCall; // "MM/dd/yyyy HH:mm", as calls carry it
    int Asientos = 0;
    int Distribucion = 0;
    int VueltaId = 0;
    bool EsIda = false;
};
// The first service the query's WHERE (over Servicios s) picks, ordered by departure.
Servicio BuscarServicio(const Cliente& c, const QString& condicion);
Servicio ServicioPorId(const Cliente& c, int id);

// A demo bus: the first available one the condition (over Internos i) picks.
struct Unidad {
    QString Empresa, Interno, Chasis, Calidad;
    int Distribucion = 0;
};
Unidad BuscarUnidad(const Cliente& c, const QString& condicion);

// The row of a grid whose column holds the text; 0 when none.
int FilaDe(const vaSpread* grilla, const QString& columna, const QString& texto);
// The texts of the boxes shown, with their titles: "texto|titulo".
QStringList Cajas();

} // namespace Flota
