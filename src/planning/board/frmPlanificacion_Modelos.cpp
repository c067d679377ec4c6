// The board's commands on models: the model editor opened to create or
// modify, annulment and re-enabling, activation for the simulation, and the
// windows of the other planning commands.
#include "frmPlanificacion.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "planning/model_editor/frmModelosABM4.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"
#include "ui/basDeclaraciones.h"
#include "ui/clsGrilla.h"

namespace {
namespace frmPlanificacion_ModelosInterno {

// A grid cell read as a Boolean: "1", "-1" or a true word; anything else is False.
bool Booleano(const QString& texto)
{
    // A number decides by being different from zero, so "-1" and "1" are true and "0" is false. An
    // empty cell is neither a number nor one of the words, so it is false.
    const QString t = texto.trimmed().toLower();
    bool numero = false;
    const double valor = t.toDouble(&numero);
    if (numero)
        return valor != 0;
    return t == QLatin1String("true") || t == QLatin1String("verdadero") || t == QLatin1String("s");
}

// Blanks and case don't count: " ac " is active, "IN" is not. An empty text is inactive, which is
// also what Dato gives for a row outside the grid.
bool EsActivo(const QString& estado) { return estado.trimmed().compare(QLatin1String("AC"), Qt::CaseInsensitive) == 0; }

// The code of the company combo: the text before its first blank, or the whole text.
QString CodigoEmpresa(const QComboBox* combo)
{
    // Trimmed first, so a leading blank is not taken for the end of the code.
    const QString texto = combo->currentText().trimmed();
    return CuadroCombo::CodigoDe(texto);
}

} // namespace frmPlanificacion_ModelosInterno
} // namespace

// ---------------------------------------------------------------- the model editor

void frmPlanificacion::PrepararPermisosEditor(Ventana& editor, bool modificando) const
{
    // The rights travel as the enabled state of the hidden buttons and are set on the editor by
    // property name. The editor's Design is called after this, so a right added here is in place
    // before the window is laid out.
    editor.Fijar("PermisoStock", cmdPermisoStock->isEnabled());
    editor.Fijar("PermisoDesStock", cmdPermisoDesStock->isEnabled());
    // The rights under this test are sent only when a model is modified, not when one is created.
    if (modificando)
        editor.Fijar("PermisoTopeReservas", cmdTopeReservas->isEnabled());
    editor.Fijar("PermisoModificarRecorrido", cmdPermisoModificarRecorrido->isEnabled());
    if (modificando) {
        editor.Fijar("PermisoInhabilitarParadas", cmdPermisoModificarModelo->isEnabled());
        editor.Fijar("PermisoAgenciasTrafico", cmdPermisoAgenciaTrafico->isEnabled());
    }
    editor.Fijar("PermisoPersonalPreasignado", cmdPreasignarPersonal->isEnabled());
    editor.Fijar("PermisoAsignarVuelta", cmdAsignarVuelta->isEnabled());
    // Fixed at false for a new model. When modifying, ModificarModelo sets it itself from
    // cmdAsignarVianda after this call.
    if (!modificando)
        editor.Fijar("PermisoItemVianda", false);
    editor.Fijar("PermisoModificarClase", cmdPermisoModificarClase->isEnabled());
    if (modificando)
        editor.Fijar("PermisoPreVincularModelo", cmdPermisoPreVincularModelo->isEnabled());
}

