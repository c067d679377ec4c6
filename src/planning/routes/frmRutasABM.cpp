/*
 * Edits one route as an ordered list of stops with leg distances, moving stops between a grid of
 * available ones and the route grid, and saves the result as one batch of calls. Form_Load fills
 * the available list first and the route second, because route rows copy their details from that
 * list and the rows taken are then dropped from it. Cell colours carry state: black marks a stop
 * picked for insertion, yellow a stop that journeys use. Adding, removing and inverting stops go
 * through ActualizarOrigenDestino, which refreshes the end labels and, by way of
 * CalcularDistancia, the total that Grabar sends.
 */
#include "frmRutasABM.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "CatalogosPlanificacion.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/Mensajes.h"
#include "platform/TeclasVb.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

namespace {
namespace frmRutasABMInterno {

// These colours are compared as well as painted: ParadaSeleccionada, QuitarParada and
// HabilitarQuitarParada take a background other than kBlanco as "picked" or "in use". Giving rows
// another decorative background would change what the buttons do.
const QColor kBlanco(255, 255, 255);
const QColor kNegro(0, 0, 0);
const QColor kAmarillo(255, 255, 128);

// Columns of the route grid and of the list of available stops.
enum { RSel = 1, RParada, RDistancia, RDireccion, RProvincia, RPais };
// DNumero holds the pick order (1, 2, 3...) of a selected stop, is empty for an unselected one,
// and holds "-1" for a stop already copied into the route, until EliminarParadasTomadas deletes
// that row.
enum { DNumero = 1, DParada, DDireccion, DProvincia, DPais };

// Hands back the same button so that the icon can be set within the assignment that creates the
// control.
QPushButton* BotonConIcono(QPushButton* b, QStyle::StandardPixmap icono)
{
    b->setIcon(b->style()->standardIcon(icono));
    return b;
}

} // namespace frmRutasABMInterno
} // namespace

