/*
 * Shows the seat map of a service, that of the bus assigned to it and a new one whose seats can be
 * given classes, then saves the new one as an exception. Form_Load draws the three maps, loads the
 * class list and sizes the grids. A class reaches a seat by drag and drop, by double click or
 * through the two apply buttons; these paths meet in PintarCalidad, which takes its ink from
 * ColorCalidadActual and records the code in m_calidades, so the colour has to be set first.
 * Accepting writes the new map cell by cell or, when no class was loaded, one code for the whole
 * bus; m_exito holds the outcome and the window hides itself.
 */
#include "frmPlanoMicroExcepcion2.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "ui/ColorWindows.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"
#include "ui/TamanoPlano.h"
#include "ui/clsDistribucion.h"
#include "ui/board/TableroPasajeros.h"

namespace {
namespace frmPlanoMicroExcepcion2Interno {

// EsButaca recognises a seat by this exact background, so a cell filled with another grey would be
// neither painted, checked nor saved with a class.
const QColor kFondoButaca(224, 224, 224);
const QString kAtencion = QStringLiteral("Atención");
const QString kAplicar = QStringLiteral("A&plicar Calidad ");
const QString kAplicando = QStringLiteral("A&plicando Calidad ");
const QString kSeleccionarCalidad = QStringLiteral("Debe Seleccionar una calidad");

// Packs row and column into one hash key, row in the high 32 bits: row 2, column 3 gives 2 *
// 4294967296 + 3 = 8589934595. The casts to quint32 keep a negative column from spreading its sign
// bits over the row half.
quint64 Clave(int fila, int col) { return (quint64(quint32(fila)) << 32) | quint32(col); }

// The visible size of a deck grid per size class, in twips, and its row
// height in pixels: the large layout is kept within a 768-pixel screen.
QSize TamanoPiso(int clase) { return clase == 0 ? QSize(2790, 3390) : QSize(3660, 4200); }

// Puts a deck grid in its resting state: read-only and without block selection. PintarCalidad
// reads a non-zero block option as the sign that a selected block is to be painted, so the zero
// set here matters. The 5 by 15 cells are a starting size that DimensionarGrillas replaces once
// the maps are drawn.
void PrepararPiso(vaSpread* g)
{
    g->SetDisplayColHeaders(false);
    g->SetDisplayRowHeaders(false);
    g->SetOperationMode(ModoOperacion::SoloLectura);
    g->SetSelectBlockOptions(0);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    g->SetMaxCols(5);
    g->SetMaxRows(15);
}

QPixmap IconoCalidad()
{
    QPixmap icono(24, 24);
    // A new QPixmap has undefined contents, so it is cleared before the rounded seat is drawn;
    // otherwise the corners could show stray pixels.
    icono.fill(Qt::transparent);
    QPainter p(&icono);
    p.setBrush(QColor(224, 224, 224));
    p.setPen(QColor(64, 64, 64));
    p.drawRoundedRect(3, 3, 18, 18, 3, 3);
    p.fillRect(7, 7, 10, 10, QColor(0, 0, 160));
    return icono;
}

} // namespace frmPlanoMicroExcepcion2Interno
} // namespace

