/*
 * Shows the departures of a head office for the one area named in Area, and confirms them. A valid
 * search calls CargarGrilla, and the commands then work on the active row, reading its untitled
 * columns for the record, the drivers and what is missing. cmdConfirmar_Click sends the
 * confirmation and reloads the list, cmdImprimir_Click registers an alcohol form and then prints
 * it, and cmdCargarDatosAlcoholemia_Click opens the list of those forms. Area must be set before
 * the window loads, since the grid's layout, the query and the dispatch check depend on it.
 */
#include "frmControlesSalidaPorArea.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "ControlesSalidaComun.h"
#include "FiltrosControlesSalida.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "db/Odbc.h"
#include "frmControlesSalidaAlcGrilla.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/ColorWindows.h"
#include "ui/EstiloNegrita.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

namespace {
namespace frmControlesSalidaPorAreaInterno {

// Shared by the two alcohol commands, which both stop with it when EsCabeceraDeTrafico is false.
const QString kSoloCabeceras = QStringLiteral("Esta funcionalidad sólo está disponible en las cabeceras de tráfico.");

// What the server answers when it refuses a departure that is not ready.
QString NoLista(const QString& falta) { return QStringLiteral("No se puede despachar la salida: falta %1.").arg(falta); }

} // namespace frmControlesSalidaPorAreaInterno
} // namespace

