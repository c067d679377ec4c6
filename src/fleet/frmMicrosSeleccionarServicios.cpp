/*
 * Builds the services window, searches for services and keeps the grid, its filters and its
 * buttons in step. CargarDatos copies the bus handed over by the first window into labels, and
 * Buscar reads two of those labels together with the dates, the state buttons and the geographic
 * combos, so the labels are search input as well as display. A search that returns rows looks up
 * the grid's column numbers by heading; formatting, the same-seat-map filter and the seat map
 * command depend on them. m_conFilas records whether the last search gave rows. Unsaved marks are
 * lost when the grid is reloaded, so Buscar asks before it goes on.
 */
#include "frmMicrosSeleccionarServicios.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "Unidades.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmMicrosSeleccionarServiciosInterno {

// A row's position in kFiltros is also its index in Combos and cmdSeleccionarCombo, and the
// constructor's named aliases use the same numbers. Moving a row means moving its alias too.
struct Filtro {
    const char* nombre;
    const char* etiqueta;
    // Converted with fromUtf8 when the picker is attached, because titles such as "Seleccionar
    // Región Origen" hold accented letters.
    const char* titulo;
};
// The geographic combos by picker index.
const Filtro kFiltros[11] = {
    {"cboRegionOrigen", "Prov. Origen", "Seleccionar Región Origen"},
    {"cboRegionDestino", "Prov. Destino", "Seleccionar Región Destino"},
    {"cmbParadaOrigen", "Parada Origen", "Seleccionar Parada Origen"},
    {"cmbParadaDestino", "Parada Destino", "Seleccionar Parada Destino"},
    {"cmbParadaPasaPor", "Pasa por", "Seleccionar Parada Pasa Por"},
    {"cmbParadaPasaPor2", "Pasa por 2", "Seleccionar Parada Pasa Por"},
    {"cmbParadaNoPasaPor", "No pasa por", "Seleccionar Parada No Pasa Por"},
    {"cmbLineas", "Línea", "Seleccionar Linea"},
    {"cmbGruposServicios", "Grupo", "Seleccionar Grupo Servicio"},
    {"cmbPool", "&Pool", "Seleccionar Pool"},
    {"cmbCalidades", "Calidades", "Seleccionar Calidades"},
};

// Makes one framed label for the bus data. The minimum width is measured in the label's own font,
// so a due date fits at any font size; padre owns the label.
QLabel* Dato(QWidget* padre, const char* nombre)
{
    auto* etiqueta = new QLabel(padre);
    etiqueta->setObjectName(QLatin1String(nombre));
    etiqueta->setFrameShape(QFrame::StyledPanel);
    // Room for a date.
    etiqueta->setMinimumWidth(etiqueta->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 12);
    return etiqueta;
}

} // namespace frmMicrosSeleccionarServiciosInterno
} // namespace