frmPlanoMicroExcepcion2::frmPlanoMicroExcepcion2(QWidget* padre)
    : Ventana(padre, QStringLiteral("Plano Micro Excepción"))
{
    using namespace frmPlanoMicroExcepcion2Interno;
    fraPlanoServicio = Control<QGroupBox>("fraPlanoServicio", QStringLiteral("Distribución actual del Servicio"));
    fraPlanoMicro = Control<QGroupBox>("fraPlanoMicro", QStringLiteral("Distribución del micro asignado"));
    fraPlanoNuevo = Control<QGroupBox>("fraPlanoNuevo");
    grdServicioPlantaAlta = Control<vaSpread>("grdServicioPlantaAlta");
    grdServicioPlantaBaja = Control<vaSpread>("grdServicioPlantaBaja");
    grdMicroPlantaAlta = Control<vaSpread>("grdMicroPlantaAlta");
    grdMicroPlantaBaja = Control<vaSpread>("grdMicroPlantaBaja");
    grdNuevoPlantaAlta = Control<vaSpread>("grdNuevoPlantaAlta");
    grdNuevoPlantaBaja = Control<vaSpread>("grdNuevoPlantaBaja");
    lblServicioPlantaAlta = Control<QLabel>("lblServicioPlantaAlta", QStringLiteral("Planta alta"));
    lblServicioPlantaBaja = Control<QLabel>("lblServicioPlantaBaja", QStringLiteral("Planta baja"));
    lblMicroPlantaAlta = Control<QLabel>("lblMicroPlantaAlta", QStringLiteral("Planta alta"));
    lblMicroPlantaBaja = Control<QLabel>("lblMicroPlantaBaja", QStringLiteral("Planta baja"));
    lblNuevoPlantaAlta = Control<QLabel>("lblNuevoPlantaAlta", QStringLiteral("Planta alta"));
    lblNuevoPlantaBaja = Control<QLabel>("lblNuevoPlantaBaja", QStringLiteral("Planta baja"));
    grdServicioCalidades = Control<vaSpread>("grdServicioCalidades");
    grdMicroCalidades = Control<vaSpread>("grdMicroCalidades");
    grdCalidades = Control<vaSpread>("grdCalidades");
    lblCalidad = Control<QLabel>("lblCalidad", QStringLiteral("Calidad"));
    CalCod = Control<QComboBox>("CalCod");
    cmdAplicarCalidad = Control<QPushButton>("cmdAplicarCalidad", kAplicar);
    cmdAplicarTodo = Control<QPushButton>("cmdAplicarTodo", QStringLiteral("Aplicar a &Todas"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    imgCalidad = IconoCalidad();
    CalCod->setEditable(true);
    CalCod->setInsertPolicy(QComboBox::NoInsert);

    for (vaSpread* g : {grdServicioPlantaAlta, grdServicioPlantaBaja, grdMicroPlantaAlta, grdMicroPlantaBaja,
                        grdNuevoPlantaAlta, grdNuevoPlantaBaja})
        PrepararPiso(g);
    for (vaSpread* g : {grdServicioCalidades, grdMicroCalidades}) {
        g->SetOperationMode(ModoOperacion::SoloLectura);
        // A twip is 1/1440 of an inch, so at 96 pixels per inch 1035 twips become 69 pixels.
        g->setFixedHeight(FuncionesVarias::TwipsAPixeles(1035, this, Qt::Vertical));
    }
    grdCalidades->SetOperationMode(ModoOperacion::SoloLectura);
    grdCalidades->SetDragIcon(imgCalidad);
    grdCalidades->setFixedSize(FuncionesVarias::TwipsAPixeles(3345, this, Qt::Horizontal),
                               FuncionesVarias::TwipsAPixeles(2655, this, Qt::Vertical));
    CalCod->setFixedWidth(FuncionesVarias::TwipsAPixeles(3375, this, Qt::Horizontal));
    cmdAceptar->setMinimumWidth(FuncionesVarias::TwipsAPixeles(1095, this, Qt::Horizontal));
    cmdCancelar->setMinimumWidth(FuncionesVarias::TwipsAPixeles(1095, this, Qt::Horizontal));

    namespace F = Formulario;
    // One deck: its label above its grid, the grid held at the top left so that spare room goes to
    // the stretch and not between the two.
    const auto piso = [](QLabel* l, vaSpread* g) { return F::Columna({l, F::Control(g).Alinea(Qt::AlignLeft | Qt::AlignTop), F::Estirar()}).Espaciado(2); };
    F::Poner(fraPlanoServicio, F::Columna({F::Fila({piso(lblServicioPlantaAlta, grdServicioPlantaAlta),
                                                    piso(lblServicioPlantaBaja, grdServicioPlantaBaja), F::Estirar()}),
                                           grdServicioCalidades}).Margenes(4));
    F::Poner(fraPlanoMicro, F::Columna({F::Fila({piso(lblMicroPlantaAlta, grdMicroPlantaAlta),
                                                 piso(lblMicroPlantaBaja, grdMicroPlantaBaja), F::Estirar()}),
                                        grdMicroCalidades}).Margenes(4));
    F::Poner(fraPlanoNuevo,
             F::Fila({piso(lblNuevoPlantaAlta, grdNuevoPlantaAlta), piso(lblNuevoPlantaBaja, grdNuevoPlantaBaja),
                      F::Columna({lblCalidad, CalCod, grdCalidades, F::Fila({cmdAplicarCalidad, cmdAplicarTodo}),
                                  F::Estirar()}),
                      F::Estirar()}).Margenes(4));
    F::Poner(this, F::Columna({F::Fila({F::Control(fraPlanoServicio).Estira(1), F::Control(fraPlanoMicro).Estira(1)}),
                               F::Fila({F::Control(fraPlanoNuevo).Estira(1),
                                        F::Columna({F::Estirar(), F::Fila({cmdAceptar, cmdCancelar})})})})
                       .Margenes(4)
                       .Espaciado(4));

    connect(cmdAplicarCalidad, &QPushButton::clicked, this, &frmPlanoMicroExcepcion2::cmdAplicarCalidad_Click);
    connect(cmdAplicarTodo, &QPushButton::clicked, this, &frmPlanoMicroExcepcion2::cmdAplicarTodo_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmPlanoMicroExcepcion2::cmdAceptar_Click);
    // Cancelling hides the window with m_exito false; when PuedeSalir refuses, the window stays
    // open with everything as it was.
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        if (!PuedeSalir())
            return;
        m_exito = false;
        hide();
    });
    // The classes given to the seats, or the one class of a single-class bus.
    NoSonCambios({this});
    VigilarCambios({CalCod});
    // Only button 1 counts. A press that hits no cell is passed on as row -1, which ends in the
    // message asking for a class instead of a drag.
    connect(grdCalidades, &vaSpread::MouseDown, this, [this](int boton, int, int x, int y) {
        int col = -1, fila = -1;
        if (boton == 1 && grdCalidades->GetCellFromScreenCoord(&col, &fila, QPoint(x, y)))
            grdCalidades_MouseDown(fila);
        else if (boton == 1)
            grdCalidades_MouseDown(-1);
    });
    connect(grdCalidades, &vaSpread::DblClick, this, [this](int, int fila) { grdCalidades_DblClick(fila); });
    for (vaSpread* g : {grdNuevoPlantaAlta, grdNuevoPlantaBaja})
        connect(g, &vaSpread::DragDrop, this, [this, g](QWidget* origen, int x, int y) {
            // A drop point outside the cells is turned into -1, -1, the pair SoltarCalidad
            // discards.
            int col = -1, fila = -1;
            if (!g->GetCellFromScreenCoord(&col, &fila, QPoint(x, y)))
                col = fila = -1;
            SoltarCalidad(g, origen, col, fila);
        });
    connect(CalCod, &QComboBox::editTextChanged, this, [this] {
        // The validation and setEditText can both change the edit text and so fire this same
        // signal again; the blocker stops that recursion. The typed text is put back afterwards,
        // so the validation cannot replace what the user is still writing.
        const QSignalBlocker bloqueo(CalCod);
        const QString texto = CalCod->currentText();
        FuncionesVarias::ComboValidarCodigo(CalCod);
        CalCod->setEditText(texto);
    });
}

