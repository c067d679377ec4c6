// The bookings of the pre-assignment window: the active candidate (or pair)
// in the window's role, on the chosen stages, one call for each picked day;
// the server's answer of every day is read and the days it refused are
// reported together.
#include "frmChoferesPreasignar.h"

#include <QLabel>
#include <QStringList>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "db/Odbc.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"

namespace {
namespace frmChoferesPreasignar_PreAsignarInterno {

const QString kCrLf = QStringLiteral("\r\n");

// Asks a yes/no question; closing the box or answering anything but Yes counts as No. No default
// button is named, so Yes, the first one, has the focus, unlike in ConfirmarReemplazos.
bool Continuar(QWidget* ventana, const QString& texto)
{
    return Plataforma::MsgBox(texto, vb::vbYesNo | vb::vbCritical, QStringLiteral("Atención"), ventana) == vb::vbYes;
}

// Builds the limits of a day for the calls: each picked date is sent as 00:00 to 23:59, which
// covers a service at whatever minute of that day.
QDateTime Hora(const QDate& dia, int hora, int minuto) { return QDateTime(dia, QTime(hora, minuto)); }

// The lines of a server's list, one pre-assignment each.
QStringList Lineas(const QString& texto)
{
    // Splitting on the line feed leaves a carriage return at the end of each piece, which trimming
    // removes. That is also why blank pieces are tested again: "A\r\n\r\nB" gives three pieces,
    // and the middle one is a lone "\r", not an empty string.
    QStringList lineas;
    for (const QString& linea : texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!linea.trimmed().isEmpty())
            lineas << linea.trimmed();
    return lineas;
}

// A list as a box shows it: the first lines, and how many more.
QStringList Primeras(const QStringList& lineas)
{
    // With 18 lines the box shows the first 15 and then "... y 3 más."; with 15 or fewer, all of
    // them and no extra line.
    constexpr int kListadas = 15;
    QStringList vistas = lineas.mid(0, kListadas);
    if (lineas.size() > kListadas)
        vistas << QStringLiteral("... y %1 más.").arg(lineas.size() - kListadas);
    return vistas;
}
QString Listado(const QStringList& lineas) { return Primeras(lineas).join(kCrLf); }

QString Dia(const QDate& dia) { return dia.toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace frmChoferesPreasignar_PreAsignarInterno
} // namespace

// The days the booking goes to, as its confirmation names them: the services
// of those days, not the departure the window was opened on.
QString frmChoferesPreasignar::SalidasElegidas() const
{
    namespace I = frmChoferesPreasignar_PreAsignarInterno;
    // The days go through the same cut as the lists, so a long selection does not make the
    // confirmation grow without limit.
    QStringList dias;
    for (const QDate& dia : DiasElegidos())
        dias << I::Dia(dia);
    return I::Primeras(dias).join(QStringLiteral(", "));
}

void frmChoferesPreasignar::PreAsignar()
{
    // An off-line trip is booked whole, so there are no stages to validate. For other services a
    // failed ValidarTramos stops the booking before the candidate is even read.
    if (FueraLinea) {
        if (TipoAsignacion == Pareja)
            PreAsignarPareja();
        else
            PreAsignarPersona();
        return;
    }
    if (ValidarTramos()) {
        if (TipoAsignacion == Pareja)
            PreAsignarPareja();
        else
            PreAsignarPersona();
    }
    // The search is cleared whether the booking went through, was refused or was cancelled, so the
    // grid is left ready for the next person.
    LimpiarBusqueda();
}

bool frmChoferesPreasignar::HayDiasElegidos()
{
    // Counting rows is not enough: at least one of them must also hold a readable date, because
    // the loops that send the booking run over DiasElegidos.
    if (grdFechasSeleccionadas->MaxRows() > 0 && !DiasElegidos().isEmpty())
        return true;
    FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar en el calendario al menos un día del servicio"));
    return false;
}

// Asks the server once for each day and person: three days with a pair make six queries. The
// answers are gathered so that the user gets a single question for the whole booking, before
// anything is stored.
bool frmChoferesPreasignar::ConfirmarReemplazos(const QList<Reserva>& reservas)
{
    using namespace frmChoferesPreasignar_PreAsignarInterno;
    ClsAplicacion& app = *Aplicacion();
    QStringList reemplazos;
    for (const QDate& dia : DiasElegidos())
        for (const Reserva& r : reservas) {
            // A pair may have no second driver, and its entry then has an empty file number.
            // Nobody can be replaced by it, so no query is made.
            if (r.Legajo.trimmed().isEmpty())
                continue;
            const Llamada llamada = Llamada(QStringLiteral("Servicios_Personal_PreAsignar_Reemplazos"))
                                        .Texto(EmpresaServicio)
                                        .Texto(CodigoServicio)
                                        .Texto(r.Empresa)
                                        .Texto(r.Legajo)
                                        .Texto(r.Rol)
                                        .Texto(QString::number(OrdenDesde))
                                        .Texto(QString::number(OrdenHasta))
                                        .Texto(FueraLinea ? QStringLiteral("1") : QStringLiteral("0"))
                                        .FechaHora(Hora(dia, 0, 0))
                                        .FechaHora(Hora(dia, 23, 59));
            // The result is kept apart because the return code has to be examined first: a false
            // here may mean either no row or an error, and only the error cancels the booking.
            const bool conFila = app.ConsultarSQL(llamada);
            // The driver's message is shown already; nothing is booked unseen.
            if (app.RetornoEjecucion() == Db::SQL_ERROR)
                return false;
            // One answer can name several bookings, one to a line, so the field is split before it
            // joins the list.
            if (conFila && app.cantidad() > 0)
                reemplazos << Lineas(app.Campo(QStringLiteral("Reemplazadas")));
        }
    if (reemplazos.isEmpty())
        return true;
    return Plataforma::MsgBox(QStringLiteral("La preasignación reemplazará estas preasignaciones pendientes:") + kCrLf +
                                  Listado(reemplazos) + kCrLf + kCrLf + QStringLiteral("¿Desea reemplazarlas?"),
                              vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2, QStringLiteral("Atención"), this)
        == vb::vbYes;
}

// Sends one call for each picked day, built by the function received, and sorts the days by
// outcome. Each day stands alone: a refusal does not stop the following ones, and days already
// stored are not undone. Returns true if at least one was stored.
bool frmChoferesPreasignar::EnviarDias(const std::function<Llamada(const QDate&)>& llamada)
{
    using namespace frmChoferesPreasignar_PreAsignarInterno;
    ClsAplicacion& app = *Aplicacion();
    QStringList hechos, rechazados, reemplazadas, sinEnviar;
    bool alguno = false, detenido = false;
    for (const QDate& dia : DiasElegidos()) {
        // Once a driver error has occurred the remaining days are only noted. With three days and
        // an error on the second, the first is reported as stored and the third as not sent; the
        // second is in no list, its message having been shown.
        if (detenido) {
            sinEnviar << Dia(dia);
            continue;
        }
        const RespuestaGrabacion respuesta = RespuestaGrabacion::Grabar(app, llamada(dia));
        // A driver's error is shown already and stops the booking: the days after it are not sent.
        if (app.RetornoEjecucion() == Db::SQL_ERROR) {
            detenido = true;
            continue;
        }
        if (respuesta.Aceptada()) {
            alguno = true;
            hechos << Dia(dia);
            reemplazadas << Lineas(respuesta.Valor(QStringLiteral("Reemplazadas")));
            continue;
        }
        // The server's own reason goes next to the date. An answer without text gets a fixed
        // phrase, so the user does not see a date followed by nothing.
        rechazados << Dia(dia) + QStringLiteral(": ") +
                (respuesta.Mensaje().trimmed().isEmpty() ? QStringLiteral("el servidor no respondió")
                                                         : respuesta.Mensaje().trimmed());
    }
    // Exito is only ever raised here. The window stays open for further bookings, and a later one
    // that fails must not hide from the caller that an earlier one was stored.
    if (alguno)
        Exito = true;
    // One word after the booking: the days refused, those stored and the bookings replaced.
    QStringList partes;
    // Refused and unsent days are listed in full because the user has to act on them. The stored
    // days and the replaced bookings go through Listado, which shows at most fifteen.
    if (!rechazados.isEmpty())
        partes << QStringLiteral("No se realizó la preasignación de estos días:") + kCrLf + rechazados.join(kCrLf);
    if (!sinEnviar.isEmpty())
        partes << QStringLiteral("No se enviaron estos días:") + kCrLf + sinEnviar.join(kCrLf);
    if (!hechos.isEmpty())
        partes << QStringLiteral("Se realizó la preasignación de estos días:") + kCrLf + Listado(hechos);
    if (!reemplazadas.isEmpty())
        partes << QStringLiteral("Se reemplazaron estas preasignaciones pendientes:") + kCrLf + Listado(reemplazadas);
    // A booking with problems is shown as a warning message and a complete one as information. If
    // the driver failed on the only day, there is nothing to report and no second box appears.
    if (!rechazados.isEmpty() || !sinEnviar.isEmpty())
        FuncionesVarias::MostrarMensaje(partes.join(kCrLf + kCrLf));
    else if (!partes.isEmpty())
        Plataforma::MsgBox(partes.join(kCrLf + kCrLf), vb::vbInformation, QStringLiteral("Atención"), this);
    return alguno;
}

// Books the active candidate for driver 1, driver 2 or the auxiliary. The checks that need no
// answer come first, then the questions, and nothing is sent until all have passed. The returned
// true means that the calls were made, not that the server accepted a day; for that, look at
// Exito.
bool frmChoferesPreasignar::PreAsignarPersona()
{
    using namespace frmChoferesPreasignar_PreAsignarInterno;
    const bool auxiliar = TipoAsignacion == Auxiliar;
    // The search can hide rows, so the grid may have candidates and yet none in view. The active
    // row is read only when at least one is visible.
    if (grdConductores->MaxRows() == 0 || !Candidatos.HayVisibles()) {
        FuncionesVarias::MostrarMensaje(auxiliar ? QStringLiteral("No hay ninguna azafata seleccionada")
                                                 : QStringLiteral("No hay ningún conductor seleccionado"));
        return false;
    }
    const ListaCandidatos::Candidato c = Candidatos.Leer(grdConductores->ActiveRow(), cmbEmpresa->currentText());
    if (c.Vacio())
        return false;
    // A driver is checked against the opposite role: a booking as driver 1 looks in column "2",
    // and one as driver 2 in column "1". The auxiliary has no counterpart and skips the check.
    if (!auxiliar && !ValidarConductorRepetido(c.Empresa, c.Legajo,
                                               TipoAsignacion == Conductor1 ? QStringLiteral("2") : QStringLiteral("1"),
                                               c.Nombre))
        return false;
    const QString servicio = LblSerCod->text();
    if (!HayDiasElegidos())
        return false;
    const QString quien = auxiliar ? QStringLiteral("La azafata ") : QStringLiteral("El conductor ");
    // The warning appears only for a candidate with some state other than the default one, and the
    // user may still go on.
    if (Candidatos.TieneEstadoNoDefecto(c.Fila) && !Continuar(this, ListaCandidatos::AvisoEstado(quien, c, false)))
        return false;
    // These codes are what the server receives as the role, both in the search for replacements
    // and in the booking itself, so the two calls always speak of the same role.
    const QString rol = TipoAsignacion == Conductor2 ? QStringLiteral("C2") : auxiliar ? QStringLiteral("AZ") : QStringLiteral("C1");
    if (!ConfirmarReemplazos({{rol, c.Empresa, c.Legajo}}))
        return false;
    if (!Continuar(this, ListaCandidatos::Confirmacion(SalidasElegidas(), servicio) +
                             (auxiliar ? QStringLiteral("Azafata: ") : QStringLiteral("Conductor: ")) + c.Legajo +
                             QStringLiteral(" - ") + c.Nombre))
        return false;

    const QString usuario = Aplicacion()->Usuario;
    if (!FueraLinea) {
        // The lambda captures by reference, which is sound because EnviarDias uses it before
        // returning and does not keep it. Salida() is the departure the window was opened on; the
        // picked day travels in the last two parameters.
        EnviarDias([&](const QDate& dia) {
            return Llamada(QStringLiteral("Servicios_Personal_PreAsignar"))
                .Texto(EmpresaServicio)
                .Texto(servicio)
                .FechaHora(Salida())
                .Texto(c.Empresa)
                .Texto(c.Legajo)
                .Texto(rol)
                .Texto(QString::number(OrdenDesde))
                .Texto(QString::number(OrdenHasta))
                .Texto(usuario)
                .FechaHora(Hora(dia, 0, 0))
                .FechaHora(Hora(dia, 23, 59));
        });
        // Reads the stages again so that the grid shows the crew as the server has it after the
        // booking.
        RecargarTramos();
        return true;
    }
    // The pointers select which three crew fields receive the candidate. Driver 1 is the starting
    // choice and the branches below move them to driver 2 or to the auxiliary.
    QString* empresa = &EmpresaC1;
    QString* nombre = &NombreC1;
    QString* legajo = &LegajoC1;
    if (TipoAsignacion == Conductor2) {
        empresa = &EmpresaC2;
        nombre = &NombreC2;
        legajo = &LegajoC2;
    } else if (auxiliar) {
        empresa = &EmpresaAz;
        nombre = &NombreAz;
        legajo = &LegajoAz;
    }
    *empresa = c.Empresa;
    *nombre = c.Nombre;
    *legajo = c.Legajo;
    // The off-line procedure takes no stage range and has the user last, after the two times,
    // while the other one has the user before them. The order of the calls is the order of the
    // parameters.
    EnviarDias([&](const QDate& dia) {
        return Llamada(QStringLiteral("Servicios_FueraLinea_Personal_PreAsignar"))
            .Texto(EmpresaServicio)
            .Texto(servicio)
            .FechaHora(Salida())
            .Texto(c.Empresa)
            .Texto(c.Legajo)
            .Texto(rol)
            .FechaHora(Hora(dia, 0, 0))
            .FechaHora(Hora(dia, 23, 59))
            .Texto(usuario);
    });
    // Rereads the crew from the server and refreshes the labels. Where it answers with a row, its
    // values replace those held in the fields.
    MostrarTripulacionFueraLinea();
    return true;
}

// Books a fixed pair as drivers 1 and 2 in one go, with the same sequence of checks and questions
// as for one person. The second driver may be missing; the first may not.
bool frmChoferesPreasignar::PreAsignarPareja()
{
    using namespace frmChoferesPreasignar_PreAsignarInterno;
    if (!FueraLinea && !ValidarTramos())
        return false;
    if (grdConductores->MaxRows() == 0 || !Candidatos.HayVisibles()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna pareja seleccionada"));
        return false;
    }
    const ListaCandidatos::DosConductores par = Candidatos.ParejaDe(grdConductores->ActiveRow());
    const ListaCandidatos::Candidato& primero = par.Primero;
    const ListaCandidatos::Candidato& segundo = par.Segundo;
    if (primero.Vacio())
        return false;
    // The first of the pair goes in as driver 1, so he is looked for among the drivers 2, and the
    // second one the other way round.
    if (!ValidarConductorRepetido(primero.Empresa, primero.Legajo, QStringLiteral("2"), primero.Nombre))
        return false;
    if (!segundo.Vacio() && !ValidarConductorRepetido(segundo.Empresa, segundo.Legajo, QStringLiteral("1"), segundo.Nombre))
        return false;
    if (!HayDiasElegidos())
        return false;
    // Each driver has his own row in the grid and his own states, so there can be two warnings.
    // Declining either one drops the booking of both.
    for (const ListaCandidatos::Candidato* c : {&primero, &segundo})
        if (!c->Vacio() && Candidatos.TieneEstadoNoDefecto(c->Fila) &&
            !Continuar(this, ListaCandidatos::AvisoEstado(QStringLiteral("El conductor "), *c, true)))
            return false;
    // The second entry is passed even if there is no second driver, since ConfirmarReemplazos
    // skips an empty file number.
    if (!ConfirmarReemplazos({{QStringLiteral("C1"), primero.Empresa, primero.Legajo},
                              {QStringLiteral("C2"), segundo.Empresa, segundo.Legajo}}))
        return false;
    if (!Continuar(this, ListaCandidatos::Confirmacion(SalidasElegidas(), CodigoServicio) + ListaCandidatos::LineasPareja(par) +
                             QLatin1Char('\r') + QStringLiteral("Desde: ") + txtDesde->text() + QLatin1Char('\r') +
                             QStringLiteral("Hasta: ") + txtHasta->text()))
        return false;

    const QString usuario = Aplicacion()->Usuario;
    // One call stores both drivers of a day, so the server accepts or refuses them together. Here
    // the file number goes before the company, the reverse of the calls for one person.
    EnviarDias([&](const QDate& dia) {
        Llamada llamada(FueraLinea ? QStringLiteral("Servicios_Personal_PreAsignarPar_FueraLinea")
                                   : QStringLiteral("Servicios_Personal_PreAsignarPar"));
        llamada.Texto(EmpresaServicio)
            .Texto(CodigoServicio)
            .FechaHora(Salida())
            .Texto(primero.Legajo)
            .Texto(primero.Empresa)
            .Texto(segundo.Legajo)
            .Texto(segundo.Empresa);
        // Only the procedure for services with stages expects the range, and it must come between
        // the second driver and the user.
        if (!FueraLinea)
            llamada.Texto(QString::number(OrdenDesde)).Texto(QString::number(OrdenHasta));
        llamada.Texto(usuario).FechaHora(Hora(dia, 0, 0)).FechaHora(Hora(dia, 23, 59));
        return llamada;
    });
    RecargarTramos();
    if (FueraLinea) {
        EmpresaC1 = primero.Empresa;
        NombreC1 = primero.Nombre;
        EmpresaC2 = segundo.Empresa;
        NombreC2 = segundo.Nombre;
        MostrarTripulacionFueraLinea();
    }
    return true;
}
