/*
 * Finds cash closings, lets the user mark those to settle, records the settlement and prints its
 * voucher. The search runs by service, by service dates or by employee file, and fills a grid
 * whose marks are the only record of what is selected; the totals are recalculated from them after
 * each change. Settling sends one batch that clears a temporary table, inserts the marked closings
 * and settles them under a common key. The value returned by that batch is kept in m_conexion and
 * identifies what ImprimirComprobante prints.
 */
#include "frmPEVMRendicionVentas.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "ComprobantePEVM.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Importe.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/EstiloNegrita.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

namespace {
namespace frmPEVMRendicionVentasInterno {

// Heading names as the search returns them, used as keys for Col. The order matches kAnchos, so
// both lists must change together.
const char* const kColumnas[] = {"Seleccionar", "Usuario", "Servicio", "Agencia", "Nro. Cierre Caja", "Cierre",
                                 "Saldo", "Ingresos", "Egresos", "CierreCajaId", "PersonalId", "PEVMCierreCajaId"};
// Width of each column in kColumnas, by position. The last three are identifiers, which Formatear
// also hides.
const double kAnchos[] = {11, 42, 25, 14, 9, 12, 12, 12, 12, 0, 0, 0};
const QColor kGris(240, 240, 240);

// The key of this connection's rows in the settlement's temporary table.
QString ClaveSesion(const ClsAplicacion& app)
{
    // The same key must go to the deletion, the insertions and the settlement, or the last would
    // not find the rows. Outside ModoSQLSOAP it is the fixed text "0".
    return NEEDED1::ModoSQLSOAP ? app.SOAPSessionConnectionId() : QStringLiteral("0");
}

} // namespace frmPEVMRendicionVentasInterno
} // namespace

