// The commands that govern how a service sells: reservation caps, fares and
// fare types, promotions and discounts, payment forms, extra points, agency
// commissions, traffic agencies and the sale priority.

#include <QDateTime>

#include "ComandoTablero.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "frmServiciosEnVenta.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "ui/ConjuntoPermisos.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosEnVenta_VentasInterno {

// Given to AbrirDialogo as its last callback where the outcome of the window does not matter; it
// answers false without looking at the window.
bool Nada(Ventana&) { return false; }

const QString kEliminado = QStringLiteral("No se puede realizar esta operación con servicios eliminados");

// Blanks around the state and its case are ignored, so " fl " matches "FL". The code passed in
// must itself be in capitals.
bool Es(const ServicioSeleccionado& s, const char* estado) { return s.Estado.trimmed().toUpper() == QLatin1String(estado); }

// The departure as the grid shows it, "Fecha Hora".
QString FechaHoraColumnas(const frmServiciosEnVenta& t)
{
    // Joins the two visible columns of the row as text, without parsing them. Windows that need
    // the other form of the date take HD_FechaServicio.
    return t.ValorColumnaFila(QStringLiteral("Fecha")) + QLatin1Char(' ') + t.ValorColumnaFila(QStringLiteral("Hora"));
}

} // namespace frmServiciosEnVenta_VentasInterno
} // namespace

// Follows the pattern of the commands here: the conditions are set on the ComandoTablero first,
// then Ejecutar gets the action, which opens a window and fills its fields by name.
void frmServiciosEnVenta::ModificarTopeReservas()
{
    namespace I = frmServiciosEnVenta_VentasInterno;
    ComandoTablero c(this);
    // "FL" has a message of its own for each command, while "SE" shares kEliminado.
    c.Rechazar([](const ServicioSeleccionado& s) { return I::Es(s, "FL"); },
               QStringLiteral("No se puede asignar Tope de Reserva a un servicio fuera de línea"))
        .Rechazar([](const ServicioSeleccionado& s) { return I::Es(s, "SE"); }, I::kEliminado)
        .DerechoTras(QStringLiteral("cmdTopeReservas"));
    c.Ejecutar([this](const ServicioSeleccionado&) {
        ComandoTablero::AbrirDialogo(
            this, "frmServiciosTopeReservas",
            [this](Ventana& v) {
                // The values are read from the row's columns when the window is being filled, not
                // from the service handed to the action.
                v.Fijar("Llamada", QStringLiteral("S")).Fijar("Empresa", ValorColumnaFila(QStringLiteral("HD_Empresa")))
                    .Fijar("Servicio", ValorColumnaFila(QStringLiteral("Codigo")))
                    .Fijar("FechaServicio", ValorColumnaFila(QStringLiteral("Fecha")))
                    .Fijar("HoraServicio", ValorColumnaFila(QStringLiteral("Hora")))
                    .Fijar("Plano", ValorColumnaFila(QStringLiteral("HD_CodDist")));
            },
            I::Nada);
        // The answer is false whatever was done in the window.
        return false;
    });
}

// The short-section restriction works on all the services of the row's company;
// the board does not search again after it.
void frmServiciosEnVenta::RestringirTramosCortos()
{
    namespace I = frmServiciosEnVenta_VentasInterno;
    ComandoTablero c(this);
    c.Derecho(QStringLiteral("cmdRestriccionTramosCortos"));
    // The window gets just the company of the selected service, with no code or date. The service
    // is captured by reference, so the filling must happen before this action returns.
    c.Ejecutar([this](const ServicioSeleccionado& s) {
        ComandoTablero::AbrirDialogo(
            this, "frmServiciosRestriccion", [&s](Ventana& v) { v.Fijar("Empresa", s.Empresa); }, I::Nada);
        return false;
    });
}

// Works on the company chosen in the combo, not on that of the row, which is why EmpresaNoVacia is
// set before running.
void frmServiciosEnVenta::AbrirPromocionesActivas()
{
    ComandoTablero c(this);
    c.EmpresaNoVacia();
    c.Ejecutar([this](const ServicioSeleccionado&) {
        ComandoTablero::AbrirDialogo(
            this, "frmServiciosPromociones",
            [this](Ventana& v) {
                // The search's connection goes along with the company. The rights are passed as
                // flags instead of being conditions of the command, so lacking one of them does
                // not stop the window from being asked for here.
                v.Fijar("Empresa", cmbEmpresa->currentText()).Fijar("Conexion", ConexionBusqueda)
                    .Fijar("PermisoPromocionesModificar", Derechos->Tiene(QStringLiteral("cmdPromocionesActivasModificar")))
                    .Fijar("PermisoPromocionesAgenciasConsultar", Derechos->Tiene(QStringLiteral("cmdPromocionesAgenciasConsultar")))
                    .Fijar("PermisoPromocionesAgenciasModificar", Derechos->Tiene(QStringLiteral("cmdPromocionesAgenciasModificar")));
            },
            frmServiciosEnVenta_VentasInterno::Nada, false);
        return false;
    });
}

