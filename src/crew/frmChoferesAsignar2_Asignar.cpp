// Removal, commit and assignment of the crew-assignment dialog: the stage
// check, removal in runs of one person, the commit in its fixed order of
// checks, the single and pair assignment, the overlap panels and the open
// guard shifts. The removal of a role's holders and the assignment of the
// new one go to the server as one batch, so a refused assignment leaves the
// old crew in place.
#include "frmChoferesAsignar2.h"

#include <QCheckBox>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>

#include "Personal.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "crew/frmChoferesAsignar2Guardias.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"

namespace {
namespace frmChoferesAsignar2_AsignarInterno {

// CerrarGuardiasPersonal compares a candidate's background with this value to decide whether the
// row goes back to white, so it has to equal the colour that rows of staff on guard are painted
// with.
const QColor kColorGuardia(192, 255, 192);
const QColor kResaltado(255, 255, 128);
const QString kAtencion = QStringLiteral("Atención");
const QString kGuardiasNoCerradas = QStringLiteral("Las guardias del empleado no fueron cerradas.");
const QString kSinPareja = QStringLiteral("No hay ninguna pareja seleccionada");

// Only an explicit Yes lets the caller go on. Yes is also the default button, so Enter accepts.
bool Preguntar(QWidget* padre, const QString& texto)
{
    return Plataforma::MsgBox(texto, vb::vbYesNo | vb::vbCritical | vb::vbDefaultButton1, kAtencion, padre) ==
        vb::vbYes;
}

// Runs a batch of crew changes; true only when the whole text was done. A
// refusal shows the server's message (a driver error has been shown already).
bool Enviar(const LoteLlamadas& lote)
{
    // An empty batch counts as done: there is nothing to change, so nothing has to reach the
    // server.
    if (lote.Vacio())
        return true;
    return RespuestaGrabacion::Grabar(*NEEDED1::Aplicacion, lote).Informar();
}

} // namespace frmChoferesAsignar2_AsignarInterno
} // namespace

// Turns the selection on a stage grid into the rows FilaDesde to FilaHasta and the stage orders
// OrdenDesde to OrdenHasta, which the removal, overlap and assignment calls use. The four fields
// are shared by both grids and describe the last one checked, so a step that works on a grid needs
// this run on that grid first. On failure it shows a message and leaves the fields as they were.
bool frmChoferesAsignar2::ValidarSeleccionTramos(vaSpread* grilla)
{
    int primera = 1;
    int ultima = grilla->MaxRows();
    // No selection means the whole route. A block row of zero or less opens that end of the range:
    // in a grid of 5 stages, a block from 2 to 4 gives rows 2 to 4, while 0 and 0 give rows 1 to
    // 5.
    if (grilla->selectionModel() && grilla->selectionModel()->hasSelection()) {
        primera = grilla->SelBlockRow() <= 0 ? 1 : grilla->SelBlockRow();
        ultima = grilla->SelBlockRow2() <= 0 ? grilla->MaxRows() : grilla->SelBlockRow2();
    }
    if (ultima < primera || grilla->MaxRows() == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No seleccionó un tramo válido"));
        return false;
    }
    FilaDesde = primera;
    FilaHasta = ultima;
    // The server calls take the numbers of the order column, not grid rows. Text that is not a
    // number becomes 0.
    OrdenDesde = grilla->GetText(ColOrden, primera).trimmed().toInt();
    OrdenHasta = grilla->GetText(ColOrden, ultima).trimmed().toInt();
    return true;
}

// Code and departure must both match, because the code alone would not tell apart two legs that
// share it. Anything else is taken to be the linked leg.
vaSpread* frmChoferesAsignar2::GrillaDeServicio(const QString& servicio, const QString& salida) const
{
    return servicio == CodigoServicio && salida == FechaSalida ? grdRecorrido : grdRecorridoVinculado;
}

// A null grid stands for the off-line trip, which has no stages and works on the dialog's own
// service.
void frmChoferesAsignar2::ServicioDeGrilla(const vaSpread* grilla, QString& servicio, QString& salida) const
{
    const bool propio = grilla == nullptr || grilla == grdRecorrido;
    servicio = propio ? CodigoServicio : CodigoServicioVinculado;
    salida = propio ? FechaSalida : FechaSalidaVinculado;
}

// Adds the calls that free the current role's column on the chosen stages, and sends nothing
// itself. ValidarSeleccionTramos must have run on this same grid, since the range comes from
// FilaDesde and FilaHasta. A pair covers two roles, so both driver columns are handled, one after
// the other.
void frmChoferesAsignar2::ArmarQuitarAsignacionTramos(vaSpread* grilla, LoteLlamadas& lote)
{
    const QColor blanco(Qt::white);
    const auto hayAlguien = [&](int col) {
        // A stage counts as taken when its cell has a valid background other than white; the text
        // is not looked at here. The colours of the cells therefore decide whether removal calls
        // are built at all.
        for (int fila = FilaDesde; fila <= FilaHasta; ++fila) {
            const QColor fondo = grilla->Efectivo(col, fila).fondo;
            if (fondo.isValid() && fondo != blanco)
                return true;
        }
        return false;
    };
    QString servicio, salida;
    ServicioDeGrilla(grilla, servicio, salida);
    for (int rol : RolesDe(TipoAsignacion)) {
        const DatosRol r = DatosDeRol(rol);
        const int col = r.Columna;
        if (!hayAlguien(col))
            continue;
        QStringList celdas;
        // The whole column is collected, so entry 0 is row 1, while the range passed on and the
        // bounds of each run are grid rows.
        for (int fila = 1; fila <= grilla->MaxRows(); ++fila)
            celdas << grilla->GetText(col, fila);
        // Each run becomes one call naming its own holder. If stages 1 and 2 hold ZOL1234 and
        // stage 3 holds ZOL5678, choosing all three gives two calls, one for stages 1 to 2 and one
        // for stage 3. The first three characters of the cell are the company and the rest is the
        // staff number: ZOL and 1234.
        for (const Personal::Tramada& t : Personal::CortarTramadas(celdas, FilaDesde, FilaHasta)) {
            lote << Llamada(QStringLiteral("Servicios_Personal_Asignar"))
                        .Texto(EmpresaServicio)
                        .Texto(servicio)
                        .FechaHora(Personal::FechaHoraDeTexto(salida))
                        .Texto(t.Celda.left(3).trimmed())
                        .Texto(t.Celda.mid(3).trimmed())
                        .Texto(r.CodigoQuitar)
                        .Entero(grilla->GetText(ColOrden, t.Desde).trimmed().toInt())
                        .Entero(grilla->GetText(ColOrden, t.Hasta).trimmed().toInt())
                        .Texto(Aplicacion()->Usuario);
        }
    }
}

