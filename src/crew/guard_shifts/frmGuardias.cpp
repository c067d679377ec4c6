/*
 * Lists the shifts of a company, traffic office and date range, and opens the windows that work on
 * them. Form_Load prepares the grid and the filter, sets the current month as range and runs
 * BuscarGuardias, which checks the range and fills the grid from the server. Actions on a row read
 * it through Dato, so ValidarFila comes before them. Other windows follow one path: get the
 * instance, set its properties if it needs some, show it modally, unload it with Descargar. Only
 * AbrirEditor and Plantillas read the list again afterwards.
 */
#include "frmGuardias.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "FiltroGuardias.h"
#include "ListaGuardias.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "crew/guard_shifts/frmPlantillasGuardias.h"
#include "platform/CuadroCombo.h"
#include "platform/ControlReporte.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/ListaCatalogo.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmGuardiasInterno {

const QDate kMinimo(1900, 1, 1);
const QDate kMaximo(2079, 6, 6);

// A date field's date with a time field's time, as the procedures take it.
QString TextoFechaHora(const fpDateTime* fecha, const fpDateTime* hora)
{
    // An empty hour becomes midnight: 15 March 2024 with no hour gives "03/15/2024 00:00".
    // BuscarGuardias compares by the same rule, so the range checked is the range sent.
    return fecha->Fecha().toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char(' ')
         + (hora->Vacio() ? QTime(0, 0) : hora->Hora()).toString(QStringLiteral("HH:mm"));
}

bool FechaEnRango(const fpDateTime* campo)
{
    return !campo->Vacio() && campo->Fecha().isValid() && campo->Fecha() >= kMinimo && campo->Fecha() <= kMaximo;
}

} // namespace frmGuardiasInterno
} // namespace

