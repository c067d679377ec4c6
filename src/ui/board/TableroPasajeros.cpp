/*
 * Builds the seat board's widgets and wires them: two passenger grids, the deck maps under them, a
 * waste bin, an information list, zoom buttons and a popup menu per grid. The constructor creates
 * the controls and then the menus, which hold pointers to the grids; Disponer later lays
 * everything out, and the use given at construction decides what is hidden or named differently.
 * Pointer presses, moves, releases and drops on a grid pass through the connections made in
 * CrearControles to the board's handlers. Most helpers take a side, 1 or 2, and pick that side's
 * grid, plan, selection or menu, while ColorItem gives the colour of a passenger's bar.
 */
#include "TableroPasajeros.h"

#include <QAction>
#include <algorithm>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>

#include "GrillaPasajeros.h"
#include "platform/Arrastre.h"
#include "platform/vaSpread.h"
#include "ui/clsDistribucion.h"
#include "ui/Formulario.h"
#include "ui/NEEDED1.h"
#include "ui/Ventana.h"

namespace {
namespace TableroPasajerosInterno {

// The bin, drawn: a can, and papers over its rim when it holds something.
QPixmap DibujarPapelera(bool llena)
{
    QPixmap imagen(32, 32);
    // A new QPixmap holds undefined pixels, so it is cleared before painting; transparency also
    // lets the label's background show round the can.
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(QRectF(5, 4, 22, 3));
    QPolygonF lata;
    lata << QPointF(7, 8) << QPointF(25, 8) << QPointF(23, 30) << QPointF(9, 30);
    p.drawPolygon(lata);
    // Three ribs on the can, kept inside its slanted sides, which run from 7..25 at the top to
    // 9..23 at the bottom.
    for (qreal x : {12.0, 16.0, 20.0})
        p.drawLine(QPointF(x, 11), QPointF(x, 27));
    // The papers go on last because they must cover the rim: it spans y 4 to 7, and their lower
    // corners lie at y 5 and 6.
    if (llena) {
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(8, 5), QPointF(16, 0), QPointF(19, 6)}));
        p.setBrush(QColor(255, 250, 200));
        p.drawPolygon(QPolygonF({QPointF(15, 5), QPointF(24, 1), QPointF(26, 6)}));
    }
    return imagen;
}

// The drag pointer: an arrow from (2, 3) over a ticket.
QPixmap DibujarIconoArrastre()
{
    QPixmap imagen(32, 32);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 128, 128));
    p.drawRect(10, 14, 20, 12);
    p.drawLine(14, 18, 26, 18);
    p.drawLine(14, 22, 22, 22);
    p.setBrush(Qt::white);
    // Painted after the ticket so that the arrow stays whole where the two overlap. Its tip at (2,
    // 3) is the same point that PapeleraPresionada passes along with this pixmap; moving one means
    // moving the other.
    p.drawPolygon(QPolygon({QPoint(2, 3), QPoint(2, 17), QPoint(6, 13), QPoint(9, 19), QPoint(11, 18), QPoint(8, 12),
                            QPoint(13, 12)}));
    return imagen;
}

// Common set-up of the four deck grids: read-only, without headers, 5 columns by 16 rows until a
// plan sizes them. They refuse the focus, so a click on a seat map leaves the keyboard where it
// was.
void PrepararPiso(vaSpread* g)
{
    g->SetOperationMode(ModoOperacion::SoloLectura);
    g->SetDisplayColHeaders(false);
    g->SetDisplayRowHeaders(false);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    g->SetMaxCols(5);
    g->SetMaxRows(16);
    g->setFocusPolicy(Qt::NoFocus);
}

} // namespace TableroPasajerosInterno
} // namespace

// The three seat states share these constants between the legends of both sides, so a change here
// reaches the two legends together.
const QColor TableroPasajeros::ColorLibre(224, 224, 224);
const QColor TableroPasajeros::ColorParcial(255, 192, 192);
const QColor TableroPasajeros::ColorCompleto(255, 128, 128);
const QColor TableroPasajeros::ColorMarcaReserva(99, 99, 99);

// UsoTablero is set before the body runs because both calls read it. The controls come first:
// CrearMenus copies the pointers returned by Grilla into its lambdas, and they would not yet point
// to the grids if the order were swapped. Nothing is laid out here; that is left to Disponer.
TableroPasajeros::TableroPasajeros(Uso uso, QWidget* padre) : QWidget(padre), UsoTablero(uso)
{
    setObjectName(QStringLiteral("TableroPasajeros"));
    CrearControles();
    CrearMenus();
}