// Removal as an action of its own, not as part of an assignment. With preguntar set it asks first
// and afterwards loads the stages again, even when the server refused, so the grid shows what is
// stored.
void frmChoferesAsignar2::QuitarAsignacionTramos(vaSpread* grilla, bool preguntar)
{
    if (FueraLinea) {
        QuitarAsignacionFueraLinea(true);
        return;
    }
    if (!ValidarSeleccionTramos(grilla))
        return;
    if (preguntar &&
        !frmChoferesAsignar2_AsignarInterno::Preguntar(
            this, QStringLiteral("¿Está seguro de quitar la asignación para los tramos seleccionados?")))
        return;
    // When nobody holds the role on these stages, nothing is sent and Exito keeps its value.
    LoteLlamadas lote;
    ArmarQuitarAsignacionTramos(grilla, lote);
    if (lote.Vacio())
        return;
    if (frmChoferesAsignar2_AsignarInterno::Enviar(lote))
        Exito = true;
    if (preguntar)
        CargarTramos(grilla);
}

// Adds one removal call per person of the role and reports through hayAlguien whether there was
// anybody. Presence is read from the first role's label on the panel, so the labels must show the
// current crew before this runs. With preguntar false an empty role passes without a message,
// which is what an assignment needs.
void frmChoferesAsignar2::ArmarQuitarAsignacionFueraLinea(LoteLlamadas& lote, bool preguntar, bool* hayAlguien)
{
    *hayAlguien = false;
    const QVector<int> roles = RolesDe(TipoAsignacion);
    if (DatosDeRol(roles.first()).Etiqueta->text().isEmpty()) {
        if (preguntar)
            FuncionesVarias::MostrarMensaje(TipoAsignacion == Auxiliar
                                                ? QStringLiteral("No hay ninguna azafata asignada")
                                                : QStringLiteral("No hay ningún conductor asignado"));
        return;
    }
    *hayAlguien = true;
    // The pair's second driver goes only when there is one.
    for (int rol : roles) {
        const DatosRol r = DatosDeRol(rol);
        if (rol != roles.first() && r.Etiqueta->text().isEmpty())
            continue;
        lote << Llamada(QStringLiteral("Servicios_Personal_Asignar_FueraLinea"))
                    .Texto(EmpresaServicio)
                    .Texto(CodigoServicio)
                    .FechaHora(Personal::FechaHoraDeTexto(FechaSalida))
                    .Texto(Empresa)
                    .Texto(r.LegajoPersona->trimmed())
                    .Texto(r.CodigoQuitar)
                    .Texto(Aplicacion()->Usuario);
    }
}

// An empty role has already been reported while the batch was built, so the question appears only
// when there is somebody to remove. Exito becomes true even when nothing was sent, because the
// caller still has to take over the changed crew of a trip that has no code yet.
void frmChoferesAsignar2::QuitarAsignacionFueraLinea(bool preguntar)
{
    LoteLlamadas lote;
    bool hayAlguien = false;
    ArmarQuitarAsignacionFueraLinea(lote, preguntar, &hayAlguien);
    if (!hayAlguien)
        return;
    if (preguntar &&
        !frmChoferesAsignar2_AsignarInterno::Preguntar(this, QStringLiteral("¿Está seguro de quitar la asignación ?")))
        return;
    // A trip not stored yet only hands its crew back to the caller.
    if (!CodigoServicio.trimmed().isEmpty() && !frmChoferesAsignar2_AsignarInterno::Enviar(lote))
        return;
    Exito = true;
    // Only a single role's properties are cleared here.
    if (TipoAsignacion != Pareja) {
        const DatosRol r = DatosDeRol(TipoAsignacion);
        r.NombrePersona->clear();
        r.EmpresaPersona->clear();
        if (CodigoServicio.trimmed().isEmpty())
            r.LegajoPersona->clear();
    }
    if (preguntar)
        MostrarPersonalFueraLinea();
}