frmPlanoMicroExcepcion2::~frmPlanoMicroExcepcion2() = default;

// The order matters: CargarPlanos creates the three layouts that the following lines dereference
// and sets their EsMulticalidad, and DimensionarGrillas measures cells that must already be drawn.
// The window is fitted last, once the grids have their fixed sizes.
bool frmPlanoMicroExcepcion2::Form_Load()
{
    m_exito = false;
    CargarPlanos();
    CargarCalidades();
    CargarComboCalidades();
    RotularPisos(*m_servicio, lblServicioPlantaAlta, lblServicioPlantaBaja, grdServicioPlantaBaja);
    RotularPisos(*m_micro, lblMicroPlantaAlta, lblMicroPlantaBaja, grdMicroPlantaBaja);
    RotularPisos(*m_nueva, lblNuevoPlantaAlta, lblNuevoPlantaBaja, grdNuevoPlantaBaja);
    grdServicioCalidades->setVisible(m_servicio->EsMulticalidad);
    grdMicroCalidades->setVisible(m_micro->EsMulticalidad);
    DimensionarGrillas();
    adjustSize();
    return true;
}

// Reads one call that answers with up to five result sets, in this order: the service's plan code,
// its seats, the bus's plan code, its seats, and the seats of the new map. A step is tried only if
// the one before it was reached, so a short answer leaves the remaining maps blank.
void frmPlanoMicroExcepcion2::CargarPlanos()
{
    ClsAplicacion& app = *Aplicacion();
    const QDateTime salida = TableroPasajeros::LeerFecha(FechaServicio, true);
    // Builds a layout bound to the pair of grids it will draw on. It is created even when its plan
    // code is empty, because Form_Load uses all three layouts without testing for null.
    const auto plano = [this](vaSpread* alta, vaSpread* baja, const QString& empresa, const QString& codigo) {
        auto p = std::make_unique<clsDistribucion>();
        p->ClaseAplicacion = Aplicacion();
        p->GrillaPisoSuperior = alta;
        p->GrillaPisoInferior = baja;
        p->Empresa = empresa;
        p->Codigo = codigo;
        return p;
    };
    // Moves to the next result set of the call in progress. It returns false only when there is
    // none; the result of opening the set is not looked at, so a set without rows still counts as
    // reached.
    const auto siguiente = [&app] {
        if (!app.HayMasResultados(false))
            return false;
        app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
        return true;
    };
    const auto dibujar = [](clsDistribucion& p) {
        p.CargarButacasMR();
        p.Dibujar(true, true);
    };
    QString codigoServicio, codigoMicro;
    const Llamada diseno = Llamada(QStringLiteral("frmPlanoMicroExcepcion_Design"))
                               .Texto(EmpresaServicio.trimmed())
                               .Texto(Servicio.trimmed())
                               .FechaHora(salida)
                               .Texto(EmpresaMicro.trimmed())
                               .Texto(Chasis.trimmed());
    const bool hay = app.ConsultarSQLMR(false, diseno, false);
    if (hay)
        codigoServicio = app.Campo(QStringLiteral("PlanoMicro")).trimmed();
    m_servicio = plano(grdServicioPlantaAlta, grdServicioPlantaBaja, EmpresaServicio.trimmed(), codigoServicio);
    if (hay && siguiente()) {
        dibujar(*m_servicio);
        if (siguiente())
            codigoMicro = app.Campo(QStringLiteral("PlanoMicro")).trimmed();
    }
    m_micro = plano(grdMicroPlantaAlta, grdMicroPlantaBaja, EmpresaMicro.trimmed(), codigoMicro);
    m_nueva = plano(grdNuevoPlantaAlta, grdNuevoPlantaBaja, EmpresaMicro.trimmed(), QString());
    // Without a plan code for the bus, neither its map nor the new one is drawn, and the sets
    // still pending are left to the loop below.
    if (hay && !codigoMicro.isEmpty() && siguiente()) {
        dibujar(*m_micro);
        if (siguiente())
            dibujar(*m_nueva);
    }
    // The empty body is intended: asking until the answer is no uses up the leftover result sets
    // before further queries are made.
    while (hay && app.HayMasResultados(false)) {
    }
    // Each seat keeps the code it was loaded with: classes may share a colour.
    m_calidades.clear();
    m_nueva->Butacas().ParaCada([this](const clsButaca& b) {
        if (b.EsElemento())
            return;
        // Deck "A" is the upper grid and any other value goes to the lower one. The key uses the
        // seat's own row and column, which have to match the grid cell because CalidadDeCelda
        // looks the code up by cell.
        vaSpread* g = b.Piso.trimmed() == QLatin1String("A") ? grdNuevoPlantaAlta : grdNuevoPlantaBaja;
        m_calidades[g].insert(frmPlanoMicroExcepcion2Interno::Clave(b.Fila, b.Columna), b.Calidad.trimmed());
    });

    m_servicio->EsMulticalidad =
        FuncionesVarias::CargarCalidadesServicio(EmpresaServicio.trimmed(), Servicio.trimmed(), salida.date(), grdServicioCalidades);
    m_micro->EsMulticalidad =
        FuncionesVarias::CargarCalidadesDistribucion(EmpresaMicro.trimmed(), grdMicroCalidades, codigoMicro);
}