// Creates the controls first, then lays them out, then connects them, since the layouts and
// connections use the pointers set before. No data is read here: Form_Load fills the combos and
// sets the starting dates and state.
frmMicrosSeleccionarServicios::frmMicrosSeleccionarServicios(QWidget* padre)
    : Ventana(padre, QStringLiteral("Asignación Múltiple de Unidades (Servicios)"))
{
    using namespace frmMicrosSeleccionarServiciosInterno;
    namespace F = Formulario;
    // The bus.
    auto* fraUnidad = Control<QGroupBox>("fraUnidad", QStringLiteral("Datos Unidad"));
    lblEmpresa = Dato(fraUnidad, "lblEmpresa");
    // Has to follow Dato, which sets a minimum that only leaves room for a date; a company text
    // needs more.
    lblEmpresa->setMinimumWidth(180);
    lblAgenciaDeTrafico = Dato(fraUnidad, "lblAgenciaDeTrafico");
    lblAgenciaDeTrafico->setMinimumWidth(160);
    lblDistribucion = Dato(fraUnidad, "lblDistribucion");
    lblIntNum = Dato(fraUnidad, "lblIntNum");
    lblDominio = Dato(fraUnidad, "lblDominio");
    lblVtoSeg = Dato(fraUnidad, "lblVtoSeg");
    lblVtoTec = Dato(fraUnidad, "lblVtoTec");
    F::Marco(fraUnidad, F::Fila({"Empresa", lblEmpresa, "Cab. Tráfico", lblAgenciaDeTrafico, "Plano", lblDistribucion,
                                 "Int. Nro", lblIntNum, "Dominio", lblDominio, "Vto Seg.", lblVtoSeg, "Vto Tec.",
                                 lblVtoTec, F::Estirar()}));

    // The filters.
    auto* fraFiltros = Control<QGroupBox>("fraFiltros");
    fpFechaDesde = Control<fpDateTime>("fpFechaDesde");
    fpFechaHasta = Control<fpDateTime>("fpFechaHasta");
    auto* lblDesde = Control<QLabel>("lblDesde", QStringLiteral("&Desde"));
    auto* lblHasta = Control<QLabel>("lblHasta", QStringLiteral("&Hasta"));
    for (fpDateTime* fecha : {fpFechaDesde, fpFechaHasta})
        fecha->setMaximumWidth(100);
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    cmdIgual->setMaximumWidth(28);
    opActivo = Control<QRadioButton>("opActivo", QStringLiteral("&Activo"));
    opInactivo = Control<QRadioButton>("opInactivo", QStringLiteral("&Inactivo"));
    opTodos = Control<QRadioButton>("opTodos", QStringLiteral("&Todos"));
    opVacioLinea = Control<QRadioButton>("opVacioLinea", QStringLiteral("&Vacío Línea"));
    opRefuerzo = Control<QRadioButton>("opRefuerzo", QStringLiteral("&Refuerzo"));
    opFueraLinea = Control<QRadioButton>("opFueraLinea", QStringLiteral("&Fuera Línea"));
    // One group makes the six state buttons exclude each other, so Buscar can test them one by one
    // and find at most one checked.
    auto* estados = new QButtonGroup(this);
    for (QRadioButton* op : {opActivo, opInactivo, opTodos, opVacioLinea, opRefuerzo, opFueraLinea})
        estados->addButton(op);
    cmdFiltrosGeograficos = Control<QPushButton>("cmdFiltrosGeograficos", QStringLiteral("Filtros "));
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    F::Marco(fraFiltros, F::Fila({lblDesde, fpFechaDesde, cmdIgual, lblHasta, fpFechaHasta, F::Espacio(12), opActivo,
                                  opInactivo, opTodos, opVacioLinea, opRefuerzo, opFueraLinea, F::Espacio(12),
                                  cmdFiltrosGeograficos, F::Estirar(), cmdBuscar}));

    // The geographic panel, over the grid under its button: two columns of
    // lookup combos, picked from their buttons only.
    picFiltrosGeograficos = Control<QFrame>("picFiltrosGeograficos");
    picFiltrosGeograficos->setFrameShape(QFrame::Box);
    // The panel lies over the grid, and without a filled background the grid would show through
    // between the combos.
    picFiltrosGeograficos->setAutoFillBackground(true);
    QList<F::Elemento> filtro[11];
    // Builds the eleven label, combo and button triples. Combo and button become children of the
    // panel, so hiding the panel hides them as well.
    for (int i = 0; i < 11; ++i) {
        Combos[i] = Control<CuadroCombo>(kFiltros[i].nombre);
        Combos[i]->setMinimumContentsLength(24);
        Combos[i]->setParent(picFiltrosGeograficos);
        cmdSeleccionarCombo[i] = Control<QPushButton>("cmdSeleccionarCombo");
        cmdSeleccionarCombo[i]->setParent(picFiltrosGeograficos);
        // All the picker buttons share one object name; the Index property tells them apart, as it
        // does for the cmdAsignar and cmdQuitar pairs.
        cmdSeleccionarCombo[i]->setProperty("Index", i);
        filtro[i] = {kFiltros[i].etiqueta, Combos[i], cmdSeleccionarCombo[i]};
    }
    // The named pointers are second names for the array entries, not further combos. Loops go
    // through Combos, while Buscar and CargarCombos use the names where the meaning of each one
    // matters.
    cboRegionOrigen = Combos[0];
    cboRegionDestino = Combos[1];
    cmbParadaOrigen = Combos[2];
    cmbParadaDestino = Combos[3];
    cmbParadaPasaPor = Combos[4];
    cmbParadaPasaPor2 = Combos[5];
    cmbParadaNoPasaPor = Combos[6];
    cmbLineas = Combos[7];
    cmbGruposServicios = Combos[8];
    cmbPool = Combos[9];
    cmbCalidades = Combos[10];
    cmdCancelarFiltroGeografico = Control<QPushButton>("cmdCancelarFiltroGeografico", QStringLiteral("Aceptar"));
    cmdCancelarFiltroGeografico->setParent(picFiltrosGeograficos);
    cmdLimpiarFiltrosGeograficos = Control<QPushButton>("cmdLimpiarFiltrosGeograficos", QStringLiteral("Limpiar"));
    cmdLimpiarFiltrosGeograficos->setParent(picFiltrosGeograficos);
    QList<QList<F::Elemento>> filas;
    // Row n pairs filter n with filter n + 6: row 0 holds filters 0 and 6, row 4 holds 4 and 10.
    // Row 5 would need filter 11, which does not exist, so the two buttons take that place across
    // the three columns of a triple.
    for (int fila = 0; fila < 6; ++fila)
        filas << filtro[fila]
                     + (fila + 6 < 11 ? filtro[fila + 6]
                                      : QList<F::Elemento>{F::Botones({}, {cmdLimpiarFiltrosGeograficos,
                                                                            cmdCancelarFiltroGeografico})
                                                               .Ocupa(3)});
    F::Marco(picFiltrosGeograficos, F::Campos(filas).EstiraColumna(1, 0));
    // Starts hidden; MostrarPanel is what shows it.
    picFiltrosGeograficos->hide();

    // The services and the marking commands.
    auto* fraGrilla = Control<QFrame>("fraGrilla");
    fraGrilla->setFrameShape(QFrame::StyledPanel);
    grdServicios = Control<vaSpread>("grdServicios");
    grdServicios->SetMaxRows(0);
    grdServicios->SetMaxCols(0);
    auto* lblTituloBusqueda = Control<QLabel>("lblTituloBusqueda", QStringLiteral("Búsqueda:"));
    lblBusqueda = Control<QLabel>("lblBusqueda");
    lblCantServicios = Control<QLabel>("lblCantServicios");
    chkServiciosMismoPlano = Control<QCheckBox>("chkServiciosMismoPlano", QStringLiteral("Sólo servicios del mismo plano"));
    cmdCopiarAlPortapapeles =
        Control<QPushButton>("cmdCopiarAlPortapapeles", QStringLiteral("Copiar Grilla al Portapapeles"));
    // In both pairs index 0 acts on the chosen rows and index 1 on all of them; the connections
    // below pass that as false or true.
    cmdAsignar[0] = Control<QPushButton>("cmdAsignar", QStringLiteral("Asig&nar"));
    cmdAsignar[1] = Control<QPushButton>("cmdAsignar", QStringLiteral("Asignar a T&odos"));
    cmdQuitar[0] = Control<QPushButton>("cmdQuitar", QStringLiteral("&Quitar"));
    cmdQuitar[1] = Control<QPushButton>("cmdQuitar", QStringLiteral("Q&uitar Todos"));
    for (int i = 0; i < 2; ++i) {
        cmdAsignar[i]->setProperty("Index", i);
        cmdQuitar[i]->setProperty("Index", i);
    }
    F::Marco(fraGrilla, F::Columna({
        F::Fila({cmdCopiarAlPortapapeles, chkServiciosMismoPlano, F::Espacio(12), lblTituloBusqueda,
                 F::Control(lblBusqueda).Estira(1)}),
        F::Fila({F::Control(grdServicios).Estira(1),
                 F::Columna({cmdAsignar[0], cmdAsignar[1], cmdQuitar[0], cmdQuitar[1], F::Estirar()})})
            .Estira(1),
        lblCantServicios,
    }));

    // The actions and the messages.
    cmdAtras = Control<QPushButton>("cmdAtras", QStringLiteral("Atra&s"));
    cmdGuardar = Control<QPushButton>("cmdGuardar", QStringLiteral("&Guardar"));
    cmdVerPlano = Control<QPushButton>("cmdVerPlano", QStringLiteral("Consultar &Plano"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cerrar"));
    fraMensajes = Control<QFrame>("fraMensajes");
    fraMensajes->setFrameShape(QFrame::StyledPanel);
    lblMensajes = Control<QLabel>("lblMensajes");
    lblMensajes->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0); font-weight: bold;"));
    F::Marco(fraMensajes, F::Fila({"Mensajes", F::Control(lblMensajes).Estira(1)}));
    Unidades::ReservarLugar(fraMensajes);

    F::Poner(this, F::Columna({
        fraUnidad,
        fraFiltros,
        F::Control(fraGrilla).Estira(1),
        F::Fila({F::Estirar(), cmdAtras, F::Estirar(), cmdGuardar, cmdVerPlano, cmdCancelar}),
        fraMensajes,
    }));
    // Wide enough for the result column beside the service's data.
    const QSize pantalla = screen() ? screen()->availableSize() : QSize(1280, 800);
    // The wanted size is given in twips and cut to the screen. At 96 dpi 20000 by 11500 twips is
    // about 1333 by 767 pixels, so on a 1280 by 800 area the window opens at 1240 by 740.
    resize(std::min(FuncionesVarias::TwipsAPixeles(20000, this, Qt::Horizontal), pantalla.width() - 40),
           std::min(FuncionesVarias::TwipsAPixeles(11500, this, Qt::Vertical), pantalla.height() - 60));
    setMinimumSize(800, 480);

    // Gives a range of one day, which ValidarRangoFechas accepts when the date itself is valid.
    connect(cmdIgual, &QPushButton::clicked, this, [this] { fpFechaHasta->SetValue(fpFechaDesde->Value()); });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmMicrosSeleccionarServicios::Buscar);
    connect(cmdFiltrosGeograficos, &QPushButton::clicked, this,
            [this] { MostrarPanel(!picFiltrosGeograficos->isVisible()); });
    connect(cmdCancelarFiltroGeografico, &QPushButton::clicked, this, [this] { MostrarPanel(false); });
    // The combos' signals are blocked while they are emptied, so the button is not restyled for
    // each one; a single MarcarBotonFiltros afterwards does it. The index and the text are both
    // reset because an editable combo can hold text that belongs to no entry.
    connect(cmdLimpiarFiltrosGeograficos, &QPushButton::clicked, this, [this] {
        for (CuadroCombo* combo : Combos) {
            const QSignalBlocker bloqueo(combo);
            combo->setCurrentIndex(-1);
            combo->setEditText(QString());
        }
        MarcarBotonFiltros();
        // The focus moves only while the panel is open, as the first combo cannot take it when
        // hidden.
        if (picFiltrosGeograficos->isVisible())
            cboRegionOrigen->setFocus();
    });
    for (int i = 0; i < 11; ++i) {
        CuadroCombo* combo = Combos[i];
        ComboBusqueda* busqueda =
            ComboBusqueda::Unir(combo, cmdSeleccionarCombo[i],
                                {.Titulo = QString::fromUtf8(frmMicrosSeleccionarServiciosInterno::kFiltros[i].titulo),
                                 .ModoGrafico = false,
                                 .CtrlS = ComboBusqueda::Atajo::Ninguno,
                                 .AlEscribir = ComboBusqueda::Validar::Opcional,
                                 .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido,
                                 .ElegirEnSilencio = true});
        // Typing, leaving the combo and picking from the list can each change its text, so all
        // three refresh the filter button.
        connect(combo, &QComboBox::editTextChanged, this, &frmMicrosSeleccionarServicios::MarcarBotonFiltros);
        connect(combo, &CuadroCombo::LostFocus, this, &frmMicrosSeleccionarServicios::MarcarBotonFiltros);
        connect(busqueda, &ComboBusqueda::Elegido, this, &frmMicrosSeleccionarServicios::MarcarBotonFiltros);
    }

    m_busqueda.Enlazar(grdServicios, {.Despues = [this] { RefrescarCantidad(); }});
    // Connected to clicked, which Qt emits for the user's clicks but not for setChecked. Code that
    // changes the box must therefore call FiltrarMismoPlano itself, as Buscar and changeEvent do.
    connect(chkServiciosMismoPlano, &QCheckBox::clicked, this, &frmMicrosSeleccionarServicios::FiltrarMismoPlano);
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(grdServicios, true); });
    connect(cmdAsignar[0], &QPushButton::clicked, this, [this] { Asignar(false); });
    connect(cmdAsignar[1], &QPushButton::clicked, this, [this] { Asignar(true); });
    connect(cmdQuitar[0], &QPushButton::clicked, this, [this] { Quitar(false); });
    connect(cmdQuitar[1], &QPushButton::clicked, this, [this] { Quitar(true); });
    // Looks for one marked row before saving and stops at the first. Rows hidden by the
    // same-seat-map filter are looked at too. An empty grid never enters the loop and ends in the
    // message.
    connect(cmdGuardar, &QPushButton::clicked, this, [this] {
        bool alguna = false;
        for (int fila = 1; fila <= grdServicios->MaxRows() && !alguna; ++fila)
            alguna = Marcada(fila);
        if (!alguna) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("Debe asignar la unidad a algún servicio"));
            return;
        }
        GuardarAsignacionesMultiples();
    });
    connect(cmdAtras, &QPushButton::clicked, this, &frmMicrosSeleccionarServicios::Atras);
    connect(cmdVerPlano, &QPushButton::clicked, this, &frmMicrosSeleccionarServicios::VerPlano);
    // Goes through close() so that closeEvent runs, the same as with the window's own close
    // button.
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    // The rows given the bus and not saved are the work; the rest chooses the services.
    NoSonCambios({this});
}