// Builds and wires the window. Which search applies isn't decided here: Form_Load does so from the
// values the caller has set.
frmPEVMRendicionVentas::frmPEVMRendicionVentas(QWidget* padre)
    : Ventana(padre, QStringLiteral("PEVM - Rendición de Ventas"))
{
    namespace F = Formulario;
    fraServicio = Control<QGroupBox>("fraServicio");
    lblEmpresa = Control<QLabel>("lblEmpresa");
    lblServicio = Control<QLabel>("lblServicio");
    lblServicioFecha = Control<QLabel>("lblServicioFecha");
    fraFechaServicio = Control<QGroupBox>("fraFechaServicio", QStringLiteral("Fecha de Servicio"));
    fpFechaServicioDesde = Control<fpDateTime>("fpFechaServicioDesde");
    fpFechaServicioHasta = Control<fpDateTime>("fpFechaServicioHasta");
    cmdIgualFechaServicio = Control<QPushButton>("cmdIgualFechaServicio", QStringLiteral("="));
    cmdIgualFechaServicio->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    cmdIgualFechaServicio->setFixedWidth(26);
    fraLegajo = Control<QGroupBox>("fraLegajo");
    cmbLegajo = Control<CuadroCombo>("cmbLegajo");
    cmbLegajo->setMinimumContentsLength(34);
    cmdSeleccionarLegajo = Control<QPushButton>("cmdSeleccionarLegajo");
    optBusquedaServicio = Control<QRadioButton>("optBusquedaServicio", QStringLiteral("Búsqueda por servicio"));
    optBusquedaLegajo = Control<QRadioButton>("optBusquedaLegajo", QStringLiteral("Búsqueda por legajo"));
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    cmdRendirCierre = Control<QPushButton>("cmdRendirCierre", QStringLiteral("Rendir Cierre"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles");
    cmdCopiarAlPortapapeles->setToolTip(QStringLiteral("Copiar Grilla al Portapapeles"));
    cmdCopiarAlPortapapeles->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    fraBotones = Control<QFrame>("fraBotones");
    grCierreCajas = Control<vaSpread>("grCierreCajas");
    grCierreCajas->SetMaxCols(0);
    grCierreCajas->SetMaxRows(0);
    panBusqueda = Control<QFrame>("panBusqueda");
    panBusqueda->setFrameShape(QFrame::StyledPanel);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    EstiloNegrita::Fijar(lblBusqueda);
    fraTotales = Control<QGroupBox>("fraTotales");
    lblCantCierres = Control<QLabel>("lblCantCierres", QStringLiteral("0"));
    lblTotalImporte = Control<QLabel>("lblTotalImporte", QStringLiteral("$0.00"));
    for (QLabel* l : {lblCantCierres, lblTotalImporte}) {
        EstiloNegrita::Fijar(l);
        l->setMinimumWidth(110);
    }

    ComboBusqueda::Unir(cmbLegajo, cmdSeleccionarLegajo,
                        {.Titulo = QStringLiteral("Legajo"),
                         .Ayuda = QStringLiteral("CTRL-S para la selección de legajo"),
                         .AyudaBoton = QStringLiteral("Selección de legajo (CTRL-S sobre el combo)"),
                         .AlEscribir = ComboBusqueda::Validar::Opcional,
                         .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                         .EnterRetieneFoco = true});

    F::Marco(fraServicio, F::Campos({{QStringLiteral("Empresa"), lblEmpresa, QStringLiteral("Servicio"), lblServicio,
                                      QStringLiteral("Fecha"), lblServicioFecha}}));
    F::Marco(fraFechaServicio, F::Fila({QStringLiteral("&Desde"), fpFechaServicioDesde, cmdIgualFechaServicio,
                                        QStringLiteral("&Hasta"), fpFechaServicioHasta}));
    F::Marco(fraLegajo, F::Fila({QStringLiteral("&Legajo"), F::Control(cmbLegajo).Estira(1), cmdSeleccionarLegajo}));
    F::Marco(fraBotones, F::Fila({cmdCopiarAlPortapapeles, F::Estirar(), cmdRendirCierre, cmdVolver}).Margenes(0));
    F::Marco(panBusqueda, F::Fila({QStringLiteral("Búsqueda:"), F::Control(lblBusqueda).Estira(1)}).Margenes(6, 2, 6, 2));
    F::Marco(fraTotales, F::Fila({QStringLiteral("Total Cierres a Rendir:"), lblCantCierres, F::Espacio(24),
                                  QStringLiteral("Total Importe a Rendir:"), lblTotalImporte, F::Estirar()}));
    F::Poner(this, F::Columna({
        F::Fila({F::Columna({optBusquedaServicio, F::Fila({fraServicio, fraFechaServicio})}),
                 F::Columna({optBusquedaLegajo, fraLegajo}).Estira(1), F::Columna({F::Estirar(), cmdBuscar})}),
        panBusqueda,
        F::Control(grCierreCajas).Estira(1),
        fraTotales,
        fraBotones,
    }));
    // The date range starts hidden, with the service labels in its place; Form_Load swaps the two
    // when the window isn't opened from sales.
    fraFechaServicio->hide();
    resize(1200, 620);

    // Created before the grid handlers that use it are connected. Its grid, label and first column
    // are assigned in Form_Load.
    m_busqueda = std::make_unique<clsGrilla>();
    // A change of option fires toggled on both buttons. Only the one switched on acts; the other
    // returns at once.
    connect(optBusquedaServicio, &QRadioButton::toggled, this, [this](bool elegida) {
        if (!elegida)
            return;
        for (QWidget* w : std::initializer_list<QWidget*>{fpFechaServicioDesde, fpFechaServicioHasta, cmdIgualFechaServicio})
            w->setEnabled(true);
        // Rows found under the other criterion no longer match the search shown, so they go
        // together with their totals.
        LimpiarResultados();
        cmbLegajo->setEnabled(false);
        cmdSeleccionarLegajo->setEnabled(false);
    });
    // The mirror of the handler above: dates off, employee combo on. The combo is blank at this
    // point because LimpiarResultados empties it.
    connect(optBusquedaLegajo, &QRadioButton::toggled, this, [this](bool elegida) {
        if (!elegida)
            return;
        for (QWidget* w : std::initializer_list<QWidget*>{fpFechaServicioDesde, fpFechaServicioHasta, cmdIgualFechaServicio})
            w->setEnabled(false);
        LimpiarResultados();
        cmbLegajo->setEnabled(true);
        cmdSeleccionarLegajo->setEnabled(true);
    });
    // Enter moves the focus to the search button without running the search, so a second key press
    // is needed.
    connect(cmbLegajo, &CuadroCombo::KeyPress, this, [this](int* codigo) {
        if (*codigo == 13)
            cmdBuscar->setFocus();
    });
    connect(cmdIgualFechaServicio, &QPushButton::clicked, this,
            [this] { fpFechaServicioHasta->SetFecha(fpFechaServicioDesde->Fecha()); });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmPEVMRendicionVentas::cmdBuscar_Click);
    connect(cmdRendirCierre, &QPushButton::clicked, this, &frmPEVMRendicionVentas::cmdRendirCierre_Click);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(grCierreCajas, false); });
    // A click on the heading chooses the column for the text search. Elsewhere only the selection
    // column reacts, and the rest of the row can be clicked without marking it.
    connect(grCierreCajas, &vaSpread::Click, this, [this](int col, int fila) {
        if (fila == 0) {
            m_busqueda->SetColumnaBusqueda(col);
            m_busqueda->SetearColumnaBusqueda();
            return;
        }
        // Marcar works on the grid's active cell and not on this column and row, so it counts on
        // the click having moved the active cell.
        if (col == Col("Seleccionar"))
            Marcar();
    });
    // Enter and space toggle the mark; other keys feed the text search. Those two never reach the
    // search, even when the active cell isn't in the selection column and Marcar does nothing.
    connect(grCierreCajas, &vaSpread::KeyPress, this, [this](int* codigo) {
        if (*codigo == 13 || *codigo == 32) {
            Marcar();
            return;
        }
        m_busqueda->ProcesarBusqueda(*codigo);
    });
    NoSonCambios({this});
}

