/*
 * Loads a company's services and agencies into two grids, lets the user change restrictions there,
 * and saves the changed rows in one batch. The grids themselves hold the working state: an edit
 * writes the new value into its cell and sets the row's "Cambio" cell to "1" or "0" by comparing
 * it with the original value kept in another column. The row colours, the check for pending
 * changes and the save read that mark. A third grid shows the fare matrix of one service and is
 * queried again when the active service changes or a new percentage is applied. Empresa must be
 * set before Form_Load, since the load and later calls pass it on.
 */
#include "frmServiciosRestriccion.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/Mensajes.h"
#include "platform/TeclasVb.h"
#include "platform/fpDoubleSingle.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

namespace {
namespace frmServiciosRestriccionInterno {
const QColor kGris(224, 224, 224);
const QColor kVerdeClaro(192, 255, 192);

void Error(const QString& texto) { Plataforma::MostrarMensaje(texto, vb::vbCritical); }

// The first row (from 1) whose cell in that column, trimmed and in any case, is the name; -1 when none.
int GrillaGetFila(const vaSpread* g, QString& nombre, int col)
{
    // Overwrites the caller's string with its trimmed, upper-case form, so a caller that still
    // needs the text as it was must copy it first.
    nombre = nombre.trimmed().toUpper();
    for (int f = 1; f <= g->MaxRows(); ++f)
        if (g->GetText(col, f).trimmed().toUpper() == nombre)
            return f;
    return -1;
}
// The same lookup along one row. It compares text only, so with duplicate headings the leftmost
// wins, and the name passed in is normalised in place here too.
int GrillaGetColumna(const vaSpread* g, QString& nombre, int fila)
{
    nombre = nombre.trimmed().toUpper();
    for (int c = 1; c <= g->MaxCols(); ++c)
        if (g->GetText(c, fila).trimmed().toUpper() == nombre)
            return c;
    return -1;
}
} // namespace frmServiciosRestriccionInterno
} // namespace