// Prepares the window before any search: the filters are filled, the dates come from the caller,
// and the marking buttons and the same-seat-map box stay disabled until a search returns rows.
bool frmMicrosSeleccionarServicios::Form_Load()
{
    m_busqueda.SetGrilla(grdServicios);
    m_busqueda.SetLabelBusqueda(lblBusqueda);
    m_busqueda.SetColumnaBusqueda(1);
    CargarCombos();
    FuncionesVarias::ConfigurarFecha(fpFechaDesde);
    FuncionesVarias::ConfigurarFecha(fpFechaHasta);
    const QDateTime desde = Unidades::FechaHoraDeTexto(FechaDesde);
    const QDateTime hasta = Unidades::FechaHoraDeTexto(FechaHasta);
    // A text that gives no valid date leaves the control as ConfigurarFecha set it;
    // ValidarRangoFechas checks the range again at search time.
    if (desde.isValid())
        fpFechaDesde->SetValue(desde.date().toString(QStringLiteral("dd/MM/yyyy")));
    if (hasta.isValid())
        fpFechaHasta->SetValue(hasta.date().toString(QStringLiteral("dd/MM/yyyy")));
    opTodos->setChecked(true);
    lblMensajes->clear();
    fraMensajes->hide();
    CerrarForm = false;
    chkServiciosMismoPlano->setEnabled(false);
    HabilitarMarcas(false);
    RefrescarCantidad();
    return true;
}