// Defined where clsGrilla is a complete type, which the owning pointer m_busqueda needs in order
// to delete it.
frmPEVMRendicionVentas::~frmPEVMRendicionVentas() = default;

// Gives the column's position, or -1 for an unknown name and before the first search, when the map
// is still empty. Callers take only positive values as valid.
int frmPEVMRendicionVentas::Col(const char* nombre) const
{
    return m_columnas.value(QLatin1String(nombre), -1);
}

// Opens in one of three ways. Called from sales with a service, it searches that service and shows
// its data; called from sales without one, it searches by employee file; otherwise it shows the
// date range, with today on both sides.
bool frmPEVMRendicionVentas::Form_Load()
{
    const QDate hoy = RelojSistema::Hoy();
    for (fpDateTime* f : {fpFechaServicioDesde, fpFechaServicioHasta}) {
        FuncionesVarias::ConfigurarFecha(f);
        f->SetFecha(hoy);
    }
    ClsAplicacion* app = Aplicacion();
    bool sinCache = false;
    app->ComboCargarSQL(Llamada(QStringLiteral("PEVM_Personal_Rendir_Legajos_CB")).Texto(app->Agencia).Texto(app->Empresa).Texto(app->Legajo),
                        cmbLegajo, sinCache);
    FuncionesVarias::ComboValidarCodigo(cmbLegajo);
    // Zero means that printer and copies haven't been chosen yet, so the first voucher will ask
    // for them.
    m_copias = 0;
    if (LlamaVentas) {
        if (!ServicioEmpresa.isEmpty()) {
            // Checking an option that was off runs its toggled handler, which clears the results
            // and enables the right fields, so that isn't repeated here.
            optBusquedaServicio->setChecked(true);
            lblEmpresa->setText(ServicioEmpresa);
            lblServicio->setText(ServicioCodigo);
            lblServicioFecha->setText(ServicioFecha);
        } else {
            optBusquedaLegajo->setChecked(true);
        }
        setWindowIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
    } else {
        fraServicio->hide();
        fraFechaServicio->show();
        optBusquedaServicio->setChecked(true);
        setWindowIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
    }
    lblTotalImporte->setText(Importe().Mostrado());
    lblCantCierres->setText(QStringLiteral("0"));
    FuncionesVarias::AgregarEmpresaAlTitulo(this, EmpresaNombre);
    m_busqueda->SetGrilla(grCierreCajas);
    m_busqueda->SetLabelBusqueda(lblBusqueda);
    m_busqueda->SetColumnaBusqueda(1);
    // Stays off until CalcularTotales counts at least one marked row.
    cmdRendirCierre->setEnabled(false);
    return true;
}