// Loads the class list and with it decides how the window works. With rows, the class grid and the
// two apply buttons are shown; with none, only the combo for a single class, and cmdAceptar_Click
// takes the matching saving path.
void frmPlanoMicroExcepcion2::CargarCalidades()
{
    ClsAplicacion& app = *Aplicacion();
    grdCalidades->SetMaxRows(0);
    // A first set that has columns but makes the call return false is accepted too, since the
    // classes are read from the set after it.
    if (app.ConsultarSQLMR(false, Llamada(QStringLiteral("Distribuciones_Calidades_Consulta")).Texto(EmpresaServicio.trimmed()).Texto(QString()), false)
        || app.FieldCount() > 0) {
        if (app.HayMasResultados(false)) {
            app.CargarSQLMR(grdCalidades, false, true, Sentencia::Pendiente(), false);
            while (app.HayMasResultados(false)) {
            }
        }
    }
    // Zero rows is the only test, so a list that could not be loaded also leads to the
    // single-class mode.
    m_monoCalidad = grdCalidades->MaxRows() == 0;
    grdCalidades->setVisible(!m_monoCalidad);
    cmdAplicarCalidad->setVisible(!m_monoCalidad);
    cmdAplicarTodo->setVisible(!m_monoCalidad);
    CalCod->setVisible(m_monoCalidad);
    lblCalidad->setVisible(m_monoCalidad);
    if (!m_monoCalidad) {
        FuncionesVarias::FormatearGrillaCalidades(grdCalidades, false);
        grdCalidades->SetColWidth(3, 20);
    }
}

void frmPlanoMicroExcepcion2::CargarComboCalidades()
{
    bool guardada = true;
    CalCod->clear();
    Aplicacion()->ComboCargarSQL(Llamada(QStringLiteral("Calidades_cb")).Texto(EmpresaServicio.trimmed()), CalCod, guardada);
    // Filling the combo may leave an entry chosen; clearing both index and text makes the user
    // enter a code, as cmdAceptar_Click refuses an empty text.
    CalCod->setCurrentIndex(-1);
    CalCod->setEditText(QString());
}

// A layout with seats on its second floor keeps both grids; otherwise the lower one is hidden and
// the upper is labelled as the only deck. For the new map this hidden state is more than looks:
// PisosNuevos and the saving code read it to leave the lower deck out.
void frmPlanoMicroExcepcion2::RotularPisos(const clsDistribucion& plano, QLabel* alta, QLabel* baja, vaSpread* gBaja)
{
    if (plano.AsientosPiso2 > 0) {
        alta->setText(QStringLiteral("Plano planta Alta"));
        baja->setText(QStringLiteral("Plano planta Baja"));
        baja->show();
        gBaja->show();
    } else {
        alta->setText(QStringLiteral("Plano planta única"));
        baja->hide();
        gBaja->hide();
    }
}

