// The bus-assignment dialog's assignment: the checks of the chosen bus, the
// services it overlaps, the confirmation, and leg by leg the company, class
// and seat-plan questions, the seat classes kept for the service, the
// reseating of its passengers and the assignment on the server; then the
// outcome written into the caller.
#include "frmMicrosAsignar.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "Unidades.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmMicrosAsignar_AsignarInterno {

// Shared by the off-line call and by the dialog's own leg. Both show it when the server answers 1,
// and AsignarTramo picks the other text when the leg is not Propio.
const QString kDemasiadoTiempo = QStringLiteral(
    "No se ha realizado el proceso del servicio ya que ha transcurrido demasiado tiempo desde el inicio del mismo.  "
    "Por favor vuelva a realizarlo");
const QString kDemasiadoTiempoVuelta = QStringLiteral(
    "No se ha realizado el proceso del servicio de vuelta ya que ha transcurrido demasiado tiempo desde el inicio del "
    "mismo.  Por favor vuelva a realizarlo");

// vbYesNo is added here, so estilo carries just the icon and the default button. Callers compare
// the result with vbYes, so any other answer counts as a refusal.
int Preguntar(const QString& texto, int estilo, const QString& titulo)
{
    return Plataforma::MsgBox(texto, vb::vbYesNo | estilo, titulo);
}

// A dash marks a class code made of several classes: "A-B" gives true, "A" gives false. An empty
// code also gives false, so PrepararCalidadesExcepcion has to test for it separately.
bool VariasCalidades(const QString& clase) { return clase.contains(QLatin1Char('-')); }

} // namespace frmMicrosAsignar_AsignarInterno
} // namespace

// Runs once or twice per assignment. The first press validates and looks for overlaps; if there
// are some, it returns with their panel open. The next press finds the panel showing, skips both
// the overlap query and the confirmation, and goes on to assign. Without overlaps, a single press
// asks for confirmation and carries straight on.
void frmMicrosAsignar::AsignarUnidad()
{
    // Repeated on the second press too, so the server's linkage check is fresh even if the user
    // spent a while reading the overlap panel.
    if (!ValidarAsignacion())
        return;
    const QString interno = Dato("IntNro");
    const QString chasis = Dato("ChaNro");
    if (!MostrandoSuperposicion()) {
        if (VerificarSuperposicion())
            return;
        if (!ConfirmarAsignacion(interno)) {
            Gr_MaeMic->setFocus();
            return;
        }
    }

    // The trip editor only receives the chosen bus; no assignment call is made from here. This
    // branch has to come before the others, which write to the server.
    if (FormLlamador == OtrosServicios) {
        if (Ventana* editor = Llamador())
            editor->Fijar("Chasis", chasis.trimmed())
                .Fijar("Interno", interno)
                .Fijar("Exito", true)
                .Fijar("EmpresaInterno", EmpresaUnidadTexto());
        // Closes without Terminar, because this caller's outcome has just been written field by
        // field above.
        Descargarse();
        return;
    }
    // Tested before EsIdaVuelta: an off-line service takes one call of its own and skips the
    // class, seat-plan and reseating steps of AsignarTramo.
    if (ServicioFueraDeLinea) {
        AsignarFueraDeLinea();
        return;
    }
    if (!EsIdaVuelta) {
        if (!AsignarTramo(TramoPropio()))
            return;
    } else {
        // The dialog's own leg goes first, then the paired one. ValidarAsignacion has already made
        // sure that at least one box is ticked, so the loop cannot end without having tried a leg.
        for (const Tramo& tramo : {TramoPropio(), TramoVinculado()}) {
            if (!tramo.Casilla->isChecked())
                continue;
            if (!AsignarTramo(tramo))
                return;
            // Left assigned if the other leg stops: the dialog stays open for it alone.
            m_tramoAsignado = true;
            // Unticking is what keeps a retry from assigning this leg twice. If the own leg
            // succeeds and the paired one stops, only the paired box is still ticked, so the next
            // Aceptar handles just that one.
            tramo.Casilla->setChecked(false);
        }
    }
    fraSuperposicion->hide();
    Terminar(true);
}

