/*
 * Lists a company's promotions for a date range and draws each one as a coloured bar over one grid
 * column per day. Buscar validates the filters, loads the rows and has DibujarGrafico append the
 * day columns; m_primerDia, m_desde and m_hasta tie a column to its date. Editing a filter calls
 * Vaciar, which drops the rows and clears m_buscada. When opened for a service, the panel
 * sspServicio is shown and its visibility is the mode flag. Buscar hides that panel, so a service
 * search must be followed by MostrarServicio.
 */
#include "frmServiciosPromocionesGrilla.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "frmServiciosPromociones2.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/TeclasVb.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "pricing/ComunPrecios.h"
#include "ui/ComboBusqueda.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosPromocionesGrillaInterno {

const QString kFormato = QStringLiteral("dd/MM/yyyy");
const QColor kFondo(220, 220, 220);
// More than a decoration: TipEn recognises a bar by comparing a cell's background with this
// colour, so no other day cell may be painted with it.
const QColor kBarra(255, 0, 0);
const QColor kBordes(200, 200, 200);
const QColor kNegro(0, 0, 0);

// Keeps the first ten characters, so "05/03/2024 18:30" gives 5 March 2024. Empty or malformed
// text gives an invalid QDate, which the caller has to test.
QDate Fecha(const QString& texto) { return QDate::fromString(texto.trimmed().left(10), kFormato); }

} // namespace frmServiciosPromocionesGrillaInterno
} // namespace