// Sizes the grids in two groups: the service's pair by its own used area, and the bus's pair
// together with the new pair by their common area, so that the assigned and the new map have equal
// cells and can be compared side by side.
void frmPlanoMicroExcepcion2::DimensionarGrillas()
{
    using namespace frmPlanoMicroExcepcion2Interno;
    const auto extension = [](std::initializer_list<const vaSpread*> grillas, int& fila, int& col) {
        fila = col = 0;
        for (const vaSpread* g : grillas)
            TamanoPlano::ExtensionUsada(g, fila, col);
        return TamanoPlano::ClaseDeTamano(fila, col);
    };
    const auto dimensionar = [this](vaSpread* g, int clase, int mayorFila, int mayorCol) {
        const TamanoPlano::Tamano t = TamanoPlano::TamanoDeClase(clase);
        // The small class is laid out on 15 rows whatever the size table says; the other classes
        // take their row count from the table.
        const int filas = clase == 0 ? 15 : t.filas;
        const QSize twips = TamanoPiso(clase);
        // Never fewer cells than the map uses: a larger map scrolls inside its grid.
        g->SetMaxCols(std::max(t.columnas, mayorCol));
        g->SetMaxRows(std::max(filas, mayorFila));
        const int marco = 2 * g->frameWidth();
        const int ancho = FuncionesVarias::TwipsAPixeles(twips.width(), this, Qt::Horizontal);
        const int alto = FuncionesVarias::TwipsAPixeles(twips.height(), this, Qt::Vertical);
        // Integer division keeps the cells whole, with 10 pixels as the floor. For example, 186
        // pixels less a 2-pixel frame over 5 columns gives 184 / 5 = 36, and the grid is later
        // fixed at 36 * 5 + 2 = 182, closing tightly around its cells.
        const int anchoCelda = std::max(10, (ancho - marco) / t.columnas);
        const int altoCelda = std::max(10, (alto - marco) / filas);
        // Row heights are given in points, 72 to the inch: 14 pixels at 96 per inch are 14 * 72 /
        // 96 = 10.5.
        for (int r = 1; r <= g->MaxRows(); ++r)
            g->SetRowHeight(r, altoCelda * 72.0 / g->logicalDpiY());
        for (int c = 1; c <= g->MaxCols(); ++c)
            g->SetColWidth(c, g->AnchoDePixeles(anchoCelda));
        // Extra columns bring a horizontal bar, which takes height, and extra rows a vertical one,
        // which takes width. Adding the room crosswise keeps the bars from covering cells.
        int extraAncho = 0, extraAlto = 0;
        if (g->MaxCols() > t.columnas)
            extraAlto = g->horizontalScrollBar()->sizeHint().height();
        if (g->MaxRows() > filas)
            extraAncho = g->verticalScrollBar()->sizeHint().width();
        // The outer size counts the nominal columns and rows, not MaxCols and MaxRows, so the
        // cells beyond them are reached by scrolling.
        g->setFixedSize(anchoCelda * t.columnas + marco + extraAncho, altoCelda * filas + marco + extraAlto);
        // The cells only take classes: nothing is typed into them.
        g->Celdas(1, 1, g->MaxCols(), g->MaxRows()).SetLock(true);
    };
    int filaS = 0, colS = 0, filaM = 0, colM = 0;
    m_claseServicio = extension({grdServicioPlantaAlta, grdServicioPlantaBaja}, filaS, colS);
    m_claseMicro = extension({grdMicroPlantaAlta, grdMicroPlantaBaja, grdNuevoPlantaAlta, grdNuevoPlantaBaja}, filaM, colM);
    for (vaSpread* g : {grdServicioPlantaAlta, grdServicioPlantaBaja})
        dimensionar(g, m_claseServicio, filaS, colS);
    for (vaSpread* g : {grdMicroPlantaAlta, grdMicroPlantaBaja, grdNuevoPlantaAlta, grdNuevoPlantaBaja})
        dimensionar(g, m_claseMicro, filaM, colM);
}

// ---- the class grid and the exception decks

bool frmPlanoMicroExcepcion2::EsButaca(const vaSpread* grilla, int col, int fila) const
{
    // Positions outside the grid, including 0 and -1, are simply not seats, so callers need no
    // range check of their own.
    if (col < 1 || fila < 1 || col > grilla->MaxCols() || fila > grilla->MaxRows())
        return false;
    // The seat is judged by how the cell looks: the seat grey behind a non-blank text. Applying a
    // class changes only the ink, so a painted seat is still found here afterwards.
    return grilla->Efectivo(col, fila).fondo.rgb() == frmPlanoMicroExcepcion2Interno::kFondoButaca.rgb()
           && !grilla->GetText(col, fila).trimmed().isEmpty();
}

// In the class grid, column 2 holds the code, column 3 the description and column 4 the colour as
// a Windows number.
QString frmPlanoMicroExcepcion2::CodigoDeFila(int fila) const { return grdCalidades->GetText(2, fila).trimmed(); }

// Gives an empty string both for a cell that is no seat and for a seat without a recorded class.
// The lookups use value(), which adds no entry to the hashes.
QString frmPlanoMicroExcepcion2::CalidadDeCelda(const vaSpread* grilla, int fila, int col) const
{
    if (!EsButaca(grilla, col, fila))
        return QString();
    return m_calidades.value(grilla).value(frmPlanoMicroExcepcion2Interno::Clave(fila, col));
}