frmControlesSalidaPorArea::frmControlesSalidaPorArea(QWidget* padre)
    : ListaControlesSalida(padre, QStringLiteral("Controles de Salida"))
{
    namespace F = Formulario;

    fraComandos = Control<QGroupBox>("fraComandos");
    cmdConfirmar = Control<QPushButton>("cmdConfirmar", QStringLiteral("&Confirmar"));
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&F. Alcoholemia"));
    cmdImprimir->setToolTip(QStringLiteral("Formulario de Acoholemia"));
    cmdCargarDatosAlcoholemia = Control<QPushButton>("cmdCargarDatosAlcoholemia", QStringLiteral("Datos &Alcoholem."));
    cmdCargarDatosAlcoholemia->setToolTip(QStringLiteral("Cargar Datos de Alcoholemia"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Volver"));
    // Both alcohol buttons start hidden. Design changes whether they are enabled, not whether they
    // are seen, so the two conditions are separate.
    cmdImprimir->hide();
    cmdCargarDatosAlcoholemia->hide();
    F::Marco(fraComandos, F::Botones({cmdConfirmar, cmdImprimir, cmdCargarDatosAlcoholemia}, {cmdCancelar})
                              .Margenes(6, 4, 6, 4));

    fmrBusqueda = Control<QGroupBox>("fmrBusqueda");
    CrearFechas();
    chkMostrarConfirmados = Control<QCheckBox>("chkMostrarConfirmados", QStringLiteral("Mostrar Confirmados"));
    cboEmpresa = Control<CuadroCombo>("cboEmpresa");
    chkTodasEmpresas = Control<QCheckBox>("chkTodasEmpresas", QStringLiteral("&Todas"));
    cmdSeleccionarEmpresa = Control<QPushButton>("cmdSeleccionarEmpresa");
    cboCabTrafico = Control<CuadroCombo>("cboCabTrafico");
    cmdSeleccionarCabeceraTrafico = Control<QPushButton>("cmdSeleccionarCabeceraTrafico");
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    for (CuadroCombo* c : {cboEmpresa, cboCabTrafico}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(22);
    }
    F::Marco(fmrBusqueda,
             F::Campos({{QStringLiteral("&Desde"), txtFechaDesde, txtHoraDesde, cmdIgual, QStringLiteral("&Empresa"),
                         cboEmpresa, cmdSeleccionarEmpresa, chkTodasEmpresas},
                        {QStringLiteral("&Hasta"), txtFechaHasta, txtHoraHasta, F::Espacio(1),
                         QStringLiteral("Cabece&ra Tráfico"), cboCabTrafico, cmdSeleccionarCabeceraTrafico, cmdBuscar},
                        {F::Control(chkMostrarConfirmados).Ocupa(3)}})
                 .EstiraColumna(1, 0)
                 .EstiraColumna(5, 1)
                 .Margenes(6, 4, 6, 4));

    CrearBusqueda();
    // The service id is the key by which a reload finds the same departure again, whatever row it
    // has moved to.
    grd->SetColumnasClave({kColId});

    F::Poner(this, F::Columna({fraComandos, fmrBusqueda, panBusqueda, F::Control(grd).Estira(1)}).Margenes(6).Espaciado(4));

    UnirFiltros();

    connect(cmdBuscar, &QPushButton::clicked, this, &frmControlesSalidaPorArea::cmdBuscar_Click);
    connect(cmdConfirmar, &QPushButton::clicked, this, &frmControlesSalidaPorArea::cmdConfirmar_Click);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmControlesSalidaPorArea::cmdImprimir_Click);
    connect(cmdCargarDatosAlcoholemia, &QPushButton::clicked, this,
            &frmControlesSalidaPorArea::cmdCargarDatosAlcoholemia_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    resize(1050, 620);
    NoSonCambios({this});
}

frmControlesSalidaPorArea::~frmControlesSalidaPorArea() = default;

bool frmControlesSalidaPorArea::Form_Load()
{
    // The rights are read before the filters are proposed and the columns laid out. No departures
    // are queried here; that is left to the search.
    Design();
    ClsAplicacion* app = Aplicacion();
    m_filtros->ProponerEmpresa(app->Empresa, true);
    m_filtros->ProponerCabecera(app->Agencia);
    FormatearGrilla();
    return true;
}

bool frmControlesSalidaPorArea::Design()
{
    namespace C = ControlesSalidaComun;
    ClsAplicacion* app = Aplicacion();
    // A value is taken by its position in this list of names, so a name added in the middle shifts
    // those after it. The size tests allow a short answer: three values set both buttons and
    // EsCabeceraDeTrafico and leave DiaHoraActual and PermisoEspecial as they were.
    const QStringList v = C::LeerDisenio(
        *app, this,
        QStringLiteral("frmControlesSalidaPorArea_Design"),
        {QStringLiteral("PermiteImpresion"), QStringLiteral("ConsultaAlcoholemia"), QStringLiteral("EsCabeceraDeTrafico"),
         QStringLiteral("DiaHoraActual"), QStringLiteral("PermisoEspecial")});
    if (v.size() > 0)
        cmdImprimir->setEnabled(C::Encendido(v.at(0)));
    if (v.size() > 1)
        cmdCargarDatosAlcoholemia->setEnabled(C::Encendido(v.at(1)));
    if (v.size() > 2)
        EsCabeceraDeTrafico = C::Encendido(v.at(2));
    if (v.size() > 3)
        DiaHoraActual = C::LeerFechaHora(v.at(3));
    if (v.size() > 4)
        PermisoEspecial = C::Encendido(v.at(4));
    return true;
}

void frmControlesSalidaPorArea::FormatearGrilla()
{
    namespace C = ControlesSalidaComun;
    using A = AlineacionH;
    // Columns are numbered by their place here, from 1, and CargarGrilla fills them in the same
    // order. The untitled ones carry data for the commands: 12 the record to confirm, 13 whether
    // there are drivers, 17 what the departure lacks. A column added here and not there would put
    // values under the wrong heading.
    C::Formatear(grd, {{"ID", 0},
                       {"Empresa", 6},
                       {"Servicio", 6},
                       {"Fecha", 12},
                       {"Origen", 6, A::Izquierda},
                       {"Emp. U.", 6},
                       {"Unidad", 8, A::Derecha},
                       {"Hora Sugerida", 12},
                       {"Confirm.", 6},
                       {"Hora Confirmación", 12},
                       {"Usuario", 6},
                       {"", 0},
                       {"", 0},
                       {"T", 2},
                       {"L", 2},
                       {"S", 2},
                       {"", 0}});
    const bool porteria = Area == QLatin1String("PO");
    // The states of the other areas are shown just for area PO. The columns are set both ways,
    // shown or hidden, so formatting again after a change of Area gives the right result.
    for (int col : {kColT, kColL, kColS})
        grd->SetColHidden(col, !porteria);
    ClsAplicacion::ConfigurarColumnaCheck(grd, kColConf);
    grd->Celdas(kColFechaSugerida, -1, 11, -1).SetBackColor(ColorDeWindows(BackColorGrilla));
    C::Bloquear(grd);
}

void frmControlesSalidaPorArea::cmdBuscar_Click()
{
    if (m_filtros->Validar(true, true))
        CargarGrilla();
}

void frmControlesSalidaPorArea::CargarGrilla()
{
    ClsAplicacion* app = Aplicacion();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The query is built anew from the filters on each call, so a reload after a confirmation
    // follows what the filters say at that moment, not what they said at the last search. The last
    // parameter is 1 when confirmed departures are to be shown too.
    const Llamada llamada = Llamada(QStringLiteral("ControlesSalida_PorArea_Grilla"))
                                .Texto(cboEmpresa->currentText())
                                .Texto(cboCabTrafico->currentText())
                                .FechaHora(m_filtros->Desde())
                                .FechaHora(m_filtros->Hasta())
                                .Texto(Area)
                                .Entero(chkMostrarConfirmados->isChecked() ? 1 : 0);
    Llenar(app->ConsultarSQLMR(true, llamada, false),
           {"ServicioID", "ServEmpresa", "ServCodigo", "ServFecha", "ServOrigen", "IntEmpresa", "IntNro", "Fecha", "Conf",
            "FechaConf", "Usuario", "ID", "TieneConductores", "T", "L", "S", "Falta"},
           [this](int col, int fila, QString& valor) {
               // The other areas' states are colours.
               if (col < kColT || col > kColS)
                   return true;
               // The value is a Windows colour: it becomes the cell's background, and false is
               // returned where the other columns return true, so that the number is not also
               // written as text.
               grd->Celda(col, fila).SetBackColor(ColorDeWindows(valor));
               return false;
           });
    // The button follows each load, so confirming the last pending departure disables it again
    // when the list comes back empty.
    cmdConfirmar->setEnabled(grd->MaxRows() > 0);
    ControlesSalidaComun::AjustarColumnas(grd);
    ControlesSalidaComun::Bloquear(grd);
    grd->SetReDraw(true);
    QApplication::restoreOverrideCursor();
}

void frmControlesSalidaPorArea::cmdConfirmar_Click()
{
    const int fila = grd->ActiveRow();
    if (grd->MaxRows() == 0 || fila <= 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna fila seleccionada"));
        return;
    }
    // A departure already confirmed is turned away here, before the server is asked; the check
    // column reads "1" when ticked.
    if (grd->GetText(kColConf, fila).trimmed() == QLatin1String("1")) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El horario de salida ya se encuentra Confirmado."));
        return;
    }
    // The confirmation is made on the record of the suggested time, not on the service id in
    // column 1. Empty or "0" means there is no such record to confirm.
    const QString registro = grd->GetText(kColRegistro, fila).trimmed();
    if (registro.isEmpty() || registro == QLatin1String("0")) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El servicio no tiene horario sugerido."));
        return;
    }
    // The gatehouse dispatches a departure that lacks nothing; the special
    // right passes over what it lacks once the user says so.
    const QString falta = Area == QLatin1String("PO") ? grd->GetText(kColFalta, fila).trimmed() : QString();
    // For areas other than PO falta is empty, so neither this refusal nor the warning below
    // arises. In PO, a row that lacks "Limpieza" stops here for a user without PermisoEspecial and
    // goes on to the question for one who has it.
    if (!falta.isEmpty() && !PermisoEspecial) {
        FuncionesVarias::MostrarMensaje(frmControlesSalidaPorAreaInterno::NoLista(falta));
        return;
    }
    // A complete departure gets the plain question; otherwise the text names what is missing and
    // says that the exception is recorded. Answering No skips the call but still reaches the
    // reload at the end, while an error or a refusal returns before it.
    const QString pregunta =
        falta.isEmpty() ? QStringLiteral("¿Esta seguro que desea Confirmar el horario del servicio seleccionado?")
                        : QStringLiteral("La salida no está lista: falta %1.\r\n¿Desea despacharla igualmente? La excepción "
                                         "quedará registrada a su nombre.")
                              .arg(falta);
    // Passing over what is missing is not the default answer.
    if (Plataforma::MsgBox(pregunta,
                           vb::vbYesNo | (falta.isEmpty() ? vb::vbQuestion : vb::vbExclamation | vb::vbDefaultButton2),
                           QStringLiteral("Atención"))
        == vb::vbYes) {
        ClsAplicacion* app = Aplicacion();
        const Llamada confirmar = Llamada::ConRetorno(QStringLiteral("ControlesSalida_Confirmar")).Texto(registro).Texto(app->Usuario);
        const bool conFila = app->ConsultarSQL(confirmar);
        // A driver's error is shown already; a refusal says why when the server does.
        if (app->RetornoEjecucion() == Db::SQL_ERROR)
            return;
        // The answer row is read before the verdict is known, since its message serves both as the
        // reason for a refusal and as a note on a success.
        const RespuestaGrabacion respuesta = RespuestaGrabacion::Leer(*app, conFila);
        // A return value, when one came, decides alone: "0" is confirmed and "3" would be refused,
        // whatever the row says. Without one, the row's own verdict counts.
        const bool confirmada = app->RetornoRecibido() ? app->SQLParamOut().trimmed() == QLatin1String("0")
                                                       : respuesta.Aceptada();
        if (!confirmada) {
            const QString motivo = respuesta.Mensaje().trimmed();
            if (motivo.isEmpty())
                Plataforma::MsgBox(QStringLiteral("Error al realizar la operación."), vb::vbInformation,
                                   QStringLiteral("Atención!"));
            else
                FuncionesVarias::MostrarMensaje(motivo);
            return;
        }
        const QString nota = respuesta.Mensaje().trimmed();
        Plataforma::MsgBox(QStringLiteral("La salida se confirmó con éxito.") +
                               (nota.isEmpty() ? QString() : QStringLiteral("\r\n") + nota),
                           vb::vbInformation);
    }
    // Read again, the same departure chosen, or none when it left the list.
    grd->Recargar([this] { CargarGrilla(); });
}