frmServiciosPromocionesGrilla::frmServiciosPromocionesGrilla(QWidget* padre)
    : Ventana(padre, QStringLiteral("Grilla de Promociones"))
{
    cmbEmpresa = Control<CuadroCombo>("cmbEmpresa");
    cmbEmpresa->setToolTip(QStringLiteral("CTRL-S para la selección de empresas"));
    cmdSeleccionarEmpresa = Control<QPushButton>("cmdSeleccionarEmpresa");
    cmbOrigen = Control<CuadroCombo>("cmbOrigen");
    cmdSeleccionarOrigen = Control<QPushButton>("cmdSeleccionarOrigen");
    cmbDestino = Control<CuadroCombo>("cmbDestino");
    cmdSeleccionarDestino = Control<QPushButton>("cmdSeleccionarDestino");
    for (CuadroCombo* c : {cmbEmpresa, cmbOrigen, cmbDestino}) {
        c->setEditable(true);
        c->setMinimumWidth(220);
    }
    for (CuadroCombo* c : {cmbOrigen, cmbDestino})
        c->setToolTip(QStringLiteral("CTRL-S para la selección de paradas"));
    // Pairs each combo with its search button, title and help. Only the company validates on
    // Enter; the two stops do nothing on it. All three share the rule that leaving the field with
    // an invalid entry empties it.
    const struct {
        CuadroCombo* combo;
        QPushButton* boton;
        QString titulo, ayuda;
        ComboBusqueda::ConEnter enter;
    } uniones[] = {
        {cmbEmpresa, cmdSeleccionarEmpresa, QStringLiteral("Empresa"), QStringLiteral("Selección de empresas (CTRL-S sobre el combo)"),
         ComboBusqueda::ConEnter::Valida},
        {cmbOrigen, cmdSeleccionarOrigen, QStringLiteral("Desde"), QStringLiteral("Selección de paradas (CTRL-S sobre el combo)"),
         ComboBusqueda::ConEnter::Nada},
        {cmbDestino, cmdSeleccionarDestino, QStringLiteral("Hasta"), QStringLiteral("Selección de paradas (CTRL-S sobre el combo)"),
         ComboBusqueda::ConEnter::Nada},
    };
    for (const auto& u : uniones)
        ComboBusqueda::Unir(u.combo, u.boton,
                            {.Titulo = u.titulo, .AyudaBoton = u.ayuda, .Enter = u.enter, .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    txtNombre = Control<QLineEdit>("txtNombre");
    fpFechaDesde = Control<fpDateTime>("fpFechaDesde");
    fpFechaHasta = Control<fpDateTime>("fpFechaHasta");
    FuncionesVarias::ConfigurarFecha(fpFechaDesde);
    FuncionesVarias::ConfigurarFecha(fpFechaHasta);
    cmdIgual = Control<QToolButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    cmdAlta = Control<QPushButton>("cmdAlta", QStringLiteral("&Agregar"));
    cmdModificar = Control<QPushButton>("cmdModificar", QStringLiteral("&Modificar"));
    cmdConsultar = Control<QPushButton>("cmdConsultar", QStringLiteral("&Consultar"));
    cmdDesafectar = Control<QPushButton>("cmdDesafectar", QStringLiteral("Desafectar"));
    cmdInforme = Control<QPushButton>("cmdInforme", QStringLiteral("Informe"));
    cmdSalir = Control<QPushButton>("cmdSalir", QStringLiteral("&Volver"));
    sspServicio = Control<QFrame>("sspServicio");
    sspServicio->setFrameShape(QFrame::StyledPanel);
    lblServicio = Control<QLabel>("lblServicio");
    lblFecha = Control<QLabel>("lblFecha");
    lblOrigen = Control<QLabel>("lblOrigen");
    lblDestino = Control<QLabel>("lblDestino");
    panBusqueda = Control<QFrame>("panBusqueda");
    panBusqueda->setFrameShape(QFrame::StyledPanel);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    grdPromociones = Control<vaSpread>("grdPromociones");
    grdPromociones->SetMaxRows(0);
    // Qt reports mouse moves without a pressed button only when tracking is on, and the bars' tips
    // depend on those moves.
    grdPromociones->setMouseTracking(true);
    grdPromociones->viewport()->setMouseTracking(true);

    namespace F = Formulario;
    F::Poner(sspServicio, F::Fila({"Servicio:", lblServicio, "Fecha:", lblFecha, "Origen:", lblOrigen, "Destino:", lblDestino,
                                   F::Estirar()})
                              .Margenes(4));
    F::Poner(panBusqueda, F::Fila({"Búsqueda:", F::Control(lblBusqueda).Estira(1)}).Margenes(4));
    F::Poner(this, F::Columna({
                       F::Fila({"&Empresa", cmbEmpresa, cmdSeleccionarEmpresa, "Nombre", F::Control(txtNombre).Estira(1)}),
                       F::Fila({"De:", cmbOrigen, cmdSeleccionarOrigen, "a:", cmbDestino, cmdSeleccionarDestino, "&Desde",
                                fpFechaDesde, cmdIgual, "&Hasta", fpFechaHasta, F::Estirar(), cmdBuscar}),
                       sspServicio,
                       F::Control(grdPromociones).Estira(1),
                       panBusqueda,
                       F::Botones({cmdDesafectar, cmdInforme}, {cmdAlta, cmdModificar, cmdConsultar, cmdSalir}),
                   }));
    // Hidden from the start because ModoServicio takes this panel's visibility as the answer;
    // MostrarServicio is what shows it.
    sspServicio->hide();
    cmdDesafectar->hide();
    resize(1100, 620);

    // The button searches with false, which leaves service mode, as Buscar hides the service panel
    // and its button.
    connect(cmdBuscar, &QPushButton::clicked, this, [this] { Buscar(false); });
    connect(cmdAlta, &QPushButton::clicked, this, &frmServiciosPromocionesGrilla::cmdAlta_Click);
    connect(cmdModificar, &QPushButton::clicked, this, &frmServiciosPromocionesGrilla::cmdModificar_Click);
    connect(cmdConsultar, &QPushButton::clicked, this, &frmServiciosPromocionesGrilla::cmdConsultar_Click);
    connect(cmdDesafectar, &QPushButton::clicked, this, &frmServiciosPromocionesGrilla::cmdDesafectar_Click);
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdIgual, &QToolButton::clicked, this, [this] { fpFechaHasta->SetFecha(fpFechaDesde->Fecha()); });
    // Editing a filter empties the list until the next search; a choice from a
    // list does not, nor a date typed halfway or one that does not exist.
    for (CuadroCombo* c : {cmbEmpresa, cmbOrigen, cmbDestino})
        if (c->lineEdit())
            connect(c->lineEdit(), &QLineEdit::textEdited, this, &frmServiciosPromocionesGrilla::Vaciar);
    connect(txtNombre, &QLineEdit::textEdited, this, &frmServiciosPromocionesGrilla::Vaciar);
    connect(fpFechaDesde, &fpDateTime::ValorCambiado, this, &frmServiciosPromocionesGrilla::Vaciar);
    connect(fpFechaHasta, &fpDateTime::ValorCambiado, this, &frmServiciosPromocionesGrilla::Vaciar);

    vaSpread* g = grdPromociones;
    connect(g, &vaSpread::Click, this, [this](int col, int fila) {
        if (fila == 0 && col > 0) {
            m_busqueda.SetColumnaBusqueda(col);
            m_busqueda.SetearColumnaBusqueda();
        }
    });
    connect(g, &vaSpread::DblClick, this, [this](int col, int fila) {
        if (fila == 0 && col > 0)
            m_busqueda.OrdenarFilasGrilla(col);
    });
    connect(g, &vaSpread::KeyPress, this, [this](int* codigo) {
        // These two codes skip the search and keep their value. Escape is passed to the search but
        // also keeps its value; the rest are zeroed after use.
        if (*codigo == 16 || *codigo == Plataforma::Tecla::Enter)
            return;
        m_busqueda.ProcesarBusqueda(*codigo);
        if (*codigo != Plataforma::Tecla::Escape)
            *codigo = 0;
    });
    connect(g, &vaSpread::MouseMove, this, [this](int, int, int x, int y) {
        // If the point is over no cell and the values stay at -1, TipEn returns an empty text,
        // which removes the previous tip.
        int col = -1, fila = -1;
        grdPromociones->GetCellFromScreenCoord(&col, &fila, QPoint(x, y));
        grdPromociones->setToolTip(TipEn(col, fila));
    });
    NoSonCambios({this});
}

// Shares a width of 72 among the days, less 0.1 each, but never below kAnchoDiaMinimo. For 10 days
// that is 7.2 - 0.1 = 7.1; the default range of 91 days works out at about 0.69 before the minimum
// is applied. A count below 1 returns the whole width, which also avoids dividing by zero.
double frmServiciosPromocionesGrilla::AnchoDia(qint64 dias)
{
    if (dias < 1)
        return 72.0;
    return std::max(kAnchoDiaMinimo, 72.0 / double(dias) - 0.1);
}

// The order counts: the combos are filled first, then the company and the dates are set, and only
// then does the search run, because Buscar rejects an empty company or a missing date. Empresa and
// the Servicio fields must be set before the window loads.
bool frmServiciosPromocionesGrilla::Form_Load()
{
    ClsAplicacion* app = Aplicacion();
    app->CargarControlesMR(this,
                           Llamada(QStringLiteral("frmServiciosPromocionesGrilla_Design")).Texto(NEEDED1::EmpresaSesion).Texto(app->Legajo),
                           false);
    app->HayMasResultados(true);
    cmbDestino->clear();
    // The destination offers the same stops as the origin, copied from its list instead of being
    // queried again.
    for (int i = 0; i < cmbOrigen->count(); ++i)
        cmbDestino->addItem(cmbOrigen->itemText(i));
    // Both stops start with no choice and no text, so the first search is not narrowed to a stop
    // the user did not pick.
    for (CuadroCombo* c : {cmbOrigen, cmbDestino}) {
        c->setCurrentIndex(-1);
        c->clearEditText();
    }
    cmbEmpresa->setEditText(Empresa);
    FuncionesVarias::ComboValidarCodigo(cmbEmpresa);
    const QDate hoy = RelojSistema::Hoy();
    fpFechaDesde->SetFecha(hoy);
    fpFechaHasta->SetFecha(hoy.addDays(90));
    m_busqueda.SetGrilla(grdPromociones);
    m_busqueda.SetLabelBusqueda(lblBusqueda);
    // A service code selects the service mode. MostrarServicio comes second since Buscar hides the
    // panel and the button depends on the rows found.
    if (!ServicioCodigo.trimmed().isEmpty()) {
        Buscar(true);
        MostrarServicio();
    } else {
        Buscar(false);
    }
    m_busqueda.SetColumnaBusqueda(2);
    return true;
}

void frmServiciosPromocionesGrilla::MostrarServicio()
{
    lblServicio->setText(ServicioCodigo);
    // Swaps month and day for display: the text holds the month in its first two characters and
    // the day after the slash. "03/25/2024 18:30" becomes "25/03/2024 18:30"; the last piece takes
    // up to ten characters, so a time after the year is kept.
    lblFecha->setText(ServicioFecha.mid(3, 2) + QLatin1Char('/') + ServicioFecha.mid(0, 2) + QLatin1Char('/') + ServicioFecha.mid(6, 10));
    lblOrigen->setText(ServicioOrigen);
    lblDestino->setText(ServicioDestino);
    sspServicio->show();
    // Without a promotion in the list there is nothing to detach.
    cmdDesafectar->setVisible(grdPromociones->MaxRows() > 0);
}

// isVisibleTo answers whether the panel would be visible if this window were, so the mode reads
// correctly even before the window is on screen, when isVisible would be false.
bool frmServiciosPromocionesGrilla::ModoServicio() const { return sspServicio->isVisibleTo(const_cast<frmServiciosPromocionesGrilla*>(this)); }

// The chosen item's code, or the trimmed text typed when the combo yields no code.
QString frmServiciosPromocionesGrilla::CodigoEmpresa() const { return FuncionesVarias::ComboObtenerCodigo(cmbEmpresa).isEmpty() ? cmbEmpresa->currentText().trimmed() : FuncionesVarias::ComboObtenerCodigo(cmbEmpresa); }

// The combo is editable, so an index alone does not prove a choice: the text may have been changed
// after picking. Both have to agree. This is stricter than Buscar, which accepts any text that is
// not blank.
bool frmServiciosPromocionesGrilla::EmpresaElegida() const
{
    return cmbEmpresa->currentIndex() >= 0 && cmbEmpresa->currentText() == cmbEmpresa->itemText(cmbEmpresa->currentIndex());
}

// Clearing m_buscada also tells AbrirEditor not to repeat a search whose filters the user has
// since been changing.
void frmServiciosPromocionesGrilla::Vaciar()
{
    grdPromociones->SetMaxRows(0);
    m_buscada = false;
}

// Leaves service mode before checking anything, so even a rejected search ends with the panel
// hidden. Each failed check shows its message, moves the focus to the field and keeps the rows
// already listed.
void frmServiciosPromocionesGrilla::Buscar(bool porServicio)
{
    sspServicio->hide();
    cmdDesafectar->hide();
    const QDate desde = fpFechaDesde->Fecha(), hasta = fpFechaHasta->Fecha();
    if (cmbEmpresa->currentText().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una empresa"));
        cmbEmpresa->setFocus();
        return;
    }
    if (fpFechaDesde->text().trimmed().isEmpty() || !desde.isValid()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una fecha de inicio"));
        fpFechaDesde->setFocus();
        return;
    }
    if (fpFechaHasta->text().trimmed().isEmpty() || !hasta.isValid()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una fecha final"));
        fpFechaHasta->setFocus();
        return;
    }
    // Equal dates are refused too, so the chart covers at least two days.
    if (desde >= hasta) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La fecha final debe ser mayor que la fecha de inicio"));
        fpFechaHasta->setFocus();
        return;
    }
    CursorEspera espera;
    vaSpread* g = grdPromociones;
    g->SetColsFrozen(0);
    // The old day columns no longer hold once new rows are loaded. Zero makes TipEn return
    // nothing, and it stays so when the search finds no rows.
    m_primerDia = 0;
    // Dates travel as month/day/year, and the end carries 23:59 so that the last day counts up to
    // its final minute. The flag before the service data is "1" only for a search by service; the
    // service fields are sent in both cases.
    Aplicacion()->CargarSQL2(g,
                             Llamada(QStringLiteral("Servicios_Promos_Plant_Grilla"))
                                 .Texto(CodigoEmpresa())
                                 .Texto(txtNombre->text())
                                 .Texto(FuncionesVarias::ComboObtenerCodigo(cmbOrigen))
                                 .Texto(FuncionesVarias::ComboObtenerCodigo(cmbDestino))
                                 .Texto(desde.toString(QStringLiteral("MM/dd/yyyy")))
                                 .Texto(hasta.toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" 23:59"))
                                 .Texto(porServicio ? QStringLiteral("1") : QStringLiteral("0"))
                                 .Texto(ServicioEmpresa)
                                 .Texto(ServicioCodigo)
                                 .Texto(ServicioFecha),
                             false, true, false);
    m_buscada = true;
    // The chart is drawn from these copies, so they are set before DibujarGrafico is called.
    m_desde = desde;
    m_hasta = hasta;
    if (g->MaxRows() > 0)
        DibujarGrafico();
    // Covers the empty result too, where DibujarGrafico, which turns the drawing back on itself,
    // is not called.
    g->SetReDraw(true);
}