void frmPlanificacion::CrearModelo()
{
    namespace I = frmPlanificacion_ModelosInterno;
    // A new model belongs to the company in the combo, so there must be a valid one even if the
    // list shows all of them.
    if (!basDeclaraciones::ValidarEmpresa(cmbEmpresa))
        return;
    // Read before the reload, which replaces the rows and can leave another model at the same
    // position.
    const QString seleccionado = LeerCodigoModelo(GR_PlaSer->ActiveRow());
    // Saved before the editor opens, so the search that follows can put the cell and the scroll
    // back.
    GuardarPosicionGrilla();
    frmModelosABM4* editor = Ventana::Instancia<frmModelosABM4>();
    // The editor keeps the company's code.
    editor->Empresa = I::CodigoEmpresa(cmbEmpresa);
    // 0 creates and 1 modifies, the value ModificarModelo uses.
    editor->TipoOperacion = 0;
    PrepararPermisosEditor(*editor, false);
    // Called once the fields and rights are set, and before the window is shown.
    editor->Design();
    Plataforma::MostrarModal(editor);
    if (editor->Exito) {
        // Copied before CerrarEditor unloads the editor.
        const QString nuevo = editor->Codigo;
        repaint();
        CargarGrillaModelos();
        // If the code is no longer listed, this leaves the active cell alone, and the comparison
        // below notices it. With "A10" selected and still listed, "A10" stays chosen; with nothing
        // selected before, the new model is.
        BuscarFilaModelo(seleccionado);
        // With the previous model gone from the list, the new one is selected.
        if (LeerCodigoModelo(GR_PlaSer->ActiveRow()) != seleccionado.trimmed() || seleccionado.trimmed().isEmpty())
            BuscarFilaModelo(nuevo);
    }
    // Runs whether or not the model was saved.
    CerrarEditor(editor);
}

void frmPlanificacion::ModificarModelo()
{
    namespace I = frmPlanificacion_ModelosInterno;
    if (!HayModeloSeleccionado())
        return;
    GuardarPosicionGrilla();
    // An empty or non-numeric generation converts to 0, which leads to the current editor.
    frmModelosABM4* editor = EditorDeGeneracion(DatoActivo(QStringLiteral("Generacion")).trimmed().toInt());
    editor->Titulo = QStringLiteral("Modificación de Modelo");
    // Company and code come from the active row, not from the combo, since the list can hold
    // several companies.
    editor->Empresa = DatoActivo(QStringLiteral("Emp"));
    editor->Codigo = DatoActivo(QStringLiteral("Codigo"));
    // An empty cell converts to 0 and so means no service.
    editor->TieneServicio = DatoActivo(QStringLiteral("TieneServicio")).trimmed().toDouble() != 0;
    editor->TipoOperacion = 1;
    PrepararPermisosEditor(*editor, true);
    editor->Ida = I::Booleano(DatoActivo(QStringLiteral("Ida")));
    editor->SetVueltaCodigo(DatoActivo(QStringLiteral("Vuelta")));
    editor->VueltaHora = DatoActivo(QStringLiteral("VueltaHora"));
    // Set here because PrepararPermisosEditor sends this right only for a new model.
    editor->PermisoItemVianda = cmdAsignarVianda->isEnabled();
    editor->ModeloId = DatoActivo(QStringLiteral("Id")).trimmed().toInt();
    editor->UsaNroOrdenAutomatico = I::Booleano(DatoActivo(QStringLiteral("OrdenSalidaAuto")));
    // Last step before showing, as in CrearModelo: the fields above have to be filled in by now.
    editor->Design();
    Plataforma::MostrarModal(editor);
    if (editor->Exito) {
        repaint();
        // Reads the list again and returns to the same model, which may have moved to another row.
        ReleerModelos();
    }
    CerrarEditor(editor);
}

frmModelosABM4* frmPlanificacion::EditorDeGeneracion(int generacion)
{
    // A model made with an older editor opens in it.
    Ventana* anterior = nullptr;
    // Conocida is asked first, so an instance is requested only for a registered class; otherwise
    // the pointer stays null and the current editor is used.
    if (generacion == 2 && RegistroVentanas::Conocida("frmModelosABM2"))
        anterior = RegistroVentanas::Instancia("frmModelosABM2");
    else if (generacion == 3 && RegistroVentanas::Conocida("frmModelosABM3"))
        anterior = RegistroVentanas::Instancia("frmModelosABM3");
    // The callers fill in fields of frmModelosABM4, so only a window derived from it will do. The
    // cast of a null pointer gives null, which covers the other generations.
    if (auto* editor = qobject_cast<frmModelosABM4*>(anterior))
        return editor;
    // A program without it has its stand-in: the current editor opens the model.
    if (anterior)
        anterior->Descargar();
    return Ventana::Instancia<frmModelosABM4>();
}