// Takes the chosen candidate through the checks in order: stages, overlaps, day states and open
// guard shifts. Then it assigns on each active grid and finally closes the shifts. An overlap ends
// the run with a panel on view; a new run that finds the panel visible takes the overlap as
// accepted and does not query it again. Every return before the assignment calls leaves the stored
// crew untouched.
void frmChoferesAsignar2::AsignarPersonalSeleccionado()
{
    using namespace frmChoferesAsignar2_AsignarInterno;
    DialogoGuardiasMostrado = false;
    // One entry with an empty Id stands for no shift to close. The lists are reset on each attempt
    // so that shifts found for an earlier candidate are not closed with this one.
    GuardiasPersona1 = {GuardiaAbierta {}};
    GuardiasPersona2 = {GuardiaAbierta {}};
    if (FueraLinea) {
        AsignarPersonalFueraLinea();
        return;
    }
    const bool activaPropia = GrillaActiva(grdRecorrido);
    const bool activaVinculada = GrillaActiva(grdRecorridoVinculado);
    if (!activaPropia && !activaVinculada) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Seleccione el tramo al que se desea asignar personal"));
        return;
    }
    // These checks only stop the attempt early. Afterwards the shared range belongs to the last
    // grid checked, so AsignarConductor and AsignarPareja check their own grid again.
    if (activaPropia && !ValidarSeleccionTramos(grdRecorrido))
        return;
    if (activaVinculada && !ValidarSeleccionTramos(grdRecorridoVinculado))
        return;
    cmdQuitarAsignacion->hide();
    // The guard query takes two services. With both legs active they are the own and the linked
    // one; with a single active leg both name that leg, so the inactive one is not sent.
    const QString servicio1 = activaPropia ? CodigoServicio : CodigoServicioVinculado;
    const QString salida1 = activaPropia ? FechaSalida : FechaSalidaVinculado;
    const QString servicio2 = activaVinculada ? CodigoServicioVinculado : CodigoServicio;
    const QString salida2 = activaVinculada ? FechaSalidaVinculado : FechaSalida;

    // The removal button comes back only when no overlap panel is open, because the panel offers
    // just assigning or cancelling.
    const auto terminarSinGrabar = [this] {
        if (!fraSuperposicion->isVisible() && !fraSuperposicionParejas->isVisible())
            cmdQuitarAsignacion->show();
    };
    // True when the attempt may go on: the candidate has no day state other than the default one,
    // or the user agrees to continue in spite of it.
    const auto estadosNoDefecto = [this](const QString& texto, int fila) {
        return !TieneEstadosNoDefecto(fila) ||
            Preguntar(this,
                      texto + QStringLiteral("tiene al menos un estado ") +
                          QStringLiteral("que no es el estado por defecto para uno o varios días.") +
                          QLatin1Char('\n') + QStringLiteral("¿Desea continuar?"));
    };

    bool resultado1 = false, resultado2 = false;
    bool verificar = true;
    if (TipoAsignacion == Pareja) {
        DatosPersonal primero, segundo;
        LeerPareja(primero, segundo);
        // On a round trip both legs are checked before either is written. Otherwise the first leg
        // could be stored and the second then stop at an overlap. From here on verificar is false,
        // so AsignarPareja does not query again.
        if (EsIdaVuelta && !fraSuperposicion->isVisible()) {
            if (!HayCandidatosVisibles() || grdConductores->MaxRows() == 0) {
                FuncionesVarias::MostrarMensaje(kSinPareja);
                terminarSinGrabar();
                return;
            }
            const bool panelVisible = fraSuperposicionParejas->isVisible();
            if (!panelVisible) {
                // The second leg is queried only if the first raised no panel.
                // VerificarSolapamientoPareja opens the panel itself, so all that is left here is
                // locking the roles.
                if (VerificarSolapamientoPareja(primero.Fila, segundo.Fila, CodigoServicio, FechaSalida) ||
                    (!fraSuperposicionParejas->isVisible() &&
                     VerificarSolapamientoPareja(primero.Fila, segundo.Fila, CodigoServicioVinculado,
                                                 FechaSalidaVinculado))) {
                    HabilitarRoles(false);
                    return;
                }
            }
            verificar = false;
        }
        const auto nombrePareja = [](const DatosPersonal& p) {
            return QStringLiteral("El conductor ") + p.Empresa + QStringLiteral(" - ") + p.Legajo +
                QStringLiteral(" - ") + p.Nombre + QLatin1Char(' ');
        };
        if (!estadosNoDefecto(nombrePareja(primero), primero.Fila) ||
            (segundo.Fila > 0 && !estadosNoDefecto(nombrePareja(segundo), segundo.Fila))) {
            terminarSinGrabar();
            return;
        }
        // Both drivers are cleared before anything is written, and a refusal for either one drops
        // the whole assignment. Without a second driver the second call returns true at once.
        if (!VerificarGuardiasAbiertas(primero, servicio1, salida1, servicio2, salida2, GuardiasPersona1) ||
            !VerificarGuardiasAbiertas(segundo, servicio1, salida1, servicio2, salida2, GuardiasPersona2)) {
            terminarSinGrabar();
            return;
        }
        // Each leg is sent as a batch of its own, so one can be stored while the other is refused.
        // That is why the two results are kept apart.
        if (activaPropia)
            resultado1 = AsignarPareja(grdRecorrido, verificar);
        if (activaVinculada)
            resultado2 = AsignarPareja(grdRecorridoVinculado, verificar);
    } else {
        const QString palabra =
            TipoAsignacion == Auxiliar ? QStringLiteral("La azafata ") : QStringLiteral("El conductor ");
        // The same advance check for a single person, limited to the active legs.
        // VerificarSolapamiento fills the panel but does not open it, so it is shown here.
        if (EsIdaVuelta && !fraSuperposicion->isVisible()) {
            if ((activaPropia && VerificarSolapamiento(CodigoServicio, FechaSalida)) ||
                (!fraSuperposicion->isVisible() && activaVinculada &&
                 VerificarSolapamiento(CodigoServicioVinculado, FechaSalidaVinculado))) {
                MostrarSuperposicion(fraSuperposicion);
                HabilitarRoles(false);
                return;
            }
            verificar = false;
        }
        const int fila = grdConductores->ActiveRow();
        const QString legajo = DatoCandidato(QStringLiteral("Legajo"), fila);
        const QString nombre = DatoCandidato(QStringLiteral("Nombre"), fila);
        if (TieneEstadosNoDefecto(fila) &&
            !Preguntar(this,
                       palabra + legajo + QStringLiteral(" - ") + nombre +
                           QStringLiteral(" tiene al menos un estado ") + QLatin1Char('\n') +
                           QStringLiteral("que no es el estado por defecto para uno o varios días.") +
                           QLatin1Char('\n') + QStringLiteral("¿Desea continuar?"))) {
            cmdCancelar->hide();
            cmbEmpresa->setEnabled(true);
            cmdSeleccionarEmpresa->setEnabled(true);
            terminarSinGrabar();
            return;
        }
        const DatosPersonal persona = LeerPersonalGrilla(fila);
        if (!VerificarGuardiasAbiertas(persona, servicio1, salida1, servicio2, salida2, GuardiasPersona1)) {
            terminarSinGrabar();
            return;
        }
        if (activaPropia)
            resultado1 = AsignarConductor(grdRecorrido, verificar);
        if (activaVinculada)
            resultado2 = AsignarConductor(grdRecorridoVinculado, verificar);
    }

    BusquedaConductores.SetTextoBusqueda(QString());
    BusquedaConductores.RealizarBusqueda();
    // While an overlap panel is still open, the run ends here and no guard shift is closed. On a
    // round trip the panels give way to the candidate list first.
    if (fraSuperposicion->isVisible() || fraSuperposicionParejas->isVisible()) {
        if (EsIdaVuelta) {
            fraPersonal->show();
            fraSuperposicion->hide();
            fraSuperposicionParejas->hide();
        }
        if (cmdCancelar->isVisible() && cmdCancelar->isEnabled())
            cmdCancelar->setFocus();
        return;
    }
    cmdVolver->setFocus();
    HabilitarRoles(true);
    cmdQuitarAsignacion->show();
    // One stored leg is enough to close the shifts. The message appears only when the shift list
    // was shown and then no leg was stored; a lone shift, which is taken without a question, is
    // left open without a word.
    if (resultado1 || resultado2)
        CerrarGuardiasPersonal();
    else if (DialogoGuardiasMostrado)
        FuncionesVarias::MostrarMensaje(kGuardiasNoCerradas);
}

// An off-line trip has no stage grid, so null is passed on and the guard query gets the same
// service twice. The shifts are collected before the assignment but closed only after it succeeds.
void frmChoferesAsignar2::AsignarPersonalFueraLinea()
{
    GuardiasPersona1 = {GuardiaAbierta {}};
    GuardiasPersona2 = {GuardiaAbierta {}};
    bool resultado = false;
    if (TipoAsignacion == Pareja) {
        DatosPersonal primero, segundo;
        LeerPareja(primero, segundo);
        if (!VerificarGuardiasAbiertas(primero, CodigoServicio, FechaSalida, CodigoServicio, FechaSalida,
                                       GuardiasPersona1) ||
            !VerificarGuardiasAbiertas(segundo, CodigoServicio, FechaSalida, CodigoServicio, FechaSalida,
                                       GuardiasPersona2))
            return;
        resultado = AsignarPareja(nullptr, true);
    } else {
        const DatosPersonal persona = LeerPersonalGrilla(grdConductores->ActiveRow());
        if (!VerificarGuardiasAbiertas(persona, CodigoServicio, FechaSalida, CodigoServicio, FechaSalida,
                                       GuardiasPersona1))
            return;
        resultado = AsignarConductor(nullptr, true);
    }
    if (resultado)
        CerrarGuardiasPersonal();
    else if (DialogoGuardiasMostrado)
        FuncionesVarias::MostrarMensaje(frmChoferesAsignar2_AsignarInterno::kGuardiasNoCerradas);
}

