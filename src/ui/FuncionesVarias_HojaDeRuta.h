#pragma once
// Printing a service's route sheet by the company's report model: through the
// outside reports program for the "_QR" models, the route-sheet window for
// models 3, 7, 39 and 40, the report control for every other model.

#include <QString>
#include <QStringList>

namespace Plataforma { class ControlReporte; }

namespace FuncionesVarias {

// salida: the departure as "dd/mm/yyyy hh:nn". origen and destino are not
// used. The caller's reference to the control is cleared on the control's path.
void ImprimirHojaDeRuta(Plataforma::ControlReporte*& reporte, const QString& empresa, const QString& servicio,
                        const QString& salida, const QString& usuario, const QString& empresaTexto,
                        const QString& origen, const QString& destino, const QString& password,
                        const QString& llama, bool vacioLinea);

// Starts the outside reports program on the model; false, after the message,
// when it is not there.
bool ImprimirHojaDeRutaExterna(const QString& archivo, const QString& empresa, const QString& servicio,
                               const QString& salida, const QString& password);

// The reports program to start for this workstation; empty when there is none.
QString RutaAplicacionReportes();

// The nine arguments the reports program takes.
QStringList ArgumentosAplicacionReportes(const QString& archivo, const QString& empresa, const QString& servicio,
                                         const QString& salida, const QString& password);

// Writes Formulas.txt beside the program: five "Clave=valor" lines, the
// values without line breaks.
bool EscribirFormulasHojaDeRuta(const QString& usuario, const QString& empresaTexto, const QString& servicio,
                                const QString& fechaSalida, const QString& horaSalida);

} // namespace FuncionesVarias