void frmPlanificacion::CerrarEditor(Ventana* editor)
{
    // InstanciaViva is used so that the window is unloaded if it is open, and before the editor
    // itself.
    if (Ventana* cabecera = Ventana::InstanciaViva("frmModelosPasajeroIntCab"))
        cabecera->Descargar();
    editor->Descargar();
}

void frmPlanificacion::ReleerModelos()
{
    // Company and code together identify a model, because a list of several companies can repeat a
    // code. The lambda does the search, and the helper finds the row again by those two cells.
    FuncionesVarias::GrillaRecargar(GR_PlaSer, {QStringLiteral("Emp"), QStringLiteral("Codigo")},
                                    [this] { CargarGrillaModelos(); });
    // The model may have left the list, as an annulled one does when only enabled models are
    // shown, so the active row is checked again instead of being assumed.
    const int fila = ActivaVisible();
    if (fila > 0)
        CargarGrillaRecorrido(fila);
    else
        Gr_MaeCamPlan->SetMaxRows(0);
    // With row 0 the state reads as empty and the menu offers to activate.
    ActualizarTextoActivar(fila);
}

// Gives an empty text for a row outside the grid, so it can be called with nothing selected.
QString frmPlanificacion::LeerCodigoModelo(int fila) const { return Dato(QStringLiteral("Codigo"), fila); }

void frmPlanificacion::BuscarFilaModelo(const QString& codigo)
{
    vaSpread* g = GR_PlaSer;
    QString cabecera = QStringLiteral("Codigo");
    // The lookup gets a named local string, not a literal.
    const int col = FuncionesVarias::GrillaBuscarColumna(g, cabecera);
    if (col <= 0)
        return;
    // Only the code looked for is trimmed; the cells are compared as they stand.
    const QString buscado = codigo.trimmed();
    for (int f = 1; f <= g->MaxRows(); ++f)
        if (g->GetText(col, f) == buscado) {
            // The first match from the top wins. The pane and the menu text are refreshed here,
            // without relying on the grid's own events. When there is no match the method ends
            // with the active cell, the pane and the menu as they were.
            g->SetActiveCell(col, f);
            CargarGrillaRecorrido(f);
            ActualizarTextoActivar(f);
            return;
        }
}

// ---------------------------------------------------------------- annulment

void frmPlanificacion::ConfigurarModoAnulacion()
{
    const bool baja = chkBaja->isChecked();
    // The Tag decides what ClickAnular does: "A" annuls and "D" re-enables. It must change
    // together with the text and the icon, or the button would announce one action and do the
    // other.
    cmdAnular->setProperty("Tag", baja ? QStringLiteral("D") : QStringLiteral("A"));
    cmdAnular->setText(baja ? QStringLiteral("&Habilit. Mod.") : QStringLiteral("An&ular Mod."));
    cmdAnular->setIcon(QIcon(baja ? imgDesAnular->pixmap() : imgAnular->pixmap()));
    // Sale and activation apply to enabled models, and the annulment comment to annulled ones, so
    // the menu swaps them.
    mnuPopVenta->setVisible(!baja);
    mnuPopActivar->setVisible(!baja);
    mnuPopComentario->setVisible(baja);
    mnuPopComentario->setEnabled(baja);
    // Copied after the button's text is set, so both show the same action.
    mnuPopBaja->setText(cmdAnular->text());
}