void frmControlesSalidaPorArea::cmdImprimir_Click()
{
    namespace I = frmControlesSalidaPorAreaInterno;
    // The handler tests the button's state itself, so a call that does not come from a click is
    // held to the same permission.
    if (!cmdImprimir->isEnabled())
        return;
    if (!EsCabeceraDeTrafico) {
        FuncionesVarias::MostrarMensaje(I::kSoloCabeceras);
        return;
    }
    const int fila = grd->ActiveRow();
    if (grd->MaxRows() == 0 || fila <= 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna fila seleccionada"));
        return;
    }
    const QString servicioId = grd->GetText(kColId, fila).trimmed();
    if (servicioId.isEmpty() || servicioId == QLatin1String("0"))
        return;
    if (grd->GetText(kColConductores, fila).trimmed().toDouble() == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral(
            "El servicio seleccionado no tiene conductores asignados y no se puede imprimir el formulario de alcoholemia."));
        return;
    }
    ClsAplicacion* app = Aplicacion();
    // The form is registered first and printed afterwards. The report is asked for by service and
    // user, not by a form number, so the registration has to be in place by then.
    const Llamada alta =
        Llamada::ConRetorno(QStringLiteral("Servicios_ControlesdeSalida_Alcoholemia_Ins")).Texto(servicioId).Texto(app->Usuario);
    const int respuesta = app->EjecutarSQL(alta);
    // A failed call (-1, its error already shown) prints nothing.
    if (respuesta == -1)
        return;
    // Answer 1 is a failure to create the form; 2 means that earlier forms exist for this service
    // and that the user must agree to annul them. Other answers, with -1 already dealt with, go
    // straight to printing.
    if (respuesta == 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Error al generar la planilla."));
        return;
    }
    if (respuesta == 2) {
        if (Plataforma::MsgBox(QStringLiteral("Advertencia: Esta acción anulará las planillas anteriores impresas para este "
                                              "servicio.\r\n¿Desea Continuar?"),
                               vb::vbYesNo | vb::vbExclamation)
            != vb::vbYes)
            return;
        // The annulment goes before the new registration, otherwise the registration would again
        // meet the earlier forms that made it answer 2 above.
        LoteLlamadas lote;
        lote << Llamada(QStringLiteral("Servicios_ControlesdeSalida_Alcoholemia_Anular")).Texto(servicioId).Texto(app->Usuario)
             << Llamada::ConRetorno(QStringLiteral("Servicios_ControlesdeSalida_Alcoholemia_Ins")).Texto(servicioId).Texto(app->Usuario);
        // A batch the server refused leaves the earlier form in force: nothing to print.
        const int nueva = app->EjecutarSQL(lote);
        if (nueva == -1)
            return;
        // The new form not made (the departure lost its drivers meanwhile): there is none to print.
        if (nueva != 0) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("Error al generar la planilla."));
            return;
        }
    }
    ImprimirPlanillaAlcoholemia(servicioId);
}