// Assigns the bus in a single server call. On -1 the dialog stays open for another try; on any
// other answer it closes through Terminar.
void frmMicrosAsignar::AsignarFueraDeLinea()
{
    ClsAplicacion& app = *Aplicacion();
    const int respuesta = app.EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Servicios_Micros_Asignar_FL"))
                                              .Texto(EmpresaServicio)
                                              .Texto(LblSerCod->text())
                                              .FechaHora(TramoPropio().Salida)
                                              .Texto(EmpresaUnidadTexto())
                                              .Texto(Dato("ChaNro").trimmed()));
    // A failed call has shown its error and assigned nothing.
    if (respuesta == -1)
        return;
    // Answer 1 is reported but does not hold the dialog open: the user has to start again from the
    // caller, which is told to search again.
    if (respuesta == 1)
        FuncionesVarias::MostrarMensaje(frmMicrosAsignar_AsignarInterno::kDemasiadoTiempo);
    Terminar(true);
}

QString frmMicrosAsignar::EmpresaUnidadTexto() const
{
    // With no company chosen the candidates are of every company: the row says whose the bus is.
    return cmbEmpresa->currentText().isEmpty() ? Dato("Emp").trimmed() : cmbEmpresa->currentText();
}

// Counterpart of EmpresaUnidadTexto for calls that need the bare code, such as
// PlanoMicro_Comparar, while Servicios_Micros_Asignar2 gets the text. The two differ only when a
// company is chosen in the combo; otherwise both return the row's Emp.
QString frmMicrosAsignar::EmpresaUnidadCodigo() const
{
    return cmbEmpresa->currentText().isEmpty() ? Dato("Emp").trimmed()
                                               : FuncionesVarias::ComboObtenerCodigo(cmbEmpresa);
}