// Appends a "<" margin, one column per day and a ">" margin to the right of the loaded columns.
// With 10 loaded columns and a range from 1 to 5 March there are 5 days: the left margin is column
// 11, the days are 12 to 16, the right margin is 17. Needs at least one row and a fresh load,
// since the columns are added after whatever MaxCols reports.
void frmServiciosPromocionesGrilla::DibujarGrafico()
{
    namespace I = frmServiciosPromocionesGrillaInterno;
    vaSpread* g = grdPromociones;
    g->SetReDraw(false);
    const int dias = int(m_desde.daysTo(m_hasta)) + 1;
    const int filas = g->MaxRows();
    // Has to be read before the grid is widened on the next line, as every later position is
    // counted from it.
    const int separador = g->MaxCols() + 1;
    g->SetMaxCols(separador + dias + 1);
    const int fin = g->MaxCols();
    m_primerDia = separador + 1;
    const int ultimoDia = fin - 1;
    g->SetColWidth(separador, 2);
    // The first three columns stay in place while the user scrolls through the days.
    g->SetColsFrozen(3);
    if (const int nombre = ComunPrecios::Columna(g, "Nombre"); nombre > 0)
        g->SetColWidth(nombre, std::max(18.0, g->ColWidth(nombre)));
    g->SetColWidth(fin, 2);
    const double ancho = AnchoDia(dias);
    // A date does not fit a day's width, and a header is never cut: the date
    // of a day column is its tip.
    for (int c = m_primerDia; c <= ultimoDia; ++c) {
        g->SetColWidth(c, ancho);
        g->SetText(c, 0, QStringLiteral(" "));
    }
    g->SetText(separador, 0, QStringLiteral("-"));
    g->SetText(fin, 0, QStringLiteral("-"));
    g->Celdas(separador, 1, fin, filas).SetLock(true).SetBackColor(I::kFondo);
    // The columns are found by name. If one is missing, its dates read as empty text, every row is
    // skipped below and the chart stays without bars.
    const int colDesde = ComunPrecios::Columna(g, "FechaDesde"), colHasta = ComunPrecios::Columna(g, "FechaHasta");
    const QDate hoy = RelojSistema::Hoy();
    const bool hoyEnRango = hoy >= m_desde && hoy <= m_hasta;
    for (int f = 1; f <= filas; ++f) {
        const QDate s = I::Fecha(colDesde > 0 ? g->GetText(colDesde, f) : QString());
        const QDate e = I::Fecha(colHasta > 0 ? g->GetText(colHasta, f) : QString());
        if (!s.isValid() || !e.isValid())
            continue;
        int primera, ultima;
        // A promotion that began before the range gets "<" in the margin and a bar from the first
        // day. In the example, one from 27 February to 3 March covers columns 12 to 14.
        if (s < m_desde) {
            g->SetText(separador, f, QStringLiteral("<"));
            primera = m_primerDia;
        } else {
            // Days since the start of the range are the offset: with the range starting on 1
            // March, 3 March is 12 + 2 = column 14.
            primera = m_primerDia + int(m_desde.daysTo(s));
        }
        // Likewise at the other end: ">" in the right margin and the bar cut at the last day.
        if (e > m_hasta) {
            g->SetText(fin, f, QStringLiteral(">"));
            ultima = ultimoDia;
        } else if (e < m_desde) {
            ultima = primera;
        } else {
            ultima = m_primerDia + int(m_desde.daysTo(e));
        }
        // A promotion that starts after the range has its first column beyond ultimoDia, so it
        // gets no bar, only the ">" already written. One whose end precedes its start paints
        // nothing either.
        if (primera <= ultimoDia && ultima >= primera) {
            g->Celdas(primera, f, ultima, f)
                .SetBackColor(I::kBarra)
                .SetCellBorder(LadoBorde::Derecho | LadoBorde::Superior | LadoBorde::Inferior, I::kBarra, EstiloBorde::Solido);
            // The bar's inner borders were just drawn in its own colour so that the days merge
            // into one block; the black outline goes after them, or they would paint over its
            // edges.
            g->Celdas(primera, f, ultima, f).SetCellBorder(LadoBorde::Contorno, I::kNegro, EstiloBorde::Solido);
        }
    }
    // Outside the range, today's column number would fall on a margin or on the promotion's data,
    // so the marking is skipped.
    if (hoyEnRango) {
        const int c = m_primerDia + int(m_desde.daysTo(hoy));
        for (int f = 1; f <= filas; ++f) {
            // Reads the colour each cell ended up with, so this must run after the bars are
            // painted.
            const QColor actual = g->Efectivo(c, f).fondo.isValid() ? g->Efectivo(c, f).fondo : I::kFondo;
            // The bitwise AND darkens each channel and keeps the hue: the grey 220 becomes 148,
            // and the red bar (255, 0, 0) becomes (180, 0, 0), so today's column still shows which
            // rows have a bar.
            const QColor oscuro(actual.red() & 180, actual.green() & 180, actual.blue() & 180);
            g->Celda(c, f)
                .SetBackColor(oscuro)
                .SetCellBorder(LadoBorde::Izquierdo | LadoBorde::Derecho, I::kNegro, EstiloBorde::Solido)
                .SetCellBorder(LadoBorde::Superior | LadoBorde::Inferior, oscuro, EstiloBorde::Solido);
        }
    }
    // The margins received the grey of the days with the block above, so their own lighter shade
    // is set at the end.
    for (int c : {separador, fin})
        g->Celdas(c, 1, c, filas).SetFontBold(true).SetTypeHAlign(AlineacionH::Centro).SetBackColor(I::kBordes);
    g->Celdas(separador, 1, fin, filas).SetCellBorder(LadoBorde::Contorno, I::kNegro, EstiloBorde::Solido);
    g->SetReDraw(true);
}