void frmControlesSalidaPorArea::ImprimirPlanillaAlcoholemia(const QString& servicioId)
{
    Plataforma::ControlReporte* reporte = FuncionesVarias::ControlReportePrincipal();
    if (!reporte)
        return;
    // The report control is obtained from a common function rather than created here, so it is
    // cleared of what an earlier report left in it, and again at the end so that the next one does
    // not inherit these parameters.
    NEEDED1::LimpiarReporte(reporte);
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(QStringLiteral("Servicios_ControlesdeSalida_Alcoholemia.rpt"));
    Plataforma::ControlReporte* referencia = reporte;
    FuncionesVarias::ReporteAsignarBaseDatos(referencia, true, QString());
    // The parameters go by position, service then user. Like the file, the database and the
    // destination, they must be set before SetAction starts the report.
    reporte->StoredProcParam[0] = servicioId;
    reporte->StoredProcParam[1] = Aplicacion()->Usuario;
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    reporte->WindowState = 2;
    reporte->SetAction(1);
    NEEDED1::LimpiarReporte(reporte);
}

void frmControlesSalidaPorArea::cmdCargarDatosAlcoholemia_Click()
{
    if (!cmdCargarDatosAlcoholemia->isEnabled())
        return;
    if (!EsCabeceraDeTrafico) {
        FuncionesVarias::MostrarMensaje(frmControlesSalidaPorAreaInterno::kSoloCabeceras);
        return;
    }
    auto* lista = Ventana::Instancia<frmControlesSalidaAlcGrilla>();
    // Cargar comes before the filters are copied, because the list's own Form_Load proposes a
    // company and would overwrite the one passed here. The head office is not copied: the list
    // takes it from its own Design.
    lista->Cargar();
    lista->cboEmpresa->setEditText(cboEmpresa->currentText());
    lista->chkTodasEmpresas->setChecked(chkTodasEmpresas->isChecked());
    Plataforma::MostrarModal(lista);
    lista->Descargar();
    // Results recorded there change what a departure lacks: the rows found
    // are read again, the same departure chosen.
    if (grd->MaxRows() > 0)
        grd->Recargar([this] { CargarGrilla(); });
}

ZOLM_VENTANA(frmControlesSalidaPorArea)

#include "moc_frmControlesSalidaPorArea.cpp"