// Leaves an overlap without assigning and gives back what the checks locked or hid: the company,
// the states, the roles and the assign button, which is hidden from users who may not force an
// overlap. It does nothing when the panel belonging to the current role type is closed.
void frmChoferesAsignar2::Cancelar()
{
    QFrame* panel = TipoAsignacion == Pareja ? fraSuperposicionParejas : fraSuperposicion;
    if (!panel->isVisible())
        return;
    OcultarSuperposicion(panel);
    cmbEmpresa->setEnabled(true);
    cmdEstados->setEnabled(true);
    cmdSeleccionarEmpresa->setEnabled(true);
    cmdCancelar->hide();
    cmdAsignar->show();
    if (!FueraLinea)
        cmdQuitarAsignacion->show();
    grdConductores->setFocus();
    HabilitarRoles(true);
}

// Returns the dialog to choosing a candidate after a batch was stored or refused, whichever panel
// was open. It does not unlock the roles; that takes a separate call to HabilitarRoles.
void frmChoferesAsignar2::PrepararBotonAsignar()
{
    fraSuperposicion->hide();
    fraSuperposicionParejas->hide();
    fraPersonal->show();
    cmdCancelar->hide();
    cmdAsignar->show();
    cmdEstados->setEnabled(true);
    cmbEmpresa->setEnabled(true);
    cmdSeleccionarEmpresa->setEnabled(true);
    if (!FueraLinea)
        cmdQuitarAsignacion->show();
}

void frmChoferesAsignar2::MostrarSuperposicion(QFrame* panel)
{
    fraPersonal->hide();
    panel->show();
    cmbEmpresa->setEnabled(false);
    cmdSeleccionarEmpresa->setEnabled(false);
    cmdEstados->setEnabled(false);
}

// Only swaps the panel for the candidates. The company and states controls stay locked until
// Cancelar or PrepararBotonAsignar runs.
void frmChoferesAsignar2::OcultarSuperposicion(QFrame* panel)
{
    panel->hide();
    fraPersonal->show();
}

bool frmChoferesAsignar2::AceptarOtraCabecera(const QString& persona, const QString& antesDeImposible)
{
    // persona arrives with its quote still open and this phrase closes it: "El conductor '1234 -
    // X" becomes "El conductor '1234 - X' no estará ubicado...". antesDeImposible holds just the
    // line breaks placed before the refusal.
    const QString frase =
        persona + QStringLiteral("' no estará ubicado en la cabecera al momento de tomar el servicio.");
    if (!PermisoAsignarDistCabeceras) {
        FuncionesVarias::MostrarMensaje(frase + antesDeImposible + QStringLiteral("Imposible asignar."));
        return false;
    }
    return frmChoferesAsignar2_AsignarInterno::Preguntar(
        this, frase + QStringLiteral("\n\n") + QStringLiteral("Desea asignarlo de todas maneras?"));
}

QString frmChoferesAsignar2::TextoConfirmacion(const QString& salida, const QString& servicio)
{
    return QStringLiteral("Por favor, confirme su selección: ") + QStringLiteral("\n\n") + QStringLiteral("Salida: ") +
        salida + QLatin1Char('\n') + QStringLiteral("Servicio: ") + servicio;
}

// Runs as part of an assignment, so it neither asks nor reports: a role that nobody holds simply
// adds no call.
void frmChoferesAsignar2::ArmarQuitarAnteriores(vaSpread* grilla, LoteLlamadas& lote)
{
    if (!FueraLinea) {
        ArmarQuitarAsignacionTramos(grilla, lote);
        return;
    }
    bool hayAlguien = false;
    ArmarQuitarAsignacionFueraLinea(lote, false, &hayAlguien);
}

// Sends the batch where there is a stored service to change and tells the caller whether the
// assignment counts as done. After a refusal it restores the candidate list and the buttons
// itself; after a success TerminarAsignacion does so.
bool frmChoferesAsignar2::GrabarAsignacion(const LoteLlamadas& lote, vaSpread* grilla)
{
    bool hecho = true;
    if (!FueraLinea) {
        hecho = frmChoferesAsignar2_AsignarInterno::Enviar(lote);
        // The active state and the selected block are read before CargarTramos, because loading
        // the stages again could lose them. After a success they are not put back.
        const bool activa = GrillaActiva(grilla);
        const int col = grilla->SelBlockCol(), fila = grilla->SelBlockRow();
        const int col2 = grilla->SelBlockCol2(), fila2 = grilla->SelBlockRow2();
        CargarTramos(grilla);
        // Refused, the stages stay chosen as the user left them, to try again.
        if (!hecho && activa) {
            ActivarGrilla(grilla);
            // Without a positive first row there is no row block to restore, and the grid is only
            // made active again.
            if (fila > 0)
                grilla->SetSelection(col, fila, col2, fila2);
        }
    } else if (!CodigoServicio.trimmed().isEmpty()) {
        // A trip not stored yet only hands the choice back to its caller.
        hecho = frmChoferesAsignar2_AsignarInterno::Enviar(lote);
    }
    if (!hecho)
        PrepararBotonAsignar();
    return hecho;
}

// Runs only after GrabarAsignacion has succeeded. It returns true so that both assignment methods
// can end with its result.
bool frmChoferesAsignar2::TerminarAsignacion()
{
    Exito = true;
    PrepararBotonAsignar();
    if (FueraLinea)
        MostrarPersonalFueraLinea();
    return true;
}

