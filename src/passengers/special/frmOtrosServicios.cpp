/*
 * Lists the services of a company between two dates, shows the detail of the current row under the
 * grid, and opens the editor or prints the work order for the chosen one. Form_Load fills the
 * filters; Buscar checks them and hands over to Consultar, which loads the grid. The detail is
 * read back from the grid's own cells, with no further query. The commands pass through
 * AceptarEmpresa first, which leaves the accepted company in m_empresa, and the query, the editor
 * and the report take it from there and not from the combo.
 */
#include "frmOtrosServicios.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/ArchivosPrograma.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/ListaCatalogo.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"
#include "ui/basDeclaraciones.h"
#include "ui/clsGrilla.h"

namespace {
namespace frmOtrosServiciosInterno {

// Shared by Modificar and OrdenDeTrabajo, the two commands that need a chosen row.
const QString kSinServicio = QStringLiteral("No hay ningún servicio seleccionado");

} // namespace frmOtrosServiciosInterno
} // namespace

frmOtrosServicios::frmOtrosServicios(QWidget* padre) : Ventana(padre, QStringLiteral("Servicios Fuera de Linea"))
{
    Opciones.FijarTamano = true;
    cmbEmpresa = Control<CuadroCombo>("cmbEmpresa");
    cmbEmpresa->setMinimumContentsLength(22);
    fpFechaDesde = Control<fpDateTime>("fpFechaDesde");
    fpFechaHasta = Control<fpDateTime>("fpFechaHasta");
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    grdOtrosServicios = Control<vaSpread>("grdOtrosServicios");
    grdOtrosServicios->SetMaxRows(0);
    grdOtrosServicios->SetOperationMode(ModoOperacion::Fila);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    const auto dato = [this](const char* nombre) {
        auto* l = Control<QLabel>(nombre);
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(90);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    lblInterno = dato("lblInterno");
    lblKm = dato("lblKm");
    lblConductor1 = dato("lblConductor1");
    lblConductor2 = dato("lblConductor2");
    lblAzafata = dato("lblAzafata");
    lblUsuario = dato("lblUsuario");
    lblFechaAlta = dato("lblFechaAlta");
    txtObserv = Control<QPlainTextEdit>("txtObserv");
    txtObserv->setReadOnly(true);
    txtObserv->setMaximumHeight(60);
    cmdCargarServicio = Control<QPushButton>("cmdCargarServicio", QStringLiteral("&Agregar"));
    cmdModificar = Control<QPushButton>("cmdModificar", QStringLiteral("&Modificar"));
    cmdOrdenDeTrabajo = Control<QPushButton>("cmdOrdenDeTrabajo", QStringLiteral("&Orden de Trabajo"));
    cmdSalir = Control<QPushButton>("cmdSalir", QStringLiteral("&Volver"));
    // "Orden" is given as the key column, the same one Modificar and OrdenDeTrabajo read to tell
    // the editor or the report which service is meant.
    Lista = new ListaCatalogo(this, {.Grilla = grdOtrosServicios,
                                     .Busqueda = lblBusqueda,
                                     .Comandos = {cmdCargarServicio, cmdModificar, cmdOrdenDeTrabajo},
                                     .Volver = cmdSalir,
                                     .Clave = {QStringLiteral("Orden")}});

    namespace F = Formulario;
    auto* detalle = new QGroupBox(this);
    F::Poner(detalle, F::Columna({F::Campos({{"Interno", lblInterno, "Km", lblKm, "Usuario", lblUsuario},
                                            {"Conductor 1", lblConductor1, "Conductor 2", lblConductor2, "Auxiliar", lblAzafata},
                                            {"Fecha de Alta", lblFechaAlta}}),
                                  "Observaciones", txtObserv}));
    F::Poner(this, F::Columna({F::Fila({"&Empresa", cmbEmpresa, "&Desde", fpFechaDesde, "Has&ta", fpFechaHasta, cmdBuscar,
                                        F::Estirar()}),
                               Lista->Lista().Estira(1), detalle, Lista->Botones()}));

    // Validation may change the combo's text or item, and the blocker stops that change from
    // calling this handler again. Typing does not touch m_empresa; that waits for AceptarEmpresa.
    connect(cmbEmpresa, &QComboBox::currentTextChanged, this, [this] {
        const QSignalBlocker bloqueo(cmbEmpresa);
        FuncionesVarias::ComboValidarCodigoOpcional(false, cmbEmpresa);
    });
    connect(cmbEmpresa, &QComboBox::activated, this, [this] { AceptarEmpresa(); });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmOtrosServicios::Buscar);
    connect(cmdCargarServicio, &QPushButton::clicked, this, &frmOtrosServicios::Agregar);
    connect(cmdModificar, &QPushButton::clicked, this, &frmOtrosServicios::Modificar);
    connect(cmdOrdenDeTrabajo, &QPushButton::clicked, this, &frmOtrosServicios::OrdenDeTrabajo);
    // Row 0 is the header, so a click there leaves the detail as it is.
    connect(grdOtrosServicios, &vaSpread::Click, this, [this](int, int fila) {
        if (fila > 0)
            MostrarDetalle(fila);
    });
    // A double click on the header shows the active row again, whichever service stands in it by
    // then.
    connect(grdOtrosServicios, &vaSpread::DblClick, this, [this](int, int fila) {
        if (fila == 0)
            MostrarDetalle(grdOtrosServicios->ActiveRow());
    });
    // Moving between columns of one row, or out of the grid to no row, does not refill the detail.
    connect(grdOtrosServicios, &vaSpread::LeaveCell, this, [this](int, int fila, int, int nuevaFila, bool*) {
        if (nuevaFila > 0 && nuevaFila != fila)
            MostrarDetalle(nuevaFila);
    });
    // After a text search the detail follows the first row still visible, and is emptied when no
    // row matches, so it does not describe a hidden service.
    Lista->DespuesDeBuscar([this] {
        const int primera = Lista->Buscador().PrimeraFilaVisible();
        if (primera > 0)
            MostrarDetalle(primera);
        else
            LimpiarDetalle();
    });
    NoSonCambios({this});
}