// Gives a class to the selected block or to one cell. Besides its arguments it depends on
// ColorCalidadActual, which the caller must have set for the same class, or ink and saved code
// would disagree.
void frmPlanoMicroExcepcion2::PintarCalidad(vaSpread* grilla, int col, int fila, const QString& calidad)
{
    // Red is in the low byte, so 255 is pure red and 16711680 (255 * 65536) pure blue.
    const QColor tinta = ColorDeWindows(qint64(ColorCalidadActual));
    QHash<quint64, QString>& clases = m_calidades[grilla];
    const auto pintar = [&](int c, int r) {
        if (!EsButaca(grilla, c, r))
            return;
        grilla->Celda(c, r).SetForeColor(tinta);
        // Colour 0 stands for no class: the code is emptied along with the ink, in step with
        // ValidarButacasConCalidad, which counts black seats as unassigned.
        clases.insert(frmPlanoMicroExcepcion2Interno::Clave(r, c), ColorCalidadActual == 0 ? QString() : calidad);
    };
    // In apply mode the block the user selected; otherwise the cell given.
    if (grilla->SelectBlockOptions() != 0 && grilla->selectionModel()->hasSelection()) {
        const int c1 = grilla->SelBlockCol(), r1 = grilla->SelBlockRow();
        const int c2 = grilla->SelBlockCol2(), r2 = grilla->SelBlockRow2();
        // The corners may come in either order: from column 4, row 6 to column 2, row 3 the loops
        // cover columns 2 to 4 and rows 3 to 6, twelve cells, of which pintar changes only the
        // seats.
        for (int c = std::min(c1, c2); c <= std::max(c1, c2); ++c)
            for (int r = std::min(r1, r2); r <= std::max(r1, r2); ++r)
                pintar(c, r);
        return;
    }
    // Callers that want only the selection pass 0, 0, so a deck with nothing selected is left
    // alone.
    if (col >= 1 && fila >= 1) {
        grilla->SetActiveCell(col, fila);
        pintar(col, fila);
    }
}

void frmPlanoMicroExcepcion2::grdCalidades_MouseDown(int fila)
{
    // The row is made active before the drag because SoltarCalidad reads the code from the active
    // row when the drop arrives; the colour is taken here, at the press.
    if (fila >= 1)
        grdCalidades->SetActiveCell(2, fila);
    if (fila >= 1 && !grdCalidades->GetText(4, fila).trimmed().isEmpty()) {
        ColorCalidadActual = qint32(grdCalidades->GetText(4, fila).trimmed().toLongLong());
        grdCalidades->Drag(1);
        return;
    }
    Plataforma::MsgBox(QStringLiteral("Debe seleccionar una Calidad"), vb::vbCritical,
                       frmPlanoMicroExcepcion2Interno::kAtencion, this);
}

// Ends a drag from the class grid. In apply mode a deck with a selected block has that whole block
// painted, wherever in its cells the drop falls; otherwise only the cell under the pointer is.
void frmPlanoMicroExcepcion2::SoltarCalidad(vaSpread* grilla, QWidget* origen, int col, int fila)
{
    // The source is recognised by its object name, so renaming the class grid without changing
    // this text would make its drops be ignored.
    if (!origen || origen->objectName() != QLatin1String("grdCalidades"))
        return;
    if (col < 0 && fila < 0)
        return;
    grilla->SetReDraw(false);
    PintarCalidad(grilla, col, fila, CodigoDeFila(grdCalidades->ActiveRow()));
    grilla->SetReDraw(true);
    TerminarModoAplicar();
    CalidadesAplicadas = true;
}

// A quick way to finish apply mode: it paints the selected blocks with the clicked class without
// asking for confirmation. Outside that mode a double click does nothing.
void frmPlanoMicroExcepcion2::grdCalidades_DblClick(int fila)
{
    if (!ModoAplicar || grdCalidades->MaxRows() < 1)
        return;
    // The heading row holds no class: nothing is applied and the mode stays.
    if (fila < 1 || fila > grdCalidades->MaxRows())
        return;
    CalidadesAplicadas = true;
    // Colour first, then painting, then leaving the mode: PintarSeleccion needs the colour, and
    // TerminarModoAplicar clears the selection it paints.
    ColorCalidadActual = qint32(grdCalidades->GetText(4, fila).trimmed().toLongLong());
    PintarSeleccion(CodigoDeFila(fila));
    TerminarModoAplicar();
}

QList<vaSpread*> frmPlanoMicroExcepcion2::PisosNuevos() const
{
    QList<vaSpread*> pisos{grdNuevoPlantaAlta};
    // isHidden tells whether the grid itself was hidden, while isVisible would also be false
    // whenever the window is not on screen.
    if (!grdNuevoPlantaBaja->isHidden())
        pisos << grdNuevoPlantaBaja;
    return pisos;
}

void frmPlanoMicroExcepcion2::PintarSeleccion(const QString& calidad)
{
    for (vaSpread* g : PisosNuevos()) {
        g->SetReDraw(false);
        // Each deck has its own selection, so blocks marked on both are painted in one go.
        PintarCalidad(g, 0, 0, calidad);
        g->SetReDraw(true);
    }
}

// Reads the active row of the class grid and, as a side effect, sets ColorCalidadActual, leaving
// all ready for PintarCalidad. Without a valid row it tells the user, returns false and leaves
// both outputs untouched.
bool frmPlanoMicroExcepcion2::CalidadSeleccionada(QString& descripcion, QString& codigo)
{
    const int fila = grdCalidades->ActiveRow();
    if (fila < 1 || fila > grdCalidades->MaxRows()) {
        Plataforma::MsgBox(frmPlanoMicroExcepcion2Interno::kSeleccionarCalidad, vb::vbCritical,
                           frmPlanoMicroExcepcion2Interno::kAtencion, this);
        return false;
    }
    descripcion = grdCalidades->GetText(3, fila).trimmed();
    codigo = CodigoDeFila(fila);
    ColorCalidadActual = qint32(grdCalidades->GetText(4, fila).trimmed().toLongLong());
    return true;
}