// Gives the date for a day heading and the promotion's period for a bar cell, and an empty text
// anywhere else. Columns before the first day and the right margin are excluded. With the first
// day in column 12 and the range starting on 1 March, heading 14 gives 03/03.
QString frmServiciosPromocionesGrilla::TipEn(int col, int fila) const
{
    namespace I = frmServiciosPromocionesGrillaInterno;
    const vaSpread* g = grdPromociones;
    if (g->MaxRows() == 0 || m_primerDia == 0 || col < m_primerDia || col >= g->MaxCols())
        return QString();
    if (fila == 0)
        return fpFechaDesde->Fecha().isValid() ? fpFechaDesde->Fecha().addDays(col - m_primerDia).toString(I::kFormato) : QString();
    if (fila < 1 || fila > g->MaxRows())
        return QString();
    // The bars are not stored anywhere but in the cells, so the background is what says whether
    // there is one here.
    const QColor fondo = g->Efectivo(col, fila).fondo;
    if (fondo != I::kBarra)
        return QString();
    const int desde = ComunPrecios::Columna(g, "FechaDesde"), hasta = ComunPrecios::Columna(g, "FechaHasta");
    return g->GetText(desde, fila) + QStringLiteral(" - ") + g->GetText(hasta, fila);
}

// Opens the editor for a new promotion (0), a change (1) or a look (2), then relists except after
// a look. A new one uses number "0"; the others need a valid active row.
void frmServiciosPromocionesGrilla::AbrirEditor(int tipoOperacion)
{
    // Taken now because the reload calls Buscar, which hides the panel this answer comes from.
    const bool servicio = ModoServicio();
    QString numero = QStringLiteral("0");
    if (tipoOperacion != 0) {
        const int fila = grdPromociones->ActiveRow();
        const int col = ComunPrecios::Columna(grdPromociones, "Numero");
        if (grdPromociones->MaxRows() == 0 || fila < 1 || fila > grdPromociones->MaxRows() || col == 0) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una promoción"));
            return;
        }
        numero = grdPromociones->GetText(col, fila).trimmed();
    }
    QString grabada = numero;
    {
        frmServiciosPromociones2 editor(this);
        editor.Empresa = CodigoEmpresa();
        editor.TipoOperacion = tipoOperacion;
        editor.Numero = numero;
        Plataforma::MostrarModal(&editor);
        // The editor lives only in this block, so its number is copied out before it is destroyed
        // and the list is reloaded.
        grabada = editor.Numero.trimmed();
    }
    if (tipoOperacion == 2)
        return;
    // The list shows what was just saved, the template chosen kept; a new
    // one saved is the one chosen when the search lists it.
    vaSpread* g = grdPromociones;
    const QStringList clave{QStringLiteral("Numero")};
    // The reload repeats the same kind of search. In service mode the panel has to be shown again
    // afterwards; otherwise nothing is relisted if the filters were edited since the last search.
    if (servicio) {
        FuncionesVarias::GrillaRecargar(g, clave, [this] { Buscar(true); });
        MostrarServicio();
    } else if (m_buscada) {
        FuncionesVarias::GrillaRecargar(g, clave, [this] { Buscar(false); });
    }
    // A number other than the initial "0" means the editor returned a new promotion. It may not
    // match the current filters, hence the check on the row. The column falls back to 1 when
    // Nombre is not found.
    if (tipoOperacion == 0 && grabada != numero)
        if (const int fila = g->FilaDeClave({grabada}); fila > 0)
            g->SetActiveCell(std::max(1, ComunPrecios::Columna(g, "Nombre")), fila);
}