// Fills the combos from one server call with several result sets, which must be read in the order
// they arrive. Afterwards it leaves every combo blank, so the first search has no geographic
// filter.
void frmMicrosSeleccionarServicios::CargarCombos()
{
    ClsAplicacion& app = *Aplicacion();
    // Signals stay blocked until each combo has been filled and cleared; otherwise every loaded
    // entry could run MarcarBotonFiltros.
    for (CuadroCombo* combo : Combos)
        combo->blockSignals(true);
    app.CargarControlesMR(this,
                          Llamada(QStringLiteral("frmMicrosSeleccionarServicios_Combos_Cargar")).Texto(app.Empresa).Texto(app.Legajo),
                          false);
    // After the named sets: one read and not used, the pools, one skipped, the qualities.
    if (app.HayMasResultados()) {
        // This set must still be read although its rows are not used, because the pools come right
        // after it.
        app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
        if (app.HayMasResultados()) {
            app.ComboCargarSQLMR(cmbPool, Sentencia::Pendiente());
            // Each call moves on to the next result set, so the doubled call is what skips one.
            // Merging the two would load the qualities combo from the wrong set.
            if (app.HayMasResultados() && app.HayMasResultados())
                app.ComboCargarSQLMR(cmbCalidades, Sentencia::Pendiente());
        }
    }
    // The condition does the work: it steps through whatever sets remain, leaving none pending for
    // the next query.
    while (app.HayMasResultados()) {
    }
    // The stops are loaded only into the origin combo and copied from there to the other four stop
    // combos, which must therefore come after the load.
    QStringList paradas;
    for (int i = 0; i < cmbParadaOrigen->count(); ++i)
        paradas << cmbParadaOrigen->itemText(i);
    for (CuadroCombo* combo : {cmbParadaDestino, cmbParadaPasaPor, cmbParadaPasaPor2, cmbParadaNoPasaPor}) {
        combo->clear();
        combo->addItems(paradas);
        combo->setCurrentIndex(cmbParadaOrigen->currentIndex());
        combo->setEditText(cmbParadaOrigen->currentText());
    }
    // Clears index and text before unblocking, so no handler sees the values left by the load; the
    // button is then styled once.
    for (CuadroCombo* combo : Combos) {
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
        combo->blockSignals(false);
    }
    MarcarBotonFiltros();
}

