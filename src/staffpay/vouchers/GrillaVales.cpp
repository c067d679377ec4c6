/*
 * Gives the voucher windows a tolerant way to read grid cells, the sentences that tell the user
 * what a payment or a settlement did, and the steps to run a report. The cell readers build on
 * Texto, which turns a missing column or row into an empty string, so flags read as unset and
 * amounts as zero. For a report the order is Reporte, Preparar, the caller's own parameters and
 * formulas, then Ejecutar.
 */
#include "GrillaVales.h"

#include "app/RespuestaGrabacion.h"
#include "platform/ControlReporte.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"

namespace {
namespace GrillaValesInterno {

// "RET001 - Tráfico Retiro", from an answer's Agencia and AgenciaNombre.
QString Agencia(const RespuestaGrabacion& respuesta)
{
    // The dash goes in only with a name: code "RET001" and no name give just "RET001".
    const QString nombre = respuesta.Valor("AgenciaNombre").trimmed();
    return respuesta.Valor("Agencia").trimmed() + (nombre.isEmpty() ? QString() : QStringLiteral(" - ") + nombre);
}

} // namespace GrillaValesInterno
} // namespace

namespace GrillaVales {

int Columna(const vaSpread* grilla, const char* encabezado)
{
    QString nombre = QString::fromUtf8(encabezado);
    return FuncionesVarias::GrillaBuscarColumna(grilla, nombre);
}

QString Texto(const vaSpread* grilla, int col, int fila)
{
    // A -1 from Columna stops here, and so does row 0, which holds the headers, so a caller need
    // not test them first.
    return col > 0 && fila > 0 && fila <= grilla->MaxRows() ? grilla->GetText(col, fila) : QString();
}

bool Marcada(const vaSpread* grilla, int col, int fila)
{
    return Texto(grilla, col, fila).trimmed() == QLatin1String("1");
}

Importe Monto(const vaSpread* grilla, int col, int fila)
{
    return Importe::LeerO(Texto(grilla, col, fila).trimmed());
}

Importe Suma(const vaSpread* grilla, int col)
{
    Importe total;
    for (int f = 1; f <= grilla->MaxRows(); ++f)
        total += Monto(grilla, col, f);
    return total;
}

QString Pesos(const Importe& monto)
{
    return monto.Mostrado(2, true);
}

QString Pagado(const RespuestaGrabacion& pago)
{
    // Text that is not a number counts as 0 and takes the plural wording.
    const int cantidad = pago.Valor("Cantidad").trimmed().toInt();
    return (cantidad == 1 ? QStringLiteral("Se pagó 1 reintegro por ")
                          : QStringLiteral("Se pagaron %1 reintegros por ").arg(cantidad))
           + Pesos(Importe::LeerO(pago.Valor("Importe"))) + QStringLiteral(" en la agencia ") + GrillaValesInterno::Agencia(pago)
           + QStringLiteral(" (movimiento de caja ")
           + pago.Valor("Orden").trimmed() + QStringLiteral(").");
}

QString Rendido(const RespuestaGrabacion& rendicion)
{
    QString texto = QStringLiteral("Se rindió el reintegro ") + rendicion.Valor("Numero").trimmed() + QStringLiteral(" por ")
                    + Pesos(Importe::LeerO(rendicion.Valor("Monto"))) + u'.';
    const struct {
        const char* importe;
        const char* movimiento;
        const char* que;
    } cajas[] = {{"Efectivo", "MovimientoEfectivo", " El efectivo devuelto, %1, entró en la caja de la agencia "},
                 {"Egreso", "MovimientoEgreso", " El excedente, %1, salió de la caja de la agencia "}};
    // A zero amount adds no sentence: with Efectivo 150 and Egreso 0 the text speaks of the cash
    // handed back and not of an excess.
    for (const auto& c : cajas) {
        const Importe monto = Importe::LeerO(rendicion.Valor(c.importe));
        if (monto.EsCero())
            continue;
        // The amount is put in before the agency is joined on, so a percent sign in an agency's
        // name is not taken for a placeholder.
        texto += QString::fromUtf8(c.que).arg(Pesos(monto)) + GrillaValesInterno::Agencia(rendicion) + QStringLiteral(" (movimiento de caja ")
                 + rendicion.Valor(c.movimiento).trimmed() + QStringLiteral(").");
    }
    return texto;
}

Plataforma::ControlReporte* Reporte(QObject* objetoCrystal)
{
    if (auto* propio = qobject_cast<Plataforma::ControlReporte*>(objetoCrystal))
        return propio;
    return FuncionesVarias::ControlReportePrograma();
}

QString Formula(const QString& nombre, const QString& valor)
{
    // Inner quotes are doubled before the outer ones are added, or the outer ones would be doubled
    // too: O'Higgins becomes 'O''Higgins'.
    return nombre + QStringLiteral(" = ") + QString(valor).replace(u'\'', QStringLiteral("''")).prepend(u'\'').append(u'\'');
}

void Preparar(Plataforma::ControlReporte* reporte, const QString& archivo)
{
    NEEDED1::LimpiarReporte(reporte);
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(archivo);
    FuncionesVarias::ReporteAsignarBaseDatos(reporte, true, QString());
}

void Ejecutar(Plataforma::ControlReporte* reporte)
{
    // A caller that chose a file keeps it; any other destination becomes the preview window.
    if (reporte->Destination != Plataforma::ControlReporte::crptToFile) {
        reporte->Destination = Plataforma::ControlReporte::crptToWindow;
        reporte->WindowState = 2;
    }
    reporte->SetAction(1);
}

} // namespace GrillaVales