// Runs the local checks first, then the server's linkage check, and leaves the one question for
// last, so the user is asked only about a bus that has passed everything else. Each refusal
// returns false and leaves the dialog open.
bool frmMicrosAsignar::ValidarAsignacion()
{
    ClsAplicacion& app = *Aplicacion();
    // The grid may hold rows that the search has hidden, so a row count above zero is not enough.
    // This comes first because the later checks read cells of the chosen row through Dato.
    if (Gr_MaeMic->MaxRows() == 0 || !m_busqueda.HayFilasVisibles()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna unidad para asignar"));
        return false;
    }
    if (EsIdaVuelta && !chkIda->isChecked() && !chkVuelta->isChecked()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar al menos uno de los dos servicios."));
        return false;
    }

    // An empty or non-numeric cell converts to 0, and 0 means the bus has no agreed kilometres to
    // enforce, so the whole block is skipped.
    const int kmsUnidad = Dato("KmsPactados").trimmed().toInt();
    if (kmsUnidad > 0 && !PermisoKmExcedidos) {
        // With 1200 km agreed for the service, a bus with 1000 is refused and one with 1200
        // passes, since equality is allowed.
        if (KmPactadosServicio > 0 && kmsUnidad < KmPactadosServicio) {
            FuncionesVarias::MostrarMensaje(
                QStringLiteral("Los Km Pactados del servicio superan los de la unidad elegida. "
                               "No tiene permisos para asignar esta unidad."));
            return false;
        }
        // Without agreed kilometres for the service, the route distance shown in LblKms takes
        // their place: for a route of 800, a bus with 750 is refused.
        if (KmPactadosServicio == 0) {
            bool esNumero = false;
            const int kmsRecorrido = LblKms->text().trimmed().toInt(&esNumero);
            // Unreadable text is refused explicitly. Taken as 0, it would let any bus through,
            // because no positive figure is below 0.
            if (!esNumero) {
                FuncionesVarias::MostrarMensaje(
                    QStringLiteral("No se conoce la distancia del recorrido del servicio: no se "
                                   "pueden verificar los Km pactados de la unidad elegida."));
                return false;
            }
            if (kmsUnidad < kmsRecorrido) {
                FuncionesVarias::MostrarMensaje(
                    QStringLiteral("La distancia del recorrido del servicio supera los Km pactados "
                                   "de la unidad elegida. No tiene permisos para asignar esta unidad."));
                return false;
            }
        }
    }

    // Asks the server whether this bus fits the service's linkage. It must run before the overlap
    // query and any assignment, since a refusal here ends the attempt.
    const RespuestaGrabacion vinculacion =
        RespuestaGrabacion::Grabar(app, Llamada(QStringLiteral("Unidades_Asignacion_Vinculacion_Validar"))
                                            .Texto(EmpresaServicio)
                                            .Texto(CodigoServicio)
                                            .FechaHora(TramoPropio().Salida)
                                            .Texto(EmpresaUnidadTexto())
                                            .Texto(Dato("ChaNro").trimmed()));
    if (!vinculacion.Aceptada()) {
        // Codigo is read only when the server actually rejected the request. Any other failure
        // becomes 0, which matches none of the messages below.
        const int error =
            vinculacion.EstadoRespuesta() == RespuestaGrabacion::Estado::Rechazada ? vinculacion.Codigo() : 0;
        if (error == 1)
            FuncionesVarias::MostrarMensaje(QStringLiteral("No se pudo recuperar el plano de la Unidad"));
        else if (error == 2)
            FuncionesVarias::MostrarMensaje(QStringLiteral("No se pudo recuperar el plano del Servicio"));
        else if (error == 3)
            FuncionesVarias::MostrarMensaje(QStringLiteral("El Servicio está Pre-Vinculado.\nEl Plano de la Unidad "
                                                           "seleccinada difiere del Plano del Servicio"));
        // Any other answer, a failed call included, refuses without an empty box.
        return false;
    }

    // Without the permission the bus is refused outright; with it, the user still has to confirm.
    // The question may come up again on the second press after an overlap.
    if (Dato("DistintasCabeceras") == QLatin1String("1")) {
        if (!PermisoAsignarUnidadesDistintaCabecera) {
            FuncionesVarias::MostrarMensaje(
                QStringLiteral("No posee los permisos correspondientes para asignar unidades "
                               "ubicadas en otra cabecera."));
            return false;
        }
        if (frmMicrosAsignar_AsignarInterno::Preguntar(
                QStringLiteral("La unidad no estará ubicada en la cabecera al momento de tomar el servicio.\n\n"
                               "Desea asignarlo de todas maneras?"),
                vb::vbCritical, QStringLiteral("Atención")) != vb::vbYes)
            return false;
    }
    return true;
}

// Returns true when there are overlaps, meaning that the caller must stop and wait, which is the
// reverse of the other checks here. The number of rows loaded into grdSolapados decides it.
bool frmMicrosAsignar::VerificarSuperposicion()
{
    ClsAplicacion& app = *Aplicacion();
    app.CargarSQL(grdSolapados,
                  Llamada(QStringLiteral("Servicios_Micros_Asignar_Exist2"))
                      .Texto(EmpresaServicio)
                      .Texto(CodigoServicio)
                      .FechaHora(TramoPropio().Salida)
                      .Texto(EmpresaUnidadTexto())
                      .Texto(Dato("ChaNro")),
                  false, true);
    grdSolapados->SetOperationMode(ModoOperacion::SoloLectura);
    // Set before the empty case is tested. With no rows the text is simply never shown, because
    // the panel stays as it was.
    lblMensaje->setText((grdSolapados->MaxRows() > 1
                             ? QStringLiteral("El interno seleccionado se superpone con los siguientes servicios. ")
                             : QStringLiteral("El interno seleccionado se superpone con el siguiente servicio. ")) +
                        QStringLiteral("Presione el botón 'Aceptar' si desea asignarlo de ") +
                        QStringLiteral("todas maneras o Cancelar para volver a la selección de internos."));
    if (grdSolapados->MaxRows() == 0)
        return false;
    // Locks the filters and the candidate grid so that the second Aceptar acts on the same bus
    // whose overlaps are on display.
    HabilitarSeleccion(false);
    fraSuperposicion->show();
    return true;
}