frmRutasABM::frmRutasABM(QWidget* padre) : Ventana(padre, QStringLiteral("Rutas"))
{
    namespace I = frmRutasABMInterno;
    lblTituloRuta = Control<QLabel>("lblTituloRuta", QStringLiteral("Código Ruta"));
    txtRuta = Control<fpText>("txtRuta");
    // Together with the two-character minimum in ValidarRuta, this makes a newly typed code
    // exactly two characters long.
    txtRuta->setMaxLength(2);
    txtRuta->setToolTip(QStringLiteral("CTRL-A para la ayuda de rutas ya ingresadas"));
    lblTituloRuta->setBuddy(txtRuta);
    cmdMostrarAyuda = I::BotonConIcono(Control<QPushButton>("cmdMostrarAyuda"), QStyle::SP_FileDialogContentsView);
    cmdMostrarAyuda->setToolTip(QStringLiteral("Ayuda de rutas ya ingresadas (CTRL-A sobre el codigo)"));
    chkIda = Control<QCheckBox>("chkIda", QStringLiteral("&Ida"));
    txtComentarios = Control<fpText>("txtComentarios");
    txtComentarios->setMaxLength(50);
    lblOrigen = Control<QLabel>("lblOrigen");
    lblDestino = Control<QLabel>("lblDestino");
    lblDistancia = Control<QLabel>("lblDistancia");
    for (QLabel* l : {lblOrigen, lblDestino, lblDistancia})
        l->setFrameShape(QFrame::StyledPanel);
    panBasada = Control<QFrame>("panBasada");
    panBasada->setFrameShape(QFrame::StyledPanel);
    lblBasadaEnRuta = Control<QLabel>("lblBasadaEnRuta");
    lblBasadaOrigen = Control<QLabel>("lblBasadaOrigen");
    lblBasadaDestino = Control<QLabel>("lblBasadaDestino");
    frRuta = Control<QGroupBox>("frRuta", QStringLiteral("Ruta"));
    grdRutas = Control<vaSpread>("grdRutas");
    cmdQuitarParada = I::BotonConIcono(Control<QPushButton>("cmdQuitarParada"), QStyle::SP_ArrowRight);
    cmdQuitarParada->setToolTip(QStringLiteral("Quita la parada seleccionada de la ruta"));
    cmdInvertirParadas = I::BotonConIcono(Control<QPushButton>("cmdInvertirParadas"), QStyle::SP_BrowserReload);
    cmdInvertirParadas->setToolTip(QStringLiteral("Invierte el orden de las paradas"));
    cmdLimpiar = I::BotonConIcono(Control<QPushButton>("cmdLimpiar"), QStyle::SP_DialogResetButton);
    cmdLimpiar->setToolTip(QStringLiteral("Limpia todas las paradas de la ruta"));
    fraParadasDisponibles = Control<QGroupBox>("fraParadasDisponibles", QStringLiteral("Paradas Disponibles"));
    grdLocalidadesDisponibles = Control<vaSpread>("grdLocalidadesDisponibles");
    Label7 = Control<QLabel>("Label7", QStringLiteral("Búsqueda:"));
    lblBusquedaLocalidades = Control<QLabel>("lblBusquedaLocalidades");
    cmdAgregarParadaArriba = I::BotonConIcono(Control<QPushButton>("cmdAgregarParadaArriba"), QStyle::SP_ArrowUp);
    cmdAgregarParadaArriba->setToolTip(QStringLiteral("Inserta arriba de la seleccionada"));
    cmdAgregarParadasAbajo = I::BotonConIcono(Control<QPushButton>("cmdAgregarParadasAbajo"), QStyle::SP_ArrowDown);
    cmdAgregarParadasAbajo->setToolTip(QStringLiteral("Inserta abajo de la seleccionada"));
    cmdQuitarSeleccion = I::BotonConIcono(Control<QPushButton>("cmdQuitarSeleccion"), QStyle::SP_DialogDiscardButton);
    cmdQuitarSeleccion->setToolTip(QStringLiteral("Quita la seleccion de las paradas"));
    cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("&Agregar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    // Layout: the route's data on top, the route beside the stops available.
    auto* datos = new QGridLayout;
    datos->addWidget(lblTituloRuta, 0, 0);
    auto* codigo = new QHBoxLayout;
    codigo->addWidget(txtRuta);
    codigo->addWidget(cmdMostrarAyuda);
    codigo->addWidget(chkIda);
    codigo->addStretch(1);
    datos->addLayout(codigo, 0, 1);
    datos->addWidget(new QLabel(QStringLiteral("Comentario"), this), 1, 0);
    datos->addWidget(txtComentarios, 1, 1);
    datos->addWidget(new QLabel(QStringLiteral("Origen"), this), 2, 0);
    datos->addWidget(lblOrigen, 2, 1);
    datos->addWidget(new QLabel(QStringLiteral("Destino"), this), 3, 0);
    datos->addWidget(lblDestino, 3, 1);
    auto* distancia = new QHBoxLayout;
    distancia->addWidget(lblDistancia, 1);
    distancia->addWidget(new QLabel(QStringLiteral("km."), this));
    datos->addWidget(new QLabel(QStringLiteral("Distancia"), this), 4, 0);
    datos->addLayout(distancia, 4, 1);
    // A layout built with the panel as its parent installs itself there, so hiding or showing
    // panBasada takes all the labels of the source route with it.
    auto* basada = new QGridLayout(panBasada);
    basada->addWidget(new QLabel(QStringLiteral("Basada en ruta"), panBasada), 0, 0);
    basada->addWidget(lblBasadaEnRuta, 0, 1);
    basada->addWidget(new QLabel(QStringLiteral("Origen"), panBasada), 1, 0);
    basada->addWidget(lblBasadaOrigen, 1, 1);
    basada->addWidget(new QLabel(QStringLiteral("Destino"), panBasada), 2, 0);
    basada->addWidget(lblBasadaDestino, 2, 1);
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(datos, 3);
    arriba->addWidget(panBasada, 2, Qt::AlignTop);

    auto* ruta = new QHBoxLayout(frRuta);
    ruta->addWidget(grdRutas, 1);
    auto* botonesRuta = new QVBoxLayout;
    for (QPushButton* b : {cmdQuitarParada, cmdInvertirParadas, cmdLimpiar})
        botonesRuta->addWidget(b);
    botonesRuta->addStretch(1);
    ruta->addLayout(botonesRuta);

    auto* disponibles = new QVBoxLayout(fraParadasDisponibles);
    auto* insertar = new QHBoxLayout;
    for (QPushButton* b : {cmdAgregarParadaArriba, cmdAgregarParadasAbajo, cmdQuitarSeleccion})
        insertar->addWidget(b);
    insertar->addStretch(1);
    disponibles->addLayout(insertar);
    disponibles->addWidget(grdLocalidadesDisponibles, 1);
    auto* busqueda = new QHBoxLayout;
    busqueda->addWidget(Label7);
    busqueda->addWidget(lblBusquedaLocalidades, 1);
    disponibles->addLayout(busqueda);

    auto* grillas = new QHBoxLayout;
    grillas->addWidget(frRuta, 1);
    grillas->addWidget(fraParadasDisponibles, 1);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(arriba);
    capa->addLayout(grillas, 1);
    capa->addLayout(Formulario::Botones({}, {cmdAgregar, cmdCancelar}).Layout());
    resize(1150, 620);

    // Created before the handlers below, which use it without a null check. It gets its grid and
    // its search label later, in Form_Load.
    BuscadorGrilla = std::make_unique<clsGrilla>();
    // A click on the header (row 0) picks the column to search in, while a click on a stop adds it
    // to the selection or takes it out.
    connect(grdLocalidadesDisponibles, &vaSpread::Click, this, [this](int col, int fila) {
        if (fila == 0 && col > 0) {
            BuscadorGrilla->SetColumnaBusqueda(col);
            BuscadorGrilla->SetearColumnaBusqueda();
        } else if (fila > 0) {
            AlternarSeleccionParada(fila);
        }
    });
    connect(grdLocalidadesDisponibles, &vaSpread::DblClick, this, [this](int col, int fila) {
        if (fila == 0 && col > 0)
            BuscadorGrilla->OrdenarFilasGrilla(col);
    });
    // Enter toggles the active stop and is consumed by setting the code to 0, so it never reaches
    // the search. Other keys go to the incremental search.
    connect(grdLocalidadesDisponibles, &vaSpread::KeyPress, this, [this](int* codigo) {
        if (*codigo == Plataforma::Tecla::Enter) {
            if (grdLocalidadesDisponibles->ActiveRow() > 0)
                AlternarSeleccionParada(grdLocalidadesDisponibles->ActiveRow());
            *codigo = 0;
            return;
        }
        BuscadorGrilla->ProcesarBusqueda(*codigo);
    });
    // Typing a distance refreshes the total. CalcularDistancia itself writes to this column, so
    // without the m_calculando test a change raised by that write would start the calculation
    // again.
    connect(grdRutas, &vaSpread::Change, this, [this](int col, int) {
        if (col == frmRutasABMInterno::RDistancia && !m_calculando)
            CalcularDistancia();
    });
    // Takes the row being entered from the signal instead of asking the grid for its active row,
    // since the signal is about the cell being left.
    connect(grdRutas, &vaSpread::LeaveCell, this, [this](int, int, int, int nuevaFila, bool*) {
        if (nuevaFila > 0)
            HabilitarQuitarParada(nuevaFila);
    });
    connect(cmdAgregarParadaArriba, &QPushButton::clicked, this, [this] { AgregarParadasSeleccionadas(true); });
    connect(cmdAgregarParadasAbajo, &QPushButton::clicked, this, [this] { AgregarParadasSeleccionadas(false); });
    connect(cmdQuitarSeleccion, &QPushButton::clicked, this, &frmRutasABM::QuitarSeleccion);
    connect(cmdQuitarParada, &QPushButton::clicked, this, &frmRutasABM::QuitarParada);
    connect(cmdLimpiar, &QPushButton::clicked, this, &frmRutasABM::LimpiarParadas);
    connect(cmdInvertirParadas, &QPushButton::clicked, this, &frmRutasABM::InvertirParadas);
    // The focus goes back to the code after the help closes, except when modifying a route, where
    // Form_Load disables the field.
    connect(cmdMostrarAyuda, &QPushButton::clicked, this, [this] {
        MostrarAyudaRutas();
        if (txtRuta->isEnabled())
            txtRuta->setFocus();
    });
    connect(cmdAgregar, &QPushButton::clicked, this, &frmRutasABM::Grabar);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    // The route and its stops; the list of stops offered is picked from.
    VigilarCambios({this});
    // Picking stops in this grid alone does not alter the route. The methods that do alter it from
    // a button call MarcarCambio themselves.
    NoSonCambios({grdLocalidadesDisponibles});
    txtRuta->installEventFilter(this);
}

// Defined here, where clsGrilla.h is included, so that the object BuscadorGrilla owns is destroyed
// with its full type known.
frmRutasABM::~frmRutasABM() = default;

// Opens the route help on CTRL-A in the code field. It acts on the key release and still passes
// the event to the base class, so the field and the window handle it as usual.
bool frmRutasABM::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == txtRuta && evento->type() == QEvent::KeyRelease) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // EstadoShiftVb gives the modifiers as a VB shift mask, in which bit 2 is Ctrl.
        if (tecla->key() == Qt::Key_A && (Plataforma::EstadoShiftVb(tecla) & 2))
            MostrarAyudaRutas();
    }
    return Ventana::eventFilter(objeto, evento);
}

