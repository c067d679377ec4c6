#pragma once
// The kilometres between the first and the last stop of a derived service's
// journey, asked until the user gives a number or cancels, and recorded with
// Distancias_Alta.

#include <QString>

class QWidget;

namespace DistanciaParadas {

struct Tramo {
    QString Empresa;
    QString CodigoDesde, NombreDesde;
    QString CodigoHasta, NombreHasta;
};

// The text typed in the input box; empty when it was cancelled. Tests script
// the box by its name, "InputBox".
QString Preguntar(const QString& texto, const QString& titulo, QWidget* padre);

// The number a text begins with (0 when it begins with none).
double ValorInicial(const QString& texto);

// Asks and records the distance. With confirmar the typed figure is confirmed
// first ("Confirmar"). False when the user gave up or the server refused;
// the refusal is shown with tituloError as title.
bool PedirYGrabar(const Tramo& tramo, bool confirmar, const QString& tituloError, QWidget* padre);

} // namespace DistanciaParadas