frmGuardias::frmGuardias(QWidget* padre)
    : ListaGuardias(padre, QStringLiteral("Guardias"),
                    {.ColId = ColId, .ColAnulado = ColAnulado, .Nombre = QStringLiteral("guardia"),
                     .Anular = QStringLiteral("Guardias_Anular")})
{
    using namespace frmGuardiasInterno;
    txtFechaDesde = Control<fpDateTime>("txtFechaDesde");
    txtHoraDesde = Control<fpDateTime>("txtHoraDesde");
    txtFechaHasta = Control<fpDateTime>("txtFechaHasta");
    txtHoraHasta = Control<fpDateTime>("txtHoraHasta");
    for (fpDateTime* fecha : {txtFechaDesde, txtFechaHasta}) {
        FuncionesVarias::ConfigurarFecha(fecha);
        fecha->SetRango(kMinimo, kMaximo);
    }
    for (fpDateTime* hora : {txtHoraDesde, txtHoraHasta}) {
        hora->SetFormato(QStringLiteral("HH:mm"));
        hora->setMaximumWidth(60);
    }
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    cmdIgual->setFixedWidth(28);
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    griGuardias = CrearGrilla("griGuardias");
    cmdConsultar = Control<QPushButton>("cmdConsultar", QStringLiteral("&Consultar"));
    cmdAnular = Control<QPushButton>("cmdAnular", QStringLiteral("&Anular"));
    cmdPlantillasGuardias = Control<QPushButton>("cmdPlantillasGuardias", QStringLiteral("&Plantillas Guard."));
    cmdPlantillasGuardias->setToolTip(QStringLiteral("Plantillas de Guardias"));
    cmdAsistGuardias = Control<QPushButton>("cmdAsistGuardias", QStringLiteral("A&sistencia"));
    cmdAsistGuardias->setToolTip(QStringLiteral("Asistencia a Guardias"));
    cmdAsistDiferida = Control<QPushButton>("cmdAsistDiferida", QStringLiteral("Asist. D&iferida"));
    cmdAsistDiferida->setToolTip(QStringLiteral("Asistencias Diferidas"));
    cmdCierreGuardias = Control<QPushButton>("cmdCierreGuardias", QStringLiteral("Cierre G&uardias"));
    cmdCierreGuardias->setToolTip(QStringLiteral("Cierre de Guardias"));
    cmdAsignaReintegros = Control<QPushButton>("cmdAsignaReintegros", QStringLiteral("Reint. &Guardias"));
    cmdAsignaReintegros->setToolTip(QStringLiteral("Asignar Reintegros a Guardia"));
    cmdConsultaReintegros = Control<QPushButton>("cmdConsultaReintegros", QStringLiteral("C&onsulta Reint."));
    cmdConsultaReintegros->setToolTip(QStringLiteral("Consulta de Reintegros de Guardias"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Volver"));

    UnirLista({cmdAgregar, cmdModificar, cmdConsultar, cmdAnular, cmdPlantillasGuardias, cmdAsistGuardias, cmdAsistDiferida,
               cmdCierreGuardias, cmdAsignaReintegros, cmdConsultaReintegros});
    namespace F = Formulario;
    F::Poner(this, F::Columna({
                       F::Campos({
                           {"&Empresa", F::Fila({F::Control(cboEmpresa).Estira(1), cmdSeleccionarEmpresa, chkTodasEmpresas}),
                            "&Desde", F::Fila({txtFechaDesde, txtHoraDesde, cmdIgual})},
                           {"O&ficina de Trafico",
                            F::Fila({F::Control(cboOfiTrafico).Estira(1), lblOfiTrafico, cmdSeleccionarOficinaTrafico,
                                     chkTodasAgencias}),
                            "&Hasta", F::Fila({txtFechaHasta, txtHoraHasta, F::Estirar(), cmdBuscar})},
                       }),
                       Lista->Capa().Estira(1),
                   }));
    resize(1180, 600);

    // Copies the date and leaves the hours alone. With the hours set on loading, 15 March in Desde
    // gives 15 March 00:00 to 15 March 23:59, one whole day.
    connect(cmdIgual, &QPushButton::clicked, this, [this] { txtFechaHasta->SetFecha(txtFechaDesde->Fecha()); });
    connect(cmdPlantillasGuardias, &QPushButton::clicked, this, &frmGuardias::Plantillas);
    connect(cmdAsistGuardias, &QPushButton::clicked, this, [this] { AbrirSinPropiedades("frmAsistenciaGuardias"); });
    connect(cmdAsistDiferida, &QPushButton::clicked, this, &frmGuardias::AsistenciaDiferida);
    connect(cmdCierreGuardias, &QPushButton::clicked, this, [this] { AbrirSinPropiedades("frmCierreGuardias"); });
    connect(cmdAsignaReintegros, &QPushButton::clicked, this, &frmGuardias::AsignarReintegros);
    connect(cmdConsultaReintegros, &QPushButton::clicked, this, &frmGuardias::ConsultarReintegros);
}

frmGuardias::~frmGuardias() = default;

bool frmGuardias::Form_Load()
{
    PrepararLista();
    Design();
    PrepararGrilla();
    Filtro->Iniciar();
    const QDate hoy = RelojSistema::Hoy();
    // The range opens as the whole current month: in February 2024 it runs from 02/01 00:00 to
    // 02/29 23:59. It must be set before BuscarGuardias, which refuses empty dates with a message.
    const QDate primero(hoy.year(), hoy.month(), 1);
    txtFechaDesde->SetFecha(primero);
    txtHoraDesde->SetFecha(QDate(), QTime(0, 0));
    txtFechaHasta->SetFecha(primero.addMonths(1).addDays(-1));
    txtHoraHasta->SetFecha(QDate(), QTime(23, 59));
    BuscarGuardias();
    return true;
}

// Applies the settings once; the flag is set before AplicarDiseno, so later calls return true
// without asking again. Each setting name is paired with its button, and a new optional button
// needs its pair here.
bool frmGuardias::Design()
{
    if (m_disenioAplicado)
        return true;
    m_disenioAplicado = true;
    AplicarDiseno(QStringLiteral("frmGuardias_Design"), {{"PermiteAsistencia", cmdAsistGuardias},
                                                         {"AsistenciasDiferidas", cmdAsistDiferida},
                                                         {"CierreGuardias", cmdCierreGuardias},
                                                         {"AsignaReintegros", cmdAsignaReintegros},
                                                         {"ConsultarImprimirReintegros", cmdConsultaReintegros}});
    return true;
}

// The id and the two description columns have width 0 but are still read through Dato to fill
// other windows. Llenar in BuscarGuardias names its fields in this same order, so a column added
// or moved here must be changed there too, or values land under the wrong heading.
void frmGuardias::PrepararGrilla()
{
    PrepararColumnas(12, 1,
                     {{"Empresa", 4}, {"O.Trf.", 4}, {"ID", 0}, {"Codigo", 6}, {"Descripcion", 28}, {"Desde", 12}, {"Hasta", 12},
                      {"Anulado", 7}, {"AltaUsuario", 8}, {"AltaFecha", 12}, {"EmpresaDesc", 0}, {"OficinaDeTraficoDesc", 0}},
                     {ColId, ColEmpresaDesc, ColOficinaDesc},
                     {ColEmpresa, ColOfiTrafico, ColCodigo, ColDesde, ColHasta, ColAnulado, ColAltaUsuario, ColAltaFecha});
}

void frmGuardias::BuscarGuardias()
{
    using namespace frmGuardiasInterno;
    const QString oficina = Filtro->Oficina();
    if (!FechaEnRango(txtFechaDesde)) {
        Plataforma::MsgBox(QStringLiteral("Ingrese una Fecha Desde válida."), vb::vbExclamation, QString(), this);
        txtFechaDesde->setFocus();
        return;
    }
    if (!FechaEnRango(txtFechaHasta)) {
        Plataforma::MsgBox(QStringLiteral("Ingrese una Fecha Hasta válida."), vb::vbExclamation, QString(), this);
        txtFechaHasta->setFocus();
        return;
    }
    // An empty hour is midnight at both ends, so a blank Hasta hour means the start of that day
    // and not its end: 15 March 08:00 to 15 March with no hour is refused.
    const QTime horaDesde = txtHoraDesde->Vacio() ? QTime(0, 0) : txtHoraDesde->Hora();
    const QTime horaHasta = txtHoraHasta->Vacio() ? QTime(0, 0) : txtHoraHasta->Hora();
    if (QDateTime(txtFechaDesde->Fecha(), horaDesde) > QDateTime(txtFechaHasta->Fecha(), horaHasta)) {
        Plataforma::MsgBox(QStringLiteral("Fecha Desde no puede ser mayor a Fecha Hasta."), vb::vbExclamation, QString(), this);
        // With equal dates only the hour can be wrong, so the focus goes there. Two identical ends
        // pass the check.
        if (txtFechaDesde->Fecha() == txtFechaHasta->Fecha())
            txtHoraHasta->setFocus();
        else
            txtFechaHasta->setFocus();
        return;
    }
    ClsAplicacion& app = *Aplicacion();
    const bool hay = app.ConsultarSQLMR(true,
                                        Llamada(QStringLiteral("Guardias_Grilla"))
                                            .Texto(cboEmpresa->currentText())
                                            .Texto(oficina)
                                            .Texto(TextoFechaHora(txtFechaDesde, txtHoraDesde))
                                            .Texto(TextoFechaHora(txtFechaHasta, txtHoraHasta))
                                            .Texto(app.Legajo)
                                            .Texto(app.Empresa),
                                        false);
    Llenar(hay,
           {"Emp", "O.Trf.", "HD_id", "Codigo", "Descripcion", "Desde", "Hasta", "CB_Anulado", "AltaUsuario", "AltaFecha",
            "HD_EmpresaDesc", "HD_OficinaDeTraficoDesc"},
           ColAltaUsuario);
}

// Opens the editor for a new shift (0) or for the selected row (above 0). A new one starts from
// the filter's company and office and needs no row; the others stop here unless ValidarFila
// accepts the row. After 2 the list is not read again; after the rest it is, whatever happened in
// the editor.
void frmGuardias::AbrirEditor(int tipoOperacion)
{
    if (tipoOperacion > 0 && !ValidarFila(tipoOperacion == 1))
        return;
    Ventana* editor = RegistroVentanas::Instancia("frmGuardiasABM");
    editor->Fijar("TipoOperacion", tipoOperacion);
    if (tipoOperacion == 0) {
        editor->Fijar("PermiteCambiarOfiTrafico", PermiteCambiarOfiTrafico())
            .Fijar("OficinaDeTrafico", Filtro->Oficina())
            .Fijar("Empresa", cboEmpresa->currentText());
    } else {
        // The grid text must hold the date in its first ten characters and the hour in its last
        // five: "15/03/2024 22:00" splits into 15/03/2024 and 22:00. Company and office come from
        // the zero-width description columns, not from the short ones on view.
        const QString desde = Dato(ColDesde), hasta = Dato(ColHasta);
        editor->Fijar("GuardiaId", Dato(ColId).trimmed().toInt())
            .Fijar("Empresa", Dato(ColEmpresaDesc))
            .Fijar("OficinaDeTrafico", Dato(ColOficinaDesc))
            .Fijar("Codigo", Dato(ColCodigo))
            .Fijar("Descripcion", Dato(ColDescripcion))
            .Fijar("HoraDesde", desde.right(5))
            .Fijar("HoraHasta", hasta.right(5))
            .Fijar("FechaDesde", desde.left(10))
            .Fijar("FechaHasta", hasta.left(10))
            .Fijar("PermiteCambiarOfiTrafico", PermiteCambiarOfiTrafico());
    }
    Plataforma::MostrarModal(editor);
    editor->Descargar();
    if (tipoOperacion != 2)
        Releer();
}

void frmGuardias::Plantillas()
{
    frmPlantillasGuardias* plantillas = Ventana::Instancia<frmPlantillasGuardias>();
    Plataforma::MostrarModal(plantillas);
    // The shifts just generated are listed: the range takes in their days.
    const QList<QDate> generadas = plantillas->GuardiasGeneradas;
    // The generated days were copied first because they belong to the window, which should not be
    // read once it is unloaded.
    plantillas->Descargar();
    // The range only grows: with 1 to 31 March shown and shifts made for 20 March and 5 April,
    // Desde stays and Hasta moves to 5 April. An empty field takes the generated day. The
    // emptiness test must stay, as minmax_element on an empty list returns iterators that cannot
    // be dereferenced.
    if (!generadas.isEmpty()) {
        const auto [primera, ultima] = std::minmax_element(generadas.begin(), generadas.end());
        if (txtFechaDesde->Vacio() || *primera < txtFechaDesde->Fecha())
            txtFechaDesde->SetFecha(*primera);
        if (txtFechaHasta->Vacio() || *ultima > txtFechaHasta->Fecha())
            txtFechaHasta->SetFecha(*ultima);
    }
    Releer();
}

// For windows that need nothing from this list: no row is checked, no property is set and the list
// is not read again afterwards.
void frmGuardias::AbrirSinPropiedades(const char* clase)
{
    Ventana* ventana = RegistroVentanas::Instancia(clase);
    Plataforma::MostrarModal(ventana);
    ventana->Descargar();
}

// Hands over the selected row under property names that the target window must share. Desde and
// Hasta go as whole texts, whereas AbrirEditor splits them into date and hour. Callers check the
// row with ValidarFila first; an id that is not a number would become 0.
void frmGuardias::FijarDatosGuardia(Ventana* ventana) const
{
    ventana->Fijar("GuardiaId", Dato(ColId).trimmed().toInt())
        .Fijar("Empresa", Dato(ColEmpresaDesc))
        .Fijar("OficinaDeTrafico", Dato(ColOficinaDesc))
        .Fijar("Codigo", Dato(ColCodigo))
        .Fijar("Descripcion", Dato(ColDescripcion))
        .Fijar("Desde", Dato(ColDesde))
        .Fijar("Hasta", Dato(ColHasta));
}

void frmGuardias::AsistenciaDiferida()
{
    if (!ValidarFila(true))
        return;
    Ventana* ventana = RegistroVentanas::Instancia("frmAsistenciaGuardiasDiferidas");
    FijarDatosGuardia(ventana);
    Plataforma::MostrarModal(ventana);
    ventana->Descargar();
}

void frmGuardias::AsignarReintegros()
{
    if (!ValidarFila(true))
        return;
    Ventana* ventana = RegistroVentanas::Instancia("frmGuardiasReintegros");
    FijarDatosGuardia(ventana);
    // Cargar comes after the shift's data is set and before Conductores is read, since that count
    // decides whether the window is shown. With 0 the user gets the message instead; Descargar
    // runs on both paths.
    ventana->Cargar();
    if (ventana->Leer("Conductores").toInt() > 0) {
        Plataforma::MostrarModal(ventana);
    } else {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Ningún conductor de la guardia seleccionada tiene su guardia cerrada"));
    }
    ventana->Descargar();
}

void frmGuardias::ConsultarReintegros()
{
    Ventana* ventana = RegistroVentanas::Instancia("frmGuardiasReintegrosGrilla");
    ventana->Fijar("TipoConsulta", 2)
        .Fijar("ServicioEmpresa", cboEmpresa->currentText())
        .Fijar("Agencia", Aplicacion()->Agencia)
        .Fijar("ObjetoCrystal", QVariant::fromValue<QObject*>(FuncionesVarias::ControlReportePrincipal()));
    // No selected row is needed, as the window works from the company in the filter. The
    // properties go in before Design, whose false answer keeps the window from being shown; it is
    // unloaded either way.
    if (ventana->Design())
        Plataforma::MostrarModal(ventana);
    ventana->Descargar();
}

ZOLM_VENTANA(frmGuardias)

#include "moc_frmGuardias.cpp"