void frmPlanificacion::ClickAnular()
{
    if (GR_PlaSer->MaxRows() == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar un modo"));
        return;
    }
    // Both the button and the menu action arrive here, and the Tag set by ConfigurarModoAnulacion
    // sends them on. Any value other than "A" re-enables.
    if (cmdAnular->property("Tag").toString() == QLatin1String("A"))
        AnularModelo();
    else
        HabilitarModelo();
}

void frmPlanificacion::AnularModelo()
{
    namespace I = frmPlanificacion_ModelosInterno;
    if (!HayModeloSeleccionado())
        return;
    // An active model has to be deactivated for the simulation before it can be annulled.
    if (I::EsActivo(DatoActivo(QStringLiteral("Est")))) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se puede anular un modelo activo"));
        return;
    }
    // A filled "Vuelta" means the model is half of a pair, and annulling it would leave the other
    // half pointing at it.
    if (!DatoActivo(QStringLiteral("Vuelta")).trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se puede anular un modelo asociado a una vuelta"));
        return;
    }
    GuardarPosicionGrilla();
    std::unique_ptr<Ventana> anular = RegistroVentanas::Crear("frmModelosAnular", this);
    // Option 0 annuls; VerComentarioAnulacion opens the same window with option 2.
    anular->Fijar("Empresa", DatoActivo(QStringLiteral("Emp")))
        .Fijar("Codigo", DatoActivo(QStringLiteral("Codigo")))
        .Fijar("Opcion", 0);
    Plataforma::MostrarModal(anular.get());
    // Read before reset destroys the window that holds it.
    const bool exito = anular->Leer("Exito").toBool();
    anular.reset();
    if (exito)
        ReleerModelos();
}

void frmPlanificacion::HabilitarModelo()
{
    if (!HayModeloSeleccionado())
        return;
    // Taken before the question, so the model named in it is the one that gets changed.
    const QString empresa = DatoActivo(QStringLiteral("Emp"));
    const QString codigo = DatoActivo(QStringLiteral("Codigo"));
    // Anything but Yes, including closing the box, leaves the model annulled.
    if (Plataforma::MsgBox(QStringLiteral("¿ Desea habilitar el modelo ") + codigo + QStringLiteral(" de la empresa ") + empresa
                               + QStringLiteral(" ?"),
                           vb::vbYesNo, QStringLiteral("Desanulación de Modelo"))
        != vb::vbYes)
        return;
    GuardarPosicionGrilla();
    // Re-enabling goes through the annulment procedure with "D", the letter the button's Tag
    // carries in this mode, and records the current user.
    const RespuestaGrabacion r = RespuestaGrabacion::Grabar(
        *Aplicacion(),
        Llamada(QStringLiteral("Modelos_Anular")).Texto(empresa).Texto(codigo).Texto(QStringLiteral(" ")).Texto(QStringLiteral("D"))
            .Texto(Aplicacion()->Usuario),
        {1, 2});
    // The list is read again only after a successful reply.
    if (r.Informar())
        ReleerModelos();
}

void frmPlanificacion::VerComentarioAnulacion()
{
    if (!HayModeloSeleccionado())
        return;
    // The annulment window serves as a viewer here: it gets the comment from the grid, and no
    // result is read back, so the list needs no reload.
    std::unique_ptr<Ventana> anular = RegistroVentanas::Crear("frmModelosAnular", this);
    anular->Fijar("Empresa", DatoActivo(QStringLiteral("Emp")))
        .Fijar("Codigo", DatoActivo(QStringLiteral("Codigo")))
        .Fijar("Comentario", DatoActivo(QStringLiteral("Comentario Baja")))
        .Fijar("Opcion", 2);
    Plataforma::MostrarModal(anular.get());
}

// ---------------------------------------------------------------- activation