TableroPasajeros::~TableroPasajeros() = default;

// Looked up again on each call, since window() depends on where the board is parented at that
// moment. When the top window is not a Ventana, or has no application, the global one is
// dereferenced as it is, so it must be set by then.
ClsAplicacion& TableroPasajeros::App() const
{
    if (const auto* ventana = qobject_cast<const Ventana*>(window()))
        if (ClsAplicacion* app = ventana->Aplicacion())
            return *app;
    return *NEEDED1::Aplicacion;
}

QLabel* TableroPasajeros::Referencia(const char* nombre, const QString& texto, const QColor& color)
{
    auto* etiqueta = new QLabel(texto, this);
    etiqueta->setObjectName(QLatin1String(nombre));
    // A label does not paint its own background by default; without this the palette's Window
    // colour set below would not be seen.
    etiqueta->setAutoFillBackground(true);
    etiqueta->setAlignment(Qt::AlignCenter);
    etiqueta->setMinimumWidth(90);
    QPalette paleta = etiqueta->palette();
    paleta.setColor(QPalette::Window, color);
    // The text is fixed to black because the backgrounds are fixed too and do not follow the
    // desktop theme.
    paleta.setColor(QPalette::WindowText, Qt::black);
    etiqueta->setPalette(paleta);
    return etiqueta;
}

QLabel* TableroPasajeros::EstadoButaca(const char* nombre, const QString& texto, const QColor& color)
{
    QLabel* etiqueta = Referencia(nombre, texto, color);
    // The frame is set before the sizes are read, since a label's size hint includes its frame.
    // The height is then the larger of 17 and the hint: a hint of 15 gives 17, one of 21 stays 21.
    etiqueta->setFrameShape(QFrame::Box);
    etiqueta->setMinimumWidth(etiqueta->sizeHint().width());
    // Never lower than its text with the frame.
    etiqueta->setFixedHeight(std::max(17, etiqueta->sizeHint().height()));
    return etiqueta;
}