// Assigns one person to the current single role. The checks come in a fixed order and each can
// stop the method with nothing written: stages, candidate, same person in another role, overlap,
// head stop, confirmation. Only then is the batch built, with the removals ahead of the new
// assignment and both using the stage range validated at the top.
bool frmChoferesAsignar2::AsignarConductor(vaSpread* grilla, bool verificarSolapamiento)
{
    using namespace frmChoferesAsignar2_AsignarInterno;
    if (!FueraLinea && !ValidarSeleccionTramos(grilla))
        return false;
    if (!HayCandidatosVisibles() || grdConductores->MaxRows() == 0) {
        FuncionesVarias::MostrarMensaje(TipoAsignacion == Auxiliar
                                            ? QStringLiteral("No hay ninguna azafata seleccionada")
                                            : QStringLiteral("No hay ningún conductor seleccionado"));
        return false;
    }
    const DatosPersonal persona = LeerPersonalGrilla(grdConductores->ActiveRow());
    // Both checks return true when the person is free, hence the negation. Only the roles outside
    // this assignment are compared, since the holder of the current role is about to be replaced.
    bool mismaPersona = FueraLinea && !VerificarMismaPersonaFueraLinea(persona.Empresa, persona.Legajo, persona.Nombre);
    if (!FueraLinea)
        for (int otro : OtrosRoles(TipoAsignacion))
            if (!VerificarMismaPersona(grilla, persona.Empresa, persona.Legajo, DatosDeRol(otro).Columna,
                                       persona.Nombre)) {
                mismaPersona = true;
                break;
            }
    if (mismaPersona) {
        cmdQuitarAsignacion->show();
        return false;
    }
    QString servicio, salida;
    ServicioDeGrilla(grilla, servicio, salida);
    // Either the overlap is checked now, or it was checked or accepted before and the panel is put
    // away. When one is found the method ends, and the next run sees the visible panel and goes on
    // from the other branch.
    if (verificarSolapamiento && !fraSuperposicion->isVisible()) {
        if (VerificarSolapamiento(servicio, salida)) {
            MostrarSuperposicion(fraSuperposicion);
            HabilitarRoles(false);
            return false;
        }
    } else {
        OcultarSuperposicion(fraSuperposicion);
    }
    const QString palabra = TipoAsignacion == Auxiliar ? QStringLiteral("auxiliar: '") : QStringLiteral("conductor: '");
    // The head stop is judged at the first chosen stage; an off-line trip has no stages and sends
    // 0.
    if (!ValidarDistintaCabecera(EmpresaServicio, servicio, salida, persona.Empresa, persona.Legajo,
                                 FueraLinea ? 0 : OrdenDesde)) {
        if (!AceptarOtraCabecera(QStringLiteral("El ") + palabra + persona.Legajo + QStringLiteral(" - ") +
                                     persona.Nombre,
                                 QStringLiteral("\n\n")))
            return false;
    }
    // The guard dialog has already asked whether to continue with the assignment, so the
    // confirmation is skipped after it.
    if (!DialogoGuardiasMostrado) {
        const QString etiqueta =
            TipoAsignacion == Auxiliar ? QStringLiteral("Azafata: ") : QStringLiteral("Conductor: ");
        if (!Preguntar(this, TextoConfirmacion(salida, servicio) + QLatin1Char('\n') + etiqueta + persona.Legajo +
                                 QStringLiteral(" - ") + persona.Nombre))
            return false;
    }
    const DatosRol datos = DatosDeRol(TipoAsignacion);
    const QString codigo = datos.CodigoAsignar;
    LoteLlamadas lote;
    ArmarQuitarAnteriores(grilla, lote);
    if (!FueraLinea) {
        lote << Llamada(QStringLiteral("Servicios_Personal_Asignar"))
                    .Texto(EmpresaServicio)
                    .Texto(servicio)
                    .FechaHora(Personal::FechaHoraDeTexto(salida))
                    .Texto(cmbEmpresa->currentText())
                    .Texto(persona.Legajo)
                    .Texto(codigo)
                    .Entero(OrdenDesde)
                    .Entero(OrdenHasta)
                    .Texto(Aplicacion()->Usuario);
    } else {
        lote << Llamada(QStringLiteral("Servicios_Personal_Asignar_FueraLinea"))
                    .Texto(EmpresaServicio)
                    .Texto(CodigoServicio)
                    .FechaHora(Personal::FechaHoraDeTexto(FechaSalida))
                    .Texto(persona.Empresa)
                    .Texto(persona.Legajo)
                    .Texto(codigo)
                    .Texto(Aplicacion()->Usuario);
    }
    if (!GrabarAsignacion(lote, grilla))
        return false;
    // The crew properties change only after the batch went through, so a refusal leaves the caller
    // the old crew. For a trip that has no code yet, these values are the whole result of the
    // assignment.
    if (FueraLinea) {
        *datos.EmpresaPersona = persona.Empresa.left(3).trimmed();
        *datos.NombrePersona = persona.Nombre;
        *datos.LegajoPersona = persona.Legajo;
    }
    return TerminarAsignacion();
}