void frmPlanificacion::ActualizarTextoActivar(int fila)
{
    // Row 0 or an empty grid gives an empty state, which counts as inactive.
    const bool activo = frmPlanificacion_ModelosInterno::EsActivo(Dato(QStringLiteral("Est"), fila));
    // The or is evaluated before the choice, so the annulled list shows the activating text
    // whatever the state.
    mnuPopActivar->setText(!activo || chkBaja->isChecked() ? QStringLiteral("Activar para la Simulación")
                                                           : QStringLiteral("Desactivar para la Simulación"));
}

void frmPlanificacion::CambiarEstadoSimulacion()
{
    namespace I = frmPlanificacion_ModelosInterno;
    if (!HayModeloSeleccionado())
        return;
    // Kept in a variable so that all the reads below refer to the same row.
    const int fila = ActivaVisible();
    const QString empresa = Dato(QStringLiteral("Emp"), fila);
    const QString codigo = Dato(QStringLiteral("Codigo"), fila);
    QString nuevo, pregunta;
    // Turning a model off needs none of the pairing checks below; those apply only to activation.
    if (I::EsActivo(Dato(QStringLiteral("Est"), fila))) {
        nuevo = QStringLiteral("IN");
        pregunta = QStringLiteral("¿ Desea DESACTIVAR el Modelo para la Simulación?");
    } else {
        const bool pareado = !Dato(QStringLiteral("Vuelta"), fila).trimmed().isEmpty();
        // Either permission is enough. With PermiteIdaSinVuelta at "0" and an empty "Vuelta" the
        // activation is refused; with the same "0" and a return assigned it goes on.
        if (!I::Booleano(Dato(QStringLiteral("PermiteIdaSinVuelta"), fila)) && !pareado) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("La empresa '") + empresa
                                            + QStringLiteral("' no permite la Activación de Modelos sin viculación Ida/Vuelta"));
            return;
        }
        nuevo = QStringLiteral("AC");
        pregunta = QStringLiteral("¿Desea ACTIVAR el Modelo para la Simulación?");
        const QString socio = Dato(QStringLiteral("Modelo PreVinc."), fila).trimmed();
        if (!socio.isEmpty()) {
            // Stays false when the partner isn't in the list, for instance because a filter left
            // it out, so the question then carries the notice as well. The loop also reads rows
            // hidden by the search.
            bool socioActivo = false;
            for (int f = 1; f <= GR_PlaSer->MaxRows(); ++f)
                if (Dato(QStringLiteral("Emp"), f) == empresa && Dato(QStringLiteral("Codigo"), f) == socio) {
                    // Company and code must both match, since another company may use the same
                    // code.
                    socioActivo = I::EsActivo(Dato(QStringLiteral("Est"), f));
                    break;
                }
            if (!socioActivo)
                pregunta += QStringLiteral("\r\nEl Modelo esta pre-vinculado a ") + socio
                          + QStringLiteral("\r\nTambién deberá ACTIVAR dicho Modelo para poder generar los servicios correspondientes");
        }
    }
    // The notice about the partner only extends the question: the user can still answer Yes, and
    // just this model changes.
    if (Plataforma::MsgBox(pregunta, vb::vbYesNo | vb::vbQuestion, QStringLiteral("Pregunta")) != vb::vbYes)
        return;
    GuardarPosicionGrilla();
    ClsAplicacion* app = Aplicacion();
    // A first field above 0 is a refusal, and the second holds the message to show. Zero, or a
    // text that is not a number, goes on to the reload.
    if (app->ConsultarSQL(Llamada(QStringLiteral("Modelos_Estado_Cambiar")).Texto(empresa).Texto(codigo).Texto(nuevo))
        && app->Campo(1).trimmed().toDouble() > 0) {
        FuncionesVarias::MostrarMensaje(app->Campo(2));
        return;
    }
    ReleerModelos();
}

// ---------------------------------------------------------------- other commands