// Returns the window to the state before a search, including the employee text. Used on a change
// of search option, after an empty result and after settling.
void frmPEVMRendicionVentas::LimpiarResultados()
{
    grCierreCajas->SetMaxRows(0);
    lblTotalImporte->setText(Importe().Mostrado());
    lblCantCierres->setText(QStringLiteral("0"));
    cmbLegajo->SetText(QString());
    cmdRendirCierre->setEnabled(false);
}

// Repeats most of LimpiarResultados on purpose of keeping the employee text: Consultar reads it
// next, and emptying it here would make a search by employee end with the message that a file is
// required.
void frmPEVMRendicionVentas::cmdBuscar_Click()
{
    grCierreCajas->SetMaxRows(0);
    lblTotalImporte->setText(Importe().Mostrado());
    lblCantCierres->setText(QStringLiteral("0"));
    cmdRendirCierre->setEnabled(false);
    Consultar();
}

// Works out the kind of search and its values, runs it and formats the grid. The kind is "S" for
// the service received, "F" for a range of service dates and "P" for an employee. Values that
// don't belong to the chosen kind are sent empty. A failed check returns before the query, with
// the grid already emptied by cmdBuscar_Click.
void frmPEVMRendicionVentas::Consultar()
{
    namespace I = frmPEVMRendicionVentasInterno;
    QString tipo, codigoPersonal, legajo, desde, hasta, fechaServicio;
    const QString formato = QStringLiteral("MM/dd/yyyy HH:mm");
    if (optBusquedaServicio->isChecked()) {
        if (!ServicioEmpresa.isEmpty()) {
            tipo = QStringLiteral("S");
            // If the departure can't be read from the text, the date is sent empty and the search
            // still runs.
            if (const auto salida = FuncionesVarias::LeerFechaHoraSalida(ServicioFecha))
                fechaServicio = salida->toString(formato);
        } else {
            if (fpFechaServicioDesde->Vacio() || fpFechaServicioHasta->Vacio()) {
                Plataforma::MostrarMensaje(QStringLiteral("Debe Ingresar las Fechas del Servicio a Consultar"), vb::vbInformation);
                return;
            }
            // Equal dates are accepted, which allows a search for one day.
            if (fpFechaServicioDesde->Fecha() > fpFechaServicioHasta->Fecha()) {
                Plataforma::MostrarMensaje(QStringLiteral("La Fecha Desde debe ser menor que la Fecha Hasta."), vb::vbInformation);
                return;
            }
            // The range covers whole days: 5 March 2024 on both sides gives "03/05/2024 00:00" and
            // "03/05/2024 23:59".
            desde = QDateTime(fpFechaServicioDesde->Fecha(), QTime(0, 0)).toString(formato);
            hasta = QDateTime(fpFechaServicioHasta->Fecha(), QTime(23, 59)).toString(formato);
            tipo = QStringLiteral("F");
        }
    }
    if (optBusquedaLegajo->isChecked()) {
        const QString texto = cmbLegajo->currentText().trimmed();
        if (texto.isEmpty()) {
            Plataforma::MostrarMensaje(QStringLiteral("Debe indicar un Legajo."), vb::vbInformation);
            return;
        }
        // The combo text has a fixed layout: the file number within the first seven characters and
        // the personal code in the last three. "1234    NOMBRE 045" gives "1234" and "045", so the
        // list's format can't change without changing these two lines.
        codigoPersonal = texto.right(3);
        legajo = texto.left(7).trimmed();
        tipo = QStringLiteral("P");
    }
    ClsAplicacion* app = Aplicacion();
    // The procedure takes its values by position, so empty ones are sent too and the order must be
    // kept.
    const Llamada busqueda = Llamada(QStringLiteral("PEVM_Cierres_Caja_Buscar_Gri"))
                                 .Texto(tipo)
                                 .Texto(app->Usuario)
                                 .Texto(codigoPersonal)
                                 .Texto(legajo)
                                 .Texto(desde)
                                 .Texto(hasta)
                                 .Texto(ServicioEmpresa)
                                 .Texto(ServicioCodigo)
                                 .Texto(fechaServicio);
    app->CargarSQL(grCierreCajas, busqueda, false, true);
    // The positions are looked up after the first load, when the grid has its columns, and then
    // kept. Every name is inserted, found or not, so this block doesn't run again; later searches
    // must return the columns in the same order.
    if (!m_columnas.contains(QStringLiteral("PEVMCierreCajaId"))) {
        m_columnas.clear();
        for (const char* nombre : I::kColumnas) {
            QString n = QLatin1String(nombre);
            m_columnas.insert(QLatin1String(nombre), FuncionesVarias::GrillaBuscarColumna(grCierreCajas, n));
        }
    }
    // Runs even with no rows, so widths and hidden columns are right in an empty grid too.
    Formatear();
    if (grCierreCajas->MaxRows() > 0) {
        m_busqueda->SetearColumnaBusqueda();
    } else {
        Plataforma::MostrarMensaje(QStringLiteral("No se encontraron datos con los parámetros seleccionados."), vb::vbInformation);
        // Besides the results, this blanks the employee text, so the next search by employee
        // starts from an empty combo.
        LimpiarResultados();
    }
}