// Sets no condition on state or rights, so a deleted or off-line service is not refused by this
// method.
void frmServiciosEnVenta::ConsultarTarifas()
{
    ComandoTablero c(this);
    c.Ejecutar([this](const ServicioSeleccionado&) {
        ComandoTablero::AbrirDialogo(
            this, "frmServiciosTarifas",
            [this](Ventana& v) {
                v.Fijar("EmpresaServicio", ValorColumnaFila(QStringLiteral("HD_Empresa")))
                    // The journey's code: the "Camino" column shows its name.
                    .Fijar("Camino", ValorColumnaFila(QStringLiteral("HD_Camino")))
                    .Fijar("Fecha", frmServiciosEnVenta_VentasInterno::FechaHoraColumnas(*this))
                    .Fijar("Servicio", ValorColumnaFila(QStringLiteral("Codigo")));
            },
            frmServiciosEnVenta_VentasInterno::Nada, false);
        return false;
    });
}

// Checks the promotion column before opening the window; the check sits inside the action because
// it needs the row's value and its own message.
void frmServiciosEnVenta::ConsultarPromociones()
{
    ComandoTablero c(this);
    c.Ejecutar([this](const ServicioSeleccionado&) {
        // The comparison is with the exact text "0": that shows the message and ends, while "2" or
        // an empty cell goes on to the window.
        if (ValorColumnaFila(QStringLiteral("Prom.")) == QLatin1String("0")) {
            Plataforma::MsgBox(QStringLiteral("El servicio no está promocionado"), vb::vbInformation,
                               QStringLiteral("Servicios en Venta"), this);
            return false;
        }
        ComandoTablero::AbrirDialogo(
            this, "frmPromociones",
            [this](Ventana& v) {
                // The service is identified twice, by company, code and date and by its ID.
                // Origin, destination and quality are the texts of the grid's columns.
                v.Fijar("Empresa", ValorColumnaFila(QStringLiteral("HD_Empresa")))
                    .Fijar("Servicio", ValorColumnaFila(QStringLiteral("Codigo")))
                    .Fijar("Fecha", ValorColumnaFila(QStringLiteral("HD_FechaServicio")))
                    .Fijar("CabeceraOrigen", ValorColumnaFila(QStringLiteral("Ori")))
                    .Fijar("CabeceraDestino", ValorColumnaFila(QStringLiteral("Des")))
                    .Fijar("Calidades", ValorColumnaFila(QStringLiteral("Cal")))
                    .Fijar("ServicioID", ValorColumnaFila(QStringLiteral("ID")));
            },
            frmServiciosEnVenta_VentasInterno::Nada, false);
        return false;
    });
}

// Takes company and connection as AbrirPromocionesActivas does, from the combo and the last
// search, with one right passed as a flag.
void frmServiciosEnVenta::AbrirDescuentos()
{
    ComandoTablero c(this);
    c.EmpresaNoVacia();
    c.Ejecutar([this](const ServicioSeleccionado&) {
        ComandoTablero::AbrirDialogo(
            this, "frmServiciosDescuentos",
            [this](Ventana& v) {
                v.Fijar("Empresa", cmbEmpresa->currentText()).Fijar("Conexion", ConexionBusqueda)
                    .Fijar("PermisoDescuentosModificar", Derechos->Tiene(QStringLiteral("cmdDescuentosServiciosModificar")));
            },
            frmServiciosEnVenta_VentasInterno::Nada, false);
        return false;
    });
}

void frmServiciosEnVenta::AsignarTiposTarifa()
{
    ComandoTablero c(this);
    c.Ejecutar([this](const ServicioSeleccionado&) {
        ComandoTablero::AbrirDialogo(
            this, "frmTiposTarifasAsi",
            [this](Ventana& v) {
                // The right picks the mode instead of blocking the command: with
                // cmdModificarTiposTarifa the window gets "M", without it "C". The company is the
                // one in the combo, so the focused row plays no part in what is passed.
                v.Fijar("Empresa", cmbEmpresa->currentText())
                    .Fijar("TipoDeOperacion", Derechos->Tiene(QStringLiteral("cmdModificarTiposTarifa")) ? QStringLiteral("M")
                                                                                                        : QStringLiteral("C"));
            },
            frmServiciosEnVenta_VentasInterno::Nada, false);
        return false;
    });
}