// ---- load

bool frmRutasABM::Form_Load()
{
    NEEDED1::ConfigurarTexto(txtRuta, false);
    NEEDED1::ConfigurarTexto(txtComentarios, false);
    panBasada->hide();
    // Redrawing stays off in both grids while they are filled row by row, and is turned on again
    // at the end. A return added in between would have to restore it too.
    grdRutas->SetReDraw(false);
    grdLocalidadesDisponibles->SetReDraw(false);
    PrepararGrillaRuta();
    // Has to come before any route is loaded: AgregarParadaRuta looks the stops up in this list to
    // get their address, province and country.
    CargarParadasDisponibles();
    m_seleccionadas = 0;
    BuscadorGrilla->SetGrilla(grdLocalidadesDisponibles);
    BuscadorGrilla->SetLabelBusqueda(lblBusquedaLocalidades);
    // Column 2 is DParada, the same column ReiniciarBusqueda goes back to after an insertion.
    BuscadorGrilla->SetColumnaBusqueda(2);
    BuscadorGrilla->SetearColumnaBusqueda();
    // This mode is tested first, so it wins over TipoOperacion. The stops come from a temporary
    // route instead of a saved one, those in use are marked, and clearing or inverting is ruled
    // out, while single stops can still be added or removed.
    if (ServiciosEventual) {
        cmdAgregar->setText(QStringLiteral("&Agregar"));
        CargarParadasEventual();
        ActualizarOrigenDestino();
        MarcarParadasUtilizadas();
        cmdLimpiar->setEnabled(false);
        cmdInvertirParadas->setEnabled(false);
    } else if (TipoOperacion == 0) {
        cmdAgregar->setText(QStringLiteral("&Agregar"));
        // A new route may start as a copy of Ruta. The stops are copied but txtRuta stays empty,
        // so the user has to give the copy a code of its own.
        if (!Ruta.trimmed().isEmpty()) {
            CargarParadasRuta(Ruta);
            panBasada->show();
            lblBasadaEnRuta->setText(Ruta);
            ActualizarOrigenDestino();
            // Copied after ActualizarOrigenDestino has filled the labels. These keep the ends of
            // the source route, while lblOrigen and lblDestino go on following the edits.
            lblBasadaOrigen->setText(lblOrigen->text());
            lblBasadaDestino->setText(lblDestino->text());
        }
    } else if (TipoOperacion == 1) {
        cmdAgregar->setText(QStringLiteral("&Modificar"));
        CargarParadasRuta(Ruta);
        ActualizarOrigenDestino();
        txtComentarios->setText(Comentarios);
        chkIda->setChecked(Ida);
        txtRuta->setText(Ruta);
        // The code identifies the route being modified, so it cannot be edited. ValidarRuta relies
        // on this and skips the code checks in this mode.
        txtRuta->setEnabled(false);
        // With journeys on the route, inverting or clearing would move or drop stops they depend
        // on, so both buttons go off and the used stops are marked one by one.
        if (RutaUtilizada()) {
            MarcarParadasUtilizadas();
            cmdLimpiar->setEnabled(false);
            cmdInvertirParadas->setEnabled(false);
        }
    }
    // Also covers an empty new route, for which no branch above has filled the distance label.
    CalcularDistancia();
    if (grdRutas->MaxRows() > 0)
        HabilitarQuitarParada(grdRutas->ActiveRow() > 0 ? grdRutas->ActiveRow() : 1);
    grdRutas->SetReDraw(true);
    grdLocalidadesDisponibles->SetReDraw(true);
    return true;
}

