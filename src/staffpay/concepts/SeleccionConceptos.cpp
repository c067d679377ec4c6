/*
 * Converts between the text held in picker grids and the dates and numbers the server calls need,
 * and sets up the value cells. CeldaValor writes a single blank where a value does not apply, and
 * ValorCelda reads that blank back as 0, so the two must change together.
 */
#include "SeleccionConceptos.h"

#include <QColor>
#include <QPalette>

#include "app/Llamada.h"
#include "platform/vaSpread.h"

namespace SeleccionConceptos {

// Tries date and time first, then the date alone at 00:00. "05/03/2024 14:30:59" is cut to 16
// characters and gives 14:30; "05/03/2024" fails the first format and gives midnight.
QDateTime LeerFecha(const QString& texto)
{
    const QString t = texto.trimmed();
    QDateTime fecha = QDateTime::fromString(t.left(16), QStringLiteral("dd/MM/yyyy HH:mm"));
    if (!fecha.isValid()) {
        const QDate dia = QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy"));
        if (dia.isValid())
            fecha = QDateTime(dia, QTime(0, 0));
    }
    return fecha;
}

void AgregarFecha(Llamada& llamada, const QString& texto)
{
    const QDateTime fecha = LeerFecha(texto);
    if (fecha.isValid())
        llamada.FechaHora(fecha);
    else
        llamada.Texto(QString());
}

QColor ColorNoAplica(const vaSpread* grilla) { return grilla->palette().color(QPalette::Window); }

// An applicable value cell takes the grid's own background (an empty QColor would paint black).
static QColor ColorAplica(const vaSpread* grilla) { return grilla->palette().color(QPalette::Base); }

void CeldaValor(vaSpread* grilla, int col, int fila, bool aplica, const QString& valor)
{
    if (aplica) {
        grilla->Celdas(col, fila, col, fila)
            .SetCellType(TipoCelda::Decimal)
            .SetTypeFloatDecimalPlaces(2)
            .SetTypeFloatMin(0)
            .SetTypeHAlign(AlineacionH::Centro)
            .SetBackColor(ColorAplica(grilla));
        // The 0 stays when no value was given, so an applicable cell is never blank.
        grilla->SetText(col, fila, QStringLiteral("0"));
        if (!valor.trimmed().isEmpty())
            grilla->SetText(col, fila, valor.trimmed());
        return;
    }
    grilla->Celdas(col, fila, col, fila).SetCellType(TipoCelda::TextoFijo).SetBackColor(ColorNoAplica(grilla));
    grilla->SetText(col, fila, QStringLiteral(" "));
}

void CeldaValor(vaSpread* grilla, int col, int fila, bool aplica, const QString& valor, bool editable)
{
    if (!aplica || editable) {
        CeldaValor(grilla, col, fila, aplica, valor);
        return;
    }
    grilla->Celdas(col, fila, col, fila)
        .SetCellType(TipoCelda::TextoFijo)
        .SetTypeHAlign(AlineacionH::Centro)
        .SetBackColor(ColorAplica(grilla));
    grilla->SetText(col, fila, valor.trimmed().isEmpty() ? QStringLiteral("0") : valor.trimmed());
}

// Commas are dropped as thousands separators and the point is the decimal mark: "1,250.50" gives
// 1250.5, and "12,5" gives 125. Text that is not a number gives 0.
double ValorCelda(const QString& texto)
{
    bool ok = false;
    const double v = texto.trimmed().remove(QLatin1Char(',')).toDouble(&ok);
    return ok ? v : 0.0;
}

} // namespace SeleccionConceptos