// Runs again for each bus handed over. Cargar comes first, so the labels are filled in a window
// that is already loaded. The grid is not touched here, but later searches and the same-seat-map
// filter use the new bus's company and seat map.
void frmMicrosSeleccionarServicios::CargarDatos()
{
    Cargar();
    lblEmpresa->setText(Empresa);
    lblAgenciaDeTrafico->setText(CabeceraTrafico);
    lblDistribucion->setText(Distribucion);
    lblIntNum->setText(Interno);
    lblDominio->setText(Dominio);
    lblVtoSeg->setText(VtoSeguro);
    lblVtoTec->setText(VtoTecnica);
}

// Takes the grid back to its state before any search. The column numbers keep their old values,
// which nothing reads by row while there are no rows; the next search with results looks them up
// again.
void frmMicrosSeleccionarServicios::VaciarGrilla()
{
    grdServicios->SetMaxRows(0);
    grdServicios->SetMaxCols(0);
    m_conFilas = false;
    HabilitarMarcas(false);
    chkServiciosMismoPlano->setEnabled(false);
    RefrescarCantidad();
}

// Switches the four marking buttons together. Saving is not among them: its button stays enabled
// and checks for marks itself.
void frmMicrosSeleccionarServicios::HabilitarMarcas(bool habilitar)
{
    for (QPushButton* b : {cmdAsignar[0], cmdAsignar[1], cmdQuitar[0], cmdQuitar[1]})
        b->setEnabled(habilitar);
}

// Called after the grid is filled, emptied or filtered, so the count label follows what the grid
// holds.
void frmMicrosSeleccionarServicios::RefrescarCantidad()
{
    Unidades::MostrarCantidad(lblCantServicios, grdServicios, QStringLiteral("Servicios"));
}