frmOtrosServicios::~frmOtrosServicios() = default;

bool frmOtrosServicios::Form_Load()
{
    Lista->PrepararBusqueda(1);
    // Both ends start on today, which is a one-day search because Consultar carries the upper end
    // to 23:59.
    for (fpDateTime* f : {fpFechaDesde, fpFechaHasta}) {
        FuncionesVarias::ConfigurarFecha(f);
        f->SetFecha(RelojSistema::Hoy());
    }
    grdOtrosServicios->SetMaxRows(0);
    ClsAplicacion& app = *Aplicacion();
    // Loading the list, dropping the selection and setting the text would each fire
    // currentTextChanged. With the signals held back, the code is validated once, by the explicit
    // call below.
    const QSignalBlocker bloqueo(cmbEmpresa);
    bool buffer = false;
    app.ComboCargarSQL(Llamada(QStringLiteral("Personal_Empresas_Cb")).Texto(app.Empresa).Texto(app.Legajo), cmbEmpresa, buffer);
    cmbEmpresa->setCurrentIndex(-1);
    cmbEmpresa->setEditText(app.Empresa);
    FuncionesVarias::ComboValidarCodigoOpcional(false, cmbEmpresa);
    // When the program's company matches no item, m_empresa keeps its earlier value, and the
    // commands validate the combo again before using it.
    if (cmbEmpresa->currentIndex() >= 0)
        m_empresa = cmbEmpresa->currentText();
    return true;
}

// Copies the combo's text to m_empresa once it validates. On false the previous company stays and
// the callers stop.
bool frmOtrosServicios::AceptarEmpresa()
{
    if (!basDeclaraciones::ValidarEmpresa(cmbEmpresa))
        return false;
    m_empresa = cmbEmpresa->currentText();
    return true;
}

// Both dates are checked for validity before they are compared. Equal dates pass, giving a search
// of a single day.
void frmOtrosServicios::Buscar()
{
    if (!AceptarEmpresa())
        return;
    if (!fpFechaDesde->Fecha().isValid()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar una fecha válida en 'Fecha Desde'"));
        return;
    }
    if (!fpFechaHasta->Fecha().isValid()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar una fecha válida en 'Fecha Hasta'"));
        return;
    }
    if (fpFechaHasta->Fecha() < fpFechaDesde->Fecha()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El rango de fechas está mal definido"));
        return;
    }
    Consultar();
}

// Reached from Buscar after its checks, and directly from AbrirEditor to reload; it reads the date
// fields as they stand at that moment.
void frmOtrosServicios::Consultar()
{
    CursorEspera espera;
    // The upper end goes as text, month first, with 23:59 added so that the whole last day falls
    // within the range; a bare date would stop at its midnight.
    Aplicacion()->CargarSQL(grdOtrosServicios,
                            Llamada(QStringLiteral("Tr_Vac_Gri2"))
                                .Texto(m_empresa)
                                .Fecha(fpFechaDesde->Fecha())
                                .Texto(fpFechaHasta->Fecha().toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" 23:59")),
                            false, true);
    clsGrilla& buscador = Lista->Buscador();
    // With no rows the detail has to be emptied here, or it would go on showing a service from the
    // previous search.
    if (grdOtrosServicios->MaxRows() < 1) {
        LimpiarDetalle();
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay datos para la búsqueda solicitada"));
        return;
    }
    buscador.SetTextoBusqueda(QString());
    buscador.RealizarBusqueda();
    buscador.SetearColumnaBusqueda();
    // The active cell and the detail are set together, so both start on the first service.
    grdOtrosServicios->SetActiveCell(1, 1);
    MostrarDetalle(1);
}