// Builds the question from the labels on screen, so it names what the user sees. With labels 1001,
// 19/12/2026 and 07:30 the service reads "1001 (del 19/12/2026 07:30)".
bool frmMicrosAsignar::ConfirmarAsignacion(const QString& interno)
{
    const auto tramo = [](const QLabel* codigo, const QLabel* fecha, const QLabel* hora) {
        return codigo->text() + QStringLiteral(" (del ") + fecha->text() + QLatin1Char(' ') + hora->text() +
               QLatin1Char(')');
    };
    const QString propio = tramo(LblSerCod, LblFecSal, LblHorSal);
    const QString vinculado = tramo(lblSerCodVinculado, lblFecSalVinculado, lblHorSalVinculado);
    QString servicios = QStringLiteral("al servicio ") + propio;
    // For a pair, the text names just the ticked legs. The default set above covers the case where
    // only the own leg is ticked.
    if (EsIdaVuelta) {
        const bool conPropio = TramoPropio().Casilla->isChecked();
        const bool conVinculado = TramoVinculado().Casilla->isChecked();
        if (conPropio && conVinculado)
            servicios = QStringLiteral("a los servicios ") + propio + QStringLiteral(" y ") + vinculado;
        else if (conVinculado)
            servicios = QStringLiteral("al servicio ") + vinculado;
    }
    return frmMicrosAsignar_AsignarInterno::Preguntar(QStringLiteral("Ud. ha seleccionado el Interno Nº: ") + interno +
                                                          QStringLiteral(". ¿Confirma la Asignación ") + servicios +
                                                          QLatin1Char('?'),
                                                      vb::vbCritical, QStringLiteral("Atención")) == vb::vbYes;
}

// Handles one leg from start to finish. True lets AsignarUnidad move on to the next leg or close;
// false leaves the dialog open with this leg's box still ticked. VerificarPlanoYCalidad must come
// first, as it sets ObtieneCalidadTaquilla, which both ways of assigning pass on.
bool frmMicrosAsignar::AsignarTramo(const Tramo& tramo)
{
    if (!VerificarPlanoYCalidad(tramo))
        return false;
    ClsAplicacion& app = *Aplicacion();
    const int reubicar = app.EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Servicios_Micros_Asignar_VrfB"))
                                             .Texto(EmpresaServicio)
                                             .Texto(tramo.Codigo)
                                             .FechaHora(tramo.Salida)
                                             .Texto(Dato("Distribucion"))
                                             .Texto(EmpresaUnidadTexto()));
    // The server could not say: its error is shown and nothing is assigned.
    if (reubicar == -1)
        return false;
    // 0 means the bus can be assigned directly. Any other answer apart from -1 leads to the
    // reseating window instead, and Servicios_Micros_Asignar2 is not called from here.
    if (reubicar == 0) {
        const int respuesta =
            app.EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Servicios_Micros_Asignar2"))
                                .Texto(EmpresaServicio)
                                .Texto(tramo.Codigo)
                                .FechaHora(tramo.Salida)
                                .Texto(EmpresaUnidadTexto())
                                .Texto(Dato("ChaNro").trimmed())
                                .Texto(app.Usuario)
                                .Texto(ObtieneCalidadTaquilla ? QStringLiteral("1") : QStringLiteral("0")));
        if (respuesta == -1)
            return false;
        if (respuesta == 1)
            FuncionesVarias::MostrarMensaje(tramo.Propio ? frmMicrosAsignar_AsignarInterno::kDemasiadoTiempo
                                                         : frmMicrosAsignar_AsignarInterno::kDemasiadoTiempoVuelta);
        return true;
    }
    if (FormLlamador >= ServiciosEnVenta && FormLlamador <= GrillaUnidades)
        return ReubicarPasajeros(tramo);
    Plataforma::MsgBox(QStringLiteral("No puede asignar esa unidad ya que no tiene alguna de las butacas.\n"
                                      "Si desea hacerlo, vaya al Diagrama de Servicios"),
                       vb::vbCritical, QStringLiteral("Atención"));
    return false;
}