// Creates the controls as children of the board, or of fraInfo for the options, without placing
// them. The connections come at the end, once the widgets they name exist and have their starting
// state.
void TableroPasajeros::CrearControles()
{
    using namespace TableroPasajerosInterno;
    // In this use the two sides are one service and its new seat layout, not two services, hence
    // the different titles here and the entries left out elsewhere.
    const bool reubicacion = UsoTablero == Uso::Reubicacion;
    auto etiqueta = [this](const char* nombre, const QString& texto) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(QLatin1String(nombre));
        return l;
    };
    lblTitulo3 = etiqueta("lblTitulo3", reubicacion ? QStringLiteral("Servicio") : QStringLiteral("Servicio 1:"));
    lblTitulo3->setProperty("Index", 3);
    lblCodigoServicio1 = etiqueta("lblCodigoServicio1", QString());
    lblFecha1 = etiqueta("lblFecha1", QString());
    lblTitulo5 = etiqueta("lblTitulo5", reubicacion ? QStringLiteral("Nueva distribución:") : QStringLiteral("Servicio 2:"));
    lblTitulo5->setProperty("Index", 5);
    lblCodigoServicio2 = etiqueta("lblCodigoServicio2", QString());
    lblFecha2 = etiqueta("lblFecha2", QString());
    QFont negrita = lblCodigoServicio1->font();
    negrita.setBold(true);
    for (QLabel* l : {lblCodigoServicio1, lblFecha1, lblCodigoServicio2, lblFecha2})
        l->setFont(negrita);
    // The empty cells take the design colour of the first service's code.
    lblCodigoServicio1->setAutoFillBackground(true);
    QPalette paleta = lblCodigoServicio1->palette();
    paleta.setColor(QPalette::Window, palette().color(reubicacion ? QPalette::Button : QPalette::Midlight));
    lblCodigoServicio1->setPalette(paleta);

    grdServicio1 = new GrillaPasajeros(this);
    grdServicio1->setObjectName(QStringLiteral("grdServicio1"));
    grdServicio2 = new GrillaPasajeros(this);
    grdServicio2->setObjectName(QStringLiteral("grdServicio2"));
    auto spread = [this](const char* nombre) {
        auto* g = new vaSpread(this);
        g->setObjectName(QLatin1String(nombre));
        return g;
    };
    grdGrillaSuperior1 = spread("grdGrillaSuperior1");
    grdGrillaInferior1 = spread("grdGrillaInferior1");
    grdGrillaSuperior2 = spread("grdGrillaSuperior2");
    grdGrillaInferior2 = spread("grdGrillaInferior2");
    for (vaSpread* g : {grdGrillaSuperior1, grdGrillaInferior1, grdGrillaSuperior2, grdGrillaInferior2})
        PrepararPiso(g);
    grdCalidades1 = spread("grdCalidades1");
    grdCalidades2 = spread("grdCalidades2");
    // Hidden explicitly, so they stay hidden when their panel is shown, until some code shows
    // them; they take no room in the layout meanwhile.
    for (vaSpread* g : {grdCalidades1, grdCalidades2}) {
        g->SetOperationMode(ModoOperacion::SoloLectura);
        g->SetDisplayRowHeaders(false);
        g->setFixedHeight(100);
        g->hide();
    }

    // Two sets of the same legend, as a widget can sit in just one layout. The lblRef labels go to
    // side 1 and the Label ones to side 2, where the numbers run backwards: 3 free, 2 partial, 1
    // complete. PanelPlano relies on this pairing.
    lblRefLibre = EstadoButaca("lblRefLibre", QStringLiteral("Libre"), ColorLibre);
    lblRefParcial = EstadoButaca("lblRefParcial", QStringLiteral("Parcial"), ColorParcial);
    lblRefCompleto = EstadoButaca("lblRefCompleto", QStringLiteral("Completo"), ColorCompleto);
    Label3 = EstadoButaca("Label3", QStringLiteral("Libre"), ColorLibre);
    Label2 = EstadoButaca("Label2", QStringLiteral("Parcial"), ColorParcial);
    Label1 = EstadoButaca("Label1", QStringLiteral("Completo"), ColorCompleto);

    // The invalid QColor is a placeholder: ColorearReferencias gives these labels their real
    // colours, which for the insurance one depend on the use.
    lblRefBoletosSC = Referencia("lblRefBoletosSC", QStringLiteral("Boletos"), QColor());
    lblRefBoletosCC = Referencia("lblRefBoletosCC", QStringLiteral("Boletos"), QColor());
    lblRefReservasSC = Referencia("lblRefReservasSC", QStringLiteral("Reservas"), QColor());
    lblRefStockSC = Referencia("lblRefStockSC", QStringLiteral("Stock"), QColor());
    lblRefParadosSC = Referencia("lblRefParadosSC", QStringLiteral("Parados"), QColor());
    lblRefParadosCC = Referencia("lblRefParadosCC", QStringLiteral("Parados"), QColor());
    lblRefSegurosSC = Referencia("lblRefSegurosSC", QStringLiteral("Seguro"), QColor());
    lblRefSegurosCC = Referencia("lblRefSegurosCC", QStringLiteral("Seguro"), QColor());

    imgPapeleraVacia = DibujarPapelera(false);
    imgPapeleraLlena = DibujarPapelera(true);
    m_iconoArrastre = DibujarIconoArrastre();
    picPapelera = etiqueta("picPapelera", QString());
    picPapelera->setPixmap(imgPapeleraVacia);
    picPapelera->setFixedSize(40, 40);
    picPapelera->setAlignment(Qt::AlignCenter);
    picPapelera->setFrameShape(QFrame::StyledPanel);
    picPapelera->setToolTip(QStringLiteral("Papelera"));
    // A QLabel has no signal for a press, so the board watches the label's events and starts the
    // drag from eventFilter.
    picPapelera->installEventFilter(this);
    // The bin must have its receptor before the connection further down asks for it through De.
    new Plataforma::ReceptorArrastre(picPapelera);
    lblPapeleraCantidad = etiqueta("lblPapeleraCantidad", QStringLiteral("0"));

    fraInfo = new QGroupBox(QStringLiteral("Información"), this);
    fraInfo->setObjectName(QStringLiteral("fraInfo"));
    auto opcion = [this](const char* nombre, const QString& texto) {
        // The options share fraInfo as parent, which is what makes them exclude one another: Qt
        // groups radio buttons by parent.
        auto* o = new QRadioButton(texto, fraInfo);
        o->setObjectName(QLatin1String(nombre));
        return o;
    };
    optInfoNada = opcion("optInfoNada", QStringLiteral("No mostrar"));
    optInfoTransaccion = opcion("optInfoTransaccion", QStringLiteral("Mostrar misma transaccion"));
    optInfoTodos = opcion("optInfoTodos", QStringLiteral("Mostrar todos"));
    // Checked before the toggled signals are connected, so building the board does not run
    // ReiniciarInformacion.
    optInfoNada->setChecked(true);
    grdBoletos = spread("grdBoletos");
    grdBoletos->SetOperationMode(ModoOperacion::SoloLectura);
    grdBoletos->SetDisplayColHeaders(false);
    grdBoletos->SetDisplayRowHeaders(false);

    SSSplitter1 = new QSplitter(Qt::Vertical, this);
    SSSplitter1->setObjectName(QStringLiteral("SSSplitter1"));
    // Keeps the user from dragging the divider until one half of the board disappears.
    SSSplitter1->setChildrenCollapsible(false);
    auto zoom = [this](const char* nombre, const QString& texto, const QString& ayuda) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nombre));
        b->setToolTip(ayuda);
        // In a dialog an auto-default button could be pressed by Enter. Together with the focus
        // policy below, this keeps zooming a mouse action that does not take the focus from the
        // control in use.
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedWidth(34);
        return b;
    };
    cmdZoomColsIn = zoom("cmdZoomColsIn", QStringLiteral("↔+"), QStringLiteral("Columnas más anchas"));
    cmdZoomColsOut = zoom("cmdZoomColsOut", QStringLiteral("↔−"), QStringLiteral("Columnas más angostas"));
    cmdZoomRowsIn = zoom("cmdZoomRowsIn", QStringLiteral("↕+"), QStringLiteral("Filas más altas"));
    cmdZoomRowsOut = zoom("cmdZoomRowsOut", QStringLiteral("↕−"), QStringLiteral("Filas más bajas"));
    chkRespetarUbicacion = new QCheckBox(QStringLiteral("Respetar ubicación de butacas"), this);
    chkRespetarUbicacion->setObjectName(QStringLiteral("chkRespetarUbicacion"));

    // The grid is captured by value, so each handler learns which side the event came from without
    // asking sender().
    for (GrillaPasajeros* g : {grdServicio1, grdServicio2}) {
        connect(g, &GrillaPasajeros::MouseMove, this, [this, g](Qt::MouseButtons b, QPoint p) { Hover(g, b, p); });
        // FiltroPuntero, when set, sees the event first and can stop it by returning false; when
        // it is empty everything goes through. Its last argument tells a press (true) from a
        // release (false). Moves are not filtered.
        connect(g, &GrillaPasajeros::MouseDown, this, [this, g](Qt::MouseButton b, QPoint p) {
            if (!FiltroPuntero || FiltroPuntero(g, b, p, true))
                Presionar(g, b, p);
        });
        connect(g, &GrillaPasajeros::MouseUp, this, [this, g](Qt::MouseButton b, QPoint p) {
            if (!FiltroPuntero || FiltroPuntero(g, b, p, false))
                Soltar(g, b, p);
        });
        connect(Plataforma::ReceptorArrastre::De(g), &Plataforma::ReceptorArrastre::DragDrop, this,
                [this, g](QWidget* origen, int x, int y) {
                    // Both start at -1 and CeldaDeSoltado turns the drop point into a cell. The
                    // board then just announces the drop with Soltado; whoever is connected to
                    // that signal decides what to do with it.
                    int fila = -1, col = -1;
                    CeldaDeSoltado(g, QPoint(x, y), &fila, &col);
                    Q_EMIT Soltado(g, origen, fila, col);
                });
    }
    // The position is ignored: a drop anywhere on the bin means the same.
    connect(Plataforma::ReceptorArrastre::De(picPapelera), &Plataforma::ReceptorArrastre::DragDrop, this,
            [this](QWidget* origen, int, int) { picPapelera_DragDrop(origen); });
    for (QRadioButton* o : {optInfoNada, optInfoTransaccion, optInfoTodos})
        connect(o, &QRadioButton::toggled, this, [this](bool encendida) {
            // A change of option emits toggled twice, once for the button going off and once for
            // the one going on; testing the state makes the information restart a single time.
            if (encendida)
                ReiniciarInformacion();
        });
    // The target grid is worked out at each click, not when connecting, so the zoom follows
    // GrillaActiva1 as it changes. The first flag is true to enlarge and false to shrink; the
    // second is true for rows and false for columns.
    connect(cmdZoomColsIn, &QPushButton::clicked, this, [this] { AplicarZoom(Grilla(GrillaActiva1 ? 1 : 2), true, false); });
    connect(cmdZoomColsOut, &QPushButton::clicked, this, [this] { AplicarZoom(Grilla(GrillaActiva1 ? 1 : 2), false, false); });
    connect(cmdZoomRowsIn, &QPushButton::clicked, this, [this] { AplicarZoom(Grilla(GrillaActiva1 ? 1 : 2), true, true); });
    connect(cmdZoomRowsOut, &QPushButton::clicked, this, [this] { AplicarZoom(Grilla(GrillaActiva1 ? 1 : 2), false, true); });
}