// Assigns two drivers at once, or one when the candidate has no partner. The checks follow the
// same order as in AsignarConductor, but both drivers go to the server in a single call, so they
// are stored or refused together.
bool frmChoferesAsignar2::AsignarPareja(vaSpread* grilla, bool verificarSolapamiento)
{
    using namespace frmChoferesAsignar2_AsignarInterno;
    QString servicio, salida;
    ServicioDeGrilla(grilla, servicio, salida);
    if (!FueraLinea && !ValidarSeleccionTramos(grilla))
        return false;
    if (!HayCandidatosVisibles() || grdConductores->MaxRows() == 0) {
        FuncionesVarias::MostrarMensaje(kSinPareja);
        return false;
    }
    DatosPersonal primero, segundo;
    LeerPareja(primero, segundo);
    const bool tieneSegundo = !segundo.Legajo.trimmed().isEmpty();
    // Both driver columns are about to be replaced, so on the stages only the auxiliary's column
    // can clash with the new pair.
    const auto repetido = [&](const DatosPersonal& p) {
        return FueraLinea ? !VerificarMismaPersonaFueraLinea(p.Empresa, p.Legajo, p.Nombre)
                          : !VerificarMismaPersona(grilla, p.Empresa, p.Legajo, ColAuxiliar, p.Nombre);
    };
    if (repetido(primero) || (tieneSegundo && repetido(segundo))) {
        cmdQuitarAsignacion->show();
        return false;
    }
    if (!FueraLinea) {
        if (verificarSolapamiento && !fraSuperposicionParejas->isVisible()) {
            // The roles are locked before the query, not after a hit, so the refusals further down
            // have to unlock them again. After a success AsignarPersonalSeleccionado does it.
            HabilitarRoles(false);
            if (VerificarSolapamientoPareja(primero.Fila, segundo.Fila, servicio, salida))
                return false;
        } else {
            OcultarSuperposicion(fraSuperposicionParejas);
        }
    }
    // Each driver is judged separately, and one unaccepted head stop drops the whole pair. A
    // missing second driver ends the loop.
    for (const DatosPersonal* p : {&primero, &segundo}) {
        if (p == &segundo && !tieneSegundo)
            break;
        if (ValidarDistintaCabecera(EmpresaServicio, servicio, salida, p->Empresa, p->Legajo,
                                    FueraLinea ? 0 : OrdenDesde))
            continue;
        if (!AceptarOtraCabecera(QStringLiteral("El conductor '") + p->Legajo + QStringLiteral(" - ") + p->Nombre,
                                 QStringLiteral("\n"))) {
            HabilitarRoles(true);
            return false;
        }
    }
    if (!DialogoGuardiasMostrado) {
        QString texto = TextoConfirmacion(salida, servicio) + QStringLiteral("\n\n") + QStringLiteral("Pareja: ") +
            QLatin1Char('\n') + primero.Legajo + QStringLiteral(" - ") + primero.Nombre + QLatin1Char('\n');
        if (tieneSegundo)
            texto += segundo.Legajo + QStringLiteral(" - ") + segundo.Nombre;
        if (!Preguntar(this, texto)) {
            HabilitarRoles(true);
            return false;
        }
    }
    LoteLlamadas lote;
    // Only the grid being assigned loses its holders.
    ArmarQuitarAnteriores(grilla, lote);
    // The stage call takes the staff number before the company, while the off-line call takes the
    // company before the number, so the two argument lists cannot be merged as they stand. A
    // missing second driver travels as two empty texts.
    if (!FueraLinea) {
        lote << Llamada(QStringLiteral("Servicios_Personal_AsignarPar"))
                    .Texto(EmpresaServicio)
                    .Texto(servicio)
                    .FechaHora(Personal::FechaHoraDeTexto(salida))
                    .Texto(primero.Legajo)
                    .Texto(primero.Empresa)
                    .Texto(tieneSegundo ? segundo.Legajo : QString())
                    .Texto(tieneSegundo ? segundo.Empresa : QString())
                    .Entero(OrdenDesde)
                    .Entero(OrdenHasta)
                    .Texto(Aplicacion()->Usuario);
    } else {
        lote << Llamada(QStringLiteral("Servicios_Personal_AsignarPar_FueraLinea"))
                    .Texto(EmpresaServicio)
                    .Texto(CodigoServicio)
                    .FechaHora(Personal::FechaHoraDeTexto(FechaSalida))
                    .Texto(primero.Empresa)
                    .Texto(primero.Legajo)
                    .Texto(tieneSegundo ? segundo.Empresa : QString())
                    .Texto(tieneSegundo ? segundo.Legajo : QString())
                    .Texto(Aplicacion()->Usuario);
    }
    if (!GrabarAsignacion(lote, grilla)) {
        // Off-line this method never locked the roles, so there is nothing to unlock.
        if (!FueraLinea)
            HabilitarRoles(true);
        return false;
    }
    // A pair without a second driver clears the driver 2 properties, so a previous second driver
    // does not stay in the crew handed back.
    if (FueraLinea) {
        EmpresaC1 = primero.Empresa;
        NombreC1 = primero.Nombre;
        LegajoC1 = primero.Legajo;
        EmpresaC2 = tieneSegundo ? segundo.Empresa : QString();
        NombreC2 = tieneSegundo ? segundo.Nombre : QString();
        LegajoC2 = tieneSegundo ? segundo.Legajo : QString();
    }
    return TerminarAsignacion();
}

// Finds the pair that the active row belongs to. Partners are neighbouring rows with the same
// number under Pareja; the row above is tried first, then the one below. With the numbers 1, 2, 2
// in rows 2, 3 and 4, active row 4 finds 3 and active row 3 finds 4. Both give row 3 as primero
// and row 4 as segundo, so the row clicked does not swap the drivers.
void frmChoferesAsignar2::LeerPareja(DatosPersonal& primero, DatosPersonal& segundo) const
{
    const int fila = grdConductores->ActiveRow();
    const auto pareja = [this](int f) { return DatoCandidato(QStringLiteral("Pareja"), f).trimmed().toInt(); };
    int companero = 0;
    if (fila > 1 && pareja(fila - 1) == pareja(fila))
        companero = fila - 1;
    else if (fila < grdConductores->MaxRows() && pareja(fila + 1) == pareja(fila))
        companero = fila + 1;
    // A row without a partner is a pair of one. segundo stays empty, with Fila 0 and no Legajo,
    // which is what the callers test for.
    if (companero == 0) {
        primero = LeerPersonalGrilla(fila);
        segundo = DatosPersonal {};
        return;
    }
    primero = LeerPersonalGrilla(std::min(fila, companero));
    segundo = LeerPersonalGrilla(std::max(fila, companero));
}

// Returns true when the person is not in the given column. All rows are searched and not just the
// chosen stages, so a person cannot take a second role on other stages of the same service.
bool frmChoferesAsignar2::VerificarMismaPersona(vaSpread* grilla, const QString& empresa, const QString& legajo,
                                                int columna, const QString& nombre)
{
    // The key is built the way the cells are, company first: ZOL and 1234 give ZOL1234.
    const QString clave = (empresa.left(3) + legajo).trimmed();
    for (int fila = 1; fila <= grilla->MaxRows(); ++fila) {
        const QString celda = grilla->GetText(columna, fila).trimmed();
        if (!celda.isEmpty() && celda == clave) {
            FuncionesVarias::MostrarMensaje(
                QStringLiteral("El conductor '") + nombre.trimmed() +
                QStringLiteral("' no puede estar como auxiliar o como conductor 1 y 2 en el mismo servicio"));
            return false;
        }
    }
    return true;
}

// The off-line counterpart compares with the crew properties instead of grid cells. An empty staff
// number never matches, so an unfilled role is no clash. The other roles are all gone through
// before the message, which therefore appears at most once.
bool frmChoferesAsignar2::VerificarMismaPersonaFueraLinea(const QString& empresa, const QString& legajo,
                                                          const QString& nombre)
{
    const auto es = [&](const QString& e, const QString& l) {
        return e.left(3) == empresa.left(3) && l.trimmed() == legajo.trimmed() && !l.trimmed().isEmpty();
    };
    bool repetido = false;
    for (int otro : OtrosRoles(TipoAsignacion)) {
        const DatosRol r = DatosDeRol(otro);
        repetido = repetido || es(*r.EmpresaPersona, *r.LegajoPersona);
    }
    if (repetido)
        FuncionesVarias::MostrarMensaje(
            QStringLiteral("El conductor '") + nombre.trimmed() +
            QStringLiteral("' no puede estar como axiliar o como conductor 1 y 2 en el mismo servicio"));
    return !repetido;
}

// Returns true when there is no objection to the person taking the service at that stage. That is
// so without a query when ResaltarCabeceras is off, and also when the query call returns false;
// otherwise the DistintaCabecera field has to be exactly 0. The callers turn a false result into
// the question or refusal of AceptarOtraCabecera.
bool frmChoferesAsignar2::ValidarDistintaCabecera(const QString& empresaServicio, const QString& servicio,
                                                  const QString& salida, const QString& empresa, const QString& legajo,
                                                  int orden)
{
    if (!ResaltarCabeceras)
        return true;
    ClsAplicacion& app = *Aplicacion();
    if (!app.ConsultarSQL(Llamada(QStringLiteral("PersonalServicioTomaDistintaCabecera_Validar"))
                              .Texto(empresaServicio)
                              .Texto(servicio)
                              .FechaHora(Personal::FechaHoraDeTexto(salida))
                              .Texto(empresa)
                              .Texto(legajo)
                              .Entero(orden)))
        return true;
    return app.Campo(QStringLiteral("DistintaCabecera")).trimmed() == QLatin1String("0");
}