// Decides whose seat classes the service ends up with. True with ObtieneCalidadTaquilla set means
// those of the new bus; true with it cleared means exceptions were prepared to keep the service's.
// False means that the user declined or the preparation failed, and the leg stops.
bool frmMicrosAsignar::VerificarPlanoYCalidad(const Tramo& tramo)
{
    ClsAplicacion& app = *Aplicacion();
    const QString empresaUnidad = EmpresaUnidadCodigo();
    const QString claseUnidad = Dato("CalidadCodigo").trimmed();
    const QString chasis = Dato("ChaNro").trimmed();
    // Sent before any question, for each leg and each retry, so it takes effect ahead of whatever
    // PrepararCalidadesExcepcion records later.
    app.EjecutarSQL(Llamada(QStringLiteral("Distribuciones_Excepciones_Tmp_Del")));

    bool exceptuar = false;
    // Only the first three characters count, so codes that differ from the fourth on are treated
    // as the same company.
    if (EmpresaServicio.left(3) == empresaUnidad.left(3)) {
        int respuesta = vb::vbNo;
        if (tramo.Calidad.trimmed() != claseUnidad) {
            if (frmMicrosAsignar_AsignarInterno::Preguntar(
                    QStringLiteral("La unidad seleccionada es de distinta calidad a la del servicio ") + tramo.Codigo +
                        QStringLiteral(". ¿Desea asignarla de todas maneras?"),
                    vb::vbInformation, tramo.Codigo) != vb::vbYes)
                return false;
            // The second button is the default, so pressing Enter answers No and keeps the
            // service's classes. The similar question further down has no such flag and defaults
            // to Yes.
            respuesta = frmMicrosAsignar_AsignarInterno::Preguntar(
                QStringLiteral("¿Desea obtener las calidades de la nueva taquilla?"),
                vb::vbQuestion | vb::vbDefaultButton2, tramo.Codigo);
        } else {
            const int mismoPlano = app.EjecutarSQL(Llamada::ConRetorno(QStringLiteral("PlanoMicro_Comparar"))
                                                       .Texto(EmpresaServicio)
                                                       .Texto(tramo.Codigo)
                                                       .FechaHora(tramo.Salida)
                                                       .Texto(empresaUnidad)
                                                       .Texto(chasis));
            // Same class and same plan leave nothing to ask. A failed comparison gives -1, not 0,
            // and so falls through to the question.
            if (mismoPlano == 0) {
                ObtieneCalidadTaquilla = true;
                return true;
            }
            respuesta = frmMicrosAsignar_AsignarInterno::Preguntar(
                QStringLiteral("¿Desea obtener las distribución de calidades de la nueva taquilla?"), vb::vbQuestion,
                tramo.Codigo);
        }
        if (respuesta == vb::vbYes) {
            ObtieneCalidadTaquilla = true;
            return true;
        }
        exceptuar = true;
    } else {
        // A bus of another company gets no offer to take over its classes: once accepted, it goes
        // straight to the exceptions.
        if (frmMicrosAsignar_AsignarInterno::Preguntar(
                QStringLiteral("La unidad seleccionada pertenece a otra empresa.  ¿Desea asignarla de todas maneras?"),
                vb::vbCritical, tramo.Codigo) != vb::vbYes)
            return false;
        exceptuar = true;
    }
    const bool preparadas = exceptuar && PrepararCalidadesExcepcion(tramo);
    // Cleared here because the member outlives the leg. If the outbound leg answered Yes and the
    // return answers No, a leftover true would send "1" to the server for the return.
    ObtieneCalidadTaquilla = false;
    return preparadas;
}