// Fills the menu of each side with the same entries and ties them to that side's grid. The grids
// must exist already.
void TableroPasajeros::CrearMenus()
{
    for (int lado : {1, 2}) {
        MenuGrilla& m = Menu(lado);
        // Object names follow two patterns: the selection entries carry "1" on side 1 and nothing
        // on side 2 (mnuSeleccionarOrigen1, mnuSeleccionarOrigen), while the popup and the two
        // stacking entries carry the number on both (mnuAmontonarArriba1, mnuAmontonarArriba2).
        // Code that finds them by name depends on it.
        const QString sufijo = lado == 1 ? QStringLiteral("1") : QString();
        auto accion = [&](QMenu* menu, const QString& nombre, const QString& texto) {
            QAction* a = menu->addAction(texto);
            a->setObjectName(nombre);
            return a;
        };
        m.Menu = new QMenu(this);
        m.Menu->setObjectName(QStringLiteral("mnuPop%1").arg(lado));
        m.AmontonarArriba = accion(m.Menu, QStringLiteral("mnuAmontonarArriba%1").arg(lado), QStringLiteral("Reubicar adelante"));
        m.AmontonarAbajo = accion(m.Menu, QStringLiteral("mnuAmontonarAbajo%1").arg(lado), QStringLiteral("Reubicar atrás"));
        m.Seleccionar = m.Menu->addMenu(QStringLiteral("Seleccionar"));
        m.Seleccionar->setObjectName(QStringLiteral("mnuSeleccionar") + sufijo);
        m.Quitar = accion(m.Seleccionar, QStringLiteral("mnuSeleccionarQuitar") + sufijo, QStringLiteral("Quitar Selección"));
        m.Seleccionar->addSeparator();
        m.Origen = accion(m.Seleccionar, QStringLiteral("mnuSeleccionarOrigen") + sufijo, QStringLiteral("Mismo Origen"));
        m.Destino = accion(m.Seleccionar, QStringLiteral("mnuSeleccionarDestino") + sufijo, QStringLiteral("Mismo Destino"));
        m.OrigenDestino = accion(m.Seleccionar, QStringLiteral("mnuSeleccionarOrigenDestino") + sufijo,
                                 QStringLiteral("Mismo Origen y Destino"));
        m.Transaccion = accion(m.Seleccionar, QStringLiteral("mnuSeleccionarTransaccion") + sufijo,
                               QStringLiteral("Misma Transacción"));
        if (UsoTablero != Uso::Reubicacion)
            m.Todos = accion(m.Seleccionar, QStringLiteral("mnuSeleccionarTodos") + sufijo, QStringLiteral("Todos"));
        // Starts disabled because a new board has no selection to remove.
        m.Quitar->setEnabled(false);
        GrillaPasajeros* g = Grilla(lado);
        // The side and the grid are copied into the lambdas, which run long after this turn of the
        // loop has ended.
        connect(m.AmontonarArriba, &QAction::triggered, this, [this, lado, g] { Amontonar(lado, g, true); });
        connect(m.AmontonarAbajo, &QAction::triggered, this, [this, lado, g] { Amontonar(lado, g, false); });
        connect(m.Quitar, &QAction::triggered, this, [this, g] { QuitarSeleccion(g, true); });
        // The four flags stand, in order, for same origin, same destination, same transaction and
        // all. They combine: origin with destination sets the first two.
        connect(m.Origen, &QAction::triggered, this, [this, g] { SeleccionarItems(g, true, false, false, false); });
        connect(m.Destino, &QAction::triggered, this, [this, g] { SeleccionarItems(g, false, true, false, false); });
        connect(m.OrigenDestino, &QAction::triggered, this, [this, g] { SeleccionarItems(g, true, true, false, false); });
        connect(m.Transaccion, &QAction::triggered, this, [this, g] { SeleccionarItems(g, false, false, true, false); });
        if (m.Todos)
            connect(m.Todos, &QAction::triggered, this, [this, g] { SeleccionarItems(g, false, false, false, true); });
    }
}