// The right is kept as text: empty, blank or 0 denies it, and any other value grants it.
bool frmChoferesAsignar2::PuedeForzarSolapado() const
{
    const QString permiso = PermisoAsignarSolapado.trimmed();
    return !permiso.isEmpty() && permiso != QLatin1String("0");
}

namespace {
namespace frmChoferesAsignar2_AsignarInterno {

// Marks the cells from the "Conductor 1" column to the "Azafata" column whose text occurs in
// texto. The column positions come from cabeceras, which may be a different grid, so the loop also
// stops at the last column of grilla. If either heading is not found, nothing is marked.
void Resaltar(vaSpread* grilla, const QString& texto, const vaSpread* cabeceras)
{
    QString desde = QStringLiteral("Conductor 1"), hasta = QStringLiteral("Azafata");
    const int c1 = FuncionesVarias::GrillaBuscarColumna(cabeceras, desde);
    const int c2 = FuncionesVarias::GrillaBuscarColumna(cabeceras, hasta);
    if (c1 <= 0 || c2 <= 0)
        return;
    for (int fila = 1; fila <= grilla->MaxRows(); ++fila)
        for (int col = c1; col <= c2 && col <= grilla->MaxCols(); ++col) {
            const QString celda = grilla->GetText(col, fila).trimmed();
            if (!celda.isEmpty() && texto.contains(celda, Qt::CaseSensitive))
                grilla->Celda(col, fila).SetBackColor(kResaltado).SetForeColor(Qt::black);
        }
}

} // namespace frmChoferesAsignar2_AsignarInterno
} // namespace

// Returns true when the person already has work that overlaps the service. It fills the panel's
// grid, texts and buttons but leaves showing the panel to the caller. An invalid stage selection
// also gives false; the assignment methods check the stages themselves and stop there.
bool frmChoferesAsignar2::VerificarSolapamiento(const QString& servicio, const QString& salida)
{
    // The stages are those chosen in the service's own grid (of a pair, the other leg's may differ).
    if (!FueraLinea && !ValidarSeleccionTramos(GrillaDeServicio(servicio, salida)))
        return false;
    const DatosPersonal persona = LeerPersonalGrilla(grdConductores->ActiveRow());
    Llamada llamada(FueraLinea ? QStringLiteral("Servicios_Personal_FLSolapados")
                               : QStringLiteral("Servicios_Personal_Solapados"));
    llamada.Texto(EmpresaServicio)
        .Texto(servicio)
        .FechaHora(Personal::FechaHoraDeTexto(salida))
        .Texto(persona.Empresa)
        .Texto(persona.Legajo);
    // For a service the overlap is looked up for the chosen range of stages, for an off-line trip
    // over its whole period from FechaSalida to FechaHastaFL.
    if (FueraLinea)
        llamada.FechaHora(Personal::FechaHoraDeTexto(FechaSalida)).FechaHora(Personal::FechaHoraDeTexto(FechaHastaFL));
    else
        llamada.Entero(OrdenDesde).Entero(OrdenHasta);
    Aplicacion()->CargarSQL(grdSolapados, llamada, false, true);
    grdSolapados->SetOperationMode(ModoOperacion::SoloLectura);
    const QString primera = TipoAsignacion == Auxiliar ? QStringLiteral("Ha asignado una azafata ya seleccionada.  ")
                                                       : QStringLiteral("Ha asignado un conductor ya seleccionado.  ");
    const bool forzar = PuedeForzarSolapado();
    lblMensaje->setText(primera +
                        (forzar ? QStringLiteral("Presione el botón 'Asignar' si desea asignarlo de ") +
                                 QStringLiteral("todas maneras o 'Cancelar' para volver a la selección de personal.")
                                : QStringLiteral("No posee los permisos suficientes para realizar esta operacion.") +
                                 QChar(13) +
                                 QStringLiteral(" Presione 'Cancelar' para volver a la selección de personal.")));
    lblSeleccionados->setText(persona.Legajo + QStringLiteral(" - ") + persona.Nombre);
    frmChoferesAsignar2_AsignarInterno::Resaltar(grdSolapados, lblSeleccionados->text(), grdSolapados);
    const bool hay = grdSolapados->MaxRows() > 0;
    // The cancel button is offered only when there is an overlap to back out of. Without the right
    // to force it, the assign button goes away and cancelling is the choice left.
    cmdCancelar->setVisible(hay);
    if (hay && !forzar)
        cmdAsignar->hide();
    return hay;
}

// The overlap check for a pair, which covers both drivers with one query and, unlike the single
// check, opens its own panel. A fila2 of zero or less means there is no second driver, and the
// company and number are then sent empty.
bool frmChoferesAsignar2::VerificarSolapamientoPareja(int fila1, int fila2, const QString& servicio,
                                                      const QString& salida)
{
    if (!FueraLinea && !ValidarSeleccionTramos(GrillaDeServicio(servicio, salida)))
        return false;
    const DatosPersonal primero = LeerPersonalGrilla(fila1);
    const DatosPersonal segundo = fila2 > 0 ? LeerPersonalGrilla(fila2) : DatosPersonal {};
    // The row counts decide below whether there is an overlap, so rows from an earlier check must
    // be gone before the grids are loaded.
    for (vaSpread* g : {grdSuperposicionP1, grdSuperposicionP2}) {
        g->SetMaxRows(0);
        g->SetMaxCols(0);
    }
    Aplicacion()->CargarControlesMR(this,
                                           Llamada(QStringLiteral("Servicios_Personal_SolapadPar"))
                                               .Texto(EmpresaServicio)
                                               .Texto(servicio)
                                               .FechaHora(Personal::FechaHoraDeTexto(salida))
                                               .Texto(primero.Empresa)
                                               .Texto(primero.Legajo)
                                               .Texto(segundo.Empresa)
                                               .Texto(segundo.Legajo)
                                               .Entero(OrdenDesde)
                                               .Entero(OrdenHasta),
                                           true);
    if (grdSuperposicionP1->MaxRows() == 0 && grdSuperposicionP2->MaxRows() == 0)
        return false;
    const bool forzar = PuedeForzarSolapado();
    lblMensajeSuperposicionP->setText(
        QStringLiteral("La asignación que trata de hacer, se superpone con uno o más tramos.  ") +
        (forzar ? QStringLiteral("Presione el botón 'Asignar' si desea asignarlos de ") +
                 QStringLiteral("todas maneras o 'Cancelar' para volver a la selección de parejas")
                : QStringLiteral("No posee los permisos suficientes para realizar esta operacion.") +
                 QStringLiteral(" Presione 'Cancelar' para volver a la selección de parejas.")));
    if (!forzar)
        cmdAsignar->hide();
    lblConductorP1->setText(primero.Empresa + QStringLiteral(" - ") + primero.Legajo + QStringLiteral(" - ") +
                            primero.Nombre);
    lblConductorP2->setText(segundo.Legajo.trimmed().isEmpty() ? QString()
                                                               : segundo.Empresa + QStringLiteral(" - ") +
                                    segundo.Legajo + QStringLiteral(" - ") + segundo.Nombre);
    cmdQuitarAsignacion->hide();
    cmdCancelar->show();
    frmChoferesAsignar2_AsignarInterno::Resaltar(grdSuperposicionP1, lblConductorP1->text(), grdSuperposicionP1);
    // The second grid is marked with the column positions found in the headings of the first.
    frmChoferesAsignar2_AsignarInterno::Resaltar(grdSuperposicionP2, lblConductorP2->text(), grdSuperposicionP1);
    grdSuperposicionP1->SetOperationMode(ModoOperacion::SoloLectura);
    grdSuperposicionP2->SetOperationMode(ModoOperacion::SoloLectura);
    MostrarSuperposicion(fraSuperposicionParejas);
    return true;
}