// ---- search

bool frmMicrosSeleccionarServicios::ValidarRangoFechas()
{
    // A missing date and a reversed range give the same message. Two equal dates pass.
    const QDate desde = fpFechaDesde->Fecha();
    const QDate hasta = fpFechaHasta->Fecha();
    // Compared as dates: "01/04" is after "31/03".
    if (!desde.isValid() || !hasta.isValid() || hasta < desde) {
        Plataforma::MsgBox(QStringLiteral("El rango de fechas está mal definido"), vb::vbExclamation,
                           QStringLiteral("Atención"));
        return false;
    }
    // Both ends count, hence the + 1: 01/04 to 07/04 is 6 days apart and gives 7, which passes,
    // while 01/04 to 08/04 gives 8 and is refused.
    const qint64 dias = desde.daysTo(hasta) + 1;
    if (dias > 7) {
        Plataforma::MsgBox(QStringLiteral("Seleccionó un rango de ") + QString::number(dias) + QStringLiteral(" días.")
                               + QLatin1Char('\n') + QStringLiteral("El límite máximo es de 7 días."),
                           vb::vbExclamation, QStringLiteral("Atención"));
        return false;
    }
    return true;
}

// Looks at the text, not the selected index, so typed text that matches no entry counts as a
// filter, while blanks alone do not. The answer goes to the server in Buscar and also styles the
// filter button.
bool frmMicrosSeleccionarServicios::HayFiltrosGeograficos() const
{
    for (const CuadroCombo* combo : Combos)
        if (!combo->currentText().trimmed().isEmpty())
            return true;
    return false;
}

// Replaces the grid with the services that match the filters. The checks come first, so a bad
// range or a "No" leaves the rows, their marks and the open panel as they were.
void frmMicrosSeleccionarServicios::Buscar()
{
    if (!ValidarRangoFechas())
        return;
    // The question appears only when there are unsaved marks, and only after the dates have
    // passed, so the user is not asked about losing work for a search that cannot run.
    if (HayCambiosSinGuardar()
        && Plataforma::MsgBox(QStringLiteral("Esta acción limpiará la grilla de servicios y se perderán las asignaciones "
                                             "sin guardar.")
                                  + QLatin1Char('\n') + QStringLiteral("Desea continuar?"),
                              vb::vbQuestion | vb::vbYesNo, QStringLiteral("Buscar"))
               == vb::vbNo)
        return;
    MostrarPanel(false);
    // Clears the filter and shows the hidden rows before loading, so no hidden row carries over
    // into the new result. The direct call is needed because setChecked does not emit clicked.
    chkServiciosMismoPlano->setChecked(false);
    FiltrarMismoPlano();
    chkServiciosMismoPlano->setEnabled(false);

    auto texto = [](const QComboBox* c) { return c->currentText(); };
    // Only two buttons give a state code; the other four leave it empty. With opRefuerzo checked,
    // the state is empty and, of the three flags further down, only the second is "1".
    const QString estado = opActivo->isChecked() ? QStringLiteral("AC") : opInactivo->isChecked() ? QStringLiteral("IN") : QString();
    const QString uno = QStringLiteral("1");
    // The values carry no names, so their order is the contract with the procedure, and the two
    // fixed empty texts hold their places. Dates go month first and cover whole days: 31/03 to
    // 02/04 is sent as 03/31 at 00:00 to 04/02 at 23:59, with the year. Pool and group send their
    // code, the other combos their text.
    const Llamada llamada = Llamada(QStringLiteral("Servicios_Asignacion_Multiple_Grilla"))
                                .Texto(lblEmpresa->text())
                                .Texto(lblDistribucion->text())
                                .Texto(fpFechaDesde->Fecha().toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" 00:00"))
                                .Texto(fpFechaHasta->Fecha().toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" 23:59"))
                                .Texto(estado)
                                .Texto(opVacioLinea->isChecked() ? uno : QString())
                                .Texto(opRefuerzo->isChecked() ? uno : QString())
                                .Texto(opFueraLinea->isChecked() ? uno : QString())
                                .Texto(QString())
                                .Texto(QString())
                                .Texto(HayFiltrosGeograficos() ? uno : QStringLiteral("0"))
                                .Texto(texto(cboRegionOrigen))
                                .Texto(texto(cboRegionDestino))
                                .Texto(texto(cmbParadaOrigen))
                                .Texto(texto(cmbParadaDestino))
                                .Texto(texto(cmbParadaPasaPor))
                                .Texto(texto(cmbParadaPasaPor2))
                                .Texto(texto(cmbParadaNoPasaPor))
                                .Texto(texto(cmbLineas))
                                .Texto(FuncionesVarias::ComboObtenerCodigo(cmbPool))
                                .Texto(FuncionesVarias::ComboObtenerCodigo(cmbGruposServicios))
                                .Texto(texto(cmbCalidades));
    Aplicacion()->CargarSQL(grdServicios, llamada, false, true);
    // Set from the loaded rows and used at once for the buttons and the box; VerPlano reads it
    // later.
    m_conFilas = grdServicios->MaxRows() > 0;
    if (m_conFilas) {
        // Has to run before FormatearGrilla, which works on the column numbers found here.
        BuscarColumnas();
        FormatearGrilla();
    } else {
        grdServicios->SetMaxRows(0);
    }
    HabilitarMarcas(m_conFilas);
    chkServiciosMismoPlano->setEnabled(m_conFilas);
    m_busqueda.SetearColumnaBusqueda();
    RefrescarCantidad();
    MensajePendientes();
    lblBusqueda->clear();
    m_busqueda.SetTextoBusqueda(QString());
    lblMensajes->clear();
}