// Keeps the service's classes on the bus's seats in one of two ways: one server call when service
// and bus each have a single class, or a window where the user settles it when either has several.
bool frmMicrosAsignar::PrepararCalidadesExcepcion(const Tramo& tramo)
{
    ClsAplicacion& app = *Aplicacion();
    const QString empresaUnidad = EmpresaUnidadCodigo();
    const QString chasis = Dato("ChaNro").trimmed();
    // Each leg is judged by its own class (the pair's return may be of another one).
    if (!frmMicrosAsignar_AsignarInterno::VariasCalidades(tramo.Calidad) &&
        !frmMicrosAsignar_AsignarInterno::VariasCalidades(Dato("CalidadCodigo").trimmed())) {
        // Without a class there is none to keep on the bus's seats; retrying cannot mend it.
        if (tramo.Calidad.trimmed().isEmpty()) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("El servicio ") + tramo.Codigo
                                            + QStringLiteral(" no tiene calidad, por lo que no se puede mantener su "
                                                             "calidad en las butacas de la unidad."));
            return false;
        }
        const int hecho = app.EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Distribuciones_Excepciones_MonoCalidad"))
                                              .Texto(EmpresaServicio)
                                              .Texto(tramo.Calidad.trimmed())
                                              .Texto(empresaUnidad)
                                              .Texto(chasis));
        // Only 0 is success; any other value, a failed call's -1 included, shows the message and
        // stops the leg.
        if (hecho == 0)
            return true;
        FuncionesVarias::MostrarMensaje(
            QStringLiteral("Ha ocurrido un error durante la grabacion. Por favor intentelo nuevamente"));
        return false;
    }
    // The window stays owned here until its Exito has been read after the modal loop. If it cannot
    // be created, the leg stops without being assigned.
    const std::unique_ptr<Ventana> excepcion = RegistroVentanas::Crear("frmPlanoMicroExcepcion2", this);
    if (!excepcion)
        return false;
    // The date goes as the caller's own text, not as the parsed Salida used in the server calls.
    excepcion->Fijar("EmpresaServicio", EmpresaServicio)
        .Fijar("Servicio", tramo.Codigo)
        .Fijar("FechaServicio", tramo.FechaTexto)
        .Fijar("EmpresaMicro", empresaUnidad)
        .Fijar("Chasis", chasis);
    Plataforma::MostrarModal(excepcion.get());
    return excepcion->Leer("Exito").toBool();
}

// Hands the leg over to the reseating window and takes its Exito as the leg's result. No
// assignment call follows here, so the window gets everything about the leg: service, new
// distribution, chassis, both classes and the choice made in VerificarPlanoYCalidad.
bool frmMicrosAsignar::ReubicarPasajeros(const Tramo& tramo)
{
    const std::unique_ptr<Ventana> reubicacion = RegistroVentanas::Crear("frmServiciosAsignarMenor2", this);
    if (!reubicacion)
        return false;
    reubicacion->Fijar("ServicioEmpresa1", EmpresaServicio)
        .Fijar("ServicioCodigo1", tramo.Codigo)
        .Fijar("ServicioFecha1", tramo.FechaTexto)
        .Fijar("EmpresaNuevaDistribucion", EmpresaUnidadTexto())
        .Fijar("NuevaDistribucion", Dato("Distribucion"))
        .Fijar("NuevoChasis", Dato("ChaNro"))
        .Fijar("ServicioCalidad1", tramo.Calidad)
        .Fijar("ServicioCalidad2", Dato("Calidad"))
        .Fijar("ObtieneCalidadTaquilla", ObtieneCalidadTaquilla);
    Plataforma::MostrarModal(reubicacion.get());
    return reubicacion->Leer("Exito").toBool();
}
