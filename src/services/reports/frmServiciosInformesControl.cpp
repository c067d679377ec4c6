/*
 * Searches the changes recorded for a company between two days and works on the resulting rows.
 * Form_Load() sets the starting company and dates, and BuscarCambios() checks the fields and fills
 * griControl. The history and print commands first ask HayBusqueda() whether the grid has rows.
 * The history then takes its service and date from the active row, while the printed report runs
 * its own query with the fields as they stand.
 */
#include "frmServiciosInformesControl.h"

#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/ListaCatalogo.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

namespace {
namespace frmServiciosInformesControlInterno {

const QString kSinBusqueda = QStringLiteral("Debe efectuar una búsqueda antes de utilizar esta opción");

// The end of the range takes its whole last day.
QDateTime FinDelDia(const QDate& dia) { return QDateTime(dia, QTime(23, 59)); }

} // namespace frmServiciosInformesControlInterno
} // namespace

frmServiciosInformesControl::frmServiciosInformesControl(QWidget* padre)
    : Ventana(padre, QStringLiteral("Auditoría de Cambios en Servicios"))
{
    cmbEmpresa = Control<CuadroCombo>("cmbEmpresa");
    cmbEmpresa->setMinimumContentsLength(22);
    cmdSeleccionarEmpresa = Control<QPushButton>("cmdSeleccionarEmpresa");
    txtDesde = Control<fpDateTime>("txtDesde");
    txtHasta = Control<fpDateTime>("txtHasta");
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    cmdIgual->setFixedWidth(26);
    B_Buscar = Control<QPushButton>("B_Buscar", QStringLiteral("&Buscar"));
    griControl = Control<vaSpread>("griControl");
    griControl->SetMaxRows(0);
    griControl->SetOperationMode(ModoOperacion::Fila);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    cmdHistoricoServicios = Control<QPushButton>("cmdHistoricoServicios", QStringLiteral("Hi&stórico Servicio"));
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    // ListaCatalogo receives the grid, the search label and the buttons as pointers, so they must
    // be created before this line; its Capa() is placed in the form just below.
    Lista = new ListaCatalogo(this, {.Grilla = griControl,
                                     .Busqueda = lblBusqueda,
                                     .Comandos = {cmdHistoricoServicios, cmdImprimir},
                                     .Volver = cmdVolver});

    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Fila({"&Empresa", cmbEmpresa, cmdSeleccionarEmpresa, F::Espacio(12), "&Desde", txtDesde,
                                        cmdIgual, "&Hasta", txtHasta, F::Espacio(12), B_Buscar, F::Estirar()}),
                               Lista->Capa().Estira(1)}));
    resize(1000, 560);

    ComboBusqueda::Unir(cmbEmpresa, cmdSeleccionarEmpresa,
                        {.Titulo = QStringLiteral("Empresa"),
                         .Ayuda = QStringLiteral("CTRL-S para la selección de empresas"),
                         .AyudaBoton = QStringLiteral("Selección de empresas (CTRL-S sobre el combo)"),
                         .AlEscribir = ComboBusqueda::Validar::Opcional,
                         .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                         .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    // Copies the start into the end, which makes the range a single day.
    connect(cmdIgual, &QPushButton::clicked, this, [this] { txtHasta->SetValue(txtDesde->Value()); });
    connect(B_Buscar, &QPushButton::clicked, this, &frmServiciosInformesControl::BuscarCambios);
    connect(cmdHistoricoServicios, &QPushButton::clicked, this, &frmServiciosInformesControl::MostrarHistoriaServicio);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmServiciosInformesControl::ImprimirReporte);
    NoSonCambios({this});
}

frmServiciosInformesControl::~frmServiciosInformesControl() = default;

// Leaves the form ready to search: the caller's company if one was given, and today in both dates.
// It runs no query of its own, so the grid starts empty.
bool frmServiciosInformesControl::Form_Load()
{
    Cargando = true;
    Lista->PrepararBusqueda(2);
    ClsAplicacion& app = *Aplicacion();
    {
        // While this block lasts, filling the combo and choosing an entry emit no signals, so
        // nothing connected to the combo reacts to half-loaded contents.
        const QSignalBlocker bloqueo(cmbEmpresa);
        bool buffer = false;
        app.ComboCargarSQL(Llamada(QStringLiteral("Personal_Empresas_Cb")).Texto(app.Empresa).Texto(app.Legajo), cmbEmpresa,
                           buffer);
        // The selection is cleared first because that also empties the edit text, and the caller's
        // text goes in after it. If its code is in the list, that entry is selected; if not, the
        // text stays as given. An empty Empresa leaves the combo blank, and ValidarDatos() will
        // then ask for a company.
        cmbEmpresa->setCurrentIndex(-1);
        cmbEmpresa->setEditText(Empresa);
        const int indice = CuadroCombo::BuscarCodigo(cmbEmpresa, CuadroCombo::CodigoDe(Empresa.trimmed()));
        if (!Empresa.trimmed().isEmpty() && indice >= 0)
            cmbEmpresa->setCurrentIndex(indice);
    }
    for (fpDateTime* campo : {txtDesde, txtHasta}) {
        FuncionesVarias::ConfigurarFecha(campo);
        campo->SetFecha(RelojSistema::Hoy());
    }
    Cargando = false;
    return true;
}

// The code is the first three characters of the combo's text: "ABC Norte" gives "ABC". Shorter
// text is returned whole.
QString frmServiciosInformesControl::CodigoEmpresa() const { return cmbEmpresa->currentText().left(3); }