// Finds the columns by heading, so their order in the result may change but their headings may
// not. The code that uses these numbers tests for a value above 0 first and treats anything else
// as a missing column.
void frmMicrosSeleccionarServicios::BuscarColumnas()
{
    auto columna = [this](const char* nombre) {
        QString texto = QString::fromUtf8(nombre);
        return FuncionesVarias::GrillaBuscarColumna(grdServicios, texto);
    };
    m_colPL = columna("PL");
    m_colServ = columna("Serv");
    m_colCal = columna("Cal");
    m_colOri = columna("Ori");
    m_colDes = columna("Des");
    m_colFecha = columna("Fecha");
    m_colEmpInt = columna("Emp. Int.");
    m_colNumInt = columna("Num. Int.");
    m_colAsignar = columna("Asignar");
    m_colUnidadID = columna("UnidadID");
    m_colNroChasis = columna("NroChasis");
    m_colCodResp = columna("CodResp");
    m_colMensajes = columna("Mensajes");
    m_colEst = columna("Est");
}

// Called only with at least one row, since its cell blocks run from row 1 to the last. Drawing is
// off meanwhile, so the grid repaints once, and it must be turned on again at the end.
void frmMicrosSeleccionarServicios::FormatearGrilla()
{
    vaSpread* g = grdServicios;
    const int filas = g->MaxRows();
    g->SetReDraw(false);
    // Extended selection lets the user choose several rows, which marking the chosen rows needs;
    // VerPlano has to check for a single one because of it.
    g->SetOperationMode(ModoOperacion::SeleccionExtendida);
    g->SetSelectBlockOptions(0);
    g->Celdas(1, 1, 1, filas).SetFontBold(true).SetForeColor(QColor(111, 0, 39));
    for (int col : {m_colPL, m_colServ, m_colCal, m_colOri, m_colDes, m_colEmpInt, m_colNumInt, m_colAsignar})
        if (col > 0)
            g->Celdas(col, 1, col, filas).SetTypeHAlign(AlineacionH::Centro);
    // Each search with rows hides this column again; its cells are prepared for texts of up to 250
    // characters.
    if (m_colMensajes > 0) {
        g->Celdas(m_colMensajes, 1, m_colMensajes, filas).SetCellType(TipoCelda::Edicion).SetTypeMaxEditLen(250);
        g->SetColHidden(m_colMensajes, true);
    }
    for (int col : {m_colServ, m_colAsignar})
        if (col > 0)
            g->SetColWidth(col, 7);
    g->SetColsFrozen(2);
    g->SetReDraw(true);
}

// ---- geographic panel

void frmMicrosSeleccionarServicios::MostrarPanel(bool mostrar)
{
    // Hiding also restyles the button, since a closed panel no longer shows which filters are set.
    if (!mostrar) {
        picFiltrosGeograficos->hide();
        MarcarBotonFiltros();
        return;
    }
    const int abajo = FuncionesVarias::TwipsAPixeles(45, this, Qt::Vertical);
    // The panel belongs to no layout of the window, so it is sized and placed by hand at each
    // opening. The button's lower left corner is translated into window coordinates, which keeps
    // the panel under it after a resize; 45 twips leave a gap of 3 pixels at 96 dpi.
    const QPoint punto = cmdFiltrosGeograficos->mapTo(this, QPoint(0, cmdFiltrosGeograficos->height() + abajo));
    picFiltrosGeograficos->setBackgroundRole(QPalette::Window);
    picFiltrosGeograficos->adjustSize();
    picFiltrosGeograficos->move(punto);
    picFiltrosGeograficos->show();
    // Puts the panel above the grid, which shares the same area.
    picFiltrosGeograficos->raise();
    cboRegionOrigen->setFocus();
}