// Builds one side's lower panel: both decks next to each other, then the legend, then the class
// list, with the spare height at the bottom. It returns a plain QWidget, but Disponer casts the
// result to QScrollArea, so the outer widget must remain one.
QWidget* TableroPasajeros::PanelPlano(int lado)
{
    namespace F = Formulario;
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("fraPlano%1").arg(lado));
    vaSpread* superior = lado == 1 ? grdGrillaSuperior1 : grdGrillaSuperior2;
    vaSpread* inferior = lado == 1 ? grdGrillaInferior1 : grdGrillaInferior2;
    QLabel* libre = lado == 1 ? lblRefLibre : Label3;
    QLabel* parcial = lado == 1 ? lblRefParcial : Label2;
    QLabel* completo = lado == 1 ? lblRefCompleto : Label1;
    F::Poner(panel, F::Columna({
                        F::Fila({F::Control(superior).Alinea(Qt::AlignTop | Qt::AlignLeft),
                                 F::Control(inferior).Alinea(Qt::AlignTop | Qt::AlignLeft), F::Estirar()}),
                        F::Fila({libre, parcial, completo, F::Estirar()}).Espaciado(4),
                        F::Control(lado == 1 ? grdCalidades1 : grdCalidades2),
                        F::Estirar(),
                    }).Margenes(2));
    auto* desplazable = new QScrollArea(this);
    desplazable->setObjectName(QStringLiteral("panPlano%1").arg(lado));
    // The panel already has its layout here, as QScrollArea expects, and from now on the scroll
    // area owns it, which is why it was created without a parent.
    desplazable->setWidget(panel);
    // Lets the panel grow with the viewport; scroll bars appear when it cannot shrink further.
    desplazable->setWidgetResizable(true);
    desplazable->setFrameShape(QFrame::NoFrame);
    return desplazable;
}