// Stops at the first empty field, tells the user and moves the focus there, so one message appears
// at a time.
bool frmServiciosInformesControl::ValidarDatos()
{
    if (cmbEmpresa->currentText().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una Empresa"));
        cmbEmpresa->setFocus();
        return false;
    }
    if (txtDesde->Vacio()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una Fecha de Inicio de la consulta"));
        txtDesde->setFocus();
        return false;
    }
    if (txtHasta->Vacio()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una Fecha de Fin de la Consulta"));
        txtHasta->setFocus();
        return false;
    }
    return true;
}

// The upper limit is the end day at 23:59. With the same day in both fields the range covers that
// day, whereas its bare date would stop at midnight, where the day begins.
void frmServiciosInformesControl::BuscarCambios()
{
    if (!ValidarDatos())
        return;
    const Llamada cambios = Llamada(QStringLiteral("Servicios_Cambios_Consulta"))
                                .Texto(CodigoEmpresa())
                                .Fecha(txtDesde->Fecha())
                                .FechaHora(frmServiciosInformesControlInterno::FinDelDia(txtHasta->Fecha()));
    Aplicacion()->CargarSQL(griControl, cambios, false, true);
    clsGrilla& buscador = Lista->Buscador();
    // The search text is emptied and the search run again once the rows are in, so that words
    // typed for the previous list are not applied to the new one.
    buscador.SetTextoBusqueda(QString());
    buscador.RealizarBusqueda();
    // Gives the history command a row to read straight after a search; an empty grid has no cell
    // to activate.
    if (griControl->MaxRows() > 0)
        griControl->SetActiveCell(1, 1);
}

// Goes by the rows in the grid, so a search that found nothing counts the same as no search and
// shows the same message.
bool frmServiciosInformesControl::HayBusqueda() const
{
    if (griControl->MaxRows() > 0)
        return true;
    FuncionesVarias::MostrarMensaje(frmServiciosInformesControlInterno::kSinBusqueda);
    return false;
}

// Opens the history of the service in the active row and waits until it is closed. The properties
// are set before the window is shown, and historia owns the window, so it is released on leaving
// this method.
void frmServiciosInformesControl::MostrarHistoriaServicio()
{
    if (!HayBusqueda())
        return;
    const int fila = griControl->ActiveRow();
    const QString servicio = FuncionesVarias::GrillaDatoLeer(griControl, QStringLiteral("Servicio"), fila).value_or(QString());
    // The text is cut to 16 characters to drop any seconds: "05/03/2024 14:30:00" becomes
    // "05/03/2024 14:30". If it still does not parse, the trimmed text is passed on unchanged; a
    // missing value becomes an empty string.
    const QString salida = FuncionesVarias::GrillaDatoLeer(griControl, QStringLiteral("Fecha"), fila).value_or(QString());
    // Every caller of the history gives the departure day first, as the board's grid holds it.
    const QDateTime fecha = QDateTime::fromString(salida.trimmed().left(16), QStringLiteral("dd/MM/yyyy HH:mm"));
    std::unique_ptr<Ventana> historia = RegistroVentanas::Crear("frmServiciosHistoriaConsulta", this);
    if (!historia)
        return;
    historia->Fijar("Empresa", CodigoEmpresa())
        .Fijar("Servicio", servicio)
        .Fijar("Fecha", fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : salida.trimmed());
    Plataforma::MostrarModal(historia.get());
    historia->Descargar();
}

// Uses the caller's report control if it is set and of the right type, otherwise the program's
// own; with neither, nothing is printed.
void frmServiciosInformesControl::ImprimirReporte()
{
    if (!HayBusqueda())
        return;
    auto* reporte = qobject_cast<Plataforma::ControlReporte*>(ObjetoCrystal.data());
    if (!reporte)
        reporte = FuncionesVarias::ControlReportePrograma();
    if (!reporte)
        return;
    NEEDED1::LimpiarReporte(reporte);
    // The dates are those of the fields now, not of the last search.
    const QDate desde = txtDesde->Fecha();
    const QDate hasta = txtHasta->Fecha();
    // The procedure gets its dates month first and the formulas show them day first: 5 March 2024
    // goes as "03/05/2024" and is printed as "05/03/2024". The added " 23:59" matches the limit
    // used by the search on screen.
    reporte->StoredProcParam[0] = CodigoEmpresa();
    reporte->StoredProcParam[1] = desde.toString(QStringLiteral("MM/dd/yyyy"));
    reporte->StoredProcParam[2] = hasta.toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" 23:59");
    reporte->WindowState = 2;
    reporte->Formulas[0] = QStringLiteral("Desde = ") + FuncionesVarias::EntreComillas(desde.toString(QStringLiteral("dd/MM/yyyy")));
    reporte->Formulas[1] = QStringLiteral("Hasta = ") + FuncionesVarias::EntreComillas(hasta.toString(QStringLiteral("dd/MM/yyyy")));
    reporte->Formulas[2] = QStringLiteral("Usuario = ") + FuncionesVarias::EntreComillas(Aplicacion()->Usuario);
    reporte->Formulas[3] = QStringLiteral("Empresa = ") + FuncionesVarias::EntreComillas(cmbEmpresa->currentText());
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(QStringLiteral("ServiciosCambiosEstado.Rpt"));
    FuncionesVarias::ReporteAsignarBaseDatos(reporte, true, QString());
    // Output to a file is left as it is; anything else opens in a window.
    if (reporte->Destination != Plataforma::ControlReporte::crptToFile)
        reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    reporte->SetAction(1);
    // The control outlives this window's use of it, so it goes through LimpiarReporte() again
    // after printing and not only before being filled.
    NEEDED1::LimpiarReporte(reporte);
}

ZOLM_VENTANA(frmServiciosInformesControl)

#include "moc_frmServiciosInformesControl.cpp"