// Sets up the columns with no rows. The titles and widths arrays start at 0 and the grid columns
// at 1, hence the c - 1; a new column needs an entry in both arrays and in the enum.
void frmRutasABM::PrepararGrillaRuta()
{
    namespace I = frmRutasABMInterno;
    grdRutas->SetMaxRows(0);
    grdRutas->SetMaxCols(I::RPais);
    const char* titulos[] = {"Sel", "Parada", "Distancia", "Direccion", "Provincia", "Pais"};
    const double anchos[] = {3, 30, 10, 18, 14, 10};
    for (int c = 1; c <= I::RPais; ++c) {
        grdRutas->SetText(c, 0, QString::fromUtf8(titulos[c - 1]));
        grdRutas->SetColWidth(c, anchos[c - 1]);
    }
    // The whole grid starts locked (-1 stands for all columns or rows). AgregarParadaRuta then
    // unlocks the distance cell of the row it inserts, the one cell a user may edit.
    grdRutas->Celdas(-1, -1, -1, -1).SetLock(true);
    grdRutas->Celdas(I::RDistancia, -1, I::RDistancia, -1)
        .SetCellType(TipoCelda::Decimal)
        .SetTypeFloatDecimalPlaces(3)
        .SetTypeFloatMin(0)
        .SetTypeFloatMax(99999.999)
        .SetTypeHAlign(AlineacionH::Derecha);
    grdRutas->SetOperationMode(ModoOperacion::Normal);
    grdRutas->SetSelectBlockOptions(0);
}

// Lists the stops with DNumero left empty, meaning none is picked. If the query fails the grid
// keeps its headings and has no rows.
void frmRutasABM::CargarParadasDisponibles()
{
    namespace I = frmRutasABMInterno;
    ClsAplicacion* app = Aplicacion();
    vaSpread* g = grdLocalidadesDisponibles;
    g->SetMaxRows(0);
    g->SetMaxCols(I::DPais);
    const char* titulos[] = {" ", "Parada", "Direccion", "Provincia", "Pais"};
    const double anchos[] = {3, 30, 18, 14, 10};
    for (int c = 1; c <= I::DPais; ++c) {
        g->SetText(c, 0, QString::fromUtf8(titulos[c - 1]));
        g->SetColWidth(c, anchos[c - 1]);
    }
    g->SetOperationMode(ModoOperacion::Fila);
    g->SetSelectBlockOptions(0);
    g->Celdas(-1, -1, -1, -1).SetLock(true);
    if (!app->ConsultarSQL(Llamada(QStringLiteral("Paradas_Grilla_Completo"))))
        return;
    const int n = app->cantidad();
    g->SetMaxRows(n);
    for (int f = 1; f <= n; ++f, app->MoveNext()) {
        g->SetText(I::DParada, f, app->Campo(QStringLiteral("Parada")));
        g->SetText(I::DDireccion, f, app->Campo(QStringLiteral("Direccion")));
        g->SetText(I::DProvincia, f, app->Campo(QStringLiteral("Provincia")));
        g->SetText(I::DPais, f, app->Campo(QStringLiteral("Pais")));
    }
    g->Celdas(1, 1, I::DPais, n).SetBackColor(I::kBlanco).SetForeColor(I::kNegro);
}

// Copies the query result out first and touches the grid afterwards, so reading does not depend on
// what happens during the insertions. Passing MaxRows as the row puts a stop after the last one,
// which keeps the order of the query. A failed query adds nothing.
void frmRutasABM::CargarFilasDeRuta(const Llamada& sql)
{
    ClsAplicacion* app = Aplicacion();
    QList<QPair<QString, double>> filas;
    if (app->ConsultarSQL(sql))
        for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext())
            filas.append({app->Campo(QStringLiteral("Localidad")),
                          CatalogosPlanificacion::Numero(app->Campo(QStringLiteral("DV_03Distancia")))});
    for (const auto& [parada, distancia] : filas)
        AgregarParadaRuta(parada, false, distancia, grdRutas->MaxRows());
}

void frmRutasABM::CargarParadasRuta(const QString& ruta)
{
    CargarFilasDeRuta(Llamada(QStringLiteral("Rutas_Items_Grilla")).Texto(Empresa).Texto(ruta));
    // The rows marked "-1" during the load go now, in one pass, so a stop on the route is no
    // longer offered.
    EliminarParadasTomadas();
    grdRutas->SetOperationMode(ModoOperacion::Normal);
    grdRutas->SetSelectBlockOptions(0);
}