void frmPlanificacion::AbrirVentana(const char* clase, const QList<QPair<const char*, QVariant>>& propiedades)
{
    // A class the registry can't create gives null, and the command then ends without a message.
    std::unique_ptr<Ventana> ventana = RegistroVentanas::Crear(clase, this);
    if (!ventana)
        return;
    // The properties are set before showing, so the window opens with them in place. It is
    // destroyed on return, and no result is read from it.
    for (const auto& [nombre, valor] : propiedades)
        ventana->Fijar(nombre, valor);
    Plataforma::MostrarModal(ventana.get());
}

void frmPlanificacion::PonerALaVenta()
{
    if (!basDeclaraciones::ValidarEmpresa(cmbEmpresa))
        return;
    bool hayActivo = false;
    // Looks at every row until the first active model, hidden ones included, because the
    // simulation is not limited to the selected model.
    for (int f = 1; f <= GR_PlaSer->MaxRows() && !hayActivo; ++f)
        hayActivo = frmPlanificacion_ModelosInterno::EsActivo(Dato(QStringLiteral("Est"), f));
    if (!hayActivo) {
        Plataforma::MsgBox(QStringLiteral("No hay ningún modelo activo"), vb::vbCritical, QStringLiteral("Error!"));
        return;
    }
    std::unique_ptr<Ventana> simulacion = RegistroVentanas::Crear("frmServiciosSimulacion", this);
    // Takes the grid's active row as it is. If it is 0, time and season go out empty.
    const int activa = GR_PlaSer->ActiveRow();
    simulacion->Fijar("Empresa", cmbEmpresa->currentText())
        .Fijar("Hora", Dato(QStringLiteral("Hora"), activa))
        .Fijar("CodigoTemporada", Dato(QStringLiteral("Tem"), activa));
    Plataforma::MostrarModal(simulacion.get());
    // A full search with the current filters, as the simulation can affect many models, not just
    // the active one.
    if (simulacion->Leer("Exito").toBool())
        Buscar();
}

void frmPlanificacion::ConfigurarPuestaVentaAutomatica()
{
    namespace I = frmPlanificacion_ModelosInterno;
    if (!HayModeloSeleccionado())
        return;
    // The pre-linked case is refused before any other data is read.
    if (!DatoActivo(QStringLiteral("Modelo PreVinc.")).trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(
            QStringLiteral("Los modelos Pre-Vinculados no se pueden habilitar para la puesta a la venta automática"));
        return;
    }
    const QString empresa = DatoActivo(QStringLiteral("Emp"));
    QString modelo = DatoActivo(QStringLiteral("Codigo"));
    QString vinculado = DatoActivo(QStringLiteral("Vuelta"));
    // Worked out before the swap and passed on as EsIdaVuelta, so the window knows whether the
    // second model and time mean anything.
    const bool pareado = !vinculado.trimmed().isEmpty();
    bool ida = I::Booleano(DatoActivo(QStringLiteral("Ida")));
    QString horaIda = DatoActivo(QStringLiteral("Hora"));
    QString horaVuelta = DatoActivo(QStringLiteral("VueltaHora"));
    // The same rule as for activation: without a return, the company must allow single outbound
    // models.
    if (!I::Booleano(DatoActivo(QStringLiteral("PermiteIdaSinVuelta"))) && !pareado) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La empresa '") + empresa
                                        + QStringLiteral("' no permite la configuración de Puestas Automáticas de Modelos sin viculación Ida/Vuelta"));
        return;
    }
    // A pair goes with its outbound model first, whichever half is selected.
    if (pareado && !ida) {
        // Codes and times are swapped together. If the selected return R2 leaves at 18:00 and its
        // outbound R1 at 08:00, the window gets R1 with 08:00 first and R2 with 18:00 second. An
        // unpaired model keeps its own direction.
        std::swap(modelo, vinculado);
        std::swap(horaIda, horaVuelta);
        ida = true;
    }
    GuardarPosicionGrilla();
    std::unique_ptr<Ventana> ventana = RegistroVentanas::Crear("frmModelosPVAutomatica", this);
    ventana->Fijar("Empresa", empresa)
        .Fijar("Servicio", modelo)
        .Fijar("ServicioVinculado", vinculado)
        .Fijar("EsIda", ida)
        .Fijar("EsIdaVuelta", pareado)
        .Fijar("HoraIda", horaIda)
        .Fijar("HoraVuelta", horaVuelta);
    Plataforma::MostrarModal(ventana.get());
    // The list is read again unless the window reports a cancellation.
    if (!ventana->Leer("Cancelar").toBool())
        ReleerModelos();
}