// Works in two clicks. The first makes the decks selectable, turns the button red and disables the
// apply-to-all button; the second applies the class to what was selected. The mode ends after the
// second click even if the user answers no, and the selection is lost with it.
void frmPlanoMicroExcepcion2::cmdAplicarCalidad_Click()
{
    using namespace frmPlanoMicroExcepcion2Interno;
    if (!ModoAplicar) {
        for (vaSpread* g : {grdNuevoPlantaAlta, grdNuevoPlantaBaja}) {
            g->SetSelectBlockOptions(OpcionBloque::Bloques);
            g->SetOperationMode(ModoOperacion::Normal);
        }
        cmdAplicarCalidad->setText(kAplicando);
        QPalette paleta = cmdAplicarCalidad->palette();
        paleta.setColor(QPalette::ButtonText, QColor(255, 0, 0));
        cmdAplicarCalidad->setPalette(paleta);
        cmdAplicarTodo->setEnabled(false);
        ModoAplicar = true;
        return;
    }
    AplicarCalidadSeleccion();
    TerminarModoAplicar();
}

void frmPlanoMicroExcepcion2::AplicarCalidadSeleccion()
{
    using namespace frmPlanoMicroExcepcion2Interno;
    QString descripcion, codigo;
    if (!CalidadSeleccionada(descripcion, codigo))
        return;
    if (Plataforma::MsgBox(QStringLiteral("¿Desea aplicar la calidad: '") + descripcion
                               + QStringLiteral("' a las butacas seleccionadas? "),
                           vb::vbYesNo | vb::vbCritical, kAtencion, this)
        != vb::vbYes)
        return;
    CalidadesAplicadas = true;
    cmdAplicarCalidad->setEnabled(false);
    PintarSeleccion(codigo);
    cmdAplicarCalidad->setEnabled(true);
}

// Undoes what the first click of cmdAplicarCalidad_Click set up. Block options must return to 0,
// or PintarCalidad would go on looking for a selected block on the next drop. It also runs after
// drops outside apply mode, where it just sets the resting state again.
void frmPlanoMicroExcepcion2::TerminarModoAplicar()
{
    using namespace frmPlanoMicroExcepcion2Interno;
    for (vaSpread* g : {grdNuevoPlantaAlta, grdNuevoPlantaBaja}) {
        g->SetSelection(0, 0, 0, 0);
        g->SetActiveCell(0, 0);
        g->SetSelectBlockOptions(0);
        g->SetOperationMode(ModoOperacion::SoloLectura);
    }
    cmdAplicarCalidad->setText(kAplicar);
    // A default-constructed palette removes the red text and lets the button inherit its colours
    // again.
    cmdAplicarCalidad->setPalette(QPalette());
    cmdAplicarTodo->setEnabled(true);
    ModoAplicar = false;
}

void frmPlanoMicroExcepcion2::cmdAplicarTodo_Click()
{
    using namespace frmPlanoMicroExcepcion2Interno;
    if (ModoAplicar)
        return;
    QString descripcion, codigo;
    if (!CalidadSeleccionada(descripcion, codigo))
        return;
    if (Plataforma::MsgBox(QStringLiteral("¿Desea aplicar la calidad: '") + descripcion
                               + QStringLiteral("' a todas las butacas? "),
                           vb::vbYesNo | vb::vbCritical, kAtencion, this)
        != vb::vbYes)
        return;
    CalidadesAplicadas = true;
    cmdAplicarCalidad->setEnabled(false);
    for (vaSpread* g : PisosNuevos()) {
        g->SetReDraw(false);
        // Selects the whole deck for a moment so that PintarCalidad takes its block path: on 5
        // columns by 15 rows it visits 75 cells and paints the seats among them. The read-only
        // mode comes back with TerminarModoAplicar after the loop.
        g->SetSelectBlockOptions(OpcionBloque::Bloques);
        g->SetOperationMode(ModoOperacion::Normal);
        g->SetSelection(1, 1, g->MaxCols(), g->MaxRows());
        PintarCalidad(g, 0, 0, codigo);
        g->SetSelection(0, 0, 0, 0);
        g->SetActiveCell(0, 0);
        g->SetSelectBlockOptions(0);
        g->SetReDraw(true);
    }
    cmdAplicarCalidad->setEnabled(true);
    TerminarModoAplicar();
}

// ---- saving

bool frmPlanoMicroExcepcion2::ValidarButacasConCalidad()
{
    // Accepts all seats with a class or none at all, and rejects a mixture. If seat 7 alone is
    // still black among painted seats, the message names 7 and the saving stops.
    QStringList sinCalidad;
    bool conCalidad = false;
    for (vaSpread* g : PisosNuevos())
        for (int c = 1; c <= g->MaxCols(); ++c)
            for (int r = 1; r <= g->MaxRows(); ++r) {
                if (!EsButaca(g, c, r))
                    continue;
                if (ColorAWindows(g->Efectivo(c, r).tinta) == 0)
                    sinCalidad << g->GetText(c, r).trimmed();
                else
                    conCalidad = true;
            }
    if (conCalidad && !sinCalidad.isEmpty()) {
        Plataforma::MsgBox(QStringLiteral("Las butacas ") + sinCalidad.join(QStringLiteral(", "))
                               + QStringLiteral(" no tienen asignadas ninguna calidad.\r\nSe cancela la operación."),
                           vb::vbCritical, frmPlanoMicroExcepcion2Interno::kAtencion, this);
        return false;
    }
    return true;
}

