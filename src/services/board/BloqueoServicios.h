#pragma once
// Service locks: before a command changes the seats, the bus or the coach of
// a service it locks the service on the server with an operation code, and
// unlocks it with the same key and code when its dialog closes. Only the
// answer 0 grants a lock: a failed call, or an answer that is no number,
// counts as the refusal 1. Locking two services releases the first when the
// second is refused.
//
//   const long r = BloqueoServicios::BloquearServicio(true, s.Empresa, s.Codigo, s.FechaHora, OperacionBloqueo::Asignacion);
//   if (r != 0) {
//       FuncionesVarias::MostrarMensaje(BloqueoServicios::Mensaje(BloqueoServicios::Procedimiento::Asignacion, r));
//       return;
//   }
//   ... the dialog ...
//   BloqueoServicios::BloquearServicio(false, s.Empresa, s.Codigo, s.FechaHora, OperacionBloqueo::Asignacion);

#include <QDateTime>
#include <QString>

#include "ServicioSeleccionado.h"

// The operation code sent with every lock and unlock.
namespace OperacionBloqueo {
inline const QString Asignacion = QStringLiteral("ASI");      // bus or crew assignment
inline const QString Transbordo = QStringLiteral("TRP");      // passenger transfer
inline const QString PreVinculacion = QStringLiteral("PRV");  // pre-link of two services
inline const QString Vinculacion = QStringLiteral("VIN");     // execution of a link
inline const QString Eventual = QStringLiteral("EVE");        // occasional service
inline const QString Desdoble = QStringLiteral("DES");        // split
}

namespace BloqueoServicios {

// Which procedure locks: Servicios_Bloquear_Asignacion2, Servicios_Bloquear2
// (occasional services) or Servicios_Bloquear_Desdobles (splits). Every
// code is unlocked with Servicios_DesBloquear2.
enum class Procedimiento { Asignacion, Eventual, Desdoble };

// Answers 0 locked, 1 refused, 2 a seat in sale (Asignacion, Desdoble) or
// seats stocked for agencies (Eventual); a failed call answers 1.
long Bloquear(Procedimiento procedimiento, const ClaveServicio& servicio, const QString& operacion);
// Answers 0 when the lock was released.
long Desbloquear(const ClaveServicio& servicio, const QString& operacion);

// The board's routines: locks with bloquear, unlocks without.
long BloquearServicio(bool bloquear, const QString& empresa, const QString& codigo, const QDateTime& fecha,
                      const QString& operacion);
long BloquearServicioEventual(bool bloquear, const QString& empresa, const QString& codigo, const QDateTime& fecha,
                              const QString& operacion);
long BloquearServicioDesdoble(bool bloquear, const QString& empresa, const QString& codigo, const QDateTime& fecha);

// What a command shows for a refusal; empty for 0. An answer the procedure
// does not give reads as 1.
QString Mensaje(Procedimiento procedimiento, long respuesta);
// The same naming the service of a pair: "Error al bloquear el Servicio A",
// "El Servicio B tiene alguna butaca en proceso de venta".
QString MensajeDelPar(long respuesta, bool segundo);

// Two services locked one after the other with the same code.
struct ResultadoPar {
    long Primero = 1;
    long Segundo = 1;   // not asked when the first was refused
    bool Otorgado() const { return Primero == 0 && Segundo == 0; }
    // The refusal to show: the first service's, else the second's; empty when granted.
    QString Mensaje() const;
};
ResultadoPar BloquearPar(Procedimiento procedimiento, const ClaveServicio& primero, const ClaveServicio& segundo,
                         const QString& operacion);
void DesbloquearPar(const ClaveServicio& primero, const ClaveServicio& segundo, const QString& operacion);

} // namespace BloqueoServicios