// Places the controls made by the constructor and creates the containers round them. Meant to run
// once per board, since each call would build new panels and splitters. The widgets in junto2 end
// up at the right end of the second service's title row.
void TableroPasajeros::Disponer(const QList<QWidget*>& junto2)
{
    namespace F = Formulario;
    // The information list, its options and the "with changes" column of the legend go together:
    // Vinculacion has none of them.
    const bool conInformacion = UsoTablero != Uso::Vinculacion;
    m_panelPlano1 = static_cast<QScrollArea*>(PanelPlano(1));
    m_panelPlano2 = static_cast<QScrollArea*>(PanelPlano(2));

    QList<F::Elemento> titulo2 = {lblTitulo5, lblCodigoServicio2, lblFecha2, F::Estirar()};
    for (QWidget* w : junto2)
        titulo2.append(F::Elemento(w));
    auto* lado1 = new QWidget;
    F::Poner(lado1, F::Columna({F::Fila({lblTitulo3, lblCodigoServicio1, lblFecha1, F::Estirar()}),
                                F::Control(grdServicio1).Estira(1)})
                        .Margenes(0));
    auto* lado2 = new QWidget;
    F::Poner(lado2, F::Columna({F::Fila(titulo2), F::Control(grdServicio2).Estira(1)}).Margenes(0));
    auto* pasajeros = new QSplitter(Qt::Horizontal);
    pasajeros->setObjectName(QStringLiteral("divPasajeros"));
    pasajeros->setChildrenCollapsible(false);

    auto* sinCambios = new QLabel(QStringLiteral("Sin cambios"), this);
    auto* conCambios = new QLabel(QStringLiteral("Con cambios \n(en origen/destino)"), this);
    const bool reubicacion = UsoTablero == Uso::Reubicacion;
    // Two columns, unchanged and changed, with a blank cell for reservations and stock, which have
    // a single sample. Without information just the first column remains.
    F::Elemento leyenda =
        conInformacion
            ? F::Campos({{sinCambios, conCambios},
                         {lblRefBoletosSC, lblRefBoletosCC},
                         {lblRefParadosSC, lblRefParadosCC},
                         {lblRefSegurosSC, lblRefSegurosCC},
                         {lblRefReservasSC, F::Elemento()},
                         {lblRefStockSC, F::Elemento()}})
                  .Espaciado(4, 2)
            : F::Campos({{sinCambios}, {lblRefBoletosSC}, {lblRefParadosSC}, {lblRefSegurosSC}, {lblRefReservasSC},
                         {lblRefStockSC}})
                  .Espaciado(4, 2);
    // These four are left out of the legend but are still children of the board; unless hidden
    // they would show up unplaced in its top left corner.
    if (!conInformacion) {
        for (QWidget* w : {static_cast<QWidget*>(conCambios), static_cast<QWidget*>(lblRefBoletosCC),
                           static_cast<QWidget*>(lblRefParadosCC), static_cast<QWidget*>(lblRefSegurosCC)})
            w->hide();
    }
    // The options one under the other: the row below leaves the room across
    // to the seat maps and the information list.
    F::Poner(fraInfo, F::Columna({optInfoNada, optInfoTransaccion, optInfoTodos, leyenda}).Margenes(4));
    // These do go into layouts, where a hidden widget takes no space, so the legend moves up and
    // the seat maps gain the width of the list.
    if (!conInformacion) {
        for (QWidget* w : {static_cast<QWidget*>(optInfoNada), static_cast<QWidget*>(optInfoTransaccion),
                           static_cast<QWidget*>(optInfoTodos), static_cast<QWidget*>(grdBoletos)})
            w->hide();
    }
    auto* herramientas = m_herramientas = new QWidget;
    F::Poner(herramientas,
             F::Columna({F::Fila({picPapelera, lblPapeleraCantidad, F::Estirar(), cmdZoomColsIn, cmdZoomColsOut,
                                  cmdZoomRowsIn, cmdZoomRowsOut}),
                         F::Control(fraInfo), reubicacion ? F::Elemento() : F::Elemento(chkRespetarUbicacion),
                         F::Estirar()})
                 .Margenes(2));
    // Not placed in this use, so it has to be hidden for the same reason as the unplaced legend
    // labels.
    if (reubicacion)
        chkRespetarUbicacion->hide();
    auto* inferior = m_filaInferior = new QWidget;
    // The tools keep their own width and the rest is shared 3:3:4. With 1000 pixels left over that
    // is about 300 for each seat map and 400 for the list, minimum widths permitting; with the
    // list hidden the maps share it equally.
    F::Poner(inferior, F::Fila({F::Control(m_panelPlano1).Estira(3), F::Control(m_panelPlano2).Estira(3),
                                F::Control(herramientas), F::Control(grdBoletos).Estira(4)})
                           .Margenes(0));
    F::Poner(this, F::Columna({F::Divisor(SSSplitter1, {F::Divisor(pasajeros, {lado1, lado2}), inferior})}).Margenes(0));
    // The seat maps below keep room for both decks and the class list.
    SSSplitter1->setStretchFactor(0, 1);
    SSSplitter1->setStretchFactor(1, 1);
    // Until a service is loaded its seat map is one empty deck of the small size.
    for (int lado : {1, 2}) {
        // Zero sizes are passed on purpose, to get the deck shown while no plan is loaded; the
        // lower deck stays hidden meanwhile.
        DimensionarGrillaPiso(lado == 1 ? grdGrillaSuperior1 : grdGrillaSuperior2, 0, 0, 0);
        (lado == 1 ? grdGrillaInferior1 : grdGrillaInferior2)->hide();
        AjustarAnchoPanel(lado);
    }
}