// Sets widths, cell types, colours and borders on the rows just loaded, then groups the rows of
// each user. Absent columns are skipped, and blocks of cells are touched only when there are rows.
void frmPEVMRendicionVentas::Formatear()
{
    namespace I = frmPEVMRendicionVentasInterno;
    vaSpread* g = grCierreCajas;
    const int filas = g->MaxRows();
    g->SetReDraw(false);
    // The limit is the length of kColumnas and kAnchos, so a column added to them needs it raised.
    for (int i = 0; i < 12; ++i) {
        const int c = Col(I::kColumnas[i]);
        if (c > 0)
            g->SetColWidth(c, I::kAnchos[i]);
    }
    g->SetColsFrozen(3);
    // Hidden from the user but still needed: cmdRendirCierre_Click reads these identifiers from
    // the marked rows.
    for (const char* oculta : {"CierreCajaId", "PersonalId", "PEVMCierreCajaId"})
        if (Col(oculta) > 0)
            g->SetColHidden(Col(oculta), true);
    const int sel = Col("Seleccionar"), usuario = Col("Usuario"), servicio = Col("Servicio");
    const int saldo = Col("Saldo"), ingresos = Col("Ingresos"), egresos = Col("Egresos");
    // The checkbox type is more than looks: Marcar refuses to toggle a cell of another type. The
    // cell's text holds the mark, "1" when checked.
    if (filas > 0 && sel > 0)
        g->Celdas(sel, 1, sel, filas).SetCellType(TipoCelda::Casilla).SetTypeCheckCenter(true).SetTypeCheckText(QString());
    // A default QColor is invalid and here means keeping the normal ink, so the balance stays as
    // it is while income turns blue and expenses red.
    for (const auto& [col, tinta] : {std::pair{saldo, QColor()}, std::pair{ingresos, QColor(0, 0, 255)},
                                     std::pair{egresos, QColor(255, 0, 0)}}) {
        if (col <= 0 || filas == 0)
            continue;
        auto celdas = g->Celdas(col, 1, col, filas);
        celdas.SetCellType(TipoCelda::Moneda).SetTypeFloatDecimalPlaces(2).SetTypeFloatMin(0).SetTypeFloatMax(99999999.99)
            .SetTypeHAlign(AlineacionH::Derecha);
        if (tinta.isValid())
            celdas.SetForeColor(tinta);
    }
    // Shades everything from the selection column to the service, and so counts on those columns
    // being in that order.
    if (filas > 0 && sel > 0 && servicio > 0) {
        g->Celdas(sel, 1, servicio, filas).SetBackColor(I::kGris)
            .SetCellBorder(LadoBorde::Derecho | LadoBorde::Inferior, Qt::black, EstiloBorde::Solido);
        if (saldo > 0)
            g->Celdas(saldo, 1, saldo, filas).SetBackColor(QColor(209, 253, 208))
                .SetCellBorder(LadoBorde::Izquierdo | LadoBorde::Derecho | LadoBorde::Inferior, Qt::black, EstiloBorde::Solido);
        if (ingresos > 0 && egresos > 0)
            g->Celdas(ingresos, 1, egresos, filas)
                .SetCellBorder(LadoBorde::Izquierdo | LadoBorde::Derecho | LadoBorde::Inferior, Qt::black, EstiloBorde::Solido);
    }
    g->SetReDraw(true);
    // The rows of one user read as one block that names the user once.
    if (usuario > 0 && sel > 0) {
        // Only consecutive rows are joined, so the search must return each user's rows together.
        // With users A, A, B, row 1 keeps its name, row 2 is blanked and the scan stops at row 3,
        // where the next block begins.
        for (int r = 1; r <= filas; ++r) {
            const QString primero = g->GetText(usuario, r).trimmed();
            if (primero.isEmpty())
                continue;
            int c = r + 1;
            for (; c <= filas && g->GetText(usuario, c).trimmed() == primero; ++c) {
                g->SetText(usuario, c, QString());
                // The grey line matches the background and hides the division between two rows of
                // the same user.
                g->Celdas(sel, c, usuario, c).SetCellBorder(LadoBorde::Superior, I::kGris, EstiloBorde::Solido);
            }
            if (c <= filas)
                g->Celdas(sel, c, usuario, c).SetCellBorder(LadoBorde::Inferior, Qt::black, EstiloBorde::Solido);
            // The loop's own increment then lands on the first row of the next user, without going
            // over the blanked ones again.
            r = c - 1;
        }
    }
}