// Loads like CargarParadasRuta, but from a call that takes neither company nor route code.
void frmRutasABM::CargarParadasEventual()
{
    CargarFilasDeRuta(Llamada(QStringLiteral("Servicios_Eventual_RutaTmp_Gri")));
    grdRutas->SetOperationMode(ModoOperacion::Normal);
    grdRutas->SetSelectBlockOptions(0);
    EliminarParadasTomadas();
}

// ---- stops in and out

void frmRutasABM::AgregarParadaRuta(const QString& parada, bool arriba, double distancia, int fila)
{
    namespace I = frmRutasABMInterno;
    // An empty route has no row to insert above, so the stop becomes row 1 whichever button was
    // used.
    if (grdRutas->MaxRows() == 0)
        arriba = false;
    // With fila 2, "above" inserts at row 2 and pushes the old row 2 down, while "below" inserts
    // at row 3. An anchor of 0 gives row 1 in both cases.
    const int nueva = arriba ? qMax(fila, 1) : fila + 1;
    grdRutas->InsertRows(nueva, 1);
    const QString texto = parada.trimmed();
    vaSpread* d = grdLocalidadesDisponibles;
    int disponible = 0;
    // Stops match on the first three characters of their text. Rows already marked "-1" are passed
    // over, so one available row is never used for two route rows.
    for (int f = 1; f <= d->MaxRows() && !disponible; ++f)
        if (d->GetText(I::DParada, f).trimmed().left(3) == texto.left(3)
            && d->GetText(I::DNumero, f).trimmed() != QLatin1String("-1"))
            disponible = f;
    // Keeps the Change handler from adding up the total for a half-written row. The callers
    // refresh the total once all their stops are in.
    m_calculando = true;
    grdRutas->Celdas(1, nueva, I::RPais, nueva).SetBackColor(I::kBlanco).SetForeColor(I::kNegro).SetLock(true);
    if (disponible) {
        // Marked, not deleted, because AgregarParadasSeleccionadas is still walking this grid by
        // row number. EliminarParadasTomadas deletes it later.
        d->SetText(I::DNumero, disponible, QStringLiteral("-1"));
        grdRutas->SetText(I::RParada, nueva, d->GetText(I::DParada, disponible));
        grdRutas->SetText(I::RDireccion, nueva, d->GetText(I::DDireccion, disponible));
        grdRutas->SetText(I::RProvincia, nueva, d->GetText(I::DProvincia, disponible));
        grdRutas->SetText(I::RPais, nueva, d->GetText(I::DPais, disponible));
    } else {
        // A stop the list of all stops lacks (no longer active) keeps its text.
        grdRutas->SetText(I::RParada, nueva, texto);
    }
    grdRutas->SetText(I::RDistancia, nueva, QString::number(distancia, 'f', 3));
    grdRutas->Celda(I::RDistancia, nueva).SetLock(false);
    m_calculando = false;
}

void frmRutasABM::EliminarParadasTomadas()
{
    vaSpread* d = grdLocalidadesDisponibles;
    // Goes from the bottom up, so a deletion shifts only rows that have already been looked at.
    for (int f = d->MaxRows(); f >= 1; --f)
        if (d->GetText(frmRutasABMInterno::DNumero, f).trimmed() == QLatin1String("-1"))
            d->DeleteRows(f, 1);
}

// The background is what decides whether a stop is picked; the number in DNumero only gives its
// place. An unset background counts as not picked.
bool frmRutasABM::ParadaSeleccionada(int fila) const
{
    const QColor fondo = grdLocalidadesDisponibles->Efectivo(frmRutasABMInterno::DNumero, fila).fondo;
    return fondo.isValid() && fondo != frmRutasABMInterno::kBlanco;
}

void frmRutasABM::PintarSeleccion(int fila, bool seleccionada)
{
    namespace I = frmRutasABMInterno;
    grdLocalidadesDisponibles->Celdas(1, fila, I::DPais, fila)
        .SetBackColor(seleccionada ? I::kNegro : I::kBlanco)
        .SetForeColor(seleccionada ? I::kBlanco : I::kNegro);
}

// Keeps the picks numbered from 1 to m_seleccionadas with no gaps, which
// AgregarParadasSeleccionadas needs in order to find them all.
void frmRutasABM::AlternarSeleccionParada(int fila)
{
    namespace I = frmRutasABMInterno;
    if (fila < 1 || fila > grdLocalidadesDisponibles->MaxRows())
        return;
    if (!ParadaSeleccionada(fila)) {
        ++m_seleccionadas;
        grdLocalidadesDisponibles->SetText(I::DNumero, fila, QString::number(m_seleccionadas));
        PintarSeleccion(fila, true);
    } else {
        --m_seleccionadas;
        // Unpainted before renumbering, because RenumerarSeleccion clears the number of rows that
        // are not painted. The old number is read before the call, so it is still there to pass
        // on.
        PintarSeleccion(fila, false);
        RenumerarSeleccion(grdLocalidadesDisponibles->GetText(I::DNumero, fila).trimmed().toInt());
    }
}