// Saves a deck one call per non-blank cell, row by row, and stops at the first non-zero answer,
// leaving the rows already sent for the next attempt to delete. Cells that have text but are no
// seats are saved too, with an empty class.
bool frmPlanoMicroExcepcion2::GrabarPiso(vaSpread* grilla, const QString& piso)
{
    ClsAplicacion& app = *Aplicacion();
    const CursorEspera espera;
    for (int r = 1; r <= grilla->MaxRows(); ++r)
        for (int c = 1; c <= grilla->MaxCols(); ++c) {
            const QString texto = grilla->GetText(c, r);
            if (texto.trimmed().isEmpty())
                continue;
            const bool butaca = EsButaca(grilla, c, r);
            // The background goes as a Windows colour number in text form; the seat grey is 224 +
            // 256 * 224 + 65536 * 224 = 14737632.
            const Llamada fila = Llamada::ConRetorno(QStringLiteral("Distribuciones_Excepciones_Butacas_tmp_Alta"))
                                     .Texto(piso)
                                     .Entero(r)
                                     .Entero(c)
                                     .Texto(texto)
                                     .Texto(QString::number(ColorAWindows(grilla->Efectivo(c, r).fondo)))
                                     .Texto(butaca ? CalidadDeCelda(grilla, r, c) : QString());
            // Set before the call, not after it, so that even a failure on the first cell makes
            // the next attempt clear the stored rows.
            m_grabacionIntentada = true;
            if (app.EjecutarSQL(fila) != 0) {
                Plataforma::MsgBox(QStringLiteral("Ha ocurrido un error durante el alta de distribución.\r\n"
                                                  "Por favor, vuelva a intentar la grabación"),
                                   vb::vbCritical, QStringLiteral("Error!"), this);
                return false;
            }
        }
    return true;
}

// Each check or saving step that fails returns with the window open and m_exito still false, so
// the user can correct and accept again. Success is set only after every deck in use has been
// written.
void frmPlanoMicroExcepcion2::GrabarExcepcionMulticalidad()
{
    if (!CalidadesAplicadas) {
        Plataforma::MsgBox(QStringLiteral("Debe asignar calidad a las butacas"), vb::vbCritical,
                           frmPlanoMicroExcepcion2Interno::kAtencion, this);
        return;
    }
    if (!ValidarButacasConCalidad())
        return;
    // A retry starts from an empty set: the rows of the failed attempt go first.
    if (m_grabacionIntentada && Aplicacion()->EjecutarSQL(Llamada(QStringLiteral("Distribuciones_Excepciones_Tmp_Del"))) != 0)
        return;
    if (!GrabarPiso(grdNuevoPlantaAlta, QStringLiteral("A")))
        return;
    if (!grdNuevoPlantaBaja->isHidden() && !GrabarPiso(grdNuevoPlantaBaja, QStringLiteral("B")))
        return;
    m_exito = true;
    hide();
}

void frmPlanoMicroExcepcion2::GrabarExcepcionMonoCalidad()
{
    // The code is the first two characters of the combo's text, so a text such as "01 Name" is
    // sent as "01".
    const QString codigo = CalCod->currentText().left(2);
    const int hecho = Aplicacion()->EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Distribuciones_Excepciones_MonoCalidad"))
                                                    .Texto(EmpresaServicio.trimmed())
                                                    .Texto(codigo)
                                                    .Texto(EmpresaMicro.trimmed())
                                                    .Texto(Chasis.trimmed()));
    if (hecho != 0)
        Plataforma::MsgBox(QStringLiteral("Ha ocurrido un error durante la grabacion. Por favor intentelo nuevamente"),
                           vb::vbCritical, frmPlanoMicroExcepcion2Interno::kAtencion, this);
    // Unlike the seat-by-seat saving, this one hides the window after a failure as well; m_exito
    // is then what tells the two outcomes apart.
    m_exito = hecho == 0;
    hide();
}

void frmPlanoMicroExcepcion2::cmdAceptar_Click()
{
    if (!m_monoCalidad) {
        GrabarExcepcionMulticalidad();
        return;
    }
    // The blank text is tested apart, so an empty code is refused whatever the validation answers.
    if (!FuncionesVarias::ComboValidarCodigoOpcional(false, CalCod) || CalCod->currentText().trimmed().isEmpty()) {
        Plataforma::MsgBox(QStringLiteral("Por favor, ingrese el código de calidad"), vb::vbCritical,
                           frmPlanoMicroExcepcion2Interno::kAtencion, this);
        CalCod->setFocus();
        return;
    }
    GrabarExcepcionMonoCalidad();
}

ZOLM_VENTANA(frmPlanoMicroExcepcion2)

#include "moc_frmPlanoMicroExcepcion2.cpp"