// Gives null for a side other than 1 or 2, so a caller with an unchecked side must test the
// result.
GrillaPasajeros* TableroPasajeros::Grilla(int lado) const
{
    return lado == 1 ? grdServicio1 : lado == 2 ? grdServicio2 : nullptr;
}

// The inverse of Grilla: 0 means that the widget is neither passenger grid, as happens with the
// bin or, once the grids exist, with null.
int TableroPasajeros::LadoDe(const QWidget* grilla) const
{
    if (grilla == grdServicio1)
        return 1;
    if (grilla == grdServicio2)
        return 2;
    return 0;
}

// The board keeps ownership; the pointer is null while that side has no plan and should not be
// kept after the plan is replaced.
clsDistribucion* TableroPasajeros::Plano(int lado) const
{
    return lado == 1 ? PlanoServicio1.get() : lado == 2 ? PlanoServicio2.get() : nullptr;
}

// Unlike Grilla and Plano, this accessor and those for HaySeleccion, Servicio and Menu take any
// value but 1 as side 2. A 0 from LadoDe would therefore reach the second service's data, so it
// must be ruled out before calling them.
QVector<ItemTablero>& TableroPasajeros::Seleccion(int lado) { return lado == 1 ? Seleccion1 : Seleccion2; }

bool& TableroPasajeros::HaySeleccion(int lado) { return lado == 1 ? HaySeleccion1 : HaySeleccion2; }