// Closes the gap left by the pick that had this number. With picks 1, 2 and 3, dropping 2 leaves 1
// alone and turns 3 into 2.
void frmRutasABM::RenumerarSeleccion(int numero)
{
    vaSpread* d = grdLocalidadesDisponibles;
    for (int f = 1; f <= d->MaxRows(); ++f) {
        if (!ParadaSeleccionada(f)) {
            d->SetText(frmRutasABMInterno::DNumero, f, QString());
            continue;
        }
        const int n = d->GetText(frmRutasABMInterno::DNumero, f).trimmed().toInt();
        if (n > numero)
            d->SetText(frmRutasABMInterno::DNumero, f, QString::number(n - 1));
    }
}

void frmRutasABM::QuitarSeleccion()
{
    m_seleccionadas = 0;
    for (int f = 1; f <= grdLocalidadesDisponibles->MaxRows(); ++f) {
        PintarSeleccion(f, false);
        grdLocalidadesDisponibles->SetText(frmRutasABMInterno::DNumero, f, QString());
    }
    grdLocalidadesDisponibles->setFocus();
}

// Goes back to searching by stop with an empty text, as the rows an earlier search referred to may
// have been deleted.
void frmRutasABM::ReiniciarBusqueda()
{
    BuscadorGrilla->SetColumnaBusqueda(2);
    BuscadorGrilla->SetTextoBusqueda(QString());
    BuscadorGrilla->RealizarBusqueda();
    BuscadorGrilla->SetearColumnaBusqueda();
}

void frmRutasABM::AgregarParadasSeleccionadas(bool arriba)
{
    namespace I = frmRutasABMInterno;
    // Fixed before the loop, so the insertions all use the same anchor wherever the grid moves its
    // active row. It is 0 for an empty route.
    const int ancla = grdRutas->MaxRows() > 0 ? qMax(grdRutas->ActiveRow(), 1) : 0;
    if (m_seleccionadas == 0) {
        Plataforma::MostrarMensaje(QStringLiteral("No hay paradas seleccionadas"));
        return;
    }
    vaSpread* d = grdLocalidadesDisponibles;
    // Runs from the last pick to the first because they all go in at the same place, each pushing
    // the previous one down. For picks A, B, C below row 2, C goes in at row 3, then B at 3, then
    // A at 3, which leaves A, B, C in rows 3 to 5.
    for (int n = m_seleccionadas; n >= 1; --n)
        for (int f = 1; f <= d->MaxRows(); ++f)
            if (ParadaSeleccionada(f) && d->GetText(I::DNumero, f).trimmed().toInt() == n) {
                PintarSeleccion(f, false);
                AgregarParadaRuta(d->GetText(I::DParada, f), arriba, 0, ancla);
                break;
            }
    // Deleting rows waits until the loops are done, and the counter is reset with it because no
    // picked row remains.
    EliminarParadasTomadas();
    m_seleccionadas = 0;
    ReiniciarBusqueda();
    ActualizarOrigenDestino();
    if (grdRutas->MaxRows() > 0)
        HabilitarQuitarParada(qMax(grdRutas->ActiveRow(), 1));
    MarcarCambio();
}

// Moves the active stop back to the available list. With no active row it takes the first one.
void frmRutasABM::QuitarParada()
{
    namespace I = frmRutasABMInterno;
    if (grdRutas->MaxRows() == 0) {
        Plataforma::MostrarMensaje(QStringLiteral("No hay paradas para quitar"));
        return;
    }
    const int fila = qMax(grdRutas->ActiveRow(), 1);
    // The colour is tested here as well as in HabilitarQuitarParada because LimpiarParadas calls
    // this method directly, whatever the state of the button. It returns without a message, and
    // LimpiarParadas notices that the row count did not change.
    const QColor fondo = grdRutas->Efectivo(I::RParada, fila).fondo;
    if (fondo.isValid() && fondo != I::kBlanco)
        return;
    // Read before the row is deleted, since the available list no longer has this stop and the
    // route row holds its details.
    const QString parada = grdRutas->GetText(I::RParada, fila);
    const QString direccion = grdRutas->GetText(I::RDireccion, fila);
    const QString provincia = grdRutas->GetText(I::RProvincia, fila);
    const QString pais = grdRutas->GetText(I::RPais, fila);
    grdRutas->DeleteRows(fila, 1);
    vaSpread* d = grdLocalidadesDisponibles;
    const int nueva = d->MaxRows() + 1;
    d->SetMaxRows(nueva);
    d->SetText(I::DParada, nueva, parada);
    d->SetText(I::DDireccion, nueva, direccion);
    d->SetText(I::DProvincia, nueva, provincia);
    d->SetText(I::DPais, nueva, pais);
    d->Celdas(1, nueva, I::DPais, nueva).SetBackColor(I::kBlanco).SetForeColor(I::kNegro).SetLock(true);
    // The stop was added at the end of the list, so sorting puts it back in its place by name.
    d->OrdenarFilas(I::DParada, true);
    // If the first stop was the one removed, this also sets the distance of the new first row to
    // 0.
    ActualizarOrigenDestino();
    // The active row may lie past the end after deleting the last stop, so it is held between 1
    // and MaxRows.
    if (grdRutas->MaxRows() > 0)
        HabilitarQuitarParada(qMin(qMax(grdRutas->ActiveRow(), 1), grdRutas->MaxRows()));
    MarcarCambio();
}