void frmPlanificacion::AsignarVueltaModelo()
{
    namespace I = frmPlanificacion_ModelosInterno;
    if (!HayModeloSeleccionado())
        return;
    const QString vuelta = DatoActivo(QStringLiteral("Vuelta"));
    // A return that already has its outbound model can't be given a return of its own; the pairing
    // is changed from the other half. One without a pair goes on.
    if (!I::Booleano(DatoActivo(QStringLiteral("Ida"))) && !vuelta.trimmed().isEmpty()) {
        Plataforma::MsgBox(QStringLiteral("El modelo es la vuelta de ") + vuelta, vb::vbExclamation);
        return;
    }
    GuardarPosicionGrilla();
    std::unique_ptr<Ventana> ventana = RegistroVentanas::Crear("frmModelosAsignarVuelta", this);
    ventana->Fijar("Empresa", DatoActivo(QStringLiteral("Emp")))
        .Fijar("Modelo", DatoActivo(QStringLiteral("Codigo")))
        .Fijar("Hora", DatoActivo(QStringLiteral("Hora")))
        .Fijar("Recorrido", DatoActivo(QStringLiteral("Reco")))
        .Fijar("Origen", DatoActivo(QStringLiteral("Ori")))
        .Fijar("Destino", DatoActivo(QStringLiteral("Des")));
    // The stops are taken from the pane instead of being read again, so the pane must be showing
    // the active model's itinerary. That is why each change of active row has to reload it.
    for (int f = 1; f <= Gr_MaeCamPlan->MaxRows(); ++f) {
        auto celda = [&](const char* columna) {
            return FuncionesVarias::GrillaDatoLeer(Gr_MaeCamPlan, QLatin1String(columna), f).value_or(QString());
        };
        // Called by name, since only the base class is known here. The name and the three text
        // arguments must match the dialog's method exactly, or the call finds nothing and adds no
        // stop.
        QMetaObject::invokeMethod(ventana.get(), "RecorridoAgregarParada", Q_ARG(QString, celda("Descripcion")),
                                  Q_ARG(QString, celda("Llega")), Q_ARG(QString, celda("Sale")));
    }
    ventana->Fijar("ModeloVueltaCodigo", vuelta).Fijar("ModeloVueltaHora", DatoActivo(QStringLiteral("VueltaHora")));
    Plataforma::MostrarModal(ventana.get());
    ventana.reset();
    // No result is read from the dialog, so the list is reloaded however it was closed.
    ReleerModelos();
}

void frmPlanificacion::AbrirRutas()
{
    // This window gets only the first three characters of the combo's text, while the commands
    // below pass the whole text.
    if (basDeclaraciones::ValidarEmpresa(cmbEmpresa))
        AbrirVentana("frmRutas", {{"Empresa", cmbEmpresa->currentText().left(3)}});
}

void frmPlanificacion::AbrirRecorridos()
{
    if (basDeclaraciones::ValidarEmpresa(cmbEmpresa))
        AbrirVentana("frmRecorridos", {{"Empresa", cmbEmpresa->currentText()}});
}

void frmPlanificacion::AbrirCalidades()
{
    if (basDeclaraciones::ValidarEmpresa(cmbEmpresa))
        AbrirVentana("frmCalidades", {{"Empresa", cmbEmpresa->currentText()}});
}