// Asks for a company picked from the list, not just typed, because the editor receives its code.
void frmServiciosPromocionesGrilla::cmdAlta_Click()
{
    if (!EmpresaElegida()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar un empresa para dar de alta una promoción"));
        cmbEmpresa->setFocus();
        return;
    }
    AbrirEditor(0);
}

void frmServiciosPromocionesGrilla::cmdModificar_Click()
{
    if (!EmpresaElegida()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una empresa"));
        cmbEmpresa->setFocus();
        return;
    }
    AbrirEditor(1);
}

void frmServiciosPromocionesGrilla::cmdConsultar_Click()
{
    if (!EmpresaElegida()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una empresa"));
        cmbEmpresa->setFocus();
        return;
    }
    AbrirEditor(2);
}

// Detaches the active row's promotion from the service the window was opened for. Nothing is sent
// without a valid row and a yes to the question.
void frmServiciosPromocionesGrilla::cmdDesafectar_Click()
{
    vaSpread* g = grdPromociones;
    const int fila = g->ActiveRow();
    const int col = ComunPrecios::Columna(g, "Numero");
    if (g->MaxRows() == 0 || fila < 1 || fila > g->MaxRows() || col == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una promoción"));
        return;
    }
    if (Plataforma::MsgBox(QStringLiteral("¿ Está seguro que desea desafectar la promoción seleccionada del servicio ?"),
                           vb::vbQuestion | vb::vbYesNo, QStringLiteral("Atención"), this) != vb::vbYes)
        return;
    const RespuestaGrabacion r = RespuestaGrabacion::Grabar(*Aplicacion(), Llamada(QStringLiteral("Servicios_Promos_Desafectar"))
                                                                              .Texto(CodigoEmpresa())
                                                                              .Texto(g->GetText(col, fila).trimmed())
                                                                              .Texto(ServicioCodigo)
                                                                              .Texto(ServicioFecha),
                                                           FormaRespuesta{.Codigo = 1, .Mensaje = ColumnaRespuesta::Ninguna()});
    // The reply is read for its code alone, without a message column, so the text for a refusal is
    // a fixed one here.
    if (!r.Aceptada()) {
        // A failed call was reported by the driver already.
        if (!r.FalloMostrado())
            FuncionesVarias::MostrarMensaje(QStringLiteral("No se pudo desafectar la promoción"));
        return;
    }
    Plataforma::MsgBox(QStringLiteral("La promoción se desafectó del servicio"), vb::vbInformation, QString(), this);
    // Searching again by service drops the detached promotion if it no longer matches.
    // MostrarServicio then restores the panel and leaves the button hidden if no rows remain.
    FuncionesVarias::GrillaRecargar(g, {QStringLiteral("Numero")}, [this] { Buscar(true); });
    MostrarServicio();
}

ZOLM_VENTANA(frmServiciosPromocionesGrilla)

#include "moc_frmServiciosPromocionesGrilla.cpp"