// Unlike most commands here, this one hands back what AbrirDialogo returns, so the result depends
// on how the window ended.
void frmServiciosEnVenta::AsignarPuntosAdicionales()
{
    namespace I = frmServiciosEnVenta_VentasInterno;
    ComandoTablero c(this);
    c.Rechazar([](const ServicioSeleccionado& s) { return I::Es(s, "FL"); },
               QStringLiteral("No se puede asignar Puntos adicionales a un servicio fuera de línea"))
        .Rechazar([](const ServicioSeleccionado& s) { return I::Es(s, "SE"); }, I::kEliminado)
        .EmpresaValidaTras();
    c.Ejecutar([this](const ServicioSeleccionado&) {
        // The company is UltimaEmpresaAceptada, not the combo's current text or the row's
        // HD_Empresa, and EmpresaValidaTras is set before it is used.
        return ComandoTablero::AbrirDialogo(
            this, "frmServiciosPuntosAdicionales", [this](Ventana& v) { v.Fijar("Empresa", UltimaEmpresaAceptada); },
            ComandoTablero::ExitoDelTablero, false);
    });
}

// Refuses "FL" and "SE" and asks for the right CmdModifTipo before the window is opened.
void frmServiciosEnVenta::AsignarComisionesAgencias()
{
    namespace I = frmServiciosEnVenta_VentasInterno;
    ComandoTablero c(this);
    c.Rechazar([](const ServicioSeleccionado& s) { return I::Es(s, "FL"); },
               QStringLiteral("No se pueden asignar Comisiones a un servicio fuera de línea"))
        .Rechazar([](const ServicioSeleccionado& s) { return I::Es(s, "SE"); }, I::kEliminado)
        .DerechoTras(QStringLiteral("CmdModifTipo"));
    c.Ejecutar([this](const ServicioSeleccionado&) {
        ComandoTablero::AbrirDialogo(
            this, "frmServiciosComisionAgencias",
            [this](Ventana& v) {
                // The departure goes in two forms: Fecha takes HD_FechaServicio, and FechaDMA the
                // date and time as the grid shows them.
                v.Fijar("Empresa", ValorColumnaFila(QStringLiteral("HD_Empresa")))
                    .Fijar("Servicio", ValorColumnaFila(QStringLiteral("Codigo")))
                    .Fijar("Fecha", ValorColumnaFila(QStringLiteral("HD_FechaServicio")))
                    .Fijar("FechaDMA", frmServiciosEnVenta_VentasInterno::FechaHoraColumnas(*this));
            },
            frmServiciosEnVenta_VentasInterno::Nada, false);
        // The answer is true even if the window was closed without changes, because its own result
        // is dropped.
        return true;
    });
}

// Lets the window open for a service that has already arrived, but in another mode: the clock
// against the arrival decides the value of Opcion.
void frmServiciosEnVenta::ModificarFormasPagoDescuentos()
{
    namespace I = frmServiciosEnVenta_VentasInterno;
    ComandoTablero c(this);
    // The state is taken from the row's HD_Est column here and not from the service, with the same
    // trimming and capitals as Es. "VL" is refused too, which the other commands do not do.
    c.Derecho(QStringLiteral("cmdModificarFPago"))
        .Rechazar([this](const ServicioSeleccionado&) {
            return ValorColumnaFila(QStringLiteral("HD_Est")).trimmed().toUpper() == QLatin1String("VL");
        }, QStringLiteral("No se puede promocionar a un servicio vacío de línea"))
        .Rechazar([this](const ServicioSeleccionado&) {
            return ValorColumnaFila(QStringLiteral("HD_Est")).trimmed().toUpper() == QLatin1String("FL");
        }, QStringLiteral("No se puede promocionar a un servicio fuera de línea"))
        .Rechazar([this](const ServicioSeleccionado&) {
            return ValorColumnaFila(QStringLiteral("HD_Est")).trimmed().toUpper() == QLatin1String("SE");
        }, I::kEliminado);
    c.Ejecutar([this](const ServicioSeleccionado& s) {
        // Compared to the minute: the service may be edited up to its arrival.
        const QString formato = QStringLiteral("dd/MM/yyyy HH:mm");
        // Writing the time out and reading it back drops the seconds: 10:30:45 becomes 10:30:00.
        // Both sides need this, or an arrival at 10:30 would count as past during its own minute.
        const QDateTime ahora = QDateTime::fromString(RelojSistema::Ahora().toString(formato), formato);
        const QDateTime llegada = ServicioSeleccionado::LeerFechaHora(s.FechaLlegada);
        const QDateTime llegadaMinuto = QDateTime::fromString(llegada.toString(formato), formato);
        // With an arrival at 10:30, 10:30:45 still gives "P" and 10:31:00 gives "C". An arrival
        // that cannot be read gives "P" as well, since the validity test comes first.
        const QString opcion = llegadaMinuto.isValid() && ahora > llegadaMinuto ? QStringLiteral("C") : QStringLiteral("P");
        return ComandoTablero::AbrirDialogo(
            this, "frmServiciosFPagosDtos",
            [this, opcion](Ventana& v) {
                // The mode is captured by value, worked out once before the window opens; the
                // other fields are read from the row.
                v.Fijar("Empresa", ValorColumnaFila(QStringLiteral("HD_Empresa")))
                    .Fijar("Servicio", ValorColumnaFila(QStringLiteral("Codigo")))
                    .Fijar("Fecha", ValorColumnaFila(QStringLiteral("HD_FechaServicio")))
                    .Fijar("Calidad", ValorColumnaFila(QStringLiteral("Cal"))).Fijar("Opcion", opcion);
            },
            ComandoTablero::ExitoDelTablero);
    });
}

