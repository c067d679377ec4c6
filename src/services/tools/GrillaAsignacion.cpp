/*
 * Shared helpers for grids where one value is applied to many selected rows and then saved as a
 * batch. They keep no state of their own; rows and columns count from 1.
 */
#include "GrillaAsignacion.h"

#include <QLabel>

#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/Mensajes.h"
#include "platform/TeclasVb.h"
#include "platform/vaSpread.h"
#include "ui/clsGrilla.h"

namespace GrillaAsignacion {

void PrepararSeleccion(vaSpread* grilla)
{
    grilla->SetOperationMode(ModoOperacion::SeleccionExtendida);
    grilla->SetSelectBlockOptions(0);
    // The lock covers the rows present now, so call this once the grid has its size.
    if (grilla->MaxRows() > 0 && grilla->MaxCols() > 0)
        grilla->Celdas(1, 1, grilla->MaxCols(), grilla->MaxRows()).SetLock(true);
}

bool HayCambios(const vaSpread* grilla, int colCambio)
{
    // A column of zero or less means no flag column, hence no changes.
    if (colCambio <= 0)
        return false;
    for (int fila = 1; fila <= grilla->MaxRows(); ++fila)
        if (grilla->GetText(colCambio, fila).trimmed() == QLatin1String("1"))
            return true;
    return false;
}

QList<int> FilasParaAplicar(const vaSpread* grilla)
{
    QList<int> filas;
    for (int fila = 1; fila <= grilla->MaxRows(); ++fila)
        if (grilla->FilaSeleccionada(fila) && !grilla->RowHidden(fila))
            filas << fila;
    return filas;
}

QDateTime Salida(const QString& fecha, const QString& hora)
{
    // Text that does not fit the format gives an invalid QDateTime.
    return QDateTime::fromString(fecha.trimmed() + QLatin1Char(' ') + hora.trimmed(), QStringLiteral("dd/MM/yyyy HH:mm"));
}

std::optional<QStringList> Grabar(ClsAplicacion& app, const LoteLlamadas& lote, const QStringList& servicios)
{
    const QList<RespuestaGrabacion> respuestas = RespuestaGrabacion::GrabarLote(app, lote);
    // An empty batch is not a failure: it returns an empty list.
    if (respuestas.isEmpty() && !lote.Vacio())
        return std::nullopt;
    QStringList rechazados;
    // Answers and names are paired by position, up to the shorter list.
    for (int i = 0; i < respuestas.size() && i < servicios.size(); ++i)
        if (respuestas.at(i).EstadoRespuesta() == RespuestaGrabacion::Estado::Rechazada)
            rechazados << servicios.at(i) + QStringLiteral(": ") + respuestas.at(i).Mensaje();
    return rechazados;
}

} // namespace GrillaAsignacion