// Toggles the mark of the active row, for mouse and keyboard alike, and updates the totals. It is
// silent unless the active cell is a checkbox in the selection column of a data row.
void frmPEVMRendicionVentas::Marcar()
{
    const int sel = Col("Seleccionar");
    const int fila = grCierreCajas->ActiveRow();
    if (sel <= 0 || grCierreCajas->ActiveCol() != sel || fila < 1 || fila > grCierreCajas->MaxRows()
        || grCierreCajas->Efectivo(sel, fila).tipo != TipoCelda::Casilla)
        return;
    // Anything other than "1" counts as unmarked, so an empty cell becomes "1" on the first
    // toggle.
    grCierreCajas->SetText(sel, fila, grCierreCajas->GetText(sel, fila).trimmed() == QLatin1String("1") ? QStringLiteral("0")
                                                                                                         : QStringLiteral("1"));
    CalcularTotales();
}

// Adds up from zero over the whole grid on each call, so the figures can't drift from the marks.
// With balances 100.00 marked, 40.00 unmarked and 50.50 marked, it shows 2 closings and 150.50.
void frmPEVMRendicionVentas::CalcularTotales()
{
    const int sel = Col("Seleccionar"), saldo = Col("Saldo");
    int cantidad = 0;
    Importe total;
    for (int r = 1; r <= grCierreCajas->MaxRows(); ++r)
        if (grCierreCajas->GetText(sel, r).trimmed() == QLatin1String("1")) {
            ++cantidad;
            total += Importe::LeerO(grCierreCajas->GetText(saldo, r));
        }
    lblCantCierres->setText(QString::number(cantidad));
    lblTotalImporte->setText(total.Mostrado());
    // The settle button follows the count, going off again when the last mark is removed.
    cmdRendirCierre->setEnabled(cantidad > 0);
}