// Fills the detail from the cells of a row, counted from 1. A row outside the grid empties it, so
// callers may pass the 0 that stands for no choice.
void frmOtrosServicios::MostrarDetalle(int fila)
{
    if (fila < 1 || fila > grdOtrosServicios->MaxRows()) {
        LimpiarDetalle();
        return;
    }
    // Cells are looked up by column name, not by position; one that yields no value shows as
    // blank.
    const auto dato = [this, fila](const char* columna) {
        return FuncionesVarias::GrillaDatoLeer(grdOtrosServicios, QString::fromLatin1(columna), fila).value_or(QString()).trimmed();
    };
    lblInterno->setText(dato("Int"));
    lblKm->setText(dato("Km"));
    lblConductor1->setText(dato("Chofer1"));
    lblConductor2->setText(dato("Chofer2"));
    lblAzafata->setText(dato("Azafata"));
    lblUsuario->setText(dato("Usuario"));
    lblFechaAlta->setText(dato("Alta"));
    txtObserv->setPlainText(dato("Observaciones"));
}

void frmOtrosServicios::LimpiarDetalle()
{
    for (QLabel* l : {lblInterno, lblKm, lblConductor1, lblConductor2, lblAzafata, lblUsuario, lblFechaAlta})
        l->clear();
    txtObserv->clear();
}

// Type 0 adds a service and type 1 modifies the one in numero, which is handed over for type 1
// alone. The properties are set before the window is shown, and execution waits at MostrarModal
// until the editor closes.
void frmOtrosServicios::AbrirEditor(int tipoOperacion, const QString& numero)
{
    // The editor is created by name and owned here until the method ends; when none is created,
    // nothing opens and nothing is reloaded.
    std::unique_ptr<Ventana> editor = RegistroVentanas::Crear("frmOtrosServiciosABM", this);
    if (!editor)
        return;
    editor->Fijar("Empresa", m_empresa).Fijar("TipoOperacion", tipoOperacion);
    if (tipoOperacion == 1)
        editor->Fijar("NumeroServicio", numero);
    Plataforma::MostrarModal(editor.get());
    editor->Descargar();
    // Once a save set it, every return from the editor searches again, the same service chosen.
    if (Exito) {
        Lista->Recargar([this] { Consultar(); });
        // Consultar leaves the detail on row 1, so it is filled again from the row chosen after
        // the reload, or emptied if there is none.
        MostrarDetalle(Lista->FilaElegida());
    }
}

void frmOtrosServicios::Agregar()
{
    if (!AceptarEmpresa())
        return;
    AbrirEditor(0, QString());
}

void frmOtrosServicios::Modificar()
{
    if (!AceptarEmpresa())
        return;
    // Rows count from 1, so anything lower means that no service is chosen.
    if (Lista->FilaElegida() < 1) {
        FuncionesVarias::MostrarMensaje(frmOtrosServiciosInterno::kSinServicio);
        return;
    }
    AbrirEditor(1, Lista->DatoActivo(QStringLiteral("Orden")).trimmed());
}

void frmOtrosServicios::OrdenDeTrabajo()
{
    if (!AceptarEmpresa())
        return;
    if (Lista->FilaElegida() < 1) {
        FuncionesVarias::MostrarMensaje(frmOtrosServiciosInterno::kSinServicio);
        return;
    }
    // Without a report control the command ends with no message.
    Plataforma::ControlReporte* reporte = FuncionesVarias::ControlReportePrograma();
    if (!reporte)
        return;
    // Clearing comes first, before the file, database and parameters of this report are set.
    NEEDED1::LimpiarReporte(reporte);
    reporte->ReportFileName = Plataforma::CarpetaPrograma() + QStringLiteral("\\ServiciosFueraDeLinea.rpt");
    Plataforma::ControlReporte* datos = reporte;
    FuncionesVarias::ReporteAsignarBaseDatos(datos, false, QString());
    // The report takes the first three characters of the company text: one that begins with "012"
    // sends "012". The query in Consultar sends the text whole.
    reporte->StoredProcParam[0] = m_empresa.left(3);
    reporte->StoredProcParam[1] = Lista->DatoActivo(QStringLiteral("Orden")).trimmed();
    // A destination already set to file is respected; any other one becomes the window.
    if (reporte->Destination != Plataforma::ControlReporte::crptToFile)
        reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    reporte->WindowState = 2;
    // Starts the report, so every property has to be set before this call.
    reporte->SetAction(1);
}

ZOLM_VENTANA(frmOtrosServicios)

#include "moc_frmOtrosServicios.cpp"