const TableroPasajeros::ClaveServicio& TableroPasajeros::Servicio(int lado) const
{
    return lado == 1 ? Servicio1 : Servicio2;
}

TableroPasajeros::MenuGrilla& TableroPasajeros::Menu(int lado) { return lado == 1 ? mnuPop1 : mnuPop2; }

// The order of the tests matters for tickets: a seat wins, then standing, and what is left is an
// insurance place. Reservations and stock have one pair of colours whatever their seat, and an
// unknown type comes out black. The strong shade means changed stops, not a changed seat: a ticket
// moved from seat 5 to 9 with the same origin and destination stays pale.
QColor TableroPasajeros::ColorItem(const ItemTablero& item, bool marcado) const
{
    const bool cambiado = item.ConCambios();
    QColor color(0, 0, 0);
    if (item.EsBoleto()) {
        if (item.Butaca > 0)
            color = cambiado ? QColor(255, 0, 0) : QColor(255, 128, 128);
        else if (item.EsParado)
            color = cambiado ? QColor(255, 128, 0) : QColor(255, 190, 125);
        else if (UsoTablero == Uso::Vinculacion)
            color = cambiado ? QColor(255, 128, 255) : QColor(255, 192, 255);
        else
            color = cambiado ? QColor(255, 255, 0) : QColor(255, 255, 128);
    } else if (item.Tipo == QLatin1String("R")) {
        color = cambiado ? QColor(0, 0, 255) : QColor(192, 192, 255);
    } else if (item.Tipo == QLatin1String("S")) {
        color = cambiado ? QColor(0, 255, 0) : QColor(192, 255, 192);
    }
    // Masking each channel with 0xB4 (180) darkens the colour and can never brighten it: a pale
    // ticket (255, 128, 128) becomes (180, 128, 128), a pale reservation (192, 192, 255) becomes
    // (128, 128, 180). It is a bit mask, not a scale, so 192 drops to 128 while 128 stays; black
    // stays black.
    if (marcado)
        color = QColor(color.red() & 0xB4, color.green() & 0xB4, color.blue() & 0xB4);
    return color;
}

// The samples repeat the unmarked colours written in ColorItem, so a shade changed there must be
// changed here as well or the legend will no longer match the bars.
void TableroPasajeros::ColorearReferencias()
{
    // Replaces just the background role in a copy of the label's palette, which keeps the black
    // text set by Referencia.
    auto pintar = [](QLabel* l, const QColor& c) {
        QPalette paleta = l->palette();
        paleta.setColor(QPalette::Window, c);
        l->setPalette(paleta);
    };
    pintar(lblRefBoletosSC, QColor(255, 128, 128));
    pintar(lblRefBoletosCC, QColor(255, 0, 0));
    pintar(lblRefReservasSC, QColor(192, 192, 255));
    pintar(lblRefStockSC, QColor(192, 255, 192));
    pintar(lblRefParadosSC, QColor(255, 190, 125));
    pintar(lblRefParadosCC, QColor(255, 128, 0));
    pintar(lblRefSegurosSC, UsoTablero == Uso::Vinculacion ? QColor(255, 192, 255) : QColor(255, 255, 128));
    // No variant for Vinculacion is needed here, because Disponer hides this label in that use.
    pintar(lblRefSegurosCC, QColor(255, 255, 0));
}

bool TableroPasajeros::eventFilter(QObject* objeto, QEvent* evento)
{
    // The button is not checked, so any mouse button starts the drag. Returning true ends the
    // event here; everything else goes on to QWidget.
    if (objeto == picPapelera && evento->type() == QEvent::MouseButtonPress) {
        PapeleraPresionada();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void TableroPasajeros::PapeleraPresionada()
{
    // An empty bin starts no drag. The point is the arrow's tip within the icon, so it must match
    // the drawing in DibujarIconoArrastre.
    if (!Papelera.isEmpty())
        Plataforma::Arrastre::Iniciar(picPapelera, m_iconoArrastre, QPoint(2, 3));
}

#include "moc_TableroPasajeros.cpp"