// Red and bold while any geographic filter is set, black and normal otherwise, so active filters
// can be noticed with the panel closed. Palette and font are copied, changed and set back, which
// keeps their other attributes.
void frmMicrosSeleccionarServicios::MarcarBotonFiltros()
{
    QPalette paleta = cmdFiltrosGeograficos->palette();
    paleta.setColor(QPalette::ButtonText, HayFiltrosGeograficos() ? QColor(255, 0, 0) : QColor(Qt::black));
    cmdFiltrosGeograficos->setPalette(paleta);
    QFont fuente = cmdFiltrosGeograficos->font();
    fuente.setBold(HayFiltrosGeograficos());
    cmdFiltrosGeograficos->setFont(fuente);
}

void frmMicrosSeleccionarServicios::keyPressEvent(QKeyEvent* evento)
{
    // Escape closes the filters' panel while it is shown; otherwise it is "Cerrar", as on the first page.
    if (evento->key() == Qt::Key_Escape && picFiltrosGeograficos->isVisible()) {
        // The event ends here: passed on to Ventana, the same key press would also act as
        // "Cerrar".
        MostrarPanel(false);
        evento->accept();
        return;
    }
    Ventana::keyPressEvent(evento);
}

// ---- same seat map, seat map, activation

void frmMicrosSeleccionarServicios::FiltrarMismoPlano()
{
    vaSpread* g = grdServicios;
    // Without a seat map column nothing is hidden, even with the box checked.
    const bool filtrar = chkServiciosMismoPlano->isChecked() && m_colPL > 0;
    const QString plano = lblDistribucion->text().trimmed();
    g->SetReDraw(false);
    // Sets the hidden state of every row, so the same loop applies the filter and removes it. Both
    // texts are trimmed: a bus with "P12" keeps a row holding "P12 " and hides one holding "P20".
    for (int fila = 1; fila <= g->MaxRows(); ++fila)
        g->SetRowHidden(fila, filtrar && g->GetText(m_colPL, fila).trimmed() != plano);
    g->SetReDraw(true);
    RefrescarCantidad();
}

// Drops the same-seat-map filter when the user moves to another window of the program, for
// instance back to the first one, where a bus with a different seat map may be picked.
void frmMicrosSeleccionarServicios::changeEvent(QEvent* evento)
{
    Ventana::changeEvent(evento);
    // Goes on only when this window has just lost activation and is still shown; gaining it, or
    // being hidden, needs nothing.
    if (evento->type() != QEvent::ActivationChange || isActiveWindow() || !isVisible())
        return;
    // Another window of the program takes over; a message box of this one does not.
    QTimer::singleShot(0, this, [this] {
        // Read from a zero timer, once the event loop has settled which window is active. The cast
        // gives null for a message box and also when no window of this program is active, and then
        // the filter stays.
        const auto* activa = qobject_cast<Ventana*>(QApplication::activeWindow());
        if (!activa || activa == this)
            return;
        if (m_saltarDesactivacion) {
            // Cleared as it is used, so it spares the filter for one change of window only.
            m_saltarDesactivacion = false;
            return;
        }
        if (chkServiciosMismoPlano->isChecked()) {
            chkServiciosMismoPlano->setChecked(false);
            FiltrarMismoPlano();
        }
    });
}

void frmMicrosSeleccionarServicios::VerPlano()
{
    m_saltarDesactivacion = true;
    // The checks run from none to several: the viewer shows one seat map, so exactly one row has
    // to be selected.
    const QList<int> seleccionadas = grdServicios->FilasSeleccionadas();
    if (!m_conFilas || seleccionadas.isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ningún servicio seleccionado"));
        return;
    }
    if (seleccionadas.size() > 1) {
        Plataforma::MsgBox(QStringLiteral("Seleccione de a un servicio"), vb::vbExclamation);
        return;
    }
    // Trimmed before cutting, so leading blanks do not use up the three characters: " 045B" gives
    // "045". A blank cell, or a grid without that column, ends the command without a message.
    const QString codigo = Celda(m_colPL, grdServicios->ActiveRow()).trimmed().left(3);
    if (codigo.isEmpty())
        return;
    // The viewer reads a company code; the label holds the combo text.
    Unidades::MostrarPlano(this, CuadroCombo::CodigoDe(lblEmpresa->text().trimmed()), codigo);
}

// Returns an empty text for a column the search did not find, so callers can treat a missing
// column like a blank cell.
QString frmMicrosSeleccionarServicios::Celda(int col, int fila) const
{
    return col > 0 ? grdServicios->GetText(col, fila) : QString();
}

ZOLM_VENTANA(frmMicrosSeleccionarServicios)

#include "moc_frmMicrosSeleccionarServicios.cpp"