void frmPlanificacion::AbrirLineas()
{
    // Asks only for some text in the combo, without the check ValidarEmpresa makes.
    if (cmbEmpresa->currentText().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una empresa válida"));
        return;
    }
    AbrirVentana("frmServiciosLineas", {{"Empresa", cmbEmpresa->currentText()}});
}

void frmPlanificacion::AbrirTiposTarifas()
{
    if (cmbEmpresa->currentText().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una empresa válida"));
        return;
    }
    // The program's report control is lent as a QObject pointer, a type QVariant can carry; the
    // window has to cast it back.
    AbrirVentana("frmTiposTarifas", {{"Empresa", cmbEmpresa->currentText()},
                                      {"EmpresaDesc", cmbEmpresa->currentText()},
                                      {"ObjetoCrystal", QVariant::fromValue(static_cast<QObject*>(
                                                            FuncionesVarias::ControlReportePrograma()))}});
}

QString frmPlanificacion::TituloListado() const
{
    return QStringLiteral("Listado de ")
         + (chkBaja->isChecked() ? QStringLiteral("los Modelos Anulados") : QStringLiteral("los Modelos Habilitados"));
}

void frmPlanificacion::ImprimirModelos()
{
    if (GR_PlaSer->MaxRows() == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe efectuar una búsqueda antes de imprimir"));
        return;
    }
    Plataforma::ControlReporte* reporte = FuncionesVarias::ControlReportePrograma();
    // The report control is shared by the whole program, so parameters and formulas left by
    // another report are cleared first.
    NEEDED1::LimpiarReporte(reporte);
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(QStringLiteral("ModelosReporte.Rpt"));
    Plataforma::ControlReporte* base = reporte;
    FuncionesVarias::ReporteAsignarBaseDatos(base, false, QString());
    // The company comes from the active row, so with several companies listed the report covers
    // the one selected.
    const QString empresa = Dato(QStringLiteral("Emp"), GR_PlaSer->ActiveRow());
    const QString baja = chkBaja->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // A region goes as its first three characters, and an empty one as a single blank, so the
    // procedure gets a non-empty text either way: "ABC Norte" gives "ABC" and an empty combo gives
    // " ".
    auto region = [](const CuadroCombo* combo) {
        const QString codigo = combo->currentText().left(3);
        return codigo.trimmed().isEmpty() ? QStringLiteral(" ") : codigo;
    };
    // The positions must follow the order of the stored procedure's parameters. Only company,
    // annulment and the two regions are sent; the pool and the other filters of the board don't
    // reach the report.
    reporte->StoredProcParam[0] = empresa.left(3);
    reporte->StoredProcParam[1] = baja;
    reporte->StoredProcParam[2] = region(cboRegionOrigen);
    reporte->StoredProcParam[3] = region(cboRegionDestino);
    const QList<std::pair<const char*, QString>> formulas = {
        {"Fecha = ", RelojSistema::Hoy().toString(QStringLiteral("dd/MM/yyyy"))},
        {"Usuario = ", Aplicacion()->Usuario},
        {"Empresa = ", empresa},
        {"Titulo = ", TituloListado()},
        {"fOrigen = ", cboRegionOrigen->currentText()},
        {"fDestino = ", cboRegionDestino->currentText()},
        {"Baja = ", baja}};
    // Each entry becomes a formula name, an equals sign and the quoted value, so the names have to
    // match those in the report file.
    for (int i = 0; i < formulas.size(); ++i)
        reporte->Formulas[i] = QLatin1String(formulas[i].first) + FuncionesVarias::EntreComillas2(formulas[i].second);
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    reporte->WindowState = 2;
    // Starts the report, so it comes after the parameters, formulas and destination are set.
    reporte->SetAction(1);
    // Cleared again so that the next report to use the control doesn't inherit these values.
    NEEDED1::LimpiarReporte(reporte);
}