// Collects in lista the open guard shifts to close once the assignment is stored; it closes
// nothing itself. No shift leaves one empty entry, exactly one is taken without asking, and two or
// more are listed in a dialog. The result is false only when that dialog is not accepted.
bool frmChoferesAsignar2::VerificarGuardiasAbiertas(const DatosPersonal& persona, const QString& servicio1,
                                                    const QString& salida1, const QString& servicio2,
                                                    const QString& salida2, QVector<GuardiaAbierta>& lista)
{
    ClsAplicacion& app = *Aplicacion();
    lista = {GuardiaAbierta {}};
    if (persona.Legajo.trimmed().isEmpty())
        return true;
    app.ConsultarSQLMR(false,
                       Llamada(QStringLiteral("Guardias_Personal_ObtenerGuardiasAbiertas"))
                           .Texto(persona.Empresa)
                           .Texto(persona.Legajo)
                           .Texto(Empresa)
                           .Texto(servicio1)
                           .FechaHora(Personal::FechaHoraDeTexto(salida1))
                           .Texto(servicio2)
                           .FechaHora(Personal::FechaHoraDeTexto(salida2)),
                       false);
    const int cantidad = app.cantidad();
    bool respuesta = true;
    if (cantidad == 1) {
        lista = {GuardiaAbierta {app.Campo(QStringLiteral("id")), app.Campo(QStringLiteral("Servicio")),
                                 app.Campo(QStringLiteral("FechaSalida"))}};
    } else if (cantidad >= 2) {
        DialogoGuardiasMostrado = true;
        frmChoferesAsignar2Guardias guardias(this);
        guardias.Cargar();
        guardias.Label->setText(QStringLiteral("El empleado '") + persona.Legajo + QStringLiteral(" - ") +
                                persona.Nombre +
                                QStringLiteral("' está vinculado a las siguientes guardias que serán cerradas. ¿Desea "
                                               "continuar con la asignación?"));
        // Formatting has to precede both loading and reading, because the cells are looked up
        // below by the headings it writes.
        guardias.FormatearGrilla();
        guardias.CargarDatosIniciales();
        lista.clear();
        // The shifts are copied before the dialog opens, so lista is filled even after a refusal;
        // the callers then stop without using it.
        for (int fila = 1; fila <= guardias.grdEmpleados->MaxRows(); ++fila) {
            const auto celda = [&](const char* columna) {
                return FuncionesVarias::GrillaDatoLeer(guardias.grdEmpleados, QLatin1String(columna), fila)
                    .value_or(QString());
            };
            lista.append(GuardiaAbierta {celda("id"), celda("Servicio"), celda("FechaSalida")});
        }
        Plataforma::MostrarModal(&guardias);
        respuesta = guardias.Aceptar;
    }
    // Reads past the result sets still pending from the query. It comes after the fields have been
    // taken and runs for either answer.
    while (app.HayMasResultados()) { }
    return respuesta;
}

// Runs once an assignment is stored. Each shift is written by itself, so a refused one is reported
// while the others still go ahead, and the assignment stays in place. Afterwards the guard mark of
// the candidate is cleared in the list without querying it again.
void frmChoferesAsignar2::CerrarGuardiasPersonal()
{
    ClsAplicacion& app = *Aplicacion();
    for (const QVector<GuardiaAbierta>* lista : {&GuardiasPersona1, &GuardiasPersona2})
        for (const GuardiaAbierta& g : *lista) {
            if (g.Id.trimmed().isEmpty())
                continue;
            // The last text names the service that the shift is tied to: ZOL, 1001 and 19/12/2026
            // 07:30 give "ZOL 1001 (19/12/2026 07:30)".
            RespuestaGrabacion::Grabar(app,
                                       Llamada(QStringLiteral("Guardias_Personal_Cierre_Ins"))
                                           .Texto(g.Id)
                                           .FechaHora(Personal::FechaHoraDeTexto(g.FechaSalida))
                                           .Texto(app.Usuario)
                                           .Texto(Empresa + QLatin1Char(' ') + g.Servicio + QStringLiteral(" (") +
                                                  g.FechaSalida + QLatin1Char(')')))
                .Informar();
        }
    const int fila = grdConductores->ActiveRow();
    // ColGuardia starts at -1, and without a valid column or active row there is no mark to clear.
    if (ColGuardia <= 0 || fila < 1 || fila > grdConductores->MaxRows())
        return;
    grdConductores->SetText(ColGuardia, fila, QStringLiteral("0"));
    // The partner is found by the same rule of neighbouring rows as in LeerPareja, because the
    // shifts of both drivers have been handled.
    if (TipoAsignacion == Pareja) {
        const auto pareja = [this](int f) { return DatoCandidato(QStringLiteral("Pareja"), f).trimmed().toInt(); };
        if (fila > 1 && pareja(fila - 1) == pareja(fila))
            grdConductores->SetText(ColGuardia, fila - 1, QStringLiteral("0"));
        else if (fila < grdConductores->MaxRows() && pareja(fila + 1) == pareja(fila))
            grdConductores->SetText(ColGuardia, fila + 1, QStringLiteral("0"));
    } else if (grdConductores->Efectivo(1, fila).fondo == frmChoferesAsignar2_AsignarInterno::kColorGuardia) {
        // Only a row in the guard colour goes back to white; a row painted in another colour keeps
        // it.
        grdConductores->Celdas(1, fila, grdConductores->MaxCols(), fila).SetBackColor(Qt::white);
    }
}