// Confirms with the user, records the marked closings as settled and prints the voucher. Until the
// batch succeeds nothing in the grid changes, so after a refusal or a failure the marks are still
// there for another try.
void frmPEVMRendicionVentas::cmdRendirCierre_Click()
{
    namespace I = frmPEVMRendicionVentasInterno;
    // The count is taken from the label that CalcularTotales and LimpiarResultados keep up to
    // date. A text that isn't a number reads as 0 and stops here.
    const int cantidad = lblCantCierres->text().trimmed().toInt();
    if (cantidad == 0) {
        Plataforma::MostrarMensaje(QStringLiteral("No hay ningún cierre seleccionado"));
        return;
    }
    QString pregunta = cantidad == 1 ? QStringLiteral("¿Está seguro que quiere rendir el cierre de caja seleccionado?")
                                     : QStringLiteral("¿Está seguro que quiere rendir los cierres de caja seleccionados?");
    const int sel = Col("Seleccionar"), personal = Col("PersonalId");
    // Zero stands for no employee seen yet. The first marked row sets the reference and a
    // different one changes the question: 7, 7, 9 warns about several users at the third row, and
    // the scan ends there.
    qint64 referencia = 0;
    for (int r = 1; r <= grCierreCajas->MaxRows(); ++r) {
        if (grCierreCajas->GetText(sel, r).trimmed() != QLatin1String("1"))
            continue;
        // Compared by identifier and not by name, because Formatear blanks the repeated names of a
        // block.
        const qint64 id = grCierreCajas->GetText(personal, r).trimmed().toLongLong();
        if (referencia == 0) {
            referencia = id;
        } else if (id != referencia) {
            pregunta = QStringLiteral("Ha seleccionado cierres de caja de distintos usuarios para rendir\n\n"
                                      "¿Está seguro que desea continuar con la rendición?");
            break;
        }
    }
    if (Plataforma::MsgBox(pregunta, vb::vbYesNo | vb::vbQuestion, QStringLiteral("Atención"), this) != vb::vbYes)
        return;
    ClsAplicacion* app = Aplicacion();
    const QString clave = I::ClaveSesion(*app);
    // The order inside the batch is essential: first the rows left under this key are deleted,
    // then one is inserted for each marked closing, and last comes the settlement.
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("PEVM_Cierres_Caja_TmpDel")).Texto(clave);
    for (int r = 1; r <= grCierreCajas->MaxRows(); ++r)
        if (grCierreCajas->GetText(sel, r).trimmed() == QLatin1String("1"))
            lote << Llamada(QStringLiteral("PEVM_Cierres_Caja_TmpIns"))
                        .Texto(grCierreCajas->GetText(Col("CierreCajaId"), r))
                        .Texto(grCierreCajas->GetText(Col("PEVMCierreCajaId"), r))
                        .Texto(clave);
    // This call carries the key but no closing identifiers, so what it settles depends on the rows
    // inserted before it.
    lote << Llamada(QStringLiteral("PEVM_Cierres_Caja_Rendir")).Texto(app->Empresa).Texto(app->Agencia).Texto(app->Usuario).Texto(clave);
    const RespuestaGrabacion respuesta = RespuestaGrabacion::Grabar(*app, lote);
    // When the answer isn't favourable, nothing is printed or cleared.
    if (!respuesta.Informar())
        return;
    // Kept in the member because ImprimirComprobante takes it from there; it must be set before
    // that call.
    m_conexion = respuesta.Valor(QStringLiteral("Conexion")).trimmed();
    ImprimirComprobante();
    // Runs even if the user cancelled the printing, since the settlement is already recorded and
    // those rows shouldn't be offered again.
    LimpiarResultados();
}

// Prints the voucher of the settlement held in m_conexion. The number of copies is asked for while
// m_copias is 0 and reused afterwards, so later settlements in the same window print without
// asking.
void frmPEVMRendicionVentas::ImprimirComprobante()
{
    if (m_copias == 0) {
        Ventana* selector = RegistroVentanas::Instancia("frmSeleccionarImpresora");
        Plataforma::MostrarModal(selector);
        // Both answers are read before the selector is unloaded in the lines below.
        m_copias = selector->Leer("NroCopias").toInt();
        const bool cancelo = selector->Leer("Cancelacion").toBool();
        selector->Descargar();
        // Cancelling skips only the paper; it doesn't undo the settlement.
        if (cancelo)
            return;
    }
    ComprobantePEVM::Imprimir(*Aplicacion(), m_conexion, m_copias, windowTitle(), this);
}

ZOLM_VENTANA(frmPEVMRendicionVentas)

#include "moc_frmPEVMRendicionVentas.cpp"