// Empties the route through QuitarParada, so the stops go back to the available list. The source
// route panel is hidden, as nothing copied from it is meant to remain.
void frmRutasABM::LimpiarParadas()
{
    panBasada->hide();
    while (grdRutas->MaxRows() > 0) {
        const int antes = grdRutas->MaxRows();
        QuitarParada();
        if (grdRutas->MaxRows() == antes)
            break; // a stop a journey uses stays
    }
    MarcarCambio();
}

// Reads the whole grid into lists before writing, since the rows are overwritten in place. Cell
// colours are not moved with the text; Form_Load disables the button when it marks used stops.
void frmRutasABM::InvertirParadas()
{
    namespace I = frmRutasABMInterno;
    const int n = grdRutas->MaxRows();
    if (n == 0)
        return;
    QList<QStringList> filas;
    QList<double> distancias;
    for (int f = 1; f <= n; ++f) {
        filas << QStringList{grdRutas->GetText(I::RSel, f), grdRutas->GetText(I::RParada, f),
                             grdRutas->GetText(I::RDireccion, f), grdRutas->GetText(I::RProvincia, f),
                             grdRutas->GetText(I::RPais, f)};
        distancias << CatalogosPlanificacion::Numero(grdRutas->GetText(I::RDistancia, f));
    }
    m_calculando = true;
    for (int f = 1; f <= n; ++f) {
        // filas counts from 0, so grid row 1 takes index n - 1, the last stop, and row n takes
        // index 0.
        const QStringList& origen = filas[n - f];
        grdRutas->SetText(I::RSel, f, origen[0]);
        grdRutas->SetText(I::RParada, f, origen[1]);
        grdRutas->SetText(I::RDireccion, f, origen[2]);
        grdRutas->SetText(I::RProvincia, f, origen[3]);
        grdRutas->SetText(I::RPais, f, origen[4]);
        // Each distance stays with its leg: row j takes what row n + 2 - j held.
        const double distancia = f == 1 ? 0.0 : distancias[n + 1 - f];
        grdRutas->SetText(I::RDistancia, f, QString::number(distancia, 'f', 3));
    }
    m_calculando = false;
    ActualizarOrigenDestino();
    MarcarCambio();
}

// The route has no stored ends: the first and last rows define them, and an empty route clears
// both labels.
void frmRutasABM::ActualizarOrigenDestino()
{
    const int n = grdRutas->MaxRows();
    lblOrigen->setText(n > 0 ? grdRutas->GetText(frmRutasABMInterno::RParada, 1) : QString());
    lblDestino->setText(n > 0 ? grdRutas->GetText(frmRutasABMInterno::RParada, n) : QString());
    CalcularDistancia();
}

// Forces the first row to 0, as no leg leads to it, then adds up the column. Rows with 0, 10 and
// 15 give 25. The sum is kept in m_distancia, which Grabar sends, so it has to be run after any
// change to the rows.
void frmRutasABM::CalcularDistancia()
{
    namespace I = frmRutasABMInterno;
    m_calculando = true;
    if (grdRutas->MaxRows() > 0)
        grdRutas->SetText(I::RDistancia, 1, QString::number(0.0, 'f', 3));
    m_distancia = 0;
    for (int f = 1; f <= grdRutas->MaxRows(); ++f)
        m_distancia += CatalogosPlanificacion::Numero(grdRutas->GetText(I::RDistancia, f));
    m_calculando = false;
    lblDistancia->setText(CatalogosPlanificacion::Kilometros(m_distancia));
}

// Enables the remove button for a white or uncoloured stop. It looks at the stop cell because
// MarcarParadaUtilizada leaves the distance cell white even in a used row.
void frmRutasABM::HabilitarQuitarParada(int fila)
{
    if (fila < 1 || fila > grdRutas->MaxRows())
        return;
    const QColor fondo = grdRutas->Efectivo(frmRutasABMInterno::RParada, fila).fondo;
    cmdQuitarParada->setEnabled(!fondo.isValid() || fondo == frmRutasABMInterno::kBlanco);
}

// ---- stops journeys use

bool frmRutasABM::RutaUtilizada()
{
    ClsAplicacion* app = Aplicacion();
    // A query that fails reads as "not used", because the field is looked at only if the call
    // succeeded.
    return app->ConsultarSQL(Llamada(QStringLiteral("Ruta_Utilizada")).Texto(Empresa).Texto(Ruta))
           && app->Campo(QStringLiteral("Resultado")).trimmed() == QLatin1String("1");
}

// Collects the codes before painting, then sets the remove button for row 1, whose colour may just
// have changed.
void frmRutasABM::MarcarParadasUtilizadas()
{
    ClsAplicacion* app = Aplicacion();
    QStringList paradas;
    if (app->ConsultarSQL(Llamada(QStringLiteral("Rutas_Puntos_Utilizados")).Texto(Empresa).Texto(Ruta)))
        for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext())
            paradas << app->Campo(QStringLiteral("Parada"));
    for (const QString& p : paradas)
        MarcarParadaUtilizada(p);
    if (grdRutas->MaxRows() > 0)
        HabilitarQuitarParada(1);
}