// The window flags give a dialog with a title bar but no close button, which leaves the two
// buttons at the bottom as the visible ways out.
frmServiciosRestriccion::frmServiciosRestriccion(QWidget* padre)
    : Ventana(padre, QStringLiteral("Restricción de Tramos Cortos de Servicios"), QString(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    txtEmpresa = Control<QLineEdit>("txtEmpresa");
    txtModificacionUsuario = Control<QLineEdit>("txtModificacionUsuario");
    txtModificacionFecha = Control<QLineEdit>("txtModificacionFecha");
    grdPrincipal = Control<vaSpread>("grdPrincipal");
    grdAgencias = Control<vaSpread>("grdAgencias");
    grdTarifas = Control<vaSpread>("grdTarifas");
    fraTarifas = Control<QGroupBox>("fraTarifas", QStringLiteral("Cuadro Tarifario:"));
    fraAgencias = Control<QGroupBox>("fraAgencias", QStringLiteral("Agencias"));
    optTarifas = Control<QRadioButton>("optTarifas", QStringLiteral("Mostrar Cuadro tarifario"));
    optAgencias = Control<QRadioButton>("optAgencias", QStringLiteral("Mostrar Agencias"));
    fpIndice = Control<fpDoubleSingle>("fpIndice");
    lblBusquedaServicios = Control<QLabel>("lblBusquedaServicios");
    lblBusquedaAgencias = Control<QLabel>("lblBusquedaAgencias");
    cmdAplicar = Control<QPushButton>("cmdAplicar", QStringLiteral("A&plicar"));
    cmdCambiar = Control<QPushButton>("cmdCambiar", QStringLiteral("Ca&mbiar"));
    cmdCambiar->setToolTip(QStringLiteral("Aplica la marca de restricción a las Agencias seleccionadas"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    for (QLineEdit* t : {txtEmpresa, txtModificacionUsuario, txtModificacionFecha})
        t->setReadOnly(true);
    // The percentage is limited to 0–100 with two decimals, the same precision cmdAplicar_Click
    // uses when it writes the value as text. 0 is the neutral value: ResaltarTarifas marks nothing
    // for it.
    fpIndice->SetDecimales(2);
    fpIndice->SetRango(0, 100);
    fpIndice->SetValor(0);
    fpIndice->setMinimumWidth(fpIndice->fontMetrics().horizontalAdvance(QStringLiteral("100.00")) + 16);

    auto* capa = new QGridLayout(this);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(new QLabel(QStringLiteral("Empresa"), this));
    arriba->addWidget(txtEmpresa);
    arriba->addWidget(new QLabel(QStringLiteral("Usuario:"), this));
    arriba->addWidget(txtModificacionUsuario);
    arriba->addWidget(new QLabel(QStringLiteral("Fecha Ultima Modificación"), this));
    arriba->addWidget(txtModificacionFecha);
    arriba->addStretch();
    capa->addLayout(arriba, 0, 0, 1, 2);
    auto* indice = new QHBoxLayout;
    indice->addWidget(new QLabel(QStringLiteral("No mostrar tramos cuya tarifa se encuentra por debajo del"), this));
    indice->addWidget(fpIndice);
    indice->addWidget(new QLabel(QStringLiteral("% de la tarifa máxima"), this));
    indice->addWidget(cmdAplicar);
    indice->addStretch();
    capa->addLayout(indice, 1, 0);
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(optTarifas);
    opciones->addWidget(optAgencias);
    opciones->addWidget(cmdCambiar);
    capa->addLayout(opciones, 1, 1);
    auto* servicios = new QVBoxLayout;
    auto* busqueda = new QHBoxLayout;
    busqueda->addWidget(new QLabel(QStringLiteral("Búsqueda:"), this));
    busqueda->addWidget(lblBusquedaServicios, 1);
    servicios->addLayout(busqueda);
    servicios->addWidget(grdPrincipal, 1);
    capa->addLayout(servicios, 2, 0);
    (new QVBoxLayout(fraTarifas))->addWidget(grdTarifas);
    auto* capaAgencias = new QVBoxLayout(fraAgencias);
    auto* busquedaAg = new QHBoxLayout;
    busquedaAg->addWidget(new QLabel(QStringLiteral("Búsqueda:"), fraAgencias));
    busquedaAg->addWidget(lblBusquedaAgencias, 1);
    capaAgencias->addLayout(busquedaAg);
    capaAgencias->addWidget(grdAgencias);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(fraTarifas);
    derecha->addWidget(fraAgencias);
    capa->addLayout(derecha, 2, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    capa->addLayout(botones, 3, 0, 1, 2);
    capa->setColumnStretch(0, 1);
    capa->setColumnStretch(1, 1);
    resize(1200, 620);

    // Extended selection lets one percentage or one toggle reach several rows at once;
    // FilasElegidas later reads that selection.
    for (vaSpread* g : {grdPrincipal, grdAgencias})
        g->SetOperationMode(ModoOperacion::SeleccionExtendida);
    // The filter sees the agency grid's key presses before the grid does, which is what lets
    // eventFilter keep Space for itself.
    grdAgencias->installEventFilter(this);
    connect(cmdAplicar, &QPushButton::clicked, this, &frmServiciosRestriccion::cmdAplicar_Click);
    connect(cmdCambiar, &QPushButton::clicked, this, &frmServiciosRestriccion::cmdCambiar_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmServiciosRestriccion::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmServiciosRestriccion::cmdCancelar_Click);
    // The restrictions changed on the services and agencies are the work.
    Opciones.AlSalirConCambios = SinAceptar();
    NoSonCambios({this});
    // One connection covers both radio buttons: they share a parent and exclude each other, so
    // choosing optAgencias unchecks optTarifas and arrives here with activo false. The fares are
    // loaded on the way back because MostrarTarifas does nothing while the agencies are showing,
    // and the active service may have changed meanwhile.
    connect(optTarifas, &QRadioButton::toggled, this, [this](bool activo) {
        fraTarifas->setVisible(activo);
        fraAgencias->setVisible(!activo);
        cmdCambiar->setEnabled(!activo);
        if (activo)
            MostrarTarifas(grdPrincipal->ActiveRow());
    });
    // Uses the row being entered, not ActiveRow, because the signal concerns a move still in
    // progress. Values below 1 are not service rows and are ignored.
    connect(grdPrincipal, &vaSpread::LeaveCell, this, [this](int, int, int, int nuevaFila, bool*) {
        if (nuevaFila >= 1)
            MostrarTarifas(nuevaFila);
    });
    // Row 0 is the heading, where a click picks the column to search. With several services
    // selected the matrix is emptied, since it can describe only one of them. The search object is
    // tested because it exists only once Form_Load has built it, while these connections are live
    // from the constructor.
    connect(grdPrincipal, &vaSpread::Click, this, [this](int col, int fila) {
        if (fila == 0 && m_busquedaServicios)
            m_busquedaServicios->SetColumnaBusqueda(col);
        else if (grdPrincipal->FilasSeleccionadas().size() > 1)
            grdTarifas->SetMaxRows(0), grdTarifas->SetMaxCols(0);
    });
    connect(grdPrincipal, &vaSpread::DblClick, this, [this](int col, int fila) {
        if (fila == 0 && m_busquedaServicios)
            m_busquedaServicios->OrdenarFilasGrilla(col);
    });
    connect(grdPrincipal, &vaSpread::KeyPress, this, [this](int* codigo) {
        if (m_busquedaServicios)
            m_busquedaServicios->ProcesarBusqueda(*codigo);
    });
    // A click in the "Restringir" column toggles that agency directly; a click elsewhere in a row
    // only selects.
    connect(grdAgencias, &vaSpread::Click, this, [this](int col, int fila) {
        if (fila == 0 && m_busquedaAgencias)
            m_busquedaAgencias->SetColumnaBusqueda(col);
        else if (fila >= 1 && col == Columna(grdAgencias, "Restringir"))
            CambiarAgencia(fila);
    });
    connect(grdAgencias, &vaSpread::DblClick, this, [this](int col, int fila) {
        if (fila == 0 && m_busquedaAgencias)
            m_busquedaAgencias->OrdenarFilasGrilla(col);
    });
    // Space is the toggle key for agencies, so it is kept out of the search text here as well as
    // in eventFilter.
    connect(grdAgencias, &vaSpread::KeyPress, this, [this](int* codigo) {
        if (*codigo != Plataforma::Tecla::Espacio && m_busquedaAgencias)
            m_busquedaAgencias->ProcesarBusqueda(*codigo);
    });
}

// Defined here and not in the header because destroying the unique_ptr members needs the complete
// clsGrilla type, which the header only forward-declares.
frmServiciosRestriccion::~frmServiciosRestriccion() = default;

// Finds a column by its heading, so the code does not depend on the order in which the database
// returns the columns. Titles are decoded as UTF-8 because some, such as "Restricción", carry
// accents. Callers that test the result take a value above 0 as found.
int frmServiciosRestriccion::Columna(vaSpread* grilla, const char* titulo) const
{
    QString nombre = QString::fromUtf8(titulo);
    return FuncionesVarias::GrillaBuscarColumna(grilla, nombre);
}

bool frmServiciosRestriccion::Form_Load()
{
    ClsAplicacion* app = Aplicacion();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // One call yields the data for the whole window, and its result sets must be read in this
    // order: agencies, then services, then the values AsignarDatos puts into this window.
    // Sentencia::Pendiente() stands for the next set of the running call, not a new query. Each
    // step is tried only if another set is there, so a shorter answer leaves the later parts
    // empty.
    app->CargarSQLMR(grdAgencias, false, true, Llamada(QStringLiteral("frmServiciosRestriccion_Design")).Texto(Empresa), false);
    if (app->HayMasResultados()) {
        app->CargarSQLMR(grdPrincipal, false, true, Sentencia::Pendiente(), false);
        if (app->HayMasResultados() && app->ConsultarSQLMR(false, Sentencia::Pendiente(), false))
            app->AsignarDatos(this);
    }
    // Moves past any result sets left over, so that the fare query made further down does not
    // start with this answer half read.
    while (app->HayMasResultados()) {
    }
    // Columns are looked up once and each format below is skipped when its column is not found.
    // Block coordinates are given as column, row, column, row: Celdas(hora, 1, hora, filas) is the
    // "Hora" column from first to last row.
    const int des = Columna(grdPrincipal, "Des"), codigo = Columna(grdPrincipal, "Codigo");
    const int hora = Columna(grdPrincipal, "Hora"), ori = Columna(grdPrincipal, "Ori");
    const int restriccion = Columna(grdPrincipal, "Restricción");
    const int filas = grdPrincipal->MaxRows();
    if (filas > 0) {
        if (des > 0)
            grdPrincipal->Celdas(1, 1, des, filas).SetTypeHAlign(AlineacionH::Centro);
        if (codigo > 0)
            grdPrincipal->Celdas(1, 1, codigo, filas).SetBackColor(palette().color(QPalette::Light));
        if (hora > 0)
            grdPrincipal->Celdas(hora, 1, hora, filas).SetFontBold(true).SetForeColor(Qt::blue);
        // Colours "Ori" and the column to its right; the minimum keeps the block inside the grid
        // when "Ori" is the last column.
        if (ori > 0)
            grdPrincipal->Celdas(ori, 1, std::min(ori + 1, grdPrincipal->MaxCols()), filas).SetForeColor(Qt::blue);
        if (restriccion > 0)
            grdPrincipal->Celdas(restriccion, 1, restriccion, filas).SetFontBold(true).SetForeColor(QColor(50, 150, 50));
        // Must follow the column formats above, because ColorearServicio sets the row's background
        // and the text colour of "Restricción" according to the change mark.
        for (int f = 1; f <= filas; ++f)
            ColorearServicio(f);
        grdPrincipal->SetActiveCell(1, 1);
    }
    for (int f = 1; f <= grdAgencias->MaxRows(); ++f)
        ColorearAgencia(f);
    if (grdAgencias->MaxRows() > 0)
        grdAgencias->Celdas(1, 1, 1, grdAgencias->MaxRows()).SetTypeHAlign(AlineacionH::Centro);
    // Fitted once the fonts are set, so bold texts are not cut.
    for (vaSpread* g : {grdAgencias, grdPrincipal})
        for (int c = 1; c <= g->MaxCols(); ++c)
            if (g->ColWidth(c) > 0)
                g->SetColWidth(c, std::max(4.0, g->MaxTextColWidth(c) + 1));
    // Built after the grids are filled. Until this point the null tests in the signal handlers
    // make heading clicks and typed keys do nothing.
    m_busquedaServicios = std::make_unique<clsGrilla>();
    m_busquedaServicios->SetGrilla(grdPrincipal);
    m_busquedaServicios->SetLabelBusqueda(lblBusquedaServicios);
    m_busquedaServicios->SetColumnaBusqueda(1);
    m_busquedaAgencias = std::make_unique<clsGrilla>();
    m_busquedaAgencias->SetGrilla(grdAgencias);
    m_busquedaAgencias->SetLabelBusqueda(lblBusquedaAgencias);
    m_busquedaAgencias->SetColumnaBusqueda(1);
    txtEmpresa->setText(Empresa);
    // Checking the option fires the toggled handler, which already arranges the frames. The lines
    // after it set the same starting state explicitly, and MostrarTarifas(1) returns at once if
    // there are no services.
    optTarifas->setChecked(true);
    fraAgencias->hide();
    cmdCambiar->setEnabled(false);
    MostrarTarifas(1);
    QApplication::restoreOverrideCursor();
    return true;
}

// Repaints one service from its "Cambio" cell, so it has to be called after that cell is written.
// Column 1 gets its own shade and the rest of the row another; undoing an edit brings back the
// unmarked colours.
void frmServiciosRestriccion::ColorearServicio(int fila)
{
    vaSpread* g = grdPrincipal;
    const bool cambio = g->GetText(Columna(g, "Cambio"), fila).trimmed() == QLatin1String("1");
    g->Celdas(2, fila, g->MaxCols(), fila).SetBackColor(cambio ? frmServiciosRestriccionInterno::kVerdeClaro : QColor(Qt::white));
    g->Celda(1, fila).SetBackColor(cambio ? QColor(0, 200, 5) : frmServiciosRestriccionInterno::kGris);
    if (const int r = Columna(g, "Restricción"); r > 0)
        g->Celda(r, fila).SetForeColor(cambio ? QColor(220, 0, 0) : QColor(50, 150, 50));
}

void frmServiciosRestriccion::ColorearAgencia(int fila)
{
    vaSpread* g = grdAgencias;
    const bool cambio = g->GetText(Columna(g, "Cambio"), fila).trimmed() == QLatin1String("1");
    g->Celdas(2, fila, g->MaxCols(), fila).SetBackColor(cambio ? frmServiciosRestriccionInterno::kVerdeClaro : QColor(Qt::white));
    g->Celda(1, fila).SetBackColor(cambio ? QColor(0, 200, 0) : frmServiciosRestriccionInterno::kGris);
}

// Rebuilds the fare matrix for one service row. Row 1 holds the destinations and column 1 the
// origins, so fares start at cell (2, 2). Three result sets are read in order: origins,
// destinations, and fares that name their "Desde" and "Hasta". Three origins and two destinations
// therefore give a grid of 4 rows by 3 columns.
void frmServiciosRestriccion::MostrarTarifas(int fila)
{
    namespace I = frmServiciosRestriccionInterno;
    if (!optTarifas->isChecked() || fila < 1 || fila > grdPrincipal->MaxRows())
        return;
    ClsAplicacion* app = Aplicacion();
    vaSpread* t = grdTarifas;
    const Llamada sql = Llamada(QStringLiteral("Servicios_Tarifas_Grilla"))
                            .Texto(Empresa).Texto(grdPrincipal->GetText(Columna(grdPrincipal, "Codigo"), fila))
                            .Texto(grdPrincipal->GetText(Columna(grdPrincipal, "FechaCompleta"), fila));
    // Redrawing stays off until the end so the half-built matrix is not shown. Shrinking to zero
    // before growing to one cell drops the previous service's contents; any return added below
    // must switch redrawing on again.
    t->SetReDraw(false);
    t->SetMaxRows(0);
    t->SetMaxCols(0);
    t->SetMaxCols(1);
    t->SetMaxRows(1);
    if (app->ConsultarSQLMR(false, sql, false)) {
        app->MoveFirst();
        for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext()) {
            t->SetMaxRows(i + 1);
            t->SetText(1, i + 1, app->Campo(1));
        }
    }
    if (app->HayMasResultados() && app->ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
        app->MoveFirst();
        for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext()) {
            t->SetMaxCols(i + 1);
            t->SetText(i + 1, 1, app->Campo(1));
        }
    }
    if (app->HayMasResultados() && app->ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
        app->MoveFirst();
        for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext()) {
            QString desde = app->Campo(QStringLiteral("Desde")), hasta = app->Campo(QStringLiteral("Hasta"));
            // Copies for the error message: the two lookups below rewrite hasta and desde in upper
            // case.
            const QString textoDesde = desde, textoHasta = hasta;
            const int col = I::GrillaGetColumna(t, hasta, 1);
            const int f = I::GrillaGetFila(t, desde, 1);
            // Both indexes must be above 1: -1 means the name has no heading, and 1 is the heading
            // line itself. A fare that fits nowhere is reported with its two names and the loop
            // goes on with the next one.
            if (col > 1 && f > 1)
                t->SetText(col, f, app->Campo(QStringLiteral("Tarifa")));
            else
                I::Error(textoDesde + u' ' + textoHasta);
        }
    }
    while (app->HayMasResultados()) {
    }
    const int filas = t->MaxRows(), cols = t->MaxCols();
    t->SetRowsFrozen(1);
    t->SetColsFrozen(1);
    t->SetDisplayColHeaders(false);
    t->Celdas(1, 1, cols, 1).SetForeColor(Qt::blue).SetBackColor(palette().color(QPalette::Button))
        .SetTypeHAlign(AlineacionH::Centro).SetCellBorder(LadoBorde::Contorno, Qt::black, EstiloBorde::Solido);
    t->Celdas(1, 1, 1, filas).SetForeColor(Qt::blue).SetBackColor(palette().color(QPalette::Button))
        .SetTypeHAlign(AlineacionH::Centro);
    // Formats the fares only when there is at least one origin and one destination; otherwise the
    // block from (2, 2) would have its corners reversed.
    if (filas > 1 && cols > 1)
        t->Celdas(2, 2, cols, filas).SetCellType(TipoCelda::Decimal).SetTypeFloatDecimalPlaces(2)
            .SetTypeHAlign(AlineacionH::Centro);
    // The percentage comes from the service grid, so an applied but unsaved value already shows
    // its effect. Text that is empty or not a number becomes 0 and highlights nothing. This
    // precedes the width fitting because the highlight turns cells bold and so widens their text.
    ResaltarTarifas(grdPrincipal->GetText(Columna(grdPrincipal, "Restricción"), fila).trimmed().toFloat());
    // Width 4, or the widest origin when it is longer.
    t->SetColWidth(1, std::max(4.0, t->MaxTextColWidth(1) + 1));
    for (int c = 2; c <= cols; ++c)
        t->SetColWidth(c, 1.2 * t->MaxTextColWidth(c));
    if (filas > 0 && cols > 0)
        t->Celdas(1, 1, cols, filas).SetLock(true);
    t->SetReDraw(true);
}

void frmServiciosRestriccion::ResaltarTarifas(float p)
{
    // Sections whose fare is strictly below p% of the dearest one.
    vaSpread* t = grdTarifas;
    const int filas = t->MaxRows(), cols = t->MaxCols();
    // First pass: the dearest fare in the matrix, skipping the heading row and column. Blank cells
    // read as 0 and cannot raise it; if it stays 0 the function returns before dividing by it.
    float m = 0;
    for (int c = 2; c <= cols; ++c)
        for (int f = 2; f <= filas; ++f)
            m = std::max(m, t->GetText(c, f).toFloat());
    if (p <= 0 || m <= 0)
        return;
    for (int c = 2; c <= cols; ++c)
        for (int f = 2; f <= filas; ++f) {
            const float tarifa = t->GetText(c, f).toFloat();
            // With a dearest fare of 200 and p = 40, a fare of 70 gives 0.35 and is highlighted,
            // while 80 gives 0.40 and is not. Cells at 0 are combinations without a fare and stay
            // plain.
            if (tarifa > 0 && tarifa / m < p / 100.0f)
                t->Celda(c, f).SetBackColor(ColorResaltado).SetFontBold(true)
                    .SetCellBorder(LadoBorde::Contorno, Qt::black, EstiloBorde::Solido);
        }
}

// Selected rows minus the hidden ones, so a range that spans hidden rows does not change what the
// user cannot see: selecting 3 to 6 with 5 hidden gives 3, 4 and 6.
QList<int> frmServiciosRestriccion::FilasElegidas(vaSpread* grilla) const
{
    QList<int> filas;
    for (int f : grilla->FilasSeleccionadas())
        if (!grilla->RowHidden(f))
            filas << f;
    return filas;
}

void frmServiciosRestriccion::cmdAplicar_Click()
{
    const QList<int> filas = FilasElegidas(grdPrincipal);
    // The message depends on the raw selection, not the filtered list. If the selected rows are
    // all hidden there is no message and the loop simply has nothing to do.
    if (grdPrincipal->FilasSeleccionadas().isEmpty()) {
        frmServiciosRestriccionInterno::Error(QStringLiteral("Debe seleccionar algún servicio para poder Aplicar"));
        return;
    }
    const int r = Columna(grdPrincipal, "Restricción"), original = Columna(grdPrincipal, "RestriccionOriginal");
    const int cambio = Columna(grdPrincipal, "Cambio");
    const QString valor = QString::number(fpIndice->Valor(), 'f', 2);
    for (int f : filas) {
        grdPrincipal->SetText(r, f, valor);
        // The mark compares with the loaded value, not the previous edit. From an original of
        // 25.00, applying 30 sets "Cambio" to "1", and applying 25 afterwards sets it back to "0",
        // so the row is left out of the save.
        const bool distinto = fpIndice->Valor() != grdPrincipal->GetText(original, f).trimmed().toDouble();
        grdPrincipal->SetText(cambio, f, distinto ? QStringLiteral("1") : QStringLiteral("0"));
        ColorearServicio(f);
    }
    // Reloads the active service's matrix so its highlights follow the percentage just written.
    if (optTarifas->isChecked())
        MostrarTarifas(grdPrincipal->ActiveRow());
}

// Flips one agency's mark; shared by the mouse click, the Space key and cmdCambiar_Click. The
// range check matters because the active row passed by eventFilter may not be a real row, for
// instance in an empty grid.
void frmServiciosRestriccion::CambiarAgencia(int fila)
{
    vaSpread* g = grdAgencias;
    if (fila < 1 || fila > g->MaxRows())
        return;
    const int r = Columna(g, "Restringir"), original = Columna(g, "RestringirOriginal"), cambio = Columna(g, "Cambio");
    // Anything other than "1", including an empty cell, counts as unrestricted and becomes "1".
    const QString nuevo = g->GetText(r, fila).trimmed() == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
    g->SetText(r, fila, nuevo);
    // Compared as numbers, so an empty original equals 0. An agency loaded as "0" is marked
    // changed after one toggle and unmarked after the second.
    g->SetText(cambio, fila, nuevo.toInt() == g->GetText(original, fila).trimmed().toInt() ? QStringLiteral("0")
                                                                                            : QStringLiteral("1"));
    ColorearAgencia(fila);
}

void frmServiciosRestriccion::cmdCambiar_Click()
{
    // Each row is inverted on its own, so a mixed selection stays mixed: marks 1, 0, 1 become 0,
    // 1, 0.
    for (int f : FilasElegidas(grdAgencias))
        CambiarAgencia(f);
}

// One row marked "1" in either grid is enough. The c > 0 condition treats a grid without a
// "Cambio" column, such as one that was never filled, as unchanged.
bool frmServiciosRestriccion::HayCambios() const
{
    for (vaSpread* g : {grdPrincipal, grdAgencias}) {
        const int c = Columna(g, "Cambio");
        for (int f = 1; c > 0 && f <= g->MaxRows(); ++f)
            if (g->GetText(c, f).trimmed() == QLatin1String("1"))
                return true;
    }
    return false;
}

void frmServiciosRestriccion::cmdAceptar_Click()
{
    // With nothing to save the database is not called, and Exito stays false so the caller can
    // tell that nothing was written.
    if (!HayCambios()) {
        Exito = false;
        Descargar();
        return;
    }
    LoteLlamadas lote;
    // Order matters in this batch: each "_tmp_Baja" call precedes the "_tmp_Alta" calls of its
    // kind, and Servicios_Restringir comes last, after the changed rows have been passed. Two
    // changed agencies and one changed service make six calls: 1 + 2 for agencies, 1 + 1 for
    // services, and the final one.
    lote << Llamada(QStringLiteral("Agencias_Restriccion_tmp_Baja"));
    const int ar = Columna(grdAgencias, "Restringir"), ac = Columna(grdAgencias, "Cambio");
    for (int f = 1; f <= grdAgencias->MaxRows(); ++f)
        if (grdAgencias->GetText(ac, f).trimmed() == QLatin1String("1"))
            lote << Llamada(QStringLiteral("Agencias_Restriccion_tmp_Alta"))
                        .Texto(Empresa).Texto(grdAgencias->GetText(1, f)).Texto(grdAgencias->GetText(ar, f));
    // Services are identified by code plus full date, whereas agencies above are identified by the
    // text in column 1 of their grid.
    lote << Llamada(QStringLiteral("Servicios_Restriccion_tmp_Baja"));
    const int sc = Columna(grdPrincipal, "Cambio");
    for (int f = 1; f <= grdPrincipal->MaxRows(); ++f)
        if (grdPrincipal->GetText(sc, f).trimmed() == QLatin1String("1"))
            lote << Llamada(QStringLiteral("Servicios_Restriccion_tmp_Alta"))
                        .Texto(Empresa).Texto(grdPrincipal->GetText(Columna(grdPrincipal, "Codigo"), f))
                        .Texto(grdPrincipal->GetText(Columna(grdPrincipal, "FechaCompleta"), f))
                        .Texto(grdPrincipal->GetText(Columna(grdPrincipal, "Restricción"), f));
    lote << Llamada(QStringLiteral("Servicios_Restringir")).Texto(Empresa).Texto(Aplicacion()->Usuario);
    const RespuestaGrabacion r = RespuestaGrabacion::Grabar(*Aplicacion(), lote, {1, 2});
    if (r.EstadoRespuesta() == RespuestaGrabacion::Estado::SinRespuesta) {
        // No answer row: the save is not known to have been made (a driver's error has been shown already).
        if (!r.FalloMostrado())
            frmServiciosRestriccionInterno::Error(QStringLiteral("No se pudieron grabar los cambios"));
        // The window stays open with its marks intact, so the user can press Aceptar again without
        // redoing the edits.
        return;
    }
    frmServiciosRestriccionInterno::Error(r.Mensaje());
    // The answer's message is shown whether or not the save was accepted, but only acceptance sets
    // Exito and hides the window. After a refusal the edits remain in the grids.
    if (r.Aceptada()) {
        Exito = true;
        hide();
    }
}

void frmServiciosRestriccion::cmdCancelar_Click()
{
    // When PuedeSalir refuses, the window stays as it is and Exito is not touched.
    if (!PuedeSalir())
        return;
    Exito = false;
    hide();
}

bool frmServiciosRestriccion::eventFilter(QObject* objeto, QEvent* evento)
{
    // Space toggles the active agency and types nothing into the search.
    if (objeto == grdAgencias && evento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Space) {
        // Returning true ends the event here, so the grid neither handles Space nor reports it as
        // a typed key. Other keys and objects go on to the base class.
        CambiarAgencia(grdAgencias->ActiveRow());
        return true;
    }
    return Ventana::eventFilter(objeto, evento);
}

ZOLM_VENTANA(frmServiciosRestriccion)

#include "moc_frmServiciosRestriccion.cpp"