// Sets no conditions, so it is open to services in whatever state, and answers true however the
// window was closed.
void frmServiciosEnVenta::AsignarAgenciasTrafico()
{
    ComandoTablero c(this);
    c.Ejecutar([this](const ServicioSeleccionado&) {
        const QString fecha = ValorColumnaFila(QStringLiteral("HD_FechaServicio"));
        // Parsed so that FechaDMA can be written in day, month, year order, while Fecha keeps the
        // column's text as it is. A date that cannot be read leaves FechaDMA empty.
        const QDateTime salida = ServicioSeleccionado::LeerFechaHora(fecha);
        ComandoTablero::AbrirDialogo(
            this, "frmAgenciasTrafico",
            [&](Ventana& v) {
                // The date and the parsed departure are captured by reference and live until the
                // action returns, so the window must be filled before then.
                v.Fijar("Empresa", ValorColumnaFila(QStringLiteral("HD_Empresa")))
                    .Fijar("Servicio", ValorColumnaFila(QStringLiteral("Codigo"))).Fijar("Fecha", fecha)
                    .Fijar("FechaDMA", salida.toString(QStringLiteral("dd/MM/yyyy HH:mm"))).Fijar("Tipo", QStringLiteral("S"));
            },
            frmServiciosEnVenta_VentasInterno::Nada, false);
        return true;
    });
}

// Turns the priority on or off according to its present value, after asking. It opens no window of
// its own: the change goes straight to the server.
void frmServiciosEnVenta::PriorizarServicioVenta()
{
    namespace I = frmServiciosEnVenta_VentasInterno;
    ComandoTablero c(this);
    c.Derecho(QStringLiteral("cmdPriorizarServiciosVenta"))
        .Rechazar([](const ServicioSeleccionado& s) { return I::Es(s, "FL"); },
                  QStringLiteral("No se puede asignar Priorizar a un servicio fuera de línea"))
        .Rechazar([](const ServicioSeleccionado& s) { return I::Es(s, "SE"); }, I::kEliminado);
    c.Ejecutar([this](const ServicioSeleccionado& s) {
        // The exact text "0" means the service has no priority and will get it; other values, an
        // empty one included, lead to taking it away. The question and the value sent both follow
        // from this flag.
        const bool dar = s.Prioritario == QLatin1String("0");
        const QString pregunta = dar ? QStringLiteral("¿Está seguro de priorizar para la venta el servicio ") + s.Codigo + QLatin1Char('?')
                                     : QStringLiteral("¿Está seguro de quitar la prioridad para la venta al servicio ") + s.Codigo
                                           + QLatin1Char('?');
        // An answer other than yes ends here with false, before the server is called.
        if (Plataforma::MsgBox(pregunta, vb::vbYesNo | vb::vbQuestion, QStringLiteral("Atención"), this) != vb::vbYes)
            return false;
        ClsAplicacion& app = *Aplicacion();
        // Mend: a refusal of the server is shown.
        RespuestaGrabacion::Grabar(app, Llamada(QStringLiteral("Servicios_Prioridad_Modificar"))
                                            .Texto(s.Empresa).Texto(s.Codigo)
                                            .Texto(s.FechaHora.toString(QStringLiteral("yyyy-MM-dd HH:mm")))
                                            .Texto(dar ? QStringLiteral("1") : QStringLiteral("0")).Texto(app.Usuario))
            .Informar(QStringLiteral("No se pudo modificar la prioridad del servicio"));
        // Reached once the call has been made, also when the server refused and Informar dealt
        // with the message.
        return true;
    });
}
