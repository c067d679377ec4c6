/*
 * Walks a grid from row 1 to its last row and queues one call in the batch for each row ticked in
 * Sel. Both appenders read cells through the same two helpers and add nothing when the grid is
 * null. They only append; sending the batch is left to the caller.
 */
#include "FilasDescuentosFormasPago.h"

#include "app/Llamada.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias_Grillas.h"

namespace {
namespace FilasDescuentosFormasPagoInterno {

// A read that gives no value becomes empty text, so a Sel that cannot be read counts as not
// chosen.
QString Dato(const vaSpread* g, const char* columna, int fila)
{
    return FuncionesVarias::GrillaDatoLeer(g, QLatin1String(columna), fila).value_or(QString());
}

// Outer spaces are ignored: " 1 " is chosen, "0" and an empty cell are not.
bool Elegida(const vaSpread* g, int fila) { return Dato(g, "Sel", fila).trimmed() == QLatin1String("1"); }

} // namespace FilasDescuentosFormasPagoInterno
} // namespace

void FilasDescuentosFormasPago::AgregarDescuentos(LoteLlamadas& lote, const vaSpread* grilla, const QString& empresa)
{
    namespace I = FilasDescuentosFormasPagoInterno;
    if (!grilla)
        return;
    for (int fila = 1; fila <= grilla->MaxRows(); ++fila)
        if (I::Elegida(grilla, fila))
            lote << Llamada(QStringLiteral("Descuentos_Servicios_Tmp_Alta")).Texto(empresa).Texto(I::Dato(grilla, "Tipo", fila));
}

void FilasDescuentosFormasPago::AgregarFormasPago(LoteLlamadas& lote, const vaSpread* grilla, const QString& empresa)
{
    namespace I = FilasDescuentosFormasPagoInterno;
    if (!grilla)
        return;
    for (int fila = 1; fila <= grilla->MaxRows(); ++fila)
        if (I::Elegida(grilla, fila))
            lote << Llamada(QStringLiteral("FormasPagos_Servicios_Tmp_Alta"))
                        .Texto(empresa)
                        .Texto(I::Dato(grilla, "Forma", fila))
                        .Texto(I::Dato(grilla, "Desc", fila))
                        .Texto(I::Dato(grilla, "Acum", fila));
}
