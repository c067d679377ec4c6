// The month calendars of the days already on sale, coloured by how each
// day's service was made, with a mark on days that have an additional one.

#include <QLabel>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "frmModelosPVAutomatica.h"
#include "platform/RelojSistema.h"
#include "ui/CalendarioMeses.h"

namespace {
namespace frmModelosPVAutomatica_CalendariosInterno {

// The last day a service date can take.
const QDate kUltimaFecha(2079, 6, 6);

} // namespace frmModelosPVAutomatica_CalendariosInterno
} // namespace

void frmModelosPVAutomatica::PrepararCalendario(CalendarioMensual* calendario)
{
    const QDate hoy = RelojSistema::Hoy();
    calendario->SetRango(QDate(hoy.year(), hoy.month(), 1), frmModelosPVAutomatica_CalendariosInterno::kUltimaFecha);
    calendario->MostrarFecha(hoy);
    const std::pair<const char*, QLabel*> estilos[] = {
        {"P", lblPuestaManual}, {"U", lblPuestaAutomatica}, {"D", lblDesdoble}, {"E", lblEventual}};
    for (const auto& [nombre, leyenda] : estilos)
        calendario->DefinirEstilo(QLatin1String(nombre), leyenda->palette().color(QPalette::Window));
    calendario->LimpiarSeleccion();
}

// The outbound model's days always go to the first calendar, the return's to the second.
void frmModelosPVAutomatica::Buscar()
{
    const bool idaPrimero = !EsIdaVuelta || EsIda;
    if (CargarFechas(Servicio))
        PintarCalendario(idaPrimero ? SSMonth1 : SSMonth2);
    if (EsIdaVuelta && CargarFechas(ServicioVinculado))
        PintarCalendario(EsIda ? SSMonth2 : SSMonth1);
}

bool frmModelosPVAutomatica::CargarFechas(const QString& modelo)
{
    return Aplicacion()->ConsultarSQL(Llamada(QStringLiteral("Servicios_PVAutomatica_Fechas")).Texto(Empresa).Texto(modelo));
}

void frmModelosPVAutomatica::PintarCalendario(CalendarioMensual* calendario)
{
    ClsAplicacion* app = Aplicacion();
    // The marks of an earlier search go: a day no longer on sale shows as such.
    calendario->LimpiarDias();
    calendario->LimpiarSeleccion();
    app->MoveFirst();
    for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext()) {
        const QDate dia = FechaDe(app->Campo(QStringLiteral("Fecha")));
        const QString tipo = app->Campo(QStringLiteral("TipoCreacion"));
        if (tipo.trimmed().isEmpty()) {
            calendario->SetEstiloDia(dia, QStringLiteral("P"));
            continue;
        }
        // A kind without a style of its own leaves the day's colour as it was.
        if (calendario->ExisteEstilo(tipo))
            calendario->SetEstiloDia(dia, tipo);
        if (tipo.trimmed() == QLatin1String("A")) {
            calendario->SetLeyendaDia(dia, QStringLiteral("___"));
            calendario->SetAyudaDia(dia, QStringLiteral("Adicional"));
        }
    }
}
