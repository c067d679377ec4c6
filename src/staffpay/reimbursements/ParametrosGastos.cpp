/*
 * Turns the current row of the application's buffer into typed expense parameters. Both public
 * readers go through LeerColumnas and differ only in whether Columna strips the control prefix
 * from each name. The texts are converted by small local readers, and hours go through Hora, which
 * answers midnight for what it cannot read.
 */
#include "ParametrosGastos.h"

#include <QRegularExpression>

#include "app/ClsAplicacion.h"

QTime ParametrosGastos::Hora(const QString& texto)
{
    // Takes the first digits-colon-digits group anywhere in the text, so a date in front and
    // seconds behind are ignored: "1900-01-01 08:30:00" gives 08:30.
    static const QRegularExpression hora(QStringLiteral("(\\d{1,2}):(\\d{2})"));
    const QRegularExpressionMatch m = hora.match(texto);
    if (!m.hasMatch())
        return QTime(0, 0);
    const QTime t(m.captured(1).toInt(), m.captured(2).toInt());
    // A group that matches but is no time of day, such as "25:00", also becomes midnight.
    return t.isValid() ? t : QTime(0, 0);
}

namespace {
namespace ParametrosGastosInterno {

// The column of a field: its name with the editor's prefix (fp, chk, opt) or without it.
QString Columna(const char* columna, bool sinPrefijo)
{
    const QString nombre = QLatin1String(columna);
    if (!sinPrefijo)
        return nombre;
    // Only the first matching prefix is removed: "chkBloqueaCama" becomes "BloqueaCama" and
    // "optModoCalculo" becomes "ModoCalculo". A name with none of them is returned whole.
    for (const char* prefijo : {"fp", "chk", "opt"})
        if (nombre.startsWith(QLatin1String(prefijo)))
            return nombre.mid(int(qstrlen(prefijo)));
    return nombre;
}

} // namespace ParametrosGastosInterno
} // namespace

ParametrosGastos ParametrosGastos::Leer(const ClsAplicacion& app) { return LeerColumnas(app, false); }

ParametrosGastos ParametrosGastos::LeerSinPrefijo(const ClsAplicacion& app) { return LeerColumnas(app, true); }

ParametrosGastos ParametrosGastos::LeerColumnas(const ClsAplicacion& app, bool sinPrefijo)
{
    namespace I = ParametrosGastosInterno;
    const auto campo = [&](const char* columna) { return app.Campo(I::Columna(columna, sinPrefijo)); };
    const auto monto = [&](const char* columna) { return Importe::LeerO(campo(columna)); };
    // Text that is not a whole number gives 0.
    const auto entero = [&](const char* columna) { return campo(columna).trimmed().toInt(); };
    const auto hora = [&](const char* columna) { return Hora(campo(columna)); };
    const auto marca = [&](const char* columna) { return campo(columna).trimmed() == QLatin1String("1"); };

    ParametrosGastos p;
    // The order here and in Limites follows the Comida enum, because the calculation pairs meals
    // and limits by index.
    p.ValorComida = {monto("fpValorDesayuno"), monto("fpValorAlmuerzo"), monto("fpValorMerienda"), monto("fpValorCena")};
    p.Limites = {LimitesComida{hora("fpCobraDesayuno"), hora("fpNoCobraDesayuno")},
                 LimitesComida{hora("fpCobraAlmuerzo"), hora("fpNoCobraAlmuerzo")},
                 LimitesComida{hora("fpCobraMerienda"), hora("fpNoCobraMerienda")},
                 LimitesComida{hora("fpCobraCena"), hora("fpNoCobraCena")}};
    p.CamaDesde1 = entero("fpCamaDesde1");
    p.CamaHasta1 = entero("fpCamaHasta1");
    p.CamaValor1 = monto("fpCamaValor1");
    p.CamaDesde2 = entero("fpCamaDesde2");
    p.CamaHasta2 = entero("fpCamaHasta2");
    p.CamaValor2 = monto("fpCamaValor2");
    p.CamaDesde3 = entero("fpCamaDesde3");
    p.CamaValor3 = monto("fpCamaValor3");
    p.CamaAdicional = marca("chkCamaAdicional");
    p.CamaAdicionalDesde = hora("fpCamaAdicionalDesde");
    p.CamaAdicionalHasta = hora("fpCamaAdicionalHasta");
    p.CamaAdicionalValor = monto("fpCamaAdicionalValor");
    p.ValorCama = monto("fpValorCama");
    // Same meal order, with the bed last at index 4.
    p.Bloquea = {marca("chkBloqueaDesayuno"), marca("chkBloqueaAlmuerzo"), marca("chkBloqueaMerienda"),
                 marca("chkBloqueaCena"), marca("chkBloqueaCama")};
    // Any text other than "S" leaves the timetable mode on.
    p.ModoPlantillas = campo("optModoCalculo").trimmed() == QLatin1String("S");
    p.OtrosARendir = campo("optOtrosGastos").trimmed() == QLatin1String("R");
    return p;
}