void frmRutasABM::MarcarParadaUtilizada(const QString& parada)
{
    namespace I = frmRutasABMInterno;
    // The whole value from the query is compared with the first three characters of the row, so it
    // has to be the bare code, with no name after it. Case and outer blanks do not matter.
    const QString buscada = parada.trimmed().toUpper();
    for (int f = 1; f <= grdRutas->MaxRows(); ++f)
        if (grdRutas->GetText(I::RParada, f).left(3).trimmed().toUpper() == buscada) {
            grdRutas->Celdas(1, f, I::RPais, f).SetBackColor(I::kAmarillo).SetLock(true);
            // Comes after the line that locks the whole row: the stop itself is fixed, but its
            // distance can still be corrected.
            grdRutas->Celda(I::RDistancia, f).SetBackColor(I::kBlanco).SetLock(false);
        }
}

// ---- code help and save

void frmRutasABM::MostrarAyudaRutas()
{
    FuncionesVarias::MostrarGrillaAyuda(Llamada(QStringLiteral("Rutas_Grilla")).Texto(Empresa),
                                        QStringLiteral("Rutas Ingresadas"));
}

// Asks the server for the typed code within this company; a return value of 1 means it is taken.
bool frmRutasABM::ExisteRuta()
{
    return Aplicacion()->EjecutarSQL(
               Llamada::ConRetorno(QStringLiteral("Rutas_Existe")).Texto(Empresa).Texto(txtRuta->text()))
           == 1;
}

// Stops at the first problem, shows one message and puts the focus where it has to be solved.
// Grabar sends nothing unless this returns true.
bool frmRutasABM::ValidarRuta()
{
    namespace I = frmRutasABMInterno;
    // The code is checked only when a route is being created. When modifying, it already exists
    // and ExisteRuta would reject it.
    if (TipoOperacion == 0 || ServiciosEventual) {
        QString mensaje;
        if (txtRuta->text().trimmed().isEmpty())
            mensaje = QStringLiteral("Debe ingresar un código de ruta");
        else if (ExisteRuta())
            mensaje = QStringLiteral("Ese código de ruta ya existe");
        else if (txtRuta->text().trimmed().size() < 2)
            mensaje = QStringLiteral("El código de ruta debe tener al menos dos caracteres");
        if (!mensaje.isEmpty()) {
            Plataforma::MostrarMensaje(mensaje);
            txtRuta->setFocus();
            return false;
        }
    }
    if (grdRutas->MaxRows() < 2) {
        Plataforma::MostrarMensaje(QStringLiteral("Debe ingresar al menos dos paradas"));
        return false;
    }
    for (int f = 1; f <= grdRutas->MaxRows(); ++f)
        if (grdRutas->GetText(I::RParada, f).trimmed().isEmpty()) {
            Plataforma::MostrarMensaje(QStringLiteral("Debe ingresar una parada válida"));
            grdRutas->SetActiveCell(I::RParada, f);
            grdRutas->setFocus();
            return false;
        }
    // Starts at row 2 because CalcularDistancia holds the first row at 0, which would fail this
    // test. From there on, an empty or zero distance is refused.
    for (int f = 2; f <= grdRutas->MaxRows(); ++f) {
        const QString texto = grdRutas->GetText(I::RDistancia, f).trimmed();
        if (texto.isEmpty() || CatalogosPlanificacion::Numero(texto) == 0.0) {
            Plataforma::MostrarMensaje(QStringLiteral("Debe ingresar una distancia válida"));
            grdRutas->SetActiveCell(I::RDistancia, f);
            grdRutas->setFocus();
            return false;
        }
    }
    return true;
}

// Serves both adding and modifying, with the same calls. On a failure the window stays open with
// the data as entered.
void frmRutasABM::Grabar()
{
    namespace I = frmRutasABMInterno;
    if (!ValidarRuta())
        return;
    const QString codigo = txtRuta->text();
    LoteLlamadas lote;
    // The temporary items are cleared first, then filled with the stops numbered from 1 in grid
    // order, and Rutas_Alta comes last because it works from them. Leaving out the clearing could
    // mix in rows from an earlier attempt.
    lote << Llamada(QStringLiteral("Rutas_Items_Tmp_Limpia"));
    for (int f = 1; f <= grdRutas->MaxRows(); ++f)
        lote << Llamada(QStringLiteral("Rutas_Items_Tmp_Alta"))
                    .Texto(Empresa)
                    .Texto(codigo)
                    .Texto(QString::number(f))
                    .Texto(grdRutas->GetText(I::RParada, f).trimmed())
                    .Numero(CatalogosPlanificacion::Numero(grdRutas->GetText(I::RDistancia, f)), 3);
    // The server refuses a stop a journey uses that another planner's change left out.
    lote << Llamada(QStringLiteral("Rutas_Alta"))
                .Texto(Empresa)
                .Texto(codigo)
                .Numero(m_distancia, 3)
                .Texto(txtComentarios->text())
                .Texto(chkIda->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    if (!RespuestaGrabacion::Grabar(*Aplicacion(), lote).Informar(QStringLiteral("No se pudo grabar la ruta")))
        return;
    // For an occasional service the window that opened this one gets the new code in its
    // RutaCreada property, set before closing. Without a caller the step is skipped.
    if (ServiciosEventual)
        if (Ventana* llamador = Llamador())
            llamador->Fijar("RutaCreada", codigo);
    // Comes before close() so that the form closes with no changes pending.
    CambiosGuardados();
    close();
}

ZOLM_VENTANA(frmRutasABM)

#include "moc_frmRutasABM.cpp"
